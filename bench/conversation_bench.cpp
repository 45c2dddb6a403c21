// Opening a conversation with a tree of 200 branches: the tree read from the embedded
// files, the first step resolved, laid out in GameFont and drawn over the game screen and
// presented, then a response picked that ends it. Run headless (SDL_VIDEODRIVER=dummy).
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "dialogue/conversation.h"
#include "dialogue/npc_interact.h"
#include "items/item.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/stream.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "ui/pointer.h"
#include "world/map_model.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace qv;

constexpr int PERSON = 90;
constexpr int BRANCHES = 200;

void Once() {
    static bool done = false;
    if (done) return;
    done = true;
    plat::UseHeadlessDrivers();
    plat::Startup();
    plat::gfx::OpenDisplay(800, 600, 0, 60);
    GFXpath = QV_GAME_DIR "/../content/art/";
    GameFont = plat::gfx::LoadImageFont(QV_GAME_DIR "/../content/fonts/f1.ttf", 12, plat::gfx::SMOOTHFONT);
    static plat::Bytes tree = [] {
        auto buf = std::make_shared<plat::BufferStream>();
        plat::LEStream out(buf);
        for (int i = 0; i < BRANCHES; ++i) {
            TBranch b;
            b.BRANCH_ID = i;
            b.NODE_ID = i < 2 ? i : 2 + i % 40;
            b.Child_Node = i < 2 ? 2 : 2 + (i + 1) % 40;
            b.Response =
                "A response of some length, as the people of the world give them, number " + std::to_string(i) + ".";
            // The responses of node 2 end the conversation once picked.
            b.Statement = i % 40 == 0 ? ""
                                      : "Well met, $. The road east is long and the bridge is tolled, so mind your "
                                        "purse and your temper.\n\nThe smith may need a hand with his order.";
            Save_Branch(b, out);
        }
        return buf->Data();
    }();
    plat::RegisterIncbin("incbin/" + std::to_string(PERSON) + ".tre", tree.data(), tree.size());
    Sys = std::make_shared<TSystem>();
    Player = std::make_shared<TEntity>();
    Player->Name = "Brannoc";
    Player->Tile = TileAt(50, 100);
    Player_Inventory.clear();
    for (int i = 0; i < PLAYER_INVENTORY_ENTRIES; ++i) Player_Inventory.push_back(std::make_shared<TItem>());
}

void BM_OpenConversation(benchmark::State& state) {
    Once();
    auto person = std::make_shared<TEntity>();
    person->ID = PERSON;
    person->Action = ACTION_READY;
    person->Portrait = 6;
    const int ticks = Sys->TGTicks;
    for (auto _ : state) {
        // A fresh press on response 1, whose branch ends the conversation after its frame.
        plat::input::InjectMouseMove(10, 310);
        plat::input::InjectMouseButton(1, false);
        plat::input::InjectMouseButton(1, true);
        Sys->NPCHistory[PERSON - 50] = 1;
        NPC_INTERACT(person);
    }
    // Each opening drew and presented its first step once, and the pick ended it.
    if (Sys->TGTicks - ticks != static_cast<int>(state.iterations()) || Sys->Quest[0] != 0)
        state.SkipWithError(("a conversation did not show exactly one frame: " + std::to_string(Sys->TGTicks - ticks) +
                             " frames for " + std::to_string(state.iterations()) + (GameFont ? "" : ", no font"))
                                .c_str());
}
BENCHMARK(BM_OpenConversation)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The conversation's own work before its first frame: the tree read, the first step
// resolved and laid out in GameFont.
void BM_TreeAndFirstLayout(benchmark::State& state) {
    Once();
    std::size_t responses = 0;
    for (auto _ : state) {
        const auto bytes = plat::LoadBytes("incbin::incbin/" + std::to_string(PERSON) + ".tre");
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
