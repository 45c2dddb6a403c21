// The scripts of the shipped content in a real run: the premade fighter on "35" drinks a
// healing potion of the item sheet, reads a skill book of the embedded book texts, opens the
// starting chest, locked for the test, with its key, and takes the loot a slain thug drops.
// The items are used as a right click on the pack uses them; the container window's item
// moves come with the game windows, and until then the test moves the items from the record
// into the pack.
#include "creatures/entity.h"
#include "creatures/entity_list.h"
#include "creatures/entity_support.h"
#include "items/item.h"
#include "persistence/map_load.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "script/item_piles.h"
#include "script/narrative.h"
#include "script/script.h"
#include "shell/framework/tw_framework.h"
#include "shell/system.h"
#include "tests/play/play_run.h"
#include "tests/support/content_skip.h"
#include "tests/support/scheduled_input.h"
#include "turns/turn_stages.h"
#include "turns/use_item.h"
#include "ui/message_log.h"
#include "ui/windows.h"
#include "world/map_model.h"
#include "world/object_use.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace qv;
namespace fs = plat::fs;
namespace gfx = plat::gfx;

constexpr int PACK_LAST = SLOT_QUIVER - 1;
constexpr int START_CHEST = 17332;

int Free_Slot() {
    for (int i = 1; i <= PACK_LAST; ++i)
        if (Player_Inventory[static_cast<std::size_t>(i)]->Description.empty()) return i;
    return 0;
}

int Put(const std::string& name) {
    const int slot = Free_Slot();
    auto item = TItem::Forge_Item(name, 1);
    if (slot == 0 || !item) return 0;
    Player_Inventory[static_cast<std::size_t>(slot)] = item;
    return slot;
}

void Use(int slot) {
    Use_Item(slot);
}

// The log from the oldest line on, from line `from`.
std::vector<std::string> Lines_Since(std::size_t from) {
    std::vector<std::string> out;
    for (auto it = Message_List.rbegin(); it != Message_List.rend(); ++it) out.push_back((*it)->TextLine);
    out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(std::min(from, out.size())));
    return out;
}

bool Has_Line(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

// A neighbour of the player with nothing on it.
int Free_Neighbour() {
    for (int d = 1; d <= 8; ++d) {
        const int t = Player->AreaTile[static_cast<std::size_t>(d)];
        if (!ValidTile(t)) continue;
        const TTile& c = Map_Tile[t];
        if (c.Barrier == 0 && c.Obj == 0 && c.Tile_Code == 0 && !CheckBit(c.Flag, TILE_OCCUPIED)) return t;
    }
    return -1;
}

TEST(PlayItemScripts, PotionBookKeyAndLootOfTheShippedContent) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::GameRun run(17);
    ASSERT_TRUE(run.in_game_folder);
    ASSERT_TRUE(qvtest::Quick_Start());
    ASSERT_TRUE(Player);
    ASSERT_EQ(Map_Filename, "35");
    ASSERT_EQ(Player->Action, ACTION_READY);
    // The embedded texts are the shipped ones.
    EXPECT_EQ(Narrative_Text(NARRATIVE_FILE, 1).rfind("You wake", 0), 0u);

    // A healing potion: 15 hit points back, its lines, and the empty flask in its slot.
    {
        const int slot = Put("Healing Elixir I");
        ASSERT_GT(slot, 0);
        const int max = Player->MAX_HP;
        ASSERT_GT(max, 20);
        Player->Current_HP = max - 20;
        const std::size_t before = Message_List.size();
        Use(slot);
        EXPECT_EQ(Player->Current_HP, max - 5);
        EXPECT_EQ(Lines_Since(before), (std::vector<std::string>{"You feel the elixir course through your veins.",
                                                                 "+15 Hit Points (" + std::to_string(max - 5) + "/" +
                                                                     std::to_string(max) + ")"}));
        EXPECT_EQ(Player_Inventory[static_cast<std::size_t>(slot)]->Description, "Empty Flask");
        // At the maximum the potion is refused and stays whole.
        const int second = Put("Healing Elixir I");
        Player->Current_HP = Player->MAX_HP;
        const std::size_t full = Message_List.size();
        Use(second);
        EXPECT_EQ(Lines_Since(full), (std::vector<std::string>{"Your Hit Points are currently at maximum."}));
        EXPECT_EQ(Player_Inventory[static_cast<std::size_t>(second)]->Description, "Healing Elixir I");
    }

    // A skill book: its embedded text in the reading window, closed with Enter, then the
    // skill and the read mark; read again, it teaches nothing more.
    {
        EXPECT_EQ(Narrative_Text(BOOKS_FILE, 30).rfind("THE LUMBERJACK", 0), 0u);
        const int slot = Put("The Lumberjack");
        ASSERT_GT(slot, 0);
        const int before_skill = Player->SKILL[SK_CLEAVING];
        const int expected = before_skill == 0 ? 1 : before_skill + 2;
        const std::size_t before = Message_List.size();
        gfx::StartDrawLog();
        {
            qvtest::ScheduledInput in;
            in.At(2).Type(plat::input::KEY_RETURN);
            Use(slot);
        }
        bool page_shown = false;
        for (const auto& d : gfx::DrawLog())
            if (d.kind == gfx::DrawKind::Text && d.name.rfind("THE LUMBERJACK", 0) == 0) page_shown = true;
        gfx::StopDrawLog();
        gfx::ClearDrawLog();
        EXPECT_TRUE(page_shown);
        EXPECT_EQ(Player->SKILL[SK_CLEAVING], expected);
        EXPECT_EQ(Sys->Quest[30], 1);
        const std::string gained = before_skill == 0 ? "You have gained the skill Cleaving Weapons."
                                                     : "You have gained two levels in Cleaving Weapons.";
        EXPECT_TRUE(Has_Line(Lines_Since(before), gained));
        {
            qvtest::ScheduledInput in;
            in.At(2).Type(plat::input::KEY_RETURN);
            Use(slot);
        }
        EXPECT_EQ(Player->SKILL[SK_CLEAVING], expected);
        EXPECT_EQ(Player_Inventory[static_cast<std::size_t>(slot)]->Description, "The Lumberjack");
    }

    // The starting chest, locked for the test as a keyed chest's record is: its key opens it
    // and is used up, and the chest opens.
    {
        const TTInfoPtr chest = TTInfo::Get(START_CHEST);
        ASSERT_TRUE(chest);
        ASSERT_EQ(Map_Tile[START_CHEST].Tile_Code, TCODE_CHEST);
        chest->Lock = 40;
        chest->Script = "unlocked_with (Iron Key)";
        const int key = Put("Iron Key");
        ASSERT_GT(key, 0);
        const int xp = Player->Current_XP;
        const std::size_t before = Message_List.size();
        HL_Tile = START_CHEST;
        Obj_Action();
        const auto lines = Lines_Since(before);
        EXPECT_TRUE(Has_Line(lines, "The Iron Key released the lock!"));
        EXPECT_TRUE(Has_Line(lines, "Iron Key removed from inventory."));
        EXPECT_TRUE(Has_Line(lines, "+50 experience points."));
        EXPECT_EQ(Player->Current_XP, xp + 50);
        EXPECT_EQ(chest->Lock, 0);
        EXPECT_TRUE(Player_Inventory[static_cast<std::size_t>(key)]->Description.empty());
        EXPECT_TRUE(GUI_Container) << "the chest opened";
        if (GUI_Container) TContainer::Close();
    }

    // A thug slain next to the player drops his loot; the pile opens, the player takes what
    // it holds, and the empty pile is gone once closed.
    {
        const int at = Free_Neighbour();
        ASSERT_GE(at, 0);
        Parse_Script("drop_ent 14 " + std::to_string(at), Player->Tile, 0, 1);
        std::shared_ptr<TEntity> thug;
        for (const auto& e : Entity_List.Snapshot())
            if (e->ID == 14 && e->Tile == at) thug = e;
        ASSERT_TRUE(thug);
        thug->Script = "drop_loot";
        thug->Trauma(thug->Current_HP + 50, DMG_PHYSICAL, 1);
        ASSERT_EQ(thug->Action, ACTION_DYING);
        // Where the dying creature's last frame would end it.
        thug->Death();
        EXPECT_FALSE(Entity_List.Contains(thug.get()));
        TTInfoPtr pile;
        for (const auto& r : Ext_Tile_List)
            if (r && r->Description == PILE_LOOT_TEXT) pile = r;
        ASSERT_TRUE(pile);
        const int pile_tile = pile->Tile;
        HL_Tile = pile_tile;
        Obj_Action();
        ASSERT_TRUE(GUI_Container) << "the pile opened";
        std::vector<std::string> taken;
        for (auto& item : pile->Item) {
            if (!item || item->Description.empty()) continue;
            const int slot = Free_Slot();
            ASSERT_GT(slot, 0);
            taken.push_back(item->Description);
            Player_Inventory[static_cast<std::size_t>(slot)] = item;
            item = std::make_shared<TItem>();
        }
        EXPECT_FALSE(taken.empty()) << "loot holds at least one item";
        for (const std::string& name : taken) {
            EXPECT_NE(name, "Random");
            EXPECT_TRUE(std::any_of(Player_Inventory.begin() + 1, Player_Inventory.begin() + PACK_LAST + 1,
                                    [&](const TItemPtr& i) { return i->Description == name; }))
                << name;
        }
        TContainer::Close();
        EXPECT_FALSE(TTInfo::Get(pile_tile));
        EXPECT_EQ(Map_Tile[pile_tile].Obj, 0);
    }
}

} // namespace
