// A 5 x 7 pixel font of our own for the few words drawn into pictures (the quick-travel
// rows, the compass letters, panel labels). Lower-case letters are drawn as capitals.
#pragma once

#include <string>

#include <string_view>

#include "tools/artgen/canvas.h"

namespace qv::art {

// Width in pixels of a text at the given scale (6 pixels a character, less the last gap).
int TextWidth(std::string_view text, int scale = 1);
constexpr int TextHeight(int scale = 1) {
    return 7 * scale;
}
// Draws text with its top-left corner at (x, y); characters without a glyph draw as blanks.
void DrawText(Canvas& c, int x, int y, std::string_view text, Rgba col, int scale = 1);
// The same with a dark copy one pixel down and right, so light text reads on any ground.
void DrawTextShadowed(Canvas& c, int x, int y, std::string_view text, Rgba col, Rgba shadow, int scale = 1);
// One digit 0..9 as its 5 x 7 glyph.
void DrawDigit(Canvas& c, int x, int y, int digit, Rgba col);

// Manifest keys cannot hold blanks: an underscore in a label stands for one.
inline std::string Spaced(std::string s) {
    for (char& ch : s)
        if (ch == '_') ch = ' ';
    return s;
}

} // namespace qv::art
