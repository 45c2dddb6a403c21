#include "frontend/new_game.h"

#include "animation/effects.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "frontend/awakening.h"
#include "items/item.h"
#include "persistence/game_windows.h"
#include "persistence/map_load.h"
#include "platform/gfx.h"
#include "platform/sys.h"
#include "shell/game_state.h"
#include "shell/system.h"
#include "turns/turn_stages.h"
#include "ui/message_log.h"
#include "world/map_geometry.h"
#include "world/map_model.h"
#include "world/object_damage.h"

#include <iterator>
#include <memory>
#include <vector>

namespace qv {

namespace {

constexpr int KNOWN = 1;
constexpr int ROGUE_LOCK_PICKS = 3;
constexpr int RANGER_ARROWS = 40;
constexpr int BLESS = 1;

constexpr ClassChest CLASS_CHESTS[] = {
    {"Fighter", "Iron Short Sword", ""},    {"Rogue", "Lock Pick", ""},
    {"Healer", "Scroll of Fleshboil", ""},  {"Magick User", "Scroll of Fire Dart", ""},
    {"Ranger", "Birch Short Bow", "Arrow"},
};

// The game's one reset, with the character the editor made and its pack kept.
void Reset_Keeping_Character() {
    const std::shared_ptr<TEntity> character = Player;
    const std::vector<TItemPtr> pack = Player_Inventory;
    Reset_Game_State();
    Player = character;
    Player_Inventory = pack;
}

// A copy of the master item of that name; a name the item sheet lacks gives nothing, and
// the slot stays empty rather than holding a null item.
TItemPtr Forge_Or_Log(const std::string& name) {
    TItemPtr item = TItem::Forge_Item(name, 0);
    if (!item) plat::sys::Print("New game: the item sheet has no \"" + name + "\"; the chest slot stays empty.");
    return item;
}

void Stock_Class_Chest() {
    const auto chest = TTInfo::Get(CLASS_CHEST_TILE);
    if (!chest) return;
    chest->Item[CLASS_CHEST_SLOT_1] = std::make_shared<TItem>();
    chest->Item[CLASS_CHEST_SLOT_2] = std::make_shared<TItem>();
    for (const ClassChest& entry : CLASS_CHESTS) {
        if (Player->Class != entry.Class) continue;
        const std::string cls = entry.Class;
        if (TItemPtr first = Forge_Or_Log(entry.Slot5)) {
            if (cls == "Rogue") first->Quantity = ROGUE_LOCK_PICKS;
            if (cls == "Healer" || cls == "Magick User") first->Rarity = KNOWN;
            chest->Item[CLASS_CHEST_SLOT_1] = first;
        }
        if (*entry.Slot6 != '\0')
            if (TItemPtr second = Forge_Or_Log(entry.Slot6)) {
                second->Quantity = RANGER_ARROWS;
                chest->Item[CLASS_CHEST_SLOT_2] = second;
            }
        break;
    }
}

void Welcome_Lines() {
    for (int i = 0; i < 3; ++i) Add_Message(" ", MSG_INFO);
    Add_Message(WELCOME_LINE, MSG_INFO);
    Add_Message("", MSG_INFO);
    Add_Message("Press F1 for helpful playing tips. Press F3 for help on keyboard shortcuts.", MSG_INFO);
    Add_Message("", MSG_INFO);
    Add_Message("You awaken...", MSG_STORY);
}

} // namespace

const std::string WELCOME_LINE =
    "Welcome to Quarneth: Vorn I, a game by Ombrevin Games. Copyright (c) 2012 Ombrevin Games. All rights reserved.";

const ClassChest* Class_Chest_Table(int& count) {
    count = static_cast<int>(std::size(CLASS_CHESTS));
    return CLASS_CHESTS;
}

int INIT_NEW_GAME() {
    Reset_Keeping_Character();
    TSystem& sys = *Sys;
    plat::gfx::Cls();
    sys.Xflip();
    Reset_Story_Tables(sys);

    Map_Filename = FIRST_MAP;
    Load_Dungeon_Level(FIRST_MAP, 0);
    Player->Facing = DIR_SE;
    Player->Frame = 11;
    Player->Action = ACTION_READY;
    Overlay_Update();

    // The clocks start again, and with them every stamp taken from the frame count, so
    // that nothing of the last game waits for a frame this game reaches only much later.
    sys.TGTicks = 0;
    sys.TGTurns = 0;
    sys.MilliStart = plat::sys::Millisecs();
    sys.SkipTurn = 0;
    sys.LastEntTick = 0;
    Tile_Shake[1] = 0;
    // A new log: what the map load wrote belongs to no game yet.
    Reset_Message_Log();
    sys.STAGE = 1;

    if (FastLaunch == 0) Awakening_Sequence();
    Welcome_Lines();
    Stock_Class_Chest();
    if (Player->Axiom == "Virtuous") Player->Spell[BLESS] = KNOWN;
    Close_Game_Windows();

    Player->Update_Stats();
    sys.Update_Map_Color();
    EndOfTurn(1);
    Player->AreaCheck();
    return 0;
}

} // namespace qv
