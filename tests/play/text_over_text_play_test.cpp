// No text drawn over another text, on every screen a player meets: the frames of each are
// watched for pixels where the ink of two texts shows together (see text_ink_watch.h). The
// front end and the editor are played by clicks and keys as a player gives them; the map's
// windows by their keys and buttons; the screens the story opens (a conversation, the trade
// screen, the region map, the story's reading window, the journal, the death screen, an
// ending, the developer console) by the calls or script words that open them in the game.
#include "creatures/entity.h"
#include "dialogue/npc_interact.h"
#include "dialogue/trade_mode.h"
#include "frontend/options_menu.h"
#include "items/master_item.h"
#include "magic/spell_windows.h"
#include "persistence/map_load.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/sys.h"
#include "script/ending_sequences.h"
#include "script/narrative.h"
#include "script/quest_journal.h"
#include "script/script.h"
#include "shell/program/developer_console.h"
#include "shell/program/main_loop.h"
#include "shell/system.h"
#include "tests/play/front_end_clicks.h"
#include "tests/play/play_run.h"
#include "tests/play/play_screen.h"
#include "tests/play/talk_play.h"
#include "tests/play/text_ink_watch.h"
#include "tests/support/content_skip.h"
#include "tests/support/scheduled_input.h"
#include "turns/camping.h"
#include "turns/death_sequence.h"
#include "ui/container_window.h"
#include "ui/held_item.h"
#include "ui/item_tooltip.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "ui/windows.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace qv;
namespace input = plat::input;

std::string Listed(const std::vector<std::string>& faults) {
    std::string out;
    for (const std::string& f : faults) out += "\n  " + f;
    return out;
}

// The alchemy window opens with its corner here.
constexpr int MIX_X = 320, MIX_Y = 160;
// The travel chest, north of the fighter at the start.
constexpr int TRAVEL_CHEST_TILE = 17332;

void Passes(int n) {
    for (int i = 0; i < n; ++i) Main_Loop_Pass();
}

// The launch menu, the intro, the main menu, the character editor with its help and its
// questions, the awakening, and the first frames on the map.
TEST(PlayTextOverText, TheFrontEndAndTheCharacterEditor) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::TempHome home;
    qvtest::RunGuard guard;
    ASSERT_TRUE(plat::fs::ChangeDir(QV_GAME_DIR));
    plat::gfx::SetRasterEnabled(false);
    plat::sys::FakeClock clock;
    clock.Set(10'000);
    FastLaunch = 0;
    qvtest::ScheduledInput in;
    qvtest::TextInkWatch watch(in);
    watch.Screen("launch menu");
    // The credits, from the main menu's Credits row, left by a key.
    constexpr int AT_MENU = 12, CREDITS_X = 400, CREDITS_Y = 460;
    constexpr int EDITOR = qvtest::EDITOR_FRAME + AT_MENU;
    in.At(qvtest::MAIN_MENU_FRAME + 1).Move(CREDITS_X, CREDITS_Y);
    in.Click(qvtest::MAIN_MENU_FRAME + 2, CREDITS_X, CREDITS_Y);
    in.At(qvtest::MAIN_MENU_FRAME + 10).Type('x');
    in.OnFrame([&](int frame) {
        if (frame >= EDITOR) clock.Advance(40);
        if (frame == 2) watch.Screen("intro");
        if (frame == qvtest::MAIN_MENU_FRAME) watch.Screen("main menu");
        if (frame == qvtest::MAIN_MENU_FRAME + 3) watch.Screen("credits");
        if (frame == qvtest::MAIN_MENU_FRAME + 11) watch.Screen("main menu");
        if (frame == EDITOR) watch.Screen("character editor");
        if (frame == EDITOR + 31) watch.Screen("character editor, F12 help");
        if (frame == EDITOR + 37) watch.Screen("character editor");
        if (frame == EDITOR + 81) watch.Screen("character editor's questions");
    });
    // The editor's help, opened and closed before the editor's clicks.
    in.At(EDITOR + 30).KeyDown(input::KEY_F12);
    in.At(EDITOR + 31).KeyUp(input::KEY_F12);
    in.At(EDITOR + 36).KeyDown(input::KEY_F12);
    in.At(EDITOR + 37).KeyUp(input::KEY_F12);
    qvtest::Make_Aldric(in, AT_MENU);
    ASSERT_TRUE(qvtest::Start_Run());
    ASSERT_TRUE(Player);
    watch.Screen("map view");
    Passes(3);
    // The intro is skipped before its words come.
    for (const char* screen : {"launch menu", "main menu", "character editor", "character editor, F12 help",
                               "character editor's questions", "map view"})
        EXPECT_GT(watch.Seen().count(screen) ? watch.Seen().at(screen) : 0u, 0u) << screen << " showed no text";
    // The credits are one picture in place of the menu's rows and its version line: while
    // they show, no text is drawn at all (what the picture holds is looked at by eye).
    ASSERT_TRUE(watch.Seen().count("credits"));
    EXPECT_EQ(watch.Seen().at("credits"), 0u) << "the credits did not open";
    EXPECT_TRUE(watch.Faults().empty()) << Listed(watch.Faults());
}

class PlayTextOverTextOnTheMap : public ::testing::Test {
protected:
    void SetUp() override {
        if (!qvtest::Game_Built()) GTEST_SKIP() << "the game folder is not built";
        ASSERT_TRUE(run_.in_game_folder);
        ASSERT_TRUE(qvtest::Quick_Start());
        ASSERT_EQ(Map_Filename, "35");
        run_.clock.Set(60'000);
        Sys->MilliStart = 60'000;
        in_.SetPatience(300);
        Passes(3);
    }
    void Click(int x, int y) {
        in_.Click(in_.Frame() + 1, x, y);
        Passes(3);
    }
    void Key(int c) {
        in_.At(in_.Frame() + 1).Type(c);
        Passes(2);
    }
    // The spell book's Portal row with an anchor at every level: the name of the map each
    // anchor lies on follows the spell's name. The row is chosen, then each level.
    void Portal_Rows(const std::string& map_name) {
        constexpr int PORTAL = 37, FIRE_DART = 24;
        Player->Spell = {};
        Player->Spell[PORTAL] = 1;
        Player->Spell[FIRE_DART] = 1;
        for (std::size_t k = 1; k <= 6; ++k) {
            Player->Portal_Tile[k] = Player->Tile;
            Player->Portal_MapFile[k] = Map_Filename;
            Player->Portal_MapName[k] = map_name;
        }
        watch_.Screen("spell book, Portal row");
        Key('m');
        ASSERT_TRUE(GUI_Spell);
        const int row = GUI_Spell->Known_Spell[1] == PORTAL ? 0 : 1;
        Click(GUI_Spell->x + 100, GUI_Spell->y + 52 + 15 * row + 7);
        for (int level = 1; level <= 6; ++level) Click(GUI_Spell->x + 46 * (level - 1) + 20, GUI_Spell->y + 240);
        watch_.Screen("map view");
        Key('m');
    }
    // A screen of its own opened by the call, given `send` from its frame `at` on every
    // fifth frame while it stays (a paged window takes a key once a page), the clock going
    // on by `ms` a frame.
    template <class Open>
    void Modal(const std::string& name, int at, std::function<void(int)> send, Open&& open, int ms = 0) {
        watch_.Screen(name);
        const int start = in_.Frame();
        bool shown = true;
        in_.OnFrame([&](int f) {
            run_.clock.Advance(ms);
            if (shown && f - start >= at && (f - start - at) % 5 == 0) send(f + 1);
        });
        try {
            open();
        } catch (const plat::ProgramEnd&) {
        } catch (const qvtest::ScreenStillOpen&) {
            ADD_FAILURE() << name << " did not close";
        }
        shown = false;
        in_.OnFrame(nullptr);
        // What the screen left typed is not for the map (the trade screen closes on Esc held
        // down and leaves the Esc it typed).
        input::FlushKeys();
        if (Player) Passes(2);
    }
    std::function<void(int)> Typing(int key) {
        return [this, key](int f) { in_.At(f).Type(key); };
    }
    // A key pressed and let go between two frames: the screen that reads it holds it down
    // for one frame, and nothing after it sees it.
    std::function<void(int)> Tapping(int key) {
        return [this, key](int f) { in_.At(f).KeyDown(key).KeyUp(key); };
    }
    void TearDown() override {
        if (!qvtest::Game_Built()) return;
        if (expect_faults_) return;
        std::vector<std::string> faults;
        for (const std::string& f : watch_.Faults())
            if (!known_ || !known_(f)) faults.push_back(f);
        EXPECT_TRUE(faults.empty()) << Listed(faults);
        for (const auto& [screen, texts] : watch_.Seen()) EXPECT_GT(texts, 0u) << screen << " showed no text";
    }
    bool expect_faults_ = false;
    std::function<bool(const std::string&)> known_; // faults left open, each said why
    qvtest::GameRun run_{35};
    qvtest::ScheduledInput in_;
    qvtest::TextInkWatch watch_{in_};
};

// The map with its heads-up display, and every window the player opens over it.
TEST_F(PlayTextOverTextOnTheMap, TheMapAndEveryWindowOverIt) {
    using qvtest::Button_X;
    watch_.Screen("map view and heads-up display");
    in_.At(in_.Frame() + 1).Move(PLAYER_SCREEN_X + 52, PLAYER_SCREEN_Y);
    Passes(4);
    watch_.Screen("pack");
    Key('i');
    ASSERT_TRUE(GUI_Inventory);
    Passes(10);
    watch_.Screen("pack, an item's tooltip");
    in_.At(in_.Frame() + 1).Move(qvtest::Pack_X(1), qvtest::Pack_Y(1));
    Passes(30);
    watch_.Screen("pack and equipment");
    Click(Button_X(2), qvtest::UPPER_ROW);
    Passes(10);
    watch_.Screen("equipment, an item's tooltip");
    {
        const auto [x, y] = qvtest::Slot_Centre(72);
        in_.At(in_.Frame() + 1).Move(x, y);
        Passes(30);
    }
    Click(Button_X(2), qvtest::UPPER_ROW);
    Click(Button_X(1), qvtest::UPPER_ROW);
    watch_.Screen("statistics");
    Click(Button_X(3), qvtest::UPPER_ROW);
    Passes(10);
    Click(Button_X(3), qvtest::UPPER_ROW);
    // The alchemy window, opened by a right click on a reagent in the pack, filled and mixed,
    // its brew under the pointer.
    {
        Player->SKILL[SK_ALCHEMY] = 5;
        Player->Update_Stats();
        std::array<int, 3> cells{};
        const std::array<const char*, 3> names = {"Willow Sap", "Empty Flask", "Sulfur"};
        for (std::size_t i = 0; i < names.size(); ++i) {
            cells[i] = qvtest::First_Empty_Pack_Slot();
            ASSERT_GT(cells[i], 0);
            Player_Inventory[static_cast<std::size_t>(cells[i])] = TItem::Forge_Item(names[i], 0);
        }
        watch_.Screen("pack");
        Key('i');
        ASSERT_TRUE(GUI_Inventory);
        watch_.Screen("alchemy window");
        in_.At(in_.Frame() + 1).Move(qvtest::Pack_X(cells[0]), qvtest::Pack_Y(cells[0])).Press(2);
        in_.At(in_.Frame() + 2).Release(2);
        Passes(3);
        ASSERT_TRUE(GUI_Mixer);
        Click(MIX_X + 52, MIX_Y + 108);
        Click(qvtest::Pack_X(cells[1]), qvtest::Pack_Y(cells[1]));
        Click(MIX_X + 80, MIX_Y + 55);
        Click(qvtest::Pack_X(cells[2]), qvtest::Pack_Y(cells[2]));
        Click(MIX_X + 108, MIX_Y + 108);
        Click(MIX_X + 80, MIX_Y + 170);
        watch_.Screen("alchemy window, the brew's tooltip");
        in_.At(in_.Frame() + 1).Move(MIX_X + 80, MIX_Y + 55);
        Passes(30);
        Click(MIX_X + 146, MIX_Y + 12); // its close button
        EXPECT_FALSE(GUI_Mixer);
        watch_.Screen("map view");
        Key('i');
        Passes(4);
    }
    // Every page of the spell book, every spell known.
    for (int s = 1; s < static_cast<int>(Player->Spell.size()); ++s) Player->Spell[static_cast<std::size_t>(s)] = 1;
    Player->Portal_MapName[1] = Map_Name;
    for (int level = 1; level <= 5; ++level) {
        watch_.Screen("spell book, level " + std::to_string(level));
        Key('m');
        ASSERT_TRUE(GUI_Spell);
        Click(GUI_Spell->x + 46 * (level - 1) + 20, GUI_Spell->y + 240);
        Passes(4);
        watch_.Screen("map view");
        Key('m');
    }
    // The options menu runs frames of its own: each visit is given whole before it opens.
    struct Visit {
        const char* name;
        int button;      // 0: only RETURN
        bool by_its_own; // left by its own RETURN button, not by Esc
    };
    for (const Visit v : {Visit{"options", 0, false}, Visit{"game options", 1, true}, Visit{"save dialog", 2, false},
                          Visit{"load dialog", qvtest::OPTIONS_LOAD, false}}) {
        watch_.Screen("options");
        const int f = in_.Frame();
        bool opened = false;
        in_.OnFrame([&](int frame) {
            opened = opened || Sys->WINDOW_OPTIONS != 0;
            if (frame == f + 9 && v.button != 0) watch_.Screen(v.name);
            if (frame == f + 16) watch_.Screen("options");
        });
        in_.Click(f + 1, Button_X(4), qvtest::LOWER_ROW);
        if (v.button != 0) {
            in_.Click(f + 8, qvtest::OPTIONS_X, qvtest::Options_Button_Y(v.button));
            if (v.by_its_own)
                in_.Click(f + 14, qvtest::OPTIONS_X, 146 + 272);
            else
                in_.At(f + 15).KeyDown(input::KEY_ESCAPE).KeyUp(input::KEY_ESCAPE);
        }
        in_.Click(f + 22, qvtest::OPTIONS_X, qvtest::Options_Button_Y(qvtest::OPTIONS_RETURN));
        Passes(4);
        in_.OnFrame(nullptr);
        EXPECT_TRUE(opened) << v.name;
        EXPECT_EQ(Sys->WINDOW_OPTIONS, 0) << v.name;
    }
}

TEST_F(PlayTextOverTextOnTheMap, ThePortalRowAtEveryLevel) {
    Portal_Rows(Map_Name);
}

// The check itself against the game: the map name the Portal row once ran over its cost with.
TEST_F(PlayTextOverTextOnTheMap, TheCheckFindsAMapNameRunningOverTheCost) {
    Portal_Rows("Loneloft and the Timberland Plains");
    bool found = false;
    for (const std::string& f : watch_.Faults())
        found = found || f.find("\"Portal (Loneloft and the Timberland Plains)\"") != std::string::npos;
    EXPECT_TRUE(found) << Listed(watch_.Faults());
    expect_faults_ = true;
}

// Every item of the catalogue, known, in its tooltip: the name in its face over the
// category row below it.
TEST_F(PlayTextOverTextOnTheMap, EveryItemNameOverItsCategoryRow) {
    Pointer.X = 100;
    Pointer.Y = 100;
    Pointer.Focus = FOCUS_CONTAINER_WINDOW;
    in_.SetPatience(MASTER_ITEM_ENTRIES + 10); // a frame an item, nothing scripted
    for (int i = 1; i <= Total_Items; ++i) {
        const TItemPtr item = TItem::Copy_Master(i);
        ASSERT_TRUE(item);
        item->Rarity = 1;
        watch_.Screen("tooltip of " + item->Description);
        plat::gfx::Cls();
        Attach_Query_To_Mouse(item, 0);
        plat::gfx::Flip();
    }
    EXPECT_GT(watch_.Seen().size(), 300u);
}

// The screens the story and the game open over the map, each closed by a key.
TEST_F(PlayTextOverTextOnTheMap, EveryScreenOfItsOwn) {
    Modal("quest journal", 4, Typing('x'), [] { Quest_Journal(); });
    Modal("journal", 4, Typing('x'), [] { Journal_Screen({"", "A line of the journal", "And another"}); });
    Modal("region map", 14, Typing('x'), [] { Parse_Script("display (regmap1.png)", Player->Tile, 0, 0); });
    Modal("story reading window", 4, Typing('o'), [] { Narrative(2, NARRATIVE_STORY, LAYOUT_STORY); });
    Modal("a book's note sheet", 4, Typing('o'), [] { Narrative(1, NARRATIVE_BOOK, LAYOUT_NOTE); });
    Modal("message box", 3, Typing('y'), [] { MSGBox("A question for the player: go on, or stay?", "Yes", "No"); });
    Modal("refusal box", 3, Typing('o'), [] { MSGBox("That cannot be done here.", "OK", "XXX"); });
    Modal("developer console", 3, Typing(input::KEY_ESCAPE), [] { Developer_Console(); });
    Player->Gold = 500;
    Modal("trade screen", 10, Tapping(input::KEY_ESCAPE), [] { Parse_Script("init_trade farwick", 0, 0, 0); });
}

// The screens a player opens by his keys and buttons on the map, each watched as he goes
// through it: the camp, the level-up in the character editor, the quantity slider, the
// playing tips, the picture of the shortcuts.
TEST_F(PlayTextOverTextOnTheMap, TheScreensThePlayerOpensOnTheMap) {
    // Camping: the question answered "Rest", a few turns of rest, Esc. Nothing that moves
    // stands in view of the start (the site would be refused otherwise).
    for (const TEntityPtr& e : Entity_List)
        if (e && e != Player) e->Mobility = 0;
    int rested = 0;
    Modal(
        "camp", 3,
        [&](int f) {
            if (Player->Action == ACTION_CAMP && ++rested == 1) watch_.Screen("camp, resting");
            if (rested == 0)
                in_.At(f).Type('r');
            else if (rested >= 6)
                in_.At(f).KeyDown(input::KEY_ESCAPE).KeyUp(input::KEY_ESCAPE);
        },
        [this] { Key('c'); }, 40);
    EXPECT_GT(rested, 0) << "no rest";
    EXPECT_EQ(GUI_Camping, 0);

    // The level-up: the icon that flashes, the editor with the level's points, three into
    // Endurance and three into the first skill, Esc, and the question answered yes.
    // While the veil over the game screen comes down (from alpha 0, 0.025 a frame), the
    // editor's hint line at the foot of the screen lies over the message log, which shows
    // through the veil: the hint line's place and the veil's pace are the game's own, and
    // from its twentieth frame on the veil hides the log.
    known_ = [](const std::string& f) {
        return f.rfind("level-up editor, the veil coming down: \"Press F12 to toggle the Help screen\"", 0) == 0;
    };
    Player->Gain_Experience(TEntity::Experience_Levels(2) - Player->Current_XP);
    ASSERT_EQ(Sys->Level_Notify, 1);
    const int level = Player->Current_Level;
    int step = 0;
    Modal(
        "level-up editor, the veil coming down", 10,
        [&](int f) {
            const int n = step++;
            if (n == 3) watch_.Screen("level-up editor");
            const int x = n < 3 ? qvtest::ENDURANCE_UP_X : qvtest::FIRST_SKILL_X;
            const int y = n < 3 ? qvtest::ENDURANCE_UP_Y : qvtest::FIRST_SKILL_Y;
            if (n < 6) {
                in_.At(f).Move(x, y);
                in_.Click(f + 1, x, y);
            } else {
                in_.At(f).Type(n == 6 ? static_cast<int>(input::KEY_ESCAPE) : 'y');
            }
        },
        [this] { Click(qvtest::LEVEL_UP_X, qvtest::LEVEL_UP_Y); }, 40);
    EXPECT_EQ(Player->Current_Level, level + 1);

    // The quantity slider: a middle press on a stack in the pack, the knob dragged along,
    // O to take the part chosen.
    {
        const int cell = qvtest::First_Empty_Pack_Slot();
        ASSERT_GT(cell, 0);
        TItemPtr stack = TItem::Forge_Item("Willow Sap", 0);
        stack->Quantity = 150;
        Player_Inventory[static_cast<std::size_t>(cell)] = stack;
        watch_.Screen("pack");
        Key('i');
        ASSERT_TRUE(GUI_Inventory);
        Passes(10);
        step = 0;
        Modal(
            "quantity slider", 3,
            [&](int f) {
                const int n = step++;
                if (n == 0) in_.At(f).Move(qvtest::KNOB_X, qvtest::KNOB_Y).Press(1);
                if (n >= 1 && n <= 4) in_.At(f).Move(qvtest::KNOB_X + 50 * n, qvtest::KNOB_Y);
                if (n == 5) in_.At(f).Release(1);
                if (n >= 6) in_.At(f).KeyDown('O').KeyUp('O');
            },
            [&] {
                in_.At(in_.Frame() + 1).Move(qvtest::Pack_X(cell), qvtest::Pack_Y(cell));
                in_.At(in_.Frame() + 3).Press(3);
                in_.At(in_.Frame() + 4).Release(3);
                Passes(5);
            });
        EXPECT_TRUE(Held_Item) << "the part taken";
        EXPECT_LT(stack->Quantity, 150);
        Held_Item = nullptr;
        watch_.Screen("map view");
        Key('i');
    }

    // F1: the first tips, one after another, then "Exit".
    step = 0;
    Modal(
        "playing tips", 3, [&](int f) { in_.At(f).Type(step++ < 4 ? 'n' : 'e'); },
        [this] {
            in_.At(in_.Frame() + 1).KeyDown(input::KEY_F1);
            in_.At(in_.Frame() + 2).KeyUp(input::KEY_F1);
            Passes(2);
        });
    EXPECT_EQ(Sys->TipCount, 5);
    // F3: the picture of the shortcuts, closed by a key.
    Modal("shortcut picture", 10, Typing('q'), [this] {
        in_.At(in_.Frame() + 1).KeyDown(input::KEY_F3);
        in_.At(in_.Frame() + 2).KeyUp(input::KEY_F3);
        Passes(2);
    });
}

// The windows a player opens over the map that leave it running: a chest with items and
// their tooltips, the quick-travel list with every place open, and the Tab view's names.
TEST_F(PlayTextOverTextOnTheMap, TheChestTheQuickTravelListAndTheTabView) {
    watch_.Screen("chest");
    for (int y = PLAYER_SCREEN_Y - 26; y >= PLAYER_SCREEN_Y - 70 && HL_Tile != TRAVEL_CHEST_TILE; y -= 4) {
        in_.At(in_.Frame() + 1).Move(PLAYER_SCREEN_X, y);
        Passes(2);
    }
    ASSERT_EQ(HL_Tile, TRAVEL_CHEST_TILE) << "the chest is never under the pointer";
    Click(Pointer.X, Pointer.Y);
    ASSERT_TRUE(GUI_Container && Selected_Ext_Tile);
    // Its empty slots filled, with long names among them.
    const std::array<const char*, 8> loot = {
        "Healing Elixir II",   "Willow Sap",      "Iron Long Sword", "Empty Flask",
        "Ranger's Brigandine", "Ring of Insight", "Honey Cake",      "Scroll of Dancing Lights"};
    for (std::size_t k = 0; k < loot.size(); ++k)
        if (Selected_Ext_Tile->Item[k]->Description.empty()) Selected_Ext_Tile->Item[k] = TItem::Forge_Item(loot[k], 0);
    Passes(10);
    for (int s = 0; s < 8; ++s) {
        watch_.Screen("chest, the tooltip of slot " + std::to_string(s));
        in_.At(in_.Frame() + 1)
            .Move(Container_Slot_X(GUI_Container->SLOTx, s), Container_Slot_Y(GUI_Container->SLOTy, s));
        Passes(4);
    }
    watch_.Screen("map view");
    Click(GUI_Container->x + 210, GUI_Container->y + 8); // its close button
    EXPECT_FALSE(GUI_Container);

    // Every place of quick travel open, each row under the pointer in turn.
    Sys->QuickTravel = 0x1FE;
    watch_.Screen("quick-travel list");
    Click(qvtest::QT_X, qvtest::QT_BUTTON_Y);
    ASSERT_EQ(Sys->QTMenu, 1);
    for (int row = 0; row < 8; ++row) {
        in_.At(in_.Frame() + 1)
            .Move(qvtest::QT_X, qvtest::QT_FIRST_ROW_Y + qvtest::QT_ROW_H * row + qvtest::QT_ROW_H / 2);
        Passes(2);
    }
    Click(qvtest::QT_X, qvtest::QT_BUTTON_Y);
    EXPECT_EQ(Sys->QTMenu, 0);

    // Tab held down, the pointer on near and far cells of the map.
    watch_.Screen("Tab view");
    in_.At(in_.Frame() + 1).Move(PLAYER_SCREEN_X + 52, PLAYER_SCREEN_Y).KeyDown(input::KEY_TAB);
    Passes(3);
    for (const auto& [x, y] : std::array<std::pair<int, int>, 4>{{{20, 20}, {540, 30}, {30, 420}, {545, 425}}}) {
        in_.At(in_.Frame() + 1).Move(x, y);
        Passes(3);
    }
    in_.At(in_.Frame() + 1).KeyUp(input::KEY_TAB);
    watch_.Screen("map view");
    Passes(3);
}

// The death screen, then the main menu it leaves the player on.
TEST_F(PlayTextOverTextOnTheMap, TheDeathScreen) {
    Modal(
        "death screen", 40,
        [this](int f) {
            if (watch_.Seen().count("death screen") && qv::Sys && Sys->AtMainMenu)
                watch_.Screen("main menu after death");
            in_.Click(f, 400, 500); // past the death screen, then Quit on the main menu
        },
        [] { Death_Sequence(); }, 100);
}

// The three endings, each played on by the clock until its words have come: the good
// one, the Crux kept, and the rampage, whose box is answered first.
TEST_F(PlayTextOverTextOnTheMap, TheGoodEnding) {
    Modal(
        "the good ending", 120, Typing('x'), [] { Good_Ending(); }, 250);
}

TEST_F(PlayTextOverTextOnTheMap, TheEndingOfTheCruxKept) {
    Modal(
        "the ending of the Crux kept", 120, Typing('x'), [] { Ending_Of_The_Crux(); }, 250);
}

TEST_F(PlayTextOverTextOnTheMap, TheRampageEnding) {
    int sent = 0;
    Modal(
        "the rampage's ending", 3,
        [&](int f) {
            // "Awesome" at once; the ending's key some 24 seconds on.
            if (sent == 0 || sent == 24) in_.At(f).Type(sent == 0 ? 'a' : 'x');
            ++sent;
        },
        [] { Rampage_Ending(); }, 200);
}

// A conversation with Farwick and the trade screen it opens, by clicks on his answers.
class PlayTextOverTextTalk : public qvtest::TalkPlay {};

TEST_F(PlayTextOverTextTalk, AConversationAndItsTradeScreen) {
    const TEntityPtr farwick = Person(qvtest::FARWICK);
    ASSERT_TRUE(farwick);
    // The walk to him is watched by the other tests' map frames.
    Walk_Up_To(*farwick);
    qvtest::TextInkWatch watch(*in_);
    watch.Screen("conversation and trade screen");
    Answer({"You keep glancing", "I'll go and look for it.", "Let me see what you have", "Farewell, Farwick."});
    Talk_To(*farwick);
    EXPECT_GT(watch.Seen().at("conversation and trade screen"), 3u);
    EXPECT_TRUE(watch.Faults().empty()) << Listed(watch.Faults());
}

} // namespace
