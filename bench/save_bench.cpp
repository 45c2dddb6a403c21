// Saving and loading a full map (2,000 object records, 200 creatures) into and out of the
// cache, and one whole quick save with its load, every file flushed to the disk.
#include "creatures/entity.h"
#include "creatures/entity_factory.h"
#include "persistence/load_game.h"
#include "persistence/map_load.h"
#include "persistence/save_folder.h"
#include "persistence/save_game.h"
#include "persistence/save_world.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/pixmap.h"
#include "platform/platform.h"
#include "platform/stream.h"
#include "platform/sys.h"
#include "shell/game_state.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "world/map_model.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace qv;

constexpr int OBJECTS = 2000;
constexpr int CREATURES = 200;
constexpr int NOXIMANDER = 4;

std::string Scratch() {
    static const std::string dir = [] {
        std::string tmpl = (std::filesystem::temp_directory_path() / "qv_save_bench_XXXXXX").string();
        const char* made = ::mkdtemp(tmpl.data());
        return std::string(made ? made : "/tmp/qv_save_bench");
    }();
    return dir;
}

void Once() {
    static bool done = false;
    if (done) return;
    done = true;
    plat::UseHeadlessDrivers();
    plat::sys::SetHeadless(true);
    plat::Startup();
    static std::string sheet = [] {
        std::ifstream in(std::string(QV_SOURCE_DIR) + "/content/embedded/entities.csv", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }();
    plat::RegisterIncbin("incbin/entities.csv", reinterpret_cast<const std::uint8_t*>(sheet.data()), sheet.size());
    SavePath = Scratch() + "/";
    for (int n = 1; n <= SAVE_SLOTS; ++n) std::filesystem::create_directories(SaveSlot(n));
    std::filesystem::create_directories(MapStateCache());
    std::filesystem::create_directories(Scratch() + "/gfx");
    GFXpath = Scratch() + "/gfx/";
    plat::SavePixmapPNG(*plat::CreatePixmap(52 * 10, 52 * 12), GFXpath + "MO4.png");
    Sys = std::make_shared<TSystem>();
}

// A full map as the game holds it after a while in it.
void Full_Map() {
    Once();
    Reset_Game_State();
    Player = std::make_shared<TEntity>();
    // A character a load accepts: a name, a level and hit points.
    Player->Name = "Bench";
    Player->Current_Level = 1;
    Player->GROSS_HP = 20;
    Player->Current_HP = 20;
    Player->X = 50;
    Player->Y = 100;
    Player->Tile = TileAt(50, 100);
    Map_Filename = "bench";
    Map_Name = "Bench";
    for (int i = 0; i < OBJECTS; ++i) {
        auto r = std::make_shared<TTInfo>();
        r->Tile = 300 + i * 7;
        r->Description = "a chest";
        for (auto& item : r->Item) {
            item = std::make_shared<TItem>();
            item->Description = i % 2 ? "Random" : "";
        }
        Ext_Tile_List.push_back(r);
    }
    for (int i = 0; i < CREATURES; ++i) Entity_List.push_back(Generate_Entity(NOXIMANDER, 1000 + i * 50));
}

void BM_SaveWorld(benchmark::State& state) {
    Full_Map();
    for (auto _ : state) benchmark::DoNotOptimize(Save_World_Files());
}
BENCHMARK(BM_SaveWorld)->Unit(benchmark::kMillisecond);

void BM_LoadMapFromCache(benchmark::State& state) {
    Full_Map();
    Save_World_Files();
    for (auto _ : state) Load_Dungeon_Level("bench", 0);
}
BENCHMARK(BM_LoadMapFromCache)->Unit(benchmark::kMillisecond);

void BM_QuickSaveAndLoad(benchmark::State& state) {
    Full_Map();
    for (auto _ : state) {
        Save_Game(1);
        benchmark::DoNotOptimize(Load_Slot(1));
    }
}
BENCHMARK(BM_QuickSaveAndLoad)->Unit(benchmark::kMillisecond);

} // namespace
