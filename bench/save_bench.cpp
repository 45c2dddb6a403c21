// Saving as a player pays for it, on "35" with the premade fighter (the developer's quick
// start against the built game folder and its picture archive), every file flushed to the
// disk of the scratch home. Every result is checked; a benchmark whose save or load failed
// reports an error instead of a time.
//   BM_SaveWorld          the current map written into the working cache;
//   BM_LoadMapFromCache   the current map read back from the cache;
//   BM_QuickSave/maps:M   F2's quick save into slot 1 with M maps in the cache (the current
//                         one and M - 1 left earlier), each save after the first changing
//                         the current map only, as a save during play does;
//   BM_QuickLoad/maps:M   loading that slot back: its files checked against its manifest,
//                         the current map's files, the game files and the merchants' parsed;
//   BM_QuickLoadWithoutManifest/maps:M
//                         the same slot without its manifest, as the build before manifests
//                         saved it: every map of it parsed and checked, as every load did.
// The growth is what matters: a save or a load with 18 maps over one with one.
//
// Results, Release, this machine under load, milliseconds of wall time (the disk's):
//                    1 map   6 maps   18 maps   18 / 1
//   QuickSave before  87.4    183      467       5.3     (every file copied and flushed)
//   QuickSave after   65.5    68.6     69.4      1.06    (unchanged files shared)
//
// Loads and saves, Release, this machine under load (30 and more), one run side by side,
// medians of three, milliseconds of wall time (of CPU time in brackets):
//                                 1 map        6 maps       18 maps       18 / 1
//   QuickLoadWithoutManifest      73.0 (64.4)  86.5 (75.7)  127 (106)     1.74 (1.65)
//   QuickLoad                     77.0 (61.7)  119 (63.9)   96.8 (69.7)   1.26 (1.13)
//   QuickSave (with manifests)    33.5 (12.3)  28.5 (13.9)  52.6 (17.3)   1.57 (1.41)
// (Without a manifest every map is parsed, as every load did before; with one, only the
// current map, and the slot's files are shared with the cache rather than written again.
// The wall times swing with the disk's flushes under the load beside them; an earlier run
// gave QuickLoad 84.2, 88.9 and 92.2, 1.10.)
#include "bench/quick_start.h"

#include "persistence/formats/slot_manifest.h"
#include "persistence/load_game.h"
#include "persistence/map_load.h"
#include "persistence/save_folder.h"
#include "persistence/save_game.h"
#include "persistence/save_world.h"
#include "persistence/slot_list.h"
#include "platform/fs.h"
#include "shell/system.h"
#include "ui/message_log.h"
#include "world/map_model.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

using namespace qv;

std::map<std::string, std::string> Read_Folder(const std::string& dir) {
    std::map<std::string, std::string> out;
    if (const auto names = plat::fs::ReadDir(dir))
        for (const std::string& n : *names) {
            std::ifstream in(dir + "/" + n, std::ios::binary);
            out[n] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    return out;
}

bool Saved() {
    const std::string ok = std::string("Game '") + QUICK_SAVE_NAME + "' successfully saved.";
    return !Message_List.empty() && Message_List.front()->TextLine.rfind(ok, 0) == 0;
}

// The cache holds the game files and `maps` maps: "35" and copies of it left earlier under
// names of their own. Slot 1 holds that cache as committed once.
bool Cache_Of(int maps) {
    if (!qvbench::Quick_Start_On_35()) return false;
    if (!plat::fs::DeleteDir(MapStateCache(), true) || !plat::fs::CreateDir(MapStateCache())) return false;
    const std::string current = Map_Filename;
    for (int i = 1; i < maps; ++i) {
        Map_Filename = "left" + std::to_string(i);
        if (!Save_World_Files()) return false;
    }
    Map_Filename = current;
    Message_List.clear();
    Save_Game(1);
    return Saved();
}

void BM_SaveWorld(benchmark::State& state) {
    if (!Cache_Of(1)) return state.SkipWithError("no quick start, or the first save failed");
    for (auto _ : state)
        if (!Save_World_Files()) return state.SkipWithError("the map was not written");
}
BENCHMARK(BM_SaveWorld)->Unit(benchmark::kMillisecond);

void BM_LoadMapFromCache(benchmark::State& state) {
    if (!Cache_Of(1) || !Save_World_Files()) return state.SkipWithError("no quick start, or the map was not written");
    const std::size_t creatures = Entity_List.size();
    for (auto _ : state) {
        Load_Dungeon_Level(Map_Filename, 0);
        if (Map_Filename != "35" || Entity_List.size() != creatures)
            return state.SkipWithError("the map did not load back as it was");
    }
}
BENCHMARK(BM_LoadMapFromCache)->Unit(benchmark::kMillisecond);

void BM_QuickSave(benchmark::State& state) {
    const int maps = static_cast<int>(state.range(0));
    if (!Cache_Of(maps)) return state.SkipWithError("no quick start, or the first save failed");
    for (auto _ : state) {
        Message_List.clear();
        Save_Game(1);
        if (!Saved()) return state.SkipWithError("a save failed");
    }
    const auto slot = Read_Folder(SaveSlot(1));
    if (slot != Read_Folder(MapStateCache())) return state.SkipWithError("the slot is not the cache");
    std::int64_t bytes = 0;
    for (const auto& [name, b] : slot) bytes += static_cast<std::int64_t>(b.size());
    state.counters["files"] = static_cast<double>(slot.size());
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_QuickSave)->ArgName("maps")->Arg(1)->Arg(6)->Arg(18)->Unit(benchmark::kMillisecond);

void BM_QuickLoad(benchmark::State& state) {
    const int maps = static_cast<int>(state.range(0));
    if (!Cache_Of(maps)) return state.SkipWithError("no quick start, or the first save failed");
    const auto slot = Read_Folder(SaveSlot(1));
    for (auto _ : state)
        if (Load_Slot(1) != 1 || Map_Filename != "35") return state.SkipWithError("the load failed");
    if (Read_Folder(MapStateCache()) != slot) state.SkipWithError("the cache is not the slot");
}
BENCHMARK(BM_QuickLoad)->ArgName("maps")->Arg(1)->Arg(6)->Arg(18)->Unit(benchmark::kMillisecond);

// The folder's files but its manifest.
std::map<std::string, std::string> Without_Manifest(std::map<std::string, std::string> files) {
    files.erase(MANIFEST_FILE);
    return files;
}

void BM_QuickLoadWithoutManifest(benchmark::State& state) {
    const int maps = static_cast<int>(state.range(0));
    if (!Cache_Of(maps) || !plat::fs::DeleteFile(SaveSlot(1) + "/" + MANIFEST_FILE))
        return state.SkipWithError("no quick start, or the first save failed");
    const auto slot = Read_Folder(SaveSlot(1));
    for (auto _ : state)
        if (Load_Slot(1) != 1 || Map_Filename != "35") return state.SkipWithError("the load failed");
    // The cache is the slot with the manifest the load made for it.
    const auto cache = Read_Folder(MapStateCache());
    if (Without_Manifest(cache) != slot || !cache.count(MANIFEST_FILE))
        state.SkipWithError("the cache is not the slot with a manifest");
}
BENCHMARK(BM_QuickLoadWithoutManifest)->ArgName("maps")->Arg(1)->Arg(6)->Arg(18)->Unit(benchmark::kMillisecond);

} // namespace
