// The launch of a projectile: its line from the shooter to the target tile and its look,
// chosen by the shooter's kind and then by the projectile's name.
#include "animation/line_plot.h"

#include "content/catalogue.h"
#include "creatures/entity.h"
#include "render/game_screen.h"
#include "shell/framework/tw_framework.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "world/map_model.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace qv {

namespace {

// The casters whose spell strikes where it is aimed the moment it is released.
constexpr int MICHAEL = 52;
constexpr int JONATHON = 75;
// A caster the kinds' looks leave out: it casts the same fire spell as kind 84, so it
// flies the same fire bolt.
constexpr int SIAM = 94;

struct TPixel {
    int x = 0;
    int y = 0;
};

// The middle of a cell's top edge in the view's pixels at this moment, without the view's
// shift and slide: odd rows of the view lie half a cell right of even ones when the
// view's first row is even, half a cell left when it is odd.
TPixel Cell_Point(int column, int row) {
    const int hx = Global_Map_HandleX, hy = Global_Map_HandleY;
    int shift = 0;
    if ((row - hy) % 2 != 0) shift = hy % 2 == 0 ? 26 : -26;
    return {52 * (column - hx - 3) + 26 + shift, 13 * (row - hy)};
}

struct TLook {
    const CataloguePicture* picture = nullptr;
    int speed = 0;
    int rotation = 0;
    int glow = 0;
    const char* sound = nullptr;
};

// By the shooter's kind; the kinds are distinct, so at most one row applies.
TLook Look_By_Kind(int id) {
    switch (id) {
    case 5:
        return {&PIC_PROJ_SLIME, 8, 0, 0};
    case 10:
        return {&PIC_PROJ_ARROW, 12, 0, 0};
    case 15:
        return {&PIC_PROJ_MAG1, 6, 0, LIGHT_BLUE};
    case 80:
    case 84:
    case SIAM:
        return {&PIC_PROJ_MAG2, 8, 0, LIGHT_RED};
    case 83:
    case 87:
        return {&PIC_PROJ_FROST, 8, 10, LIGHT_BLUE};
    default:
        return {};
    }
}

struct TNamed_Look {
    const char* name;
    const CataloguePicture* picture;
    int speed;
    int rotation; // -1: keeps what the kind gave
    int glow;     // -1: keeps what the kind gave
    const char* sound;
};

// By the projectile's name, compared whole and case-sensitively, the first equal one.
constexpr TNamed_Look NAMED_LOOKS[] = {
    {"Demon", &PIC_PROJ_DEMON, 8, 30, -1, nullptr},
    {"Dart", &PIC_PROJ_DART, 8, -1, -1, nullptr},
    {"Arrow", &PIC_PROJ_ARROW, 12, -1, -1, "proj_arrow"},
    {"Spear", &PIC_PROJ_SPEAR, 7, -1, -1, nullptr},
    {"Frost", &PIC_PROJ_FROST, 8, 10, -1, nullptr},
    {"Poison", &PIC_PROJ_POISON, 8, 10, LIGHT_GREEN, nullptr},
    {"FireDart", &PIC_PROJ_MAG2, 8, -1, LIGHT_RED, "proj_firedart"},
    {"Fireball", &PIC_PROJ_FIREBALL, 8, -1, LIGHT_RED, "proj_fireball"},
};

TLook Look_Of(int id, const std::string& name) {
    TLook look = Look_By_Kind(id);
    for (const TNamed_Look& n : NAMED_LOOKS) {
        if (name != n.name) continue;
        look.picture = n.picture;
        look.speed = n.speed;
        if (n.rotation >= 0) look.rotation = n.rotation;
        if (n.glow >= 0) look.glow = n.glow;
        look.sound = n.sound;
        break;
    }
    return look;
}

// The arrival told at once, with no flight: no record, picture, sound or mark.
void Land_At_Once(const std::shared_ptr<TEntity>& attacker) {
    attacker->Proj_Impact = 1;
    Note_Landed_Target(*attacker, attacker->Attk_Entity.lock());
}

} // namespace

int TLinePlot::Create(const std::shared_ptr<TEntity>& attacker, int target_tile, const std::string& name) {
    if (!attacker) return 0;
    if (attacker->ID == MICHAEL || attacker->ID == JONATHON) {
        Land_At_Once(attacker);
        return 0;
    }
    const TLook look = Look_Of(attacker->ID, name);
    // A shooter that neither its kind nor the name gives a look would launch a missile that
    // never moves and so never lands: its attack lands at once instead, as the casters'.
    if (look.speed <= 0) {
        Land_At_Once(attacker);
        return 0;
    }
    TPixel s = Cell_Point(attacker->X, attacker->Y);
    s.y -= 13; // from above the shooter's head, so the line never has length 0
    TPixel e = Cell_Point(TileColumn(target_tile), TileRow(target_tile));
    auto p = std::make_shared<TLinePlot>();
    p->OriginEnt = attacker;
    p->Target = attacker->Attk_Entity;
    const int dx = e.x - s.x, dy = e.y - s.y;
    p->Angle =
        static_cast<float>(std::atan2(static_cast<double>(dx), static_cast<double>(-dy)) * 180.0 / std::numbers::pi);
    p->Steep = std::abs(dy) > std::abs(dx) ? 1 : 0;
    if (p->Steep != 0) {
        std::swap(s.x, s.y);
        std::swap(e.x, e.y);
    }
    p->DeltaX = std::abs(e.x - s.x);
    p->DeltaY = std::abs(e.y - s.y);
    p->DeltaError = p->DeltaY;
    p->x = s.x;
    p->y = s.y;
    p->XStep = s.x < e.x ? 1 : -1;
    p->YStep = s.y < e.y ? 1 : -1;
    p->EndX = e.x;

    p->Speed = look.speed;
    p->Rotation = look.rotation;
    p->Glow = look.glow;
    // Loaded anew at every launch; a picture that cannot be loaded leaves the projectile
    // unseen, but it still flies and lands.
    p->GFXObj = LoadPicture(*look.picture);
    if (p->GFXObj) plat::gfx::MidHandleImage(p->GFXObj);
    if (look.sound) ADVANCED_SFX(look.sound, attacker->Tile);

    p->CurrentTile = std::clamp(attacker->Tile, 0, MAP_TILES - 1);
    SetBit(Map_Tile[p->CurrentTile].Flag, TILE_PROJECTILE);
    Projectile_List.push_back(std::move(p));
    return 0;
}

} // namespace qv
