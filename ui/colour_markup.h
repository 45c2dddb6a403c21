// The colour markup of message-box texts: "^", "&" and "*" give their colour to the whole
// word they stand in, "|" breaks the line; words are wrapped by measured width and never
// split.
#pragma once

#include "ui/message_log.h"

#include <string>
#include <vector>

namespace qv {

struct MarkupColor {
    int r, g, b;
    bool operator==(const MarkupColor&) const = default;
};
inline constexpr MarkupColor MARKUP_WHITE{255, 255, 255};
inline constexpr MarkupColor MARKUP_GOLD{255, 200, 10};       // "^": game terms, amounts, warnings
inline constexpr MarkupColor MARKUP_GREEN{60, 255, 100};      // "&": keys, buttons, actions, slots
inline constexpr MarkupColor MARKUP_PALE_BLUE{200, 200, 255}; // "*": other terms and labels

// Where a text is laid out: the left edge, the top of line 0, the step from line to line,
// and the widest a line may be.
struct MarkupArea {
    int left;
    int top;
    int line_step;
    int width_limit;
};

// One word as it is drawn: its text (marks removed, its ending space kept), its line and
// top-left corner, and its colour.
struct MarkupWord {
    std::string text;
    int line;
    int x;
    int y;
    MarkupColor color;
    bool operator==(const MarkupWord&) const = default;
};

// The words of a marked-up text in drawing order, placed in the area with the widths
// measured; words with no characters (before a "|" or at the end) are left out, as they
// draw nothing.
std::vector<MarkupWord> Layout_Markup(const std::string& text, const MarkupArea& area, const TextMeasure& width);

// Lays the text out in the font in use and draws each word in its colour; the colour in
// force afterwards is the last word's.
void Draw_Markup(const std::string& text, const MarkupArea& area);

} // namespace qv
