/*
 * Copies the running game's state into the two file structures, puts a read game state back, and
 * turns either structure into bytes in memory. The state lives in the globals Sys, Map_Filename,
 * Player and Player_Inventory. Saving captures a structure first and then makes its bytes, so the
 * bytes can be handled before any file is touched.
 */
#include "persistence/game_files.h"

#include "creatures/character_record.h"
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
    // Without Sys the numbers and tables stay zero and QuickTravel stays absent.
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
    // Set before the check of Sys, so the map's name is taken over even when there is no Sys.
    Map_Filename = f.Map_Filename;
    if (!Sys) return;
    TSystem& s = *Sys;
    s.TotalSecs = f.TotalSecs;
    s.TGTurns = f.TGTurns;
    s.TGDays = f.TGDays;
    s.Map_Coloration = f.Map_Coloration;
    // Entry 0 of these tables is not in the file, so copying whole arrays would overwrite the
    // running game's entry 0 with the structure's own. Narrative_Exp is stored from 0 and can be
    // copied whole.
    for (int i = 1; i <= 9; ++i) s.GameOption[i] = f.GameOption[i];
    s.Narrative_Exp = f.Narrative_Exp;
    for (int i = 1; i <= 100; ++i) s.Quest[i] = f.Quest[i];
    for (int i = 1; i <= 49; ++i) s.NPCHistory[i] = f.NPCHistory[i];
    if (f.QuickTravel) s.QuickTravel = *f.QuickTravel;
}

CharacterFile Current_Character() {
    return Player ? To_CharacterFile(*Player, Player_Inventory) : CharacterFile{};
}

plat::Bytes GameState_Bytes(const GameStateFile& f) {
    // Shared with the stream, so the bytes can still be fetched here after writing.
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
