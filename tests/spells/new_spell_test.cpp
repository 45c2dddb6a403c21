// The right click's gate of a cast: which refusal wins, what stays of the record, and the
// cast begun with its targets; then the roll of the neighbours' disruption.
#include "creatures/entity_support.h"
#include "items/item.h"
#include "platform/gfx.h"
#include "render/game_screen.h"
#include "tests/spells/casting_fixture.h"
#include "tests/support/scheduled_input.h"
#include "ui/pack_window.h"
#include "ui/pointer.h"
#include "world/map_geometry.h"

#include <functional>

namespace {

using namespace qv;

// Calls TSpell::New_Spell with the pointer, highlight, player, inventory and system globals set by
// hand, then reads the outcome from Casting_Spell, the player's Action, the log, the sounds and
// the mouse button. The constructor prepares a player with ample skill, and the tests then change
// the few conditions they are about. An accepted cast leaves the player in ACTION_CAST and a busy
// player is ignored, so Action goes back to ready before a further call in the same test. The
// disruption test scripts the dice as well and reads Failure from the record.
class NewSpell : public qvtest::CastingTest {
protected:
    NewSpell() {
        // A begun cast is expected to carry this tick count in the player's Event_Point.
        Sys->TGTicks = 500;
        Pointer.Focus = FOCUS_MAP;
        Pointer.M2 = MOUSE_HIT;
        Pointer.Angle = 3;
        Player->NET_SKILL[SK_DIVINATION] = 20;
        Player->NET_SKILL[SK_ELEMENTAL] = 20;
        // Strength sets the weight the hands may hold during a cast: 36 / 3 = 12 pounds.
        Player->NET_ATT[ATT_STR] = 36;
        Player->Axiom = "Neutral";
        Player_Inventory.assign(PLAYER_INVENTORY_ENTRIES, nullptr);
        // Each slot needs an item of its own. Filling the vector with one shared pointer would
        // make a weight set on the weapon appear in every other slot too.
        for (auto& slot : Player_Inventory) slot = std::make_shared<TItem>();
    }
    // The highlight is a global and would otherwise keep this test's creature alive into the next
    // one.
    ~NewSpell() override { HL_Entity = nullptr; }

public:
    // A hostile creature on the map, highlighted; its cell has no one next to the player.
    std::shared_ptr<TEntity> Highlight(int tile, int alignment = ALIGN_HOSTILE) {
        // This helper has to be public: the rows' lambdas call it through a NewSpell reference,
        // and a derived test class may not reach a protected member that way.
        auto e = AddCreature(tile, alignment);
        e->Action = ACTION_WALK; // not ready: it cannot disrupt
        HL_Entity = e;
        return e;
    }
    // Sets the three weights that count towards the somatic limit, slot 78 being the gauntlets. It
    // writes into existing items, so the slots must be filled beforehand.
    static void Hands(double weapon, double shield, double gauntlets) {
        Player_Inventory[SLOT_WEAPON]->Weight = weapon;
        Player_Inventory[SLOT_OFF_HAND]->Weight = shield;
        Player_Inventory[78]->Weight = gauntlets;
    }
};

// What New_Spell leaves in Casting_Spell. Null is no record at all. Copy is a record that already
// has its name but no target, left by a refusal that returns at once. Cast is a finished record
// with its targets, and the only outcome that sets the player casting.
enum class Left { Null, Copy, Cast };

// Some refusals are only noted, and a later one overwrites an earlier one, so a row that breaks
// two rules shows their order: the skill line replaces the obscured one, and adjacency replaces
// skill. Missing mana and a friendly target without Shift return on the spot instead, which is why
// they leave a Copy where the noted ones leave Null.
TEST_F(NewSpell, TheLastNotedRefusalIsToldAndTheEarlyOnesReturnAtOnce) {
    const std::string shift = "You must hold down Left Shift to cast a spell on a non-hostile target.";
    const std::string mana = "Unable to cast! The power of the spell exceeds your available Mana Points.";
    const std::string lore_item = "This spell must be cast on an inventory item.";
    const struct Row {
        const char* what;
        const char* spell;
        int level;
        int slot;
        std::function<void(NewSpell&)> set;
        std::string line; // the one line logged, "" for none
        bool notice;
        const char* sound; // a named sound asked for, or null
        Left left;
        bool mouse_cleared;
    } rows[] = {
        {"touch two cells off, skill too low: the adjacency refusal", "Smite", 1, 0,
         [](NewSpell& t) {
             t.Highlight(5052);
             // Both rules are broken here, skill and distance. The adjacency line wins because it
             // is noted after the skill check.
             Player->NET_SKILL[SK_DIVINATION] = 0;
         },
         "You must be standing in a square adjacent to the target object to cast this spell.", true, nullptr,
         Left::Null, false},
        {"touch on a neighbour", "Smite", 1, 0, [](NewSpell& t) { t.Highlight(5051); }, "", false, nullptr, Left::Cast,
         false},
        {"obscured", "Fire Dart", 2, 0,
         [](NewSpell& t) {
             // The wall stands on the cell between the player and the creature at 5052.
             Map_Tile[5051].Barrier = BARRIER_WALL;
             t.Highlight(5052);
         },
         "This target is obscured!", false, nullptr, Left::Null, false},
        {"obscured, skill too low: the skill refusal, noted later", "Fire Dart", 2, 0,
         [](NewSpell& t) {
             Map_Tile[5051].Barrier = BARRIER_WALL;
             t.Highlight(5052);
             // One short of the 3 that Fire Dart asks at level 2.
             Player->NET_SKILL[SK_ELEMENTAL] = 2;
         },
         "Elemental skill of [3] is required to cast Fire Dart at level 2.", true, nullptr, Left::Null, false},
        {"obscured, mana too low: the mana refusal returns before the report", "Fire Dart", 2, 0,
         [](NewSpell& t) {
             Map_Tile[5051].Barrier = BARRIER_WALL;
             t.Highlight(5052);
             // One short of the cost of 4, so the cast is refused before the noted obstruction can
             // be told.
             Player->Current_MP = 3;
         },
         mana, true, nullptr, Left::Copy, false},
        {"mana equal to the cost", "Fire Dart", 2, 0,
         [](NewSpell& t) {
             t.Highlight(5052);
             // The cost must exceed the mana to be refused; 4 against 4 goes through.
             Player->Current_MP = 4;
         },
         "", false, nullptr, Left::Cast, false},
        {"a friendly target without Shift", "Fire Dart", 2, 0, [](NewSpell& t) { t.Highlight(5052, ALIGN_FRIENDLY); },
         shift, true, nullptr, Left::Copy, true},
        {"a friendly target with Shift", "Fire Dart", 2, 0,
         [](NewSpell& t) {
             t.Highlight(5052, ALIGN_FRIENDLY);
             // Stands for Left Shift held down, which lets the cast go ahead on a friendly
             // creature.
             Sys->ForceAttack = 1;
         },
         "", false, nullptr, Left::Cast, false},
        {"no target for a targeted spell", "Fire Dart", 2, 0, [](NewSpell&) {},
         "You must target an enemy or an object to cast this spell!", false, "SFX_Notice", Left::Null, false},
        {"Virtuous Bless 1 at Divination 0", "Bless", 1, 0,
         [](NewSpell&) {
             // The Virtuous axiom waives the skill for Bless at level 1 only; the next row shows
             // level 2 asking for 3 as usual.
             Player->Axiom = "Virtuous";
             Player->NET_SKILL[SK_DIVINATION] = 0;
         },
         "", false, nullptr, Left::Cast, false},
        {"Virtuous Bless 2 at Divination 0", "Bless", 2, 0,
         [](NewSpell&) {
             Player->Axiom = "Virtuous";
             Player->NET_SKILL[SK_DIVINATION] = 0;
         },
         "Divination skill of [3] is required to cast Bless at level 2.", true, nullptr, Left::Null, false},
        {"another axiom's Bless 1 at Divination 0", "Bless", 1, 0,
         [](NewSpell&) { Player->NET_SKILL[SK_DIVINATION] = 0; },
         "Divination skill of [1] is required to cast Bless at level 1.", true, nullptr, Left::Null, false},
        {"Lore over the map", "Lore", 1, 0, [](NewSpell&) {}, lore_item, false, "SFX_SpellFail", Left::Null, false},
        {"Lore over a known item", "Lore", 1, 9,
         [](NewSpell&) {
             Pointer.Focus = FOCUS_PACK;
             Player_Inventory[9]->Description = "Dagger";
             // Rarity 1 marks an item already known, so there is nothing for Lore to learn and the
             // gate stays silent.
             Player_Inventory[9]->Rarity = 1;
         },
         "", false, nullptr, Left::Null, false},
        {"any spell over an empty pack cell", "Bless", 1, 9, [](NewSpell&) { Pointer.Focus = FOCUS_PACK; }, "", false,
         nullptr, Left::Null, false},
        {"another spell over an unknown item: off the map, in silence", "Bless", 1, 9,
         [](NewSpell&) {
             Pointer.Focus = FOCUS_PACK;
             Player_Inventory[9]->Rarity = 5;
         },
         "", false, nullptr, Left::Null, false},
        {"12.5 pounds at Strength 36 with no one near", "Bless", 1, 0, [](NewSpell&) { Hands(10.0, 2.0, 0.5); }, "",
         false, nullptr, Left::Cast, false},
        {"exactly 12 pounds with creatures near", "Bless", 1, 0,
         [](NewSpell&) {
             // 10 + 1.5 + 0.5 = 12, exactly the limit. Only more than the limit is refused, even
             // with creatures near.
             Hands(10.0, 1.5, 0.5);
             Sys->NearbyEnt = 1;
         },
         "", false, nullptr, Left::Cast, false},
    };
    // The rows change globals freely, so everything a row may touch is put back before the next
    // one sets its own conditions.
    for (const Row& r : rows) {
        ClearWorldKeepPlayer();
        HL_Entity = nullptr;
        HL_Tile = 0;
        Casting_Spell = nullptr;
        // Without this, the row after an accepted cast would find the player still casting and
        // New_Spell would do nothing.
        Player->Action = ACTION_READY;
        Player->Current_MP = 200;
        Player->Axiom = "Neutral";
        Player->NET_SKILL[SK_DIVINATION] = Player->NET_SKILL[SK_ELEMENTAL] = 20;
        for (auto& slot : Player_Inventory) slot = std::make_shared<TItem>();
        Sys->ForceAttack = Sys->NearbyEnt = 0;
        Pointer.Focus = FOCUS_MAP;
        Pointer.M2 = MOUSE_HIT;
        r.set(*this);
        // Comes after the row's own setup and right before the call, so that only what New_Spell
        // itself logs and plays is compared.
        Forget();

        TSpell::New_Spell(r.spell, r.level, r.slot);

        const auto lines = Log_Lines();
        if (r.line.empty()) {
            EXPECT_TRUE(lines.empty()) << r.what << ": " << (lines.empty() ? "" : lines[0].first);
        } else {
            EXPECT_EQ(lines, (std::vector<std::pair<std::string, int>>{{r.line, MSG_WARN}})) << r.what;
        }
        EXPECT_EQ(Notice_Heard(), r.notice) << r.what;
        // A null sound means that no named sound is checked, not that silence is demanded; the
        // notice above is checked both ways.
        if (r.sound) {
            EXPECT_TRUE(Sounded(r.sound)) << r.what;
        }
        switch (r.left) {
        case Left::Null:
            EXPECT_FALSE(Casting_Spell) << r.what;
            break;
        case Left::Copy:
            ASSERT_TRUE(Casting_Spell) << r.what;
            EXPECT_EQ(Casting_Spell->Name, r.spell) << r.what;
            // A creature may well be highlighted in these rows, but the refusal returned before it
            // was taken as the target.
            EXPECT_FALSE(Casting_Spell->XEntity) << r.what;
            break;
        case Left::Cast:
            ASSERT_TRUE(Casting_Spell) << r.what;
            EXPECT_EQ(Casting_Spell->Level, r.level) << r.what;
            EXPECT_EQ(Casting_Spell->XEntity, HL_Entity) << r.what;
            // With nothing highlighted, as for Bless, the cast is aimed at the player's own cell.
            EXPECT_EQ(Casting_Spell->XTile, HL_Entity ? HL_Entity->Tile : Player->Tile) << r.what;
            break;
        }
        EXPECT_EQ(Player->Action, r.left == Left::Cast ? ACTION_CAST : ACTION_READY) << r.what;
        if (r.left == Left::Cast) {
            EXPECT_EQ(Player->Event_Point, 500) << r.what;
        }
        // Only the refusal of a friendly target clears the right button; the other rows leave it
        // as pressed.
        EXPECT_EQ(Pointer.M2, r.mouse_cleared ? MOUSE_UP : MOUSE_HIT) << r.what;
    }
}

// Being over the limit is refused only while NearbyEnt is set; the table above casts with the same
// 12.5 pounds when no one is near.
TEST_F(NewSpell, TheSomaticLimitAsksInABoxOnlyWithCreaturesNear) {
    Hands(10.0, 2.0, 0.5); // 12.5 pounds, limit 36 / 3 = 12
    Sys->NearbyEnt = 1;
    qvtest::ScheduledInput in;
    // The answer has to be arranged before the cast, because the box opens inside New_Spell and
    // holds it until a key closes it.
    in.NextModal().At(1).Type('o');
    plat::gfx::StartDrawLog();
    TSpell::New_Spell("Bless", 1, 0);
    // The box's words as drawn, run together without spaces or marks.
    std::string drawn;
    for (const auto& d : plat::gfx::DrawLog())
        if (d.kind == plat::gfx::DrawKind::Text)
            for (char c : d.name)
                if (c != ' ') drawn += c;
    plat::gfx::StopDrawLog();
    // The 12 in the text is the computed limit, so this also checks that Strength 36 was divided
    // by 3.
    const std::string words = "DuetothesomaticrequirementsofcastingaspellandyourcurrentStrength,youareabletoonlyhold12"
                              "poundswhilecasting.RemoveitemsfromyourPRIMARYWEAPON,SHIELD,orGAUNTLETSslotsthentry"
                              "castingagain.Note:thisisonlyalimitationimposedwhenNPCsorcreaturesarenear.";
    EXPECT_NE(drawn.find(words), std::string::npos) << drawn;
    EXPECT_NE(drawn.find("Ok"), std::string::npos);
    EXPECT_EQ(in.ModalsOpened(), 1);
    EXPECT_TRUE(Notice_Heard());
    // Closing the box does not resume the cast: no record is left and the player stays ready.
    EXPECT_FALSE(Casting_Spell);
    EXPECT_EQ(Player->Action, ACTION_READY);
}

// The check on Action comes before anything is written, so even the record of an earlier cast
// stays the very same object.
TEST_F(NewSpell, ABusyPlayerChangesNothing) {
    Player->Action = ACTION_WALK;
    const auto before = std::make_shared<TSpell>();
    Casting_Spell = before;
    TSpell::New_Spell("Bless", 1, 0);
    EXPECT_EQ(Casting_Spell, before);
    EXPECT_EQ(Player->Action, ACTION_WALK);
}

TEST_F(NewSpell, LoreOverAnUnknownItemAimsAtTheCentreOfItsCell) {
    // The pack window's position enters the sum for a pack cell, so it is fixed here: 15 + 42 = 57
    // and 30 + 42 = 72 give the corner used below.
    GUI_Inventory = std::make_shared<TInventory>();
    GUI_Inventory->x = 15;
    GUI_Inventory->y = 30;
    Player_Inventory[9]->Description = "Odd Ring";
    Player_Inventory[9]->Rarity = 5;
    Player_Inventory[88]->Description = "Odd Amulet";
    Player_Inventory[88]->Rarity = 5;
    // Pack cell 9 is row 1, column 1: its corner at (57, 72), its centre 21 further.
    const struct {
        // For the amulet the focus is the slot number itself, while a pack cell shares FOCUS_PACK
        // and is told apart by the slot passed in.
        int focus;
        int x, y, slot;
        int item_x, item_y;
    } rows[] = {
        {FOCUS_PACK, 15 + 42 + 40, 30 + 42 + 1, 9, 78, 93},
        {88, 760, 500, 88, 765, 503},
    };
    for (const auto& r : rows) {
        Player->Action = ACTION_READY;
        Pointer.Focus = r.focus;
        // In the first row the pointer is 40 right of the cell's corner and 1 below it, yet the
        // aim must come out at 78, 93: where in the cell the click falls does not matter.
        Pointer.X = r.x;
        Pointer.Y = r.y;
        TSpell::New_Spell("Lore", 1, r.slot);
        ASSERT_TRUE(Casting_Spell) << r.slot;
        EXPECT_EQ(Player->Action, ACTION_CAST);
        EXPECT_EQ(Casting_Spell->XItem, r.slot);
        EXPECT_EQ(Casting_Spell->ItemX, r.item_x) << r.slot;
        EXPECT_EQ(Casting_Spell->ItemY, r.item_y) << r.slot;
    }
}

// An object can be highlighted by its cell alone. The cast is then accepted with XObj empty and
// XTile as its only aim, so whoever reads the record has to allow for a missing object.
TEST_F(NewSpell, AnObjectWithoutARecordIsAimedAtByItsCell) {
    HL_Tile = 5051;
    TSpell::New_Spell("Lock Melt", 1, 0);
    ASSERT_TRUE(Casting_Spell);
    EXPECT_FALSE(Casting_Spell->XObj);
    EXPECT_EQ(Casting_Spell->XTile, 5051);
    // With a record the object is taken, and with a creature as well the object's cell wins.
    Player->Action = ACTION_READY;
    const auto chest = AddObject(5049, 0);
    HL_Tile = 5049;
    // The creature is put on a different cell from the chest, so that XTile shows which of the two
    // decided it. Both stay in the record.
    HL_Entity = AddCreature(5051, ALIGN_HOSTILE);
    TSpell::New_Spell("Lock Melt", 1, 0);
    ASSERT_TRUE(Casting_Spell);
    EXPECT_EQ(Casting_Spell->XObj, chest);
    EXPECT_EQ(Casting_Spell->XEntity, HL_Entity);
    EXPECT_EQ(Casting_Spell->XTile, 5049);
}

// Ready creatures next to the caster may break the cast; it is decided now, told later.
TEST_F(NewSpell, DisruptionIsOneDrawBelowTwoANeighbourPlusTenLessTheSkill) {
    // A draw breaks the cast when it is below 2 x neighbours + 10 - k. In the first row k is 7,
    // Divination 5 plus 2 from Concentration 12, so the bound is 2 + 10 - 7 = 5 and draws 1 to 4
    // disrupt. At k 11 the bound is 1, which no draw is below; three neighbours at k 0 give 16.
    const struct {
        const char* what;
        int neighbours;
        int divination, concentration;
        std::vector<int> disrupting; // draws 1 to 20 that break the cast
    } rows[] = {
        {"the worked example", 1, 5, 12, {1, 2, 3, 4}},
        {"one neighbour at k 11", 1, 11, 0, {}},
        {"three neighbours at k 0", 3, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    };
    Player->Axiom = "Virtuous"; // Bless 1 asks no skill, so any skill can be tried
    for (const auto& r : rows) {
        ClearWorldKeepPlayer();
        // The neighbours take cells from AreaTile, starting at index 1, and are left ready to act,
        // which is what makes them count.
        for (int d = 1; d <= r.neighbours; ++d) AddCreature(Player->AreaTile[static_cast<std::size_t>(d)]);
        Player->NET_SKILL[SK_DIVINATION] = r.divination;
        Player->NET_ATT[ATT_CONC] = r.concentration;
        std::vector<int> disrupting;
        // Trying all twenty faces pins the exact bound instead of a sample on either side of it.
        for (int draw = 1; draw <= 20; ++draw) {
            Player->Action = ACTION_READY;
            plat::sys::ScriptedRandom dice({draw});
            TSpell::New_Spell("Bless", 1, 0);
            ASSERT_TRUE(Casting_Spell) << r.what;
            // Exactly one draw from 1 to 20 is asked, with three neighbours as with one: they
            // raise the bound but do not roll separately.
            ASSERT_EQ(dice.Asked(), (std::vector<std::pair<int, int>>{{1, 20}})) << r.what;
            // A disrupted cast still begins and keeps its record; Failure is the only mark of it
            // here.
            if (Casting_Spell->Failure == 1) disrupting.push_back(draw);
        }
        EXPECT_EQ(disrupting, r.disrupting) << r.what;
    }
    // No one near, or only a creature busy walking: no draw at all.
    ClearWorldKeepPlayer();
    AddCreature(Player->AreaTile[2])->Action = ACTION_WALK;
    Player->Action = ACTION_READY;
    // A 1 would break the cast if it were drawn: skill and Concentration are still 0 from the last
    // row, so one ready neighbour would set the bound at 12. The empty list of requests proves
    // that the dice were not touched.
    plat::sys::ScriptedRandom dice({1});
    TSpell::New_Spell("Bless", 1, 0);
    EXPECT_TRUE(dice.Asked().empty());
    EXPECT_EQ(Casting_Spell->Failure, 0);
}

} // namespace
