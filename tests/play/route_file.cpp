/*
 * Turns the text of a walkthrough into chapters in one pass over its lines, and throws at the
 * first fault with the file and line in the message. A line is cut into its step and its note, the
 * step into words, and the first word decides what it becomes in the chapter read last. What a
 * line may hold depends on what came before it: a chapter opens first, its starting point precedes
 * its steps, and its checks follow them. A second pass, once the chapters are complete, tests
 * which save each one starts from.
 */
#include "tests/play/route_file.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace qvtest {

namespace {

// Tiles run from 0 to 19999, so 20000 is the first number Tile refuses.
constexpr int MAP_CELLS = 20000;

// The place a fault is reported at, handed down so that a helper can throw by itself. It refers to
// the file name without copying it, so the name must outlive it. Fail does not return, which lets
// the code after a failed test rely on that test.
struct Line {
    const std::string& file;
    int number;
    [[noreturn]] void Fail(const std::string& why) const {
        throw RouteError(file + ":" + std::to_string(number) + ": " + why);
    }
};

// The words of a step: blanks part them, double quotes hold a word with blanks.
std::vector<std::string> Words(const std::string& text, const Line& at) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '\t') {
            ++i;
            continue;
        }
        // A quote opens a quoted word only where a word begins; inside a plain word it is an
        // ordinary character. The quotes themselves are dropped, and a pair with nothing between
        // them gives an empty word.
        if (text[i] == '"') {
            const std::size_t end = text.find('"', i + 1);
            if (end == std::string::npos) at.Fail("a quoted text is not closed");
            words.push_back(text.substr(i + 1, end - i - 1));
            i = end + 1;
            // The closing quote must meet a blank or the end of the text, so "Who"am is refused
            // instead of being read as two words.
            if (i < text.size() && text[i] != ' ' && text[i] != '\t') at.Fail("a quoted text runs into a word");
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && text[end] != ' ' && text[end] != '\t') ++end;
        words.push_back(text.substr(i, end - i));
        i = end;
    }
    return words;
}

int Number(const std::string& word, int low, int high, const char* what, const Line& at) {
    int value = 0;
    // The whole word must be used up: 40x1 stops at the x and fails, as do an empty word, a
    // leading plus sign and a number too large for an int. A minus sign is read, and the range
    // below decides whether it may stand.
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc{} || end != word.data() + word.size())
        at.Fail(std::string(what) + " must be a number, not \"" + word + "\"");
    if (value < low || value > high)
        at.Fail(std::string(what) + " " + word + " is outside " + std::to_string(low) + " to " + std::to_string(high));
    return value;
}

int Tile(const std::string& word, const Line& at) {
    return Number(word, 0, MAP_CELLS - 1, "a tile", at);
}
int Kind(const std::string& word, const Line& at) {
    return Number(word, 1, 255, "a creature kind", at);
}

// The words from `from` on joined by single blanks: a name written without quotes.
std::string Joined(const std::vector<std::string>& words, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < words.size(); ++i) out += (out.empty() ? "" : " ") + words[i];
    return out;
}

// The counts include the verb, so "walk TILE" wants exactly 2. It runs before the caller indexes
// the later words and is what keeps those accesses in bounds. A high of 99 is used where a name or
// a list may follow.
void Want(const std::vector<std::string>& w, std::size_t low, std::size_t high, const char* form, const Line& at) {
    if (w.size() < low || w.size() > high) at.Fail(std::string("the form is \"") + form + "\"");
}

// Only the second word is sure to exist after the first test; each branch then checks its own
// length before it reads further. The number holds a creature kind for a tree or a person, a tile
// for an object, and stays 0 for a map.
RouteNeed Need(const std::vector<std::string>& w, const Line& at) {
    if (w.size() < 2) at.Fail("\"needs\" wants tree, map, object or person");
    RouteNeed n{NeedKind::Tree, at.number, "", 0, ""};
    if (w[1] == "tree") {
        Want(w, 4, 99, "needs tree KIND name", at);
        n.number = Kind(w[2], at);
        n.name = Joined(w, 3);
    } else if (w[1] == "map") {
        Want(w, 4, 99, "needs map STEM name", at);
        n.kind = NeedKind::Map;
        n.stem = w[2];
        n.name = Joined(w, 3);
    } else if (w[1] == "object" || w[1] == "person") {
        // The kind is settled first because the choice between a tile and a creature kind for the
        // fourth word depends on it.
        n.kind = w[1] == "object" ? NeedKind::Object : NeedKind::Person;
        Want(w, 5, 99, w[1] == "object" ? "needs object STEM TILE name" : "needs person STEM KIND name", at);
        n.stem = w[2];
        n.number = n.kind == NeedKind::Object ? Tile(w[3], at) : Kind(w[3], at);
        n.name = Joined(w, 4);
    } else {
        at.Fail("\"needs " + w[1] + "\" is not a need: tree, map, object or person");
    }
    return n;
}

// Starts as a quest check, which is why that branch sets no kind. Whether the check fits its
// chapter is tested by Parse_Route, which knows the steps.
RouteCheck Check(const std::vector<std::string>& w, const Line& at) {
    if (w.size() < 2)
        at.Fail("\"check\" wants quest, item, noitem, map, journal, nojournal, travel, ending or noending");
    RouteCheck c{CheckKind::Quest, at.number, 0, 0, ""};
    const std::string& what = w[1];
    if (what == "quest") {
        Want(w, 4, 4, "check quest N STATE", at);
        c.number = Number(w[2], 1, 100, "a quest", at);
        // A quest's state may be -1, unlike its number, which starts at 1.
        c.state = Number(w[3], -1, 100, "a quest state", at);
    } else if (what == "item" || what == "noitem") {
        // The name may be several plain words or one quoted word: both give the same text. The
        // negative form shares this branch, so its errors show the form of the positive one.
        Want(w, 3, 99, "check item NAME", at);
        c.kind = what == "item" ? CheckKind::Item : CheckKind::NoItem;
        c.text = Joined(w, 2);
    } else if (what == "map") {
        Want(w, 3, 3, "check map STEM", at);
        c.kind = CheckKind::Map;
        c.text = w[2];
    } else if (what == "journal" || what == "nojournal") {
        Want(w, 3, 3, "check journal N", at);
        c.kind = what == "journal" ? CheckKind::Journal : CheckKind::NoJournal;
        c.number = Number(w[2], 1, 100, "a quest", at);
    } else if (what == "travel") {
        Want(w, 3, 3, "check travel PLACE", at);
        c.kind = CheckKind::Travel;
        c.number = Number(w[2], 1, 8, "a quick-travel place", at);
    } else if (what == "ending" || what == "noending") {
        Want(w, 3, 3, "check ending PICTURE", at);
        c.kind = what == "ending" ? CheckKind::Ending : CheckKind::NoEnding;
        c.text = w[2];
    } else {
        at.Fail("\"check " + what +
                "\" is not a check: quest, item, noitem, map, journal, nojournal, travel, ending or noending");
    }
    return c;
}

// The words serve every verb but console, which needs the body as it was typed. The note is not
// set here; the caller adds it.
RouteStep Step(const std::vector<std::string>& w, const std::string& body, const Line& at) {
    RouteStep s{StepKind::Walk, at.number, 0, 0, {}, ""};
    const std::string& verb = w[0];
    if (verb == "walk") {
        Want(w, 2, 2, "walk TILE", at);
        s.number = Tile(w[1], at);
    } else if (verb == "use") {
        Want(w, 2, 2, "use TILE", at);
        s.kind = StepKind::Use;
        s.number = Tile(w[1], at);
    } else if (verb == "talk") {
        Want(w, 2, 99, "talk KIND \"response\"...", at);
        s.kind = StepKind::Talk;
        s.number = Kind(w[1], at);
        // With no words after the kind the list stays empty: a talk without responses is allowed.
        s.texts.assign(w.begin() + 2, w.end());
    } else if (verb == "buy") {
        Want(w, 4, 99, "buy KIND \"item\" \"response\"...", at);
        s.kind = StepKind::Buy;
        s.number = Kind(w[1], at);
        // The item comes first in the list and the responses follow it; the minimum of 4 words
        // guarantees at least one response.
        s.texts.assign(w.begin() + 2, w.end());
    } else if (verb == "take") {
        Want(w, 3, 99, "take TILE \"item\"...", at);
        s.kind = StepKind::Take;
        s.number = Tile(w[1], at);
        s.texts.assign(w.begin() + 2, w.end());
    } else if (verb == "pick") {
        Want(w, 2, 99, "pick \"item\"...", at);
        s.kind = StepKind::Pick;
        s.texts.assign(w.begin() + 1, w.end());
    } else if (verb == "read" || verb == "drink" || verb == "cure") {
        // Exactly one word follows, so a name with blanks must be quoted here. The joined text is
        // a temporary that lives until the call returns, long enough for Want to use its pointer.
        Want(w, 2, 2, (verb + " \"item\"").c_str(), at);
        s.kind = verb == "read" ? StepKind::Read : verb == "drink" ? StepKind::Drink : StepKind::Cure;
        s.texts.push_back(w[1]);
    } else if (verb == "fight") {
        Want(w, 2, 5, "fight KIND [near TILE] [force]", at);
        s.kind = StepKind::Fight;
        s.number = Kind(w[1], at);
        // Counts the words left once a closing "force" is taken off: 2 for a bare kind, 4 with
        // "near TILE". For "fight 23 near 10433 force" it goes from 5 to 4. With "force" in the
        // middle the last word is the tile, 5 remain and the form is refused.
        std::size_t more = w.size();
        if (w.back() == "force") {
            s.force = true;
            --more;
        }
        if (more > 2) {
            if (more != 4 || w[2] != "near") at.Fail("the form is \"fight KIND [near TILE] [force]\"");
            s.near = Tile(w[3], at);
        }
    } else if (verb == "console") {
        // The line goes to the console as written, parentheses and semicolons too.
        s.kind = StepKind::Console;
        // Skips the 7 letters of the verb and the blanks after it. Cutting from the body instead
        // of joining the words keeps inner blanks and quotes, though quotes must still pair up, as
        // the line was split into words beforehand.
        const std::size_t from = body.find_first_not_of(" \t", body.find("console") + 7);
        if (from == std::string::npos) at.Fail("\"console\" wants the line it types");
        std::string typed = body.substr(from);
        typed.erase(typed.find_last_not_of(" \t") + 1);
        s.texts.push_back(typed);
    } else if (verb == "travel") {
        Want(w, 2, 2, "travel PLACE", at);
        s.kind = StepKind::Travel;
        s.number = Number(w[1], 1, 8, "a quick-travel place", at);
    } else if (verb == "wait") {
        Want(w, 2, 2, "wait TURNS", at);
        s.kind = StepKind::Wait;
        s.number = Number(w[1], 1, 1000, "a number of turns", at);
    } else if (verb == "ends") {
        Want(w, 2, 2, "ends STATUS", at);
        s.kind = StepKind::Ends;
        s.number = Number(w[1], 0, 255, "a status", at);
    } else {
        at.Fail("\"" + verb +
                "\" is not a step: walk, talk, buy, use, take, pick, read, drink, cure, fight, console, wait, travel, "
                "ends, from, needs or check");
    }
    return s;
}

} // namespace

// The pointer leads into the route's own list, so it holds only while that list lives and is not
// changed. Asking for 0, the start of the first chapter, gives null.
const RouteChapter* Route::Chapter(int n) const {
    for (const RouteChapter& c : chapters)
        if (c.number == n) return &c;
    return nullptr;
}

Route Parse_Route(const std::string& text, const std::string& file) {
    Route route;
    route.file = file;
    std::istringstream in(text);
    std::string raw;
    // Skipped lines are counted too, so the number in an error is the one an editor shows.
    for (int number = 1; std::getline(in, raw); ++number) {
        const Line at{file, number};
        // Files are read in binary, so a line ended by CR and LF still carries its CR here; left
        // on, it would become part of the last word.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const std::size_t first = raw.find_first_not_of(" \t");
        if (first == std::string::npos || raw[first] == '#') continue;
        // The note: what the player does and why, after the first " -- ".
        std::string body = raw, note;
        // The cut is made before quotes are looked at, so a quoted word cannot contain " -- ". On
        // chapter, needs, from and check lines the note is dropped.
        if (const std::size_t dash = raw.find(" -- "); dash != std::string::npos) {
            body = raw.substr(0, dash);
            note = raw.substr(dash + 4);
            note.erase(0, note.find_first_not_of(" \t"));
        }
        const std::vector<std::string> w = Words(body, at);
        if (w.empty()) at.Fail("a note with no step before it");
        if (w[0] == "chapter") {
            Want(w, 3, 99, "chapter N title", at);
            const int n = Number(w[1], 1, 99, "a chapter", at);
            // Numbers must run 1, 2, 3 without gaps, which makes a chapter's number its index plus
            // one.
            const int want = static_cast<int>(route.chapters.size()) + 1;
            if (n != want) at.Fail("chapter " + w[1] + " comes where chapter " + std::to_string(want) + " belongs");
            route.chapters.push_back({n, number, Joined(w, 2), {}, {}, {}});
            continue;
        }
        if (route.chapters.empty()) at.Fail("\"" + w[0] + "\" comes before the first chapter");
        // Fetched anew for each line, since adding a chapter may move the list and leave an older
        // reference dangling.
        RouteChapter& chapter = route.chapters.back();
        if (w[0] == "needs") {
            chapter.needs.push_back(Need(w, at));
        } else if (w[0] == "from") {
            Want(w, 2, 2, "from CHAPTER", at);
            if (chapter.from > 0) at.Fail("the chapter says where it starts twice");
            if (!chapter.steps.empty() || !chapter.checks.empty())
                at.Fail("\"from\" after the chapter's steps: where it starts comes first");
            // Tested before the range, which for chapter 1 would be the senseless 1 to 0. The
            // upper bound of one less than its own number means a chapter can only start from an
            // earlier one.
            if (chapter.number == 1) at.Fail("the first chapter starts from a new game");
            chapter.from = Number(w[1], 1, chapter.number - 1, "a chapter to start from", at);
        } else if (w[0] == "check") {
            const RouteCheck c = Check(w, at);
            // Once the program has ended nothing more is played: its journal cannot be opened.
            if (chapter.Ends() && (c.kind == CheckKind::Journal || c.kind == CheckKind::NoJournal))
                at.Fail("the journal cannot be read once the program has ended");
            if (!chapter.Ends() && (c.kind == CheckKind::Ending || c.kind == CheckKind::NoEnding))
                at.Fail("\"check " + w[1] + "\" wants a chapter that ends the program");
            chapter.checks.push_back(c);
        } else {
            // Because no step may follow a check, the answer of Ends() is final by the time the
            // first check is read, and the tests on checks above can rely on it.
            if (!chapter.checks.empty()) at.Fail("a step after the chapter's checks: the checks close it");
            if (chapter.Ends()) at.Fail("a step after \"ends\": the program is over");
            RouteStep s = Step(w, body, at);
            if (note.empty()) at.Fail("the step has no note after \" -- \" to tell the player what and why");
            s.note = note;
            chapter.steps.push_back(std::move(s));
        }
    }
    // A chapter starts from a save: an ending keeps none.
    for (const RouteChapter& c : route.chapters) {
        // Null for the first chapter, which has no save to start from. This waits for the end
        // because a "from" line can still change the start after the chapter opens; the fault is
        // reported at the chapter's own line.
        const RouteChapter* start = route.Chapter(c.Start());
        if (start && start->Ends())
            Line{file, c.line}.Fail("chapter " + std::to_string(c.number) + " starts from chapter " +
                                    std::to_string(start->number) + ", which ends the program and keeps no save" +
                                    (c.from > 0 ? "" : ": say \"from N\""));
    }
    return route;
}

Route Read_Route(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw RouteError(path + ":0: the route file cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse_Route(text.str(), path);
}

} // namespace qvtest
