// A whole session on the shipped map "35" with the premade fighter, played only by input
// scheduled a frame at a time through the main loop's pass: a walk, a door opened, the
// travel chest emptied of its loot into the pack, the short sword from it equipped, a
// salamander fought to its death, a quick save with F2, and that save loaded back through
// the options menu's load dialog, with what the save keeps found as it was.
#include "animation/map_slide.h"
#include "animation/overlay_layers.h"
#include "animation/screen_fx.h"
#include "creatures/entity.h"
#include "creatures/entity_list.h"
#include "creatures/entity_support.h"
#include "items/item.h"
#include "persistence/map_load.h"
#include "persistence/save_folder.h"
#include "platform/input.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "script/script.h"
#include "shell/program/main_loop.h"
#include "shell/system.h"
#include "tests/play/play_run.h"
#include "tests/play/play_screen.h"
#include "tests/support/content_skip.h"
#include "tests/support/scheduled_input.h"
#include "ui/container_window.h"
#include "ui/held_item.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "ui/windows.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace qv;
using namespace qvtest;
namespace input = plat::input;

constexpr int START = 17532;      // (32, 175), where the fighter wakes
constexpr int CHEST = 17332;      // the travel chest, two rows north of him
constexpr int DOOR = 4646;        // Old Hettie's hut door, closed
constexpr int OUTSIDE = 4746;     // south-east of that door
constexpr int SALAMANDER = 16739; // a wild Fanged Salamander at (39, 167)
constexpr int SALAMANDER_ID = 1;  // the creature sheet's Fanged Salamander: 9 hit points, 8 experience
// A sword reaches a straight neighbour (Distance 52) and so every neighbour.
constexpr int REACH = 52;
// From the start east to (36, 175), then north-east, every cell free, to (40, 168), whose
// north-west neighbour is the salamander's cell.
const std::vector<int> TO_SALAMANDER = {17533, 17534, 17535, 17536, 17437, 17337, 17238, 17138, 17039, 16939, 16840};

// What the save keeps of the session, taken in the same way before and after.
struct Kept {
    std::string map;
    int tile = 0, hp = 0, xp = 0, gold = 0, turns = 0;
    std::vector<std::pair<std::string, int>> pack; // slots 1 to 69 by name and count
    std::string weapon;
    int door_state = 0, door_barrier = 0;
    std::vector<std::string> chest;
    std::vector<std::pair<int, int>> creatures; // kind and tile
    bool operator==(const Kept&) const = default;
};

Kept Now_Kept() {
    Kept k;
    k.map = Map_Filename;
    k.tile = Player->Tile;
    k.hp = Player->Current_HP;
    k.xp = Player->Current_XP;
    k.gold = Player->Gold;
    k.turns = Sys->TGTurns;
    for (int s = 1; s <= 69; ++s)
        if (Slot_Filled(s)) k.pack.emplace_back(Slot_Item(s).Description, Slot_Item(s).Quantity);
    k.weapon = Slot_Item(SLOT_WEAPON).Description;
    if (const TTInfoPtr door = TTInfo::Get(DOOR)) k.door_state = door->State;
    k.door_barrier = Map_Tile[DOOR].Barrier;
    if (const TTInfoPtr chest = TTInfo::Get(CHEST))
        for (const TItemPtr& item : chest->Item) k.chest.push_back(item ? item->Description : "");
    for (const auto& e : Entity_List) k.creatures.emplace_back(e->ID, e->Tile);
    return k;
}

bool Listed(const TEntityPtr& e) {
    for (const auto& c : Entity_List)
        if (c == e) return true;
    return false;
}

int Salamanders() {
    int n = 0;
    for (const auto& e : Entity_List) n += e->ID == SALAMANDER_ID;
    return n;
}

bool Logged(const std::string& text) {
    for (const auto& line : Message_List)
        if (line && line->TextLine == text) return true;
    return false;
}

// The log's lines from `from` on, oldest first.
std::vector<std::string> Lines_Since(std::size_t from) {
    std::vector<std::string> out;
    for (auto it = Message_List.rbegin(); it != Message_List.rend(); ++it) out.push_back((*it)->TextLine);
    out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(std::min(from, out.size())));
    return out;
}

int First_Empty_Pack_Slot() {
    for (int s = 1; s <= 69; ++s)
        if (!Slot_Filled(s)) return s;
    return 0;
}

// The player's hands: input scheduled for the next pass, and the passes run.
class Player_Hands {
public:
    explicit Player_Hands(ScheduledInput& in) : in_(in) {}
    void Passes(int n) {
        for (int i = 0; i < n; ++i) {
            pass_start_ = in_.Frame();
            Main_Loop_Pass();
        }
    }
    // Passes until the condition holds, at most `limit`; how many, or -1.
    int Until(const std::function<bool()>& done, int limit = 400) {
        for (int n = 1; n <= limit; ++n) {
            Passes(1);
            if (done()) return n;
        }
        return -1;
    }
    bool Settled() {
        return Until([] { return Player->Action == ACTION_READY && Sys->STAGE == 1; }) > 0;
    }
    void Move(int x, int y) {
        in_.At(in_.Frame() + 1).Move(x, y);
        Passes(2);
    }
    // The left button pressed at (x, y) in the next pass and let go `held` passes later.
    void Click(int x, int y, int held = 1) {
        const int f = in_.Frame();
        in_.At(f + 1).Move(x, y).Press();
        in_.At(f + 1 + held).Release();
        Passes(held + 2);
    }
    void Click(std::pair<int, int> at) { Click(at.first, at.second); }
    void Type(int c) {
        in_.At(in_.Frame() + 1).Type(c);
        Passes(2);
    }
    void Hold_Key(int key) {
        in_.At(in_.Frame() + 1).KeyDown(key);
        in_.At(in_.Frame() + 2).KeyUp(key);
        Passes(3);
    }
    // The pointer at the middle of the tile; whether the pointer finds the tile there.
    bool Point_At(int tile) {
        Move(Screen_X(tile), Screen_Y(tile));
        return Pointer.Tile == tile;
    }
    // The pointer moved from the middle of the object's cell upward until the object, and no
    // creature, is under it.
    bool Point_At_Object(int tile) {
        for (int y = Screen_Y(tile); y >= Screen_Y(tile) - 60; y -= 3) {
            Move(Screen_X(tile), y);
            if (HL_Tile == tile && !HL_Entity) return true;
        }
        return false;
    }
    // One step onto a neighbouring cell by the held button, as far as the player standing
    // ready there; whether the frames between showed a walk (with the map sliding, when asked).
    // A `rival` that steps onto the cell first takes it: false, and no failure.
    bool Step_To(int tile, bool must_slide = false, const TEntity* rival = nullptr) {
        if (!Point_At(tile)) return false;
        const int f = in_.Frame();
        in_.At(f + 1).Press();
        in_.At(f + 3).Release();
        bool walked = false, slid = false;
        const int n = Until([&] {
            walked = walked || Player->Action == ACTION_WALK;
            slid = slid || MapSlideX != 0.0f;
            if (rival && rival->Tile == tile && !walked) return true;
            return Player->Tile == tile && Player->Action == ACTION_READY && Sys->STAGE == 1;
        });
        if (rival && rival->Tile == tile && Player->Tile != tile) return false;
        if (n > 0 && walked && (slid || !must_slide)) return true;
        ADD_FAILURE() << "step onto " << tile << ": passes " << n << ", walked " << walked << ", slid " << slid
                      << ", action " << Player->Action << ", stage " << Sys->STAGE;
        return false;
    }
    // The frames presented by the pass now running, its first one being 1.
    int Frames_In_Pass() const { return in_.Frame() - pass_start_; }

private:
    ScheduledInput& in_;
    int pass_start_ = 0;
};

// A move between two far parts of the map, as a portal does, standing him ready there: the
// test plays the places, not the long way between them.
void Travel_To(int tile) {
    Parse_Script("move_player " + std::to_string(tile), Player->Tile, 0, 0);
    ASSERT_EQ(Player->Tile, tile);
    Player->Action = ACTION_READY;
}

TEST(PlaySession, WalkDoorChestSwordFightQuickSaveAndLoadOnMap35) {
    QV_SKIP_WITHOUT_CONTENT(Game_Built()) << "the game folder is not built";
    GameRun run(35);
    ASSERT_TRUE(run.in_game_folder);
    ASSERT_TRUE(Quick_Start());
    ASSERT_TRUE(Player);
    ASSERT_EQ(Map_Filename, "35");
    ASSERT_EQ(Player->Tile, START);
    run.clock.Set(60'000);
    Sys->MilliStart = 60'000;
    plat::sys::SeedRnd(35);
    ASSERT_EQ(Player->Action, ACTION_READY);
    ASSERT_FALSE(SaveSlot_Used(1));

    ScheduledInput in;
    Player_Hands hands(in);
    hands.Passes(2);

    // 1. A walk: the cell east of him and back, each step shown as a slide of the map.
    ASSERT_TRUE(hands.Step_To(START + 1, true)) << "the walk east";
    ASSERT_TRUE(hands.Step_To(START, true)) << "the walk back west";
    const int turns_walked = Sys->TGTurns;

    // 2. Old Hettie's closed door opened by a click on it from outside.
    const TTInfoPtr door = TTInfo::Get(DOOR);
    ASSERT_TRUE(door);
    ASSERT_EQ(door->State, STATE_CLOSED);
    ASSERT_EQ(Map_Tile[DOOR].Barrier, BARRIER_WALL);
    Travel_To(OUTSIDE);
    hands.Passes(2);
    ASSERT_TRUE(hands.Point_At_Object(DOOR)) << "the door is never under the pointer";
    hands.Click(Pointer.X, Pointer.Y);
    ASSERT_EQ(door->State, STATE_OPEN) << "the door";
    ASSERT_EQ(Map_Tile[DOOR].Barrier, BARRIER_FREE);
    ASSERT_EQ(Player->Tile, OUTSIDE);

    // 3. The travel chest opened by a click; the bread, the bandage and the short sword
    // taken by their container slots into the pack, opened by "i".
    Travel_To(START);
    hands.Passes(2);
    ASSERT_TRUE(hands.Point_At_Object(CHEST)) << "the chest is never under the pointer";
    hands.Click(Pointer.X, Pointer.Y);
    ASSERT_TRUE(GUI_Container) << "the chest";
    ASSERT_TRUE(Selected_Ext_Tile);
    ASSERT_EQ(Selected_Ext_Tile->Tile, CHEST);
    hands.Type('i');
    ASSERT_TRUE(GUI_Inventory);
    hands.Passes(10); // the pack's opening outline
    const struct {
        int slot;
        const char* name;
    } loot[] = {{1, "Bread"}, {2, "Bandage"}, {5, "Iron Short Sword"}};
    int sword_cell = 0;
    for (const auto& l : loot) {
        SCOPED_TRACE(l.name);
        const TItemPtr item = Selected_Ext_Tile->Item[static_cast<std::size_t>(l.slot)];
        ASSERT_TRUE(item);
        ASSERT_EQ(item->Description, l.name);
        hands.Click(Container_Slot_X(GUI_Container->SLOTx, l.slot), Container_Slot_Y(GUI_Container->SLOTy, l.slot));
        ASSERT_EQ(Held_Item, item);
        const int cell = First_Empty_Pack_Slot();
        ASSERT_GT(cell, 0);
        hands.Click(Pack_X(cell), Pack_Y(cell));
        EXPECT_FALSE(Held_Item);
        ASSERT_EQ(Player_Inventory[static_cast<std::size_t>(cell)], item);
        EXPECT_TRUE(Selected_Ext_Tile->Item[static_cast<std::size_t>(l.slot)]->Description.empty());
        sword_cell = cell;
    }
    hands.Click(GUI_Container->x + 210, GUI_Container->y + 8); // the chest's close button
    ASSERT_FALSE(GUI_Container);

    // 4. The short sword taken up in the pack and put on the weapon hand of the equipment
    // window, opened by "e"; the long sword it replaces goes into its pack cell.
    const TItemPtr short_sword = Player_Inventory[static_cast<std::size_t>(sword_cell)];
    const TItemPtr long_sword = Player_Inventory[SLOT_WEAPON];
    ASSERT_EQ(long_sword->Description, "Iron Long Sword");
    hands.Type('e');
    ASSERT_TRUE(GUI_Paperdoll);
    hands.Passes(10);
    hands.Click(Pack_X(sword_cell), Pack_Y(sword_cell));
    ASSERT_EQ(Held_Item, short_sword);
    hands.Click(Slot_Centre(SLOT_WEAPON));
    ASSERT_EQ(Player_Inventory[SLOT_WEAPON], short_sword) << "the weapon hand";
    ASSERT_EQ(Held_Item, long_sword);
    hands.Click(Pack_X(sword_cell), Pack_Y(sword_cell));
    EXPECT_FALSE(Held_Item);
    EXPECT_EQ(Player_Inventory[static_cast<std::size_t>(sword_cell)], long_sword);
    hands.Type(input::KEY_ESCAPE); // every window closed
    ASSERT_FALSE(GUI_Inventory);
    ASSERT_FALSE(GUI_Paperdoll);
    EXPECT_EQ(Sys->WINDOW_OPTIONS, 0);

    // 5. The salamander that lay at (39, 167) wanders while he walks: the nearer of the two
    // on the map is found, and he steps toward it, a free neighbour nearer each time, until
    // it is within reach.
    ASSERT_EQ(Salamanders(), 2);
    TEntityPtr beast;
    for (const auto& e : Entity_List)
        if (e->ID == SALAMANDER_ID && (!beast || Distance(e->Tile, SALAMANDER) < Distance(beast->Tile, SALAMANDER)))
            beast = e;
    ASSERT_TRUE(beast);
    ASSERT_EQ(beast->Alignment, ALIGN_WILD);
    // It has seen him: from here it comes to fight instead of wandering off at random or
    // walking back to the cell it was placed on.
    beast->Attk_Entity = Player;
    for (int step = 0; step < 40 && Distance(Player->Tile, beast->Tile) > REACH; ++step) {
        Player->UpdateZones();
        int next = 0;
        for (int d = DIR_N; d <= DIR_NW; ++d) {
            const int t = Player->AreaTile[d];
            bool taken = false;
            for (const auto& e : Entity_List) taken = taken || e->Tile == t;
            if (t <= 0 || t >= MAP_TILES || Map_Tile[t].Barrier != BARRIER_FREE || taken) continue;
            if (!next || Distance(t, beast->Tile) < Distance(next, beast->Tile)) next = t;
        }
        ASSERT_NE(next, 0) << "no free cell around " << Player->Tile;
        // It comes at him as he goes to it, and may take the cell first.
        if (!hands.Step_To(next, false, beast.get()) && beast->Tile == next) continue;
        ASSERT_EQ(Player->Tile, next) << "the step from " << Player->Tile << " onto " << next << ", the salamander on "
                                      << beast->Tile << " at " << Distance(Player->Tile, beast->Tile);
    }
    ASSERT_LE(Distance(Player->Tile, beast->Tile), REACH) << "the salamander is out of reach";
    EXPECT_GT(Sys->TGTurns, turns_walked) << "each step is a turn";

    // Clicked on, struck until it dies: each blow lands in the pass that finds 21 frames
    // presented since the swing began, and there the hit roll, the damage roll and the
    // critical chance are fixed to a sure hit at most damage and no critical hit.
    const int xp = Player->Current_XP;
    const std::string hero = Player->Name;
    bool died = false;
    for (int swing = 0; swing < 6 && !died; ++swing) {
        SCOPED_TRACE("swing " + std::to_string(swing));
        ASSERT_TRUE(hands.Settled());
        // A creature in the middle of its own blow cannot be struck: he waits for it to end.
        ASSERT_GT(hands.Until([&] {
            return Player->Action == ACTION_READY && Sys->STAGE == 1 &&
                   (beast->Action == ACTION_READY || beast->Action == ACTION_HURT);
        }),
                  0);
        ASSERT_TRUE(hands.Point_At(beast->Tile));
        ASSERT_EQ(HL_Entity, beast);
        const std::size_t asked = Message_List.size();
        hands.Click(Pointer.X, Pointer.Y);
        ASSERT_EQ(Player->Action, ACTION_MELEE)
            << "stage " << Sys->STAGE << ", logged: " << (Lines_Since(asked).empty() ? "" : Lines_Since(asked).back());
        ASSERT_EQ(Player->Attk_Entity.lock(), beast);
        const int began = Player->Event_Point;
        ASSERT_GT(hands.Until([&] { return Sys->TGTicks - began >= 21; }, 40), 0);
        const std::size_t from = Message_List.size();
        int damage = 0;
        {
            plat::sys::ScriptedRandom rnd({1, 1000, 150});
            hands.Passes(1);
            ASSERT_GE(rnd.Asked().size(), 3u);
            ASSERT_EQ(rnd.Asked()[0], (std::pair{1, 100}));
            damage = rnd.Asked()[1].second;
        }
        const auto lines = Lines_Since(from);
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[0].rfind(hero + " attacks Fanged Salamander, ToHit probability [", 0), 0u);
        EXPECT_EQ(lines[1], "       HIT!  Damage Roll: " + std::to_string(damage));
        died = beast->Current_HP < 1;
        if (died) {
            EXPECT_EQ(lines[2], "Fanged Salamander suffers " + std::to_string(damage) + " points of damage and dies!");
            ASSERT_GE(lines.size(), 4u);
            EXPECT_EQ(lines[3], "+8 experience points.");
        } else {
            EXPECT_EQ(lines[2], "Fanged Salamander suffers " + std::to_string(damage) + " points of damage.");
        }
    }
    ASSERT_TRUE(died);
    EXPECT_EQ(Player->Current_XP, xp + 8);
    ASSERT_GT(hands.Until([&] { return !Listed(beast); }, 400), 0) << "the dead salamander stays listed";
    EXPECT_EQ(Salamanders(), 1);
    ASSERT_TRUE(hands.Settled());
    ASSERT_GT(Player->Current_HP, 0);

    // 6. F2 held for a pass: the quick save into slot 1.
    const Kept saved = Now_Kept();
    EXPECT_EQ(saved.weapon, "Iron Short Sword");
    EXPECT_EQ(saved.door_state, STATE_OPEN);
    EXPECT_TRUE(saved.chest[1].empty() || saved.chest[1] == "Empty");
    hands.Hold_Key(input::KEY_F2);
    ASSERT_TRUE(SaveSlot_Used(1));
    bool quick_saved = false;
    for (const auto& line : Message_List)
        quick_saved = quick_saved || line->TextLine.rfind("Game 'QuickSave' successfully saved.", 0) == 0;
    EXPECT_TRUE(quick_saved);

    // Played on after the save: a step onto a free neighbour, which the load must undo.
    Player->UpdateZones();
    int away = 0;
    for (int d = DIR_N; d <= DIR_NW && !away; ++d)
        if (Map_Tile[Player->AreaTile[d]].Barrier == BARRIER_FREE) away = Player->AreaTile[d];
    ASSERT_NE(away, 0);
    ASSERT_TRUE(hands.Step_To(away));
    ASSERT_NE(Player->Tile, saved.tile);

    // 7. Esc with nothing open asks for the options menu; it opens once the player stands
    // ready 60 frames after a creature last acted. Seen open (a pass presenting more than its
    // own frame), its Load button is clicked, then slot 1 of the load dialog.
    bool load_clicked = false;
    in.OnFrame([&](int f) {
        if (load_clicked || Sys->WINDOW_OPTIONS == 0 || hands.Frames_In_Pass() < 2) return;
        load_clicked = true;
        in.Click(f + 1, OPTIONS_X, Options_Button_Y(OPTIONS_LOAD));
        in.Click(f + 4, ROW_X, Row_Y(1));
    });
    const std::string loaded_line = "Game 'QuickSave' has loaded successfully.";
    const auto loaded = [&] {
        for (const auto& line : Message_List)
            if (line->TextLine.rfind(loaded_line, 0) == 0) return true;
        return false;
    };
    ASSERT_FALSE(loaded());
    // What lives for the run goes through the load untouched: a screen particle still
    // waiting for its birth, a flare with no button to lower it, and the sword's sheet, which
    // the load's layer update finds still of the sword's kind.
    auto waiting = std::make_shared<TScreenFX>();
    waiting->Birth = 100000;
    waiting->Death = 100001;
    TScreenFX::List.push_back(waiting);
    LowAlphaFlare[11] = 0.5f;
    const auto sword_sheet = OL_Weapon;
    ASSERT_TRUE(sword_sheet);
    hands.Type(input::KEY_ESCAPE);
    ASSERT_GT(hands.Until(loaded, 300), 0) << "the game never loaded (options menu seen: " << load_clicked << ")";
    in.OnFrame(nullptr);
    EXPECT_TRUE(load_clicked);
    EXPECT_EQ(Sys->WINDOW_OPTIONS, 0);

    // The same game as saved, but for the turn the load lets pass.
    ASSERT_TRUE(Player);
    Kept back = Now_Kept();
    EXPECT_EQ(back.turns, saved.turns + 1);
    back.turns = saved.turns;
    EXPECT_EQ(back.map, "35");
    EXPECT_EQ(back.tile, saved.tile);
    EXPECT_EQ(back.hp, saved.hp);
    EXPECT_EQ(back.xp, saved.xp);
    EXPECT_EQ(back.gold, saved.gold);
    EXPECT_EQ(back.pack, saved.pack);
    EXPECT_EQ(back.weapon, "Iron Short Sword");
    EXPECT_EQ(back.door_state, STATE_OPEN);
    EXPECT_EQ(back.door_barrier, BARRIER_FREE);
    EXPECT_EQ(back.chest, saved.chest);
    EXPECT_EQ(back.creatures, saved.creatures);
    EXPECT_EQ(Salamanders(), 1) << "the dead salamander stays dead";
    EXPECT_TRUE(back == saved);
    EXPECT_NE(std::find(TScreenFX::List.begin(), TScreenFX::List.end(), waiting), TScreenFX::List.end());
    EXPECT_EQ(LowAlphaFlare[11], 0.5f);
    EXPECT_EQ(OL_Weapon, sword_sheet);

    // And the loaded game plays on.
    ASSERT_TRUE(hands.Settled());
    EXPECT_FALSE(Logged("ERROR"));
}

} // namespace
