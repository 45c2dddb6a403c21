// Opening the trade screen of Gunther, the merchant with the fullest stock, over the
// premade fighter on "35" (the built game folder), as a visit pays for it: Trade_Mode as
// init_trade calls it, from the call to the first frame presented (the stock made, both
// panel pictures taken, the first frame drawn with the software renderer); Esc then closes
// the screen, untimed. Figures:
//   BM_Trade_Open/file:0/xvfb:0      a restock from his list (four days since his last
//                                    visit), headless (SDL's dummy driver);
//   BM_Trade_Open/file:1/...         his file of 43 items read whole (the same day);
//   BM_Trade_Open/.../xvfb:1         in a window on an X server of its own (Xvfb, the
//                                    display QV_BENCH_DISPLAY names), presented to it;
//   BM_Trade_Open_FirstOfRun         a restock headless, the panel pictures not yet decoded,
//                                    as the first visit of a run pays for it;
//   BM_Trade_Restock                 his stock made from his list alone.
#include "bench/first_present.h"
#include "bench/quick_start.h"
#include "creatures/entity.h"
#include "dialogue/merchant_stock.h"
#include "dialogue/merchant_table.h"
#include "dialogue/screen_pictures.h"
#include "dialogue/trade_mode.h"
#include "platform/input.h"
#include "shell/system.h"
#include "ui/message_log.h"
#include "ui/pointer.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace qv;

const char* const KEY = "gunther";
constexpr int GUNTHERS_SLOTS = 43;

int Filled(const TMerchant& m) {
    int n = 0;
    for (const auto& item : m.item) n += item ? 1 : 0;
    return n;
}

bool Logged(const std::string& text) {
    for (const auto& line : Message_List)
        if (line->TextLine.find(text) != std::string::npos) return true;
    return false;
}

void Open(benchmark::State& state, bool restock, qvbench::Screen screen, bool fresh) {
    if (!qvbench::Quick_Start_On_35())
        return state.SkipWithError("the game folder is not built, or the quick start failed");
    if (const std::string error = qvbench::Use_Screen(screen); !error.empty())
        return state.SkipWithError(error.c_str());
    plat::gfx::SetRasterEnabled(true);
    Pointer.X = 600;
    Pointer.Y = 200;
    plat::input::InjectMouseMove(600, 200);
    // One visit untimed: the display's textures are made, and his file is as a visit
    // leaves it for the openings that read it.
    qvbench::Seconds_To_First_Present([] { Trade_Mode(KEY); }, [](int) { plat::input::InjectKey(27, true); });
    plat::input::InjectKey(27, false);
    bool right = true;
    for (auto _ : state) {
        if (fresh) Reset_Dialogue_Run_State();
        // Four days on, his file is stale and he restocks.
        if (restock) Sys->TGDays += 4;
        Message_List.clear();
        int filled = 0;
        const auto seconds = qvbench::Seconds_To_First_Present([] { Trade_Mode(KEY); },
                                                               [&](int) {
                                                                   filled = Merchant ? Filled(*Merchant) : 0;
                                                                   plat::input::InjectKey(27, true);
                                                               });
        plat::input::InjectKey(27, false);
        right = right && seconds && filled == GUNTHERS_SLOTS &&
                Logged(restock ? "I just got some new items" : "I don't believe I've gotten any new inventory");
        state.SetIterationTime(seconds.value_or(0));
    }
    plat::gfx::SetRasterEnabled(false);
    if (!right) state.SkipWithError("an opening did not show Gunther's 43 items with the line of a restock or a file");
}

void BM_Trade_Open(benchmark::State& state) {
    Open(state, state.range(0) == 0, state.range(1) == 0 ? qvbench::Screen::Headless : qvbench::Screen::Xvfb, false);
}
BENCHMARK(BM_Trade_Open)
    ->ArgNames({"file", "xvfb"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

void BM_Trade_Open_FirstOfRun(benchmark::State& state) {
    Open(state, true, qvbench::Screen::Headless, true);
}
BENCHMARK(BM_Trade_Open_FirstOfRun)->Unit(benchmark::kMillisecond)->UseManualTime();

// His stock made from his list: 43 items forged.
void BM_Trade_Restock(benchmark::State& state) {
    if (!qvbench::Quick_Start_On_35())
        return state.SkipWithError("the game folder is not built, or the quick start failed");
    int filled = 0;
    for (auto _ : state) {
        TMerchant m;
        Fill_Stock(m, *Find_Merchant(KEY));
        filled = Filled(m);
        benchmark::DoNotOptimize(m.item[1]);
    }
    if (filled != GUNTHERS_SLOTS) state.SkipWithError("his list fills 43 slots");
}
BENCHMARK(BM_Trade_Restock)->Unit(benchmark::kMicrosecond);

} // namespace
