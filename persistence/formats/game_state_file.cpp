#include "persistence/formats/game_state_file.h"

namespace qv {

GameStateFile Read_GameStateFile(plat::LEStream& in) {
    GameStateFile f;
    try {
        f.Save_Name = in.ReadLine();
        f.Date = in.ReadLine();
        f.Time = in.ReadLine();
        f.Map_Filename = in.ReadLine();
        f.TotalSecs = in.ReadInt();
        f.TGTurns = in.ReadInt();
        f.TGDays = in.ReadInt();
        f.Map_Coloration = in.ReadInt();
        for (int i = 1; i <= 9; ++i) f.GameOption[i] = in.ReadInt();
        for (int i = 0; i <= 255; ++i) f.Narrative_Exp[i] = in.ReadInt();
        for (int i = 1; i <= 100; ++i) f.Quest[i] = in.ReadInt();
        for (int i = 1; i <= 49; ++i) f.NPCHistory[i] = in.ReadInt();
    } catch (const plat::StreamReadError&) {
        throw GameFileError("the game state file ends too early");
    }
    if (!in.Eof()) {
        try {
            f.QuickTravel = in.ReadInt();
        } catch (const plat::StreamReadError&) {
            // A cut inside the last field leaves it absent.
        }
    }
    return f;
}

void Write_GameStateFile(plat::LEStream& out, const GameStateFile& f) {
    out.WriteLine(f.Save_Name);
    out.WriteLine(f.Date);
    out.WriteLine(f.Time);
    out.WriteLine(f.Map_Filename);
    out.WriteInt(f.TotalSecs);
    out.WriteInt(f.TGTurns);
    out.WriteInt(f.TGDays);
    out.WriteInt(f.Map_Coloration);
    for (int i = 1; i <= 9; ++i) out.WriteInt(f.GameOption[i]);
    for (int i = 0; i <= 255; ++i) out.WriteInt(f.Narrative_Exp[i]);
    for (int i = 1; i <= 100; ++i) out.WriteInt(f.Quest[i]);
    for (int i = 1; i <= 49; ++i) out.WriteInt(f.NPCHistory[i]);
    out.WriteInt(f.QuickTravel.value_or(0));
}

SlotListing Read_SlotListing(plat::LEStream& in) {
    SlotListing s;
    s.Save_Name = in.ReadLine();
    s.Date = in.ReadLine();
    s.Time = in.ReadLine();
    return s;
}

} // namespace qv
