// The services that persons of the world sell through their dialogue: a room at an inn
// for a night's sleep until eight in the morning, and training in a skill.
#include "animation/effects.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "render/game_screen.h"
#include "script/screen_fade.h"
#include "script/script_registry.h"
#include "shell/name_tables.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "turns/turn_stages.h"
#include "ui/message_box.h"
#include "ui/message_log.h"
#include "world/map_model.h"

#include <string>

namespace qv {

namespace {

constexpr int DAY_TURNS = 1440;
constexpr int VIEW_OFFSET_X = 8;
constexpr int VIEW_OFFSET_Y = 18;
constexpr int TRAINING_LIMIT = 4; // above this base level no teacher can help
constexpr int TRAINING_PRICE = 100;
constexpr int SKILLS_LAST = 24;

// Places the player on the room's cell with full hit points and mana.
void Put_In_Room(TEntity& p, int tile) {
    if (ValidTile(p.Tile)) Map_Tile[static_cast<std::size_t>(p.Tile)].Barrier = BARRIER_FREE;
    Global_Map_HandleX = TileColumn(tile) - VIEW_OFFSET_X;
    Global_Map_HandleY = TileRow(tile) - VIEW_OFFSET_Y;
    p.X = TileColumn(tile);
    p.Y = TileRow(tile);
    p.Tile = tile;
    p.Current_HP = p.MAX_HP;
    p.Current_MP = p.MAX_MP;
    p.AdjHeartBeat();
    p.UpdateZones();
    Map_Tile[static_cast<std::size_t>(tile)].Barrier = BARRIER_PLAYER;
}

ScriptStep Rent_Room(ScriptRun& run) {
    const int price = run.Number(1);
    const int tile = run.Number(2);
    if (!Player || !Sys || !Script_Index(run, tile, 0, MAP_TILES - 1)) return ScriptStep::Next;
    TEntity& p = *Player;
    if (MSGBox("I can rent you a room for " + std::to_string(price) + " per night. Are you interested?", "I'll take it",
               "No thanks") != 1)
        return ScriptStep::Next;
    if (p.Gold < price) {
        Add_Message("Hey, you don't have enough money to rent a room!", MSG_WARN);
        Play_Notice();
        return ScriptStep::End;
    }
    // Checked against the hit points before the night restores them.
    if (p.Effect[EFF_POISONED] > p.Current_HP) {
        Add_Message("You are poisoned and may not live through the night. You need to rid your bloostream of "
                    "toxins before sleeping.",
                    MSG_WARN);
        Play_Notice();
        return ScriptStep::End;
    }
    Add_Message("Thank you! Have a good sleep.", MSG_STORY);
    p.GoldTransaction(-price);
    p.TorchOff();
    Fade_Screen(FADE_STEP);
    Put_In_Room(p, tile);
    // Every minute to eight in the morning, a whole day at eight itself; nothing cuts the
    // night short, a death included, which the main loop takes up afterwards.
    const int night = DAY_TURNS - Sys->TGTurns % DAY_TURNS;
    for (int i = 0; i < night; ++i) EndOfTurn(1);
    Sys->Load_Atmosphere();
    Fade_Screen(-FADE_STEP);
    return ScriptStep::Next;
}

ScriptStep Teach_Skill(ScriptRun& run) {
    const std::string& teacher = run.Word(1);
    const int n = run.Number(2);
    if (!Player || !Script_Index(run, n, 0, SKILLS_LAST)) return ScriptStep::Next;
    TEntity& p = *Player;
    const auto skill = static_cast<std::size_t>(n);
    const int level = p.SKILL[skill];
    const int price = (level + 1) * TRAINING_PRICE;
    if (level > TRAINING_LIMIT) {
        MSGBox(teacher + ": You are already more skilled than me. I cannot train you anymore.", "Ok", "XXX");
        return ScriptStep::End;
    }
    const std::string name(Skill_Name[skill]);
    if (MSGBox(teacher + ": to train you in level " + std::to_string(level + 1) + " " + name + " will cost you " +
                   std::to_string(price) + " gold pieces. Are you ready to train?",
               "Yes", "No") != 1)
        return ScriptStep::Next;
    if (p.Gold < price) {
        Add_Message(teacher + ": You don't have enough enough gold to pay for this training.", MSG_WARN);
        return ScriptStep::End;
    }
    p.GoldTransaction(-price);
    p.SKILL[skill] = level + 1;
    SFX("SFX_positive");
    p.Update_Stats();
    Add_Message("You have gained a skill level in " + name, MSG_INFO);
    Add_Message(teacher + ": Good job! You'll be a master in no time.", MSG_STORY);
    Add_Effect("Shower", p.Tile, 2);
    return ScriptStep::Next;
}

} // namespace

void Bind_Service_Commands(ScriptCommandTable& table) {
    table.Bind("rent_room", Rent_Room);
    table.Bind("teach_skill", Teach_Skill);
}

} // namespace qv
