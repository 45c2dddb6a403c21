// The scene of the Supernova benchmarks: the quick start's fighter on "35" with a crowd of
// creatures and a row of chests all within the spell's reach, put back as it was before
// every cast, and one cast of the spell at level 1 with its result checked. Header-only:
// each benchmark program is one source file.
#pragma once

#include "bench/quick_start.h"
#include "tests/support/free_tiles.h"

#include "animation/effects.h"
#include "content/catalogue.h"
#include "creatures/entity.h"
#include "creatures/entity_factory.h"
#include "magic/casting/spell_bodies.h"
#include "magic/spell.h"
#include "persistence/formats/tile_codes.h"
#include "platform/sys.h"
#include "shell/system.h"
#include "ui/message_log.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace qvbench {

// Supernova reaches every victim nearer than this.
constexpr int SUPERNOVA_REACH = 600;

struct Supernova_Scene {
    std::vector<qv::TEntityPtr> crowd;
    std::vector<qv::TEntity> kept; // each creature as placed
    std::vector<qv::TTInfoPtr> chests;
    std::vector<qv::TTInfo> kept_chests;
    std::vector<qv::TTile> tiles;
    std::vector<qv::TTInfoPtr> records; // Ext_Tile_List as placed
    qv::TEntity player;
};

// What one cast did: the frames it presented, the creatures it hurt and the chests it
// damaged.
struct Supernova_Result {
    int frames = 0;
    int creatures_hurt = 0;
    int chests_hit = 0;
};

// The crowd and the chests on free cells within reach, spread over the whole area; false
// when the game does not start or the map has no room for them.
inline bool Make_Supernova_Scene(Supernova_Scene& s, int creatures, int chests) {
    using namespace qv;
    if (!Quick_Start_On_35()) return false;
    if (Master_Spell.empty()) Read_Spell_Table();
    std::vector<int> places;
    for (int t : qvtest::Free_Tiles_Around_Player(12, 24))
        if (Distance(Player->Tile, t) < SUPERNOVA_REACH) places.push_back(t);
    const int n = creatures + chests;
    if (static_cast<int>(places.size()) < n) return false;
    for (const auto& e : Entity_List)
        if (ValidTile(e->Tile)) ClearBit(Map_Tile[e->Tile].Flag, TILE_OCCUPIED);
    Entity_List.clear();
    // The map's own objects in reach give way to the chests, so that the count is exact.
    std::erase_if(Ext_Tile_List,
                  [](const TTInfoPtr& r) { return !r || Distance(Player->Tile, r->Tile) < SUPERNOVA_REACH; });
    Message_List.clear();
    const std::size_t stride = places.size() / static_cast<std::size_t>(n);
    static constexpr int KINDS[] = {4, 9, 10};
    s.crowd.clear();
    s.chests.clear();
    for (int i = 0; i < n; ++i) {
        const int tile = places[static_cast<std::size_t>(i) * stride];
        if (i < creatures) {
            auto e = Generate_Entity(KINDS[i % 3], tile);
            if (!e) return false;
            // Every one is hurt and none dies, so each cast does the same work.
            e->NET_ELM_RESIST = 0;
            e->MAX_HP = e->Current_HP = 10000;
            Entity_List.push_back(e);
            s.crowd.push_back(e);
        } else {
            auto chest = std::make_shared<TTInfo>();
            chest->Tile = tile;
            chest->Condition = 1000000;
            Map_Tile[tile].Tile_Code = TCODE_CHEST;
            Map_Tile[tile].Obj = OBJ_CHEST_WOOD.spans[0][0];
            Ext_Tile_List.push_back(chest);
            s.chests.push_back(chest);
        }
    }
    s.kept.clear();
    for (const auto& e : s.crowd) s.kept.push_back(*e);
    s.kept_chests.clear();
    for (const auto& c : s.chests) s.kept_chests.push_back(*c);
    s.tiles = Map_Tile;
    s.records = Ext_Tile_List;
    s.player = *Player;
    return true;
}

inline void Put_Back(const Supernova_Scene& s) {
    using namespace qv;
    for (std::size_t i = 0; i < s.crowd.size(); ++i) *s.crowd[i] = s.kept[i];
    for (std::size_t i = 0; i < s.chests.size(); ++i) *s.chests[i] = s.kept_chests[i];
    Map_Tile = s.tiles;
    Ext_Tile_List = s.records;
    *Player = s.player;
    Message_List.clear();
    FX_List.clear();
}

// One cast, as the casting animation makes it; the fake clock that the caller keeps takes
// the spell's pauses, so that only the work of its frames is timed.
inline Supernova_Result Cast_Supernova(const Supernova_Scene& s) {
    using namespace qv;
    Supernova_Result r;
    const int before = Sys->TGTicks;
    Casting_Spell = TSpell::Fetch_Spell("Supernova", 1);
    if (Casting_Spell) Spell_Supernova(*Casting_Spell);
    Casting_Spell.reset();
    r.frames = Sys->TGTicks - before;
    for (std::size_t i = 0; i < s.crowd.size(); ++i)
        if (s.crowd[i]->Current_HP < s.kept[i].Current_HP) ++r.creatures_hurt;
    for (std::size_t i = 0; i < s.chests.size(); ++i)
        if (s.chests[i]->Condition < s.kept_chests[i].Condition) ++r.chests_hit;
    return r;
}

// The result is the spell's: a frame for the flare and one for each victim, every victim hit.
inline std::string Check_Supernova(const Supernova_Result& r, int creatures, int chests) {
    if (r.frames != 1 + creatures + chests)
        return "presented " + std::to_string(r.frames) + " frames, not " + std::to_string(1 + creatures + chests);
    if (r.creatures_hurt != creatures) return "hurt " + std::to_string(r.creatures_hurt) + " creatures";
    if (r.chests_hit != chests) return "hit " + std::to_string(r.chests_hit) + " chests";
    return {};
}

// The CPU time of the calling thread: the game's own work, without the sound mixer's.
inline double Thread_Cpu_Seconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Casts the spell over the scene again and again, put back before each cast, under a fake
// clock that takes the spell's pauses. Counters: frame_ms, the wall time of a cast over its
// frames (what the player waits beyond the pauses), and frame_cpu_ms, the game thread's
// share of it. Fails the run when a cast did not do what the spell does.
inline void Run_Supernova(benchmark::State& state, int creatures, int chests) {
    Supernova_Scene scene;
    if (!Make_Supernova_Scene(scene, creatures, chests))
        return state.SkipWithError("no quick start, or no room for the victims");
    plat::sys::FakeClock clock;
    Supernova_Result result;
    double wall = 0, cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Put_Back(scene);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double cpu_start = Thread_Cpu_Seconds();
        result = Cast_Supernova(scene);
        cpu += Thread_Cpu_Seconds() - cpu_start;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const std::string wrong = Check_Supernova(result, creatures, chests);
        if (!wrong.empty()) return state.SkipWithError(wrong.c_str());
    }
    const double frames = static_cast<double>(result.frames) * static_cast<double>(state.iterations());
    state.counters["frames"] = result.frames;
    state.counters["frame_ms"] = 1e3 * wall / frames;
    state.counters["frame_cpu_ms"] = 1e3 * cpu / frames;
}

} // namespace qvbench
