// The game's own story face (the TrueType font the game embeds as f1.ttf), opened by the
// art generator to set the endings' text pages in the letters the game itself shows.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "tools/artgen/canvas.h"

namespace qv::art {

class Typeface {
public:
    // The face of a TrueType file at a pixel size; throws std::runtime_error with the path
    // when the file cannot be read or is no font, or the size is refused.
    Typeface(const std::string& path, int px);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    // Bytes are Latin-1 characters, as the game's own text drawing reads them.
    int Width(std::string_view text) const;
    int LineHeight() const { return line_height_; }
    // Draws text with its top-left corner (the top of the face's ascender) at (x, y).
    void Draw(Canvas& c, int x, int y, std::string_view text, Rgba col) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int ascender_ = 0;
    int line_height_ = 0;
};

// The path of the story face, fixed when the generator is built.
std::string StoryFontPath();

} // namespace qv::art
