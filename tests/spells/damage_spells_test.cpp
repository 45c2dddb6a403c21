// The damage spells' areas: Fireball's rings with the caster among the victims, the nine
// tiles of Compress Atmosphere on both row parities with the caster spared, and the fire
// trigger that a dart or a fireball sets off.
#include "persistence/formats/tile_codes.h"
#include "tests/spells/spell_fixture.h"

#include <set>

namespace {

using namespace qv;

class DamageSpells : public qvtest::SpellBodies {};

TEST_F(DamageSpells, FireballRingsFromARollOfTwenty) {
    // Aimed at 5052 from its straight west neighbour.
    MovePlayer(5051);
    const auto centre = AddCreature(5052, ALIGN_WILD, 100);
    const auto diagonal = AddCreature(5052 - 101, ALIGN_WILD, 100);
    const auto straight = AddCreature(5052 + 200, ALIGN_WILD, 100);
    const auto outer = AddCreature(5052 + 199, ALIGN_WILD, 100); // two rows down, one column west
    const auto outside = AddCreature(5052 + 400, ALIGN_WILD, 100);
    centre->Award_XP = diagonal->Award_XP = 7;
    Player->FLAG_HIDDEN = 1;
    const int hp = Player->Current_HP;
    const int xp = Player->Current_XP;
    plat::sys::ScriptedRandom rng({7, 7, 6});
    TSpell& cast = Aim("Fireball", 3, centre);
    EXPECT_TRUE(Spell_Fireball(cast));
    EXPECT_EQ(rng.Asked()[0], (std::pair<int, int>{4, 7}));
    EXPECT_EQ(100 - centre->Current_HP, 20);
    EXPECT_EQ(100 - diagonal->Current_HP, 15);
    EXPECT_EQ(100 - straight->Current_HP, 11);
    EXPECT_EQ(100 - outer->Current_HP, 8);
    EXPECT_EQ(outside->Current_HP, 100);
    EXPECT_EQ(hp - Player->Current_HP, 11) << "the caster on a straight neighbour";
    EXPECT_EQ(Player->Current_XP, xp) << "the caster's own wound gives nothing, and nobody died";
    EXPECT_EQ(Player->FLAG_HIDDEN, 0);
}

TEST_F(DamageSpells, CompressAtmosphereNineTilesOnEitherRowParity) {
    // Hand-worked from the staggered grid: even rows reach -101, -100, +100, +99, odd rows
    // -100, -99, +101, +100, then both -1, -200, +1, +200.
    const struct {
        int centre, caster;
        std::set<int> hit;
    } rows[] = {
        {5050, 5049, {5050, 4949, 4950, 5150, 5149, 5049, 4850, 5051, 5250}},
        {5151, 5152, {5151, 5051, 5052, 5252, 5251, 5150, 4951, 5152, 5351}},
    };
    for (const auto& row : rows) {
        ClearWorldKeepPlayer();
        MovePlayer(row.caster);
        const int hp = Player->Current_HP;
        std::vector<TEntityPtr> crowd;
        for (int dr = -3; dr <= 3; ++dr)
            for (int dc = -2; dc <= 2; ++dc) {
                const int t = row.centre + dc + 100 * dr;
                if (t != row.caster) crowd.push_back(AddCreature(t, ALIGN_FRIENDLY));
            }
        auto chest = AddObject(row.centre + 1, TCODE_CHEST, qvtest::WOOD_CHEST);
        chest->Condition = 100;
        auto far_chest = AddObject(row.centre + 2, TCODE_CHEST, qvtest::WOOD_CHEST);
        far_chest->Condition = 100;
        plat::sys::ScriptedRandom lowest;
        TSpell& cast = Aim("Compress Atmosphere", 1, nullptr, row.centre);
        EXPECT_TRUE(Spell_Compress_Atmosphere(cast));
        std::set<int> hit;
        for (const auto& e : crowd)
            if (e->Current_HP != 500) {
                hit.insert(e->Tile);
                EXPECT_EQ(e->Current_HP, 496) << e->Tile;
                EXPECT_EQ(e->Alignment, ALIGN_HOSTILE) << e->Tile;
            } else {
                EXPECT_EQ(e->Alignment, ALIGN_FRIENDLY) << e->Tile;
            }
        std::set<int> expected = row.hit;
        expected.erase(row.caster);
        EXPECT_EQ(hit, expected) << row.centre;
        EXPECT_EQ(Player->Current_HP, hp);
        EXPECT_EQ(Player->CommitedCrime, 0);
        EXPECT_LT(chest->Condition, 100);
        EXPECT_EQ(far_chest->Condition, 100);
    }
}

TEST_F(DamageSpells, FireTriggerRunsTheObjectScriptOnlyWhileUnburnt) {
    const struct {
        SpellBody body;
        const char* spell;
        int tile_code, obj;
        bool runs;
    } rows[] = {
        {Spell_Fire_Dart, "Fire Dart", TCODE_FIRE_TRIGGER, qvtest::WOOD_CHEST, true},
        {Spell_Fire_Dart, "Fire Dart", TCODE_FIRE_TRIGGER, 43, false},
        {Spell_Fire_Dart, "Fire Dart", TCODE_CHEST, qvtest::WOOD_CHEST, false},
        {Spell_Fireball, "Fireball", TCODE_FIRE_TRIGGER, qvtest::WOOD_CHEST, true},
        {Spell_Fireball, "Fireball", TCODE_FIRE_TRIGGER, 43, false},
    };
    for (const auto& row : rows) {
        ClearWorldKeepPlayer();
        Message_List.clear();
        auto object = AddObject(5252, row.tile_code, row.obj);
        object->Condition = 100;
        object->Script = "message Kindled";
        TSpell& cast = Aim(row.spell, 1, nullptr, 5252);
        cast.XObj = object;
        EXPECT_TRUE(row.body(cast));
        // The script reads its words in lower case.
        EXPECT_EQ(Logged("kindled"), row.runs) << row.spell << " on code " << row.tile_code << ", object " << row.obj;
        // The dart burns the object first, then sets its script off; the fireball sets the
        // script off before its blast.
        if (row.runs && row.body == Spell_Fire_Dart) {
            EXPECT_EQ(Log().back(), "kindled");
        }
        if (row.obj == qvtest::WOOD_CHEST) {
            EXPECT_LT(object->Condition, 100) << row.spell;
        }
    }
}

TEST_F(DamageSpells, FireDartBurnsAnObjectAndShowsOnBareGround) {
    auto chest = AddObject(5252, TCODE_CHEST, qvtest::WOOD_CHEST);
    chest->Condition = 100;
    TSpell& at_chest = Aim("Fire Dart", 2, nullptr, 5252);
    at_chest.XObj = chest;
    Player->FLAG_HIDDEN = 1;
    EXPECT_TRUE(Spell_Fire_Dart(at_chest));
    EXPECT_LT(chest->Condition, 100);
    EXPECT_EQ(Player->FLAG_HIDDEN, 0);
    EXPECT_EQ(EffectsNamed("Fireball", 5252), 1);
    EXPECT_TRUE(Sounded("SFX_Fire_Rush"));
}

} // namespace

namespace {

using namespace qv;

TEST_F(DamageSpells, CompressGoesOnPastAKegThatLeavesTheList) {
    // Two records on one tile: the keg listed first breaks, blasts and leaves the list;
    // the chest after it is still crushed once, and nothing dangles.
    auto keg = AddObject(5053, TCODE_KEG, OBJ_BARREL);
    keg->Condition = 5;
    auto chest = std::make_shared<TTInfo>();
    chest->Tile = 5053;
    chest->Condition = 100;
    Ext_Tile_List.push_back(chest);
    plat::sys::ScriptedRandom lowest;
    const int frames = Frames();
    EXPECT_TRUE(Spell_Compress_Atmosphere(Aim("Compress Atmosphere", 1, nullptr, 5053)));
    EXPECT_EQ(Ext_Tile_List, (std::vector<TTInfoPtr>{chest}));
    EXPECT_EQ(Frames() - frames, 13) << "the keg's own blast";
}

} // namespace
