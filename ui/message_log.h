// The message log under the map view: the newest lines at the end, at most 30 kept.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qv {

// Styles of a line, each drawn in its own pale colour.
enum : int {
    MSG_WARN = 1,  // a refusal or warning
    MSG_HARM = 2,  // harm to the player
    MSG_EVENT = 3, // a neutral event, an effect starting
    MSG_INFO = 4,  // a description, a hint, a status
    MSG_STORY = 5, // the player's own actions, successes and the story
};

struct TTextLine {
    std::string Text;
    int Style = 0;
};

// Oldest line first. A new game and a load start it afresh.
extern std::vector<std::shared_ptr<TTextLine>> Message_List;

// Adds the text as the newest line(s) of the log, then drops the oldest line once when
// the log holds more than 30.
int Add_Message(const std::string& text, int style);

// Empties the log.
void Reset_Message_Log();

} // namespace qv
