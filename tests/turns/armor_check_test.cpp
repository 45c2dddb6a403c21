// Whether the worn armour and the shield need a skill the player lacks.

#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "tests/support/game_test.h"
#include "turns/armor_check.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using namespace qv;

// One outfit with the skills of its wearer. In expected, 0 means that no skill is lacking, 1 that
// Light Armor is, and 2 that Heavy Armor or Shields is; 2 wins when both apply.
struct ArmorCase {
    const char* what;
    std::map<int, int> worn;               // slot -> Skill_Req of the item in it
    int light = 0, heavy = 0, shields = 0; // the player's net skills
    int expected;
};

class ArmorSkillCheck : public qvtest::GameTest {
protected:
    // Puts a fresh blank item in every slot before the listed pieces, so nothing worn in an
    // earlier case is left over and no slot holds a null pointer.
    void Wear(const std::map<int, int>& worn) {
        for (int slot = 0; slot < PLAYER_INVENTORY_ENTRIES; ++slot) Player_Inventory[slot] = std::make_shared<TItem>();
        for (auto [slot, req] : worn) {
            auto item = std::make_shared<TItem>();
            item->Description = "Piece";
            item->Skill_Req = req;
            Player_Inventory[slot] = item;
        }
    }
};

// A Skill_Req of 4 asks for Light Armor, 5 for Heavy Armor and 6 for Shields. The number counts
// only in a fitting slot: 6 on the torso, slot 75, gives 0, while 6 in the shield hand, slot 82,
// gives 2 without the skill.
TEST_F(ArmorSkillCheck, ResultByWornPiecesAndSkills) {
    const ArmorCase cases[] = {
        {"nothing worn", {}, 0, 0, 0, 0},
        {"light torso without Light Armor", {{75, 4}}, 0, 0, 0, 1},
        {"light torso with Light Armor 1", {{75, 4}}, 1, 0, 0, 0},
        {"every armour slot counts: helm", {{72, 4}}, 0, 0, 0, 1},
        {"cloak", {{73, 4}}, 0, 0, 0, 1},
        {"belt", {{77, 4}}, 0, 0, 0, 1},
        {"gauntlets", {{78, 4}}, 0, 0, 0, 1},
        {"legs", {{79, 4}}, 0, 0, 0, 1},
        {"boots", {{83, 4}}, 0, 0, 0, 1},
        {"heavy boots without Heavy Armor", {{83, 5}}, 0, 0, 0, 2},
        {"heavy boots with Heavy Armor", {{83, 5}}, 0, 3, 0, 0},
        {"light boots and a shield without Shields", {{83, 4}, {82, 6}}, 0, 0, 0, 2},
        {"heavy outranks light", {{75, 4}, {79, 5}}, 0, 0, 0, 2},
        {"a shield with Shields", {{82, 6}}, 0, 0, 1, 0},
        {"a lantern in the shield hand", {{82, 0}}, 0, 0, 0, 0},
        {"armour in the pack is not worn", {{5, 5}, {12, 4}}, 0, 0, 0, 0},
        {"amulet, rings, quiver and weapons are not armour",
         {{74, 4}, {80, 5}, {81, 5}, {71, 4}, {76, 5}, {84, 6}},
         0,
         0,
         0,
         0},
        {"a shield skill asked of an armour slot is not looked at", {{75, 6}}, 0, 0, 0, 0},
        {"a negative skill still counts as having it", {{75, 4}}, -1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // A new player for each case keeps skills from carrying over. The skill is tested against
        // zero, not for being positive, so -1 passes.
        Player = std::make_shared<TEntity>();
        Wear(c.worn);
        Player->NET_SKILL[SK_LIGHT_ARMOR] = c.light;
        Player->NET_SKILL[SK_HEAVY_ARMOR] = c.heavy;
        Player->NET_SKILL[SK_SHIELDS] = c.shields;
        EXPECT_EQ(Check_For_Armor_Skill(), c.expected) << c.what;
    }
}

} // namespace
