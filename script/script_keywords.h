// The keywords of the script language, each with the number of argument tokens the
// command after it takes. A script is cut into tokens; a keyword's arguments are the
// tokens that follow it.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace qv {

struct ScriptKeyword {
    std::string_view keyword;
    int args;
};

// In byte order of the keyword, so that a lookup can halve the table.
inline constexpr std::array<ScriptKeyword, 84> Script_Keywords = {{
    {"activate_qt", 1},    {"add_gold", 1},
    {"alert_npcs", 0},     {"all_quests", 0},
    {"areacheck", 0},      {"book", 1},
    {"cleric_dehex", 0},   {"cleric_heal", 0},
    {"close_door", 1},     {"close_port", 1},
    {"commit_crime", 0},   {"cond_detected", 0},
    {"cond_gold", 1},      {"cond_health", 0},
    {"cond_item", 1},      {"cond_mana", 0},
    {"cond_not_quest", 2}, {"cond_quest", 2},
    {"cond_special", 1},   {"cond_spot", 0},
    {"cond_state", 2},     {"condition", 3},
    {"convert", 1},        {"convert_tile", 1},
    {"cure_disease", 1},   {"cure_poison", 1},
    {"curse", 0},          {"delay", 1},
    {"destroy_obj", 1},    {"destroy_script", 0},
    {"det_keg", 1},        {"disease", 1},
    {"display", 1},        {"drama", 0},
    {"drop_ent", 2},       {"drop_item", 1},
    {"drop_loot", 0},      {"effect", 2},
    {"full_restore", 0},   {"gfx", 3},
    {"give_item", 1},      {"heal", 2},
    {"init_trade", 1},     {"kill_narrative", 1},
    {"kill_quest", 1},     {"learn", 0},
    {"learn_book", 1},     {"map", 1},
    {"map_port", 1},       {"message", 1},
    {"move_player", 1},    {"narrative", 1},
    {"no_crime", 0},       {"notebox", 1},
    {"npc_die", 1},        {"npc_disp_change", 2},
    {"poison", 1},         {"port_to", 1},
    {"quest", 2},          {"quest_step", 1},
    {"remove", 0},         {"remove_barrier", 1},
    {"remove_gold", 1},    {"remove_item", 1},
    {"remove_npc", 1},     {"rename_item", 2},
    {"rent_room", 2},      {"restore", 1},
    {"screen_fade_in", 0}, {"screen_fade_out", 0},
    {"sound", 1},          {"spell", 2},
    {"strip_items", 0},    {"teach_skill", 2},
    {"time", 0},           {"to_flask", 0},
    {"toggle_obj", 1},     {"toggle_port", 1},
    {"toggle_switch", 0},  {"trap", 1},
    {"trauma", 1},         {"trigger_talk", 1},
    {"unlocked_with", 1},  {"updatezones", 0},
}};

static_assert(std::adjacent_find(Script_Keywords.begin(), Script_Keywords.end(),
                                 [](const ScriptKeyword& a, const ScriptKeyword& b) {
                                     return !(a.keyword < b.keyword);
                                 }) == Script_Keywords.end(),
              "the script keywords are sorted and each is there once");

// The number of argument tokens of a keyword (matched exactly: scripts are lower-cased
// when they are cut into tokens); -1 when the token is no keyword.
constexpr int Script_Keyword_Args(std::string_view keyword) {
    const auto it = std::lower_bound(Script_Keywords.begin(), Script_Keywords.end(), keyword,
                                     [](const ScriptKeyword& k, std::string_view w) { return k.keyword < w; });
    return it != Script_Keywords.end() && it->keyword == keyword ? it->args : -1;
}

} // namespace qv
