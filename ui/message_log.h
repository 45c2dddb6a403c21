// The message log under the map view: every report of the game as word-wrapped lines,
// the newest first, each in the colour of its message's style.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qv {

// Styles of a line, each drawn in its own pale colour.
enum : int {
    MSG_WARN = 1,  // a refusal or warning
    MSG_HARM = 2,  // harm to the player, an error
    MSG_EVENT = 3, // a neutral event, an effect starting
    MSG_INFO = 4,  // a description, a hint, a status
    MSG_STORY = 5, // the player's own actions and successes, quests and the story
};

struct MessageColor {
    int r, g, b;
};
// The colour of each style, indexed by the style; entry 0 is never asked for.
inline constexpr MessageColor MESSAGE_STYLE_COLOR[6] = {
    {255, 255, 255}, {250, 230, 150}, {250, 150, 150}, {150, 150, 250}, {150, 250, 150}, {250, 250, 250},
};

// One line of the log, as Add_Message made it; nobody changes it afterwards.
struct TTextLine {
    std::string TextLine;
    int style = 0;
};

// Newest line first: element 0 is the bottom line of the log, and the lines of one
// message lie with their last line first. Start-up makes it empty; a new game, a load and
// clearing a game empty it.
extern std::deque<std::shared_ptr<TTextLine>> Message_List;
// How far the log is drawn lifted, in pixels: 14 more for each line added, brought back
// toward MSG_WINDOW_HANDLE by the drawing, so new lines slide in from below.
extern int Message_Scroller;
// How far the player has scrolled the log back, 14 pixels a line, 0 to 420; 0 shows the
// newest lines.
extern int MSG_WINDOW_HANDLE;

// Lines are at most this wide in GameFont.
inline constexpr int MESSAGE_LINE_WIDTH = 545;
// The log keeps about this many lines (one dropped per message beyond it).
inline constexpr std::size_t MESSAGE_LINES_KEPT = 30;
// Pixels from one line of the log to the next.
inline constexpr int MESSAGE_LINE_STEP = 14;

// Width in pixels of a text in the font in use.
using TextMeasure = std::function<int(const std::string&)>;

// The lines of a text in reading order, broken after spaces so that each is at most 545
// pixels wide as measured; every line but the last keeps the space after its last word.
// A word too wide for a line of its own is broken inside itself. An empty text is one
// empty line.
std::vector<std::string> Wrap_Message(const std::string& text, const TextMeasure& width);

// Adds the text in GameFont's widths as the newest lines of the log, each in the style
// (1 to 5), then drops the one oldest line when the log holds more than 30, and returns
// the view to the newest lines. Leaves GameFont as the font in use. Returns 0.
int Add_Message(const std::string& text, int style);

// Empties the log; where the log is scrolled to stays.
void Reset_Message_Log();

} // namespace qv
