// System services: clock, random numbers, date and time, notifications, ending.
#include "platform/sys.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <thread>

namespace plat::sys {

// ---------------------------------------------------------------- clock

namespace {

const auto g_start = std::chrono::steady_clock::now();
// Fakes may nest; the newest one alive is the clock.
std::vector<FakeClock*> g_fake_clocks;
FakeClock* g_fake_clock = nullptr;

} // namespace

bool ClockIsFake() {
    return g_fake_clock != nullptr;
}

FakeClock::FakeClock() {
    g_fake_clocks.push_back(this);
    g_fake_clock = this;
}

FakeClock::~FakeClock() {
    std::erase(g_fake_clocks, this);
    g_fake_clock = g_fake_clocks.empty() ? nullptr : g_fake_clocks.back();
}

std::int32_t Millisecs() {
    if (g_fake_clock) return g_fake_clock->Now();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - g_start);
    // The count wraps like a 32-bit tick counter.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms.count())));
}

void Delay(int ms) {
    if (ms <= 0) return;
    if (g_fake_clock) {
        g_fake_clock->Advance(ms);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// ---------------------------------------------------------------- random numbers

namespace {

// PCG32 (XSH RR): 64 bits of state, 32 bits out per step.
class Pcg32 {
public:
    void Seed(std::uint64_t seed) {
        state_ = 0;
        Next();
        state_ += seed;
        Next();
    }
    std::uint32_t Next() {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + kInc;
        const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }

private:
    static constexpr std::uint64_t kInc = 1442695040888963407ULL;
    std::uint64_t state_ = 0;
};

struct RandomState {
    RandomState() { gen.Seed(0); }
    Pcg32 gen;
    std::int32_t seed = 0;
};

RandomState& Random() {
    static RandomState r;
    return r;
}

std::vector<ScriptedRandom*> g_scripts;
ScriptedRandom* g_scripted = nullptr;

// A real from lo up to, not including, hi (when the two differ).
double BelowHigh(double v, double lo, double hi) {
    if (hi > lo && v >= hi) return std::nextafter(hi, lo);
    return v;
}

} // namespace

void SeedRnd(std::int32_t seed) {
    auto& r = Random();
    r.seed = seed;
    r.gen.Seed(static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)));
}

std::int32_t RndSeed() {
    return Random().seed;
}

int Rand(int a, int b) {
    const int lo = std::min(a, b);
    const int hi = std::max(a, b);
    if (g_scripted) return g_scripted->NextInt(lo, hi);
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    // One draw scaled into the span (span <= 2^32, so the product fits in 64 bits).
    const std::uint64_t draw = Random().gen.Next();
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>((draw * span) >> 32));
}

double Rnd(double a, double b) {
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    if (g_scripted) return g_scripted->NextReal(lo, hi);
    const double unit = static_cast<double>(Random().gen.Next()) / 4294967296.0;
    return BelowHigh(lo + (hi - lo) * unit, lo, hi);
}

ScriptedRandom::ScriptedRandom(std::vector<int> values) : values_(std::move(values)) {
    g_scripts.push_back(this);
    g_scripted = this;
}

ScriptedRandom::~ScriptedRandom() {
    std::erase(g_scripts, this);
    g_scripted = g_scripts.empty() ? nullptr : g_scripts.back();
}

int ScriptedRandom::NextInt(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);
    asked_.emplace_back(lo, hi);
    if (next_ >= values_.size()) return lo;
    return std::clamp(values_[next_++], lo, hi);
}

double ScriptedRandom::NextReal(double lo, double hi) {
    if (lo > hi) std::swap(lo, hi);
    asked_real_.emplace_back(lo, hi);
    if (next_ >= values_.size()) return lo;
    const double v = std::clamp(values_[next_++] / 1000.0, lo, hi);
    return BelowHigh(v, lo, hi);
}

// ---------------------------------------------------------------- date and time

namespace {

std::tm LocalNow() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

} // namespace

std::string CurrentDate() {
    // English month names whatever the locale: saved games show this text.
    static constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::tm tm = LocalNow();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d %s %04d", tm.tm_mday, kMonths[std::clamp(tm.tm_mon, 0, 11)],
                  tm.tm_year + 1900);
    return buf;
}

std::string CurrentTime() {
    const std::tm tm = LocalNow();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

// ---------------------------------------------------------------- messages and ending

namespace {

bool g_headless = false;
std::vector<CapturedNotifications*> g_captures;

std::string& Title() {
    static std::string title;
    return title;
}

// A message box when a screen can show one; false when none was shown. SDL shows it even
// before any display is open, which is when start-up meets a missing archive; over an open
// display the box belongs to the game's window, so full screen does not hide it.
bool ShowBox(const std::string& text, bool serious) {
    if (!g_captures.empty()) {
        g_captures.back()->Add(text, serious);
        return true;
    }
    // The dummy video driver means that no screen is wanted: a box could only wait unseen.
    const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (g_headless || (driver && SDL_strcasecmp(driver, "dummy") == 0)) return false;
    const Uint32 flags = serious ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    SDL_Window* parent = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetKeyboardFocus() : nullptr;
    return SDL_ShowSimpleMessageBox(flags, Title().c_str(), text.c_str(), parent) == 0;
}

void ToStderr(const std::string& text) {
    std::fputs(text.c_str(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

} // namespace

void Notify(const std::string& text, bool serious) {
    if (!ShowBox(text, serious)) ToStderr(text);
}

void Print(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

CapturedNotifications::CapturedNotifications() {
    g_captures.push_back(this);
}

CapturedNotifications::~CapturedNotifications() {
    std::erase(g_captures, this);
}

void RuntimeError(const std::string& text) {
    // Only the text, as it stands: a runtime error is reported on standard error, never
    // in a box.
    ToStderr(text);
    End(-1);
}

void End(int status) {
    throw ProgramEnd{status};
}

std::int64_t MemoryInUse() {
    const struct mallinfo2 mi = mallinfo2();
    return static_cast<std::int64_t>(mi.uordblks + mi.hblkhd);
}

void SetAppTitle(const std::string& title) {
    Title() = title;
}
const std::string& AppTitle() {
    return Title();
}

void SetHeadless(bool headless) {
    g_headless = headless;
}
bool Headless() {
    return g_headless;
}

} // namespace plat::sys
