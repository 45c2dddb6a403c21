// The display's copies of images, and the one step that puts a textured quad on the back
// buffer under the drawing state.
#include "platform/gfx_internal.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace plat::gfx {

using detail::g_display;
using detail::g_state;

TextureSlot::~TextureSlot() {
    // Textures of a closed display went with its renderer; those of a display whose
    // connection died stay with the renderer that is left alone.
    if (generation != g_display.generation || !g_display.renderer || detail::ConnectionLost()) return;
    for (SDL_Texture* t : pages)
        if (t) SDL_DestroyTexture(t);
    for (SDL_Texture* t : smooth_pages)
        if (t) SDL_DestroyTexture(t);
}

} // namespace plat::gfx

plat::PixmapTexture::~PixmapTexture() {
    if (generation != gfx::detail::g_display.generation || !gfx::detail::g_display.renderer) return;
    if (texture) SDL_DestroyTexture(texture);
}

namespace plat::gfx {

namespace detail {

namespace {

// Each cell sits in a one-pixel frame that repeats its edge, so a filtered, scaled draw
// never blends in the neighbouring cell.
constexpr int kGutter = 1;

void CopyCellWithGutter(const Pixmap* cell, int w, int h, PixelVector& page, int page_w, int ox, int oy) {
    const bool ok = cell && cell->width == w && cell->height == h &&
                    cell->pixels.size() == static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    for (int y = -kGutter; y < h + kGutter; ++y) {
        const int sy = std::clamp(y, 0, h - 1);
        for (int x = -kGutter; x < w + kGutter; ++x) {
            const int sx = std::clamp(x, 0, w - 1);
            page[static_cast<std::size_t>(oy + kGutter + y) * page_w + (ox + kGutter + x)] = ok ? cell->At(sx, sy) : 0u;
        }
    }
}

// What a band of rows may hold of pixels that show nothing before it is cut in two: about
// the cost of one more copy.
constexpr int kBandSlack = 512;

// Whether every pixel of a cell has full alpha.
bool Opaque(const Pixmap* cell, int w, int h) {
    const bool ok = cell && cell->width == w && cell->height == h &&
                    cell->pixels.size() == static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    if (!ok) return false;
    for (std::uint32_t p : cell->pixels)
        if (p >> 24 != 0xFF) return false;
    return true;
}

std::vector<SDL_Rect> VisibleParts(const Pixmap* cell, int w, int h) {
    std::vector<SDL_Rect> parts;
    const bool ok = cell && cell->width == w && cell->height == h &&
                    cell->pixels.size() == static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    if (!ok) return parts;
    // Each row's visible columns, from its first to its last pixel with alpha.
    std::vector<int> first(static_cast<std::size_t>(h), w), end(static_cast<std::size_t>(h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (cell->At(x, y) >> 24 != 0) {
                first[y] = std::min(first[y], x);
                end[y] = x + 1;
            }
    for (int y = 0; y < h;) {
        if (end[y] == 0) {
            ++y;
            continue;
        }
        const int top = y;
        int l = first[y], r = end[y], own = end[y] - first[y];
        for (++y; y < h && end[y] != 0; ++y) {
            const int nl = std::min(l, first[y]), nr = std::max(r, end[y]);
            const int row = end[y] - first[y];
            if ((nr - nl) * (y - top + 1) - (own + row) > kBandSlack) break;
            l = nl;
            r = nr;
            own += row;
        }
        parts.push_back(SDL_Rect{l, top, r - l, y - top});
    }
    return parts;
}

// A page's pixels: its cells in rows, each in its gutter; the places left over at the end
// of the last row clear.
PixelVector PagePixels(const Image& img, const TextureSlot::Layout& layout) {
    const int w = img.width, h = img.height;
    const int cw = w + 2 * kGutter, ch = h + 2 * kGutter;
    const int pw = layout.cols * cw, ph = layout.rows * ch;
    PixelVector pixels(static_cast<std::size_t>(pw) * ph);
    for (int i = 0; i < layout.count; ++i)
        CopyCellWithGutter(img.cells[layout.first + i].get(), w, h, pixels, pw, (i % layout.cols) * cw,
                           (i / layout.cols) * ch);
    for (int i = layout.count; i < layout.cols * layout.rows; ++i) {
        const int ox = (i % layout.cols) * cw, oy = (i / layout.cols) * ch;
        for (int y = oy; y < oy + ch; ++y)
            std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * pw + ox), cw, 0u);
    }
    return pixels;
}

SDL_Texture* MakePage(const PixelVector& pixels, const TextureSlot::Layout& layout, int w, int h, bool streaming) {
    const int pw = layout.cols * (w + 2 * kGutter), ph = layout.rows * (h + 2 * kGutter);
    SDL_Texture* tex = SDL_CreateTexture(g_display.renderer, SDL_PIXELFORMAT_ARGB8888,
                                         streaming ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, pw, ph);
    if (tex) SDL_UpdateTexture(tex, nullptr, pixels.data(), pw * 4);
    return tex;
}

// The drawing state puts a cell of w x h on the screen pixel for texel.
bool OneToOne(const Image& img, float w, float h) {
    return std::fabs(g_state.scale_x) == 1.0f && std::fabs(g_state.scale_y) == 1.0f && Unrotated() &&
           w == static_cast<float>(img.width) && h == static_cast<float>(img.height);
}

} // namespace

SDL_Texture* PageFor(Image& img, TextureSlot& slot, int page, float w, float h) {
    SDL_Texture* sharp = slot.pages[static_cast<std::size_t>(page)];
    if (!slot.filtered || SoftwareRenderer() || (g_lean && OneToOne(img, w, h))) return sharp;
    SDL_Texture*& smooth = slot.smooth_pages[static_cast<std::size_t>(page)];
    if (!smooth && RestorePixels(img)) {
        smooth = MakePage(PagePixels(img, slot.layouts[static_cast<std::size_t>(page)]), slot.layouts[page], img.width,
                          img.height, false);
        if (smooth) SDL_SetTextureScaleMode(smooth, SDL_ScaleModeLinear);
        DropPixels(img);
    }
    return smooth ? smooth : sharp;
}

TextureSlot* EnsureTexture(Image& img) {
    if (!Open() || WindowLost()) return nullptr;
    if (img.texture && img.texture->generation == g_display.generation) return img.texture.get();
    img.texture.reset();
    const int w = img.width, h = img.height;
    const int n = static_cast<int>(img.cells.size());
    if (w < 1 || h < 1 || n < 1) return nullptr;
    // A picture that gave its pixels up for an earlier texture reads them again.
    if (!RestorePixels(img)) return nullptr;

    auto slot = std::make_shared<TextureSlot>();
    slot->generation = g_display.generation;
    slot->filtered = (img.flags & FILTEREDIMAGE) != 0;
    slot->cells.resize(n);
    const int cw = w + 2 * kGutter, ch = h + 2 * kGutter;
    const int per_row = std::max(1, g_display.max_texture / cw);
    const int per_col = std::max(1, g_display.max_texture / ch);
    const long long per_page = static_cast<long long>(per_row) * per_col;
    for (int done = 0; done < n;) {
        const int count = static_cast<int>(std::min<long long>(per_page, n - done));
        const int cols = std::min(per_row, count);
        const int rows = (count + cols - 1) / cols;
        const TextureSlot::Layout layout{done, count, cols, rows};
        const PixelVector pixels = PagePixels(img, layout);
        const int page = static_cast<int>(slot->pages.size());
        for (int i = 0; i < count; ++i) {
            const int ox = (i % cols) * cw, oy = (i / cols) * ch;
            const Pixmap* cell = img.cells[done + i].get();
            slot->cells[done + i] = TextureSlot::Place{page, SDL_Rect{ox + kGutter, oy + kGutter, w, h},
                                                       VisibleParts(cell, w, h), Opaque(cell, w, h)};
        }
        // On the software renderer a page is made streaming, which costs nothing there, so
        // that its pixels can be read for tinted copies.
        const bool readable = SoftwareRenderer();
        SDL_Texture* tex = MakePage(pixels, layout, w, h, readable);
        if (!tex) return nullptr; // the slot frees the pages made so far
        slot->pages.push_back(tex);
        slot->layouts.push_back(layout);
        slot->smooth_pages.push_back(nullptr);
        if (readable) slot->page_pixels.push_back(ReadablePixels(tex));
        // Elsewhere the page samples its nearest texel; the filtered copy is made on demand.
        SDL_SetTextureScaleMode(tex, slot->filtered && readable ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        done += count;
    }
    img.texture = std::move(slot);
    DropPixels(img);
    return img.texture.get();
}

SDL_Texture* EnsurePixmapTexture(const Pixmap& pm) {
    if (!Open()) return nullptr;
    PixmapTexture* t = pm.texture.get();
    const bool live = t && t->generation == g_display.generation && t->texture;
    const bool same_size = live && t->width == pm.width && t->height == pm.height;
    if (same_size && t->version == pm.version && t->pixels == pm.pixels.data()) return t->texture;
    // A copy of a pixmap shares its texture until one of them changes: only a texture of
    // this pixmap alone is written over.
    if (same_size && pm.texture.use_count() == 1) {
        SDL_UpdateTexture(t->texture, nullptr, pm.pixels.data(), pm.width * 4);
    } else {
        auto made = std::make_shared<PixmapTexture>();
        made->generation = g_display.generation;
        made->width = pm.width;
        made->height = pm.height;
        made->texture = SDL_CreateTexture(g_display.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                          pm.width, pm.height);
        if (!made->texture) return nullptr;
        SDL_UpdateTexture(made->texture, nullptr, pm.pixels.data(), pm.width * 4);
        pm.texture = std::move(made);
        t = pm.texture.get();
    }
    t->version = pm.version;
    t->pixels = pm.pixels.data();
    return t->texture;
}

void DrawQuad(SDL_Texture* tex, const SDL_Rect& src, float x, float y, float w, float h, float hx, float hy,
              const std::vector<SDL_Rect>* parts, const TextureSlot::Pixels* pixels, bool opaque) {
    const float sx = g_state.scale_x, sy = g_state.scale_y;
    if (!tex || sx == 0.0f || sy == 0.0f || w <= 0.0f || h <= 0.0f) return;
    if (!BeginDraw()) return;
    const SDL_BlendMode mode = SdlBlend(g_state.blend);
    // Blended or added at no alpha, a picture leaves every pixel as it was.
    if (g_lean && AlphaByte() == 0 && (mode == SDL_BLENDMODE_BLEND || mode == SDL_BLENDMODE_ADD)) return;
    SDL_SetTextureColorMod(tex, static_cast<Uint8>(g_state.r), static_cast<Uint8>(g_state.g),
                           static_cast<Uint8>(g_state.b));
    SDL_SetTextureAlphaMod(tex, AlphaByte());
    SDL_SetTextureBlendMode(tex, mode);

    const int flip = (sx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (sy < 0 ? SDL_FLIP_VERTICAL : 0);
    const double ax = std::fabs(sx), ay = std::fabs(sy);
    // The quad's left edge: a mirrored quad extends from the handle the other way.
    const double left = sx > 0 ? x - hx * ax : x - (w - hx) * ax;
    const double top = sy > 0 ? y - hy * ay : y - (h - hy) * ay;
    const double qw = w * ax, qh = h * ay;

    if (Unrotated()) {
        // A pixel belongs to the quad when its centre lies inside (left and top edges
        // included): the rule a GPU follows, applied here so the software renderer agrees.
        auto edge = [](double v) { return std::clamp(std::ceil(v - 0.5), -1.0e9, 1.0e9); };
        const double l = edge(left), t = edge(top), r = edge(left + qw), b = edge(top + qh);
        if (r <= l || b <= t) return;
        const SDL_Rect dst{static_cast<int>(l), static_cast<int>(t), static_cast<int>(r - l), static_cast<int>(b - t)};
        if (flip != 0) {
            SDL_RenderCopyEx(g_display.renderer, tex, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
            return;
        }
        // Blended or added, a pixel without alpha leaves the screen as it is: a copy one to
        // one needs only the parts of the cell that show.
        const bool one_to_one = dst.w == src.w && dst.h == src.h;
        if (pixels && mode == SDL_BLENDMODE_BLEND &&
            DrawTintedCopy(*pixels, tex, src, dst, one_to_one ? parts : nullptr))
            return;
        // Drawn whole at full alpha, an opaque picture replaces what lies under it: blending
        // gives the same pixels. SDL's own renderer tints an unblended copy by another
        // rounding, so it copies only untinted pictures so.
        const bool white = g_state.r == 255 && g_state.g == 255 && g_state.b == 255;
        if (g_lean && opaque && one_to_one && mode == SDL_BLENDMODE_BLEND && AlphaByte() == 255 &&
            (white || !SoftwareRenderer())) {
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(g_display.renderer, tex, &src, &dst);
            return;
        }
        if (parts && one_to_one && (mode == SDL_BLENDMODE_BLEND || mode == SDL_BLENDMODE_ADD)) {
            for (const SDL_Rect& p : *parts) {
                const SDL_Rect from{src.x + p.x, src.y + p.y, p.w, p.h};
                const SDL_Rect to{dst.x + p.x, dst.y + p.y, p.w, p.h};
                SDL_RenderCopy(g_display.renderer, tex, &from, &to);
            }
            return;
        }
        SDL_RenderCopy(g_display.renderer, tex, &src, &dst);
        return;
    }
    const SDL_FRect dst{static_cast<float>(left), static_cast<float>(top), static_cast<float>(qw),
                        static_cast<float>(qh)};
    const SDL_FPoint centre{static_cast<float>(x - left), static_cast<float>(y - top)};
    SDL_RenderCopyExF(g_display.renderer, tex, &src, &dst, g_state.rotation, &centre,
                      static_cast<SDL_RendererFlip>(flip));
}

} // namespace detail
} // namespace plat::gfx
