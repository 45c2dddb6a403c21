// The creatures' attacks frame by frame: the pictures of each schedule, the strike, the
// release and the landing at their frames (seen in the to-hit lines of the attacks and the
// visuals of the spells as they land), the ends,
// the stagger of attacks begun together, frames passed over, the hit of a missile that
// lands late, and the persons whose sheets hold only two pictures.
#include "tests/animation/creature_fixture.h"

#include "animation/line_plot.h"
#include "platform/sys.h"

#include <tuple>

namespace {

using namespace qv;
using qvtest::CreatureTest;

using AttackTest = CreatureTest;

// The picture and action after the pass of each dt from 1 to `last`.
std::vector<std::pair<int, int>> Play(const TEntityPtr& e, int last, bool fly = false) {
    std::vector<std::pair<int, int>> out;
    for (int dt = 1; dt <= last; ++dt) {
        CreatureTest::Frames(1);
        // The renderer flies the missiles after the pass, as it draws the frame.
        if (fly) TLinePlot::Draw();
        out.emplace_back(e->Frame, e->Action);
    }
    return out;
}

// The pictures a schedule shows from dt 1 on: (first dt, picture) rows, each holding up
// to the next; and the dt of the end, from which the creature is ready with picture 1.
std::vector<std::pair<int, int>> Expected(std::initializer_list<std::pair<int, int>> rows, int action, int end,
                                          int last) {
    std::vector<std::pair<int, int>> out;
    for (int dt = 1; dt <= last; ++dt) {
        int frame = 0;
        for (const auto& [from, picture] : rows)
            if (dt >= from) frame = picture;
        out.emplace_back(dt >= end ? 1 : frame, dt >= end ? ACTION_READY : action);
    }
    return out;
}

TEST_F(AttackTest, MeleeSwingStrikesAtTwelveAndEndsAtTwentyTwo) {
    const TEntityPtr goblin = Creature(9, 46, 100);
    plat::sys::ScriptedRandom rnd({1, 1, 1});
    const int t = Sys->TGTicks;
    Start(goblin, ACTION_MELEE, Player);
    EXPECT_EQ(Play(goblin, 24), Expected({{1, 9}, {12, 10}, {18, 11}}, ACTION_MELEE, 22, 24));
    EXPECT_EQ(Attacks(goblin), std::vector<int>{t + 12});
    EXPECT_EQ(Attacked(goblin), std::vector<TEntityPtr>{Player});
    // One roll for the cry, in the wind-up; the next is the strike's hit roll.
    ASSERT_GE(rnd.Asked().size(), 2u);
    EXPECT_EQ(rnd.Asked()[0], std::make_pair(1, 2));
    EXPECT_EQ(rnd.Asked()[1], std::make_pair(1, 100));
}

TEST_F(AttackTest, AttacksBegunTogetherAreStaggeredByTenFrames) {
    const TEntityPtr a = Creature(9, 46, 100), b = Creature(9, 46, 102), c = Creature(9, 46, 104);
    plat::sys::ScriptedRandom rnd;
    const int t = Sys->TGTicks;
    for (const auto& e : {a, b, c}) Start(e, ACTION_MELEE, Player);
    Frames(1);
    for (const auto& e : {a, b, c}) EXPECT_EQ(e->Frame, 9);
    EXPECT_EQ(std::make_tuple(a->Event_Point, b->Event_Point, c->Event_Point), std::make_tuple(t, t + 10, t + 20));
    EXPECT_EQ(rnd.Asked().size(), 3u);
    Frames(9);
    std::size_t asked = rnd.Asked().size();
    Frames(1); // B's dt is 1 again in T+11, and it rolls again, but is not put back further
    EXPECT_EQ(rnd.Asked().size(), asked + 1);
    EXPECT_EQ(b->Event_Point, t + 10);
    Frames(9); // A strikes in T+12, drawing for its attack
    asked = rnd.Asked().size();
    Frames(1); // C's in T+21
    EXPECT_EQ(rnd.Asked().size(), asked + 1);
    EXPECT_EQ(c->Event_Point, t + 20);
    Frames(30);
    EXPECT_EQ(Attacks(a), std::vector<int>{t + 12});
    EXPECT_EQ(Attacks(b), std::vector<int>{t + 22});
    EXPECT_EQ(Attacks(c), std::vector<int>{t + 32});
    for (const auto& e : {a, b, c}) EXPECT_EQ(e->Action, ACTION_READY);
}

TEST_F(AttackTest, PassedOverRowsAreLostWhileTheEndsStillCome) {
    // A first visit at dt 2 is not staggered: both strike in T+12.
    const TEntityPtr a = Creature(9, 46, 100), b = Creature(9, 46, 102);
    const int t = Sys->TGTicks;
    Start(a, ACTION_MELEE, Player);
    Start(b, ACTION_MELEE, Player);
    ++Sys->TGTicks;
    Frames(12);
    EXPECT_EQ(Attacks(a), std::vector<int>{t + 12});
    EXPECT_EQ(Attacks(b), std::vector<int>{t + 12});

    // A swing whose dt jumps from 5 to 30 ends without a strike; a cast whose dt jumps past
    // 30 (from 6 to 31) launches nothing and ends at dt 81 without a spell. Begun a frame
    // apart, so that neither is staggered.
    const TEntityPtr swinger = Creature(9, 48, 100), caster = Creature(15, 48, 102);
    Start(caster, ACTION_CAST, Player);
    const int s = Sys->TGTicks;
    Frames(1);
    Start(swinger, ACTION_MELEE, Player);
    Frames(5);
    Sys->TGTicks += 24;
    Frames(1);
    EXPECT_EQ(std::make_pair(swinger->Action, swinger->Frame), std::make_pair(ACTION_READY, 1));
    EXPECT_EQ(caster->Frame, 9);
    Frames(49);
    EXPECT_EQ(caster->Action, ACTION_CAST);
    EXPECT_EQ(Sys->TGTicks - s, 80);
    Frames(1);
    EXPECT_EQ(caster->Action, ACTION_READY);
    EXPECT_TRUE(Attacks(swinger).empty());
    EXPECT_TRUE(Visuals("MagSparks", Player->Tile).empty());
    EXPECT_TRUE(Projectile_List.empty());
}

TEST_F(AttackTest, BowShotReleasesAtThirtyAndHitsWhenItsArrowLands) {
    // Four columns left of the player on his row: the arrow's line is 208 pixels long, so
    // at 12 a pass it lands in its 18th pass, drawn in the frame of the release and the 17
    // after it (T+47); the pass of T+48 finds the landing and strikes.
    const TEntityPtr archer = Creature(10, 46, 100);
    plat::sys::ScriptedRandom rnd({2});
    const int t = Sys->TGTicks;
    Start(archer, ACTION_BOW, Player);
    Frames(29);
    EXPECT_TRUE(Projectile_List.empty());
    Frames(1);
    ASSERT_EQ(Projectile_List.size(), 1u);
    EXPECT_EQ(std::make_tuple(Projectile_List[0]->Speed, Projectile_List[0]->DeltaX, archer->Frame),
              std::make_tuple(12, 208, 10));
    TLinePlot::Draw();
    const auto rest = Play(archer, 23, true);
    EXPECT_EQ(Attacks(archer), std::vector<int>{t + 48});
    EXPECT_EQ(Attacked(archer), std::vector<TEntityPtr>{Player});
    EXPECT_EQ(archer->Proj_Impact, 0);
    EXPECT_TRUE(Projectile_List.empty());
    // dt 31 to 53: picture 10 up to 39, 11 from 40, ready with picture 1 from 51.
    std::vector<std::pair<int, int>> played = {{10, ACTION_BOW}};
    played.insert(played.end(), rest.begin(), rest.end());
    const auto want = Expected({{1, 9}, {30, 10}, {40, 11}}, ACTION_BOW, 51, 53);
    const std::vector<std::pair<int, int>> from_release(want.begin() + 29, want.end());
    EXPECT_EQ(played, from_release);
}

TEST_F(AttackTest, CastsOfEachKindAtTheirFrames) {
    // Kind 15 flies a bolt 6 pixels a pass; kinds 52 and 75 cast at the release itself. Each
    // spell shows its first visual at the player as it lands: the bolt "MagSparks", the
    // other two "Colored Smoke" and "Divine Light".
    const TEntityPtr eye = Creature(15, 46, 100), michael = Creature(52, 54, 100), jonathon = Creature(75, 50, 96);
    const int t = Sys->TGTicks;
    for (const auto& e : {eye, michael, jonathon}) Start(e, ACTION_CAST, Player);
    Sys->TGTicks += 1; // begun together but first seen at dt 2: no stagger
    Frames(28);
    EXPECT_TRUE(Projectile_List.empty());
    Frames(1);
    ASSERT_EQ(Projectile_List.size(), 1u);
    EXPECT_EQ(Projectile_List[0]->OriginEnt, eye);
    EXPECT_EQ(Visuals("Divine Light", Player->Tile), (std::vector<int>{t + 30, t + 30}));
    EXPECT_EQ(michael->Frame, 10);
    // 208 pixels at 6 a pass: the 35th pass arrives, in T+64; the spell comes in T+65.
    TLinePlot::Draw();
    for (int i = 0; i < 51; ++i) {
        Frames(1);
        TLinePlot::Draw();
        const int dt = Sys->TGTicks - t;
        if (dt == 40 || dt == 55) {
            EXPECT_EQ(eye->Frame, 11) << dt;
        }
        if (dt == 56) {
            EXPECT_EQ(eye->Frame, 1);
        }
        if (dt == 80) {
            EXPECT_EQ(eye->Action, ACTION_CAST);
        }
    }
    EXPECT_EQ(Visuals("MagSparks", Player->Tile), std::vector<int>{t + 65});
    for (const auto& e : {eye, michael, jonathon}) EXPECT_EQ(e->Action, ACTION_READY);
    EXPECT_EQ(Visuals("Divine Light", Player->Tile).size(), 2u);
}

TEST_F(AttackTest, LateHitStrikesOnlyTheOneItWasAimedAtWhileItLives) {
    // The archer's arrow is still in flight when its shot ends; it lands during the next
    // shot, at another target. The hit goes to the one it was aimed at, or nowhere.
    const struct {
        int first_target_action; // the player's Action when the arrow lands
        bool hits;
    } cases[] = {{ACTION_READY, true}, {ACTION_DYING, false}, {ACTION_NONE, false}};
    for (const auto& c : cases) {
        Entity_List.clear();
        Projectile_List.clear();
        Seen().clear();
        Player->Action = ACTION_READY;
        const TEntityPtr archer = Creature(10, 46, 100);
        const TEntityPtr other = Creature(1, 46, 90);
        Start(archer, ACTION_BOW, Player);
        Frames(51); // released at dt 30, never flown
        ASSERT_EQ(archer->Action, ACTION_READY);
        ASSERT_EQ(Projectile_List.size(), 1u);
        Start(archer, ACTION_BOW, other);
        Frames(5);
        Player->Action = c.first_target_action;
        for (int i = 0; i < 18; ++i) TLinePlot::Draw();
        ASSERT_EQ(archer->Proj_Impact, 1);
        Frames(1);
        EXPECT_EQ(archer->Proj_Impact, 0);
        EXPECT_EQ(Attacked(archer), c.hits ? std::vector<TEntityPtr>{Player} : std::vector<TEntityPtr>{})
            << c.first_target_action;
    }
}

TEST_F(AttackTest, SpellWhoseTargetWasForgottenIsDropped) {
    // Entity_Turn forgets a target that is dying; the kind 52 spell then lands on nobody.
    const TEntityPtr michael = Creature(52, 54, 100);
    const TEntityPtr victim = Creature(1, 50, 98);
    Start(michael, ACTION_CAST, victim);
    victim->Action = ACTION_DYING;
    michael->Attk_Entity.reset();
    Frames(30);
    EXPECT_TRUE(Visuals("Divine Light", victim->Tile).empty());
    EXPECT_EQ(michael->Proj_Impact, 0);
}

TEST_F(AttackTest, TwoPicturePersonsKeepToTheirTwoPictures) {
    // A person drawn from a sheet of two pictures a facing shows picture 0 or 1 through
    // every attack and while entangled, never one its sheet lacks.
    for (const int action : {ACTION_MELEE, ACTION_RANGED, ACTION_BOW, ACTION_CAST, ACTION_ENTANGLED}) {
        Entity_List.clear();
        Projectile_List.clear();
        const TEntityPtr person = Creature(55, 46, 100, 2);
        Start(person, action, Player);
        std::vector<int> shown;
        for (int i = 0; i < 90; ++i) {
            Frames(1);
            TLinePlot::Draw();
            shown.push_back(person->Frame);
        }
        for (const int f : shown) EXPECT_TRUE(f == 0 || f == 1) << action << ": picture " << f;
        // The schedules still move it: the wind-up and the strike or release show different
        // pictures.
        const int strike = action == ACTION_MELEE ? 12 : 30;
        if (action != ACTION_ENTANGLED) {
            EXPECT_NE(shown[0], shown[strike - 1]) << action;
        }
    }
}

TEST_F(AttackTest, BombthugBurnsItselfWhileItSwingsAndDiesWithoutStriking) {
    const TEntityPtr bomber = Creature(19, 46, 100);
    bomber->Current_HP = 20;
    const int t = Sys->TGTicks;
    Start(bomber, ACTION_MELEE, Player);
    Frames(1);
    EXPECT_EQ(std::make_tuple(bomber->Action, bomber->Event_Point, bomber->Frame),
              std::make_tuple(ACTION_DYING, t + 1, 9));
    std::vector<int> pictures;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        pictures.push_back(bomber->Frame);
    }
    // Pictures 12, 13 and 14 one, 8 and 16 frames after the killing frame.
    EXPECT_EQ(pictures[0], 12);
    EXPECT_EQ(pictures[6], 12);
    EXPECT_EQ(pictures[7], 13);
    EXPECT_EQ(pictures[14], 13);
    EXPECT_EQ(pictures[15], 14);
    EXPECT_EQ(bomber->Action, ACTION_DYING);
    EXPECT_TRUE(Attacks(bomber).empty());
}

} // namespace
