/*
 * Runs command scripts by cutting the text at semicolons and handing each trimmed piece to a
 * dispatcher that goes by its first word. Quest states 1 and 9 pass through TriggerQuest and
 * FinishQuest, so that the messages and experience come with the change, while the states between
 * are written straight into Sys->Quest. The remaining commands act on the script's tile, the
 * selected object and the pack, or the quick travel bits. A word that matches no branch is passed
 * over without a message.
 */
#include "script/script.h"

#include "content/catalogue.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "items/master_item.h"
#include "platform/sys.h"
#include "shell/framework/tw_framework.h"
#include "shell/name_tables.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "ui/message_log.h"
#include "world/alter_map.h"
#include "world/map_geometry.h"
#include "world/map_model.h"
#include "world/traps.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace qv {

namespace {

constexpr int QUEST_GIVEN = 1;
constexpr int QUEST_DONE = 9;

// Strips spaces only, so tabs and line breaks stay. The result is a view into the caller's text
// and must not outlive it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Number 0 is refused although the tables have such an entry. The test for Sys is part of the
// check because callers go on to read Sys->Quest.
bool QuestIndex(int n) {
    return n >= 1 && n < static_cast<int>(Quest_TX.size()) && Sys;
}

// The item of that exact name, as the master table holds it; an unknown name still
// drops an item of that name rather than nothing.
TItemPtr Named_Item(const std::string& name) {
    for (const auto& m : Master_Item) {
        if (m && m->Description == name) {
            auto item = std::make_shared<TItem>();
            // A clone gives the dropped item an object of its own, so later changes to it leave
            // the master entry alone.
            item->Clone(*m);
            return item;
        }
    }
    auto item = std::make_shared<TItem>();
    item->Description = name;
    return item;
}

void Drop_Item(const std::string& name, int tile) {
    // Cell 0 stands for no cell here, so an invalid tile and a failed search end in the same
    // message.
    const int cell = ValidTile(tile) ? GetFreeSquareNear(tile) : 0;
    if (cell <= 0 || !ValidTile(cell)) {
        Add_Message("CRITICAL ERROR ... NO FREE SPOT FOUND TO DROP ITEM ... PLEASE RELOAD LAST SAVE.", MSG_WARN);
        return;
    }
    auto record = std::make_shared<TTInfo>();
    // The record holds the item, while the map cell gets only the loot code and the bag; both must
    // name the same cell.
    record->Tile = cell;
    record->Item[0] = Named_Item(name);
    Ext_Tile_List.push_back(record);
    Map_Tile[cell].Tile_Code = TCODE_LOOT;
    Map_Tile[cell].Obj = OBJ_LOOT_BAG;
}

// The first word of a command and the rest, both trimmed.
std::pair<std::string_view, std::string_view> Split_Word(std::string_view command) {
    command = Trim(command);
    // "quest 12 9" gives "quest" and "12 9"; splitting that rest again gives "12" and "9".
    const std::size_t cut = command.find(' ');
    if (cut == std::string_view::npos) return {command, {}};
    return {command.substr(0, cut), Trim(command.substr(cut + 1))};
}

// States 2 to 8 are set whatever the quest's present state, with no message or award. A state
// outside 1 to 9 changes nothing.
void Set_Quest(int n, int state) {
    if (state == 1)
        TriggerQuest(n);
    else if (state == 9)
        FinishQuest(n);
    else if (state >= 2 && state <= 8 && QuestIndex(n))
        Sys->Quest[n] = state;
}

// A key of that exact description in the pack opens the selected object's lock.
void Unlocked_With(const std::string& key) {
    const auto record = Selected_Ext_Tile;
    if (!record || record->Lock <= 0) return;
    // The smaller bound keeps the index inside a pack list shorter than 93 entries.
    const int slots = std::min<int>(93, static_cast<int>(Player_Inventory.size()));
    for (int i = 0; i < slots; ++i) {
        TItemPtr& item = Player_Inventory[i];
        if (!item || item->Description != key) continue;
        Add_Message("The " + key + " released the lock!", MSG_STORY);
        Add_Message(key + " removed from inventory.", MSG_INFO);
        // The used key's entry gets a blank item instead of a null pointer. The return below ends
        // the search, so a second key of that name stays in the pack.
        item = std::make_shared<TItem>();
        Alter_Map(MAP_UNLOCK, record->Tile, record);
        if (Player) Player->Gain_Experience(50);
        return;
    }
}

void Activate_QT(int n) {
    if (!Sys || n < 1 || n > 8) return;
    SetBit(Sys->QuickTravel, n);
    Add_Message("A new destination has been added to the Quick Travel menu.", MSG_STORY);
}

void Run_Command(std::string_view command, int tile) {
    constexpr std::string_view DROP_ITEM = "drop_item (";
    if (command.starts_with(DROP_ITEM) && command.ends_with(")")) {
        command.remove_prefix(DROP_ITEM.size());
        command.remove_suffix(1);
        Drop_Item(std::string(Trim(command)), tile);
    }
    const auto [word, argument] = Split_Word(command);
    if (word == "quest") {
        const auto [number, state] = Split_Word(argument);
        Set_Quest(ToInt(number), ToInt(state));
    } else if (word == "unlocked_with") {
        Unlocked_With(std::string(argument));
    } else if (word == "trap") {
        if (ValidTile(tile)) Deploy_Trap(TTInfo::Get(tile), nullptr);
    } else if (word == "activate_qt") {
        Activate_QT(ToInt(argument));
    }
    // The other commands belong to the interpreter proper, which is not built yet.
}

} // namespace

int Parse_Script(const std::string& script, int tile, int /*slot*/, int /*allowNarrative*/) {
    std::string_view rest = script;
    while (!rest.empty()) {
        const std::size_t cut = rest.find(';');
        Run_Command(Trim(rest.substr(0, cut)), tile);
        // Text after the last semicolon still counts as a command, so "quest 3 1;quest 4 1" runs
        // two; a closing semicolon adds none.
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    return 0;
}

int TriggerQuest(int n) {
    // Accepting state 0 alone keeps a repeated call from setting a quest under way back to its
    // start.
    if (!QuestIndex(n) || Sys->Quest[n] != 0) return 0;
    Sys->Quest[n] = QUEST_GIVEN;
    SFX("Quest");
    Add_Message("A quest has been added to your journal!", MSG_STORY);
    return 0;
}

int FinishQuest(int n) {
    if (!QuestIndex(n) || Sys->Quest[n] == QUEST_DONE) return 0;
    // The old state is kept because the next line overwrites it, and both the message and the
    // award depend on it.
    const int before = Sys->Quest[n];
    Sys->Quest[n] = QUEST_DONE;
    if (before == QUEST_GIVEN) Add_Message("[Quest Complete] : '" + std::string(Quest_TX[n]) + "'", MSG_STORY);
    // The halving is a whole-number division: an award of 75 pays 37 for a quest still in state 0.
    const int award = before == 0 ? Quest_XP[n] / 2 : Quest_XP[n];
    if (Player) Player->Gain_Experience(award);
    return 0;
}

int Special_Condition(int n) {
    if (n == EVENT_END_ALL_CREATURES) {
        // Walking a snapshot keeps the loop independent of changes to the live list while
        // creatures die.
        for (const auto& e : Entity_List.Snapshot()) e->Death();
    } else if (n == EVENT_RAMPAGE_ENDING) {
        // The ending's pictures and music are not built yet; the game ends as it would after them.
        plat::sys::End(0);
    }
    return 0;
}

} // namespace qv
