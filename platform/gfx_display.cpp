// The display: one window (or desktop full screen) with a renderer, and a back buffer of
// the logical size that every draw goes to. Presenting copies the back buffer letterboxed
// into the window, so reading back gives exact logical pixels whatever the window's size.
#include "platform/gfx_internal.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/present_rate.h"
#include "platform/sys.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace plat::gfx {

namespace {
// How far the measured rate may stray from the display's: a 59.94 Hz screen keeps 60,
// SDL's stand-in that waits whole milliseconds (62.5 a second) does not.
constexpr double VSYNC_TOLERANCE = 0.03;
} // namespace

bool KeepsTheRate(const std::vector<double>& gaps_ms, int hz) {
    if (gaps_ms.empty() || hz <= 0) return false;
    const double period = 1000.0 / hz;
    double sum = 0;
    for (double gap : gaps_ms) {
        // A present that did not wait at all is no vertical sync, whatever the others did.
        if (gap < period / 2) return false;
        sum += gap;
    }
    const double mean = sum / static_cast<double>(gaps_ms.size());
    return std::abs(mean - period) <= period * VSYNC_TOLERANCE;
}

namespace detail {

Display g_display;

bool g_lean = true;

namespace {
bool g_raster = true;
bool g_hook_registered = false;
// The program title last given to the window: a title set after the display opened
// reaches the window at the next present.
std::string g_shown_app_title;

bool WantsSoftwareRenderer() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "dummy") == 0) return true;
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return hint && SDL_strcasecmp(hint, "software") == 0;
}

// An X server that has no other client starts afresh when its last one leaves (the display
// just closed may have been that one: a bare server in full screen, say) and turns every
// connection away until it is back, a matter of a few hundred milliseconds at most. A
// server that is not there at all is given up after about a second.
constexpr int VIDEO_TRIES = 40;
constexpr Uint32 VIDEO_RETRY_MS = 25;
bool StartVideo() {
    for (int tries = 1;; ++tries) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
        if (tries >= VIDEO_TRIES) return false;
        SDL_Delay(VIDEO_RETRY_MS);
    }
}

// A display opened without a rate that is asked for vertical sync keeps this one.
constexpr int FALLBACK_HZ = 60;
int PacedHz() {
    return g_display.hz > 0 ? g_display.hz : FALLBACK_HZ;
}

// The presents timed to see whether vertical sync keeps the display's rate: the first few
// settle the driver, the rest are timed.
constexpr int VSYNC_WARM_UP = 2;
constexpr int VSYNC_TIMED = 6;
// Puts the back buffer on the window as it is, letterboxed; false when the window is gone.
bool OutputOneToOne() {
    int ow = 0, oh = 0;
    return SDL_GetRendererOutputSize(g_display.renderer, &ow, &oh) == 0 && ow == g_display.width &&
           oh == g_display.height;
}

bool PresentBackBuffer() {
    SDL_Renderer* r = g_display.renderer;
    // Where SDL batches the draws, this is where the frame goes into the back buffer.
    SDL_SetRenderTarget(r, nullptr);
    // A window or connection lost meanwhile is seen now, before the driver is handed the
    // window again: a GL driver that finds the window gone may go on with a size it never
    // got back.
    if (!WindowStillThere()) return false;
    const bool one_to_one = OutputOneToOne();
    if (DrawsDirect()) {
        // A window that no longer has the logical size shows this frame as it came and
        // takes the copy from the next one on.
        if (!one_to_one) g_display.direct = false;
        SDL_RenderPresent(r);
        SDL_SetRenderTarget(r, DrawTarget());
        return true;
    }
    // Black bars only where the window is larger than the back buffer's copy.
    if (!one_to_one) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
    }
    // Copied one to one, each pixel is its own: a renderer without a graphics card filters
    // a copy at a good part of the cost of the whole frame for nothing.
    SDL_SetTextureScaleMode(g_display.target, one_to_one ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_RenderCopy(r, g_display.target, nullptr, nullptr);
    SDL_RenderPresent(r);
    SDL_SetRenderTarget(r, g_display.target);
    return true;
}

// Whether the window's own back buffer still holds what was drawn into it after one
// present and after two (a renderer may swap between buffers, or leave one undefined).
// The mark is a pixel one step off black, cleared again afterwards.
bool WindowKeepsItsBuffer() {
    SDL_Renderer* r = g_display.renderer;
    SDL_SetRenderTarget(r, nullptr);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_SetRenderDrawColor(r, 1, 2, 3, 255);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    const SDL_Rect mark{0, 0, 1, 1};
    SDL_RenderFillRect(r, &mark);
    bool kept = true;
    for (int i = 0; i < 2 && kept; ++i) {
        SDL_RenderPresent(r);
        std::uint32_t px = 0;
        kept = SDL_RenderReadPixels(r, &mark, SDL_PIXELFORMAT_ARGB8888, &px, 4) == 0 && (px & 0xFFFFFFu) == 0x010203u;
    }
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    return kept;
}

// Presents the back buffer a few times with vertical sync asked for, and keeps vertical
// sync only when those presents came at the display's rate. A renderer may say it waits
// for the refresh and not wait at all (SDL's software renderer), or wait to a rate of its
// own (SDL's stand-in for a display without one): the timer paces those instead.
void MeasureVsync() {
    g_display.vsync_measured = true;
    g_display.vsync_paces = false;
    g_display.vsync = false;
    if (!RasterOn()) return;
    SDL_RenderSetVSync(g_display.renderer, 1);
    using Clock = std::chrono::steady_clock;
    std::vector<double> gaps;
    Clock::time_point last{};
    for (int i = 0; i < VSYNC_WARM_UP + VSYNC_TIMED; ++i) {
        if (!PresentBackBuffer()) break;
        const Clock::time_point now = Clock::now();
        if (i >= VSYNC_WARM_UP) gaps.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    }
    g_display.vsync_paces = static_cast<int>(gaps.size()) == VSYNC_TIMED && KeepsTheRate(gaps, PacedHz());
    g_display.vsync = g_display.vsync_paces;
    if (!g_display.vsync) SDL_RenderSetVSync(g_display.renderer, 0);
}

void SetVsync(bool on) {
    if (on && !g_display.vsync_measured) return MeasureVsync();
    if (on && !g_display.vsync_paces) return;
    if (g_display.vsync == on) return;
    if (SDL_RenderSetVSync(g_display.renderer, on ? 1 : 0) == 0) g_display.vsync = on;
}

// Milliseconds from `then` to `now` on the wrapping 32-bit clock.
std::int32_t Elapsed(std::int32_t now, std::int32_t then) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(then));
}

// The beat of a display paced by the clock: each present is due at the start of its
// period, and the periods follow each other at exactly 1000 / hz ms, so the rate holds on
// average even though the clock counts whole milliseconds. A moment on the beat is `ms` +
// `part` / hz, with `part` from 0 to hz - 1.
struct Beat {
    std::int32_t ms = 0;
    int part = 0;
};
struct Pacing {
    std::uint64_t generation = 0; // the display it paces
    int hz = 0;
    Beat due;        // the start of the period of the last paced present
    int presses = 0; // the mouse presses that had come in by the last present
};
Pacing g_pacing;
bool g_presses_cut = true;

Beat NextPeriod(Beat b, int hz) {
    const int parts = b.part + 1000;
    b.ms = static_cast<std::int32_t>(static_cast<std::uint32_t>(b.ms) + static_cast<std::uint32_t>(parts / hz));
    b.part = parts % hz;
    return b;
}

// Whole milliseconds from `now` until the clock reaches `b`; 0 or less once it has.
std::int32_t MsUntil(Beat b, std::int32_t now) {
    return Elapsed(b.ms, now) + (b.part > 0 ? 1 : 0);
}

// Holds the present until its period begins. A frame that comes late goes at once: within
// one period of lateness it keeps the beat (the next frame then comes sooner), later than
// that the beat starts anew at this frame, so a slow stretch is never made up by a burst.
// A clock that went back starts the beat anew too; one that jumped on (by a second, say)
// is a frame more than a period late.
// A frame during which the player pressed a mouse button goes at once too, and so does one
// whose wait a press cuts short: the next frame reads the press, so the player sees the
// answer to his click up to a period sooner (most of all on a busy machine, where a sleep
// comes back late). Such a frame takes no period: the next one waits for the beat that
// this one would have waited for.
// The wait goes through the layer's clock so that a test's fake clock sees it.
void PaceByTimer(int hz) {
    if (hz <= 0) return;
    std::int32_t now = sys::Millisecs();
    Pacing& p = g_pacing;
    const int seen = g_presses_cut ? std::exchange(p.presses, input::PressesArrived()) : p.presses;
    const auto restart = [&] { p.due = Beat{now, 0}; };
    if (!g_display.presented || p.generation != g_display.generation || p.hz != hz) {
        p.generation = g_display.generation;
        p.hz = hz;
        return restart();
    }
    const Beat next = NextPeriod(p.due, hz);
    if (Elapsed(now, p.due.ms) < 0) return restart();
    if (MsUntil(next, now) <= 0) {
        if (MsUntil(NextPeriod(next, hz), now) <= 0) return restart();
        p.due = next;
        return;
    }
    if (p.presses != seen) return;
    for (std::int32_t wait = MsUntil(next, now); wait > 0; wait = MsUntil(next, now)) {
        if (!g_presses_cut) {
            sys::Delay(wait);
        } else if (input::WaitForPress(wait, seen)) {
            p.presses = input::PressesArrived();
            return;
        }
        now = sys::Millisecs();
        if (Elapsed(now, p.due.ms) < 0) return restart();
    }
    p.due = next;
}
} // namespace

bool Open() {
    return g_display.renderer != nullptr;
}
bool RasterOn() {
    return g_raster && Open() && !WindowLost();
}

bool BeginDraw() {
    SDL_Rect clip;
    if (!RasterOn() || !ClipRect(clip)) return false;
    SDL_Renderer* r = g_display.renderer;
    // Choosing a render target resets the clip, so both are checked before every draw.
    if (SDL_GetRenderTarget(r) != DrawTarget()) SDL_SetRenderTarget(r, DrawTarget());
    SDL_Rect cur;
    SDL_RenderGetClipRect(r, &cur);
    if (!SDL_RenderIsClipEnabled(r) || !SDL_RectEquals(&cur, &clip)) SDL_RenderSetClipRect(r, &clip);
    return true;
}

} // namespace detail

using detail::g_display;

namespace {
std::function<void()> g_flip_hook;
} // namespace

bool OpenDisplay(int w, int h, int depth, int hz) {
    // The display closing (the launch window, say) may be its server's last client.
    struct ServerHeld {
        ServerHeld() { detail::HoldServer(); }
        ~ServerHeld() { detail::ReleaseServer(); }
        ServerHeld(const ServerHeld&) = delete;
        ServerHeld& operator=(const ServerHeld&) = delete;
    } held;
    CloseDisplay();
    if (w < 1 || h < 1) return false;
    // SDL's video part still holds a connection that died: it cannot start afresh.
    if (detail::ConnectionLost()) return false;
    detail::BeginWindowWatch();
    if (!detail::StartVideo()) {
        detail::EndWindowWatch();
        return false;
    }

    const bool full = depth != 0;
    detail::g_shown_app_title = sys::AppTitle();
    SDL_Window* window = detail::CreateDisplayWindow(detail::g_shown_app_title.c_str(), w, h, full);
    if (!window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        detail::EndWindowWatch();
        return false;
    }
    const bool vsync = full && hz > 0;
    const Uint32 vflag = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer = nullptr;
    // The software renderer draws into the window's own pixels, which SDL would otherwise
    // keep in a texture of a second, OpenGL renderer and copy at every present: on a
    // machine without a graphics card that copy costs more than the whole frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!detail::WantsSoftwareRenderer())
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vflag);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    SDL_Texture* target = nullptr;
    if (renderer) {
        SDL_RenderSetLogicalSize(renderer, w, h);
        target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    }
    if (!target) {
        if (renderer) SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        detail::EndWindowWatch();
        return false;
    }
    // The back buffer replaces the window's pixels when presented, letterbox bars aside.
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(target, SDL_ScaleModeLinear);

    SDL_RendererInfo info;
    int max_tex = 4096;
    bool has_vsync = false;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        if (info.max_texture_width > 0) max_tex = std::min(max_tex, info.max_texture_width);
        if (info.max_texture_height > 0) max_tex = std::min(max_tex, info.max_texture_height);
        has_vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }

    // Only once the renderer is made: making it may put a new X window in place of the first.
    detail::WatchWindow(window);
    g_display.window = window;
    g_display.renderer = renderer;
    g_display.target = target;
    g_display.width = w;
    g_display.height = h;
    g_display.depth = depth;
    g_display.hz = hz;
    g_display.vsync = has_vsync;
    g_display.vsync_measured = false;
    g_display.vsync_paces = false;
    g_display.presented = false;
    g_display.max_texture = max_tex;
    ++g_display.generation;

    // A display may follow a smaller one (the launch window): the viewport starts full.
    SetViewport(0, 0, w, h);
    // A renderer without a graphics card pays for the back buffer's copy with every pixel
    // of every frame. Where the window has the logical size and keeps its own buffer from
    // one present to the next, as a back buffer does, it is drawn into instead. SDL's own
    // renderer draws into memory and copies for almost nothing: it keeps the back buffer.
    g_display.direct =
        !full && !detail::SoftwareRenderer() && detail::OutputOneToOne() && detail::WindowKeepsItsBuffer();
    SDL_SetRenderTarget(renderer, detail::DrawTarget());
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);

    if (!detail::g_hook_registered) {
        detail::g_hook_registered = true;
        AtShutdown([] {
            detail::g_hook_registered = false;
            CloseDisplay();
        });
    }
    // Typed characters come as text events, which SDL sends only while text input is on.
    SDL_StartTextInput();
    // Stopping the video part forgets the cursor's state: a cursor hidden for an earlier
    // display stays hidden on this one.
    if (input::MouseHidden()) SDL_ShowCursor(SDL_DISABLE);
    // A display whose frames wait for the refresh learns now, while its picture is still
    // black, whether they truly do.
    if (vsync) detail::SetVsync(true);
    return true;
}

void CloseDisplay() {
    if (!g_display.window) return;
    // Keys and buttons still held go up with the window, where their release can no longer
    // arrive: without this a button pressed to close the launch window would stay down for
    // the game display that follows. The flushes pump the events too, so SDL has seen a
    // destroyed window unmapped and does not wait for it to be hidden.
    input::FlushKeys();
    input::FlushMouse();
    const bool dead = detail::ConnectionLost();
    if (!dead) SDL_StopTextInput();
    // The renderer frees every texture made for it; the slots that still point at them
    // become stale with the generation count. A window destroyed from outside does not
    // change that: the GL context must go before SDL closes its connection, where the
    // driver takes down its own state (with a context still alive there it may wait
    // forever on its rendering threads). Over a dead connection nothing of the renderer,
    // the window or SDL's video part can be reached: they are left as they are.
    if (!dead) {
        if (g_display.target) SDL_DestroyTexture(g_display.target);
        if (g_display.renderer) SDL_DestroyRenderer(g_display.renderer);
        SDL_DestroyWindow(g_display.window);
    }
    const std::uint64_t generation = g_display.generation + 1;
    g_display = detail::Display{};
    g_display.generation = generation;
    if (dead) return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Only now: a destroyed window's last errors come back while SDL closes its connection.
    detail::EndWindowWatch();
}

bool DisplayOpen() {
    return detail::Open();
}
int GraphicsWidth() {
    return g_display.width;
}
int GraphicsHeight() {
    return g_display.height;
}
int DisplayHz() {
    return g_display.hz;
}

void WindowSize(int& w, int& h) {
    w = h = 0;
    if (g_display.window) SDL_GetWindowSize(g_display.window, &w, &h);
}

void InjectWindowMouseMove(int wx, int wy) {
    if (!g_display.window) return;
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(g_display.window);
    e.motion.x = wx;
    e.motion.y = wy;
    // Pushed like one from the system, so SDL's own mapping to logical pixels applies.
    SDL_PushEvent(&e);
}

void InjectWindowMouseButton(int wx, int wy, int button, bool down) {
    const Uint8 sdl_button[] = {0, SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    if (!g_display.window || button < 1 || button > 3) return;
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(g_display.window);
    e.button.button = sdl_button[button];
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = wx;
    e.button.y = wy;
    SDL_PushEvent(&e);
}

void SetDisplayTitle(const std::string& title) {
    if (g_display.window && !detail::WindowLost()) SDL_SetWindowTitle(g_display.window, title.c_str());
}

void Cls() {
    detail::Log(DrawKind::Cls, "", 0, 0, 0, 0, 0);
    if (detail::g_text_ink) detail::InkCls(0, 0, g_display.width, g_display.height);
    if (!detail::RasterOn()) return;
    SDL_Renderer* r = g_display.renderer;
    if (SDL_GetRenderTarget(r) != detail::DrawTarget()) SDL_SetRenderTarget(r, detail::DrawTarget());
    const auto& s = detail::g_state;
    SDL_SetRenderDrawColor(r, static_cast<Uint8>(s.cls_r), static_cast<Uint8>(s.cls_g), static_cast<Uint8>(s.cls_b),
                           255);
    SDL_RenderClear(r); // ignores the clip, as the whole back buffer is meant
}

void Cls(int x, int y, int w, int h) {
    detail::Log(DrawKind::Cls, "", 0, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                static_cast<float>(h));
    if (detail::g_text_ink) detail::InkCls(x, y, w, h);
    if (!detail::RasterOn() || w <= 0 || h <= 0) return;
    const SDL_Rect want{x, y, w, h}, screen{0, 0, g_display.width, g_display.height};
    SDL_Rect rect;
    if (!SDL_IntersectRect(&want, &screen, &rect)) return;
    SDL_Renderer* r = g_display.renderer;
    if (SDL_GetRenderTarget(r) != detail::DrawTarget()) SDL_SetRenderTarget(r, detail::DrawTarget());
    // The next draw sets its own clip and blend again.
    SDL_RenderSetClipRect(r, &rect);
    const auto& s = detail::g_state;
    SDL_SetRenderDrawColor(r, static_cast<Uint8>(s.cls_r), static_cast<Uint8>(s.cls_g), static_cast<Uint8>(s.cls_b),
                           255);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(r, &rect);
}

void Flip(int sync) {
    detail::Log(DrawKind::Flip, "", sync, 0, 0, 0, 0);
    if (detail::g_text_ink) detail::InkFrameEnd();
    EndDrawingLimit();
    if (detail::Open()) {
        const bool full = g_display.depth != 0;
        const int hz = g_display.hz;
        bool want_vsync = false;
        bool timer = false;
        if (sync < 0) {
            want_vsync = full && hz > 0;
            timer = !full && hz > 0;
        } else if (sync > 0) {
            want_vsync = true;
        }
        // Without its window the game still runs until it sees the terminate request: the
        // clock keeps its pace then.
        const bool lost = detail::WindowLost();
        if (!lost) detail::SetVsync(want_vsync);
        // Asked for vertical sync where the renderer has none: keep the rate by the clock.
        if (want_vsync && (lost || !g_display.vsync)) timer = true;
        if (timer) detail::PaceByTimer(detail::PacedHz());

        if (detail::RasterOn()) detail::PresentBackBuffer();
        if (!detail::WindowLost() && sys::AppTitle() != detail::g_shown_app_title) {
            detail::g_shown_app_title = sys::AppTitle();
            SDL_SetWindowTitle(g_display.window, detail::g_shown_app_title.c_str());
        }
        g_display.presented = true;
    }
    // A copy, so the hook may replace itself.
    if (g_flip_hook) {
        const auto hook = g_flip_hook;
        hook();
    }
    input::PollFrame();
}

void SetFlipHook(std::function<void()> hook) {
    g_flip_hook = std::move(hook);
}

void SetPressesCutTheWait(bool on) {
    detail::g_presses_cut = on;
}

void SetLeanDrawing(bool on) {
    detail::g_lean = on;
    if (detail::Open() && !detail::WindowLost()) SDL_SetRenderTarget(g_display.renderer, detail::DrawTarget());
}

void SetRasterEnabled(bool on) {
    detail::g_raster = on;
}
bool RasterEnabled() {
    return detail::g_raster;
}

PixmapPtr GrabPixmap(int x, int y, int w, int h) {
    if (!detail::Open() || detail::WindowLost() || w < 1 || h < 1) return nullptr;
    const long long x0 = std::max<long long>(x, 0), y0 = std::max<long long>(y, 0);
    const long long x1 = std::min<long long>(static_cast<long long>(x) + w, g_display.width);
    const long long y1 = std::min<long long>(static_cast<long long>(y) + h, g_display.height);
    if (x1 <= x0 || y1 <= y0) return nullptr;
    PixmapPtr pm = CreatePixmap(w, h);
    if (!pm) return nullptr;
    // The screen has no transparency: what lies off it reads as black.
    pm->has_alpha = false;
    std::fill(pm->pixels.begin(), pm->pixels.end(), 0xFF000000u);
    const SDL_Rect rect{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                        static_cast<int>(y1 - y0)};
    std::vector<std::uint32_t> buf(static_cast<std::size_t>(rect.w) * rect.h);
    SDL_Renderer* r = g_display.renderer;
    if (SDL_GetRenderTarget(r) != detail::DrawTarget()) SDL_SetRenderTarget(r, detail::DrawTarget());
    if (SDL_RenderReadPixels(r, &rect, SDL_PIXELFORMAT_ARGB8888, buf.data(), rect.w * 4) != 0) return nullptr;
    for (int row = 0; row < rect.h; ++row)
        for (int col = 0; col < rect.w; ++col)
            pm->At(static_cast<int>(rect.x - x) + col, static_cast<int>(rect.y - y) + row) =
                buf[static_cast<std::size_t>(row) * rect.w + col] | 0xFF000000u;
    return pm;
}

bool VsyncPaces() {
    return detail::g_display.vsync_paces;
}

} // namespace plat::gfx
