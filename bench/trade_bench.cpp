// Opening the trade screen of Gunther, the merchant with the fullest stock, over the
// premade fighter on "35" (the built game folder), as a visit pays for it: the merchant's
// stock made (a restock from his list, or his file of 43 items read whole), both panel
// pictures loaded afresh, and the first frame drawn and presented. Figures:
//   BM_Trade_Open_Restock / BM_Trade_Open_File          the screen's set-up and first frame,
//                                                       rasterised by the software renderer;
//   BM_Trade_Open_Restock_GameWork / .._File_GameWork   the same with the layer's raster off;
//   BM_Trade_SetUp_Restock / BM_Trade_SetUp_File          the stock and pictures, no frame.
#include "bench/quick_start.h"
#include "content/catalogue.h"
#include "creatures/entity.h"
#include "dialogue/merchant_stock.h"
#include "dialogue/merchant_table.h"
#include "dialogue/trade_mode.h"
#include "persistence/map_load.h"
#include "platform/audio.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "shell/program/startup.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "ui/pointer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace qv;
namespace gfx = plat::gfx;

const char* const KEY = "gunther";

bool Game_Started() {
    static int state = 0; // 0 not tried, 1 ready, -1 failed
    if (state != 0) return state == 1;
    state = -1;
    if (!qvbench::Quick_Start_On_35()) return false;
    Pointer.X = 600;
    Pointer.Y = 200;
    // His file as a first visit leaves it.
    TMerchant stock;
    Fill_Stock(stock, *Find_Merchant(KEY));
    if (!Save_Merchant_File(MerchantStockFile(KEY), 0, stock)) return false;
    state = 1;
    return true;
}

// One opening: the stock, the pictures, the first frame; then the screen's globals as
// its exit leaves them.
void Open(bool restock, bool frame = true) {
    Sys->WINDOW_TRADE = 1;
    Merchant = std::make_shared<TMerchant>();
    const TMerchantRow& row = *Find_Merchant(KEY);
    if (restock) {
        Fill_Stock(*Merchant, row);
        Merchant->Gold = row.Start_Gold;
    } else if (const auto file = Load_Merchant_File(MerchantStockFile(KEY))) {
        Merchant->Gold = file->gold;
        for (std::size_t k = 0; k < file->items.size(); ++k) Merchant->item[k + 1] = file->items[k];
    }
    Inventory_Window = LoadPicture(PIC_INVENTORY_WINDOW);
    Trade_Menu = LoadPicture(PIC_TRADE_MENU);
    if (frame) {
        Draw_Game_Screen();
        gfx::DrawImage(Pointer.GFX[CURSOR_ARROW], static_cast<float>(Pointer.X), static_cast<float>(Pointer.Y), 0);
        gfx::Flip(0);
    }
    Sys->WINDOW_TRADE = 0;
    Merchant = nullptr;
    Trade_Menu = nullptr;
    Inventory_Window = nullptr;
}

void Run(benchmark::State& state, bool restock, bool raster, bool frame = true) {
    if (!Game_Started()) return state.SkipWithError("the game folder is not built, or the quick start failed");
    gfx::SetRasterEnabled(raster);
    Open(restock, frame);
    for (auto _ : state) Open(restock, frame);
    gfx::SetRasterEnabled(false);
}

void BM_Trade_Open_Restock(benchmark::State& state) {
    Run(state, true, true);
}
void BM_Trade_Open_File(benchmark::State& state) {
    Run(state, false, true);
}
void BM_Trade_Open_Restock_GameWork(benchmark::State& state) {
    Run(state, true, false);
}
void BM_Trade_Open_File_GameWork(benchmark::State& state) {
    Run(state, false, false);
}
// The set-up alone, without the frame: the stock and the two pictures.
void BM_Trade_SetUp_Restock(benchmark::State& state) {
    Run(state, true, false, false);
}
void BM_Trade_SetUp_File(benchmark::State& state) {
    Run(state, false, false, false);
}
BENCHMARK(BM_Trade_SetUp_Restock)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Trade_SetUp_File)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Trade_Open_Restock)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Trade_Open_File)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Trade_Open_Restock_GameWork)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Trade_Open_File_GameWork)->Unit(benchmark::kMillisecond);

} // namespace
