// Rectangles, lines, points and pixmaps. Lines are rasterised here as a point list so
// that each pixel is drawn exactly once, whatever the back end does with its own lines:
// a blended outline must not blend its corners twice.
#include "platform/gfx_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace plat::gfx {

using detail::g_display;
using detail::g_state;

namespace {

// Integer pixel coordinates far past the display are clamped so a stray position cannot
// overflow; nothing that far out is ever visible.
constexpr double kFar = 1.0e8;
int PixelOf(double v) {
    return static_cast<int>(std::clamp(std::floor(v), -kFar, kFar));
}

void UseDrawColour() {
    SDL_SetRenderDrawColor(g_display.renderer, static_cast<Uint8>(g_state.r), static_cast<Uint8>(g_state.g),
                           static_cast<Uint8>(g_state.b), detail::AlphaByte());
    SDL_SetRenderDrawBlendMode(g_display.renderer, detail::SdlBlend(g_state.blend));
}

// The drawing state's scale and rotation applied to a vector.
void Transform(double dx, double dy, double& ox, double& oy) {
    dx *= g_state.scale_x;
    dy *= g_state.scale_y;
    if (detail::Unrotated()) {
        ox = dx;
        oy = dy;
        return;
    }
    const double rad = static_cast<double>(g_state.rotation) * std::numbers::pi / 180.0;
    const double c = std::cos(rad), s = std::sin(rad);
    ox = c * dx - s * dy;
    oy = s * dx + c * dy;
}

// Cuts a segment to a rectangle (Liang-Barsky); false when nothing of it is inside.
bool ClipSegment(double& x0, double& y0, double& x1, double& y1, double left, double top, double right, double bottom) {
    double t0 = 0, t1 = 1;
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - left, right - x0, y0 - top, bottom - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    const double nx0 = x0 + t0 * dx, ny0 = y0 + t0 * dy;
    x1 = x0 + t1 * dx;
    y1 = y0 + t1 * dy;
    x0 = nx0;
    y0 = ny0;
    return true;
}

} // namespace

void DrawRect(float x, float y, float w, float h) {
    detail::Log(DrawKind::Rect, "", 0, x, y, w, h);
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(w) || !std::isfinite(h)) return;
    if (detail::g_text_ink) detail::InkCoverRect(x, y, w, h);
    if (!detail::BeginDraw()) return;
    UseDrawColour();
    const double px = static_cast<double>(x) + g_state.origin_x, py = static_cast<double>(y) + g_state.origin_y;
    if (detail::Unrotated()) {
        const double ex = px + static_cast<double>(w) * g_state.scale_x;
        const double ey = py + static_cast<double>(h) * g_state.scale_y;
        auto edge = [](double v) { return std::clamp(std::ceil(v - 0.5), -kFar, kFar); };
        const double l = edge(std::min(px, ex)), r = edge(std::max(px, ex));
        const double t = edge(std::min(py, ey)), b = edge(std::max(py, ey));
        if (r <= l || b <= t) return;
        const SDL_Rect rect{static_cast<int>(l), static_cast<int>(t), static_cast<int>(r - l), static_cast<int>(b - t)};
        SDL_RenderFillRect(g_display.renderer, &rect);
        return;
    }
    // Turned about its top-left corner: two triangles.
    const SDL_Color colour{static_cast<Uint8>(g_state.r), static_cast<Uint8>(g_state.g), static_cast<Uint8>(g_state.b),
                           detail::AlphaByte()};
    SDL_Vertex v[4];
    const double corners[4][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    for (int i = 0; i < 4; ++i) {
        double ox, oy;
        Transform(corners[i][0], corners[i][1], ox, oy);
        v[i].position = SDL_FPoint{static_cast<float>(px + ox), static_cast<float>(py + oy)};
        v[i].color = colour;
        v[i].tex_coord = SDL_FPoint{0, 0};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(g_display.renderer, nullptr, v, 4, indices, 6);
}

void DrawLine(float x1, float y1, float x2, float y2, bool last_pixel) {
    detail::Log(DrawKind::Line, "", 0, x1, y1, x2, y2);
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
    SDL_Rect clip;
    if (!detail::ClipRect(clip) || !detail::BeginDraw()) return;
    // The line turns and stretches about its first point.
    double ax = static_cast<double>(x1) + g_state.origin_x, ay = static_cast<double>(y1) + g_state.origin_y;
    double dx, dy;
    Transform(static_cast<double>(x2) - x1, static_cast<double>(y2) - y1, dx, dy);
    double bx = ax + dx, by = ay + dy;
    // A line reaching far off the display is cut first so the point list stays small; lines
    // that stay near it are rasterised whole so their pixels do not depend on the viewport.
    const double margin = 4096;
    const double left = clip.x - margin, top = clip.y - margin;
    const double right = clip.x + clip.w + margin, bottom = clip.y + clip.h + margin;
    bool end_kept = true;
    if (std::min(ax, bx) < left || std::max(ax, bx) > right || std::min(ay, by) < top || std::max(ay, by) > bottom) {
        const double ex = bx, ey = by;
        if (!ClipSegment(ax, ay, bx, by, left, top, right, bottom)) return;
        end_kept = bx == ex && by == ey;
    }
    int x = PixelOf(ax), y = PixelOf(ay);
    const int xe = PixelOf(bx), ye = PixelOf(by);
    const int sx = x < xe ? 1 : -1, sy = y < ye ? 1 : -1;
    const long long ddx = std::llabs(static_cast<long long>(xe) - x), ddy = -std::llabs(static_cast<long long>(ye) - y);
    // One list serves every line: it grows to the longest line drawn and is not made again.
    static std::vector<SDL_Point> points;
    points.clear();
    points.reserve(static_cast<std::size_t>(std::max(ddx, -ddy)) + 1);
    long long err = ddx + ddy;
    for (;;) {
        points.push_back(SDL_Point{x, y});
        if (x == xe && y == ye) break;
        const long long e2 = 2 * err;
        if (e2 >= ddy) {
            err += ddy;
            x += sx;
        }
        if (e2 <= ddx) {
            err += ddx;
            y += sy;
        }
    }
    if (!last_pixel && end_kept) points.pop_back();
    if (points.empty()) return;
    UseDrawColour();
    // A line along a row or a column covers a run of pixels without a gap: as one rectangle
    // it puts the same pixels down, each once, where a renderer without a graphics card
    // would otherwise set up every point as a shape of its own.
    const SDL_Point first = points.front(), last = points.back();
    if (detail::g_lean && (first.x == last.x || first.y == last.y)) {
        const SDL_Rect run{std::min(first.x, last.x), std::min(first.y, last.y), std::abs(last.x - first.x) + 1,
                           std::abs(last.y - first.y) + 1};
        SDL_RenderFillRect(g_display.renderer, &run);
        return;
    }
    SDL_RenderDrawPoints(g_display.renderer, points.data(), static_cast<int>(points.size()));
}

void Plot(float x, float y) {
    detail::Log(DrawKind::Plot, "", 0, x, y, 0, 0);
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    if (!detail::BeginDraw()) return;
    UseDrawColour();
    SDL_RenderDrawPoint(g_display.renderer, PixelOf(static_cast<double>(x) + g_state.origin_x),
                        PixelOf(static_cast<double>(y) + g_state.origin_y));
}

void DrawPixmap(const Pixmap& pm, int x, int y) {
    detail::Log(DrawKind::Pixmap, "", 0, static_cast<float>(x), static_cast<float>(y), static_cast<float>(pm.width),
                static_cast<float>(pm.height));
    if (pm.width < 1 || pm.height < 1 ||
        pm.pixels.size() != static_cast<std::size_t>(pm.width) * static_cast<std::size_t>(pm.height))
        return;
    if (detail::g_text_ink) detail::InkCoverPixmap(pm, x, y);
    if (!detail::BeginDraw()) return;
    // The pixels go down as they are (their own alpha blended), whatever colour, alpha,
    // scale or rotation is set; only the origin and the viewport apply. The texture stays
    // with the pixmap until its pixels change, so one drawn every frame is uploaded once.
    SDL_Texture* tex = detail::EnsurePixmapTexture(pm);
    if (!tex) return;
    SDL_SetTextureBlendMode(tex, pm.has_alpha ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    const SDL_Rect dst{PixelOf(static_cast<double>(x) + g_state.origin_x),
                       PixelOf(static_cast<double>(y) + g_state.origin_y), pm.width, pm.height};
    SDL_RenderCopy(g_display.renderer, tex, nullptr, &dst);
}

} // namespace plat::gfx
