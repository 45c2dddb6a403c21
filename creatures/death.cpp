// The end of a creature on the map: its remains, loot and death script and the special
// deaths of a few kinds once its dying is over; and the instant death under a portcullis.
#include "animation/effects.h"
#include "creatures/entity.h"
#include "creatures/entity_factory.h"
#include "creatures/entity_support.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "script/script.h"
#include "shell/framework/tw_framework.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "ui/message_log.h"
#include "world/alter_map.h"
#include "world/area_effects.h"
#include "world/map_model.h"

#include <array>

namespace qv {

namespace {

constexpr int FUNGAL_SLIME = 5;
constexpr int ACID_GRUBB = 7;
constexpr int GOBLIN_HACKER = 9;
constexpr int GOBLIN_ARCHER = 10;
constexpr int THUG = 14;
constexpr int DIRACHNID = 17;
constexpr int GOBLIN_BOMBTHUG = 19;
constexpr int POLTERGEIST = 20;
constexpr int SPIRE_GUARD = 23;
constexpr int GRAMUK = 87;
constexpr int BOMB_POWER = 60;
constexpr int BURST_FRAMES = 30;

void Present_Frame() {
    Draw_Game_Screen();
    if (Sys) Sys->Xflip();
}

// Frees the cell the creature stood on, and the cell its interrupted step had reserved.
void Free_Cells(const TEntity& e) {
    if (TTile* c = Cell(e.Tile)) ClearBit(c->Flag, TILE_OCCUPIED);
    if (e.Travel_Dir >= 1 && e.Travel_Dir <= 8) {
        if (TTile* c = Cell(e.AreaTile[e.Travel_Dir])) ClearBit(c->Flag, TILE_RESERVED);
    }
}

void Drop_Loot_By_Kind(TEntity& e) {
    switch (e.ID) {
    case GOBLIN_HACKER:
    case THUG:
        if (plat::sys::Rand(1, 5) == 1) Parse_Script("drop_loot", e.Tile, 0, 0);
        break;
    case GOBLIN_ARCHER:
        if (plat::sys::Rand(1, 4) == 1)
            Parse_Script(plat::sys::Rand(1, 2) == 1 ? "drop_item (Arrow)" : "drop_item (Flight Arrow)", e.Tile, 0, 0);
        break;
    case POLTERGEIST:
        Parse_Script("drop_item (Ectoplasm)", e.Tile, 0, 0);
        break;
    case GRAMUK:
        SFX("transmog");
        for (int i = 0; i < 20; ++i) {
            const int dx = plat::sys::Rand(-1, 1);
            const int dy = plat::sys::Rand(-2, 2);
            Add_Effect("Port", TileAt(e.X + dx, e.Y + dy), 0);
        }
        break;
    default:
        break;
    }
}

// The Dirachnid bursts: smoke, gibs over five cells with their frames, then the end of
// every other creature of the map.
void Gib_Burst(int t0) {
    Add_Effect("Colored Smoke", t0, 3);
    Present_Frame();
    SFX("mo12_die");
    for (int c : {t0, t0 + 100, t0 - 100, t0 + 1, t0 - 1}) {
        Add_Effect("Gibs", c, 0);
        ADVANCED_SFX("mo12_die", c);
        for (int f = 0; f < BURST_FRAMES; ++f) Present_Frame();
    }
    Special_Condition(EVENT_END_ALL_CREATURES);
}

// Gramuk's true shape rises where it fell.
void Transmogrify(int t0) {
    const auto n = Generate_Entity(DIRACHNID, t0);
    if (!n) {
        plat::sys::Print("Creature kind " + std::to_string(DIRACHNID) + " is not in the creature sheet; none appears.");
        return;
    }
    if (Player) n->Face(Player->Tile);
    n->Script = "drop_item (Silver Key) ; narrative 77";
    Entity_List.push_back(n);
    Parse_Script("narrative 76", 0, 0, 1);
}

} // namespace

int TEntity::Death() {
    // Taking it out of the list may drop the last reference to it.
    const auto self = weak_from_this().lock();
    Mobility = MOBILITY_FIXED;
    Action = ACTION_NONE;
    const int kind = ID;
    if (kind != FUNGAL_SLIME) Alter_Map(MAP_SCORCH, Tile, nullptr);
    Free_Cells(*this);
    if (!Script.empty())
        Parse_Script(Script, Tile, 0, 1);
    else
        Drop_Loot_By_Kind(*this);
    Attk_Entity.reset();
    if (kind == SPIRE_GUARD && Sys && Sys->Quest[STORY_COUNTER] == STORY_DESTROYER)
        Special_Condition(EVENT_RAMPAGE_ENDING);
    const int t0 = Tile;
    Entity_List.Remove(this);
    switch (kind) {
    case GOBLIN_BOMBTHUG:
        Blast(t0, BOMB_POWER);
        break;
    case ACID_GRUBB:
        AcidSpray(t0);
        break;
    case GRAMUK:
        Transmogrify(t0);
        break;
    case DIRACHNID:
        Gib_Burst(t0);
        break;
    default:
        break;
    }
    return 0;
}

int TEntity::Crushed() {
    const auto self = weak_from_this().lock();
    if (ID < 50)
        Add_Message("You've crushed a " + Name + " under a portcullis!", MSG_INFO);
    else
        Add_Message("You've crushed " + Name + " under a portcullis!", MSG_INFO);
    if (Player) Player->Gain_Experience(25);
    Add_Effect("Floatie", Tile, 350 + plat::sys::Rand(1, 100));
    Add_Effect("Gibs", Tile, 0);
    // Its reserved cell is freed too, as at an ordinary death, or it stays blocked.
    Free_Cells(*this);
    if (!Script.empty()) Parse_Script(Script, Tile, 0, 1);
    Attk_Entity.reset();
    Entity_List.Remove(this);
    return 0;
}

} // namespace qv
