// Polled input: SDL's events and injected ones go through one queue, which every read
// drains first, into the held state of keys and buttons, the typed-character ring and
// the pointer.
#include "platform/input.h"

#include "platform/sys.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <utility>

namespace plat::input {

namespace {

enum class Kind { Key, Char, Move, Button, Wheel, Quit };

struct Event {
    Kind kind;
    int a = 0; // key code, character, x, button, wheel steps
    int b = 0; // y
    bool down = false;
    bool repeat = false;
    int waited = 0;     // the frame in which it was first held back (0 never)
    bool known = false; // a move to a place the previous frame read already (tests)
};

constexpr int kKeys = 256;
constexpr int kButtons = 4; // 1 left, 2 right, 3 middle
constexpr std::size_t kRingSize = 256;

// The held state of a key or button. A press that ends before anything read it as down
// would never be seen by a screen that asks once a frame whether it is held (a touchpad tap,
// a fast key tap): its release is put off until it has been read as down in as many frames
// as the shortest press of a hand lasts (a key one, a button two: a hand's quickest click
// is seen pressed and then held, and a held button walks, scrolls and drags), or until that
// many frames have passed unread. Being held while a frame began is not enough: a busy
// frame pumps events in every read, so the release can come in before the one read that
// asks for this key.
struct Held {
    bool down = false;
    int reads = 0;          // frames in which it was read as down
    int last_read = 0;      // the last of them
    int up_at = 0;          // a put-off release: the frame at whose start the press ends at the latest (0 none)
    bool up_unread = false; // released, and no frame has read it up since
};

constexpr int kKeyFrames = 1;
constexpr int kButtonFrames = 2;

struct State {
    std::deque<Event> queue;
    std::array<Held, kKeys> keys{};
    std::array<int, kKeys> key_hits{};
    std::array<Held, kButtons> buttons{};
    std::array<int, kButtons> button_hits{};
    int frame = 1;            // frames begun (PollFrame)
    bool frame_start = false; // the events being applied are the ones a frame starts with
    std::array<int, kRingSize> ring{};
    std::size_t ring_head = 0;
    std::size_t ring_count = 0;
    int mouse_x = 0;
    int mouse_y = 0;
    int read_x = 0; // the position as it was last read
    int read_y = 0;
    int known_x = 0; // the position as the frames before this one last read it
    int known_y = 0;
    int wheel = 0;
    int mouse_flushes = 0;
    int presses = 0; // mouse button presses come in, read or not
    bool terminate = false;
    bool hidden = false;
};

State& S() {
    static State s;
    return s;
}

void Press(Held& h) {
    h = Held{true, 0, 0, 0, false};
}

// The press is over; until a frame reads it up, a new press of it waits.
void End(Held& h) {
    h = Held{};
    h.up_unread = true;
}

void Release(Held& h, int frames) {
    if (!h.down) return;
    if (h.reads >= frames) {
        End(h);
        return;
    }
    // Released before it was seen long enough: it stays down while the frames that follow
    // read it (from the one starting now, or the one after the frame running now).
    const int first = S().frame + (S().frame_start ? 0 : 1);
    h.up_at = first + frames - h.reads;
}

// The held state as read; each frame that reads a press as down counts once.
bool Read(Held& h) {
    if (!h.down) h.up_unread = false;
    if (h.down && h.last_read != S().frame) {
        ++h.reads;
        h.last_read = S().frame;
    }
    return h.down;
}

template <std::size_t N> void StartFrame(std::array<Held, N>& all, int frame, int frames) {
    for (Held& h : all)
        if (h.up_at != 0 && (h.up_at <= frame || h.reads >= frames)) End(h);
}

std::function<void(bool)>& FlushHook() {
    static std::function<void(bool)> hook;
    return hook;
}

// A copy, so the hook may replace itself.
void AfterFlush(bool keys) {
    if (const auto hook = FlushHook()) hook(keys);
}

// Windows virtual-key number of an SDL scancode (physical key), 0 for keys the game has
// no number for.
int VirtualKey(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return 'A' + (sc - SDL_SCANCODE_A);
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return '1' + (sc - SDL_SCANCODE_1);
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return 112 + (sc - SDL_SCANCODE_F1);
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return 97 + (sc - SDL_SCANCODE_KP_1);
    switch (sc) {
    case SDL_SCANCODE_0:
        return '0';
    case SDL_SCANCODE_KP_0:
        return 96;
    case SDL_SCANCODE_BACKSPACE:
        return 8;
    case SDL_SCANCODE_TAB:
        return 9;
    case SDL_SCANCODE_RETURN:
        return 13;
    case SDL_SCANCODE_KP_ENTER:
        return 13;
    case SDL_SCANCODE_ESCAPE:
        return 27;
    case SDL_SCANCODE_SPACE:
        return 32;
    case SDL_SCANCODE_PAGEUP:
        return 33;
    case SDL_SCANCODE_PAGEDOWN:
        return 34;
    case SDL_SCANCODE_END:
        return 35;
    case SDL_SCANCODE_HOME:
        return 36;
    case SDL_SCANCODE_LEFT:
        return 37;
    case SDL_SCANCODE_UP:
        return 38;
    case SDL_SCANCODE_RIGHT:
        return 39;
    case SDL_SCANCODE_DOWN:
        return 40;
    case SDL_SCANCODE_INSERT:
        return 45;
    case SDL_SCANCODE_DELETE:
        return 46;
    case SDL_SCANCODE_KP_MULTIPLY:
        return 106;
    case SDL_SCANCODE_KP_PLUS:
        return 107;
    case SDL_SCANCODE_KP_MINUS:
        return 109;
    case SDL_SCANCODE_KP_PERIOD:
        return 110;
    case SDL_SCANCODE_KP_DIVIDE:
        return 111;
    case SDL_SCANCODE_LSHIFT:
        return 160;
    case SDL_SCANCODE_RSHIFT:
        return 161;
    case SDL_SCANCODE_LCTRL:
        return 162;
    case SDL_SCANCODE_RCTRL:
        return 163;
    case SDL_SCANCODE_LALT:
        return 164;
    case SDL_SCANCODE_RALT:
        return 165;
    case SDL_SCANCODE_SEMICOLON:
        return 186;
    case SDL_SCANCODE_EQUALS:
        return 187;
    case SDL_SCANCODE_COMMA:
        return 188;
    case SDL_SCANCODE_MINUS:
        return 189;
    case SDL_SCANCODE_PERIOD:
        return 190;
    case SDL_SCANCODE_SLASH:
        return 191;
    case SDL_SCANCODE_GRAVE:
        return 192;
    case SDL_SCANCODE_LEFTBRACKET:
        return 219;
    case SDL_SCANCODE_BACKSLASH:
        return 220;
    case SDL_SCANCODE_RIGHTBRACKET:
        return 221;
    case SDL_SCANCODE_APOSTROPHE:
        return 222;
    default:
        return 0;
    }
}

// Our button number of an SDL button, 0 for the others.
int ButtonOf(Uint8 b) {
    switch (b) {
    case SDL_BUTTON_LEFT:
        return 1;
    case SDL_BUTTON_RIGHT:
        return 2;
    case SDL_BUTTON_MIDDLE:
        return 3;
    default:
        return 0;
    }
}

bool Printable(int c) {
    return (c >= 32 && c <= 126) || (c >= 160 && c <= 255);
}

void PushChar(int c) {
    auto& s = S();
    if (s.ring_count == kRingSize) return; // a full ring drops what comes after
    s.ring[(s.ring_head + s.ring_count) % kRingSize] = c;
    ++s.ring_count;
}

// Code points of UTF-8 text; broken sequences are skipped.
template <typename F> void ForEachCodePoint(const char* text, F&& f) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        unsigned c = *p;
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0) {
            ++p;
            continue;
        }
        unsigned cp = extra == 0 ? c : c & (0x3Fu >> extra);
        int i = 1;
        for (; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80) break;
            cp = (cp << 6) | (p[i] & 0x3Fu);
        }
        if (i <= extra) { // cut short: skip the lead byte only
            ++p;
            continue;
        }
        p += extra + 1;
        f(cp);
    }
}

// Queues the characters of UTF-8 text as the Latin-1 codes they have; what Latin-1 cannot
// hold types nothing.
void QueueUtf8(const char* text) {
    auto& q = S().queue;
    ForEachCodePoint(text, [&](unsigned cp) {
        if (cp <= 255) q.push_back({Kind::Char, static_cast<int>(cp)});
    });
}

// SDL gives the pointer in the display's logical pixels, but beyond them too: over the
// letterbox bars at full screen, or outside a window while a button holds the pointer.
// The game reads it as a place on its 800 x 600 picture, so it is kept on the picture.
void ClampToLogical(Uint32 window_id, int& x, int& y) {
    SDL_Window* window = SDL_GetWindowFromID(window_id);
    SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
    if (!renderer) return;
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(renderer, &w, &h);
    if (w > 0) x = std::clamp(x, 0, w - 1);
    if (h > 0) y = std::clamp(y, 0, h - 1);
}

// One of SDL's events into our queue, behind any injected ones, as the layer reads it.
void QueueSdlEvent(const SDL_Event& e) {
    auto& q = S().queue;
    {
        switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (int vk = VirtualKey(e.key.keysym.scancode)) {
                q.push_back({Kind::Key, vk, 0, e.type == SDL_KEYDOWN, e.key.repeat != 0});
            }
            break;
        case SDL_TEXTINPUT:
            QueueUtf8(e.text.text);
            break;
        case SDL_MOUSEMOTION: {
            int x = e.motion.x, y = e.motion.y;
            ClampToLogical(e.motion.windowID, x, y);
            q.push_back({Kind::Move, x, y});
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int x = e.button.x, y = e.button.y;
            ClampToLogical(e.button.windowID, x, y);
            q.push_back({Kind::Move, x, y});
            if (int b = ButtonOf(e.button.button)) {
                q.push_back({Kind::Button, b, 0, e.type == SDL_MOUSEBUTTONDOWN});
                if (e.type == SDL_MOUSEBUTTONDOWN) ++S().presses;
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            const int y = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            if (y) q.push_back({Kind::Wheel, y});
            break;
        }
        case SDL_QUIT:
            q.push_back({Kind::Quit});
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) q.push_back({Kind::Quit});
            break;
        default:
            break;
        }
    }
}

// Moves SDL's waiting events into our queue.
void PumpSdl() {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) QueueSdlEvent(e);
}

void Apply(const Event& e) {
    auto& s = S();
    switch (e.kind) {
    case Kind::Key:
        if (e.a <= 0 || e.a >= kKeys) break;
        if (e.down) {
            // Auto-repeat holds no new key-down; it only repeats the keys that type.
            if (!e.repeat) {
                Press(s.keys[e.a]);
                ++s.key_hits[e.a];
            }
            if (e.a == KEY_BACKSPACE || e.a == KEY_RETURN || e.a == KEY_ESCAPE) PushChar(e.a);
        } else {
            Release(s.keys[e.a], kKeyFrames);
        }
        break;
    case Kind::Char:
        if (Printable(e.a) || e.a == KEY_BACKSPACE || e.a == KEY_RETURN || e.a == KEY_ESCAPE) PushChar(e.a);
        break;
    case Kind::Move:
        s.mouse_x = e.a;
        s.mouse_y = e.b;
        if (e.known) {
            s.read_x = s.known_x = e.a;
            s.read_y = s.known_y = e.b;
        }
        break;
    case Kind::Button:
        if (e.a < 1 || e.a >= kButtons) break;
        if (e.down) {
            // A put-off release has ended the press already: a new press is a new hit.
            Held& h = s.buttons[e.a];
            if (!h.down || h.up_at != 0) ++s.button_hits[e.a];
            Press(h);
        } else {
            Release(s.buttons[e.a], kButtonFrames);
        }
        break;
    case Kind::Wheel:
        s.wheel += e.a;
        break;
    case Kind::Quit:
        s.terminate = true;
        break;
    }
}

bool ValidKey(int code) {
    return code > 0 && code < kKeys;
}
bool ValidButton(int b) {
    return b >= 1 && b < kButtons;
}

// A press is read where it was made, whatever else came in the same poll: a press waits
// until a frame before its own has read its place (a screen that tests the place its
// previous frame read sees it there), and a move after a press nobody has read yet waits
// until the press has been read at its place. A press of a button whose last press has
// not been read up yet (a tap still being seen, two taps in one poll) waits too, so that
// every press is seen as a press of its own. Each waits a few frames at most, as does
// every event behind it, so that the order holds and nothing is lost.
constexpr int kMaxWaitFrames = 4;

bool Waits(const Event& e) {
    const auto& s = S();
    if (e.kind == Kind::Button && e.down) {
        if (e.a >= 1 && e.a < kButtons && (s.buttons[e.a].down || s.buttons[e.a].up_unread)) return true;
        return s.mouse_x != s.known_x || s.mouse_y != s.known_y;
    }
    if (e.kind != Kind::Move || (e.a == s.mouse_x && e.b == s.mouse_y)) return false;
    return std::any_of(s.buttons.begin(), s.buttons.end(), [](const Held& h) { return h.down && h.reads == 0; });
}

// Applies the waiting events in order; all of them when forced (a flush: what waits now
// belongs to before it).
void Drain(bool force) {
    PumpSdl();
    auto& s = S();
    while (!s.queue.empty()) {
        Event& e = s.queue.front();
        if (!force && (e.waited == 0 || s.frame - e.waited < kMaxWaitFrames) && Waits(e)) {
            if (e.waited == 0) e.waited = s.frame;
            return;
        }
        const Event applied = e;
        s.queue.pop_front();
        Apply(applied);
    }
}

} // namespace

void PollEvents() {
    Drain(false);
}

bool WaitForInput(int ms) {
    if (!S().queue.empty()) return true;
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0 || ms <= 0) return false;
    // The event that ends the wait is taken and queued as the next read would queue it:
    // waiting without taking it lost an instant click on the X11 video driver.
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, ms) != 1) return false;
    QueueSdlEvent(e);
    return true;
}

int PressesArrived() {
    PumpSdl();
    return S().presses;
}

bool WaitForPress(int ms, int seen) {
    if (PressesArrived() != seen) return true;
    if (sys::ClockIsFake() || SDL_WasInit(SDL_INIT_EVENTS) == 0) {
        sys::Delay(ms);
        return false;
    }
    const std::uint32_t start = static_cast<std::uint32_t>(sys::Millisecs());
    // Every event that wakes the wait is queued as the next read would queue it; a wait
    // that left it with SDL lost an instant click on the X11 video driver.
    for (std::int32_t wait = ms; wait > 0;
         wait = ms - static_cast<std::int32_t>(static_cast<std::uint32_t>(sys::Millisecs()) - start)) {
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, wait) == 1) QueueSdlEvent(e);
        if (PressesArrived() != seen) return true;
    }
    return false;
}

void PollFrame() {
    auto& s = S();
    ++s.frame;
    s.known_x = s.read_x;
    s.known_y = s.read_y;
    StartFrame(s.keys, s.frame, kKeyFrames);
    StartFrame(s.buttons, s.frame, kButtonFrames);
    s.frame_start = true;
    PollEvents();
    s.frame_start = false;
}

bool KeyDown(int code) {
    PollEvents();
    return ValidKey(code) && Read(S().keys[code]);
}

int KeyHit(int code) {
    PollEvents();
    if (!ValidKey(code)) return 0;
    return std::exchange(S().key_hits[code], 0);
}

int GetChar() {
    PollEvents();
    auto& s = S();
    if (s.ring_count == 0) return 0;
    const int c = s.ring[s.ring_head];
    s.ring_head = (s.ring_head + 1) % kRingSize;
    --s.ring_count;
    return c;
}

void ForgetKeys() {
    auto& s = S();
    s.keys.fill(Held{});
    s.key_hits.fill(0);
}

void FlushKeys() {
    // What waits now belongs to before the flush.
    Drain(true);
    ForgetKeys();
    auto& s = S();
    s.ring_head = 0;
    s.ring_count = 0;
    AfterFlush(true);
}

void FlushMouse() {
    Drain(true);
    auto& s = S();
    s.buttons.fill(Held{});
    s.button_hits.fill(0);
    s.wheel = 0;
    ++s.mouse_flushes;
    AfterFlush(false);
}

int MouseFlushes() {
    return S().mouse_flushes;
}

namespace {

// A read of either coordinate reads the place: a press waiting there may follow.
int ReadPlace(bool x) {
    PollEvents();
    auto& s = S();
    s.read_x = s.mouse_x;
    s.read_y = s.mouse_y;
    return x ? s.mouse_x : s.mouse_y;
}

} // namespace

int MouseX() {
    return ReadPlace(true);
}

int MouseY() {
    return ReadPlace(false);
}

bool MouseDown(int button) {
    PollEvents();
    return ValidButton(button) && Read(S().buttons[button]);
}

int MouseHit(int button) {
    PollEvents();
    if (!ValidButton(button)) return 0;
    return std::exchange(S().button_hits[button], 0);
}

int MouseZ() {
    PollEvents();
    return S().wheel;
}

bool AppTerminate() {
    PollEvents();
    return S().terminate;
}

void HideMouse() {
    S().hidden = true;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(SDL_DISABLE);
}

void ShowMouse() {
    S().hidden = false;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(SDL_ENABLE);
}

bool MouseHidden() {
    return S().hidden;
}

void SetFlushHook(std::function<void(bool keys)> hook) {
    FlushHook() = std::move(hook);
}

void InjectKey(int code, bool down) {
    S().queue.push_back({Kind::Key, code, 0, down, false});
}

void InjectScancode(int scancode, bool down, bool repeat) {
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return;
    if (int vk = VirtualKey(static_cast<SDL_Scancode>(scancode))) S().queue.push_back({Kind::Key, vk, 0, down, repeat});
}

void InjectChar(int c) {
    S().queue.push_back({Kind::Char, c});
}

void InjectText(const std::string& latin1) {
    for (unsigned char c : latin1) S().queue.push_back({Kind::Char, c});
}

void InjectTextUtf8(const std::string& utf8) {
    QueueUtf8(utf8.c_str());
}

void InjectMouseMove(int x, int y) {
    S().queue.push_back({Kind::Move, x, y});
}

void PlacePointer(int x, int y) {
    Event e{Kind::Move, x, y};
    e.known = true;
    S().queue.push_back(e);
}

void InjectMouseButton(int button, bool down) {
    S().queue.push_back({Kind::Button, button, 0, down});
    if (down) ++S().presses;
}

void InjectWheel(int steps) {
    S().queue.push_back({Kind::Wheel, steps});
}

void InjectTerminate() {
    S().queue.push_back({Kind::Quit});
}

void ResetInput() {
    if (SDL_WasInit(SDL_INIT_EVENTS)) {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    auto& s = S();
    const bool hidden = s.hidden;
    // The count goes on, so that a display's pacing never takes a reset for a press.
    const int presses = s.presses;
    s = State{};
    s.hidden = hidden;
    s.presses = presses;
}

} // namespace plat::input
