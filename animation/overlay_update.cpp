// Which sheet each equipment layer over the player shows. All six kinds are worked out
// from the worn items and the torch first; then each place, head to off hand, reads the
// sheet of its kind from the archives, but only when the kind has changed to one that is
// drawn, so a click that changes nothing worn reads nothing.
#include "animation/effects.h"
#include "animation/overlay_layers.h"

#include "content/catalogue.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "items/item.h"
#include "platform/gfx.h"
#include "shell/framework/tw_framework.h"
#include "shell/startup_assets.h"

#include <span>
#include <string>

namespace qv {

namespace {

namespace gfx = plat::gfx;

// The sheets of each place, kind 1 first.
constexpr const CataloguePicture* HEAD_SHEETS[] = {&PIC_OL_HELM, &PIC_OL_COIF, &PIC_OL_WIZHAT};
constexpr const CataloguePicture* FEET_SHEETS[] = {&PIC_OL_BOOTS};
constexpr const CataloguePicture* LEGS_SHEETS[] = {&PIC_OL_CLEGS, &PIC_OL_PLEGS};
constexpr const CataloguePicture* TORSO_SHEETS[] = {&PIC_OL_LJERK, &PIC_OL_LHAUBERK, &PIC_OL_CJERK, &PIC_OL_TPLATE};
constexpr const CataloguePicture* HAND_SHEETS[] = {&PIC_OL_BOW,  &PIC_OL_DAGGER, &PIC_OL_SWORD, &PIC_OL_BLUDGE,
                                                   &PIC_OL_MACE, &PIC_OL_STAFF,  &PIC_OL_SPEAR, &PIC_OL_CLEAVE};
constexpr const CataloguePicture* OFF_HAND_SHEETS[] = {&PIC_OL_TORCH, &PIC_OL_LANTERN, &PIC_OL_LANTERN_OFF,
                                                       &PIC_OL_SHIELD, &PIC_OL_SHIELD2};

// The body's cells are this square; every sheet is placed so that its cell centres on the
// body's cell and shares its bottom row, as the body's own handle (0, 26) places it.
constexpr int BODY_CELL = 52;

// The names are matched as written, letter case included.
bool Named(const TItem& item, const char* word) {
    return item.Description.find(word) != std::string::npos;
}

// Every rule that holds sets the kind, so a later rule wins over an earlier one.
int Head_Kind(const TItem& item) {
    int kind = 0;
    if (item.Base_AR > 2) kind = HEAD_HELM;
    if (Named(item, "Coif")) kind = HEAD_COIF;
    if (Named(item, "Wizard's Hat")) kind = HEAD_WIZARDS_HAT;
    return kind;
}

int Feet_Kind(const TItem& item) {
    return item.Skill_Req == SK_HEAVY_ARMOR ? FEET_HEAVY_BOOTS : 0;
}

int Legs_Kind(const TItem& item) {
    if (LEGS_LOOK_CHAIN.Has(item.Icon)) return LEGS_CHAIN;
    if (LEGS_LOOK_PLATE.Has(item.Icon)) return LEGS_PLATE;
    return 0;
}

int Torso_Kind(const TItem& item) {
    if (TORSO_LOOK_JERKIN.Has(item.Icon)) return TORSO_JERKIN;
    if (TORSO_LOOK_HAUBERK.Has(item.Icon)) return TORSO_HAUBERK;
    if (TORSO_LOOK_CHAIN.Has(item.Icon)) return TORSO_CHAIN;
    if (TORSO_LOOK_PLATE.Has(item.Icon)) return TORSO_PLATE;
    return 0;
}

// The skill picks the sheet first; a few names then pick their own, so that a machete,
// whatever its skill, is drawn as a sword, and a thrown spear as a spear.
int Weapon_Kind(const TItem& item) {
    int kind = 0;
    if (item.Skill_Req == SK_BOW) kind = HAND_BOW;
    if (item.Skill_Req == SK_SHORT_BLADED) kind = HAND_DAGGER;
    if (item.Skill_Req == SK_SWORDS) kind = HAND_SWORD;
    if (item.Skill_Req == SK_BLUDGEONING) kind = HAND_BLUDGEON;
    if (item.Skill_Req == SK_CLEAVING) kind = HAND_CLEAVER;
    if (Named(item, "Mace")) kind = HAND_MACE;
    if (Named(item, "Cudgel")) kind = HAND_MACE;
    if (Named(item, "Skullcrusher")) kind = HAND_MACE;
    if (Named(item, "Quarterstaff")) kind = HAND_STAFF;
    if (Named(item, "Harpoon")) kind = HAND_SPEAR;
    if (Named(item, "Spear")) kind = HAND_SPEAR;
    if (Named(item, "Machete")) kind = HAND_SWORD;
    return kind;
}

// A lit torch is shown in place of any shield, and a lantern in the off hand in place of
// the torch; the lantern looks lit while it has oil, whether or not it burns.
int Off_Hand_Kind(const TItem& item, bool torch_lit) {
    int kind = 0;
    if (!item.Description.empty() && item.Base_AR < 4) kind = OFF_SHIELD;
    if (item.Base_AR > 3) kind = OFF_LARGE_SHIELD;
    if (torch_lit) kind = OFF_TORCH;
    if (item.Description == "Lantern" && item.Charges >= 1) kind = OFF_LANTERN_LIT;
    if (item.Description == "Lantern" && item.Charges <= 0) kind = OFF_LANTERN_UNLIT;
    return kind;
}

// A sheet missing from the archives or unreadable leaves the place without a sheet, and so
// not drawn, until its kind changes again.
std::shared_ptr<gfx::Image> Load_Sheet(const CataloguePicture& picture) {
    auto sheet = gfx::LoadAnimImage(GFXpath + picture.file, picture.cell_w, picture.cell_h, 0, picture.cells);
    if (sheet)
        gfx::SetImageHandle(sheet, static_cast<float>(picture.cell_w - BODY_CELL) / 2.0f,
                            static_cast<float>(picture.cell_h - BODY_CELL / 2));
    // Nothing reads an equipment layer's pixels: it is held in the display's texture alone.
    gfx::DropPixelsOnUpload(sheet);
    return sheet;
}

// A kind of 0 keeps the last sheet: taking a piece off and putting it back on reads its
// sheet again, but nothing is released while the place is bare.
void Bring_Up_To_Date(int kind, int& stored, std::shared_ptr<gfx::Image>& sheet,
                      std::span<const CataloguePicture* const> sheets) {
    if (kind == stored) return;
    if (kind > 0) sheet = Load_Sheet(*sheets[static_cast<std::size_t>(kind - 1)]);
    stored = kind;
}

} // namespace

int Overlay_Update() {
    const bool torch_lit = Player && CheckBit(Player->Light, ENT_LIGHT_TORCH);
    const int head = Head_Kind(Slot_Item(SLOT_HELM));
    const int feet = Feet_Kind(Slot_Item(SLOT_BOOTS));
    const int legs = Legs_Kind(Slot_Item(SLOT_LEGS));
    const int torso = Torso_Kind(Slot_Item(SLOT_TORSO));
    const int weapon = Weapon_Kind(Slot_Item(SLOT_WEAPON));
    const int off_hand = Off_Hand_Kind(Slot_Item(SLOT_OFF_HAND), torch_lit);

    Bring_Up_To_Date(head, COL_Helm, OL_Helm, HEAD_SHEETS);
    Bring_Up_To_Date(feet, COL_Boots, OL_Boots, FEET_SHEETS);
    Bring_Up_To_Date(legs, COL_Legs, OL_Legs, LEGS_SHEETS);
    Bring_Up_To_Date(torso, COL_Torso, OL_Torso, TORSO_SHEETS);
    Bring_Up_To_Date(weapon, COL_Weapon, OL_Weapon, HAND_SHEETS);
    Bring_Up_To_Date(off_hand, COL_Shield, OL_Shield, OFF_HAND_SHEETS);
    return 0;
}

} // namespace qv
