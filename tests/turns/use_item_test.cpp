// Using the items of the pack with their own scripts from the game's item sheet, the
// identification the player needs first, and taking pieces off a stack.
#include "animation/overlay_layers.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "items/item.h"
#include "items/master_item.h"
#include "platform/input.h"
#include "platform/stream.h"
#include "shell/name_tables.h"
#include "shell/system.h"
#include "tests/creatures/creature_fixture.h"
#include "tests/support/modal_display.h"
#include "tests/support/scheduled_input.h"
#include "tests/support/temp_home.h"
#include "turns/use_item.h"
#include "ui/message_log.h"

#include <functional>

namespace qvtest {
namespace {

using namespace qv;

constexpr int SLOT = 12;
const std::string STRANGE = "This item is strange to you. You must have it identified before you can use it.";

// The game's own book texts as the embedded file they are at start-up.
void Use_Content_Books() {
    static const std::string bytes = ReadFileText(std::string(QV_SOURCE_DIR) + "/content/embedded/books.txt");
    static const bool registered =
        plat::RegisterIncbin("incbin/books.txt", reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    (void)registered;
}

bool Logged(const std::string& text) {
    for (const auto& line : Message_List)
        if (line->TextLine == text) return true;
    return false;
}

class UseItemTest : public CreatureTest {
protected:
    UseItemTest() {
        plat::input::ResetInput();
        EXPECT_TRUE(Load_Master_Item_Sheet(QV_SOURCE_DIR "/content/embedded/master_item_sheet.csv").ok);
        Use_Content_Books();
        Sys->STAGE = 1;
        hero_->GROSS_HP = hero_->MAX_HP = 100;
        hero_->Current_HP = 10;
    }
    ~UseItemTest() override { plat::input::ResetInput(); }

    TItemPtr Put(const std::string& name, int slot = SLOT) {
        TItemPtr item = TItem::Forge_Item(name, 0);
        EXPECT_TRUE(item) << name;
        if (!item) item = std::make_shared<TItem>();
        Player_Inventory[slot] = item;
        return item;
    }
    // A value that only the recomputation of the statistics puts right.
    void Spoil_Stats() { hero_->NET_SKILL[SK_LIGHT_ARMOR] = 99; }
    bool Stats_Recomputed() const { return hero_->NET_SKILL[SK_LIGHT_ARMOR] == hero_->SKILL[SK_LIGHT_ARMOR]; }

    ModalDisplay display_{"Note_Sheet.png"};
};

// Each kind of item with its own script; every accepted use is one player action (one
// action a turn: the stage passes to the creatures) and recomputes the statistics after
// the script.
TEST_F(UseItemTest, EachKindOfItemRunsItsScriptAndEndsTheAction) {
    const struct {
        const char* name;
        std::function<void(const TItemPtr& used)> check;
    } rows[] = {
        {"Healing Elixir I",
         [](const TItemPtr&) {
             EXPECT_EQ(Player->Current_HP, 25);
             EXPECT_TRUE(Logged("You feel the elixir course through your veins."));
             EXPECT_TRUE(Logged("+15 Hit Points (25/100)"));
             EXPECT_EQ(Slot_Item(SLOT).Description, "Empty Flask"); // the last dose leaves its flask
         }},
        {"Bread",
         [](const TItemPtr&) {
             EXPECT_EQ(Player->Current_HP, 13); // healed silently
             EXPECT_TRUE(Logged("You eat the bread. It is dry but filling."));
             EXPECT_FALSE(Logged("+3 Hit Points (13/100)"));
             EXPECT_FALSE(Slot_Filled(SLOT));
         }},
        {"Light Armor Field Guide",
         [](const TItemPtr& used) {
             EXPECT_EQ(Player->SKILL[SK_LIGHT_ARMOR], 1);
             EXPECT_EQ(Player->NET_SKILL[SK_LIGHT_ARMOR], 1); // the derived level follows the script
             EXPECT_TRUE(Logged("You have gained the skill " + std::string(Skill_Name[SK_LIGHT_ARMOR]) + "."));
             EXPECT_EQ(Slot_Ptr(SLOT), used); // a book is kept
         }},
        {"Bandage",
         [](const TItemPtr&) {
             EXPECT_EQ(Player->Current_HP, 15);
             EXPECT_TRUE(Logged("+5 Hit Points (15/100)"));
             EXPECT_TRUE(Logged("You clean your wounds and apply bandages."));
             EXPECT_FALSE(Slot_Filled(SLOT));
         }},
        // No script: nothing runs, yet the statistics and the action are as for any use.
        {"Torch",
         [](const TItemPtr& used) {
             EXPECT_EQ(Slot_Ptr(SLOT), used);
             EXPECT_EQ(Player->Current_HP, 10);
             EXPECT_TRUE(Message_List.empty());
         }},
        {"Iron Key",
         [](const TItemPtr& used) {
             EXPECT_EQ(Slot_Ptr(SLOT), used);
             EXPECT_TRUE(Message_List.empty());
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Message_List.clear();
        hero_->Current_HP = 10;
        hero_->ActionLastTurn = ACTION_MELEE;
        Sys->STAGE = 1;
        Sys->RoundCount = 0;
        const TItemPtr used = Put(row.name);
        // The book's reading window: 'o' turns its pages and closes the last.
        ScheduledInput in;
        for (int f = 1; f <= 12; ++f) in.At(f).Type('o');
        Spoil_Stats();
        EXPECT_EQ(Use_Item(SLOT), 0);
        EXPECT_TRUE(Stats_Recomputed());
        EXPECT_EQ(Sys->STAGE, 2);
        EXPECT_EQ(Sys->RoundCount, 1);
        EXPECT_EQ(hero_->ActionLastTurn, ACTION_MELEE); // using an item records no kind
        EXPECT_EQ(hero_->NoiseRange, 450);              // the last kind is heard
        row.check(used);
        plat::input::ResetInput();
    }
}

TEST_F(UseItemTest, AnUnknownItemIsRefusedAndTheActionIsNotUsed) {
    hero_->NET_SKILL[SK_LORE] = 10; // 10 + 25 = 35, not above 35 for rarity 4
    const TItemPtr potion = Put("Invisibility III");
    ASSERT_EQ(potion->Rarity, 4);
    const int quantity = potion->Quantity;
    Sys->RoundCount = 0;
    Spoil_Stats();
    Use_Item(SLOT);
    ASSERT_EQ(Texts(), std::vector<std::string>{STRANGE});
    EXPECT_EQ(StyleOf(STRANGE), MSG_EVENT);
    EXPECT_EQ(Sys->STAGE, 1);
    EXPECT_EQ(Sys->RoundCount, 0);
    EXPECT_EQ(Slot_Ptr(SLOT), potion);
    EXPECT_EQ(potion->Quantity, quantity);
    EXPECT_EQ(hero_->Effect[EFF_INVISIBLE], 0);
    EXPECT_FALSE(Stats_Recomputed());
    // One point of Lore more and he knows it.
    hero_->NET_SKILL[SK_LORE] = 11;
    Use_Item(SLOT);
    EXPECT_GT(hero_->Effect[EFF_INVISIBLE], 0);
    EXPECT_EQ(Sys->STAGE, 2);
}

// Lore + Intelligence div 5 + Wisdom div 10 + 25 against the rarity's threshold (1: 19,
// 2: 25, 3: 30, 4: 35, 5: 45, any other 0), strictly above.
TEST_F(UseItemTest, IdentificationThresholds) {
    const struct {
        int rarity, lore, intelligence, wisdom;
        bool known;
    } rows[] = {
        {0, 0, 0, 0, true},    {8, 0, 0, 0, true},   {9, 0, 0, 0, true},   {1, 0, 0, 0, true},
        {2, 0, 0, 0, false},   {2, 1, 0, 0, true},   {2, 0, 5, 0, true},   {2, 0, 4, 9, false},
        {3, 5, 0, 0, false},   {3, 5, 0, 10, true},  {5, 20, 0, 0, false}, {5, 21, 0, 0, true},
        {5, 5, 54, 59, false}, {5, 6, 54, 59, true}, {6, 0, 0, 0, true},   {-1, 0, 0, 0, true},
    };
    for (const auto& row : rows) {
        Message_List.clear();
        Sys->STAGE = 1;
        const TItemPtr bread = Put("Bread");
        bread->Rarity = row.rarity;
        hero_->NET_SKILL[SK_LORE] = row.lore;
        hero_->NET_ATT[ATT_INT] = row.intelligence;
        hero_->NET_ATT[ATT_WIS] = row.wisdom;
        Use_Item(SLOT);
        EXPECT_EQ(Slot_Filled(SLOT), !row.known) << row.rarity << " " << row.lore;
        EXPECT_EQ(Logged(STRANGE), !row.known) << row.rarity << " " << row.lore;
        EXPECT_EQ(Sys->STAGE, row.known ? 2 : 1);
    }
}

TEST_F(UseItemTest, TakingPiecesOffAStack) {
    const TItemPtr arrows = Put("Arrow", SLOT_QUIVER);
    arrows->Quantity = 2;
    Spoil_Stats();
    Reduce_Quantity(SLOT_QUIVER);
    EXPECT_EQ(Slot_Ptr(SLOT_QUIVER), arrows);
    EXPECT_EQ(arrows->Quantity, 1);
    EXPECT_TRUE(Message_List.empty());
    EXPECT_FALSE(Stats_Recomputed());
    Reduce_Quantity(SLOT_QUIVER);
    EXPECT_FALSE(Slot_Filled(SLOT_QUIVER));
    EXPECT_NE(Slot_Ptr(SLOT_QUIVER), nullptr); // an empty item, never none
    EXPECT_EQ(Texts(), std::vector<std::string>{"That was your last Arrow!"});
    EXPECT_EQ(StyleOf("That was your last Arrow!"), MSG_WARN);
    EXPECT_TRUE(Stats_Recomputed());
}

// An item that does not stack is forged with no count: its one use takes it away, as
// does a count gone below 0, instead of leaving it in the slot for ever.
TEST_F(UseItemTest, AnItemWithoutACountIsUsedUpAtOnce) {
    for (int count : {0, -3}) {
        Message_List.clear();
        const TItemPtr spear = Put("Iron Spear", SLOT_WEAPON);
        spear->Quantity = count;
        COL_Weapon = 3; // as drawn while the spear was in hand
        Reduce_Quantity(SLOT_WEAPON);
        EXPECT_FALSE(Slot_Filled(SLOT_WEAPON)) << count;
        EXPECT_EQ(COL_Weapon, 0) << count; // the empty hand is drawn at once
        EXPECT_EQ(Texts(), std::vector<std::string>{"That was your last Iron Spear!"});
    }
}

} // namespace
} // namespace qvtest
