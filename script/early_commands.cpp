// Commands of the quest table, of story texts and of the map that the game used before the
// rest of the language: giving and stepping quests, healing, the log line, story texts, dropping a
// named item. Their own files will take them over.
#include "content/catalogue.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "items/master_item.h"
#include "script/narrative.h"
#include "script/script.h"
#include "script/script_registry.h"
#include "shell/name_tables.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "ui/message_log.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <limits>
#include <string>

namespace qv {

namespace {

constexpr int NARRATIVE_FLAGS = 256;

// The number of a quest table entry, or false with the log line when the table lacks it.
bool Quest_Entry(const ScriptRun& run, int n) {
    return Sys && Script_Index(run, n, 0, QUEST_LAST);
}

int& Quest(int n) {
    return Sys->Quest[static_cast<std::size_t>(n)];
}

ScriptStep Quest_Command(ScriptRun& run) {
    const int n = run.Number(1);
    const int state = run.Number(2);
    if (!Quest_Entry(run, n)) return ScriptStep::Next;
    if (state == QUEST_ACTIVE)
        TriggerQuest(n);
    else if (state == QUEST_DONE)
        FinishQuest(n);
    else if (state >= 2 && state <= 8)
        Quest(n) = state;
    return ScriptStep::Next;
}

// Also a removed quest, -1, steps on to 0.
ScriptStep Quest_Step(ScriptRun& run) {
    const int n = run.Number(1);
    if (Quest_Entry(run, n) && Quest(n) < std::numeric_limits<int>::max()) ++Quest(n);
    return ScriptStep::Next;
}

ScriptStep Kill_Quest(ScriptRun& run) {
    const int n = run.Number(1);
    if (!Quest_Entry(run, n)) return ScriptStep::Next;
    if (Quest(n) >= 1 && Quest(n) <= 8) {
        SFX("SFX_Negative");
        Add_Message(
            "A quest in your Quest Journal has been removed because it can no longer be finished. You may still "
            "be able to complete the game.",
            MSG_WARN);
    }
    Quest(n) = QUEST_REMOVED;
    return ScriptStep::Next;
}

// A missing silent flag reads as 0: the healing is shown.
ScriptStep Heal(ScriptRun& run) {
    const int amount = run.Number(1);
    const int silent = run.Number(2);
    if (Player) Player->Heal(amount, silent);
    return ScriptStep::Next;
}

ScriptStep Message(ScriptRun& run) {
    Add_Message(run.Word(1), MSG_STORY);
    return ScriptStep::Next;
}

// The number is taken even when narratives are not allowed.
ScriptStep Narrative_Command(ScriptRun& run) {
    const int block = run.Number(1);
    if (run.allowNarrative == 0) return ScriptStep::Next;
    if (Script_Index(run, block, 0, NARRATIVE_FLAGS - 1)) Narrative(block, NARRATIVE_STORY, LAYOUT_STORY);
    return ScriptStep::Next;
}

ScriptStep Notebox(ScriptRun& run) {
    Narrative(run.Number(1), NARRATIVE_BOOK, LAYOUT_BIG);
    return ScriptStep::Next;
}

ScriptStep Kill_Narrative(ScriptRun& run) {
    const int block = run.Number(1);
    if (Sys && Script_Index(run, block, 0, NARRATIVE_FLAGS - 1))
        Sys->Narrative_Exp[static_cast<std::size_t>(block)] = 1;
    return ScriptStep::Next;
}

// The item of that exact name, as the master table holds it; an unknown name still
// drops an item of that name rather than nothing.
TItemPtr Named_Item(const std::string& name) {
    for (const auto& m : Master_Item) {
        if (m && m->Description == name) {
            auto item = std::make_shared<TItem>();
            item->Clone(*m);
            return item;
        }
    }
    auto item = std::make_shared<TItem>();
    item->Description = name;
    return item;
}

ScriptStep Drop_Item(ScriptRun& run) {
    const std::string& name = run.Word(1);
    const int cell = ValidTile(run.tile) ? GetFreeSquareNear(run.tile) : 0;
    if (cell <= 0 || !ValidTile(cell)) {
        Add_Message("CRITICAL ERROR ... NO FREE SPOT FOUND TO DROP ITEM ... PLEASE RELOAD LAST SAVE.", MSG_HARM);
        return ScriptStep::Next;
    }
    auto record = std::make_shared<TTInfo>();
    record->Tile = cell;
    record->Item[0] = Named_Item(name);
    Ext_Tile_List.push_back(record);
    Map_Tile[static_cast<std::size_t>(cell)].Tile_Code = TCODE_LOOT;
    Map_Tile[static_cast<std::size_t>(cell)].Obj = OBJ_LOOT_BAG;
    return ScriptStep::Next;
}

} // namespace

void Bind_Early_Commands(ScriptCommandTable& table) {
    table.Bind("quest", Quest_Command);
    table.Bind("quest_step", Quest_Step);
    table.Bind("kill_quest", Kill_Quest);
    table.Bind("heal", Heal);
    table.Bind("message", Message);
    table.Bind("narrative", Narrative_Command);
    table.Bind("notebox", Notebox);
    table.Bind("kill_narrative", Kill_Narrative);
    table.Bind("drop_item", Drop_Item);
}

} // namespace qv
