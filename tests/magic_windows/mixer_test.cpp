/*
 * Checks the alchemy window from the slots to the result of a mix. Tests put items into
 * Mixer_Slot, 1 for the vessel, 2 for the reagent and 3 for the reactant, then send a press
 * through Do_Functions and read the slots, the pack, the log and the player's health. A mix may
 * make a potion, refill a lantern, imbue an item, fizzle and give the items back, or blast and
 * destroy them. Some tests ask Judge_Mix directly, which names the outcome for three items and a
 * skill rating. Window, player, held item and item table are globals shared by all of this.
 */
#include "items/master_item.h"
#include "magic/windows/alchemy_recipes.h"
#include "platform/sys.h"
#include "tests/magic_windows/book_fixture.h"
#include "tests/support/scheduled_input.h"
#include "ui/held_item.h"
#include "world/map_model.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace qv;
using qvtest::Item;
using qvtest::Log;

// The base class constructor runs first, so the blank player already exists when this one loads
// the item sheet and sets the health. The previous table is kept in saved_ and returned by the
// destructor.
class MixerTest : public qvtest::MagicWindowTest {
protected:
    MixerTest() {
        saved_ = Master_Item;
        Load_Master_Item_Sheet(QV_SOURCE_DIR "/content/embedded/master_item_sheet.csv");
        // A round 100 makes the damage of a blast easy to read off: 89 left means 11 lost.
        Player->Current_HP = Player->MAX_HP = 100;
    }
    ~MixerTest() override { Master_Item = saved_; }
    // A failed ASSERT leaves only this helper, not the test that called it. A test that goes on to
    // use GUI_Mixer in a loop would run on with a null window.
    void Open() {
        TMixer::Create();
        ASSERT_NE(GUI_Mixer, nullptr);
    }
    // Makes a real item from the loaded sheet by its exact name. If the name is missing, the
    // failure is recorded and a stand-alone item of that name is returned, so that callers can use
    // the pointer without a check.
    TItemPtr Made(const std::string& name) {
        TItemPtr item = TItem::Forge_Item(name, 0);
        EXPECT_NE(item, nullptr) << name;
        return item ? item : Item(name, IC_MISC);
    }
    // Writes the slots directly and so passes by the category checks a press would make. That is
    // how a test can set up any three items, fitting or not; the slot rules have their own test
    // below.
    void Fill(const std::string& vessel, const std::string& reagent, const std::string& reactant) {
        GUI_Mixer->Mixer_Slot[1] = Made(vessel);
        GUI_Mixer->Mixer_Slot[2] = Made(reagent);
        GUI_Mixer->Mixer_Slot[3] = Made(reactant);
    }
    // A left press at (dx, dy) from the window's corner, then its frame.
    void Press(int dx, int dy) {
        // The press may close the window and set GUI_Mixer to null, so position and call both go
        // through a copy taken beforehand.
        const auto m = GUI_Mixer;
        ASSERT_NE(m, nullptr);
        qvtest::Point(m->x + dx, m->y + dy, FOCUS_MIXER_WINDOW, true);
        m->Do_Functions();
    }
    void Mix() { Press(80, 170); }
    // Gives an empty text when the window is closed or the slot is empty, so a test can compare
    // the name without checking for null first.
    std::string Vessel() const {
        return GUI_Mixer && GUI_Mixer->Mixer_Slot[1] ? GUI_Mixer->Mixer_Slot[1]->Description : "";
    }
    std::vector<TItemPtr> saved_;
};

// Every recipe one below its rating fizzles naming it, and gives each band's product from
// its first rating; the table is the recipes' own, written out.
TEST_F(MixerTest, EveryRecipeAtItsBandEdges) {
    const struct {
        const char *reagent, *reactant;
        int alchemy;
        const char* product; // null: fizzle naming `required`
        int required;
    } rows[] = {
        {"Willow Sap", "Sulfur", 0, nullptr, 1},
        {"Willow Sap", "Sulfur", 1, "Healing Elixir I", 1},
        {"Willow Sap", "Sulfur", 4, "Healing Elixir I", 1},
        {"Willow Sap", "Sulfur", 5, "Healing Elixir II", 1},
        {"Willow Sap", "Sulfur", 9, "Healing Elixir II", 1},
        {"Willow Sap", "Sulfur", 10, "Healing Elixir III", 1},
        {"Willow Sap", "Sulfur", 40, "Healing Elixir III", 1},
        {"Mandrake Root", "Acid", 0, nullptr, 1},
        {"Mandrake Root", "Acid", 1, "Mana Potion I", 1},
        {"Mandrake Root", "Acid", 5, "Mana Potion II", 1},
        {"Mandrake Root", "Acid", 10, "Mana Potion III", 1},
        {"Mandrake Root", "Mercury", 4, nullptr, 5},
        {"Mandrake Root", "Mercury", 5, "Potion of Haste I", 5},
        {"Mandrake Root", "Mercury", 10, "Potion of Haste II", 5},
        {"Mandrake Root", "Mercury", 15, "Potion of Haste III", 5},
        {"Ambergris", "Sulfur", 3, nullptr, 4},
        {"Ambergris", "Sulfur", 4, "Demon Oil I", 4},
        {"Ambergris", "Sulfur", 9, "Demon Oil I", 4},
        {"Ambergris", "Sulfur", 10, "Demon Oil II", 4},
        {"Ambergris", "Sulfur", 15, "Demon Oil III", 4},
        {"Willow Sap", "Serpent Venom", 4, nullptr, 5},
        {"Willow Sap", "Serpent Venom", 5, "Leatherskin I", 5},
        {"Willow Sap", "Serpent Venom", 10, "Leatherskin II", 5},
        {"Willow Sap", "Serpent Venom", 15, "Leatherskin III", 5},
        {"Ectoplasm", "Charcoal", 9, nullptr, 10},
        {"Ectoplasm", "Charcoal", 10, "Invisibility I", 10},
        {"Ectoplasm", "Charcoal", 14, "Invisibility I", 10},
        {"Ectoplasm", "Charcoal", 15, "Invisibility II", 10},
        {"Ectoplasm", "Charcoal", 19, "Invisibility II", 10},
        {"Ectoplasm", "Charcoal", 20, "Invisibility III", 10},
        {"Willow Sap", "Bromine", 0, nullptr, 1},
        {"Willow Sap", "Bromine", 1, "Potion of Cat's Eyes", 1},
        {"Belladonna", "Charcoal", 4, nullptr, 5},
        {"Belladonna", "Charcoal", 5, "Potion of Cure Lesser Disease", 5},
        {"Belladonna", "Charcoal", 9, "Potion of Cure Lesser Disease", 5},
        {"Belladonna", "Charcoal", 10, "Potion of Cure Greater Disease", 5},
        {"Ambergris", "Acid", 1, nullptr, 2},
        {"Ambergris", "Acid", 2, "Potion of Keensight", 2},
        {"Jelly Fungus", "Bromine", 3, nullptr, 4},
        {"Jelly Fungus", "Bromine", 4, "Potion of Ogre Strength", 4},
        {"Ectoplasm", "Sulfur", 3, nullptr, 4},
        {"Ectoplasm", "Sulfur", 4, "Potion of Greater Protection", 4},
        {"Belladonna", "Serpent Venom", 3, nullptr, 4},
        {"Belladonna", "Serpent Venom", 4, "Detox Serum", 4},
        {"Jelly Fungus", "Mercury", 2, nullptr, 3},
        {"Jelly Fungus", "Mercury", 3, "Potion of Nimbleness", 3},
        {"Mandrake Root", "Bromine", 2, nullptr, 3},
        {"Mandrake Root", "Bromine", 3, "Potion of Fortified Mana", 3},
        {"Jelly Fungus", "Serpent Venom", 2, nullptr, 3},
        {"Jelly Fungus", "Serpent Venom", 3, "Potion of Stoneskin", 3},
    };
    for (const auto& r : rows) {
        Message_List.clear();
        // A fizzle puts three items into the pack. Without this emptying, the next one would find
        // positions 1 to 3 taken and the checks below would look in the wrong places.
        for (int p = 1; p <= 69; ++p) Player_Inventory[p] = std::make_shared<TItem>();
        Player->NET_SKILL[SK_ALCHEMY] = r.alchemy;
        Open();
        Fill("Empty Flask", r.reagent, r.reactant);
        Mix();
        const std::string what = std::string(r.reagent) + " + " + r.reactant + " at " + std::to_string(r.alchemy);
        if (!r.product) {
            EXPECT_EQ(GUI_Mixer, nullptr) << what;
            // The fizzle text is longer than a log line and gets wrapped, so the lines are joined
            // before comparing. They are joined without a separator, which is why no space follows
            // "potion." in the expected text.
            EXPECT_EQ(qvtest::Log_Text(),
                      "...fizzle... You need an Alchemy Skill rating of " + std::to_string(r.required) +
                          " or higher to properly mix this potion."
                          "Empty Flask returned to inventory." +
                          r.reagent + " returned to inventory." + r.reactant + " returned to inventory.")
                << what;
            EXPECT_EQ(Player_Inventory[1]->Description, "Empty Flask");
            // The items return in slot order, so the reactant from slot 3 comes third.
            EXPECT_EQ(Player_Inventory[3]->Description, r.reactant);
            continue;
        }
        ASSERT_NE(GUI_Mixer, nullptr) << what;
        // The potion takes the vessel's place in slot 1 and the two ingredients are used up, while
        // the window stays open.
        EXPECT_EQ(Vessel(), r.product) << what;
        EXPECT_EQ(GUI_Mixer->Mixer_Slot[1]->Rarity, 1) << what;
        EXPECT_EQ(GUI_Mixer->Mixer_Slot[2], nullptr);
        EXPECT_EQ(GUI_Mixer->Mixer_Slot[3], nullptr);
        EXPECT_TRUE(Log().empty()) << what;
        // Mixing again with the potion as the vessel finds no recipe.
        EXPECT_EQ(Judge_Mix(*GUI_Mixer->Mixer_Slot[1], *Made(r.reagent), *Made(r.reactant), r.alchemy).outcome,
                  TMix_Outcome::Blast);
        // Drops the window without TMixer::Close, the step that would hand the potion back to the
        // pack, so the next row starts with a new one.
        GUI_Mixer = nullptr;
    }
}

TEST_F(MixerTest, PairsOutsideTheirVesselBlastForElevenToTwentyAndDestroyAll) {
    const struct {
        const char *vessel, *reagent, *reactant;
    } rows[] = {
        {"Lantern", "Willow Sap", "Sulfur"},       // a recipe's pair needs the flask
        {"Empty Flask", "Cotton Wick", "Oil"},     // the refill needs the lantern
        {"Empty Flask", "Willow Sap", "Charcoal"}, // no recipe at all
    };
    // 1 and 10 are the two ends of the damage draw. The damage is 10 plus the draw, so the blasts
    // cost 11 and 20 points.
    for (int roll : {1, 10}) {
        for (const auto& r : rows) {
            Message_List.clear();
            // Six blasts run in this test; without the reset their damage would add up.
            Player->Current_HP = 100;
            Open();
            Fill(r.vessel, r.reagent, r.reactant);
            // Every draw gives the roll (clamped): the smoke's, the damage's, the save's.
            plat::sys::ScriptedRandom draws(std::vector<int>(500, roll));
            Mix();
            EXPECT_EQ(GUI_Mixer, nullptr) << r.vessel;
            const auto& asked = draws.Asked();
            // Smoke and saving throw draw numbers too, so the 1 to 10 draw is looked for anywhere
            // in the list and not at a fixed place.
            EXPECT_NE(std::find(asked.begin(), asked.end(), std::pair<int, int>{1, 10}), asked.end());
            EXPECT_EQ(Player->Current_HP, 100 - (10 + roll)) << r.vessel << " " << r.reagent;
            EXPECT_EQ(Log().back(), "Be careful what you are mixing!");
            // An empty pack shows that a blast destroys all three items, unlike a fizzle, which
            // returns them.
            for (int p = 1; p <= 69; ++p) EXPECT_TRUE(Player_Inventory[p]->Description.empty());
        }
    }
}

// A product the sheet lacks: one line, nothing used up, the window open.
TEST_F(MixerTest, AProductTheSheetLacksConsumesNothing) {
    // Rating 5 is the first of the second band, so this mix wants Healing Elixir II, the very name
    // taken out of the table below.
    Player->NET_SKILL[SK_ALCHEMY] = 5;
    Open();
    Fill("Empty Flask", "Willow Sap", "Sulfur");
    // Entries past the end of the sheet are null, hence the test of the pointer before the name is
    // read.
    for (auto& m : Master_Item)
        if (m && m->Description == "Healing Elixir II") m->Description = "renamed";
    Mix();
    ASSERT_NE(GUI_Mixer, nullptr);
    // The product has to be found before anything is taken from the slots, or a missing name would
    // cost the player his ingredients.
    EXPECT_EQ(Vessel(), "Empty Flask");
    EXPECT_NE(GUI_Mixer->Mixer_Slot[2], nullptr);
    EXPECT_NE(GUI_Mixer->Mixer_Slot[3], nullptr);
    EXPECT_EQ(Log(), (std::vector<std::string>{"ERROR mixing: no item is named \"Healing Elixir II\"."}));
}

// The refill sets the charges to 500 and does not add to them: 321 becomes 500, not 821. The pair
// is recognised by the vessel's exact name, so a lantern with a suffix blasts even at rating 40.
TEST_F(MixerTest, LanternRefillAtNoSkillWhateverItHeld) {
    Player->NET_SKILL[SK_ALCHEMY] = 0;
    Open();
    Fill("Lantern", "Cotton Wick", "Oil");
    GUI_Mixer->Mixer_Slot[1]->Charges = 321;
    Mix();
    ASSERT_NE(GUI_Mixer, nullptr);
    EXPECT_EQ(GUI_Mixer->Mixer_Slot[1]->Charges, 500);
    EXPECT_EQ(GUI_Mixer->Mixer_Slot[2], nullptr);
    EXPECT_EQ(Log().back(), "You have successfully refilled your lantern.");
    // A lantern imbued for protection is no longer a "Lantern".
    GUI_Mixer->Mixer_Slot[1]->Description = "Lantern +1";
    EXPECT_EQ(Judge_Mix(*GUI_Mixer->Mixer_Slot[1], *Made("Cotton Wick"), *Made("Oil"), 40).outcome,
              TMix_Outcome::Blast);
}

// Tiers from the net skill: none to 4 (the mix blasts), 1 from 5, 2 from 10, 3 from 15.
TEST_F(MixerTest, ImbueTiersAndTheQuarterstaffWorth) {
    // The staff is worth 5 in the sheet, and the tiers add 100, 225 and 500, which gives 105, 230
    // and 505. The tier is also the damage bonus and the number in the name's suffix.
    const struct {
        int alchemy, tier, value;
    } rows[] = {{4, 0, 0}, {5, 1, 105}, {9, 1, 105}, {10, 2, 230}, {14, 2, 230}, {15, 3, 505}, {40, 3, 505}};
    for (const auto& r : rows) {
        Message_List.clear();
        Player->NET_SKILL[SK_ALCHEMY] = r.alchemy;
        Open();
        Fill("Birch Quarterstaff", "Ectoplasm", "Serpent Venom");
        // The worths in the table above are only right for this starting value, so a changed sheet
        // stops the test here.
        ASSERT_EQ(GUI_Mixer->Mixer_Slot[1]->Value, 5);
        Mix();
        // Too low a rating makes an imbue blast, where a potion recipe would fizzle and return the
        // items.
        if (r.tier == 0) {
            EXPECT_EQ(GUI_Mixer, nullptr);
            EXPECT_EQ(Log().back(), "Be careful what you are mixing!");
            continue;
        }
        ASSERT_NE(GUI_Mixer, nullptr) << r.alchemy;
        const TItem& staff = *GUI_Mixer->Mixer_Slot[1];
        EXPECT_EQ(staff.Description, "Birch Quarterstaff +" + std::to_string(r.tier));
        EXPECT_EQ(staff.Damage_Mod, r.tier);
        EXPECT_EQ(staff.Value, r.value);
        EXPECT_EQ(Log().back(), "This weapon has been imbued with additional damage!");
        // A second damage imbue is refused and uses nothing up.
        GUI_Mixer->Mixer_Slot[2] = Made("Ectoplasm");
        // Both ingredients are put in anew, so the second mix is refused for the existing bonus
        // and not for an empty slot.
        GUI_Mixer->Mixer_Slot[3] = Made("Serpent Venom");
        Mix();
        EXPECT_EQ(Log().back(), "This item has already been imbued this way. Nothing more can be done with it.");
        EXPECT_NE(GUI_Mixer->Mixer_Slot[3], nullptr);
        EXPECT_EQ(GUI_Mixer->Mixer_Slot[1]->Value, r.value);
        GUI_Mixer = nullptr;
    }
}

TEST_F(MixerTest, SheetBonusesCountAsImbuedAndReactantsMustFitTheCategory) {
    Player->NET_SKILL[SK_ALCHEMY] = 10;
    // The arrow has a damage bonus from the sheet but none to hit. It therefore counts as imbued
    // for damage with venom, yet can still take penetration with mercury. The two ASSERTs guard
    // these conditions.
    const TItemPtr arrow = Made("Steel Arrow");
    ASSERT_GT(arrow->Damage_Mod, 0);
    ASSERT_LE(arrow->ToHit_Mod, 0);
    EXPECT_EQ(Judge_Mix(*arrow, *Made("Ectoplasm"), *Made("Serpent Venom"), 10).outcome, TMix_Outcome::Already_Imbued);
    Open();
    GUI_Mixer->Mixer_Slot[1] = arrow;
    GUI_Mixer->Mixer_Slot[2] = Made("Ectoplasm");
    GUI_Mixer->Mixer_Slot[3] = Made("Mercury");
    // Mixing changes the arrow itself, the object this pointer also holds, so worth and name are
    // noted before the press.
    const int worth = arrow->Value;
    const std::string name = arrow->Description;
    Mix();
    // Rating 10 is the second tier, hence 2. Penetration adds 125 to the worth at this tier, where
    // damage adds 225.
    EXPECT_EQ(arrow->ToHit_Mod, 2);
    EXPECT_EQ(arrow->Description, name); // no suffix for penetration
    EXPECT_EQ(arrow->Value, worth + 125);
    EXPECT_EQ(Log().back(), "This weapon has been enhanced to penetrate armor better!");
    const struct {
        const char *vessel, *reactant;
        TMix_Outcome outcome;
    } rows[] = {
        {"Lantern", "Spider Silk", TMix_Outcome::Imbue},            // category 9 takes protection
        {"Birch Quarterstaff", "Spider Silk", TMix_Outcome::Blast}, // silk on a weapon
        {"Lantern", "Serpent Venom", TMix_Outcome::Blast},          // venom on armour
        {"Empty Flask", "Mercury", TMix_Outcome::Blast},
    };
    for (const auto& r : rows)
        EXPECT_EQ(Judge_Mix(*Made(r.vessel), *Made("Ectoplasm"), *Made(r.reactant), 40).outcome, r.outcome) << r.vessel;
}

// Follows one hand through the slots: a stack and a wrong category are refused, a fitting item
// goes in, a second one changes places with it, and an empty hand takes the item out.
TEST_F(MixerTest, SlotRulesStacksAndExchanges) {
    Open();
    Held_Item = Item("Rock", IC_MISC, 2, 1);
    Press(52, 108); // the reagent slot
    // Both rules are broken at once, and both are reported from the same press.
    EXPECT_EQ(qvtest::Log_Text(), "You can only place one item into each mixer slot. Right-click on this stack of "
                                  "items in the inventory window to pick up just one."
                                  "You can only put Reagents in this slot.");
    // The press is used up even when the item is refused, so it cannot act again in a later frame.
    EXPECT_EQ(Pointer.M1, MOUSE_UP);
    Held_Item = Made("Sulfur");
    Press(108, 108);
    EXPECT_EQ(Held_Item, nullptr);
    EXPECT_EQ(GUI_Mixer->Mixer_Slot[3]->Description, "Sulfur");
    Held_Item = Made("Acid");
    Press(108, 108); // exchanged
    EXPECT_EQ(Held_Item->Description, "Sulfur");
    EXPECT_EQ(GUI_Mixer->Mixer_Slot[3]->Description, "Acid");
    Held_Item = Made("Willow Sap");
    Message_List.clear();
    Press(108, 108);
    EXPECT_EQ(Log(), (std::vector<std::string>{"You can only put Reactants in this slot."}));
    EXPECT_EQ(Held_Item->Description, "Willow Sap");
    Held_Item = Made("Birch Quarterstaff");
    Press(80, 55);
    EXPECT_EQ(Vessel(), "Birch Quarterstaff");
    Press(80, 55); // an empty hand takes it out
    EXPECT_EQ(Held_Item->Description, "Birch Quarterstaff");
    EXPECT_EQ(GUI_Mixer->Mixer_Slot[1], nullptr);
    // Region edges are strict.
    const struct {
        // Each slot is tested with a point just inside and just outside. Slot 1 takes x from 59 to
        // 101, slot 2 from 32 to 72 and slot 3 from 87 to 127; 0 means no slot is under the
        // pointer.
        int dx, dy, slot;
    } edges[] = {{58, 50, 0},  {59, 50, 1},  {101, 74, 1}, {102, 74, 0},  {31, 100, 0},  {32, 87, 2},  {72, 127, 2},
                 {73, 100, 0}, {86, 100, 0}, {87, 100, 3}, {127, 127, 3}, {128, 100, 0}, {100, 128, 0}};
    for (const auto& e : edges) {
        // The last argument is false, so the pointer only hovers and nothing is picked up or put
        // down.
        qvtest::Point(GUI_Mixer->x + e.dx, GUI_Mixer->y + e.dy, FOCUS_MIXER_WINDOW, false);
        GUI_Mixer->Do_Functions();
        EXPECT_EQ(GUI_Mixer->HL_Mixer_Item, e.slot) << e.dx << ", " << e.dy;
    }
}

TEST_F(MixerTest, MixWithEmptySlotsShowsABoxForEach) {
    Open();
    GUI_Mixer->Mixer_Slot[2] = Made("Sulfur");
    qvtest::ScheduledInput in;
    // The answers must be scheduled before Mix, because the boxes open and close inside that call.
    // There is one for each box expected.
    in.NextModal().At(1).Type(13);
    in.NextModal().At(1).Type(13);
    Held_Item = Item("Rock", IC_MISC);
    Mix();
    EXPECT_EQ(in.ModalsOpened(), 2); // vessel and reactant
    ASSERT_NE(GUI_Mixer, nullptr);
    // The press on Mix with a full hand neither drops the held item nor puts it into a slot.
    EXPECT_EQ(Held_Item->Description, "Rock");
    EXPECT_EQ(GUI_Mixer->Mixer_Slot[2]->Description, "Sulfur");
    Held_Item = nullptr;
}

TEST_F(MixerTest, ClosingReturnsInSlotOrderAndAFullPackUsesTheHandThenAPile) {
    Open();
    Fill("Empty Flask", "Willow Sap", "Sulfur");
    // With position 1 taken, the three items fill 2, 3 and 4: returning looks for free places and
    // overwrites nothing.
    Player_Inventory[1] = Item("Rock", IC_MISC);
    Press(140, 10); // the close box
    EXPECT_EQ(GUI_Mixer, nullptr);
    EXPECT_EQ(Log(), (std::vector<std::string>{"Empty Flask returned to inventory.",
                                               "Willow Sap returned to inventory.", "Sulfur returned to inventory."}));
    EXPECT_EQ(Player_Inventory[2]->Description, "Empty Flask");
    EXPECT_EQ(Player_Inventory[4]->Description, "Sulfur");
    // A full pack: the first item goes to the empty hand, the next onto a pile.
    for (int p = 1; p <= 69; ++p) Player_Inventory[p] = Item("Rock", IC_MISC);
    // Gives the player a place on the map, since an item that fits neither pack nor hand is laid
    // on a pile there.
    Player->Tile = TileAt(20, 40);
    Player->X = 20;
    Player->Y = 40;
    Open();
    GUI_Mixer->x = 10; // a dragged window opens again at its place
    Fill("Empty Flask", "Willow Sap", "Sulfur");
    TMixer::Close();
    ASSERT_NE(Held_Item, nullptr);
    EXPECT_EQ(Held_Item->Description, "Empty Flask");
    int piles = 0;
    // Counts the piles whose first item is a reagent. The flask went to the hand, so Willow Sap is
    // the first item to need the ground.
    for (const auto& r : Ext_Tile_List) piles += r && r->Item[0] && r->Item[0]->Item_Category == IC_REAGENT;
    EXPECT_EQ(piles, 1);
    Held_Item = nullptr;
    Open();
    // The x that Create gives a new window; the 10 set before closing is not remembered.
    EXPECT_EQ(GUI_Mixer->x, 320);
}

} // namespace
