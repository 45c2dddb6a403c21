// Facing, a creature's choice of target, and the start of the player's attack and bash.
#include "tests/creatures/creature_fixture.h"

#include "creatures/target_index.h"

#include "render/game_screen.h"
#include "shell/framework/tw_framework.h"
#include "shell/system.h"
#include "ui/pointer.h"
#include "ui/windows.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <climits>
#include <optional>
#include <vector>

namespace qvtest {
namespace {

using namespace qv;

class TargetingTest : public CreatureTest {
protected:
    void Place(TEntity& e, int tile) {
        e.Tile = tile;
        e.X = TileColumn(tile);
        e.Y = TileRow(tile);
        e.UpdateZones();
    }
};

TEST_F(TargetingTest, FaceBySectorsOfTheScreenAngle) {
    struct Case {
        int tile;
        int facing;
    };
    const Case cases[] = {
        {TileAt(51, 100), 3}, {TileAt(50, 102), 5}, {TileAt(50, 101), 4}, {TileAt(49, 99), 8}, {TileAt(50, 98), 1},
        {TileAt(50, 99), 2},  {TileAt(49, 101), 6}, {TileAt(49, 100), 7}, {HERO_TILE, 7}, // its own tile: west
        {TileAt(60, 101), 3},                                                             // a shallow line east
        {TileAt(50, 60), 1},  {TileAt(50, 140), 5},
    };
    for (const Case& c : cases) {
        hero_->Face(c.tile);
        EXPECT_EQ(hero_->Facing, c.facing) << c.tile;
    }
    // Sector starts: 12, 50, 129, 167, 191, 230, 310, 348 (the angle runs from the target
    // back toward the being, plus 180).
    EXPECT_EQ(Direction_Toward(0, 0, TileAt(10, 8)), 3);   // 180 + atan2(-104, -520) = 11.3
    EXPECT_EQ(Direction_Toward(0, 0, TileAt(10, 9)), 4);   // 12.09
    EXPECT_EQ(Direction_Toward(20, 0, TileAt(10, 9)), 6);  // 166.7
    EXPECT_EQ(Direction_Toward(20, 0, TileAt(10, 8)), 7);  // 168.7
    EXPECT_EQ(Direction_Toward(0, 20, TileAt(10, 11)), 2); // 347.9
    EXPECT_EQ(Direction_Toward(0, 20, TileAt(10, 12)), 3); // 348.7
}

TEST_F(TargetingTest, StillBeingsChooseNobody) {
    auto e = Creature(4, TileAt(51, 100));
    e->FrameCount = 2;
    e->CanHearPlayer = 1;
    e->Find_Target();
    EXPECT_EQ(e->Attk_Entity.lock(), nullptr);
}

TEST_F(TargetingTest, ThePlayerIsSeenInFrontOrHeard) {
    auto e = Creature(4, TileAt(50, 98)); // the player is one step south of it
    e->Facing = 1;
    e->Find_Target();
    EXPECT_EQ(e->Attk_Entity.lock(), nullptr);
    e->CanHearPlayer = 1;
    e->Find_Target();
    EXPECT_EQ(e->Attk_Entity.lock(), hero_);
    EXPECT_EQ(e->Attk_Range, 52);

    struct Facing {
        int facing;
        bool sees;
    };
    for (const Facing f : {Facing{1, false}, Facing{2, false}, Facing{3, false}, Facing{4, true}, Facing{5, true},
                           Facing{6, true}, Facing{7, true}, Facing{8, true}, Facing{0, false}}) {
        auto w = Creature(4, TileAt(51, 96)); // north-east of the player, not on his row or column
        w->Facing = f.facing;
        w->Find_Target();
        EXPECT_EQ(w->Attk_Entity.lock() == hero_, f.sees) << f.facing;
        Entity_List.Remove(w.get());
    }
}

TEST_F(TargetingTest, HiddenAndInvisiblePlayersAndWalls) {
    struct Case {
        int id;
        int hidden;
        int invisible;
        bool wall;
        bool chosen;
    };
    const Case cases[] = {
        {4, 1, 0, false, false}, {4, 0, 3, false, false}, {15, 1, 3, false, true},
        {4, 0, 0, true, false},  {15, 0, 0, true, false}, {4, 0, 0, false, true},
    };
    for (const Case& c : cases) {
        Map_Tile.assign(MAP_TILES, TTile{});
        auto e = Creature(c.id, TileAt(47, 100));
        e->CanHearPlayer = 1;
        hero_->FLAG_HIDDEN = c.hidden;
        hero_->Effect[EFF_INVISIBLE] = c.invisible;
        if (c.wall) Map_Tile[TileAt(48, 100)].Barrier = BARRIER_WALL;
        e->Find_Target();
        EXPECT_EQ(e->Attk_Entity.lock() == hero_, c.chosen) << c.id << " " << c.hidden << c.invisible << c.wall;
        Entity_List.Remove(e.get());
    }
}

TEST_F(TargetingTest, AnyDistanceForThePlayerButOnlyNearerRivals) {
    Place(*hero_, TileAt(42, 61));
    auto e = Creature(4, TileAt(30, 60));
    e->Facing = 3;
    ASSERT_EQ(Distance(e->Tile, hero_->Tile), 650);
    auto far_rival = Creature(9, TileAt(42, 59)); // exactly as far: the player stays
    ASSERT_EQ(Distance(e->Tile, far_rival->Tile), 650);
    e->Find_Target();
    EXPECT_EQ(e->Attk_Entity.lock(), hero_);
    EXPECT_EQ(e->Attk_Range, 650);

    auto near_rival = Creature(9, TileAt(42, 60)); // 624: nearer
    e->Attk_Entity.reset();
    e->Find_Target();
    EXPECT_EQ(e->Attk_Entity.lock(), near_rival);
    EXPECT_EQ(e->Attk_Range, 624);
}

TEST_F(TargetingTest, NearestRivalUnder500FirstInListOnTies) {
    auto e = Creature(4, TileAt(30, 60));
    auto a = Creature(9, TileAt(33, 60));
    auto b = Creature(9, TileAt(27, 60));
    auto beyond = Creature(10, TileAt(40, 60)); // 520: too far
    (void)beyond;
    e->Find_Target();
    EXPECT_EQ(e->Attk_Entity.lock(), a);
    EXPECT_EQ(e->Attk_Range, 156);
    Entity_List.Remove(a.get());
    Entity_List.Remove(b.get());
    e->Attk_Entity.reset();
    e->Find_Target();
    EXPECT_EQ(e->Attk_Entity.lock(), nullptr);
}

// Beyond the reach of 500, where only a rival nearer than a far player is chosen, two
// cells can lie at one whole distance from different squares: (43, 69) and (41, 78) are
// both 739 from (30, 60), by the squares 547,560 (702 across, 234 down) and 546,208 (572
// across, 468 down). The tie goes to the first in the list, the nearer square or not, with
// the stage's index or without.
TEST_F(TargetingTest, EqualDistancesFromUnequalSquaresGoToTheFirstInTheList) {
    Place(*hero_, TileAt(30, 100));
    auto e = Creature(4, TileAt(30, 60));
    e->Facing = 5;
    ASSERT_EQ(Distance(e->Tile, hero_->Tile), 1040);
    for (const bool staged : {false, true}) {
        for (const bool nearer_square_first : {false, true}) {
            SCOPED_TRACE(::testing::Message()
                         << "staged " << staged << ", nearer square first " << nearer_square_first);
            Entity_List.clear();
            Entity_List.push_back(e);
            const int a_tile = nearer_square_first ? TileAt(41, 78) : TileAt(43, 69);
            const int b_tile = nearer_square_first ? TileAt(43, 69) : TileAt(41, 78);
            auto first = Creature(9, a_tile), second = Creature(9, b_tile);
            ASSERT_EQ(Distance(e->Tile, first->Tile), 739);
            ASSERT_EQ(Distance(e->Tile, second->Tile), 739);
            std::optional<TTarget_Index_Scope> stage;
            if (staged) stage.emplace();
            e->Attk_Entity.reset();
            e->Find_Target();
            EXPECT_EQ(e->Attk_Entity.lock(), first);
            EXPECT_EQ(e->Attk_Range, 739);
        }
    }
}

TEST_F(TargetingTest, WhomAlignmentsAndSpeciesLetFight) {
    struct Case {
        int seeker;
        int other;
        bool same_species;
        bool charmed;
        bool fights;
    };
    const Case cases[] = {
        {ALIGN_WILD, ALIGN_WILD, false, false, true},        {ALIGN_WILD, ALIGN_FRIENDLY, false, false, true},
        {ALIGN_WILD, ALIGN_WILD, true, false, false},        {ALIGN_HOSTILE, ALIGN_FRIENDLY, false, false, false},
        {ALIGN_HOSTILE, ALIGN_WILD, false, false, true},     {ALIGN_FRIENDLY, ALIGN_FRIENDLY, false, false, false},
        {ALIGN_FRIENDLY, ALIGN_HOSTILE, false, false, true}, {ALIGN_FRIENDLY, ALIGN_WILD, true, true, true},
        {ALIGN_HOSTILE, ALIGN_HOSTILE, true, true, true},
    };
    for (const Case& c : cases) {
        Entity_List.clear();
        auto seeker = Creature(4, TileAt(30, 60));
        seeker->Alignment = c.seeker;
        seeker->Effect[EFF_CHARMED] = c.charmed ? 20 : 0;
        auto other = Creature(c.same_species ? 4 : 9, TileAt(32, 60));
        other->Alignment = c.other;
        seeker->Find_Target();
        EXPECT_EQ(seeker->Attk_Entity.lock() == other, c.fights)
            << c.seeker << " vs " << c.other << " same " << c.same_species << " charmed " << c.charmed;
        EXPECT_NE(seeker->Attk_Entity.lock(), seeker); // never itself
    }
    // The dying, the fixed and those behind walls are passed over. The line of sight is
    // walked in the view's pixels: the view is on these cells, as it is on a fight the
    // player sees.
    Global_Map_HandleX = 30 - 8;
    Global_Map_HandleY = 60 - 18;
    Entity_List.clear();
    auto seeker = Creature(4, TileAt(30, 60));
    auto dying = Creature(9, TileAt(31, 60));
    dying->Action = ACTION_DYING;
    auto fixed = Creature(9, TileAt(29, 60));
    fixed->Mobility = MOBILITY_FIXED;
    auto walled = Creature(9, TileAt(33, 60));
    Map_Tile[TileAt(32, 60)].Barrier = BARRIER_WALL;
    seeker->Find_Target();
    EXPECT_EQ(seeker->Attk_Entity.lock(), nullptr);
}

// The rule as written, walked in its own order: the player first, then every creature of
// the list, each with all its tests, the nearer one taking the place.
struct Choice {
    const TEntity* target = nullptr;
    int range = 0;
};
Choice Chosen_By_Rule(const TEntity& c, const TEntity& player) {
    Choice out{nullptr, c.Attk_Range};
    if (c.FrameCount < 15) return out;
    int best = 500;
    if (c.Alignment == ALIGN_WILD || c.Alignment == ALIGN_HOSTILE) {
        const bool front = [&] {
            const int px = player.X, py = player.Y, cx = c.X, cy = c.Y;
            switch (c.Facing) {
            case 1:
                return py <= cy;
            case 2:
                return py <= cy || px >= cx;
            case 3:
                return px >= cx;
            case 4:
                return py >= cy || px >= cx;
            case 5:
                return py >= cy;
            case 6:
                return py >= cy || px <= cx;
            case 7:
                return px <= cx;
            case 8:
                return py <= cy || px <= cx;
            default:
                return false;
            }
        }();
        const bool hidden = player.FLAG_HIDDEN != 0 || player.Effect[EFF_INVISIBLE] != 0;
        if (LineOfSight(c.Tile, player.Tile, 0) == 0 && (!hidden || c.ID == 15) && (c.CanHearPlayer != 0 || front)) {
            out.target = &player;
            best = out.range = Distance(c.Tile, player.Tile);
        }
    }
    for (const auto& e : Entity_List) {
        if (e.get() == &c) continue;
        if (e->Action == ACTION_DYING || e->Mobility == MOBILITY_FIXED) continue;
        if (LineOfSight(c.Tile, e->Tile, 0) == 1) continue;
        if (c.Alignment == ALIGN_HOSTILE && e->Alignment == ALIGN_FRIENDLY) continue;
        if (c.Alignment == ALIGN_FRIENDLY && e->Alignment == ALIGN_FRIENDLY) continue;
        if (c.Species == e->Species && c.Effect[EFF_CHARMED] == 0) continue;
        const int d = Distance(c.Tile, e->Tile);
        if (d < best) {
            out.target = e.get();
            out.range = best = d;
        }
    }
    return out;
}

// Crowds drawn as maps, each creature choosing through the stage's index against the rule
// walked over the whole list: '#' a wall, '@' the player (hidden, so that the rivals are
// chosen), 'a' to 'e' wild creatures of species 1 to 5, 'A' to 'E' friendly ones, 'h' a
// hostile person of species 6; '*' after a letter charms that creature, '-' kills it, '='
// puts a wall under it. The rows lie on the map as they are written, one map row a line;
// the view begins where the first line does unless a crowd moves it. Each creature chooses
// through the index, and through the plain walk used outside the creatures' stage.
TEST_F(TargetingTest, TheStageIndexChoosesAsTheRuleOverCrowdsOfEveryShape) {
    struct Crowd {
        const char* name;
        int column, row; // where the first line's first cell lies
        std::vector<std::string> lines;
        int view_column = 0, view_row = 0; // the view handle, from that cell
    };
    auto repeat = [](int n, const std::string& line) {
        return std::vector<std::string>(static_cast<std::size_t>(n), line);
    };
    auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> out;
        for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    const Crowd crowds[] = {
        // One species side by side, with a single rival in a corner: most of the crowd has
        // it out of reach (beyond 500 pixels) and chooses nobody.
        {"kin and one stranger", 30, 40,
         join({{"b . . . . . . . . . . . ."}, repeat(60, "a a a a a a a a a a a a a")})},
        // Species in bands, the bands parted by walls with gaps: rivals are near but mostly
        // out of sight, and the one seen is often not the nearest.
        {"bands behind walls", 20, 30,
         join({repeat(8, "a a a a a a a a a a a a a a"),
               {"###.#####.######.######"},
               repeat(8, "b c b c b c b c b c b c"),
               {"#####.#######.####.####"},
               repeat(8, "A A A A h h h h A A A A"),
               {"##.#####.#####.#####.##"},
               repeat(8, "d e d e d e d e d e d e")})},
        // A grid of ties: everyone at the same distances from its neighbours, four species,
        // some dead and some charmed; below a thick wall, one who sees nobody.
        {"ties on a grid", 10, 20,
         join({repeat(36, "a-b c d a b*c d a b c-d a b c*d a-b c d"),
               repeat(4, std::string(40, '#')),
               {". . . . . . . . . e"}})},
        // Its own kind everywhere, charmed ones among them, who fight their own kind.
        {"charmed among their kind", 60, 120, repeat(40, "a a a* a a a a* a a a a a")},
        // The rivals far apart in two camps, the player and a loner between.
        {"two camps", 5, 60,
         join({repeat(10, "a a a a . . . . . . . . . . . . . . . . . . . . . . . . . . b b b b"),
               {". . . . . . . . . . . . . . @ . . d . . . . . . . . . . . . . . . ."},
               repeat(10, "B B B B . . . . . . . . . . . . . . . . . . . . . . . . . . c c c c")})},
        // Across the view's left and top edges, where the pixels fold back onto the view and
        // a wall can blind a creature on the other side of the fold in every direction:
        // walls along the fold with gaps, creatures on walls, rivals on the very cells that
        // blind their neighbours.
        {"folded at the view's edges", 20, 40,
         join({repeat(9, "a b c d a b c d a b c d a b"),
               {"###.##.####.######.#######"},
               repeat(3, "b c=d a b#c d=a b c d a b"),
               {"#####.###.###.####.#######"},
               repeat(5, "c d a #b#c d a b c=d a b c"),
               repeat(6, "c ab=ab=d ab=c d a b c d a"),
               repeat(10, "d a b#c#d a b c#d a b c d"),
               repeat(8, "a=b c d a b c=d a b c d a")}),
         7, 12},
    };
    for (const Crowd& crowd : crowds) {
        SCOPED_TRACE(crowd.name);
        Entity_List.clear();
        Map_Tile.assign(MAP_TILES, TTile{});
        Global_Map_HandleX = crowd.column + crowd.view_column;
        Global_Map_HandleY = crowd.row + crowd.view_row;
        hero_->FLAG_HIDDEN = 1;
        Place(*hero_, TileAt(95, 195));
        std::vector<std::shared_ptr<TEntity>> all;
        for (std::size_t y = 0; y < crowd.lines.size(); ++y) {
            const std::string& line = crowd.lines[y];
            for (std::size_t x = 0; x < line.size(); ++x) {
                const int tile = TileAt(crowd.column + static_cast<int>(x), crowd.row + static_cast<int>(y));
                const char ch = line[x];
                if (ch == '#') Map_Tile[tile].Barrier = BARRIER_WALL;
                if (ch == '@') Place(*hero_, tile);
                const bool wild = ch >= 'a' && ch <= 'e', friendly = ch >= 'A' && ch <= 'E';
                if (!wild && !friendly && ch != 'h') continue;
                auto e = Creature(4, tile);
                e->Species = ch == 'h' ? 6 : wild ? ch - 'a' + 1 : ch - 'A' + 1;
                e->Alignment = ch == 'h' ? ALIGN_HOSTILE : friendly ? ALIGN_FRIENDLY : ALIGN_WILD;
                const char mark = x + 1 < line.size() ? line[x + 1] : ' ';
                if (mark == '*') e->Effect[EFF_CHARMED] = 3;
                if (mark == '-') e->Action = ACTION_DYING;
                if (mark == '=') Map_Tile[tile].Barrier = BARRIER_WALL;
                all.push_back(e);
            }
        }
        ASSERT_GT(all.size(), 100u);
        // The creatures whose first samples are all walls: the folded crowd has some.
        int blind = 0;
        for (const auto& e : all) blind += TSight_From(e->Tile, 0).Farthest_In_Sight() != INT_MAX ? 1 : 0;
        if (crowd.view_column != 0) {
            EXPECT_GT(blind, 5);
        }
        std::vector<Choice> wanted;
        for (const auto& e : all) {
            e->Attk_Range = -1;
            wanted.push_back(Chosen_By_Rule(*e, *hero_));
        }
        auto choose_all = [&](const char* how) {
            for (std::size_t i = 0; i < all.size(); ++i) {
                TEntity& e = *all[i];
                e.Attk_Entity.reset();
                e.Attk_Range = -1;
                e.Find_Target();
                ASSERT_EQ(e.Attk_Entity.lock().get(), wanted[i].target) << how << ", creature on " << e.Tile;
                ASSERT_EQ(e.Attk_Range, wanted[i].range) << how << ", creature on " << e.Tile;
            }
        };
        choose_all("plain walk");
        {
            const TTarget_Index_Scope stage;
            choose_all("the stage's index");
        }
        int chosen = 0, nobody = 0;
        for (const Choice& want : wanted) ++(want.target ? chosen : nobody);
        // Every crowd has creatures that choose and creatures that find nobody.
        EXPECT_GT(chosen, 0);
        EXPECT_GT(nobody, 0);
    }
}

TEST_F(TargetingTest, ACrowdChoosesAsTheRuleSaysAndTiesGoToTheFirstInTheList) {
    // A block of 16 columns by 40 rows around (30, 60), a creature on every second cell of
    // it, of three kinds and three alignments, some dying, fixed, charmed, still or deaf,
    // with walls through the block; the player stands amid them. A grid of cells
    // puts many rivals at exactly the same distance, so the first in the list must stay.
    Global_Map_HandleX = 30 - 8;
    Global_Map_HandleY = 60 - 18;
    Place(*hero_, TileAt(30, 61));
    for (int r = 40; r <= 80; ++r) Map_Tile[TileAt(27, r)].Barrier = (r % 7 == 0) ? BARRIER_FREE : BARRIER_WALL;
    for (int c = 22; c <= 38; ++c) Map_Tile[TileAt(c, 70)].Barrier = (c % 5 == 0) ? BARRIER_FREE : BARRIER_WALL;
    unsigned seed = 12345;
    auto next = [&seed](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    std::vector<std::shared_ptr<TEntity>> crowd;
    for (int r = 40; r < 80; ++r)
        for (int c = 22; c < 38; ++c) {
            if ((r + c) % 2 != 0 || Map_Tile[TileAt(c, r)].Barrier == BARRIER_WALL) continue;
            static constexpr int KINDS[] = {4, 9, 10};
            auto e = Creature(KINDS[next(3)], TileAt(c, r));
            e->Alignment = static_cast<int>(next(3));
            e->Facing = 1 + static_cast<int>(next(9)); // 9: a facing that sees nothing
            e->CanHearPlayer = next(4) == 0 ? 1 : 0;
            if (next(12) == 0) e->Action = ACTION_DYING;
            if (next(12) == 0) e->Mobility = MOBILITY_FIXED;
            if (next(8) == 0) e->Effect[EFF_CHARMED] = 5;
            if (next(20) == 0) e->FrameCount = 2;
            if (next(30) == 0) e->ID = 15;
            e->Attk_Range = -1;
            crowd.push_back(e);
        }
    ASSERT_GT(crowd.size(), 250u);
    const struct { int hidden, invisible; } players[] = {{0, 0}, {0, 4}};
    int rivals = 0, players_taken = 0, nobody = 0;
    // Walking the whole list, and, as in the creatures' stage, through the index by place.
    for (const bool indexed : {false, true}) {
        std::optional<TTarget_Index_Scope> stage;
        if (indexed) stage.emplace();
        for (const auto& p : players) {
            hero_->FLAG_HIDDEN = p.hidden;
            hero_->Effect[EFF_INVISIBLE] = p.invisible;
            for (const auto& e : crowd) {
                e->Attk_Entity.reset();
                e->Attk_Range = -1;
                const Choice want = Chosen_By_Rule(*e, *hero_);
                e->Find_Target();
                ASSERT_EQ(e->Attk_Entity.lock().get(), want.target)
                    << e->Tile << " hidden " << p.hidden << " indexed " << indexed;
                ASSERT_EQ(e->Attk_Range, want.range) << e->Tile;
                if (!want.target)
                    ++nobody;
                else if (want.target == hero_.get())
                    ++players_taken;
                else
                    ++rivals;
            }
        }
        if (!indexed) continue;
        // A creature that comes during the stage, nearest of all, is seen; one that leaves
        // is not.
        hero_->FLAG_HIDDEN = 1;
        const auto& seeker = crowd[crowd.size() / 2];
        auto newcomer = Creature(seeker->Species == 9 ? 10 : 9, seeker->Tile); // at 0 pixels
        seeker->FrameCount = 15;
        seeker->Alignment = ALIGN_WILD;
        seeker->Effect[EFF_CHARMED] = 0;
        seeker->Attk_Entity.reset();
        seeker->Find_Target();
        EXPECT_EQ(seeker->Attk_Entity.lock(), newcomer);
        Entity_List.Remove(newcomer.get());
        seeker->Attk_Entity.reset();
        seeker->Attk_Range = -1;
        const Choice want = Chosen_By_Rule(*seeker, *hero_);
        seeker->Find_Target();
        EXPECT_EQ(seeker->Attk_Entity.lock().get(), want.target);
        EXPECT_NE(seeker->Attk_Entity.lock(), newcomer);
    }
    // The scene has all three outcomes.
    EXPECT_GT(rivals, 200);
    EXPECT_GT(players_taken, 0);
    EXPECT_GT(nobody, 10);

    // Worked out by hand, in the middle of the block: (30, 60) among rivals two columns or
    // four rows away (104 pixels), listed west, north, east, south, behind a dying one and
    // a fixed one that are nearer.
    Entity_List.clear();
    Map_Tile.assign(MAP_TILES, TTile{});
    hero_->FLAG_HIDDEN = 1;
    auto seeker = Creature(4, TileAt(30, 60));
    auto dying = Creature(9, TileAt(31, 60));
    dying->Action = ACTION_DYING;
    auto fixed = Creature(9, TileAt(29, 60));
    fixed->Mobility = MOBILITY_FIXED;
    auto kin = Creature(4, TileAt(30, 62)); // its own kind: 52 pixels, passed over
    auto west = Creature(9, TileAt(28, 60));
    auto north = Creature(10, TileAt(30, 56));
    auto east = Creature(9, TileAt(32, 60));
    auto south = Creature(10, TileAt(30, 64));
    for (const auto& e : {west, north, east, south}) ASSERT_EQ(Distance(seeker->Tile, e->Tile), 104);
    seeker->Find_Target();
    EXPECT_EQ(seeker->Attk_Entity.lock(), west);
    EXPECT_EQ(seeker->Attk_Range, 104);
    // A wall before the first: the next one in the list.
    Map_Tile[TileAt(29, 60)].Barrier = BARRIER_WALL;
    seeker->Attk_Entity.reset();
    seeker->Find_Target();
    EXPECT_EQ(seeker->Attk_Entity.lock(), north);
    // A friendly first one for a hostile seeker: passed over too.
    north->Alignment = ALIGN_FRIENDLY;
    seeker->Alignment = ALIGN_HOSTILE;
    seeker->Attk_Entity.reset();
    seeker->Find_Target();
    EXPECT_EQ(seeker->Attk_Entity.lock(), east);
}

class AttackStartTest : public TargetingTest {
protected:
    AttackStartTest() {
        Sys->TGTicks = 500;
        Pointer.M1 = 1;
    }
    std::shared_ptr<TEntity> Foe(int tile = TileAt(51, 100)) {
        auto f = Creature(9, tile);
        f->Name = "Goblin Hacker";
        return f;
    }
};

TEST_F(AttackStartTest, NothingWithoutATargetAndNotWithThePackOpen) {
    hero_->Attack_INIT(nullptr);
    EXPECT_TRUE(Texts().empty());
    GUI_Inventory = std::make_shared<TInventory>();
    hero_->Attack_INIT(Foe());
    EXPECT_EQ(StyleOf("You must close your inventory before you can perform an attack or interact with someone."), 4);
    EXPECT_EQ(hero_->Action, ACTION_READY);
    EXPECT_EQ(hero_->Facing, 0); // refused before turning
}

TEST_F(AttackStartTest, TargetsBusyOrGoneRefuseSilentlyButTurnThePlayer) {
    struct Case {
        int target_action;
        int player_action;
        bool starts;
    };
    const Case cases[] = {
        {ACTION_NONE, ACTION_READY, false}, {ACTION_MELEE, ACTION_READY, false},   {ACTION_RANGED, ACTION_READY, false},
        {ACTION_BOW, ACTION_READY, false},  {ACTION_CAST, ACTION_READY, false},    {ACTION_DYING, ACTION_READY, false},
        {ACTION_READY, ACTION_HURT, true},  {ACTION_ENTANGLED, ACTION_HURT, true}, {ACTION_STUNNED, ACTION_HURT, true},
        {ACTION_WALK, ACTION_READY, true},  {ACTION_HURT, ACTION_READY, true},     {ACTION_WALK, ACTION_HURT, false},
        {ACTION_HURT, ACTION_HURT, false},
    };
    for (const Case& c : cases) {
        Entity_List.clear();
        Message_List.clear();
        auto foe = Foe(TileAt(50, 101));
        foe->Action = c.target_action;
        hero_->Action = c.player_action;
        hero_->Facing = 0;
        hero_->Attk_Entity.reset();
        hero_->Attack_INIT(foe);
        EXPECT_EQ(hero_->Facing, 4) << c.target_action << "/" << c.player_action;
        EXPECT_EQ(hero_->Action == ACTION_MELEE, c.starts) << c.target_action << "/" << c.player_action;
        EXPECT_EQ(hero_->Attk_Entity.lock() == foe, c.starts);
        EXPECT_TRUE(Texts().empty());
    }
}

TEST_F(AttackStartTest, AWallBetweenRefusesAfterChoosingTheTarget) {
    auto foe = Foe(TileAt(48, 100));
    Map_Tile[TileAt(49, 100)].Barrier = BARRIER_WALL;
    hero_->Attack_INIT(foe);
    EXPECT_EQ(StyleOf("Your target is obscured!"), 2);
    EXPECT_EQ(hero_->Attk_Entity.lock(), foe);
    EXPECT_EQ(hero_->Attk_Tile, foe->Tile);
    EXPECT_EQ(hero_->Action, ACTION_READY);
}

TEST_F(AttackStartTest, BowsNeedArrowsAndPutOutTheTorch) {
    Equip(76, "Short Bow", SK_BOW);
    hero_->Range = 600;
    auto foe = Foe(TileAt(55, 100));
    hero_->Attack_INIT(foe);
    EXPECT_EQ(StyleOf("You have no arrows in your quiver!"), 2);
    EXPECT_EQ(hero_->Attk_Range, 260);
    EXPECT_EQ(hero_->Action, ACTION_READY);

    Equip(71, "Arrow")->Quantity = 12;
    SetBit(hero_->Light, ENT_LIGHT_TORCH);
    hero_->Attack_INIT(foe);
    EXPECT_EQ(CheckBit(hero_->Light, ENT_LIGHT_TORCH), 0);
    EXPECT_EQ(StyleOf("Cannot hold a torch while using a bow!"), 2);
    EXPECT_EQ(hero_->Action, ACTION_BOW);
    EXPECT_EQ(hero_->Event_Point, 501); // putting the torch out showed one frame first
    EXPECT_EQ(Pointer.M1, 0);           // the click is used up
}

TEST_F(AttackStartTest, RangeRefusals) {
    struct Case {
        int range;
        int target_id;
        bool targets_player;
        const char* message;
        int style;
    };
    const Case cases[] = {
        {51, 9, true, "You see a Goblin Hacker that has spotted you! It is currently out of your attack range.", 1},
        {51, 9, false,
         "You see a Goblin Hacker that isn't aware of your presence. It is currently out of your attack range.", 5},
        {51, 60, false, "This person is currently out of your attack range.", 1},
    };
    for (const Case& c : cases) {
        Entity_List.clear();
        auto foe = Foe(TileAt(51, 100)); // 52 pixels away
        foe->ID = c.target_id;
        if (c.targets_player) foe->Attk_Entity = hero_;
        hero_->Range = c.range;
        hero_->Attack_INIT(foe);
        EXPECT_EQ(Texts().back(), c.message);
        EXPECT_EQ(StyleOf(c.message), c.style);
        EXPECT_EQ(hero_->Action, ACTION_READY);
    }
    hero_->Range = 52; // exactly in reach
    Equip(76, "Knife", SK_THROWN);
    hero_->Attack_INIT(Foe(TileAt(51, 100)));
    EXPECT_EQ(hero_->Action, ACTION_RANGED);
}

class BashStartTest : public AttackStartTest {};

TEST_F(BashStartTest, NothingHighlightedAndNoFlaskDoesNothing) {
    GUI_Container = std::make_shared<TContainer>();
    Selected_Ext_Tile = std::make_shared<TTInfo>();
    hero_->Bash_INIT();
    EXPECT_EQ(GUI_Container, nullptr);
    EXPECT_EQ(Selected_Ext_Tile, nullptr);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(hero_->Action, ACTION_READY);
}

TEST_F(BashStartTest, AFlaskIsThrownAtTheTileUnderThePointerAtAnyDistance) {
    Equip(76, "Demon Oil II", SK_THROWN);
    Pointer.Tile = TileAt(58, 110);
    hero_->Bash_INIT();
    EXPECT_EQ(HL_Tile, TileAt(58, 110));
    EXPECT_EQ(hero_->Attk_Tile, TileAt(58, 110));
    EXPECT_EQ(hero_->Bash_Mode, 1);
    EXPECT_EQ(hero_->Action, ACTION_RANGED);
    EXPECT_EQ(Selected_Ext_Tile, nullptr);
    EXPECT_EQ(Pointer.M1, 1); // the bash leaves the mouse as it is
}

TEST_F(BashStartTest, Refusals) {
    struct Case {
        int target;
        int weapon_skill;
        int arrows;
        bool wall;
        const char* message; // null: the bash starts
        int style;
    };
    const Case cases[] = {
        {HERO_TILE, 0, 0, false, "You cannot bash this object from this position.", 1},
        {TileAt(48, 100), 0, 0, true, "Target is obscured!", 2},
        {TileAt(55, 100), SK_BOW, 0, false, "You have no arrows in your quiver!", 2},
        {TileAt(52, 100), 0, 0, false, "Target is out of range!", 2},
        {TileAt(51, 100), 0, 0, false, nullptr, 0}, // straight neighbour, 52
        {TileAt(50, 101), 0, 0, false, nullptr, 0}, // diagonal neighbour, 36
        {TileAt(70, 100), SK_BOW, 5, false, nullptr, 0},
    };
    for (const Case& c : cases) {
        Map_Tile.assign(MAP_TILES, TTile{});
        Message_List.clear();
        Ext_Tile_List.clear();
        hero_->Action = ACTION_READY;
        hero_->Bash_Mode = 0;
        Equip(76, c.weapon_skill ? "Bow" : "", c.weapon_skill);
        Equip(71, c.arrows ? "Arrow" : "")->Quantity = c.arrows;
        if (c.wall) Map_Tile[TileAt(49, 100)].Barrier = BARRIER_WALL;
        auto record = std::make_shared<TTInfo>();
        record->Tile = c.target;
        Ext_Tile_List.push_back(record);
        HL_Tile = c.target;
        hero_->Bash_INIT();
        EXPECT_EQ(Selected_Ext_Tile, record) << c.target; // chosen even when refused
        if (c.message) {
            EXPECT_EQ(Texts().back(), c.message);
            EXPECT_EQ(StyleOf(c.message), c.style);
            EXPECT_EQ(hero_->Action, ACTION_READY);
            EXPECT_EQ(hero_->Bash_Mode, 0);
        } else {
            EXPECT_TRUE(Texts().empty()) << c.target;
            EXPECT_EQ(hero_->Bash_Mode, 1);
            EXPECT_EQ(hero_->Attk_Tile, c.target);
            EXPECT_EQ(hero_->Action, c.weapon_skill == SK_BOW ? ACTION_BOW : ACTION_MELEE);
        }
    }
}

} // namespace
} // namespace qvtest
