// What the creatures cost as their number grows, on "35" with the premade fighter (the
// developer's quick start against the built game folder): 0, 20, 100 and 300 creatures of
// mixed kinds, either all near the player (within the columns and rows where they take part
// in the creatures' stage) or all far from him (where they only count their effects down).
//   BM_Entity_Turn/N/near    one creatures' stage; every creature is put back as it stood
//                            before each pass (outside the timing), so each pass decides
//                            again: targets, attacks, paths.
//   BM_Frame_GameWork/N/near one game screen drawn without rasterising: the game's own work,
//                            the creature pass of every occupied cell included.
// The growth is what matters: time at 300 over time at 100 (for the frame, less the frame
// with none) stays near 3 when the cost is linear. Figures are the main thread's CPU time
// (the wall time also holds the sound mixer's lock, which the creatures' cries keep busy).
//
// Results, Release, this machine under load (8 cores shared), median of 3, microseconds:
//                           0     20     100     300   300/100
//   Entity_Turn near, before  4.0   252    8187   43765    5.3
//   Entity_Turn near, after   4.3    75     276    1236    4.5
//   Entity_Turn far, after    3.5   3.9     5.9    10.4
//   Frame creatures' share, before (less the frame with none): 20 µs, 103, 812 (7.9)
//   Frame creatures' share, after: 15, 21, 30 (1.4)
#include "bench/quick_start.h"

#include "creatures/entity.h"
#include "creatures/entity_factory.h"
#include "render/game_screen.h"
#include "shell/system.h"
#include "turns/entity_turn.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace qv;

// The creatures' stage takes a creature within these (exclusive) of the player.
constexpr int NEAR_COLUMNS = 10;
constexpr int NEAR_ROWS = 27;
// The turn's stage in which the creatures act.
constexpr int STAGE_CREATURES = 2;

struct Scene {
    std::vector<TEntityPtr> crowd;
    std::vector<TEntity> kept; // each creature as placed
    std::vector<TTile> tiles;  // the map as placed
    TEntity player;
};

std::vector<TTile>& Empty_Map() {
    static std::vector<TTile> tiles;
    return tiles;
}

std::vector<int> Kinds() {
    static const std::vector<int> kinds = [] {
        std::vector<int> k;
        for (const auto& e : Entity_List)
            if (e->ID < 50) k.push_back(e->ID);
        // Three kinds at least, so that the crowd has rivals to choose among.
        for (int extra : {4, 9, 10}) k.push_back(extra);
        return k;
    }();
    return kinds;
}

bool Far(int tile) {
    return std::abs(TileColumn(tile) - Player->X) >= NEAR_COLUMNS || std::abs(TileRow(tile) - Player->Y) >= NEAR_ROWS;
}

// The free cells a crowd of that kind stands on: near ones nearest the player's rows
// first, far ones anywhere else on the map.
std::vector<int> Places(bool near) {
    if (near) return qvbench::Free_Tiles_Around_Player(NEAR_COLUMNS - 1, NEAR_ROWS - 1);
    std::vector<int> out;
    for (int t : qvbench::Free_Tiles_Around_Player(99, 199))
        if (Far(t)) out.push_back(t);
    return out;
}

// Puts n creatures on the map instead of its own; false when it has no room for them.
bool Make_Scene(Scene& s, int n, bool near) {
    if (!qvbench::Quick_Start_On_35()) return false;
    const std::vector<int> kinds = Kinds();
    if (Empty_Map().empty()) {
        for (const auto& e : Entity_List)
            if (ValidTile(e->Tile)) ClearBit(Map_Tile[e->Tile].Flag, TILE_OCCUPIED);
        Empty_Map() = Map_Tile;
    }
    Map_Tile = Empty_Map();
    Entity_List.clear();
    Message_List.clear();
    std::vector<int> places = Places(near);
    // Spread over the whole area, not packed into its first rows.
    const std::size_t stride = n > 0 && places.size() > static_cast<std::size_t>(n) ? places.size() / n : 1;
    for (int i = 0; i < n; ++i) {
        const std::size_t at = static_cast<std::size_t>(i) * stride;
        if (at >= places.size()) return false;
        auto e = Generate_Entity(kinds[static_cast<std::size_t>(i) % kinds.size()], places[at]);
        if (!e) return false;
        e->Facing = 1 + i % 8;
        Entity_List.push_back(e);
    }
    s.crowd.clear();
    for (const auto& e : Entity_List) s.crowd.push_back(e);
    if (static_cast<int>(s.crowd.size()) != n) return false;
    s.kept.clear();
    for (const auto& e : s.crowd) s.kept.push_back(*e);
    s.tiles = Map_Tile;
    s.player = *Player;
    return true;
}

void Put_Back(const Scene& s) {
    for (std::size_t i = 0; i < s.crowd.size(); ++i) *s.crowd[i] = s.kept[i];
    Map_Tile = s.tiles;
    *Player = s.player;
    Message_List.clear();
    Sys->STAGE = STAGE_CREATURES;
}

void BM_Entity_Turn(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const bool near = state.range(1) != 0;
    Scene s;
    if (!Make_Scene(s, n, near)) return state.SkipWithError("no quick start, or no room for the crowd");
    int near_seen = 0, acted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Put_Back(s);
        state.ResumeTiming();
        Entity_Turn();
        state.PauseTiming();
        near_seen = Sys->NearbyEnt;
        acted = 0;
        for (std::size_t i = 0; i < s.crowd.size(); ++i)
            if (s.crowd[i]->Action != s.kept[i].Action || s.crowd[i]->Attk_Entity.lock()) ++acted;
        state.ResumeTiming();
    }
    // The stage ran over the crowd as placed: near ones took part, far ones did not.
    if (n > 0 && near_seen != (near ? 1 : 0)) state.SkipWithError("the crowd is not where it was meant to be");
    if (near && n > 0 && acted == 0) state.SkipWithError("no creature decided anything");
    state.counters["creatures"] = n;
    state.counters["acted"] = acted;
}
BENCHMARK(BM_Entity_Turn)
    ->ArgsProduct({{0, 20, 100, 300}, {1, 0}})
    ->ArgNames({"creatures", "near"})
    ->Unit(benchmark::kMicrosecond);

void BM_Frame_GameWork(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const bool near = state.range(1) != 0;
    Scene s;
    if (!Make_Scene(s, n, near)) return state.SkipWithError("no quick start, or no room for the crowd");
    Pointer.X = 400;
    Pointer.Y = 300;
    Pointer.Focus = FOCUS_MAP;
    for (const auto& e : s.crowd) e->Lum = -1;
    Draw_Game_Screen();
    int drawn = 0;
    for (const auto& e : s.crowd) drawn += e->Lum >= 0 ? 1 : 0;
    if (near && n > 0 && drawn == 0) return state.SkipWithError("no creature was drawn");
    for (auto _ : state) Draw_Game_Screen();
    state.counters["creatures"] = n;
    state.counters["drawn"] = drawn;
}
BENCHMARK(BM_Frame_GameWork)
    ->ArgsProduct({{0, 20, 100, 300}, {1, 0}})
    ->ArgNames({"creatures", "near"})
    ->Unit(benchmark::kMicrosecond);

} // namespace
