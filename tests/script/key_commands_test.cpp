// Keys opening the selected object's lock and used up with it, and the player's
// neighbouring cells worked out again after a script has moved him.
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "script/script.h"
#include "shell/system.h"
#include "tests/script/script_fixture.h"
#include "ui/held_item.h"
#include "ui/message_log.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace qv;
using qvtest::HERO_TILE;
using Lines = std::vector<std::pair<std::string, int>>;

// Runs short scripts against a chest beside the hero and checks what is left of the lock, the
// inventory, the log and a quest marker. Keys are put into inventory slots, the chest's record
// becomes the global selection, and unlocked_with works on that selection. The last test stands
// apart: it moves the hero and lets updatezones fill his nine AreaTile entries. Inventory, log and
// selection are shared globals, so a row sets up again what it depends on.
constexpr int CHEST = TileAt(51, 100);

class Keys : public qvtest::ScriptTest {
protected:
    // The log is compared whole, so at this level the 50 points for a lock must add no line beyond
    // those in OPENED.
    Keys() { hero_->Current_Level = 1; }
    static const std::string& At(int slot) { return Player_Inventory[static_cast<std::size_t>(slot)]->Description; }
};

const Lines OPENED = {{"The Iron Key released the lock!", MSG_STORY},
                      {"Iron Key removed from inventory.", MSG_INFO},
                      {"+50 experience points.", MSG_INFO}};

TEST_F(Keys, TheFirstSlotWithTheKeyOpensTheLock) {
    const struct {
        int lock;
        std::vector<int> slots; // slots holding an "Iron Key"
        int emptied;            // the slot used up, 0 none
    } rows[] = {
        {5, {5, 12}, 5},                // the lower of two
        {99, {12}, 12},                 // a slider lock too
        {1, {0, 40}, 0},                // entry 0 is searched
        {1, {74, 90}, 74},              // an amulet slot before a quick slot
        {1, {90}, 90},     {0, {5}, 0}, // an open lock keeps the key
        {3, {}, 0},                     // no key carried
    };
    for (const auto& r : rows) {
        Message_List.clear();
        // Without new items in the slots, the key left in slot 40 by the third row would be used
        // up before slot 74 in the fourth.
        for (auto& item : Player_Inventory) item = std::make_shared<TItem>();
        for (const int s : r.slots) Put(s, "Iron Key");
        Selected_Ext_Tile = Object(CHEST);
        Selected_Ext_Tile->Lock = r.lock;
        hero_->Current_XP = 0;
        Sys->Quest[10] = 0;
        // The parentheses keep a name with a space in one argument. The quest command is a marker
        // that must be reached whether or not the lock opens.
        Run("unlocked_with (Iron Key) ; quest 10 2", CHEST);
        const bool opened = r.lock > 0 && !r.slots.empty();
        EXPECT_EQ(Selected_Ext_Tile->Lock, opened ? 0 : r.lock) << r.lock;
        EXPECT_EQ(Log(), opened ? OPENED : Lines{}) << r.lock;
        EXPECT_EQ(hero_->Current_XP, opened ? 50 : 0);
        for (const int s : r.slots) EXPECT_EQ(At(s), opened && s == r.emptied ? "" : "Iron Key") << s;
        EXPECT_EQ(Sys->Quest[10], 2);
    }
}

TEST_F(Keys, AStackGoesWholeAndTheSoundFollowsTheMessages) {
    Put(20, "Iron Key")->Quantity = 3;
    Selected_Ext_Tile = Object(CHEST);
    Selected_Ext_Tile->Lock = 40;
    Run("unlocked_with (Iron Key)", CHEST);
    // All three keys go for one lock, and the slot keeps a blank item, not a null pointer.
    EXPECT_EQ(At(20), "");
    EXPECT_EQ(Player_Inventory[20]->Quantity, 0);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"SFX_Lock_Open"}));
}

TEST_F(Keys, WrongCaseAHeldKeyNoSelectionOrNoNameOpenNothing) {
    Put(5, "Iron Key");
    // Begins with the name asked for in the first row, so matching only the start of a name would
    // open the lock.
    Put(6, "iron key ring");
    const struct {
        const char* script;
        bool selected;
        bool held;
    } rows[] = {
        {"unlocked_with (iron key)", true, false},
        {"unlocked_with iron key", true, false}, // "iron", then "key" as a keyword
        {"unlocked_with (Gold Key)", true, true},
        {"unlocked_with (Iron Key)", false, false},
        {"unlocked_with", true, false}, // no name: the empty slot 0 opens nothing
    };
    for (const auto& r : rows) {
        const auto chest = Object(CHEST);
        chest->Lock = 7;
        Selected_Ext_Tile = r.selected ? chest : nullptr;
        Held_Item = r.held ? Put(0, "Gold Key") : nullptr;
        // Replaces the Gold Key just put into slot 0, so that it is in the hand only.
        Player_Inventory[0] = std::make_shared<TItem>();
        Run(r.script, CHEST);
        EXPECT_EQ(chest->Lock, 7) << r.script;
        EXPECT_EQ(At(5), "Iron Key") << r.script;
        EXPECT_EQ(hero_->Current_XP, 0) << r.script;
    }
    // The log is not cleared between rows, so this one line also shows that the other four rows
    // logged nothing.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Did Not Find Script Keyword: key"}));
    Held_Item = nullptr;
}

TEST_F(Keys, UpdateZonesClampsTheNeighboursToTheMap) {
    const struct {
        int tile;
        std::array<int, 9> zones;
    } rows[] = {
        {TileAt(10, 0), {10, 0, 0, 11, 110, 210, 109, 9, 0}},
        {TileAt(50, 199), {19950, 19750, 19851, 19951, 19999, 19999, 19999, 19949, 19850}},
    };
    // From cell 10 the steps up, such as 10 - 200, fall below 0 and become 0. From cell 19950 the
    // steps down, such as 19950 + 200, pass the last cell and become 19999.
    for (const auto& r : rows) {
        hero_->Tile = r.tile;
        hero_->X = TileColumn(r.tile);
        hero_->Y = TileRow(r.tile);
        Run("updatezones");
        for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(hero_->AreaTile[i], r.zones[i]) << r.tile << " " << i;
    }
    (void)HERO_TILE;
}

} // namespace
