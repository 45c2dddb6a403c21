#include "persistence/game_files.h"

#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "persistence/map_load.h"
#include "platform/sys.h"
#include "shell/system.h"

namespace qv {

GameStateFile Current_Game_State(const std::string& save_name) {
    GameStateFile f;
    f.Save_Name = save_name;
    f.Date = plat::sys::CurrentDate();
    f.Time = plat::sys::CurrentTime();
    f.Map_Filename = Map_Filename;
    if (Sys) {
        f.TotalSecs = Sys->TotalSecs;
        f.TGTurns = Sys->TGTurns;
        f.TGDays = Sys->TGDays;
        f.Map_Coloration = Sys->Map_Coloration;
        f.GameOption = Sys->GameOption;
        f.Narrative_Exp = Sys->Narrative_Exp;
        f.Quest = Sys->Quest;
        f.NPCHistory = Sys->NPCHistory;
        f.QuickTravel = Sys->QuickTravel;
    }
    return f;
}

void Apply_Game_State(const GameStateFile& f) {
    Map_Filename = f.Map_Filename;
    if (!Sys) return;
    TSystem& s = *Sys;
    s.TotalSecs = f.TotalSecs;
    s.TGTurns = f.TGTurns;
    s.TGDays = f.TGDays;
    s.Map_Coloration = f.Map_Coloration;
    for (int i = 1; i <= 9; ++i) s.GameOption[i] = f.GameOption[i];
    s.Narrative_Exp = f.Narrative_Exp;
    for (int i = 1; i <= 100; ++i) s.Quest[i] = f.Quest[i];
    for (int i = 1; i <= 49; ++i) s.NPCHistory[i] = f.NPCHistory[i];
    if (f.QuickTravel) s.QuickTravel = *f.QuickTravel;
}

CharacterFile Current_Character() {
    CharacterFile f;
    if (Player) {
        const TEntity& e = *Player;
        f.ID = e.ID;
        f.Name = e.Name;
        f.Sex = e.Sex;
        f.Origin = e.Origin;
        f.Axiom = e.Axiom;
        f.Class = e.Class;
        f.Alignment = e.Alignment;
        f.ATTRIBUTE = e.ATTRIBUTE;
        f.SKILL = e.SKILL;
        f.GROSS_HP = e.GROSS_HP;
        f.GROSS_MP = e.GROSS_MP;
        f.Current_HP = e.Current_HP;
        f.Current_MP = e.Current_MP;
        f.Current_XP = e.Current_XP;
        f.Current_Level = e.Current_Level;
        f.Gold = e.Gold;
        f.Available_Attribute_Points = e.Available_Attribute_Points;
        f.Available_Skill_Points = e.Available_Skill_Points;
        f.Effect = e.Effect;
        f.Effect_Level = e.Effect_Level;
        f.Portal_Tile = e.Portal_Tile;
        f.Portal_MapFile = e.Portal_MapFile;
        f.Portal_MapName = e.Portal_MapName;
        f.Torches = e.Torches;
        f.Torch_Time = e.Torch_Time;
        f.Spell = e.Spell;
        f.Readied_Spell = e.Readied_Spell;
        f.Readied_Spell_Level = e.Readied_Spell_Level;
        f.Facing = e.Facing;
        f.X = e.X;
        f.Y = e.Y;
        f.Light = e.Light;
        f.Light_Falloff = e.Light_Falloff;
        f.LightR = e.LightR;
        f.LightG = e.LightG;
        f.LightB = e.LightB;
        f.RoundsPerTurn = e.RoundsPerTurn;
        f.Portrait = e.Portrait;
        f.FLAG_AILMENT = e.FLAG_AILMENT;
    }
    f.Pack = Player_Inventory;
    f.Has_Late_Spells = true;
    return f;
}

plat::Bytes GameState_Bytes(const GameStateFile& f) {
    auto buffer = std::make_shared<plat::BufferStream>();
    plat::LEStream out(buffer);
    Write_GameStateFile(out, f);
    return buffer->Data();
}

plat::Bytes Character_Bytes(const CharacterFile& f) {
    auto buffer = std::make_shared<plat::BufferStream>();
    plat::LEStream out(buffer);
    Write_CharacterFile(out, f);
    return buffer->Data();
}

} // namespace qv
