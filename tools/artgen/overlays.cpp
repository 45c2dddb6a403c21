// The equipment sheets: 8 facings, north first and clockwise, each with the frames its kind
// holds. Armour follows all 27 body frames; a weapon or an off-hand item holds the first 20
// (it is not drawn while casting or shooting); the bow holds 18, the body's walking and
// standing frames, its recoil and its shot.
#include "tools/artgen/overlays.h"

#include <string>

#include "tools/artgen/overlay_dress.h"

namespace qv::art {

namespace {

struct OverlayKind {
    const char* name;
    int perFacing;
    DressFn dress;
};

const OverlayKind kKinds[] = {
    {"helm", 27, DressHelm},
    {"coif", 27, DressCoif},
    {"wizard_hat", 27, DressWizardHat},
    {"leather_jerkin", 27, DressLeatherJerkin},
    {"leather_hauberk", 27, DressLeatherHauberk},
    {"chain_jerkin", 27, DressChainJerkin},
    {"plate_armour", 27, DressPlateArmour},
    {"chain_legs", 27, DressChainLegs},
    {"plate_legs", 27, DressPlateLegs},
    {"heavy_boots", 27, DressHeavyBoots},
    {"bow", 18, DressBow},
    {"dagger", 20, DressDagger},
    {"sword", 20, DressSword},
    {"bludgeon", 20, DressBludgeon},
    {"mace", 20, DressMace},
    {"staff", 20, DressStaff},
    {"spear", 20, DressSpear},
    {"cleaver", 20, DressCleaver},
    {"torch", 20, DressTorch},
    {"lantern", 20, DressLantern},
    {"lantern_off", 20, DressLanternOff},
    {"shield", 20, DressShield},
    {"large_shield", 20, DressLargeShield},
};

// The body frame that cell k of a facing shows.
int BodyFrame(int perFacing, int k) {
    if (perFacing != 18 || k < 13) return k;
    return k < 15 ? k + 5 : k + 9;
}

void DrawOverlaySheet(Job& job) {
    const Entry& e = job.entry;
    std::string name = e.Str("garb");
    const OverlayKind* kind = nullptr;
    for (const OverlayKind& k : kKinds)
        if (name == k.name) kind = &k;
    if (!kind) e.Fail("garb must name a piece of equipment, not \"" + name + "\"");
    if (e.count != 8 * kind->perFacing)
        e.Fail("a " + name + " sheet holds " + std::to_string(kind->perFacing) + " cells for each of 8 facings");
    for (int i = 0; i < job.Count(); ++i)
        DrawOverlayCell(job.Cell(i), i / kind->perFacing + 1, BodyFrame(kind->perFacing, i % kind->perFacing),
                        kind->dress);
}

} // namespace

void AddOverlayStyles(std::vector<Style>& out) {
    out.push_back({"figure_overlay", {"garb"}, DrawOverlaySheet});
}

} // namespace qv::art
