// The game as a player gets it: the built program, unchanged, in a window of 800 x 600 at
// 60 Hz on an X server of the benchmark's own (Xvfb), driven by scheduled input (xdotool)
// from the launch menu through the intro, the main menu's New Game and the premade
// fighter (F1) onto map "35". A preloaded library (present_log/) logs every present. Per
// renderer, software and OpenGL (on Xvfb that is Mesa's llvmpipe), two phases of play:
//   idle      the fighter stands;
//   walking   the left button held on the road to the north.
// Counters: presented frames a second, the process's CPU time per frame (all its threads),
// the time the present itself takes, and the peak resident memory of the run. A run
// checks that it reached the map: a frame read back in the idle phase must show the
// heads-up buttons of the stored picture tests/golden/map_35_fighter.png. The frame is
// kept as <build>/bench/window_<renderer>.png for anyone to look at.
//
// BM_LaunchMenu_Idle: the share of a core the launch menu takes while nobody touches it.
//
// QV_BENCH_BASELINE=<game folder of another build> runs every benchmark with that build's
// program too, interleaved with this one's, for a comparison under one load (bench/README.md).
#include "bench/xvfb.h"
#include "platform/pixmap.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const std::string kShim = QV_PRESENT_LOG_SHIM;
constexpr const char* GAME_WINDOW = "Quarneth: Vorn I";
constexpr const char* LAUNCH_WINDOW = "Launch Menu";
constexpr double IDLE_S = 8;
constexpr double WALK_S = 6;

// How far the window's pixels are from the game's 800 x 600: full screen on the benchmark's
// 1024 x 768 server scales the picture by 1.28. Input goes to window pixels.
double g_to_window = 1;

// A scratch home whose save folder holds a launch configuration for a window, or the full
// screen, at 60 Hz.
struct Home {
    std::string path;
    explicit Home(bool full) {
        char tmpl[] = "/tmp/qv_window_bench_XXXXXX";
        if (const char* made = ::mkdtemp(tmpl)) path = made;
        const fs::path saves = fs::path(path) / "Documents" / "Quarneth Vorn 1 Saved Games";
        std::error_code ec;
        fs::create_directories(saves, ec);
        std::ofstream cfg(saves / "quarneth.cfg", std::ios::binary);
        cfg << "; Renderer - [1] DirectX, [2] OpenGL\r\n2\r\n"
            << "; Color Depth - [16] 16-bit, [32] 32-bit\r\n32\r\n"
            << "; Screen Mode - [1] Full-screen, [2] Windowed\r\n"
            << (full ? "1" : "2") << "\r\n"
            << "; Screen Refresh Rate (Hz) -- 60Hz is recommended for best performace!\r\n60\r\n";
    }
    ~Home() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
    std::string Log() const { return path + "/presents.log"; }
    std::string Shot() const { return path + "/shot.ppm"; }
    std::string ShotRequest() const { return path + "/shot.request"; }
};

struct Present {
    double at = 0, cpu = 0, took = 0;
};

std::vector<Present> ReadLog(const std::string& path) {
    std::vector<Present> out;
    std::ifstream in(path);
    Present p;
    while (in >> p.at >> p.cpu >> p.took) out.push_back(p);
    return out;
}

double Now() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

struct Phase {
    int frames = 0;
    double fps = 0, cpu_ms = 0, present_ms = 0;
};

// The presents that came between two moments (CLOCK_MONOTONIC, as the log has them).
Phase Figures(const std::vector<Present>& log, double from, double to) {
    Phase f;
    const Present* first = nullptr;
    const Present* last = nullptr;
    double took = 0;
    for (const auto& p : log) {
        if (p.at < from || p.at > to) continue;
        if (!first) {
            first = &p;
            continue;
        }
        last = &p;
        ++f.frames;
        took += p.took;
    }
    if (!first || !last || f.frames < 1) return f;
    const double span = last->at - first->at;
    f.fps = f.frames / span;
    f.cpu_ms = (last->cpu - first->cpu) / f.frames * 1e3;
    f.present_ms = took / f.frames * 1e3;
    return f;
}

// Waits until the log holds `count` more presents than it held at `base`; false on time out
// or when the game ended.
bool WaitFrames(const Home& home, pid_t game, std::size_t base, std::size_t count, double seconds) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < until) {
        if (!bench::Running(game)) return false;
        if (ReadLog(home.Log()).size() >= base + count) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

void Pause(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// A key or a button held as long as a person holds it: the screens that look at what is
// held in their frame need it down for one of them at least.
void Tap(const std::string& key) {
    bench::Xvfb::Xdo({"keydown", key});
    Pause(0.2);
    bench::Xvfb::Xdo({"keyup", key});
}
// (x, y) in the game's pixels.
void MoveTo(const std::string& window, int x, int y) {
    const auto at = [](int v) { return std::to_string(static_cast<int>(std::lround(v * g_to_window))); };
    bench::Xvfb::Xdo({"mousemove", "--window", window, at(x), at(y)});
    Pause(0.1);
}
void Click(const std::string& window, int x, int y) {
    MoveTo(window, x, y);
    bench::Xvfb::Xdo({"mousedown", "1"});
    Pause(0.2);
    bench::Xvfb::Xdo({"mouseup", "1"});
}

// The window's pixel nearest to the centre of the game's pixel (x, y).
std::uint32_t GamePixel(const plat::Pixmap& shot, int x, int y) {
    const auto at = [](int v, int size) { return std::clamp(static_cast<int>((v + 0.5) * g_to_window), 0, size - 1); };
    return shot.At(at(x, shot.width), at(y, shot.height));
}

bool WholeScreen(const plat::Pixmap& shot) {
    return shot.width == std::lround(800 * g_to_window) && shot.height == std::lround(600 * g_to_window);
}

// The heads-up buttons at the top right of the screen, as the stored picture of the
// fighter on "35" shows them: the mean difference per channel there, 255 when unreadable.
// Scaled to the full screen, the picture is filtered: the tolerance below allows for it.
double ButtonsDifference(const plat::Pixmap& shot) {
    const auto golden = plat::LoadPixmap(QV_SOURCE_DIR "/tests/golden/map_35_fighter.png");
    if (!golden || !WholeScreen(shot)) return 255;
    double sum = 0;
    int n = 0;
    for (int y = 4; y < 68; ++y)
        for (int x = 586; x < 790; ++x) {
            const std::uint32_t a = golden->At(x, y), b = GamePixel(shot, x, y);
            for (int s = 0; s <= 16; s += 8)
                sum += std::abs(static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF));
            n += 3;
        }
    return sum / n;
}

// Reads the binary PPM the library wrote.
plat::PixmapPtr ReadPpm(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int w = 0, h = 0, max = 0;
    if (!(in >> magic >> w >> h >> max) || magic != "P6" || w < 1 || h < 1 || w > 4096 || h > 4096) return nullptr;
    in.get();
    std::vector<unsigned char> rgb(static_cast<std::size_t>(w) * h * 3);
    if (!in.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()))) return nullptr;
    auto pm = plat::CreatePixmap(w, h);
    for (int i = 0; i < w * h; ++i)
        pm->pixels[static_cast<std::size_t>(i)] = 0xFF000000u | rgb[3 * i] << 16 | rgb[3 * i + 1] << 8 | rgb[3 * i + 2];
    return pm;
}

std::vector<std::string> GameEnv(const Home& home, bool software) {
    std::vector<std::string> env{"HOME=" + home.path,
                                 "SDL_AUDIODRIVER=dummy",
                                 "LD_PRELOAD=" + kShim,
                                 "QV_PRESENT_LOG=" + home.Log(),
                                 "QV_PRESENT_SHOT=" + home.Shot(),
                                 "QV_PRESENT_SHOT_REQUEST=" + home.ShotRequest()};
    env.push_back(std::string("SDL_RENDER_DRIVER=") + (software ? "software" : "opengl"));
    if (!software) env.push_back("LIBGL_ALWAYS_SOFTWARE=1");
    // Mesa's own setting of its rendering threads, for trying other counts by hand.
    if (const char* threads = std::getenv("LP_NUM_THREADS")) env.push_back(std::string("LP_NUM_THREADS=") + threads);
    return bench::Xvfb::Env(env);
}

// The game folder whose program a benchmark runs: this build's, or the baseline's.
std::string ProgramOf(bool baseline) {
    if (!baseline) return QV_GAME_DIR "/quarneth";
    const char* dir = std::getenv("QV_BENCH_BASELINE");
    return std::string(dir ? dir : "") + "/quarneth";
}

struct GameProcess {
    pid_t pid = 0;
    ~GameProcess() { bench::Stop(pid); }
};

// One run: an X server, a scratch home, and the program started in its folder (it finds
// its archives there) up to its launch window. `error` says why when it did not come.
struct Session {
    bench::Xvfb x;
    Home home;
    GameProcess game;
    std::string launch; // the launch window
    std::string error;

    Session(const std::string& program, bool software, bool full) : home(full) {
        g_to_window = full ? 1024.0 / 800.0 : 1;
        if (!x.Ok()) {
            error = x.Error();
            return;
        }
        const std::string cwd = fs::path(program).parent_path();
        std::error_code ec;
        const fs::path old = fs::current_path(ec);
        fs::current_path(cwd, ec);
        if (ec) {
            error = "no game folder at " + cwd;
            return;
        }
        game.pid = bench::StartProcess({program}, GameEnv(home, software), home.path + "/game.log");
        fs::current_path(old, ec);
        if (game.pid == 0) {
            error = "cannot start " + program;
            return;
        }
        if (bench::Xvfb::WaitForWindow(LAUNCH_WINDOW, 120).empty()) {
            std::ifstream in(home.path + "/game.log");
            const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            error = std::string("no launch window; the game ") + (bench::Running(game.pid) ? "runs" : "ended") +
                    ", its output: " + said.substr(0, 400);
            return;
        }
        // It may still be settling: the window is looked up again once it has.
        Pause(0.5);
        launch = bench::Xvfb::WaitForWindow(LAUNCH_WINDOW, 1);
        if (launch.empty()) error = "the launch window went";
    }
};

// From the launch window through the intro to the main menu; the game's window, or empty
// with `error` saying why.
std::string ToMainMenu(Session& run, std::string& error) {
    const Home& home = run.home;
    const GameProcess& game = run.game;
    // LAUNCH, clicked again while the launch window stays (a loaded machine may take its
    // time to show it ready). The launch window is never full screen.
    const double scale = g_to_window;
    g_to_window = 1;
    std::string win;
    for (int tries = 0; tries < 12 && win.empty(); ++tries) {
        if (!bench::Xvfb::WaitForWindow(LAUNCH_WINDOW, 0).empty()) Click(run.launch, 165, 420);
        win = bench::Xvfb::WaitForWindow(GAME_WINDOW, 10);
    }
    g_to_window = scale;
    if (win.empty()) {
        error = "the game's window did not open";
        return "";
    }
    // The intro: Space skips it once it runs.
    std::size_t base = ReadLog(home.Log()).size();
    if (!WaitFrames(home, game.pid, base, 20, 60)) {
        error = "the intro did not run";
        return "";
    }
    MoveTo(win, 700, 560);
    Tap("space");
    base = ReadLog(home.Log()).size();
    if (!WaitFrames(home, game.pid, base, 30, 60)) {
        error = "no main menu";
        return "";
    }
    return win;
}

// The pace a player was promised: 60 presents a second, give or take 2.
bool AtSixty(double fps) {
    return fps >= 58 && fps <= 62;
}

void Play(benchmark::State& state, bool baseline, bool software, bool full) {
    const std::string program = ProgramOf(baseline);
    if (!fs::exists(program)) return state.SkipWithError(("no program at " + program).c_str());
    Phase idle, walk;
    long peak_kb = 0;
    for (auto _ : state) {
        Session run(program, software, full);
        if (!run.error.empty()) return state.SkipWithError(run.error.c_str());
        const Home& home = run.home;
        const GameProcess& game = run.game;
        std::string error;
        const std::string win = ToMainMenu(run, error);
        if (win.empty()) return state.SkipWithError(error.c_str());
        // The main menu: New Game, then its fade of 255 frames into the character editor.
        Click(win, 400, 380);
        std::size_t base = ReadLog(home.Log()).size();
        if (!WaitFrames(home, game.pid, base, 300, 120)) return state.SkipWithError("no character editor");
        // F1: the premade fighter; then the map and its awakening of 210 frames.
        Tap("F1");
        base = ReadLog(home.Log()).size();
        if (!WaitFrames(home, game.pid, base, 300, 120)) return state.SkipWithError("the game did not begin");
        MoveTo(win, 700, 300);
        Pause(1);

        // Idle, with one frame read back to see where the game is.
        const double idle_from = Now();
        std::ofstream(home.ShotRequest()).put('\n');
        Pause(IDLE_S);
        const double idle_to = Now();
        const auto shot = ReadPpm(home.Shot());
        if (!shot) return state.SkipWithError("no frame could be read back");
        const std::string kept = std::string(QV_BENCH_OUT_DIR) + "/window_" + (software ? "software" : "opengl") +
                                 (full ? "_full" : "") + (baseline ? "_baseline" : "") + ".png";
        plat::SavePixmapPNG(*shot, kept);
        const double diff = ButtonsDifference(*shot);
        if (diff > 12)
            return state.SkipWithError(
                ("the frame read back does not show the map's heads-up display: " + kept).c_str());

        // Walking north up the road, the left button held.
        MoveTo(win, 300, 40);
        bench::Xvfb::Xdo({"mousedown", "1"});
        Pause(0.5);
        const double walk_from = Now();
        Pause(WALK_S);
        const double walk_to = Now();
        bench::Xvfb::Xdo({"mouseup", "1"});
        peak_kb = std::max(peak_kb, bench::PeakKbOf(game.pid));
        if (!bench::Running(game.pid)) return state.SkipWithError("the game ended during play");

        const auto log = ReadLog(home.Log());
        idle = Figures(log, idle_from, idle_to);
        walk = Figures(log, walk_from, walk_to);
        if (idle.frames < 10 || walk.frames < 10) return state.SkipWithError("too few frames presented");
        if (!AtSixty(idle.fps) || !AtSixty(walk.fps)) {
            char said[160];
            std::snprintf(said, sizeof said, "not at 60 +- 2 frames a second: idle %.1f, walking %.1f", idle.fps,
                          walk.fps);
            return state.SkipWithError(said);
        }
        state.SetIterationTime(idle_to - idle_from + walk_to - walk_from);
    }
    state.counters["idle_fps"] = idle.fps;
    state.counters["idle_cpu_ms"] = idle.cpu_ms;
    state.counters["idle_present_ms"] = idle.present_ms;
    state.counters["walk_fps"] = walk.fps;
    state.counters["walk_cpu_ms"] = walk.cpu_ms;
    state.counters["walk_present_ms"] = walk.present_ms;
    state.counters["peak_MB"] = static_cast<double>(peak_kb) / 1024.0;
}

void LaunchMenuIdle(benchmark::State& state, bool baseline) {
    const std::string program = ProgramOf(baseline);
    if (!fs::exists(program)) return state.SkipWithError(("no program at " + program).c_str());
    double share = 0;
    for (auto _ : state) {
        Session run(program, false, false);
        if (!run.error.empty()) return state.SkipWithError(run.error.c_str());
        const GameProcess& game = run.game;
        // The pointer rests over the launch window, away from its rows.
        MoveTo(run.launch, 20, 100);
        Pause(1.5);
        const double cpu0 = bench::CpuSecondsOf(game.pid), t0 = Now();
        Pause(4);
        const double cpu1 = bench::CpuSecondsOf(game.pid), t1 = Now();
        if (!bench::Running(game.pid)) return state.SkipWithError("the game ended in the launch menu");
        if (bench::Xvfb::WaitForWindow(LAUNCH_WINDOW, 1).empty())
            return state.SkipWithError("the launch menu is no longer shown");
        share = (cpu1 - cpu0) / (t1 - t0);
        state.SetIterationTime(t1 - t0);
    }
    state.counters["core_percent"] = share * 100;
}

// The main menu with nobody touching it: the share of a core the process takes, at the
// pace of 60 frames a second, its picture on the screen.
void MainMenuIdle(benchmark::State& state, bool baseline, bool software, bool full) {
    const std::string program = ProgramOf(baseline);
    if (!fs::exists(program)) return state.SkipWithError(("no program at " + program).c_str());
    double share = 0;
    Phase menu;
    for (auto _ : state) {
        Session run(program, software, full);
        if (!run.error.empty()) return state.SkipWithError(run.error.c_str());
        std::string error;
        const std::string win = ToMainMenu(run, error);
        if (win.empty()) return state.SkipWithError(error.c_str());
        // The pointer rests on the landscape, away from the rows.
        MoveTo(win, 120, 300);
        Pause(1.5);
        const double cpu0 = bench::CpuSecondsOf(run.game.pid), t0 = Now();
        std::ofstream(run.home.ShotRequest()).put('\n');
        Pause(4);
        const double cpu1 = bench::CpuSecondsOf(run.game.pid), t1 = Now();
        if (!bench::Running(run.game.pid)) return state.SkipWithError("the game ended in the main menu");
        share = (cpu1 - cpu0) / (t1 - t0);
        menu = Figures(ReadLog(run.home.Log()), t0, t1);
        const auto shot = ReadPpm(run.home.Shot());
        if (!shot || !WholeScreen(*shot)) return state.SkipWithError("no frame of the menu could be read back");
        const std::string kept = std::string(QV_BENCH_OUT_DIR) + "/main_menu_" + (software ? "software" : "opengl") +
                                 (full ? "_full" : "") + (baseline ? "_baseline" : "") + ".png";
        plat::SavePixmapPNG(*shot, kept);
        // The rows' labels stand light on the dark landscape: the middle of "New Game".
        int light = 0;
        for (int x = 330; x < 470; ++x) {
            const std::uint32_t p = GamePixel(*shot, x, 380);
            if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) > 300) ++light;
        }
        if (light < 5) return state.SkipWithError(("the menu's rows are not on the screen: " + kept).c_str());
        if (!AtSixty(menu.fps)) {
            char said[128];
            std::snprintf(said, sizeof said, "the menu is not at 60 +- 2 frames a second: %.1f (%.1f %% of a core)",
                          menu.fps, share * 100);
            return state.SkipWithError(said);
        }
        state.SetIterationTime(t1 - t0);
    }
    state.counters["core_percent"] = share * 100;
    state.counters["fps"] = menu.fps;
}

void Register() {
    const bool with_baseline = std::getenv("QV_BENCH_BASELINE") != nullptr;
    for (bool baseline : {false, true}) {
        if (baseline && !with_baseline) continue;
        const std::string who = baseline ? "/baseline" : "";
        for (bool software : {true, false})
            for (bool full : {false, true}) {
                const std::string mode = std::string(software ? "/software" : "/opengl") + (full ? "/full" : "/window");
                benchmark::RegisterBenchmark(("BM_Window_Play" + mode + who).c_str(),
                                             [=](benchmark::State& s) { Play(s, baseline, software, full); })
                    ->UseManualTime()
                    ->Iterations(1)
                    ->Unit(benchmark::kSecond);
                benchmark::RegisterBenchmark(("BM_MainMenu_Idle" + mode + who).c_str(),
                                             [=](benchmark::State& s) { MainMenuIdle(s, baseline, software, full); })
                    ->UseManualTime()
                    ->Iterations(1)
                    ->Unit(benchmark::kSecond);
            }
        benchmark::RegisterBenchmark(("BM_LaunchMenu_Idle" + who).c_str(),
                                     [baseline](benchmark::State& s) { LaunchMenuIdle(s, baseline); })
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
}
[[maybe_unused]] const bool registered = (Register(), true);

} // namespace
