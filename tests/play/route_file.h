// The walkthrough of the main line as a text file of steps, read into chapters: each step a
// verb with its words and, after " -- ", the line a player reads of what he does and why;
// each chapter's needs (the content it cannot be played without) and its checks.
//
//   chapter 1 Waking in Aridell
//   needs tree 51 Maddock
//   walk 4071 -- Follow the road north-east into the village square.
//   talk 51 "Who am I?" "Where is it?" -- Maddock knows you.
//   check quest 2 1
//
// A chapter starts from the save of the one before, or of an earlier one it names by "from
// N" (an ending played from the same save as the main line's). A chapter whose last step is
// "ends STATUS" plays to the program's end and keeps no save.
//
// Words are separated by blanks; a word in double quotes may hold blanks. '#' opens a comment
// line. Every fault is reported as "file:line: reason".
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace qvtest {

struct RouteError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class StepKind {
    Walk,    // walk TILE: to the tile, by the held button along a way, through shut doors
    Talk,    // talk KIND "response"...: up to the person, clicked, the responses picked in turn, then END
    Use,     // use TILE: up to the object and a click on it
    Take,    // take TILE "item"...: the container clicked open, each item moved into the pack
    Pick,    // pick "item"...: taken so from the nearest container holding the first (a pile a death left)
    Read,    // read "item": the note or book in the pack used by the right button, its pages read
    Drink,   // drink "item": the potion in the pack used by the right button
    Cure,    // cure "item": while he is poisoned, the potion drunk again and again until the log says
             // the toxins are gone (nothing drunk when he is not); a failure when the pack runs out
    Fight,   // fight KIND [TILE]: the living creature of the kind (nearest the tile) struck until it dies
    Console, // console LINE: the developer's console, for what the route cannot earn
    Wait,    // wait N: N turns stood, or fewer when something comes at him
    Travel,  // travel N: quick travel to place N, by clicks on the panel's list
    Buy,     // buy KIND "item" "response"...: a talk whose responses open the trade, where the
             // merchant's whole stack of the item is bought (the slider to its end, the price agreed)
    Ends,    // ends STATUS: played on, the ending's screens answered, until the program ends so
};

struct RouteStep {
    StepKind kind;
    int line = 0;
    int number = 0;                 // the tile, the kind, the turns or the place
    int near = 0;                   // fight: the tile the creature is sought nearest to (0: the player)
    std::vector<std::string> texts; // responses, items, or the console line
    std::string note;               // what and why, for the player who reads the walkthrough
    bool force = false;             // fight: struck by the forced attack, as one who is no foe
};

enum class NeedKind {
    Tree,   // needs tree KIND name: the person's tree is in the game
    Map,    // needs map STEM name: the map is shipped
    Object, // needs object STEM TILE name: the shipped map has a record on the tile
    Person, // needs person STEM KIND name: the shipped map places the kind
};

struct RouteNeed {
    NeedKind kind;
    int line = 0;
    std::string stem;
    int number = 0;
    std::string name;
};

enum class CheckKind {
    Quest,     // check quest N STATE
    Item,      // check item NAME: carried
    NoItem,    // check noitem NAME: not carried
    Map,       // check map STEM: the player is on it
    Journal,   // check journal N: the journal shows quest N's text
    NoJournal, // check nojournal N: it does not
    Travel,    // check travel N: quick-travel place N is known
    Ending,    // check ending PICTURE: the program's ending showed the picture
    NoEnding,  // check noending PICTURE: it did not
};

struct RouteCheck {
    CheckKind kind;
    int line = 0;
    int number = 0;
    int state = 0;
    std::string text;
};

struct RouteChapter {
    int number = 0;
    int line = 0;
    std::string title;
    std::vector<RouteNeed> needs;
    std::vector<RouteStep> steps;
    std::vector<RouteCheck> checks;
    int from = 0; // the chapter whose save it starts from; 0: the one before
    // Whether its last step ends the program: it keeps no save.
    bool Ends() const { return !steps.empty() && steps.back().kind == StepKind::Ends; }
    // The chapter whose save it starts from (0 for the first).
    int Start() const { return from > 0 ? from : number - 1; }
};

struct Route {
    std::string file;
    std::vector<RouteChapter> chapters;
    // The chapter numbered n, or null.
    const RouteChapter* Chapter(int n) const;
};

// The route in the text; `file` names it in errors. Throws RouteError on the first fault.
Route Parse_Route(const std::string& text, const std::string& file);
// The route in the file at `path`.
Route Read_Route(const std::string& path);

} // namespace qvtest
