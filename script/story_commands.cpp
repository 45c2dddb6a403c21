// Commands that move the story on, unlock travel, act on the map around the player and
// pass time.
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "items/item.h"
#include "script/narrative.h"
#include "script/script.h"
#include "script/script_registry.h"
#include "shell/framework/tw_framework.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "turns/turn_stages.h"
#include "ui/message_log.h"
#include "world/alter_map.h"
#include "world/map_model.h"

#include <array>
#include <limits>
#include <string>

namespace qv {

namespace {

constexpr int ALERT_NOISE_RANGE = 1000;
constexpr int ALL_QUESTS_LAST = 30;

// Only the first message writes "The" with a capital.
constexpr std::array<const char*, 9> QUICK_TRAVEL_MESSAGE = {
    "",
    "Aridell has been added to The Quick Travel menu.",
    "Bordertown has been added to the Quick Travel menu.",
    "Grimmhold East has been added to the Quick Travel menu.",
    "Grimmhold West has been added to the Quick Travel menu.",
    "Blackwater has been added to the Quick Travel menu.",
    "Vela has been added to the Quick Travel menu.",
    "Loneloft has been added to the Quick Travel menu.",
    "Tangletree Ossuary has been added to the Quick Travel menu.",
};

ScriptStep Activate_QT(ScriptRun& run) {
    const int n = run.Number(1);
    // A bit number counts modulo 32, so 33 is bit 1; a negative one names no destination.
    if (!Sys || !Script_Index(run, n, 0, std::numeric_limits<int>::max())) return ScriptStep::Next;
    if (CheckBit(Sys->QuickTravel, n)) return ScriptStep::End;
    SetBit(Sys->QuickTravel, n);
    if (n >= 1 && n <= 8) Add_Message(QUICK_TRAVEL_MESSAGE[static_cast<std::size_t>(n)], MSG_STORY);
    SFX("sfx_positive");
    return ScriptStep::Next;
}

ScriptStep Alert_NPCs(ScriptRun&) {
    if (Player) Player->NoiseRange = ALERT_NOISE_RANGE;
    return ScriptStep::Next;
}

ScriptStep All_Quests(ScriptRun&) {
    for (int n = 1; n <= ALL_QUESTS_LAST; ++n) Parse_Script("quest " + std::to_string(n) + " 1", 0, 0, 0);
    return ScriptStep::Next;
}

ScriptStep Area_Check(ScriptRun&) {
    if (Player) Player->AreaCheck();
    return ScriptStep::Next;
}

ScriptStep Book(ScriptRun& run) {
    Narrative(run.Number(1), NARRATIVE_BOOK, LAYOUT_NOTE);
    return ScriptStep::Next;
}

ScriptStep Close_Door(ScriptRun& run) {
    const int t = run.Number(1);
    if (!Script_Index(run, t, 0, MAP_TILES - 1)) return ScriptStep::Next;
    if (const auto record = TTile::GetExtTile(t)) Alter_Map(MAP_DOOR_CLOSE, 0, record);
    return ScriptStep::Next;
}

ScriptStep Close_Port(ScriptRun& run) {
    const int t = run.Number(1);
    if (Script_Index(run, t, 0, MAP_TILES - 1)) Alter_Map(MAP_PORTCULLIS_DOWN, t, nullptr);
    return ScriptStep::Next;
}

ScriptStep Commit_Crime(ScriptRun&) {
    if (Player) Player->CommitedCrime = 1;
    return ScriptStep::Next;
}

// The item whose script runs becomes another. Entry 0 never holds an item, so a script
// without a slot changes nothing; a name no master item has makes a "Widget", as a pile
// does, so that the slot never holds nothing.
ScriptStep Convert(ScriptRun& run) {
    const std::string& name = run.Word(1);
    if (run.slot == 0 || !Script_Index(run, run.slot, 1, SLOT_LAST)) return ScriptStep::Next;
    if (static_cast<int>(Player_Inventory.size()) <= run.slot) return ScriptStep::Next;
    TItemPtr item = TItem::Forge_Item(name, 0);
    if (!item) {
        Script_Error(run, "no item is named \"" + name + "\".");
        item = TItem::Forge_Item("Widget", 0);
    }
    if (!item) item = std::make_shared<TItem>();
    Player_Inventory[static_cast<std::size_t>(run.slot)] = std::move(item);
    return ScriptStep::Next;
}

ScriptStep Convert_Tile(ScriptRun& run) {
    const int code = run.Number(1);
    if (Script_Index(run, run.tile, 0, MAP_TILES - 1)) Map_Tile[static_cast<std::size_t>(run.tile)].Tile_Code = code;
    return ScriptStep::Next;
}

ScriptStep Delay(ScriptRun& run) {
    for (int i = run.Number(1); i > 0; --i) EndOfTurn(1);
    return ScriptStep::Next;
}

} // namespace

void Bind_Story_Commands(ScriptCommandTable& table) {
    table.Bind("activate_qt", Activate_QT);
    table.Bind("alert_npcs", Alert_NPCs);
    table.Bind("all_quests", All_Quests);
    table.Bind("areacheck", Area_Check);
    table.Bind("book", Book);
    table.Bind("close_door", Close_Door);
    table.Bind("close_port", Close_Port);
    table.Bind("commit_crime", Commit_Crime);
    table.Bind("convert", Convert);
    table.Bind("convert_tile", Convert_Tile);
    table.Bind("delay", Delay);
}

} // namespace qv
