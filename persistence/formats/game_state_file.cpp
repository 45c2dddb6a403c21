#include "persistence/formats/game_state_file.h"

namespace qv {

namespace {

// The stored entries first..first+count-1 of a table.
template <std::size_t N> void Read_Table(plat::LEStream& in, std::array<int, N>& table, int first, int count) {
    for (int i = first; i < first + count; ++i) table[static_cast<std::size_t>(i)] = in.ReadInt();
}

template <std::size_t N> void Write_Table(plat::LEStream& out, const std::array<int, N>& table, int first, int count) {
    for (int i = first; i < first + count; ++i) out.WriteInt(table[static_cast<std::size_t>(i)]);
}

} // namespace

GameStateFile Read_GameStateFile(plat::LEStream& in) {
    GameStateFile f;
    try {
        // A line read at the end of the file is empty without an error, but the ints after
        // the four lines then are missing, so every cut before the last field is caught.
        for (std::string* line : {&f.Save_Name, &f.Date, &f.Time, &f.Map_Filename}) *line = in.ReadLine();
        for (int* field : {&f.TotalSecs, &f.TGTurns, &f.TGDays, &f.Map_Coloration}) *field = in.ReadInt();
        Read_Table(in, f.GameOption, 1, GAME_OPTIONS_STORED);
        Read_Table(in, f.Narrative_Exp, 0, NARRATIVE_STORED);
        Read_Table(in, f.Quest, 1, QUESTS_STORED);
        Read_Table(in, f.NPCHistory, 1, NPC_HISTORY_STORED);
    } catch (const plat::StreamReadError&) {
        throw GameFileError("the game state file ends too early");
    }
    if (!in.Eof()) {
        try {
            f.QuickTravel = in.ReadInt();
        } catch (const plat::StreamReadError&) {
            // A few bytes are no quick-travel field: the destinations stay as they were.
        }
    }
    return f;
}

void Write_GameStateFile(plat::LEStream& out, const GameStateFile& f) {
    for (const std::string* line : {&f.Save_Name, &f.Date, &f.Time, &f.Map_Filename}) out.WriteLine(*line);
    for (int field : {f.TotalSecs, f.TGTurns, f.TGDays, f.Map_Coloration}) out.WriteInt(field);
    Write_Table(out, f.GameOption, 1, GAME_OPTIONS_STORED);
    Write_Table(out, f.Narrative_Exp, 0, NARRATIVE_STORED);
    Write_Table(out, f.Quest, 1, QUESTS_STORED);
    Write_Table(out, f.NPCHistory, 1, NPC_HISTORY_STORED);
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
