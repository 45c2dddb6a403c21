/*
 * Spreads fire, acid and blasts over the cells that the area pattern lists around a tile. Fire
 * marks cells and adds entries to Fire_List for later turns, while acid and blasts hurt at once
 * through Trauma. Blast also damages object records and draws a frame after each position, so it
 * does not return until the whole spread has been shown. Pattern positions can fall off the map,
 * so each is checked before its cell is read.
 */
#include "world/area_effects.h"

#include "animation/effects.h"
#include "content/catalogue.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "shell/framework/tw_framework.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "ui/message_log.h"
#include "world/area_pattern.h"
#include "world/live_walk.h"
#include "world/map_model.h"
#include "world/object_damage.h"

#include <string>

namespace qv {

namespace {

// With the roll of 1 to 3 added, a new fire lasts 19 to 21.
constexpr int FIRE_DURATION_BASE = 18;
constexpr int FIRE_FED_DURATION = 20;
constexpr int ACID_LAST_POSITION = 8;
constexpr float RING_FALLOFF = 0.75f;

bool GroundBurns(int base) {
    return !(base == 0 || FLOOR_FIREPROOF.Has(base));
}

void LightFire(int tile) {
    TTile& cell = Map_Tile[tile];
    // A burning cell gets no second fire; the existing one is set to 20, which may lengthen or
    // slightly shorten it.
    if (CheckBit(cell.Flag, TILE_BURNING)) {
        for (const auto& fire : Fire_List)
            if (fire && fire->Tile == tile) fire->Duration = FIRE_FED_DURATION;
        return;
    }
    SetBit(cell.Light, LIGHT_WARM);
    SetBit(cell.Flag, TILE_BURNING);
    auto fire = std::make_shared<TFire_Tile>();
    fire->Tile = tile;
    fire->Duration = FIRE_DURATION_BASE + plat::sys::Rand(1, 3);
    Fire_List.push_back(std::move(fire));
    Add_Effect("Colored Smoke", tile, SMOKE_FIRE);
    Add_Effect("Fireball", tile, 0);
    // An existing decal is kept, so blood or rubble stays visible after the fire.
    if (cell.Base_Decal == 0) cell.Base_Decal = DECAL_BURNT;
    if (OBJ_BURNS_AWAY.Has(cell.Obj)) cell.Obj = 0;
}

// What the acid does to one equipment slot: the warning always logged first (empty for
// none), the loss message (empty when the slot is never hurt), and the harm to a player
// whose slot is empty (0 for none, else 10 + a roll from 1 to this).
struct AcidSlot {
    int slot;
    const char* warning;
    const char* destroyed; // "%" stands for the item's description
    int empty_roll;
};

// The rows must stay in slot order from 72 without gaps, because the roll minus 72 is used as the
// index.
constexpr AcidSlot ACID_SLOTS[] = {
    {72, "There is a spray of acid and you try to jump out of they way, but you are hit in the face!",
     "Your helm was destroyed!", 10},
    {73, "", "Your cloak was destroyed by acid!", 0},
    {74, "", "", 0},
    {75, "There is a spray of acid and you try to jump out of they way, but you are hit in the chest!",
     "Your torso armor was destroyed!", 15},
    {76, "", "Your weapon was destroyed by acid!", 0},
    {77, "", "Your belt was destroyed by acid!", 0},
    {78, "", "Your % were destroyed by acid!", 0},
    {79, "There is a spray of acid and you try to jump out of they way, but you are hit in the legs!",
     "Your leg armor was destroyed!", 10},
    {80, "", "", 0},
    {81, "", "", 0},
    {82, "", "Your % was destroyed by acid!", 0},
    {83, "", "Your % were destroyed by acid!", 0},
};

void AcidOnPlayer() {
    // The chance to escape is NET_AR + 40 percent: 30 gives 70, and 60 or more always escapes.
    if (plat::sys::Rand(1, 100) <= Player->NET_AR + 40) {
        Add_Message("You were able to avoid the splash of acid!", MSG_STORY);
        return;
    }
    const int roll = plat::sys::Rand(72, 83);
    const AcidSlot& row = ACID_SLOTS[roll - 72];
    if (*row.warning) Add_Message(row.warning, MSG_WARN);
    if (row.slot >= static_cast<int>(Player_Inventory.size())) return;
    TItemPtr& item = Player_Inventory[row.slot];
    if (!SlotEmpty(item)) {
        // An item in a slot with no loss message, such as 74, is unharmed.
        if (!*row.destroyed) return;
        std::string text = row.destroyed;
        if (const auto at = text.find('%'); at != std::string::npos) text.replace(at, 1, item->Description);
        SFX("sfx_negative");
        Add_Message(text, MSG_HARM);
        // A blank item replaces the lost one before the stats are recounted, so its bonuses no
        // longer count.
        item = std::make_shared<TItem>();
        Player->Update_Stats();
        Overlay_Update();
    } else if (row.empty_roll > 0) {
        // An unprotected head takes 11 to 20, an unprotected chest 11 to 25.
        Player->Trauma(10 + plat::sys::Rand(1, row.empty_roll), DMG_PHYSICAL, 0);
    }
}

// Shows the screen at once, from inside the running blast, instead of waiting for the game's next
// frame.
void BlastFrame() {
    Draw_Game_Screen();
    if (Sys) Sys->Xflip();
}

} // namespace

int ScatterFire(int tile, int radius) {
    ADVANCED_SFX("fire_burst", tile);
    for (int t : Area_Pattern(tile, radius)) {
        // Entries of 0 or less and off the map are no cells.
        if (t <= 0 || !ValidTile(t)) continue;
        // The test looks at the floor alone; an object on a cell whose floor does not burn is not
        // lit.
        if (!GroundBurns(Map_Tile[t].Base)) continue;
        LightFire(t);
    }
    return 0;
}

int AcidSpray(int tile) {
    ADVANCED_SFX("SFX_Poison", tile);
    Add_Effect("Colored Smoke", tile, SMOKE_ACID);
    // Positions 0 to 8 are the centre and the two groups of four that Blast also treats as its
    // first rings.
    for (int p = 0; p <= ACID_LAST_POSITION; ++p) {
        const int t = Area_Pattern_Tile(tile, p);
        if (!ValidTile(t)) continue;
        // Creatures get no roll to avoid the acid and take 11 to 20; only the player goes through
        // the equipment table.
        for (const auto& creature : Entity_List)
            if (creature && creature->Tile == t) creature->Trauma(10 + plat::sys::Rand(1, 10), DMG_PHYSICAL, 1);
        if (Player && Player->Tile == t) AcidOnPlayer();
    }
    return 0;
}

int Blast(int tile, int damage) {
    Add_Effect("Colored Smoke", tile, SMOKE_FIRE);
    Add_Effect("Sparks", tile, 0);
    Add_Effect("Blast", tile, 0);
    Add_Effect("Fireball", tile, 0);
    ADVANCED_SFX("Fire_Burst", tile);
    for (int p = 0; p < AREA_PATTERN_SIZE; ++p) {
        // Each ring starts from the already truncated value of the one before. From 100, position
        // 0 gets 100, positions 1 to 4 get 75, 5 to 8 get 56 and those from 9 on get 42.
        if (p == 1 || p == 5 || p == 9) damage = static_cast<int>(static_cast<double>(damage) * RING_FALLOFF);
        const int t = Area_Pattern_Tile(tile, p);
        if (ValidTile(t)) {
            if (Player && Player->Tile == t) Player->Trauma(damage, DMG_PHYSICAL, 0);
            // The occupied flag spares a search of the creature list for empty cells; the player
            // is tested separately by tile.
            if (CheckBit(Map_Tile[t].Flag, TILE_OCCUPIED))
                for (const auto& creature : Entity_List)
                    if (creature && creature->Tile == t) creature->Trauma(damage, DMG_PHYSICAL, 1);
            // A keg broken here removes records and blasts in turn: walk the list live.
            const int hit = damage;
            WalkLive(
                Ext_Tile_List, [t](const TTInfo& r) { return r.Tile == t; },
                [hit](const TTInfoPtr& r) { TileTrauma(r, static_cast<float>(hit), OBJ_HIT_BLAST); });
        }
        // Positions off the map draw a frame too, so a blast at the map's edge takes as many
        // frames as one in the middle.
        BlastFrame();
    }
    return 0;
}

} // namespace qv
