// What the creatures cost as their number grows, on "35" with the premade fighter (the
// developer's quick start against the built game folder): 0, 20, 100 and 300 creatures of
// mixed kinds, either all near the player (within the columns and rows where they take part
// in the creatures' stage) or all far from him (where they only count their effects down).
//   BM_Entity_Turn/N/near    one creatures' stage; every creature is put back as it stood
//                            before each pass (outside the timing), so each pass decides
//                            again: targets, attacks, paths.
//   BM_Frame_GameWork/N/near one game screen drawn without rasterising: the game's own work,
//                            the creature pass of every occupied cell included.
// The near crowd keeps one density whatever its number (see Places): at 300 it fills the
// near area, a smaller one stands in the middle of it. The growth is what matters: time at
// 300 over time at 100 (for the frame, less the frame with none) stays near 3 when the cost
// is linear. Figures are the main thread's CPU time; the sounds a pass starts are stopped
// before the next (outside the timing).
//
// Results, Release, this machine under load (8 cores shared), median of 3, microseconds:
//                                         0     20    100    300   300/100
//   Entity_Turn near, crowd growing denser with its number (the first version of this
//   benchmark), before the indexes              4.0    252   8187  43765    5.3
//   the same, with the indexes                  4.3     75    276   1236    4.5
//   Entity_Turn near, one density, sounds left playing, with the indexes
//                                               3.5   26.0    179    917    5.1
//   the same, sounds stopped between passes, lines of sight visiting only their samples,
//   the neighbours weighed by squared distance  3.0   12.9   68.0    399    5.9
//   Entity_Turn far                             3.2    3.6    5.0    8.3
//   Frame creatures' share (less the frame with none): 2.1, 6.5, 17.3 (2.7)
// Measured again side by side with the build before the next step (load 19 to 39, median
// of 8): that build              near       3.3   12.8   64.5  370.7    5.75
//                                far        3.2    3.7    5.2    8.6
//   seekers look only where other species stand, weigh each from a compact entry, sort
//   their rivals once, walk lines of sight from a table of the mouse map and reuse the
//   line to the player they listened along
//                                near       3.2   10.7   48.4  206.7    4.27
//                                far        3.2    3.7    5.0    8.5
// The crowd stands as a player meets it: the view is the game's own around the player, so
// its western columns and northern rows lie beyond the view's left and top edges, where
// the pixels of a line of sight fold back onto the view; at 300, nine creatures there have
// a wall on their lines' first samples and see no rival at all, each trying its ~100 in
// reach, about a fifth of the pass (at 100 there are none).
// Measured again side by side with the build before the next step (load 8 to 16, median of 6):
//   that build                   near       3.1   10.4   47.3  195.5    4.14
//                                far        3.1    3.6    5.0    8.3
//   a creature whose lines are barred at their first sample leaves the rivals behind them
//   unwalked and unsorted; the line to the player is walked only when the hearing, the
//   crime or the choice of target needs it
//                                near       3.2   10.2   45.8  145.4    3.18
//                                far        3.2    3.6    5.1    8.4
// What still grows: the lines to the player and to the rivals lengthen as the crowd
// spreads.
#include "bench/quick_start.h"

#include "creatures/entity.h"
#include "creatures/entity_factory.h"
#include "platform/audio.h"
#include "render/game_screen.h"
#include "shell/system.h"
#include "tests/support/free_tiles.h"
#include "turns/entity_turn.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace qv;

// The creatures' stage takes a creature within these (exclusive) of the player.
constexpr int NEAR_COLUMNS = 10;
constexpr int NEAR_ROWS = 27;
// The largest crowd: it fills the whole of the near area.
constexpr int LARGEST_CROWD = 300;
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

// How far a tile lies from the player as a share of the near area's reach: the rings of
// equal share are rectangles of the near area's own shape.
double Reach_Share(int tile) {
    const double across = std::abs(TileColumn(tile) - Player->X) / static_cast<double>(NEAR_COLUMNS);
    const double down = std::abs(TileRow(tile) - Player->Y) / static_cast<double>(NEAR_ROWS);
    return std::max(across, down);
}

// The free cells a crowd of n stands on, one in every `stride`. Near, the crowd keeps one
// density whatever its number: it takes the free cells nearest the player, as many of them
// as its share of the largest crowd, which fills the near area. (A crowd that grew denser
// with its number would give every creature more neighbours to weigh, and so cost more
// than its number.) Far ones stand anywhere else on the map.
std::vector<int> Places(int n, bool near, std::size_t& stride) {
    if (near) {
        std::vector<int> out = qvtest::Free_Tiles_Around_Player(NEAR_COLUMNS - 1, NEAR_ROWS - 1);
        std::stable_sort(out.begin(), out.end(), [](int a, int b) { return Reach_Share(a) < Reach_Share(b); });
        stride = std::max<std::size_t>(1, out.size() / LARGEST_CROWD);
        out.resize(std::min(out.size(), stride * static_cast<std::size_t>(n)));
        // Row by row again, as the map lists them.
        std::sort(out.begin(), out.end());
        return out;
    }
    std::vector<int> out;
    for (int t : qvtest::Free_Tiles_Around_Player(99, 199))
        if (Far(t)) out.push_back(t);
    // Spread over the whole area, not packed into its first rows.
    stride = n > 0 && out.size() > static_cast<std::size_t>(n) ? out.size() / n : 1;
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
    std::size_t stride = 1;
    const std::vector<int> places = Places(n, near, stride);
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
    std::size_t sounding = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Put_Back(s);
        state.ResumeTiming();
        Entity_Turn();
        state.PauseTiming();
        near_seen = Sys->NearbyEnt;
        // The sounds a pass started are stopped before the next: in play a turn comes every
        // few frames and the cries of one have mostly ended by the next, while passes back
        // to back would pile up thousands for the mixer.
        sounding = plat::audio::StopAllChannels();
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
    state.counters["sounding"] = static_cast<double>(sounding);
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
