// Text ink (tests): a mask of the logical screen holding, at each pixel, the texts whose
// ink shows there. A text marks the pixels its glyphs put down at half strength or more;
// any other draw takes the marks off the pixels it hides; each Flip reads the mask out.
// The pixels are found as the drawing step places them (the same edges and the same
// cells), from the pictures' own alpha, so the mask holds what the frame shows whether it
// is rasterised or not.
#include "platform/gfx_internal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <unordered_map>

namespace plat::gfx {

bool detail::g_text_ink = false;

namespace {

using detail::g_state;

constexpr int kStrong = 128; // half of full ink or full cover
constexpr int kNear = 2;     // a shadow or an outline lies this close to its text
constexpr std::size_t kDepth = 4;
constexpr int kBlock = 16; // the side of the blocks that tell where marks may lie

struct Text {
    std::string text;
    int x = 0, y = 0;
};

struct Mask {
    int w = 0, h = 0;
    std::vector<std::array<std::uint32_t, kDepth>> ids; // 0: none
    int bw = 0;
    std::vector<std::uint8_t> blocks; // a block of kBlock x kBlock pixels may hold marks
    // Where marks may lie: [l, r) x [t, b).
    int l = 0, t = 0, r = 0, b = 0;
    std::vector<Text> texts; // id - 1
    std::unordered_map<std::string, std::vector<std::uint32_t>> by_text;
    std::uint32_t current = 0; // the text being drawn
    FrameInk last;
};
Mask g_mask;

bool Empty() {
    return g_mask.r <= g_mask.l || g_mask.b <= g_mask.t;
}

void ClearAll() {
    auto& m = g_mask;
    for (int y = m.t; y < m.b; ++y)
        std::fill_n(m.ids.begin() + static_cast<std::ptrdiff_t>(y) * m.w + m.l, m.r - m.l,
                    std::array<std::uint32_t, kDepth>{});
    m.l = m.t = m.r = m.b = 0;
    std::fill(m.blocks.begin(), m.blocks.end(), std::uint8_t{0});
    m.texts.clear();
    m.by_text.clear();
}

// The mask follows the open display's size; a new size starts it empty.
bool Ready() {
    const int w = detail::g_display.width, h = detail::g_display.height;
    if (!detail::Open() || w < 1 || h < 1) return false;
    if (g_mask.w != w || g_mask.h != h) {
        g_mask.ids.assign(static_cast<std::size_t>(w) * h, {});
        g_mask.bw = (w + kBlock - 1) / kBlock;
        g_mask.blocks.assign(static_cast<std::size_t>(g_mask.bw) * ((h + kBlock - 1) / kBlock), 0);
        g_mask.w = w;
        g_mask.h = h;
        g_mask.l = g_mask.t = g_mask.r = g_mask.b = 0;
        g_mask.texts.clear();
        g_mask.by_text.clear();
    }
    return true;
}

// A quad as the drawing step places it, its pixels visited with the point of the quad each
// one's centre falls on, in units of the quad's width and height (0..1).
struct Quad {
    double x = 0, y = 0, w = 0, h = 0, hx = 0, hy = 0;
};

template <class Visit> void VisitQuad(const Quad& q, const SDL_Rect& clip, bool marked_only, Visit&& visit) {
    const double sx = g_state.scale_x, sy = g_state.scale_y;
    if (sx == 0 || sy == 0 || q.w <= 0 || q.h <= 0 || !std::isfinite(sx) || !std::isfinite(sy)) return;
    const double ax = std::fabs(sx), ay = std::fabs(sy);
    const double left = sx > 0 ? q.x - q.hx * ax : q.x - (q.w - q.hx) * ax;
    const double top = sy > 0 ? q.y - q.hy * ay : q.y - (q.h - q.hy) * ay;
    const double qw = q.w * ax, qh = q.h * ay;
    const auto edge = [](double v) { return std::clamp(std::ceil(v - 0.5), -1.0e9, 1.0e9); };
    const bool turned = !detail::Unrotated();
    double c = 1, s = 0, x0, y0, x1, y1;
    if (!turned) {
        x0 = edge(left), y0 = edge(top), x1 = edge(left + qw), y1 = edge(top + qh);
    } else {
        const double rad = static_cast<double>(g_state.rotation) * std::numbers::pi / 180.0;
        c = std::cos(rad), s = std::sin(rad);
        x0 = y0 = 1e300, x1 = y1 = -1e300;
        for (const double kx : {left, left + qw})
            for (const double ky : {top, top + qh}) {
                const double dx = kx - q.x, dy = ky - q.y;
                const double px = q.x + c * dx - s * dy, py = q.y + s * dx + c * dy;
                x0 = std::min(x0, std::floor(px)), x1 = std::max(x1, std::ceil(px));
                y0 = std::min(y0, std::floor(py)), y1 = std::max(y1, std::ceil(py));
            }
    }
    const int px0 = static_cast<int>(std::max<double>(x0, clip.x));
    const int py0 = static_cast<int>(std::max<double>(y0, clip.y));
    const int px1 = static_cast<int>(std::min<double>(x1, clip.x + clip.w));
    const int py1 = static_cast<int>(std::min<double>(y1, clip.y + clip.h));
    const auto pixel = [&](int px, int py) {
        double u, v;
        if (!turned) {
            u = (px + 0.5 - x0) / (x1 - x0);
            v = (py + 0.5 - y0) / (y1 - y0);
        } else {
            // Back about the handle, then into the quad.
            const double dx = px + 0.5 - q.x, dy = py + 0.5 - q.y;
            u = (c * dx + s * dy + (q.x - left)) / qw;
            v = (-s * dx + c * dy + (q.y - top)) / qh;
            if (u < 0 || v < 0 || u >= 1 || v >= 1) return;
        }
        if (sx < 0) u = 1 - u;
        if (sy < 0) v = 1 - v;
        visit(px, py, u, v);
    };
    if (!marked_only) {
        for (int py = py0; py < py1; ++py)
            for (int px = px0; px < px1; ++px) pixel(px, py);
        return;
    }
    // A draw that hides looks only at the marked pixels of the blocks that hold marks.
    for (int by = py0; by < py1; by = (by / kBlock + 1) * kBlock)
        for (int bx = px0; bx < px1; bx = (bx / kBlock + 1) * kBlock) {
            if (!g_mask.blocks[static_cast<std::size_t>(by / kBlock) * g_mask.bw + bx / kBlock]) continue;
            const int ey = std::min(py1, (by / kBlock + 1) * kBlock), ex = std::min(px1, (bx / kBlock + 1) * kBlock);
            for (int py = by; py < ey; ++py)
                for (int px = bx; px < ex; ++px)
                    if (g_mask.ids[static_cast<std::size_t>(py) * g_mask.w + px][0] != 0) pixel(px, py);
        }
}

int Index(double u, int n) {
    return std::clamp(static_cast<int>(u * n), 0, n - 1);
}

void Grow(int px, int py) {
    auto& m = g_mask;
    if (Empty()) {
        m.l = px, m.t = py, m.r = px + 1, m.b = py + 1;
        return;
    }
    m.l = std::min(m.l, px), m.t = std::min(m.t, py), m.r = std::max(m.r, px + 1), m.b = std::max(m.b, py + 1);
}

void Mark(int px, int py) {
    auto& cell = g_mask.ids[static_cast<std::size_t>(py) * g_mask.w + px];
    for (std::uint32_t& id : cell) {
        if (id == g_mask.current) return;
        if (id == 0) {
            id = g_mask.current;
            g_mask.blocks[static_cast<std::size_t>(py / kBlock) * g_mask.bw + px / kBlock] = 1;
            Grow(px, py);
            return;
        }
    }
    cell[kDepth - 1] = g_mask.current; // four texts on one pixel: the oldest extra gives way
}

// Whether a draw can hide what lies under it at all, and how strongly a source pixel of
// alpha a and colour rgb (0..255 each) hides it under the state.
int Cover(int a, int r, int g, int b) {
    switch (g_state.blend) {
    case Blend::LIGHT:
        return 0; // added light leaves the text showing
    case Blend::SHADE: {
        // Multiplied: the text stays unless the product darkens it below half.
        const int k = std::max({r * g_state.r, g * g_state.g, b * g_state.b}) / 255;
        return 255 - k;
    }
    case Blend::SOLID:
        return 255;
    case Blend::MASK:
    case Blend::ALPHA:
        break;
    }
    return static_cast<int>(std::lround(a * g_state.alpha));
}

// The viewport's part of the screen where marks may lie: only there can a draw hide one.
bool Clip(SDL_Rect& clip) {
    SDL_Rect view;
    if (!Ready() || Empty() || !detail::ClipRect(view)) return false;
    const SDL_Rect marked{g_mask.l, g_mask.t, g_mask.r - g_mask.l, g_mask.b - g_mask.t};
    return SDL_IntersectRect(&view, &marked, &clip) == SDL_TRUE;
}

void Hide(int px, int py) {
    if (px < g_mask.l || px >= g_mask.r || py < g_mask.t || py >= g_mask.b) return;
    g_mask.ids[static_cast<std::size_t>(py) * g_mask.w + px] = {};
}

// One pixel of a cell as the image holds it: its cells, or once they went to the display,
// the display's readable copy; without either, the visible parts count as solid.
struct CellPixels {
    const Pixmap* cell = nullptr;
    const std::uint32_t* page = nullptr;
    int pitch = 0;
    SDL_Rect src{};
    const std::vector<SDL_Rect>* parts = nullptr;

    std::uint32_t At(int i, int j) const {
        if (cell) return cell->At(i, j);
        if (page) return page[static_cast<std::size_t>(src.y + j) * pitch + (src.x + i)];
        if (parts)
            for (const SDL_Rect& p : *parts)
                if (i >= p.x && i < p.x + p.w && j >= p.y && j < p.y + p.h) return 0xFFFFFFFFu;
        return 0;
    }
};

bool PixelsOf(const Image& img, int frame, CellPixels& out) {
    if (frame < 0 || frame >= static_cast<int>(img.cells.size())) return false;
    const Pixmap* cell = img.cells[static_cast<std::size_t>(frame)].get();
    if (cell && cell->width == img.width && cell->height == img.height) {
        out.cell = cell;
        return true;
    }
    const TextureSlot* slot = img.texture.get();
    if (!slot || slot->generation != detail::g_display.generation || frame >= static_cast<int>(slot->cells.size()))
        return false;
    const TextureSlot::Place& place = slot->cells[static_cast<std::size_t>(frame)];
    out.src = place.src;
    const auto page = static_cast<std::size_t>(place.page);
    if (page < slot->page_pixels.size() && slot->page_pixels[page].at) {
        out.page = slot->page_pixels[page].at;
        out.pitch = slot->page_pixels[page].pitch;
    } else {
        out.parts = &place.parts;
    }
    return true;
}

// Every pixel of the marked bounds in a block that may hold marks.
template <class Visit> void ForMarkedBlocks(Visit&& visit) {
    const auto& m = g_mask;
    for (int by = m.t / kBlock; by * kBlock < m.b; ++by)
        for (int bx = m.l / kBlock; bx * kBlock < m.r; ++bx) {
            if (!m.blocks[static_cast<std::size_t>(by) * m.bw + bx]) continue;
            for (int py = std::max(m.t, by * kBlock); py < std::min(m.b, (by + 1) * kBlock); ++py)
                for (int px = std::max(m.l, bx * kBlock); px < std::min(m.r, (bx + 1) * kBlock); ++px) visit(px, py);
        }
}

} // namespace

namespace detail {

void InkTextBegin(const std::string& text, float x, float y) {
    g_mask.current = 0;
    if (!Ready()) return;
    const int ix = static_cast<int>(std::lround(x + g_state.origin_x));
    const int iy = static_cast<int>(std::lround(y + g_state.origin_y));
    // The same words drawn again a pixel or two away are their own shadow or outline.
    auto& same = g_mask.by_text[text];
    for (const std::uint32_t id : same) {
        const Text& t = g_mask.texts[id - 1];
        if (std::abs(t.x - ix) <= kNear && std::abs(t.y - iy) <= kNear) {
            g_mask.current = id;
            return;
        }
    }
    g_mask.texts.push_back(Text{text, ix, iy});
    g_mask.current = static_cast<std::uint32_t>(g_mask.texts.size());
    same.push_back(g_mask.current);
}

void InkGlyph(const Pixmap& atlas, const SDL_Rect& src, float x, float y, float w, float h, float hx, float hy) {
    SDL_Rect clip;
    if (g_mask.current == 0 || !detail::ClipRect(clip)) return;
    const double alpha = g_state.blend == Blend::SHADE ? 0.0 : g_state.alpha;
    VisitQuad(Quad{x, y, w, h, hx, hy}, clip, false, [&](int px, int py, double u, double v) {
        const std::uint32_t p = atlas.At(src.x + Index(u, src.w), src.y + Index(v, src.h));
        if ((p >> 24) * alpha >= kStrong) Mark(px, py);
    });
}

void InkCoverImage(const Image& img, int frame, float x, float y, float w, float h) {
    SDL_Rect clip;
    CellPixels cell;
    if (g_state.blend == Blend::LIGHT || !Clip(clip) || !PixelsOf(img, frame, cell)) return;
    const Quad q{x + g_state.origin_x,
                 y + g_state.origin_y,
                 w,
                 h,
                 img.handle_x * w / static_cast<double>(img.width),
                 img.handle_y * h / static_cast<double>(img.height)};
    VisitQuad(q, clip, true, [&](int px, int py, double u, double v) {
        const std::uint32_t p = cell.At(Index(u, img.width), Index(v, img.height));
        if (Cover(static_cast<int>(p >> 24), (p >> 16) & 255, (p >> 8) & 255, p & 255) >= kStrong) Hide(px, py);
    });
}

void InkCoverRect(float x, float y, float w, float h) {
    SDL_Rect clip;
    if (!Clip(clip) || Cover(255, 255, 255, 255) < kStrong) return;
    // A rectangle is a quad of one solid pixel.
    const float sx = g_state.scale_x, sy = g_state.scale_y;
    Quad q{x + g_state.origin_x, y + g_state.origin_y, w, h, 0, 0};
    if (w < 0) q.x += w * sx, q.w = -w;
    if (h < 0) q.y += h * sy, q.h = -h;
    VisitQuad(q, clip, true, [&](int px, int py, double, double) { Hide(px, py); });
}

void InkCoverPixmap(const Pixmap& pm, int x, int y) {
    SDL_Rect clip;
    if (!Clip(clip)) return;
    const int ox = static_cast<int>(std::floor(x + g_state.origin_x));
    const int oy = static_cast<int>(std::floor(y + g_state.origin_y));
    const int x0 = std::max(clip.x, ox), x1 = std::min(clip.x + clip.w, ox + pm.width);
    const int y0 = std::max(clip.y, oy), y1 = std::min(clip.y + clip.h, oy + pm.height);
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px)
            if (!pm.has_alpha || (pm.At(px - ox, py - oy) >> 24) >= kStrong) Hide(px, py);
}

void InkCls(int x, int y, int w, int h) {
    if (!Ready() || Empty() || w <= 0 || h <= 0) return;
    if (x <= g_mask.l && y <= g_mask.t && x + w >= g_mask.r && y + h >= g_mask.b) {
        ClearAll();
        return;
    }
    for (int py = std::max(y, g_mask.t); py < std::min(y + h, g_mask.b); ++py)
        for (int px = std::max(x, g_mask.l); px < std::min(x + w, g_mask.r); ++px) Hide(px, py);
}

void InkFrameEnd() {
    if (!Ready()) return;
    auto& m = g_mask;
    FrameInk out;
    std::vector<std::uint32_t> renumber(m.texts.size() + 1, 0);
    std::map<std::pair<std::uint32_t, std::uint32_t>, InkClash> clashes;
    struct Seen {
        int pixels = 0, l = 0, t = 0, r = 0, b = 0;
    };
    std::vector<Seen> seen(m.texts.size() + 1);
    ForMarkedBlocks([&](int px, int py) {
        {
            const auto& cell = m.ids[static_cast<std::size_t>(py) * m.w + px];
            for (std::size_t i = 0; i < kDepth && cell[i] != 0; ++i) {
                Seen& s = seen[cell[i]];
                if (s.pixels++ == 0) s.l = px, s.t = py, s.r = px + 1, s.b = py + 1;
                s.l = std::min(s.l, px), s.r = std::max(s.r, px + 1), s.b = py + 1;
                for (std::size_t j = 0; j < i; ++j) {
                    const auto key = std::minmax(cell[i], cell[j]);
                    InkClash& c = clashes[{key.first, key.second}];
                    if (c.pixels++ == 0) c.x = px, c.y = py;
                }
            }
        }
    });
    // The texts still showing, renumbered in drawing order; the others are gone.
    std::vector<Text> kept;
    m.by_text.clear();
    for (std::uint32_t id = 1; id <= m.texts.size(); ++id) {
        if (seen[id].pixels == 0) continue;
        const Seen& s = seen[id];
        Text& t = m.texts[id - 1];
        out.texts.push_back(InkedText{t.text, t.x, t.y, s.l, s.t, s.r, s.b, s.pixels});
        kept.push_back(std::move(t));
        renumber[id] = static_cast<std::uint32_t>(kept.size());
        m.by_text[kept.back().text].push_back(renumber[id]);
    }
    for (auto& [key, c] : clashes) {
        c.first = renumber[key.first] - 1;
        c.second = renumber[key.second] - 1;
        out.clashes.push_back(c);
    }
    // The marks renumbered, and only the blocks that still hold some flagged.
    std::vector<std::uint8_t> blocks(m.blocks.size(), 0);
    ForMarkedBlocks([&](int px, int py) {
        auto& cell = m.ids[static_cast<std::size_t>(py) * m.w + px];
        for (std::uint32_t& id : cell) id = renumber[id];
        if (cell[0] != 0) blocks[static_cast<std::size_t>(py / kBlock) * m.bw + px / kBlock] = 1;
    });
    m.blocks = std::move(blocks);
    m.texts = std::move(kept);
    m.last = std::move(out);
}

} // namespace detail

void StartTextInk() {
    detail::g_text_ink = true;
}
void StopTextInk() {
    detail::g_text_ink = false;
    if (Ready()) ClearAll();
    g_mask.last = {};
}
const FrameInk& LastFrameInk() {
    return g_mask.last;
}

} // namespace plat::gfx
