// One weapon attack as it lands, with the random numbers scripted: the order of the draws
// (the hit roll first), every line of the log with its style, the modifiers of the chance
// and their bounds, deflection and dodge, the damage with its doublings and halving, the
// on-hit abilities, the sounds, the missiles spent, crimes and the target's answer.
#include "tests/turns/combat_fixture.h"

#include "shell/framework/tw_framework.h"

#include <functional>

namespace {

using namespace qv;
using qvtest::CombatTest;
using qvtest::Draws;
using qvtest::Line;

// Puts the rat and the goblin on either side of the fight's middle tile. Attack takes the scripted
// values in the order they are drawn and returns the ranges that were asked for, so a test can
// check both the outcome and the order of the draws.
class AttackTest : public CombatTest {
protected:
    AttackTest() {
        rat_ = Being(1, "Rat", FIGHT + 1);
        goblin_ = Being(9, "Goblin", FIGHT - 1);
        // A distance of 52 within a reach of 60 makes a plain hand-to-hand blow, with no range
        // modifier, no deflection and no dirt on a miss. Tests that need a shot change these two
        // fields. The rat gets neither, as it is struck and does not strike.
        for (const auto& e : {Player, goblin_}) {
            e->Range = 60;
            e->Attk_Range = 52;
        }
    }
    TEntityPtr rat_;
    TEntityPtr goblin_;
};

TEST_F(AttackTest, APlayersHitAndMissLineByLineWithTheHitRollDrawnFirst) {
    // 3 x 10 - 2 x 5 + 50 = 70. The roll of 7 out of 3 to 9 and the bonus of 2 make 9.
    Player->NET_ToHit = 10;
    Player->Base_Damage = 9;
    Player->Bonus_Damage = 2;
    // The skill is also the critical hit's limit: a draw from 1 to 150 at or below 5 would double
    // the damage. The scripted 6 is just above it, so the blow stays at 9.
    Player->NET_SKILL[SK_SWORDS] = 5;
    Put(SLOT_WEAPON, "Short Sword", SK_SWORDS);
    rat_->NET_AR = 5;
    EXPECT_EQ(Attack(Player, rat_, {70, 7, 6}), (Draws{{1, 100}, {3, 9}, {1, 150}}));
    EXPECT_EQ(Log(), (std::vector<Line>{{"Tester attacks Rat, ToHit probability [70%]", MSG_STORY},
                                        {"       HIT!  Damage Roll: 7  [+2]", MSG_STORY},
                                        {"Rat suffers 9 points of damage.", MSG_INFO}}));
    EXPECT_EQ(rat_->Current_HP, 991);
    EXPECT_EQ(rat_->Attk_Entity.lock(), Player);

    // One above the chance misses; the second draw picks the line. A miss leaves the target's
    // foe as it was.
    for (const auto& [pick, text] : {std::pair{1, "       Miss!"}, {2, "       Hit, but no damage incurred."}}) {
        // The log and the foe left by the hit must be cleared, or the checks below would see them
        // again. The hit points are left alone: both kinds of miss must keep them at 991.
        Message_List.clear();
        rat_->Attk_Entity.reset();
        EXPECT_EQ(Attack(Player, rat_, {71, pick}), (Draws{{1, 100}, {1, 2}}));
        EXPECT_EQ(Log(),
                  (std::vector<Line>{{"Tester attacks Rat, ToHit probability [70%]", MSG_STORY}, {text, MSG_STORY}}));
        EXPECT_EQ(rat_->Current_HP, 991);
        EXPECT_EQ(rat_->Attk_Entity.lock(), nullptr);
    }
}

TEST_F(AttackTest, TheChanceShownIsHeldToTwoAndNinetyEight) {
    // The chance is 3 x to_hit - 2 x ar + 50 before the bounds. With 0 and 25 it is 0, with 0 and
    // 200 it is -350, and both become 2, so a roll of 2 still hits. With 17 and 0 it is 101 and
    // becomes 98, so 100 misses. With 15 and 0 it is 95 and stays.
    const struct {
        int to_hit, ar, roll;
        int shown;
        bool hits;
    } cases[] = {
        {0, 25, 2, 2, true},   {0, 25, 3, 2, false},   {0, 200, 1, 2, true},  {0, 200, 2, 2, true},
        {16, 0, 98, 98, true}, {16, 0, 99, 98, false}, {17, 0, 98, 98, true}, {17, 0, 100, 98, false},
        {15, 0, 95, 95, true}, {15, 0, 96, 95, false},
    };
    for (const auto& c : cases) {
        Message_List.clear();
        goblin_->NET_ToHit = c.to_hit;
        rat_->NET_AR = c.ar;
        rat_->Current_HP = 1000;
        // On a hit the 0 is the damage roll, raised to 1, and the 2 avoids the creature's critical
        // hit, so the rat falls to 999. On a miss the 0 goes to the choice of the miss line, which
        // is not checked here.
        Attack(goblin_, rat_, {c.roll, 0, 2});
        ASSERT_FALSE(Log().empty());
        EXPECT_EQ(Log()[0],
                  (Line{"Goblin attacks Rat, ToHit probability [" + std::to_string(c.shown) + "%]", MSG_WARN}))
            << c.to_hit << " " << c.ar << " " << c.roll;
        EXPECT_EQ(rat_->Current_HP, c.hits ? 999 : 1000) << c.to_hit << " " << c.ar << " " << c.roll;
    }
}

TEST_F(AttackTest, EachModifierScalesTheChanceInItsOrderAndIsNamed) {
    // A base of 40 (3 x 0 - 2 x 5 + 50), or 41 where said; the hit roll of 100 misses.
    using Setup = std::function<void(TEntity & a, TEntity & t)>;
    // Each case changes the attacker a or the target t and gives the chance that must be shown.
    // The factors can be read off the base of 40: stunned x 2 gives 80, chameleoned x 0.6 gives
    // 24, lum 31 to 49 x 0.8 gives 32, and lum 30 or less x 0.5 gives 20.
    const struct {
        const char* what;
        Setup setup;
        int shown;
        const char* modifiers; // "" for no modifier line
    } cases[] = {
        {"none", [](TEntity&, TEntity&) {}, 40, ""},
        {"stunned", [](TEntity&, TEntity& t) { t.Effect[EFF_STUNNED] = 1; }, 80, "Target stunned"},
        {"off-balance", [](TEntity&, TEntity& t) { t.Effect[EFF_OFF_BALANCE] = 1; }, 60, "Target off-balance"},
        {"entangled", [](TEntity&, TEntity& t) { t.Effect[EFF_ENTANGLED] = 2; }, 60, "Target entangled"},
        {"invisible", [](TEntity&, TEntity& t) { t.Effect[EFF_INVISIBLE] = 5; }, 4, "Target invisible"},
        {"chameleon", [](TEntity&, TEntity& t) { t.Effect[EFF_CHAMELEON] = 20; }, 24, "Target chameleoned"},
        {"endless effect counts not", [](TEntity&, TEntity& t) { t.Effect[EFF_STUNNED] = -1; }, 40, ""},
        {"bow point-blank",
         [](TEntity& a, TEntity&) {
             // The distance stays at 52, which counts as point-blank for a bow: 40 x 0.6 = 24. The
             // long reach of 600 plays no part in it.
             a.Range = 600;
             a.Action = ACTION_BOW;
         },
         24, "Point-blank shot with bow"},
        {"bow from 73",
         [](TEntity& a, TEntity&) {
             // At 73 the bow's penalty is gone, so the chance stays at 40.
             a.Range = 600;
             a.Attk_Range = 73;
             a.Action = ACTION_BOW;
         },
         40, ""},
        {"thrown point-blank",
         [](TEntity& a, TEntity&) {
             // The same short distance costs a thrown weapon nothing; the penalty goes with the
             // bow action and not with having a long reach.
             a.Range = 400;
             a.Action = ACTION_RANGED;
         },
         40, ""},
        {"325", [](TEntity& a, TEntity&) { a.Attk_Range = 325; }, 40, ""},
        {"326", [](TEntity& a, TEntity&) { a.Attk_Range = 326; }, 30, "Long range attack"},
        {"449", [](TEntity& a, TEntity&) { a.Attk_Range = 449; }, 30, "Long range attack"},
        {"450", [](TEntity& a, TEntity&) { a.Attk_Range = 450; }, 40, ""},
        {"451", [](TEntity& a, TEntity&) { a.Attk_Range = 451; }, 16, "Extremely long range attack"},
        {"eye fungus", [](TEntity& a, TEntity&) { SetBit(a.FLAG_AILMENT, AIL_EYE_FUNGUS); }, 24, "Partial Blindness"},
        {"another ailment", [](TEntity& a, TEntity&) { SetBit(a.FLAG_AILMENT, AIL_BLISTER_POX); }, 40, ""},
        {"lum 50", [](TEntity&, TEntity& t) { t.Lum = 50; }, 40, ""},
        {"lum 49", [](TEntity&, TEntity& t) { t.Lum = 49; }, 32, "Target partially concealed by darkness"},
        {"lum 31", [](TEntity&, TEntity& t) { t.Lum = 31; }, 32, "Target partially concealed by darkness"},
        {"lum 30", [](TEntity&, TEntity& t) { t.Lum = 30; }, 20, "Target heavily concealed by darkness"},
        {"lum 0", [](TEntity&, TEntity& t) { t.Lum = 0; }, 20, "Target heavily concealed by darkness"},
        {"predator sight",
         [](TEntity& a, TEntity& t) {
             // A running predator sight takes away the whole penalty for darkness, and its line in
             // the log with it. Without it a lum of 0 would halve the chance to 20.
             t.Lum = 0;
             a.Effect[EFF_PREDATOR_SIGHT] = 3;
         },
         40, ""},
        {"kind 15 in the dark",
         [](TEntity& a, TEntity& t) {
             // Kinds 15 and 20 see in the dark by their ID alone, without any effect running. Kind
             // 16 below shows that neighbouring kinds do not.
             t.Lum = 0;
             a.ID = 15;
         },
         40, ""},
        {"kind 20 in the dark",
         [](TEntity& a, TEntity& t) {
             t.Lum = 0;
             a.ID = 20;
         },
         40, ""},
        {"kind 16 in the dark",
         [](TEntity& a, TEntity& t) {
             t.Lum = 0;
             a.ID = 16;
         },
         20, "Target heavily concealed by darkness"},
        {"stunned and off-balance",
         [](TEntity&, TEntity& t) {
             // 40 x 2 = 80, then 80 x 1.5 = 120, held to 98. The bound comes after the factors,
             // and both are still named.
             t.Effect[EFF_STUNNED] = 1;
             t.Effect[EFF_OFF_BALANCE] = 1;
         },
         98, "Target stunned, Target off-balance"},
        {"stunned and entangled",
         [](TEntity&, TEntity& t) {
             t.Effect[EFF_STUNNED] = 1;
             t.Effect[EFF_ENTANGLED] = 1;
         },
         98, "Target stunned, Target entangled"},
        // 41 x 1.5 = 61.5, held as 61, x 1.5 = 91.5: 91 (92 without the step between).
        {"41 off-balance and entangled",
         [](TEntity& a, TEntity& t) {
             // Gives the base of 41: 3 x 1 - 2 x 6 + 50. An odd base is needed to show that the
             // fraction is dropped after each factor and not just at the end.
             a.NET_ToHit = 1;
             t.NET_AR = 6;
             t.Effect[EFF_OFF_BALANCE] = 1;
             t.Effect[EFF_ENTANGLED] = 1;
         },
         91, "Target off-balance, Target entangled"},
        // 40 x 0.1 = 4, x 0.6 = 2.4: 2, x 0.5 = 1, shown as 2.
        {"invisible, chameleoned, dark",
         [](TEntity&, TEntity& t) {
             t.Effect[EFF_INVISIBLE] = 1;
             t.Effect[EFF_CHAMELEON] = 1;
             t.Lum = 10;
         },
         2, "Target invisible, Target chameleoned, Target heavily concealed by darkness"},
    };
    for (const auto& c : cases) {
        Message_List.clear();
        // New beings for each case, because the setups change effects, light, kind and reach, and
        // any of these left over would scale the next chance as well.
        const TEntityPtr a = Being(9, "Goblin", FIGHT - 1);
        const TEntityPtr t = Being(1, "Rat", FIGHT + 1);
        a->Range = 60;
        a->Attk_Range = 52;
        t->NET_AR = 5;
        c.setup(*a, *t);
        // A roll of 100 misses whatever the chance, since that is held to 98, and the 1 picks the
        // plain "Miss!" line. The log then has the same shape in each case, with the modifier line
        // as its one optional part.
        Attack(a, t, {100, 1});
        std::vector<Line> want = {
            {a->Name + " attacks Rat, ToHit probability [" + std::to_string(c.shown) + "%]", MSG_WARN}};
        // The modifier line stands between the chance and the outcome, and is left out entirely
        // when nothing applied.
        if (*c.modifiers) want.push_back({std::string("[ToHit Modifiers]:  ") + c.modifiers, MSG_WARN});
        want.push_back({"       Miss!", MSG_WARN});
        EXPECT_EQ(Log(), want) << c.what;
    }
}

TEST_F(AttackTest, AirShieldDeflectsWhatComesFromFartherThanHandToHand) {
    Put(SLOT_QUIVER, "Arrow", 0, 5);
    Put(SLOT_WEAPON, "Short Bow", SK_BOW);
    Player->Action = ACTION_BOW;
    Player->Range = 600;
    rat_->Effect[EFF_AIR_SHIELDED] = 4;
    // The limit lies between 60 and 61 pixels and depends on distance alone: the player shoots a
    // bow in each case, yet from 60 or nearer the shield does nothing.
    for (const auto& [range, deflected] :
         {std::pair{61, true}, {73, true}, {600, true}, {60, false}, {52, false}, {36, false}}) {
        Message_List.clear();
        Clear_Effect_Log();
        SoundCache.clear();
        // A shot that is not deflected spends an arrow, so the count is set back to 5 each time; 5
        // or 4 afterwards tells whether the arrow was used.
        Player_Inventory[SLOT_QUIVER]->Quantity = 5;
        Player->CommitedCrime = 0;
        rat_->Alignment = ALIGN_FRIENDLY; // missed, a crime; deflected, none
        Player->Attk_Range = range;
        // The hit roll is drawn before the shield is looked at, so a deflected shot still uses one
        // draw, but none after it. The 100 would be a miss, which shows that the shield is settled
        // before hit or miss.
        const Draws draws = Attack(Player, rat_, {100, 1});
        if (deflected) {
            EXPECT_EQ(draws, (Draws{{1, 100}})) << range;
            EXPECT_EQ(Log(), (std::vector<Line>{{"Projectile deflected by Air Shield!", MSG_INFO}})) << range;
            EXPECT_EQ(Visuals(), std::vector<std::string>{"Bubble 0"}) << range;
            EXPECT_EQ(Sounds(), std::vector<std::string>{"SFX_Deflect"}) << range;
            EXPECT_EQ(Player_Inventory[SLOT_QUIVER]->Quantity, 5) << range;
            EXPECT_EQ(std::make_pair(Player->CommitedCrime, rat_->Alignment), std::make_pair(0, ALIGN_FRIENDLY))
                << range;
        } else {
            ASSERT_FALSE(Log().empty());
            EXPECT_EQ(Log()[0].text.rfind("Tester attacks Rat", 0), 0u) << range;
            EXPECT_EQ(Player_Inventory[SLOT_QUIVER]->Quantity, 4) << range;
            // An ordinary miss is already a crime against a friendly target and turns it hostile,
            // while the deflected shot above changed neither.
            EXPECT_EQ(std::make_pair(Player->CommitedCrime, rat_->Alignment), std::make_pair(1, ALIGN_HOSTILE))
                << range;
        }
    }
}

TEST_F(AttackTest, ADodgeNeedsTheSkillAHandToHandBlowAndATargetThatCanMove) {
    // Base 50, entangled: 75.
    rat_->SKILL[SK_DODGE] = 30;
    rat_->Effect[EFF_ENTANGLED] = 2;
    rat_->Alignment = ALIGN_FRIENDLY;
    Put(SLOT_QUIVER, "Arrow", 0, 5);
    Player->Action = ACTION_BOW; // an arrow shot from the next tile can be dodged
    Player->Range = 600;
    // From the next tile the bow's point-blank factor applies too: 75 x 0.6 = 45, the chance in
    // the log below.
    Player->Attk_Range = 52;
    // The second draw, at most the skill, dodges.
    EXPECT_EQ(Attack(Player, rat_, {1, 30}), (Draws{{1, 100}, {1, 100}}));
    // The log goes straight from the chance to the dodge: the modifiers have already been worked
    // in, but their line is written only once the dodge has failed.
    EXPECT_EQ(Log(), (std::vector<Line>{{"Tester attacks Rat, ToHit probability [45%]", MSG_STORY},
                                        {"Rat has successfully dodged the attack!", MSG_STORY},
                                        {"Tester is off-balance for one round.", MSG_EVENT}}));
    // A successful dodge ends the attack and costs the attacker his balance. The checks below show
    // what it leaves out: no arrow is spent, no crime is noted, and the target stays friendly and
    // unhurt.
    EXPECT_EQ(Player->Effect[EFF_OFF_BALANCE], 1);
    EXPECT_EQ(Player_Inventory[SLOT_QUIVER]->Quantity, 5);
    EXPECT_EQ(Player->CommitedCrime, 0);
    EXPECT_EQ(rat_->Alignment, ALIGN_FRIENDLY);
    EXPECT_EQ(rat_->Current_HP, 1000);

    // One above it does not; the modifier line follows the to-hit line. (Off balance, the
    // player's statistics were recomputed.)
    Message_List.clear();
    Player->Range = 600;
    Player->NET_ToHit = 0;
    // The dodge is rolled before the hit roll is judged: 100 would miss anyway, yet 31 is still
    // drawn against the skill of 30. The last value picks the miss line.
    Attack(Player, rat_, {100, 31, 1});
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Tester attacks Rat, ToHit probability [45%]",
                                                 "[ToHit Modifiers]:  Target entangled, Point-blank shot with bow",
                                                 "       Miss!"}));
    EXPECT_EQ(Player_Inventory[SLOT_QUIVER]->Quantity, 4);

    // No dodge roll for a paralysed target, nor for a blow from 60 pixels or more.
    for (const auto& [paralyzed, range] : {std::pair{1, 52}, {0, 60}, {0, 73}}) {
        // The rat keeps its skill of 30 here, so the absence of a third draw comes from paralysis
        // in the first case and from the distance in the other two. At exactly 60 there is already
        // no dodge.
        rat_->Effect[EFF_PARALYZED] = paralyzed;
        Player->Attk_Range = range;
        const Draws draws = Attack(Player, rat_, {100, 1});
        EXPECT_EQ(draws, (Draws{{1, 100}, {1, 2}})) << paralyzed << " " << range;
    }
    // A creature of reach striking from 73 pixels misses into the dirt; the dirt goes with a
    // reach above 60, whatever the distance.
    rat_->Effect[EFF_PARALYZED] = 0;
    // From 73 pixels the dodge roll stays out of the draws although the rat is able to move again,
    // which leaves just the hit roll and the choice of the miss line.
    goblin_->Attk_Range = 73;
    for (const auto& [reach, dirt] : {std::pair{80, true}, {61, true}, {60, false}}) {
        Clear_Effect_Log();
        // The last case keeps the distance at 73 but sets the reach to exactly 60, and there is no
        // dirt. A reach of 61 is the smallest that raises it.
        goblin_->Range = reach;
        EXPECT_EQ(Attack(goblin_, rat_, {100, 1}), (Draws{{1, 100}, {1, 2}})) << reach;
        EXPECT_EQ(Visuals(), dirt ? std::vector<std::string>{"Dirt 0"} : std::vector<std::string>{}) << reach;
    }
}

// Kind 20 can be hurt only by an attacker with bonus damage. The check comes after a successful
// hit roll, so the chance is logged first, and before the damage roll, which is then not drawn at
// all.
TEST_F(AttackTest, TheEtherealBeingShrugsOffBlowsWithoutBonusDamage) {
    const TEntityPtr ghost = Being(20, "Poltergeist", FIGHT + 1);
    ghost->Alignment = ALIGN_FRIENDLY;
    Put(SLOT_WEAPON, "Iron Spear", SK_THROWN, 3);
    Player->Action = ACTION_RANGED;
    Player->Attk_Range = 104;
    Player->Range = 400;
    EXPECT_EQ(Attack(Player, ghost, {1}), (Draws{{1, 100}}));
    EXPECT_EQ(Log(), (std::vector<Line>{{"Tester attacks Poltergeist, ToHit probability [50%]", MSG_STORY},
                                        {"Your attack has no effect on this ethereal being. You must use a weapon or "
                                         "magickal enhancement capable of inflicting bonus damage.",
                                         MSG_HARM}}));
    EXPECT_EQ(ghost->Current_HP, 1000);
    EXPECT_EQ(Player_Inventory[SLOT_WEAPON]->Quantity, 2); // the spear is spent
    // The blow had no effect, so it is no crime either, although the spear was thrown and a plain
    // miss would have counted as one.
    EXPECT_EQ(Player->CommitedCrime, 0);
    EXPECT_EQ(ghost->Alignment, ALIGN_FRIENDLY);

    // A creature is not told why.
    Message_List.clear();
    Attack(goblin_, ghost, {1});
    EXPECT_EQ(Texts(), std::vector<std::string>{"Goblin attacks Poltergeist, ToHit probability [50%]"});

    // A bonus of 1 is enough.
    Message_List.clear();
    // The damage roll of 0 is raised to 1 and the bonus adds 1, so 1000 becomes 998. The 150 rules
    // out a critical hit. Now that the blow takes effect, the crime is counted too.
    Player->Bonus_Damage = 1;
    Attack(Player, ghost, {1, 0, 150});
    EXPECT_EQ(ghost->Current_HP, 998);
    EXPECT_EQ(Player->CommitedCrime, 1);
}

TEST_F(AttackTest, TheLastMissileIsSpentBeforeTheDamageRoll) {
    Put(SLOT_QUIVER, "Arrow", 0, 1);
    Put(SLOT_WEAPON, "Short Bow", SK_BOW);
    Player->Action = ACTION_BOW;
    Player->Range = 600;
    Player->Attk_Range = 104;
    // Only the hit roll is scripted because the test is about the order of the lines: the damage
    // line is compared up to its number and no further.
    Attack(Player, rat_, {1});
    const auto texts = Texts();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Tester attacks Rat, ToHit probability [50%]");
    EXPECT_EQ(texts[1], "That was your last Arrow!");
    EXPECT_EQ(texts[2].rfind("       HIT!  Damage Roll: ", 0), 0u);
    // The emptied quiver slot counts as not filled; it does not keep an arrow with a quantity of
    // 0.
    EXPECT_FALSE(Slot_Filled(SLOT_QUIVER));
}

// The roll is asked from a third of Base_Damage, rounded down, up to Base_Damage itself: 5 gives 1
// to 5, and 2 gives 0 to 2. A drawn 0 is raised to 1, so a hit with a base of 0 still does one
// point.
TEST_F(AttackTest, TheDamageRollRunsFromAThirdOfTheTopAndIsAtLeastOne) {
    const struct {
        int base, drawn;
        std::pair<int, int> asked;
        int shown;
    } cases[] = {
        {0, 0, {0, 0}, 1}, {1, 0, {0, 1}, 1}, {1, 1, {0, 1}, 1}, {2, 0, {0, 2}, 1}, {2, 1, {0, 2}, 1},
        {2, 2, {0, 2}, 2}, {3, 1, {1, 3}, 1}, {5, 1, {1, 5}, 1}, {6, 2, {2, 6}, 2}, {9, 9, {3, 9}, 9},
    };
    for (const auto& c : cases) {
        Message_List.clear();
        rat_->Current_HP = 1000;
        goblin_->Base_Damage = c.base;
        // The third value, 2, just avoids the creature's critical hit, which comes on a 1;
        // otherwise the damage would be twice the roll shown.
        const Draws draws = Attack(goblin_, rat_, {1, c.drawn, 2});
        ASSERT_EQ(draws.size(), 3u) << c.base;
        EXPECT_EQ(draws[1], c.asked) << c.base;
        EXPECT_EQ(Texts()[1], "       HIT!  Damage Roll: " + std::to_string(c.shown)) << c.base;
        EXPECT_EQ(rat_->Current_HP, 1000 - c.shown) << c.base;
    }
}

TEST_F(AttackTest, EachDoublingAddsTheDamageOnceMore) {
    // This axiom brings one more draw, from 1 to 20, between the damage roll and the critical hit.
    // A 1 is the savage attack.
    Player->Axiom = "Nefarious";
    Player->Base_Damage = 9;
    Player->Bonus_Damage = 2;
    Player->NET_SKILL[SK_SWORDS] = 5;
    Put(SLOT_WEAPON, "Short Sword", SK_SWORDS);
    // The stun acts twice: it doubles the chance, 50 x 2 = 100 held to 98, and later the damage.
    rat_->Effect[EFF_STUNNED] = 2;
    // Roll 5 + 2 = 7; stunned, savage and critical: 28.
    EXPECT_EQ(Attack(Player, rat_, {1, 5, 1, 5}), (Draws{{1, 100}, {3, 9}, {1, 20}, {1, 150}}));
    EXPECT_EQ(Log(), (std::vector<Line>{{"Tester attacks Rat, ToHit probability [98%]", MSG_STORY},
                                        {"[ToHit Modifiers]:  Target stunned", MSG_STORY},
                                        {"       HIT!  Damage Roll: 5  [+2]", MSG_STORY},
                                        {"       [Target Stunned, Damage Roll x2]", MSG_STORY},
                                        {"       [Nefarious Savage Attack, Damage Roll x2]", MSG_STORY},
                                        {"       [Critical Hit, Damage Roll x2]", MSG_STORY},
                                        {"Rat suffers 28 points of damage.", MSG_INFO}}));
    // The doublings add up and do not multiply: 7 + 7 + 7 + 7 = 28, where doubling three times
    // over would give 56. The floating number shows the final sum.
    EXPECT_EQ(Visuals(), (std::vector<std::string>{"Power 0", "Power 0", "Floatie 28", "Blood 0"}));
    // Just above each: only the stun doubles.
    Message_List.clear();
    rat_->Current_HP = 1000;
    Attack(Player, rat_, {1, 5, 2, 6});
    // The savage draw of 2 and the critical draw of 6 both fail by one, leaving 7 + 7 = 14. The
    // log keeps no trace of a doubling that did not happen.
    EXPECT_EQ(rat_->Current_HP, 1000 - 14);
    EXPECT_FALSE(Logged("       [Critical Hit, Damage Roll x2]"));
    EXPECT_FALSE(Logged("       [Nefarious Savage Attack, Damage Roll x2]"));
}

TEST_F(AttackTest, DamageReductionHalvesBelowItsPercent) {
    Player->Base_Damage = 9;
    Player->Bonus_Damage = 2;
    rat_->DamageRed = 50;
    // The draw must be below the percent: at 50, a 49 halves and a 50 does not. Half is rounded
    // down, so 5 + 2 = 7 becomes 3. In the last case the least damage of 1 becomes 0: the minimum
    // of one applies to the roll and not to the result.
    const struct {
        int base, roll, reduction_roll, taken;
    } cases[] = {{9, 5, 49, 3}, {9, 5, 50, 7}, {9, 5, 1, 3}, {0, 0, 1, 0}};
    for (const auto& c : cases) {
        Message_List.clear();
        rat_->Current_HP = 1000;
        Player->Base_Damage = c.base;
        // The bonus has to go as well in the case of base 0, or the damage before halving would be
        // 3 and not 1.
        Player->Bonus_Damage = c.base == 0 ? 0 : 2;
        const Draws draws = Attack(Player, rat_, {1, c.roll, 150, c.reduction_roll});
        ASSERT_EQ(draws.size(), 4u);
        // The reduction is the last of the four draws, after the critical hit.
        EXPECT_EQ(draws[3], std::make_pair(1, 100));
        EXPECT_EQ(Logged("       [Damage Reduction, Damaged Halved]"), c.taken != 7) << c.reduction_roll;
        EXPECT_EQ(rat_->Current_HP, 1000 - c.taken) << c.reduction_roll;
    }
    // A reduction of 0 draws nothing.
    rat_->DamageRed = 0;
    // With no reduction the draws end at the critical hit. Any new draw on this path would shift
    // the scripted values of many other tests.
    EXPECT_EQ(Attack(Player, rat_, {1, 0, 150}).size(), 3u);
}

TEST_F(AttackTest, CriticalHitsOfCreaturesAndOfTheEmptyHand) {
    // A creature scores one on 1 in 30: logged as a warning on the player, not at all
    // between two creatures, doubled either way.
    Player->Lum = 100;
    // The critical draw is 1 to 30 for a creature, not 1 to 150, and no skill enters into it. The
    // damage of 1 becomes 2. The fourth draw, 1 to 2, is the player's cry of pain.
    EXPECT_EQ(Attack(goblin_, Player, {1, 0, 1, 1}), (Draws{{1, 100}, {0, 0}, {1, 30}, {1, 2}}));
    EXPECT_EQ(Log(), (std::vector<Line>{{"Goblin attacks Tester, ToHit probability [50%]", MSG_WARN},
                                        {"       HIT!  Damage Roll: 1", MSG_WARN},
                                        {"       [Critical Hit, Damage Roll x2]", MSG_WARN},
                                        {"Tester suffers 2 points of damage.", MSG_HARM}}));
    Message_List.clear();
    // Between two creatures the doubling leaves no line of its own; it can be seen only in the 2
    // points suffered.
    Attack(goblin_, rat_, {1, 0, 1});
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Goblin attacks Rat, ToHit probability [50%]",
                                                 "       HIT!  Damage Roll: 1", "Rat suffers 2 points of damage."}));
    Message_List.clear();
    // One above the critical 1 leaves the single point, and the log then says "point" and not
    // "points".
    Attack(goblin_, rat_, {1, 0, 2});
    EXPECT_TRUE(Logged("Rat suffers 1 point of damage."));

    // The empty hand's skill is 0: never a critical hit, whatever the player's skills.
    Message_List.clear();
    rat_->Current_HP = 1000;
    // With either of these skills in use, the drawn 1 would be a critical hit and the rat would
    // fall to 998.
    Player->NET_SKILL[SK_SWORDS] = 150;
    Player->NET_SKILL[SK_UNARMED_COMBAT] = 150;
    EXPECT_EQ(Attack(Player, rat_, {1, 0, 1}), (Draws{{1, 100}, {0, 0}, {1, 150}}));
    EXPECT_EQ(rat_->Current_HP, 999);
}

TEST_F(AttackTest, EnchantedAndEnkindledWeaponsAreNamedOnlyWithAWeaponInHand) {
    Player->Effect[EFF_ENCHANTED_WEAPON] = 10;
    Player->Effect[EFF_ENKINDLED_WEAPON] = 10;
    // The hit adds Bonus_Damage as it stands and nothing more for the two effects: a roll of 0
    // raised to 1, plus 4, makes 5.
    Player->Bonus_Damage = 4; // their bonus, already counted
    for (const bool armed : {true, false}) {
        Message_List.clear();
        Clear_Effect_Log();
        if (armed)
            Put(SLOT_WEAPON, "Mace", SK_BLUDGEONING);
        else
            Player_Inventory[SLOT_WEAPON] = std::make_shared<TItem>();
        Attack(Player, rat_, {1, 0, 150});
        std::vector<std::string> want = {"Tester attacks Rat, ToHit probability [50%]",
                                         "       HIT!  Damage Roll: 1  [+4]"};
        // Without a weapon the two lines are left out, but the damage of 5 and the flare and
        // sparks stay the same: the hand matters for the text alone.
        if (armed) {
            want.push_back("       [Enchanted Weapon Bonus]");
            want.push_back("       [Enkindled Weapon Bonus]");
        }
        want.push_back("Rat suffers 5 points of damage.");
        EXPECT_EQ(Texts(), want) << armed;
        EXPECT_EQ(Visuals(), (std::vector<std::string>{"Floatie 5", "Blood 0", "Flare 2", "Sparks 2"})) << armed;
    }
    // A count that never runs down is named, but only a count above 0 flares and sparks.
    Message_List.clear();
    Clear_Effect_Log();
    Put(SLOT_WEAPON, "Mace", SK_BLUDGEONING);
    // The lines need a count other than 0, the visuals one above 0, and -1 falls between the two.
    // The bonus of 4 still applies, so the floating number stays at 5.
    Player->Effect[EFF_ENCHANTED_WEAPON] = -1;
    Player->Effect[EFF_ENKINDLED_WEAPON] = -1;
    Attack(Player, rat_, {1, 0, 150});
    EXPECT_TRUE(Logged("       [Enchanted Weapon Bonus]"));
    EXPECT_TRUE(Logged("       [Enkindled Weapon Bonus]"));
    EXPECT_EQ(Visuals(), (std::vector<std::string>{"Floatie 5", "Blood 0"}));
}

TEST_F(AttackTest, AHitCanGiveTheHidingPlayerAway) {
    // A draw of 1 gives the player away. A skill of 4 asks for 1 to 4, a chance of one in four; a
    // skill of 1 asks for 1 to 1 and is certain to fail. A skill of 0 asks for 0 to 1, and there a
    // 0 keeps him hidden.
    const struct {
        int skill, drawn;
        std::pair<int, int> asked;
        bool seen;
    } cases[] = {{4, 1, {1, 4}, true}, {4, 2, {1, 4}, false}, {4, 4, {1, 4}, false},
                 {1, 1, {1, 1}, true}, {0, 1, {0, 1}, true},  {0, 0, {0, 1}, false}};
    for (const auto& c : cases) {
        Message_List.clear();
        // Being seen clears the flag, so it must be set again before each case.
        Player->FLAG_HIDDEN = 1;
        Player->SKILL[SK_HIDE_IN_SHADOWS] = c.skill;
        // The draw for hiding comes right after the hit roll and before the damage roll, so the
        // scripted 0 and 150 follow it. The message likewise stands second in the log, ahead of
        // the "HIT!" line.
        const Draws draws = Attack(Player, rat_, {1, c.drawn, 0, 150});
        ASSERT_GE(draws.size(), 2u);
        EXPECT_EQ(draws[1], c.asked) << c.skill << " " << c.drawn;
        EXPECT_EQ(Player->FLAG_HIDDEN, c.seen ? 0 : 1) << c.skill << " " << c.drawn;
        const auto texts = Texts();
        EXPECT_EQ(texts[1] == "You have been seen hiding in the shadow!", c.seen) << c.skill << " " << c.drawn;
        if (c.seen) {
            EXPECT_EQ(Log()[1].style, MSG_HARM);
        }
    }
    // Not hidden: no draw for it.
    Player->FLAG_HIDDEN = 0;
    EXPECT_EQ(Attack(Player, rat_, {1, 0, 150}), (Draws{{1, 100}, {0, 0}, {1, 150}}));
}

TEST_F(AttackTest, OnHitAbilities) {
    // The goblin's blow of 1 hits (draws 1, 0, and 2 for no critical hit); the player as
    // the target draws once more for his cry of pain, and a curse's magick once for the save.
    const struct {
        const char* what;
        int ability;
        bool on_player;
        std::vector<int> values;
        Draws after_blow;               // the draws after the critical hit's
        std::vector<std::string> lines; // after the damage line
        int poison, paralyzed, ailments;
    } cases[] = {
        {"weak poison",
         1,
         false,
         {1, 5, 31},
         {{1, 3}, {1, 10}, {1, 100}},
         {"[Save vs Toxins: FAILED!] Rat has been poisoned!"},
         15,
         10,
         0},
        {"weak poison, no chance", 1, false, {2}, {{1, 3}}, {}, 0, 10, 0},
        {"weak poison, top",
         1,
         false,
         {1, 10, 31},
         {{1, 3}, {1, 10}, {1, 100}},
         {"[Save vs Toxins: FAILED!] Rat has been poisoned!"},
         20,
         10,
         0},
        {"strong poison",
         4,
         false,
         {1, 20, 31},
         {{1, 4}, {1, 20}, {1, 100}},
         {"[Save vs Toxins: FAILED!] Rat has been poisoned!"},
         60,
         10,
         0},
        {"strong poison, low",
         4,
         false,
         {1, 1, 100},
         {{1, 4}, {1, 20}, {1, 100}},
         {"[Save vs Toxins: FAILED!] Rat has been poisoned!"},
         41,
         10,
         0},
        {"strong poison, no chance", 4, false, {4}, {{1, 4}}, {}, 0, 10, 0},
        {"sting resisted at the resistance",
         2,
         false,
         {1, 30},
         {{1, 3}, {1, 100}},
         {"[Save vs Toxins: SUCCESS!]  Rat was injected with paralyzing toxins, but resisted the effects!"},
         0,
         10,
         0},
        {"sting, one above",
         2,
         false,
         {1, 31, 1},
         {{1, 3}, {1, 100}, {1, 2}},
         {"[Save vs Toxins: FAILED!] Rat has been injected with paralyzing toxins!"},
         0,
         3,
         0},
        {"sting on the player",
         2,
         true,
         {1, 1, 31, 2},
         {{1, 3}, {1, 100}, {1, 2}},
         {"[Save vs Toxins: FAILED!] Tester has been injected with paralyzing toxins!",
          "You are paralyzed and cannot perform any actions!!"},
         0,
         4,
         0},
        {"curse on a creature", 3, false, {100, 1}, {{1, 3}}, {}, 0, 10, 0},
        {"curse on the player",
         3,
         true,
         {100, 1, 1, 50},
         {{1, 3}, {1, 50}},
         {"[Wisdom check: FAILED!] You have been cursed!!"},
         0,
         10,
         1 << AIL_CURSED},
        {"curse, no chance", 3, true, {100, 1, 3}, {{1, 3}}, {}, 0, 10, 0},
        {"disease on the player",
         5,
         true,
         {1, 1, 100},
         {{1, 4}, {1, 100}},
         {"[Save vs Disease: FAILED!] You have caught 'Dungeon Fever'!"},
         0,
         10,
         1 << AIL_DUNGEON_FEVER},
        {"disease, no chance", 5, true, {1, 2}, {{1, 4}}, {}, 0, 10, 0},
    };
    for (const auto& c : cases) {
        Message_List.clear();
        Clear_Effect_Log();
        // The player is used again from case to case while the rat is made anew, so what an
        // ability may change is set back by hand below.
        const TEntityPtr target = c.on_player ? Player : Being(1, "Rat", FIGHT + 1);
        target->Current_HP = 1000;
        target->Lum = 100;
        target->NET_TOX_RESIST = 30;
        // Starting at 10 shows that the sting replaces the count and does not add to it: the
        // result is 3 or 4, even though that is shorter. It also keeps a dodge roll out of the
        // draws.
        target->Effect[EFF_PARALYZED] = 10;
        target->Effect[EFF_POISONED] = 0;
        target->FLAG_AILMENT = 0;
        target->Action = ACTION_READY;
        goblin_->Ability = c.ability;
        // The shared start of the script: a hit, a damage roll of 0 raised to 1, and no critical
        // hit. The case's own values follow, beginning with the curse's magick save and the
        // player's cry where these are drawn.
        std::vector<int> values = {1, 0, 2};
        values.insert(values.end(), c.values.begin(), c.values.end());
        const Draws draws = Attack(goblin_, target, values);
        // The magick save of the curse, and the player's cry, come before the ability.
        std::size_t skip = 3 + (c.ability == 3 ? 1 : 0) + (c.on_player ? 1 : 0);
        ASSERT_GE(draws.size(), skip) << c.what;
        EXPECT_EQ(Draws(draws.begin() + static_cast<long>(skip), draws.end()), c.after_blow) << c.what;
        const auto texts = Texts();
        ASSERT_GE(texts.size(), 3u) << c.what;
        // The curse turns the blow into magick damage, which changes the wording of the damage
        // line and asks for a save of its own.
        const std::string kind = c.ability == 3 ? "magick " : "";
        EXPECT_EQ(texts[2], target->Name + " suffers 1 point of " + kind + "damage.") << c.what;
        const std::vector<std::string> lines(texts.begin() + 3, texts.end());
        // Catching the disease also logs its description, so just the first line is compared here.
        // In the other cases the remaining lines must match exactly.
        if (c.ability == 5 && !c.lines.empty()) {
            ASSERT_GE(lines.size(), 1u) << c.what;
            EXPECT_EQ(lines[0], c.lines[0]) << c.what; // the disease's description follows
        } else {
            EXPECT_EQ(lines, c.lines) << c.what;
        }
        EXPECT_EQ(target->Effect[EFF_POISONED], c.poison) << c.what;
        EXPECT_EQ(target->Effect[EFF_PARALYZED], c.paralyzed) << c.what;
        EXPECT_EQ(target->FLAG_AILMENT, c.ailments) << c.what;
    }
    // A disease on a creature is only its smoke and sound.
    Clear_Effect_Log();
    goblin_->Ability = 5;
    // The fourth value, 1, makes the disease take effect, and the smoke shows that it did; even so
    // the rat's ailment flags stay empty.
    Attack(goblin_, rat_, {1, 0, 2, 1});
    EXPECT_EQ(Visuals(), (std::vector<std::string>{"Floatie 1", "Blood 0", "Colored Smoke 2"}));
    EXPECT_EQ(rat_->FLAG_AILMENT, 0);
}

TEST_F(AttackTest, ThePlayerStrikingAPeacefulPersonCommitsACrime) {
    // Hit or miss makes no difference to the crime. Friendly and hostile guards both count, and
    // wild ones do not. The struck guard turns hostile and leaves MOBILITY_HOLD for wandering, but
    // MOBILITY_FIXED is kept.
    const struct {
        int alignment, mobility;
        bool hit;
        bool crime;
        int alignment_after, mobility_after;
    } cases[] = {
        {ALIGN_FRIENDLY, MOBILITY_HOLD, true, true, ALIGN_HOSTILE, MOBILITY_WANDER},
        {ALIGN_FRIENDLY, MOBILITY_HOLD, false, true, ALIGN_HOSTILE, MOBILITY_WANDER},
        {ALIGN_FRIENDLY, MOBILITY_FIXED, true, true, ALIGN_HOSTILE, MOBILITY_FIXED},
        {ALIGN_HOSTILE, MOBILITY_HOLD, true, true, ALIGN_HOSTILE, MOBILITY_WANDER},
        {ALIGN_WILD, MOBILITY_HOLD, true, false, ALIGN_WILD, MOBILITY_HOLD},
        {ALIGN_WILD, MOBILITY_HOLD, false, false, ALIGN_WILD, MOBILITY_HOLD},
    };
    for (const auto& c : cases) {
        // The crime flag and the guard are both renewed, since the blow changes them and the next
        // case must not start from a guard already made hostile.
        Player->CommitedCrime = 0;
        const TEntityPtr person = Being(60, "Guard", FIGHT + 1);
        person->Alignment = c.alignment;
        person->Mobility = c.mobility;
        Attack(Player, person, c.hit ? std::vector<int>{1, 0, 150} : std::vector<int>{100, 1});
        EXPECT_EQ(Player->CommitedCrime, c.crime ? 1 : 0) << c.alignment << " " << c.hit;
        EXPECT_EQ(person->Alignment, c.alignment_after) << c.alignment << " " << c.hit;
        EXPECT_EQ(person->Mobility, c.mobility_after) << c.alignment << " " << c.hit;
    }
    // A creature striking a person is no crime of the player's.
    Player->CommitedCrime = 0;
    const TEntityPtr person = Being(60, "Guard", FIGHT + 1);
    person->Alignment = ALIGN_FRIENDLY;
    person->Mobility = MOBILITY_HOLD;
    Attack(goblin_, person, {1, 0, 2});
    EXPECT_EQ(std::make_tuple(Player->CommitedCrime, person->Alignment, person->Mobility),
              std::make_tuple(0, ALIGN_FRIENDLY, MOBILITY_HOLD));
}

TEST_F(AttackTest, TheStruckTurnsOnItsAttackerUnlessItsFoeIsNearer) {
    const TEntityPtr other = Being(2, "Bat", FIGHT + 2);
    // The target keeps its foe when that foe is as near as the attacker or nearer: 52 against 52
    // stays, 53 against 52 turns. With no foe the old distance is ignored, as in the case of 300
    // and 300.
    const struct {
        bool has_foe;
        int foe_range, attack_range;
        bool turns;
    } cases[] = {{false, 0, 52, true},  {false, 300, 300, true}, {true, 100, 52, true},
                 {true, 52, 52, false}, {true, 52, 73, false},   {true, 53, 52, true}};
    for (const auto& c : cases) {
        rat_->Attk_Entity = c.has_foe ? other : nullptr;
        rat_->Attk_Range = c.foe_range;
        goblin_->Attk_Range = c.attack_range;
        Attack(goblin_, rat_, {1, 0, 2});
        EXPECT_EQ(rat_->Attk_Entity.lock(), c.turns ? goblin_ : other) << c.foe_range << " " << c.attack_range;
    }
    // A foe gone from the game counts as none.
    {
        // The rat's link to its foe does not keep that being alive; it is gone when this block
        // ends, and lock() then gives null.
        auto gone = Being(2, "Gone", FIGHT + 3);
        rat_->Attk_Entity = gone;
    }
    // A foe at 10 would be nearer than the goblin at 52 and would be kept if it still counted. The
    // rat must turn in spite of the small number left behind.
    rat_->Attk_Range = 10;
    goblin_->Attk_Range = 52;
    Attack(goblin_, rat_, {1, 0, 2});
    EXPECT_EQ(rat_->Attk_Entity.lock(), goblin_);
}

TEST_F(AttackTest, AKillingBlowAndWhatStillFollowsIt) {
    // Exactly the damage to come: a roll of 9 takes the hit points to 0, and that is already
    // death. With 10 points the rat would live.
    rat_->Current_HP = 9;
    rat_->Award_XP = 10;
    rat_->Alignment = ALIGN_FRIENDLY;
    rat_->Mobility = MOBILITY_HOLD;
    Player->Base_Damage = 9;
    Attack(Player, rat_, {1, 9, 150});
    const auto texts = Texts();
    ASSERT_GE(texts.size(), 4u);
    // Only the first four lines are compared, in their order: the experience follows the line that
    // tells of the death.
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 4),
              (std::vector<std::string>{"Tester attacks Rat, ToHit probability [50%]", "       HIT!  Damage Roll: 9",
                                        "Rat suffers 9 points of damage and dies!", "+10 experience points."}));
    EXPECT_EQ(rat_->Action, ACTION_DYING);
    // The crime and the answer still apply to the dying.
    EXPECT_EQ(Player->CommitedCrime, 1);
    EXPECT_EQ(rat_->Alignment, ALIGN_HOSTILE);
    EXPECT_EQ(rat_->Attk_Entity.lock(), Player);
    // A dying target, or none, is no attack at all.
    Message_List.clear();
    // No draw is made, not even the hit roll, and nothing is logged. The same holds for a null
    // target or a null attacker, so these checks must come before either being is used.
    EXPECT_TRUE(Attack(Player, rat_, {1}).empty());
    EXPECT_TRUE(Attack(Player, nullptr, {1}).empty());
    EXPECT_TRUE(Attack(nullptr, rat_, {1}).empty());
    EXPECT_TRUE(Log().empty());
}

TEST_F(AttackTest, HitAndMissSoundsByKind) {
    Hear_The_Fight();
    // Each kind of SND_HITMISS has its own sounds. The blow without damage sounds like a hit,
    // except for kind 10, which is then silent. Kinds 0 and 11 have a sound for a miss but none
    // for a hit. Where one sound serves, the pick makes no difference to the name.
    const struct {
        int kind;
        int outcome; // 0 miss, 1 hit, 2 "Hit, but no damage incurred."
        int pick;
        const char* sound; // "" for none
    } cases[] = {
        {1, 0, 1, "combat_sword_miss1"},
        {1, 0, 2, "combat_sword_miss2"},
        {1, 1, 1, "combat_hit1"},
        {1, 1, 2, "combat_hit2"},
        {1, 1, 3, "combat_hit3"},
        {1, 2, 3, "combat_hit3"},
        {2, 0, 1, "combat_miss"},
        {2, 1, 1, "combat_hit5"},
        {2, 1, 2, "combat_hit6"},
        {2, 2, 2, "combat_hit6"},
        {3, 0, 1, "combat_range_miss"},
        {3, 1, 1, "combat_arrow_hit"},
        {3, 2, 1, "combat_arrow_hit"},
        {4, 0, 1, "combat_miss"},
        {4, 1, 2, "combat_hit6"},
        {5, 1, 1, "SFX_Fleshboil"},
        {5, 0, 1, "combat_miss"},
        {6, 1, 1, "energy"},
        {7, 1, 1, "sfx_blast1"},
        {8, 1, 1, "sfx_freeze"},
        {9, 1, 1, "sfx_bite"},
        {9, 2, 1, "sfx_bite"},
        {10, 0, 1, "combat_miss"},
        {10, 1, 1, "sfx_polthit"},
        {10, 2, 1, ""},
        {0, 0, 1, "combat_miss"},
        {0, 1, 1, ""},
        {11, 0, 1, "combat_miss"},
        {11, 1, 1, ""},
    };
    for (const auto& c : cases) {
        SoundCache.clear();
        rat_->Current_HP = 1000;
        goblin_->SND_HITMISS = c.kind;
        // The sound is picked last, after the draws that settle the blow. On a hit that is the
        // fourth value, after the critical hit; on a miss the third, after the choice of the miss
        // line, where 1 is "Miss!" and 2 the hit without damage.
        const std::vector<int> values =
            c.outcome == 1 ? std::vector<int>{1, 0, 2, c.pick} : std::vector<int>{100, c.outcome == 0 ? 1 : 2, c.pick};
        Attack(goblin_, rat_, values);
        EXPECT_EQ(Sounds(), *c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{})
            << c.kind << " " << c.outcome << " " << c.pick;
    }
    // The poltergeist's hit is heard where it strikes from: from out of hearing, not at all.
    SoundCache.clear();
    goblin_->SND_HITMISS = 10;
    // Moves just the attacker. The rat stays where its other sounds were heard, so silence here
    // means that the place of the goblin decides.
    goblin_->Tile = FIGHT + 20;
    Attack(goblin_, rat_, {1, 0, 2});
    EXPECT_TRUE(Sounds().empty());
    // The ethereal being's shrug.
    SoundCache.clear();
    // The goblin is still out of hearing, yet this sound is heard, so it does not come from the
    // attacker's tile. The blow did pass its hit roll, but it sounds like a miss.
    Attack(goblin_, Being(20, "Poltergeist", FIGHT), {1});
    EXPECT_EQ(Sounds(), std::vector<std::string>{"combat_miss"});
}

} // namespace
