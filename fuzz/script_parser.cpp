// Runs random token strings through the script interpreter with a small world around it:
// a system object, a player in the middle of an empty map and a pack of blank slots. Every
// command must take its arguments, however wrong, without a crash or an endless run; bad
// numbers are refused with a log line. The commands that open a modal screen or end the
// program are left out, since nothing would answer them here, and so is "delay", whose
// count would only make the run long.
#include "creatures/entity.h"
#include "script/script.h"
#include "script/script_keywords.h"
#include "script/tokenizer.h"
#include "shell/game_state.h"
#include "shell/system.h"
#include "ui/message_log.h"
#include "world/map_model.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// "drop_ent" ends the program, as the game does, when the creature sheet is missing, and
// the fuzz world has none.
constexpr std::array<std::string_view, 12> LEFT_OUT = {
    "book",      "cleric_dehex", "cleric_heal", "cond_special", "condition",   "delay",
    "narrative", "notebox",      "display",     "rent_room",    "teach_skill", "drop_ent",
};

std::vector<std::string> Vocabulary() {
    std::vector<std::string> words;
    for (const auto& k : qv::Script_Keywords) {
        bool left_out = false;
        for (const auto w : LEFT_OUT) left_out = left_out || k.keyword == w;
        if (!left_out) words.emplace_back(k.keyword);
    }
    for (const char* w : {"0",          "1",           "-1",        "9",    "30",    "92",       "93",
                          "100",        "101",         "255",       "256",  "19999", "20000",    "-20000",
                          "2147483647", "-2147483648", "$ffffffff", "%101", "12abc", "(Widget)", "(Arrow)",
                          "(a b ; c)",  "(",           ")",         ";",    " ",     "Heal",     "quest)"})
        words.emplace_back(w);
    return words;
}

// The run-long state too (screen particles above all): otherwise what one input leaves
// grows under every later one, and each run pays for all before it.
void Reset_All() {
    qv::Reset_Game_State();
    qv::Reset_Run_State();
}

// Every run ends with the whole state reset (below), so the next starts from it: resetting
// twice a run would double the cost of the largest step, clearing the map.
void World() {
    qv::Sys = std::make_shared<qv::TSystem>();
    qv::Player = std::make_shared<qv::TEntity>();
    qv::Player->X = 50;
    qv::Player->Y = 100;
    qv::Player->Tile = qv::TileAt(50, 100);
    qv::Player->MAX_HP = qv::Player->Current_HP = 40;
    qv::Player->MAX_MP = 20;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Reset_All();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::string> words = Vocabulary();
    if (size == 0) return 0;
    // The first byte picks the tile and slot of the run; the rest are tokens.
    const int tile = data[0] % 3 == 0 ? 0 : (data[0] % 3 == 1 ? qv::TileAt(50, 100) : 19999);
    const int slot = data[0] / 3 % 94;
    std::string script;
    for (std::size_t i = 1; i < size; ++i) {
        script += words[data[i] % words.size()];
        script += (data[i] & 0x80) ? ";" : " ";
    }
    // The raw bytes as a script never make an empty token.
    for (const auto& t : qv::Tokenize_Script(std::string_view(reinterpret_cast<const char*>(data), size)))
        if (t.empty()) std::abort();
    World();
    qv::Parse_Script(script, tile, slot, data[0] & 1);
    Reset_All();
    return 0;
}
