// The drawing layer's built-in font: the font in use while no image font is selected, in
// fixed cells of 8 x 16 pixels, one cell a byte (Latin-1). Its glyphs are generated at
// build time from a public-domain console font (content/fonts/FONTS.txt).
#pragma once

#include <cstdint>

namespace plat::gfx::detail {

inline constexpr int kBuiltinCellW = 8;
inline constexpr int kBuiltinCellH = 16;
// Sixteen rows a character, the leftmost pixel of a row in its top bit; control codes blank.
extern const std::uint8_t kBuiltinGlyphRows[256][kBuiltinCellH];

} // namespace plat::gfx::detail
