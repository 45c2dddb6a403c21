// The frame every cast shares: the announcement, the mana, the body chosen by name and the
// two ends; and the script command that casts at once.
#include "script/script.h"
#include "tests/spells/casting_fixture.h"

namespace {

using namespace qv;
using Lines = std::vector<std::pair<std::string, int>>;

class CastSpell : public qvtest::CastingTest {};

TEST_F(CastSpell, TheCostIsDifficultyTimesLevelTimesTwoHalvedWhileFortified) {
    const struct {
        const char* spell;
        int level;
        int fortified;
        int cost;
    } rows[] = {
        // Bodies that leave the mana alone once it is spent (no target, no curse).
        {"Charm", 2, 0, 12},         {"Charm", 2, 5, 6},          {"Dehex", 6, 0, 60},
        {"Dancing Lights", 1, 0, 2}, {"Dancing Lights", 1, 1, 1}, {"Dehex", 0, 0, 0},
    };
    for (const auto& r : rows) {
        Player->Current_MP = 100;
        Player->Effect[EFF_MANA_FORTIFIED] = r.fortified;
        Cast(r.spell, r.level);
        EXPECT_EQ(Player->Current_MP, 100 - r.cost) << r.spell << " " << r.level << " " << r.fortified;
    }
}

TEST_F(CastSpell, PortalHasNoBodyOfItsOwnAndTheCastEndsCommonly) {
    Player->Current_MP = 3;
    Cast("Portal", 1);
    EXPECT_EQ(Log_Lines(), (Lines{{"Casting Portal, Level 1...", MSG_STORY}, {"ERROR casting Portal", MSG_HARM}}));
    EXPECT_EQ(Player->Current_MP, 3 - 10); // no floor
    EXPECT_FALSE(Casting_Spell);
}

TEST_F(CastSpell, AnEarlyReturnKeepsTheRecordAndTheManaStaysSpent) {
    Cast("Charm", 2);
    EXPECT_EQ(Log_Lines(), (Lines{{"Casting Charm, Level 2...", MSG_STORY},
                                  {"This spell must be focused on a living creature.", MSG_WARN}}));
    EXPECT_TRUE(Sounded("SFX_Spellfail"));
    ASSERT_TRUE(Casting_Spell);
    EXPECT_EQ(Casting_Spell->Name, "Charm");
    EXPECT_EQ(Player->Current_MP, 200 - 12);
}

TEST_F(CastSpell, SilentLeavesOnlyTheAnnouncementOut) {
    Player->Current_HP = 10;
    Casting_Spell = TSpell::Fetch_Spell("Detox", 1);
    Cast_Spell(1);
    EXPECT_EQ(Log_Lines(), (Lines{{"You are not currently poisoned. This has no effect on you.", MSG_WARN}}));
    EXPECT_EQ(Player->Current_MP, 198);
    EXPECT_FALSE(Casting_Spell);
}

// A script may cast at any level; the two spells whose numbers come by casting level reach no
// creature outside 1 to 6, and do not read past their rows.
TEST_F(CastSpell, SonicBlastAndTurnUndeadOutsideTheSixLevelsAffectNoCreature) {
    const auto ghoul = AddCreature(Player->AreaTile[3], ALIGN_HOSTILE, 40);
    for (const char* spell : {"Sonic Blast", "Turn Undead"})
        for (const int level : {0, -1, 7}) {
            Forget();
            Cast(spell, level);
            const std::string head = std::string("Casting ") + spell + ", Level " + std::to_string(level) + "...";
            EXPECT_EQ(Log_Lines(), (Lines{{head, MSG_STORY}})) << spell << " " << level;
            EXPECT_TRUE(Effect_Log().empty()) << spell << " " << level;
            EXPECT_EQ(ghoul->Current_HP, 40);
            EXPECT_EQ(ghoul->Effect[EFF_STUNNED], 0);
            EXPECT_EQ(ghoul->Effect[EFF_SCARED], 0);
            EXPECT_FALSE(Casting_Spell);
        }
}

TEST_F(CastSpell, TheScriptCommandCastsWithoutChecksAndPutsBackTheCastItInterrupted) {
    // "Divine Heal" at 2 with no mana: healed, and 4 below nothing.
    Player->Current_MP = 0;
    Player->Current_HP = Player->MAX_HP - 30;
    plat::sys::ScriptedRandom dice({4, 4});
    Parse_Script("spell (Divine Heal) 2", 0, 0, 1);
    EXPECT_EQ(Player->Current_MP, -4);
    EXPECT_EQ(Player->Current_HP, Player->MAX_HP - 30 + 8);
    EXPECT_FALSE(Casting_Spell);

    // A fire trigger's script during the player's own cast: that cast's record comes back.
    const auto own = TSpell::Fetch_Spell("Fireball", 2);
    Casting_Spell = own;
    Parse_Script("spell (Detox) 1", 0, 0, 1);
    EXPECT_EQ(Casting_Spell, own);

    // A name no spell bears: one error line, nothing cast, nothing spent.
    Forget();
    Player->Current_MP = 50;
    Parse_Script("spell detox 1", 0, 0, 1);
    EXPECT_EQ(Log_Lines(), (Lines{{"ERROR casting detox", MSG_HARM}}));
    EXPECT_EQ(Player->Current_MP, 50);
    EXPECT_EQ(Casting_Spell, own);
}

} // namespace

// A creature killed while a cast aimed at it was under way falls for 23 frames and leaves
// the map, before the cast (35 frames) or its projectile goes off. Every spell that takes a
// creature as its target then finds none: the record is not hurt, provoked, charmed or paid
// for a second time. The same cast at the creature while it stands shows the body reaches it.
TEST_F(CastSpell, ACreatureThatDiedAndLeftTheMapIsNoTargetAnyMore) {
    const char* spells[] = {"Fleshboil",   "Smite", "Sunder Flesh", "Deep Freeze",    "Fire Dart", "Poison Spray",
                            "Turn Undead", "Charm", "Entangle",     "Dancing Lights", "Fireball"};
    for (const char* spell : spells) {
        for (const bool departed : {false, true}) {
            ClearWorldKeepPlayer();
            Forget();
            Player->CommitedCrime = 0;
            Player->Current_XP = 0;
            const auto foe = AddCreature(5051, ALIGN_FRIENDLY, 3);
            foe->Name = "Skeleton"; // undead, so Turn Undead has a hold on it too
            foe->Award_XP = 40;
            foe->NET_MAG_RESIST = foe->NET_ELM_RESIST = 0;
            if (departed) {
                // A blow kills it (+40), the fall ends and the creature leaves the map.
                foe->Trauma(10, DMG_PHYSICAL, 1);
                ASSERT_EQ(foe->Action, ACTION_DYING);
                ASSERT_EQ(Player->Current_XP, 40);
                foe->Death();
                ASSERT_FALSE(Entity_List.Contains(foe.get()));
                Forget();
            }
            const int hp = foe->Current_HP;
            // Draws of 1: every save fails, every chance succeeds.
            plat::sys::ScriptedRandom rng(std::vector<int>(64, 1));
            Cast(spell, 2, foe, foe->Tile);
            bool named = false;
            for (const auto& m : Message_List) named = named || m->TextLine.find("Skeleton") != std::string::npos;
            bool touched = foe->Current_HP != hp || foe->Alignment != ALIGN_FRIENDLY || Player->CommitedCrime != 0;
            for (int e = 0; e < static_cast<int>(std::size(foe->Effect)); ++e) touched = touched || foe->Effect[e] != 0;
            if (departed) {
                EXPECT_EQ(Player->Current_XP, 40) << spell << ": paid once";
                EXPECT_FALSE(named) << spell << ": nothing is said of the departed";
                EXPECT_FALSE(touched) << spell << ": the departed record stays as it fell";
            } else {
                EXPECT_TRUE(named || touched) << spell << ": the body reaches a standing creature";
            }
        }
    }
}
