// Opening a conversation with a tree of 200 branches over the premade fighter on "35" (the
// built game folder), as a player pays for it: NPC_INTERACT reads the tree from the
// embedded files, resolves and lays out the first step, draws it over the game screen with
// the software renderer and presents it. Timed from the call to that first present; the
// pick that ends the conversation comes in its second frame, untimed. Figures:
//   BM_OpenConversation/0           headless (SDL's dummy driver);
//   BM_OpenConversation/1           in a window on an X server of its own (Xvfb, the display
//                                   QV_BENCH_DISPLAY names), presented to it;
//   BM_OpenConversation_FirstOfRun  headless, the screen's pictures not yet decoded, as the
//                                   first conversation of a run pays for it;
//   BM_TreeAndFirstLayout           the tree read and the first step laid out alone.
#include "bench/first_present.h"
#include "bench/quick_start.h"
#include "creatures/entity.h"
#include "dialogue/conversation.h"
#include "dialogue/npc_interact.h"
#include "dialogue/screen_pictures.h"
#include "platform/input.h"
#include "platform/stream.h"
#include "shell/system.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace qv;

constexpr int BRANCHES = 200;

// The person who speaks the benchmark's tree: the first person without a tree of the
// game's, 0 when every one has one.
int Free_Person() {
    for (int id = 51; id <= 96; ++id)
        if (!plat::IncbinPtr("incbin/" + std::to_string(id) + ".tre")) return id;
    return 0;
}

// Two openings and forty nodes of five responses; the responses of node 2 end the
// conversation once picked.
const plat::Bytes& Tree() {
    static const plat::Bytes tree = [] {
        auto buf = std::make_shared<plat::BufferStream>();
        plat::LEStream out(buf);
        for (int i = 0; i < BRANCHES; ++i) {
            TBranch b;
            b.BRANCH_ID = i;
            b.NODE_ID = i < 2 ? i : 2 + i % 40;
            b.Child_Node = i < 2 ? 2 : 2 + (i + 1) % 40;
            b.Response =
                "A response of some length, as the people of the world give them, number " + std::to_string(i) + ".";
            b.Statement = i % 40 == 0 ? ""
                                      : "Well met, $. The road east is long and the bridge is tolled, so mind your "
                                        "purse and your temper.\n\nThe smith may need a hand with his order.";
            Save_Branch(b, out);
        }
        return buf->Data();
    }();
    return tree;
}

// The person, beside the player on "35", with the tree registered; null when the game did
// not start.
std::shared_ptr<TEntity> Speaker() {
    static std::shared_ptr<TEntity> person = []() -> std::shared_ptr<TEntity> {
        if (!qvbench::Quick_Start_On_35()) return nullptr;
        const int id = Free_Person();
        if (id == 0 || !plat::RegisterIncbin("incbin/" + std::to_string(id) + ".tre", Tree().data(), Tree().size()))
            return nullptr;
        auto e = std::make_shared<TEntity>();
        e->ID = id;
        e->Name = "Bench";
        e->Action = ACTION_READY;
        e->Portrait = 6;
        e->Tile = Player->Tile + 1;
        return e;
    }();
    return person;
}

// Openings until the state ends, each timed to its first present; `fresh` forgets the
// screen's pictures before each.
void Open(benchmark::State& state, qvbench::Screen screen, bool fresh) {
    const auto person = Speaker();
    if (!person) return state.SkipWithError("the game folder is not built, or the quick start failed");
    if (const std::string error = qvbench::Use_Screen(screen); !error.empty())
        return state.SkipWithError(error.c_str());
    plat::gfx::SetRasterEnabled(true);
    const int memory = person->ID - 50;
    int frames = 0;
    bool two_frames_each = true;
    // Met before: branch 1, whose first response ends the conversation. Each present
    // presses on response 1 afresh, so the frame after the first picks it.
    const auto one = [&] {
        Sys->NPCHistory[static_cast<std::size_t>(memory)] = 1;
        const int ticks = Sys->TGTicks;
        const auto seconds = qvbench::Seconds_To_First_Present([&] { NPC_INTERACT(person); },
                                                               [](int) {
                                                                   plat::input::InjectMouseMove(10, 310);
                                                                   plat::input::InjectMouseButton(1, false);
                                                                   plat::input::InjectMouseButton(1, true);
                                                               });
        plat::input::InjectMouseButton(1, false);
        frames += Sys->TGTicks - ticks;
        two_frames_each = two_frames_each && seconds && Sys->TGTicks - ticks == 2;
        return seconds.value_or(0);
    };
    // One untimed: the display's textures are made.
    one();
    for (auto _ : state) {
        if (fresh) Reset_Dialogue_Run_State();
        state.SetIterationTime(one());
    }
    plat::gfx::SetRasterEnabled(false);
    if (!two_frames_each)
        state.SkipWithError(("a conversation did not end in its second frame: " + std::to_string(frames) +
                             " frames for " + std::to_string(state.iterations() + 1) + (GameFont ? "" : ", no font"))
                                .c_str());
}

void BM_OpenConversation(benchmark::State& state) {
    Open(state, state.range(0) == 0 ? qvbench::Screen::Headless : qvbench::Screen::Xvfb, false);
}
BENCHMARK(BM_OpenConversation)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_OpenConversation_FirstOfRun(benchmark::State& state) {
    Open(state, qvbench::Screen::Headless, true);
}
BENCHMARK(BM_OpenConversation_FirstOfRun)->Unit(benchmark::kMillisecond)->UseManualTime();

// The conversation's own work before its first frame: the tree read, the first step
// resolved and laid out in GameFont.
void BM_TreeAndFirstLayout(benchmark::State& state) {
    const auto person = Speaker();
    if (!person) return state.SkipWithError("the game folder is not built, or the quick start failed");
    std::size_t responses = 0;
    for (auto _ : state) {
        const auto bytes = plat::LoadBytes(Tree_Url(person->ID));
        const auto tree = Read_Tree(*bytes);
        const TStep step = Resolve_Step(*tree, 1, Player->Name, Branch_Visible);
        const TStepLayout layout = Layout_In_GameFont(step);
        responses = step.Responses.size();
        benchmark::DoNotOptimize(layout.E);
    }
    if (responses != 4) state.SkipWithError("the first step offers four responses");
}
BENCHMARK(BM_TreeAndFirstLayout)->Unit(benchmark::kMillisecond);

} // namespace
