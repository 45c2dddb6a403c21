// The one global drawing state: every setter keeps its value until it is set again, and
// the values are clamped where they are set so that fades and brightened colours may run
// past their bounds.
#include "platform/gfx_internal.h"

#include <algorithm>
#include <cmath>

namespace plat::gfx {

namespace detail {

// Setters write this one instance and each draw reads it when it runs, so a change affects later
// draws only.
State g_state;

// Where draws may put pixels while the caller's opaque pictures are still to cover the rest.
bool g_limited = false;
SDL_Rect g_limit{};

// Cuts the viewport to the display and gives false, leaving out untouched, when no pixel remains.
// A viewport at x = -10 and 50 wide on a 640-pixel display gives x = 0 and width 40. The sums are
// 64-bit because vp_x + vp_w can pass the range of int.
bool ClipRect(SDL_Rect& out) {
    if (!Open()) return false;
    long long x0 = std::max<long long>(g_state.vp_x, 0);
    long long y0 = std::max<long long>(g_state.vp_y, 0);
    long long x1 = std::min<long long>(static_cast<long long>(g_state.vp_x) + g_state.vp_w, g_display.width);
    long long y1 = std::min<long long>(static_cast<long long>(g_state.vp_y) + g_state.vp_h, g_display.height);
    if (g_state.vp_w <= 0 || g_state.vp_h <= 0 || x1 <= x0 || y1 <= y0) return false;
    // The limit narrows the clip only while g_lean is set too; otherwise it is ignored.
    if (g_limited && g_lean) {
        x0 = std::max<long long>(x0, g_limit.x);
        y0 = std::max<long long>(y0, g_limit.y);
        x1 = std::min<long long>(x1, static_cast<long long>(g_limit.x) + g_limit.w);
        y1 = std::min<long long>(y1, static_cast<long long>(g_limit.y) + g_limit.h);
        if (x1 <= x0 || y1 <= y0) return false;
    }
    out = SDL_Rect{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
    return true;
}

// MASK and ALPHA share the final return, which also catches a value outside the enumeration.
SDL_BlendMode SdlBlend(Blend b) {
    switch (b) {
    case Blend::SOLID:
        return SDL_BLENDMODE_NONE;
    case Blend::LIGHT:
        return SDL_BLENDMODE_ADD;
    case Blend::SHADE:
        return SDL_BLENDMODE_MOD;
    case Blend::MASK:
    case Blend::ALPHA:
        break;
    }
    return SDL_BLENDMODE_BLEND;
}

// Relies on SetAlpha keeping alpha within 0..1, so the result fits a byte: 0.5 gives 127.5, which
// rounds to 128.
std::uint8_t AlphaByte() {
    return static_cast<std::uint8_t>(std::lround(g_state.alpha * 255.0f));
}

// Whole turns count as unrotated, so 720 and -360 take the same path as 0.
bool Unrotated() {
    return std::fmod(g_state.rotation, 360.0f) == 0.0f;
}

} // namespace detail

using detail::g_state;

namespace {
int ClampByte(int v) {
    return std::clamp(v, 0, 255);
}
float Finite(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}
} // namespace

void SetColor(int r, int g, int b) {
    g_state.r = ClampByte(r);
    g_state.g = ClampByte(g);
    g_state.b = ClampByte(b);
}

void GetColor(int& r, int& g, int& b) {
    r = g_state.r;
    g = g_state.g;
    b = g_state.b;
}

// NaN fails both comparisons and ends as 0.
void SetAlpha(float a) {
    // A fade that runs past its end (or a value that is not a number) must not wrap.
    g_state.alpha = a >= 1.0f ? 1.0f : (a > 0.0f ? a : 0.0f);
}

float GetAlpha() {
    return g_state.alpha;
}

void SetBlend(Blend mode) {
    g_state.blend = mode;
}
Blend GetBlend() {
    return g_state.blend;
}

// Zero and negative factors are kept; DrawRect orders its edges after scaling, so a negative one
// extends the other way.
void SetScale(float sx, float sy) {
    g_state.scale_x = Finite(sx, 1.0f);
    g_state.scale_y = Finite(sy, 1.0f);
}

void GetScale(float& sx, float& sy) {
    sx = g_state.scale_x;
    sy = g_state.scale_y;
}

void SetRotation(float degrees) {
    g_state.rotation = Finite(degrees, 0.0f);
}
float GetRotation() {
    return g_state.rotation;
}

void SetOrigin(float x, float y) {
    g_state.origin_x = Finite(x, 0.0f);
    g_state.origin_y = Finite(y, 0.0f);
}

void GetOrigin(float& x, float& y) {
    x = g_state.origin_x;
    y = g_state.origin_y;
}

// A negative size becomes 0, for which ClipRect reports nothing to draw. The position is kept even
// when off the display.
void SetViewport(int x, int y, int w, int h) {
    g_state.vp_x = x;
    g_state.vp_y = y;
    g_state.vp_w = std::max(w, 0);
    g_state.vp_h = std::max(h, 0);
}

void GetViewport(int& x, int& y, int& w, int& h) {
    x = g_state.vp_x;
    y = g_state.vp_y;
    w = g_state.vp_w;
    h = g_state.vp_h;
}

// Limits do not nest: a second call replaces the first, and one EndDrawingLimit lifts it. The
// rectangle is in display pixels, unaffected by the origin.
void LimitDrawingTo(int x, int y, int w, int h) {
    detail::g_limited = true;
    detail::g_limit = SDL_Rect{x, y, std::max(w, 0), std::max(h, 0)};
}

void EndDrawingLimit() {
    detail::g_limited = false;
}

void SetClsColor(int r, int g, int b) {
    g_state.cls_r = ClampByte(r);
    g_state.cls_g = ClampByte(g);
    g_state.cls_b = ClampByte(b);
}

// The clear colour survives the reset. The viewport must be set after the state is replaced, and
// it takes the size current at this call. A drawing limit lives outside State and stays in force.
void ResetDrawState() {
    const int cr = g_state.cls_r, cg = g_state.cls_g, cb = g_state.cls_b;
    g_state = detail::State{};
    g_state.cls_r = cr;
    g_state.cls_g = cg;
    g_state.cls_b = cb;
    g_state.vp_w = GraphicsWidth();
    g_state.vp_h = GraphicsHeight();
}

} // namespace plat::gfx
