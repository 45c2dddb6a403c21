// Image fonts: a TrueType face turned by FreeType into glyph pictures for the 224
// characters 32..255 (Latin-1 code points) once, packed into one atlas image that is
// drawn like any other image. With no image font selected, the built-in font draws: the
// same kind of atlas, made from the console font's rows in fixed 8 x 16 cells.
#include "platform/font_builtin.h"
#include "platform/gfx_internal.h"
#include "platform/stream.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <array>
#include <cmath>

namespace plat::gfx {

struct ImageFont {
    struct Glyph {
        int advance = 0;
        int w = 0, h = 0;      // bitmap size
        int left = 0, top = 0; // bitmap offset from the pen, top measured up from the baseline
        int ax = 0, ay = 0;    // place in the atlas
    };
    int px = 0;
    int style = 0;
    int ascender = 0;
    int line_height = 0;
    std::array<Glyph, 256> glyphs{};
    ImagePtr atlas;
};

namespace {

FontPtr g_font;

constexpr int kFirstChar = 32;
constexpr int kMaxPx = 512;

struct FreeTypeLibrary {
    FT_Library lib = nullptr;
    FreeTypeLibrary() {
        if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
    }
    ~FreeTypeLibrary() {
        if (lib) FT_Done_FreeType(lib);
    }
    FreeTypeLibrary(const FreeTypeLibrary&) = delete;
    FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;
};

// FreeType reads the face from the bytes for as long as the face lives; this keeps both
// together and releases the face first.
struct Face {
    FT_Face face = nullptr;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

int RoundPixels(FT_Pos v) {
    return static_cast<int>((v + 32) >> 6);
}

struct Bitmap {
    int w = 0, h = 0;
    std::vector<std::uint8_t> coverage;
};

Bitmap TakeBitmap(const FT_Bitmap& bm) {
    Bitmap out;
    if (bm.width == 0 || bm.rows == 0 || !bm.buffer) return out;
    out.w = static_cast<int>(bm.width);
    out.h = static_cast<int>(bm.rows);
    out.coverage.assign(static_cast<std::size_t>(out.w) * out.h, 0);
    for (int y = 0; y < out.h; ++y) {
        const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
        for (int x = 0; x < out.w; ++x) {
            std::uint8_t v = 0;
            if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
                v = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
            else if (bm.pixel_mode == FT_PIXEL_MODE_GRAY)
                v = bm.num_grays == 256 || bm.num_grays < 2
                        ? row[x]
                        : static_cast<std::uint8_t>(row[x] * 255 / (bm.num_grays - 1));
            out.coverage[static_cast<std::size_t>(y) * out.w + x] = v;
        }
    }
    return out;
}

// The built-in font, made once on first use: sixteen cells a row in its atlas, every
// character a full cell wide, blank ones included, so that a text's width is 8 pixels a byte.
const ImageFont& BuiltinFont() {
    static const std::shared_ptr<const ImageFont> font = [] {
        using detail::kBuiltinCellH;
        using detail::kBuiltinCellW;
        auto f = std::make_shared<ImageFont>();
        f->px = kBuiltinCellH;
        f->ascender = kBuiltinCellH;
        f->line_height = kBuiltinCellH;
        PixmapPtr pm = CreatePixmap(16 * kBuiltinCellW, 16 * kBuiltinCellH);
        for (int c = 0; c < 256; ++c) {
            ImageFont::Glyph& g = f->glyphs[c];
            g.advance = kBuiltinCellW;
            g.ax = (c % 16) * kBuiltinCellW;
            g.ay = (c / 16) * kBuiltinCellH;
            bool inked = false;
            for (int y = 0; y < kBuiltinCellH; ++y)
                for (int x = 0; x < kBuiltinCellW; ++x) {
                    const bool on = (detail::kBuiltinGlyphRows[c][y] & (0x80 >> x)) != 0;
                    pm->At(g.ax + x, g.ay + y) = on ? 0xFFFFFFFFu : 0x00FFFFFFu;
                    inked = inked || on;
                }
            if (!inked) continue; // nothing to draw; the pen still moves a cell
            g.w = kBuiltinCellW;
            g.h = kBuiltinCellH;
            g.top = kBuiltinCellH;
        }
        f->atlas = ImageFromPixmap(std::move(pm), 0, "built-in font");
        return f;
    }();
    return *font;
}

// The font that draws and measures: the selected image font, else the built-in one.
const ImageFont& FontInUse() {
    return g_font ? *g_font : BuiltinFont();
}

} // namespace

FontPtr LoadImageFont(const std::string& url, int px, int style) {
    if (px < 1 || px > kMaxPx) return nullptr;
    const auto bytes = LoadBytes(url);
    if (!bytes || bytes->empty()) return nullptr;
    FreeTypeLibrary ft;
    if (!ft.lib) return nullptr;
    Face face;
    if (FT_New_Memory_Face(ft.lib, bytes->data(), static_cast<FT_Long>(bytes->size()), 0, &face.face) != 0)
        return nullptr;
    // A face that has only some sizes (bitmap strikes) refuses the others: the font takes
    // the largest size it accepts at or below the one asked for.
    while (px > 0 && FT_Set_Pixel_Sizes(face.face, 0, static_cast<FT_UInt>(px)) != 0) --px;
    if (px == 0) return nullptr;

    auto font = std::make_shared<ImageFont>();
    font->px = px;
    font->style = style;
    const FT_Size_Metrics& m = face.face->size->metrics;
    font->ascender = RoundPixels(m.ascender);
    font->line_height = RoundPixels(m.height);

    const bool smooth = (style & SMOOTHFONT) != 0;
    const FT_Int32 load = FT_LOAD_DEFAULT | (smooth ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO);
    const FT_Render_Mode mode = smooth ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO;
    std::array<Bitmap, 256> bitmaps;
    for (int c = kFirstChar; c < 256; ++c) {
        // Latin-1 bytes are the first 256 Unicode code points.
        const FT_UInt index = FT_Get_Char_Index(face.face, static_cast<FT_ULong>(c));
        if (index == 0) continue;
        if (FT_Load_Glyph(face.face, index, load) != 0) continue;
        FT_GlyphSlot slot = face.face->glyph;
        if (style & BOLDFONT) FT_GlyphSlot_Embolden(slot);
        if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, mode) != 0) continue;
        ImageFont::Glyph& g = font->glyphs[c];
        g.advance = RoundPixels(slot->advance.x);
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        bitmaps[c] = TakeBitmap(slot->bitmap);
        g.w = bitmaps[c].w;
        g.h = bitmaps[c].h;
    }

    // Rows of glyphs one pixel apart, in an atlas wide enough for about sixteen a row.
    int atlas_w = 256;
    while (atlas_w < 16 * (px + 2) && atlas_w < 8192) atlas_w *= 2;
    int pen_x = 1, pen_y = 1, row_h = 0;
    for (int c = kFirstChar; c < 256; ++c) {
        ImageFont::Glyph& g = font->glyphs[c];
        if (g.w == 0) continue;
        if (g.w + 2 > atlas_w) return nullptr;
        if (pen_x + g.w + 1 > atlas_w) {
            pen_x = 1;
            pen_y += row_h + 1;
            row_h = 0;
        }
        g.ax = pen_x;
        g.ay = pen_y;
        pen_x += g.w + 1;
        row_h = std::max(row_h, g.h);
    }
    PixmapPtr pm = CreatePixmap(atlas_w, pen_y + row_h + 1);
    if (!pm) return nullptr;
    for (int c = kFirstChar; c < 256; ++c) {
        const ImageFont::Glyph& g = font->glyphs[c];
        const Bitmap& bm = bitmaps[c];
        for (int y = 0; y < bm.h; ++y)
            for (int x = 0; x < bm.w; ++x)
                pm->At(g.ax + x, g.ay + y) =
                    (std::uint32_t{bm.coverage[static_cast<std::size_t>(y) * bm.w + x]} << 24) | 0x00FFFFFFu;
    }
    font->atlas = ImageFromPixmap(std::move(pm), smooth ? FILTEREDIMAGE : 0, url + " (font)");
    if (!font->atlas) return nullptr;
    return font;
}

void SetImageFont(const FontPtr& font) {
    g_font = font;
}
FontPtr GetImageFont() {
    return g_font;
}

namespace {
// The text's ink, glyph by glyph as DrawText places them.
void InkOfText(const ImageFont& font, const std::string& text, float x, float y) {
    if (!font.atlas || font.atlas->cells.empty() || !font.atlas->cells[0]) return;
    detail::InkTextBegin(text, x, y);
    const float px = x + detail::g_state.origin_x, py = y + detail::g_state.origin_y;
    int pen = 0;
    for (unsigned char c : text) {
        const ImageFont::Glyph& g = font.glyphs[c];
        if (g.w > 0)
            detail::InkGlyph(*font.atlas->cells[0], SDL_Rect{g.ax, g.ay, g.w, g.h}, px, py, static_cast<float>(g.w),
                             static_cast<float>(g.h), -static_cast<float>(pen + g.left),
                             -static_cast<float>(font.ascender - g.top));
        pen += g.advance;
    }
}
} // namespace

void DrawText(const std::string& text, float x, float y) {
    detail::Log(DrawKind::Text, text, 0, x, y, 0, 0);
    const ImageFont& font = FontInUse();
    if (detail::g_text_ink) InkOfText(font, text, x, y);
    if (!detail::RasterOn()) return;
    if (!font.atlas) return;
    TextureSlot* slot = detail::EnsureTexture(*font.atlas);
    if (!slot) return;
    const TextureSlot::Place& place = slot->cells[0];
    SDL_Texture* tex = slot->pages[place.page];
    const float px = x + detail::g_state.origin_x, py = y + detail::g_state.origin_y;
    int pen = 0;
    for (unsigned char c : text) {
        const ImageFont::Glyph& g = font.glyphs[c];
        if (g.w > 0) {
            const SDL_Rect src{place.src.x + g.ax, place.src.y + g.ay, g.w, g.h};
            // Each glyph is a quad whose handle is the text's top-left corner, so scale and
            // rotation turn the whole line about that corner.
            const float ox = static_cast<float>(pen + g.left);
            const float oy = static_cast<float>(font.ascender - g.top);
            detail::DrawQuad(tex, src, px, py, static_cast<float>(g.w), static_cast<float>(g.h), -ox, -oy);
        }
        pen += g.advance;
    }
}

int TextWidth(const std::string& text) {
    const ImageFont& font = FontInUse();
    int w = 0;
    for (unsigned char c : text) w += font.glyphs[c].advance;
    return w;
}

int TextHeight(const std::string&) {
    return FontInUse().line_height;
}
int FontHeight(const FontPtr& font) {
    return font ? font->line_height : 0;
}
int GlyphAdvance(const FontPtr& font, unsigned char c) {
    return font ? font->glyphs[c].advance : 0;
}

} // namespace plat::gfx
