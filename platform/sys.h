// System services: clock, random numbers, date and time, notifications, ending the program.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace plat {

// Thrown by sys::End; only main catches it, shuts the layer down and returns the status.
struct ProgramEnd {
    int status;
};

} // namespace plat

namespace plat::sys {

// Milliseconds since the layer started, as a 32-bit count that wraps.
std::int32_t Millisecs();
void Delay(int ms);

// Replaces the clock (tests). While a fake clock is set, Delay advances it.
class FakeClock {
public:
    FakeClock();
    ~FakeClock();
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;
    void Set(std::int32_t ms) { now_ = ms; }
    void Advance(std::int32_t ms) { now_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(now_) + ms); }
    std::int32_t Now() const { return now_; }

private:
    std::int32_t now_ = 0;
};
// Whether a fake clock is the layer's clock: a wait on anything but Delay would not move it.
bool ClockIsFake();

void SeedRnd(std::int32_t seed);
std::int32_t RndSeed();
// A random integer from a to b inclusive; the bounds may come in either order. One draw.
int Rand(int a, int b);
// A random integer from 1 to a inclusive (a >= 1), as Rand(1, a).
inline int Rand(int a) {
    return Rand(1, a);
}
// A random real from the lower bound up to, not including, the higher one; Rnd(x) is 0 to x.
double Rnd(double a = 1.0, double b = 0.0);

// Replaces the random generator (tests): scripted values are given back in order, each
// clamped into the range asked; every call records its (min, max) after ordering.
class ScriptedRandom {
public:
    explicit ScriptedRandom(std::vector<int> values = {});
    ~ScriptedRandom();
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;
    void Push(int v) { values_.push_back(v); }
    // The (min, max) of every integer draw, in order.
    const std::vector<std::pair<int, int>>& Asked() const { return asked_; }
    // The (min, max) of every real draw, in order.
    const std::vector<std::pair<double, double>>& AskedReal() const { return asked_real_; }
    int NextInt(int lo, int hi);
    // Real draws take the next scripted value divided by 1000 (or the lower bound when none).
    double NextReal(double lo, double hi);

private:
    std::vector<int> values_;
    std::size_t next_ = 0;
    std::vector<std::pair<int, int>> asked_;
    std::vector<std::pair<double, double>> asked_real_;
};

// "16 Dec 2026" and "13:14:07", local time.
std::string CurrentDate();
std::string CurrentTime();

// A message box when there is a screen to show one (a display need not be open),
// otherwise standard error.
void Notify(const std::string& text, bool serious = false);

// Keeps the notifications instead of showing them (tests): while one is alive, every box
// that would be shown is recorded here, and nothing of it reaches the screen or standard
// error. Captures may nest; the newest one alive records.
class CapturedNotifications {
public:
    struct Note {
        std::string text;
        bool serious = false;
    };
    CapturedNotifications();
    ~CapturedNotifications();
    CapturedNotifications(const CapturedNotifications&) = delete;
    CapturedNotifications& operator=(const CapturedNotifications&) = delete;
    void Add(const std::string& text, bool serious) { notes_.push_back({text, serious}); }
    const std::vector<Note>& Notes() const { return notes_; }

private:
    std::vector<Note> notes_;
};

// A line to standard output.
void Print(const std::string& text);
// A runtime error that nothing handles: its text and a line break go to standard error,
// with no box, and the program ends with status -1.
[[noreturn]] void RuntimeError(const std::string& text);
// Ends the program: throws ProgramEnd{status}.
[[noreturn]] void End(int status);
// Bytes of memory the program holds.
std::int64_t MemoryInUse();
// Sets the program's title (window and notifications).
void SetAppTitle(const std::string& title);
const std::string& AppTitle();

// Whether notifications go to the screen (false under tests or without a display).
void SetHeadless(bool headless);
bool Headless();

} // namespace plat::sys
