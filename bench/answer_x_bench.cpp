// How soon a player sees the answer to his click: the game in its window on an X server of
// the benchmark's own (Xvfb, QV_BENCH_DISPLAY), the software renderer, 60 Hz, the main loop
// running as in play with the premade fighter on "35" and a person beside him. The click is
// sent to the server at a moment drawn at random within a frame; the time runs from the
// moment it was sent to the moment the screen's first frame has been presented.
//   BM_Click_To_Conversation/prompt:P/first:F  a click on the person, to the conversation;
//   BM_Response_To_Trade/prompt:P/first:F      a click on the conversation's response that
//                                              opens Gunther's trade, to the trade screen.
// prompt:2 as the game now presents: those frames at once (Present_Promptly), and the frame
// during which the click came in at once too (plat::gfx::SetPressesCutTheWait); prompt:1
// those frames at once but the frame of the click waiting for the display's beat, as the
// game did before; prompt:0 every frame waiting for the beat, as before that; first:1 the
// screens' pictures forgotten before each opening, as the first opening of a run met them
// before, first:2 forgotten and kept again as the start-up now keeps them
// (Keep_Screen_Pictures). Counters: mean_ms, max_ms
// over the openings.
// A run ends with an error when an opening does not show its screen within two seconds.
#include "bench/quick_start_x.h"

#include "creatures/entity.h"
#include "creatures/entity_factory.h"
#include "dialogue/conversation.h"
#include "dialogue/npc_interact.h"
#include "dialogue/screen_pictures.h"
#include "dialogue/tree/branch.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/stream.h"
#include "shell/program/main_loop.h"
#include "shell/prompt_frames.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "ui/pointer.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <random>
#include <string>
#include <thread>

namespace {

using namespace qv;
using Clock = std::chrono::steady_clock;

enum class Opening { Conversation, Trade };

// One opening and one response; the response runs `script` and ends the conversation.
plat::Bytes Tree(const std::string& script) {
    auto buf = std::make_shared<plat::BufferStream>();
    plat::LEStream out(buf);
    // Branches 0 and 1 open (first meeting, met before) on node 2, whose one response,
    // branch 2, leads to node 9, which offers nothing: the conversation ends.
    for (int i = 0; i < 3; ++i) {
        TBranch b;
        b.BRANCH_ID = i;
        b.NODE_ID = i < 2 ? 100 : 2;
        b.Child_Node = i < 2 ? 2 : 9;
        if (i < 2) b.Statement = "Well met, $. The road east is long and the bridge is tolled.";
        if (i == 2) {
            b.Response = "Show me what you sell.";
            b.Script = script;
        }
        Save_Branch(b, out);
    }
    return buf->Data();
}

struct Scene {
    std::string error;
    std::shared_ptr<TEntity> person;
    int person_x = 0, person_y = 0;     // the centre of the person's cell on the screen
    int response_x = 0, response_y = 0; // a point on the conversation's response
    std::string window;                 // the game's window, for xdotool
    std::string panel;                  // the name of the conversation's panel picture
};

// The game on X, a person with a tree beside the player; made once.
Scene& The_Scene() {
    static Scene scene = [] {
        Scene s;
        ::setenv("SDL_RENDER_DRIVER", "software", 1);
        if (const std::string& e = qvbench::Start_On_X(); !e.empty()) {
            s.error = e;
            return s;
        }
        // An 800 x 600 window at 60 Hz, whatever the launch settings chose.
        if (!plat::gfx::OpenDisplay(800, 600, 0, 60)) {
            s.error = "the game's window did not open";
            return s;
        }
        // A few passes as in play, so that the view has settled on the player.
        for (int i = 0; i < 5; ++i) Main_Loop_Pass();
        int id = 0;
        for (int i = 51; i <= 96 && id == 0; ++i)
            if (!plat::IncbinPtr("incbin/" + std::to_string(i) + ".tre")) id = i;
        static const plat::Bytes tree = Tree("init_trade gunther");
        if (id == 0 || !plat::RegisterIncbin("incbin/" + std::to_string(id) + ".tre", tree.data(), tree.size())) {
            s.error = "no person to give the tree to";
            return s;
        }
        // The cell under a point right of the player, found as the pointer finds it.
        for (const auto& [x, y] : {std::pair{338, 247}, {234, 247}, {312, 260}, {260, 260}, {312, 234}}) {
            plat::input::InjectMouseMove(x, y);
            plat::input::PollFrame();
            Pointer.UpdatePointer();
            const int t = Pointer.Tile;
            if (!ValidTile(t) || t == Player->Tile || Map_Tile[t].Base == 0 || Map_Tile[t].Obj != 0 ||
                Map_Tile[t].Barrier != BARRIER_FREE || CheckBit(Map_Tile[t].Flag, TILE_OCCUPIED))
                continue;
            auto e = Generate_Entity(id, t);
            if (!e) break;
            e->Alignment = ALIGN_FRIENDLY;
            e->Action = ACTION_READY;
            Entity_List.push_back(e);
            s.person = e;
            s.person_x = x;
            s.person_y = y;
            break;
        }
        if (!s.person) {
            s.error = "no free cell beside the player for the person";
            return s;
        }
        const auto branches = Read_Tree(tree);
        const TStep step = Resolve_Step(*branches, 0, Player->Name, Branch_Visible);
        const std::vector<int> edges = Layout_In_GameFont(step).Box_Edges();
        if (edges.size() < 2) {
            s.error = "the conversation offers no response";
            return s;
        }
        s.response_x = 200;
        s.response_y = (edges[0] + edges[1]) / 2;
        s.window = bench::Xvfb::WaitForWindow(plat::sys::AppTitle(), 5);
        if (s.window.empty()) s.error = "the game's window was not found";
        s.panel = Screen_Picture(PIC_BIG_TEXT_WINDOW) ? Screen_Picture(PIC_BIG_TEXT_WINDOW)->name : "";
        return s;
    }();
    return scene;
}

// Whether the frame just presented was the conversation's: it drew the panel.
bool Drew(const std::string& name) {
    for (const auto& c : plat::gfx::DrawLog())
        if (c.kind == plat::gfx::DrawKind::Image && c.name == name) return true;
    return false;
}

// A click of the left button sent straight to the server through its test extension, so
// that the moment it leaves is known (xdotool takes a hundred milliseconds to start under
// load, and where in them its click falls is not). Loaded at run time: the game does not
// link X.
class X_Clicker {
public:
    X_Clicker() {
        x11_ = dlopen("libX11.so.6", RTLD_NOW | RTLD_GLOBAL);
        xtst_ = dlopen("libXtst.so.6", RTLD_NOW);
        if (!x11_ || !xtst_) return;
        open_ = reinterpret_cast<OpenDisplay>(dlsym(x11_, "XOpenDisplay"));
        flush_ = reinterpret_cast<Flush>(dlsym(x11_, "XFlush"));
        button_ = reinterpret_cast<FakeButton>(dlsym(xtst_, "XTestFakeButtonEvent"));
        if (open_ && flush_ && button_) display_ = open_(bench::DisplayName().c_str());
    }
    bool Ok() const { return display_ != nullptr; }
    // Presses and lets go; gives the moment the press was sent.
    double Click() {
        button_(display_, 1, 1, 0);
        flush_(display_);
        const double at = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
        button_(display_, 1, 0, 0);
        flush_(display_);
        return at;
    }

private:
    using OpenDisplay = void* (*)(const char*);
    using Flush = int (*)(void*);
    using FakeButton = int (*)(void*, unsigned, int, unsigned long);
    void* x11_ = nullptr;
    void* xtst_ = nullptr;
    OpenDisplay open_ = nullptr;
    Flush flush_ = nullptr;
    FakeButton button_ = nullptr;
    void* display_ = nullptr;
};

// In a thread of its own: the pointer moved first when asked (xdotool, untimed), then after
// `delay` the click, whose moment goes to `at`.
std::thread Click_Later(X_Clicker& clicker, Clock::duration delay, std::vector<std::string> move,
                        std::atomic<double>& at) {
    return std::thread([&clicker, delay, move = std::move(move), &at] {
        if (!move.empty()) bench::Xvfb::Xdo(move);
        std::this_thread::sleep_for(delay);
        at = clicker.Click();
    });
}

void Measure(benchmark::State& state, Opening opening) {
    Scene& s = The_Scene();
    if (!s.error.empty()) return state.SkipWithError(s.error.c_str());
    static X_Clicker clicker;
    if (!clicker.Ok()) return state.SkipWithError("no X test extension to click with");
    Allow_Prompt_Presents(state.range(0) != 0);
    plat::gfx::SetPressesCutTheWait(state.range(0) == 2);
    const auto first_of_run = state.range(1);
    std::mt19937 chance(44);
    std::uniform_real_distribution<double> within_frame(0.0, 1.0 / 60.0);
    const auto seconds_now = [] { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); };
    double total = 0, most = 0;
    int openings = 0;
    bool right = true;
    plat::gfx::StartDrawLog();
    for (auto _ : state) {
        if (first_of_run != 0) Reset_Dialogue_Run_State();
        if (first_of_run == 2) Keep_Screen_Pictures();
        Sys->NPCHistory[static_cast<std::size_t>(s.person->ID - 50)] = 0;
        // The pointer rests on the person for a few frames before the click.
        bench::Xvfb::Xdo({"mousemove", "--window", s.window, std::to_string(s.person_x), std::to_string(s.person_y)});
        std::atomic<double> click_at{0}, response_at{0};
        std::optional<double> shown;
        std::thread response;
        // The input that closes what was opened, untimed: once the conversation has been
        // timed, its response pressed and let go in turns (its script opens the trade; a
        // trade's own opening is xdotool's click), and Esc likewise while the trade shows.
        bool pressed = false, escape = false;
        plat::gfx::SetFlipHook([&] {
            const double now = seconds_now();
            const bool conversation = Drew(s.panel), trade = Sys->WINDOW_TRADE != 0;
            plat::gfx::ClearDrawLog();
            if (click_at > 0 && !shown) {
                if (opening == Opening::Conversation && conversation) shown = now - click_at;
                if (opening == Opening::Trade && trade && response_at > 0) shown = now - response_at;
            }
            if (opening == Opening::Trade && conversation && !response.joinable())
                response = Click_Later(
                    clicker,
                    std::chrono::duration_cast<Clock::duration>(
                        std::chrono::duration<double>(0.1 + within_frame(chance))),
                    {"mousemove", "--window", s.window, std::to_string(s.response_x), std::to_string(s.response_y)},
                    response_at);
            if (conversation && opening == Opening::Conversation && shown) {
                pressed = !pressed;
                plat::input::InjectMouseMove(s.response_x, s.response_y);
                plat::input::InjectMouseButton(1, pressed);
            }
            if (trade || escape) {
                escape = trade && !escape;
                plat::input::InjectKey(27, escape);
                // The Esc typed for the trade is not the map's, which would open the options.
                if (!trade) plat::input::FlushKeys();
            }
        });
        std::thread click = Click_Later(
            clicker,
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(0.1 + within_frame(chance))), {},
            click_at);
        const auto until = Clock::now() + std::chrono::seconds(2);
        while (!shown && Clock::now() < until) Main_Loop_Pass();
        click.join();
        if (response.joinable()) response.join();
        // Whatever was opened is closed by now; a frame or two for the keys to go up.
        for (int i = 0; i < 3; ++i) Main_Loop_Pass();
        plat::gfx::SetFlipHook(nullptr);
        plat::input::InjectKey(27, false);
        plat::input::InjectMouseButton(1, false);
        // The real pointer has not moved from the person, so X reports no move back there:
        // the pointer the response was pressed at is put back by hand.
        plat::input::InjectMouseMove(s.person_x, s.person_y);
        for (int i = 0; i < 2; ++i) Main_Loop_Pass();
        if (!shown) {
            right = false;
            break;
        }
        state.SetIterationTime(*shown);
        total += *shown;
        most = std::max(most, *shown);
        ++openings;
    }
    plat::gfx::StopDrawLog();
    Allow_Prompt_Presents(true);
    plat::gfx::SetPressesCutTheWait(true);
    if (!right) return state.SkipWithError("an opening did not show its screen within two seconds");
    state.counters["mean_ms"] = 1000.0 * total / openings;
    state.counters["max_ms"] = 1000.0 * most;
}

void BM_Click_To_Conversation(benchmark::State& state) {
    Measure(state, Opening::Conversation);
}
void BM_Response_To_Trade(benchmark::State& state) {
    Measure(state, Opening::Trade);
}
BENCHMARK(BM_Click_To_Conversation)
    ->ArgNames({"prompt", "first"})
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}})
    ->Iterations(12)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Response_To_Trade)
    ->ArgNames({"prompt", "first"})
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}})
    ->Iterations(12)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
