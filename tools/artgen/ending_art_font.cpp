// FreeType sets each glyph in 256 levels of coverage; the coverage scales the colour's
// alpha and is composited over the page, so the letters keep their smooth edges.
#include "tools/artgen/ending_art_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace qv::art {

// Reads a font file into memory and uses FreeType to measure and paint runs of text on one
// baseline. The constructor fixes the pixel size and stores the rounded ascender and line height;
// Width and Draw then take the text byte by byte through Glyph. That call renders into the face's
// one glyph slot, so a result must be used before the next call replaces it. Impl owns the
// library, the face and the bytes: its destructor frees the face, then the library, and the bytes
// go last.
struct Typeface::Impl {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    std::vector<unsigned char> bytes; // FreeType reads the face from these while it lives
    ~Impl() {
        if (face) FT_Done_Face(face);
        if (lib) FT_Done_FreeType(lib);
    }
    // Loads and renders a character's glyph; null for a character the face lacks.
    FT_GlyphSlot Glyph(unsigned char ch) const {
        const FT_UInt index = FT_Get_Char_Index(face, ch);
        if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) return nullptr;
        return face->glyph;
    }
};

namespace {

int Pixels(FT_Pos v) {
    return static_cast<int>((v + 32) >> 6);
}

} // namespace

Typeface::Typeface(const std::string& path, int px) : impl_(std::make_unique<Impl>()) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the font " + path);
    impl_->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A throw from here on leaks nothing: impl_ is already built, so its destructor runs although
    // Typeface's own does not.
    if (FT_Init_FreeType(&impl_->lib) != 0) throw std::runtime_error("FreeType cannot start");
    if (impl_->bytes.empty() || FT_New_Memory_Face(impl_->lib, impl_->bytes.data(),
                                                   static_cast<FT_Long>(impl_->bytes.size()), 0, &impl_->face) != 0)
        throw std::runtime_error(path + " is not a font FreeType reads");
    if (px < 1 || FT_Set_Pixel_Sizes(impl_->face, 0, static_cast<FT_UInt>(px)) != 0)
        throw std::runtime_error(path + " has no size " + std::to_string(px));
    const FT_Size_Metrics& m = impl_->face->size->metrics;
    ascender_ = Pixels(m.ascender);
    line_height_ = Pixels(m.height);
}

// Defaulted here because unique_ptr needs the complete Impl to delete it.
Typeface::~Typeface() = default;

// Sums the same rounded advances that move Draw's pen, so the two agree; a character without a
// glyph adds nothing.
int Typeface::Width(std::string_view text) const {
    int w = 0;
    for (unsigned char ch : text)
        if (const FT_GlyphSlot g = impl_->Glyph(ch)) w += Pixels(g->advance.x);
    return w;
}

void Typeface::Draw(Canvas& c, int x, int y, std::string_view text, Rgba col) const {
    int pen = x;
    for (unsigned char ch : text) {
        const FT_GlyphSlot g = impl_->Glyph(ch);
        if (!g) continue;
        const FT_Bitmap& bm = g->bitmap;
        if (bm.pixel_mode == FT_PIXEL_MODE_GRAY && bm.buffer) {
            const float levels = bm.num_grays > 1 ? static_cast<float>(bm.num_grays - 1) : 255.0f;
            for (unsigned row = 0; row < bm.rows; ++row)
                for (unsigned col_x = 0; col_x < bm.width; ++col_x) {
                    // Rows lie pitch bytes apart, which can be more than the width.
                    const unsigned char v = bm.buffer[static_cast<std::ptrdiff_t>(row) * bm.pitch + col_x];
                    if (v == 0) continue;
                    // bitmap_top counts upward from the baseline, hence the minus: y 20, ascender
                    // 14 and top 10 put the first row at 24.
                    c.Blend(pen + g->bitmap_left + static_cast<int>(col_x),
                            y + ascender_ - g->bitmap_top + static_cast<int>(row), WithAlpha(col, col.a * v / levels));
                }
        }
        pen += Pixels(g->advance.x);
    }
}

std::string StoryFontPath() {
    return QV_STORY_FONT;
}

} // namespace qv::art
