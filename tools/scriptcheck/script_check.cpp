/*
 * Finds the faults of a script by walking its tokens as commands: a keyword, then as many
 * arguments as Script_Keyword_Args gives for it. Check_Script steers the walk and words the
 * faults; for an argument listed in NAMED_ARGUMENTS it asks Missing whether the name is in the
 * caller's ScriptNames. Nothing is kept between calls except the set of map effect names, which is
 * built once.
 */
#include "tools/scriptcheck/script_check.h"

#include "animation/effects.h"
#include "script/script_keywords.h"
#include "script/tokenizer.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace qv::scriptcheck {

namespace {

enum class Kind { Item, StatusEffect, MapEffect, Map, Sound, Picture, Story, Book };

// The arguments that name something that must exist.
struct NamedArgument {
    std::string_view keyword;
    int index; // from 1
    Kind kind;
};
// Arguments without a row are not looked up. rename_item has a row for its first argument alone,
// the item to rename; the second is the new name, which need not exist yet.
constexpr NamedArgument NAMED_ARGUMENTS[] = {
    {"book", 1, Kind::Book},       {"cond_item", 1, Kind::Item},     {"convert", 1, Kind::Item},
    {"display", 1, Kind::Picture}, {"drop_item", 1, Kind::Item},     {"effect", 1, Kind::StatusEffect},
    {"gfx", 1, Kind::MapEffect},   {"give_item", 1, Kind::Item},     {"kill_narrative", 1, Kind::Story},
    {"map", 1, Kind::Map},         {"map_port", 1, Kind::Map},       {"narrative", 1, Kind::Story},
    {"notebox", 1, Kind::Book},    {"remove_item", 1, Kind::Item},   {"rename_item", 1, Kind::Item},
    {"sound", 1, Kind::Sound},     {"unlocked_with", 1, Kind::Item},
};

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A block number as the commands read it: the leading digits.
bool Block(const std::string& text, int& out) {
    // The text must start with a digit, so an empty argument or "-3" is refused, while "12a" gives
    // 12. The limit ends the loop once the value has six digits, well before int overflows:
    // 1234567 gives 123456.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return false;
    out = 0;
    for (std::size_t i = 0; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && out < 100000; ++i)
        out = out * 10 + (text[i] - '0');
    return true;
}

// Empty when the name is there; else what is missing.
std::string Missing(Kind kind, const std::string& arg, const ScriptNames& n) {
    const auto quoted = "\"" + arg + "\"";
    int block = 0;
    switch (kind) {
    case Kind::Item:
        return n.items.count(arg) ? "" : "no item is named " + quoted;
    case Kind::StatusEffect:
        return n.status_effects.count(arg) ? "" : "no effect is named " + quoted;
    case Kind::MapEffect:
        return n.map_effects.count(arg) ? "" : "no map effect is named " + quoted;
    case Kind::Map:
        return n.maps.count(arg) ? "" : "no map is named " + quoted;
    case Kind::Sound:
        return n.sounds.count(Lower(arg)) ? "" : "no sound is named " + quoted;
    case Kind::Picture:
        return n.pictures.count(Lower(arg)) ? "" : "no picture is named " + quoted;
    case Kind::Story:
        if (!Block(arg, block)) return quoted + " is no block number";
        return n.story_blocks.count(block) ? "" : "narrative.txt has no block " + arg;
    case Kind::Book:
        if (!Block(arg, block)) return quoted + " is no block number";
        return n.book_blocks.count(block) ? "" : "books.txt has no block " + arg;
    }
    return "";
}

} // namespace

const std::set<std::string>& Map_Effect_Names() {
    // Filled on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::set<std::string> names = [] {
        const std::vector<std::string> known = Named_Effect_Names();
        return std::set<std::string>(known.begin(), known.end());
    }();
    return names;
}

std::vector<std::string> Check_Script(const ScriptSource& source, const ScriptNames& names) {
    std::vector<std::string> faults;
    const std::string at = source.file + ":" + std::to_string(source.line) + ": ";
    const std::vector<ScriptToken> tokens = Tokenize_Script_Marked(source.script);
    // The loop header has no step because the paths move i by different amounts: one past an
    // unknown word, or past a keyword and all its arguments.
    for (std::size_t i = 0; i < tokens.size();) {
        const std::string& word = tokens[i].text;
        const int args = Script_Keyword_Args(word);
        if (args < 0) {
            // The interpreter skips such a word and reads the next as a keyword.
            faults.push_back(at + "\"" + word + "\" is no script keyword");
            ++i;
            continue;
        }
        const std::size_t first = i + 1;
        // Guards the indexing of the arguments below. For a keyword with two arguments at index 0
        // of two tokens, first is 1 and 1 + 2 exceeds 2, so the fault says the script ends after
        // 1.
        if (first + static_cast<std::size_t>(args) > tokens.size()) {
            faults.push_back(at + "\"" + word + "\" takes " + std::to_string(args) + " argument" +
                             (args == 1 ? "" : "s") + ", the script ends after " +
                             std::to_string(tokens.size() - first));
            break;
        }
        for (int a = 1; a <= args; ++a) {
            const ScriptToken& arg = tokens[first + static_cast<std::size_t>(a - 1)];
            // Quotes mark a word as meant to be a name, so only an unquoted keyword counts as a
            // fault here.
            if (!arg.quoted && Script_Keyword_Args(arg.text) >= 0) {
                faults.push_back(at + "\"" + word + "\" takes " + std::to_string(args) + " argument" +
                                 (args == 1 ? "" : "s") + ": the keyword \"" + arg.text + "\" is read as one");
                continue;
            }
            if (arg.lowered) {
                faults.push_back(at + "\"" + word + "\": the name \"" + arg.text +
                                 "\" has capitals outside parentheses, and reaches the command in small letters");
                continue;
            }
            for (const NamedArgument& n : NAMED_ARGUMENTS) {
                if (n.keyword != word || n.index != a) continue;
                const std::string missing = Missing(n.kind, arg.text, names);
                if (!missing.empty()) faults.push_back(at + "\"" + word + "\": " + missing);
            }
        }
        // Faulty arguments are stepped over too, so a keyword taken as an argument is not read
        // again as a command, and the walk stays level with the interpreter.
        i = first + static_cast<std::size_t>(args);
    }
    return faults;
}

} // namespace qv::scriptcheck
