// The wrap of the conversation screen: the statement and the responses broken into lines
// of at most 330 pixels, one empty line after every text, and from it the places of the
// response boxes. Widths come from the caller (the screen's font), so the tree compiler
// lays a step out exactly as the game does.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qv {

inline constexpr int LINE_WIDTH = 330;
inline constexpr int LINE_SPACING = 15;

struct TStepLayout {
    // Line entries from 1 on (entry 0 is never used); as many as the texts need.
    std::vector<std::string> Lines;
    int S = 1; // the entry at which response 1 begins
    int E = 1; // the entry reached after the last text
    // Lines of response k at k - 1, plus the empty line after it.
    std::vector<int> Counts;

    // An empty first line ends the conversation before the step is shown.
    bool Ends_At_Once() const { return Lines.size() < 2 || Lines[1].empty(); }
    // The line entry i, empty past the last one.
    const std::string& Line(int i) const;
    // The top of the response area.
    int B1() const;
    // The box edges B1 .. B(n+1) at 0 .. n: response k lies strictly between entries k - 1 and k.
    std::vector<int> Box_Edges() const;
};

using TextWidth = std::function<int(const std::string&)>;

// texts[0] is the statement, texts[1..n] the responses, each with its names filled in.
TStepLayout Layout_Step(const std::vector<std::string>& texts, const TextWidth& width);

// The portraits' slide: 70 when the conversation opens, then the integer part of o x 0.9
// (the single-precision 0.9) each frame.
int Next_Slide(int offset);

} // namespace qv
