// The map view's keys and the developer mode played on the shipped map "35" with the
// premade fighter, by keys scheduled frame by frame: every binding in either stage and
// under paralysis, Space's ten frames, Esc closing everything at once, the tips, the quick
// save into slot 1 of the scratch home (once a press, even when it fails), the picture of
// the keyboard shortcuts with and without its file, and the developer's chord, cheats,
// view shift, map reset and console.
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "magic/spell_windows.h"
#include "persistence/map_load.h"
#include "persistence/save_folder.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/stream.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "script/quest_journal.h"
#include "shell/program/main_loop.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "tests/play/play_run.h"
#include "tests/support/content_skip.h"
#include "tests/support/scheduled_input.h"
#include "turns/camping.h"
#include "ui/container_window.h"
#include "ui/equipment_window.h"
#include "ui/message_log.h"
#include "ui/pack_window.h"
#include "ui/pointer.h"
#include "ui/stats_window.h"
#include "ui/windows.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace qv;
namespace fs = plat::fs;
namespace gfx = plat::gfx;
namespace input = plat::input;

constexpr int KEY_F4 = 115, KEY_F5 = 116, KEY_F6 = 117, KEY_F10 = 121, KEY_F11 = 122;

// The second half of one pass of the main loop as far as these keys take part in it: the
// typed character, the pointer, the paralysis guard, the map view's keys, the developer
// step, the frame with the developer overlay, presented.
void Main_Frame() {
    Sys->KeyPress = input::GetChar();
    Pointer.UpdatePointer();
    Map_View_Keys(Player->Effect[EFF_PARALYZED] != 0);
    if (!Sys || !Player) return;
    Developer_Step();
    Draw_Game_Screen();
    Developer_Overlay();
    Sys->Xflip();
}

void Frames(int frames) {
    for (int i = 0; i < frames; ++i) Main_Frame();
}

int Logged(const std::string& text) {
    int n = 0;
    for (const auto& line : Message_List)
        if (line->TextLine == text) ++n;
    return n;
}

bool Torch_Lit() {
    return (Player->Light & (1 << ENT_LIGHT_TORCH)) != 0;
}

void Put_In_Shield_Hand(const std::string& name) {
    auto item = std::make_shared<TItem>();
    item->Description = name;
    Player_Inventory[SLOT_OFF_HAND] = item;
}

// A fresh start for the next case: nothing open, nothing pending, the player ready in the
// player's stage and free to move, the frame counter well past the last pass.
void Calm() {
    GUI_Inventory = nullptr;
    GUI_Paperdoll = nullptr;
    GUI_Stats = nullptr;
    GUI_Spell = nullptr;
    GUI_Mixer = nullptr;
    GUI_Container = nullptr;
    Sys->WINDOW_OPTIONS = 0;
    Sys->ConstWalk = 0;
    Sys->STAGE = 1;
    Sys->SkipTurn = Sys->TGTicks - 100;
    Player->Action = ACTION_READY;
    Player->Effect[EFF_PARALYZED] = 0;
    Player_Inventory[SLOT_OFF_HAND] = std::make_shared<TItem>();
    Player->Torches = 2;
    Player->Light &= ~(1 << ENT_LIGHT_TORCH);
    Message_List.clear();
    input::FlushKeys();
}

struct Started {
    qvtest::GameRun run{35};
    bool ok = false;
    Started() {
        if (!run.in_game_folder || !qvtest::Quick_Start() || !Player || Map_Filename != "35") return;
        run.clock.Set(60'000);
        Sys->MilliStart = 60'000;
        Sys->TGTicks = 1000;
        ok = true;
    }
};

TEST(PlayMapKeys, EveryBindingInEitherStageAndUnderParalysis) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    Started game;
    ASSERT_TRUE(game.ok);
    qvtest::ScheduledInput in;
    bool journal_seen = false;
    // Camping asks first; the question is seen open and answered with Esc.
    bool camp_asked = false;
    in.OnFrame([&](int f) {
        journal_seen = journal_seen || GUI_Journal == 1;
        if (GUI_Camping == 1 && !camp_asked) {
            camp_asked = true;
            in.At(f + 1).Type(input::KEY_ESCAPE);
        }
    });

    // How a key reaches the frame: typed (a character) or held (a key code) for one frame.
    struct Key {
        int typed;
        int held;
    };
    auto press = [&](Key k) {
        const int f = in.Frame();
        if (k.typed) in.At(f + 1).Type(k.typed);
        if (k.held) in.At(f + 1).KeyDown(k.held), in.At(f + 2).KeyUp(k.held);
        // What a modal screen the key opens needs to close: a page turn, "Exit", any key.
        if (k.typed == 'j') in.At(f + 4).Type('x');
        if (k.held == input::KEY_F1) in.NextModal().At(1).Type('e');
        if (k.held == input::KEY_F3) in.At(f + 5).Type('q');
        Frames(8);
    };

    struct Case {
        const char* name;
        Key key;
        int stage;
        bool paralysed;
        bool acts;
        std::function<bool()> acted;
    };
    const auto stats = [] { return GUI_Stats != nullptr; };
    const auto paperdoll = [] { return GUI_Paperdoll != nullptr; };
    const auto spells = [] { return GUI_Spell != nullptr; };
    const auto journal = [&] { return journal_seen; };
    // Camping either asks its question or refuses the site (creatures stand in view here).
    const auto camp = [&] {
        const auto refused = [](const auto& line) {
            return line && (line->TextLine.rfind("It seems you may", 0) == 0 ||
                            line->TextLine.rfind("This area is a bit", 0) == 0 ||
                            line->TextLine.rfind("You think for a moment", 0) == 0);
        };
        return camp_asked || std::any_of(Message_List.begin(), Message_List.end(), refused);
    };
    const auto torch = [] { return Torch_Lit(); };
    const auto walking_stopped = [] { return Sys->ConstWalk == 0; };
    const auto tips = [&] { return Sys->TipCount == 1; };
    const auto saved = [] { return SaveSlot_Used(1); };
    const auto picture = [] { return Logged("Viewing keyboard shortcuts...press any key to continue.") == 1; };
    const std::vector<Case> cases = {
        {"s", {'s', 0}, 1, false, true, stats},
        {"s, creatures' stage", {'s', 0}, 2, false, true, stats},
        {"s, paralysed", {'s', 0}, 1, true, false, stats},
        {"S", {'S', 0}, 1, false, false, stats},
        {"e", {'e', 0}, 1, false, true, paperdoll},
        {"e, creatures' stage", {'e', 0}, 2, false, true, paperdoll},
        {"e, paralysed", {'e', 0}, 1, true, false, paperdoll},
        {"m", {'m', 0}, 1, false, true, spells},
        {"m, creatures' stage", {'m', 0}, 2, false, true, spells},
        {"m, paralysed", {'m', 0}, 1, true, false, spells},
        {"M", {'M', 0}, 1, false, false, spells},
        {"j", {'j', 0}, 1, false, true, journal},
        {"j, creatures' stage", {'j', 0}, 2, false, true, journal},
        {"j, paralysed", {'j', 0}, 1, true, false, journal},
        {"c", {'c', 0}, 1, false, true, camp},
        {"c, creatures' stage", {'c', 0}, 2, false, true, camp},
        {"c, paralysed", {'c', 0}, 1, true, false, camp},
        {"C", {'C', 0}, 1, false, false, camp},
        {"t", {'t', 0}, 1, false, true, torch},
        {"t, creatures' stage", {'t', 0}, 2, false, true, torch},
        {"t, paralysed", {'t', 0}, 1, true, false, torch},
        {"T", {'T', 0}, 1, false, false, torch},
        {"Space", {0, input::KEY_SPACE}, 1, false, true, walking_stopped},
        {"Space, creatures' stage", {0, input::KEY_SPACE}, 2, false, true, walking_stopped},
        {"Space, paralysed", {0, input::KEY_SPACE}, 1, true, true, walking_stopped},
        {"Esc", {input::KEY_ESCAPE, 0}, 1, false, true, walking_stopped},
        {"Esc, creatures' stage", {input::KEY_ESCAPE, 0}, 2, false, true, walking_stopped},
        {"Esc, paralysed", {input::KEY_ESCAPE, 0}, 1, true, true, walking_stopped},
        {"F1", {0, input::KEY_F1}, 1, false, true, tips},
        {"F1, paralysed", {0, input::KEY_F1}, 2, true, true, tips},
        {"F2", {0, input::KEY_F2}, 1, false, true, saved},
        {"F2, paralysed", {0, input::KEY_F2}, 2, true, true, saved},
        {"F3", {0, input::KEY_F3}, 1, false, true, picture},
        {"F3, paralysed", {0, input::KEY_F3}, 2, true, true, picture},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Calm();
        Sys->STAGE = c.stage;
        Player->Effect[EFF_PARALYZED] = c.paralysed ? 3 : 0;
        Sys->ConstWalk = 1; // only Space and Esc stop it
        Sys->TipCount = 0;
        journal_seen = false;
        camp_asked = false;
        fs::DeleteDir(SaveSlot(1), true);
        fs::CreateDir(SaveSlot(1));
        ASSERT_FALSE(SaveSlot_Used(1));
        press(c.key);
        EXPECT_EQ(c.acted(), c.acts);
        const bool stops_walking = c.key.held == input::KEY_SPACE || c.key.typed == input::KEY_ESCAPE;
        EXPECT_EQ(Sys->ConstWalk, stops_walking ? 0 : 1);
    }
    in.OnFrame(nullptr);
}

TEST(PlayMapKeys, TorchSpaceAndEsc) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    Started game;
    ASSERT_TRUE(game.ok);
    qvtest::ScheduledInput in;
    auto type = [&](int c) {
        in.At(in.Frame() + 1).Type(c);
        Frames(2);
    };
    const std::string lantern = "You cannot equip a torch while holding a lantern.";
    const std::string shield = "You cannot equip a torch while holding a shield.";

    // The torch: the count first, then the shield hand, then the toggle; the count stays.
    struct TorchCase {
        const char* name;
        int torches;
        const char* shield_hand;
        bool lit_before;
        bool lit_after;
        const std::string* message;
    };
    const std::vector<TorchCase> torch_cases = {
        {"lit", 1, "", false, true, nullptr},
        {"put out", 1, "", true, false, nullptr},
        {"no torch, a lantern held: the notice alone", 0, "Lantern", false, false, nullptr},
        {"a lantern", 3, "Lantern", false, false, &lantern},
        {"a lantern by another case", 3, "lantern", false, false, &shield},
        {"a shield", 3, "Small Shield", true, true, &shield},
    };
    for (const TorchCase& t : torch_cases) {
        SCOPED_TRACE(t.name);
        Calm();
        Player->Torches = t.torches;
        if (*t.shield_hand) Put_In_Shield_Hand(t.shield_hand);
        if (t.lit_before) Player->Light |= 1 << ENT_LIGHT_TORCH;
        const int round = Sys->RoundCount;
        type('t');
        EXPECT_EQ(Torch_Lit(), t.lit_after);
        EXPECT_EQ(Player->Torches, t.torches);
        EXPECT_EQ(Message_List.size(), t.message ? 1u : 0u);
        if (t.message) {
            EXPECT_EQ(Logged(*t.message), 1);
        }
        EXPECT_EQ(Sys->RoundCount, round) << "the key spends no action";
    }

    // Space: accepted presses lie 11 frames apart; held, it passes once.
    Calm();
    const std::string passive = "You decide to stand passively for a moment...";
    // Input scheduled for the frame that runs now is sent at once and read by the next pass.
    in.At(in.Frame()).KeyDown(input::KEY_SPACE);
    Frames(1);
    const int accepted = Sys->SkipTurn;
    EXPECT_EQ(accepted, Sys->TGTicks - 1) << "the frame that read the key";
    EXPECT_EQ(Player->ActionLastTurn, 1);
    EXPECT_EQ(Logged(passive), 1);
    Frames(12); // still held: the flush made it read as released
    EXPECT_EQ(Sys->SkipTurn, accepted);
    in.At(in.Frame() + 1).KeyUp(input::KEY_SPACE);
    Frames(1);
    // Pressed again at frame accepted + 10 and + 11 of the counter.
    Calm();
    Sys->SkipTurn = Sys->TGTicks - 10; // the next frame reads TGTicks = SkipTurn + 10
    const int held_back = Sys->SkipTurn;
    in.At(in.Frame()).KeyDown(input::KEY_SPACE);
    Frames(1);
    EXPECT_EQ(Sys->SkipTurn, held_back) << "ten frames after the last pass";
    EXPECT_EQ(Logged(passive), 0);
    Frames(1);
    EXPECT_EQ(Sys->SkipTurn, held_back + 11) << "eleven frames after it";
    EXPECT_EQ(Logged(passive), 1);
    in.At(in.Frame() + 1).KeyUp(input::KEY_SPACE);
    Frames(1);
    // Paralysed and ready: the pass counts, without the message; not ready: nothing passes.
    for (const bool ready : {true, false}) {
        Calm();
        Player->Effect[EFF_PARALYZED] = 2;
        Player->Action = ready ? ACTION_READY : 2;
        const int round = Sys->RoundCount;
        in.At(in.Frame() + 1).KeyDown(input::KEY_SPACE);
        in.At(in.Frame() + 2).KeyUp(input::KEY_SPACE);
        Frames(2);
        const bool passed = Sys->RoundCount != round || Sys->STAGE != 1;
        EXPECT_EQ(passed, ready);
        EXPECT_EQ(Logged(passive), 0);
    }

    // Esc: everything open closes in one press, and the pending request goes with it.
    Calm();
    TInventory::Create();
    TPaperdoll::Create(15, 20);
    TStats::Create();
    TSpell_Selector::Create();
    GUI_Mixer = std::make_shared<TMixer>();
    GUI_Container = std::make_shared<TContainer>();
    Sys->ConstWalk = 1;
    Sys->WINDOW_OPTIONS = 1;
    type(input::KEY_ESCAPE);
    EXPECT_FALSE(GUI_Inventory);
    EXPECT_FALSE(GUI_Paperdoll);
    EXPECT_FALSE(GUI_Stats);
    EXPECT_FALSE(GUI_Spell);
    EXPECT_FALSE(GUI_Mixer);
    EXPECT_FALSE(GUI_Container);
    EXPECT_EQ(Sys->ConstWalk, 0);
    EXPECT_EQ(Sys->WINDOW_OPTIONS, 0);
    // Walking alone is something to close; then the options are asked for and taken back.
    Sys->ConstWalk = 1;
    type(input::KEY_ESCAPE);
    EXPECT_EQ(Sys->ConstWalk, 0);
    EXPECT_EQ(Sys->WINDOW_OPTIONS, 0);
    type(input::KEY_ESCAPE);
    EXPECT_EQ(Sys->WINDOW_OPTIONS, 1);
    type(input::KEY_ESCAPE);
    EXPECT_EQ(Sys->WINDOW_OPTIONS, 0);
}

TEST(PlayMapKeys, QuickSaveOncePerPressAndTheShortcutPicture) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    Started game;
    ASSERT_TRUE(game.ok);
    ASSERT_EQ(SavePath.rfind(game.run.home.Documents(), 0), 0u) << "saves go to the scratch home";
    qvtest::ScheduledInput in;
    auto hold = [&](int key, int frames) {
        in.At(in.Frame() + 1).KeyDown(key);
        in.At(in.Frame() + 1 + frames).KeyUp(key);
        Frames(frames + 1);
    };

    // F2 saves into slot 1; held, it saves once.
    Calm();
    const std::string saved_prefix = "Game 'QuickSave' successfully saved.";
    fs::DeleteDir(SaveSlot(1), true);
    fs::CreateDir(SaveSlot(1));
    hold(input::KEY_F2, 6);
    EXPECT_TRUE(SaveSlot_Used(1));
    int saves = 0;
    for (const auto& line : Message_List) saves += line->TextLine.rfind(saved_prefix, 0) == 0;
    EXPECT_EQ(saves, 1);

    // A save that fails before it gets going does not flush the keys itself: still one try
    // a press, however long the key is held.
    Calm();
    const std::string deldir = "ERROR SAVING GAME! The system encountered an error. Try saving again. Error DELDIR.";
    ASSERT_TRUE(fs::DeleteDir(SaveSlot(1), true));
    hold(input::KEY_F2, 8);
    EXPECT_EQ(Logged(deldir), 1);
    hold(input::KEY_F2, 3);
    EXPECT_EQ(Logged(deldir), 2);
    fs::CreateDir(SaveSlot(1));

    // F3: the picture centred over the game screen until a key; the frames presented by
    // the pass that reads F3, its own included (a key sent with frame f + k closes the
    // picture in its k-th frame, a button a frame later, when the pointer has read it).
    auto shows = [&](std::function<void(int f)> close) {
        const int f = in.Frame();
        in.At(f).KeyDown(input::KEY_F3);
        in.At(f + 1).KeyUp(input::KEY_F3);
        close(f);
        Main_Frame(); // reads F3 and shows the picture until it is closed
        return in.Frame() - f;
    };
    Calm();
    gfx::StartDrawLog();
    gfx::ClearDrawLog();
    EXPECT_EQ(shows([&](int f) { in.At(f + 6).Type('q'); }), 7);
    EXPECT_EQ(Logged("Viewing keyboard shortcuts...press any key to continue."), 1);
    bool drawn = false, backed = false;
    for (const auto& d : gfx::DrawLog()) {
        if (d.kind == gfx::DrawKind::Image && d.name.find("keyboard_shortcuts.png") != std::string_view::npos) {
            // 520 x 500, centred on (400, 300).
            EXPECT_EQ(d.x, 140);
            EXPECT_EQ(d.y, 50);
            drawn = true;
        }
        if (d.kind == gfx::DrawKind::Rect && d.x == 140 && d.y == 50 && d.x2 == 520 && d.y2 == 500 && d.r == 1)
            backed = true;
    }
    gfx::StopDrawLog();
    EXPECT_TRUE(drawn);
    EXPECT_TRUE(backed);
    // F3 again closes it, as do the left and right buttons; the middle button does not.
    EXPECT_EQ(shows([&](int f) { in.At(f + 4).KeyDown(input::KEY_F3), in.At(f + 5).KeyUp(input::KEY_F3); }), 5);
    EXPECT_EQ(shows([&](int f) { in.At(f + 4).Press(2), in.At(f + 5).Release(2); }), 6);
    EXPECT_EQ(shows([&](int f) {
                  in.At(f + 3).Press(3), in.At(f + 4).Release(3);
                  in.At(f + 7).Press(1), in.At(f + 8).Release(1);
              }),
              9);

    // Space that closes the picture, or the journal's last page, held as a person holds a
    // key, passes no turn once the screen is gone.
    const std::string passed = "You decide to stand passively for a moment...";
    Calm();
    EXPECT_EQ(shows([&](int f) {
                  in.At(f + 3).KeyDown(input::KEY_SPACE).Type(' ');
                  in.At(f + 8).KeyUp(input::KEY_SPACE);
              }),
              4);
    Frames(12);
    EXPECT_EQ(Logged(passed), 0) << "the picture's Space";
    Calm();
    bool journal_opened = false;
    in.OnFrame([&](int) { journal_opened = journal_opened || GUI_Journal == 1; });
    in.At(in.Frame() + 1).Type('j');
    in.At(in.Frame() + 4).KeyDown(input::KEY_SPACE).Type(' ');
    in.At(in.Frame() + 9).KeyUp(input::KEY_SPACE);
    Frames(14);
    in.OnFrame(nullptr);
    EXPECT_TRUE(journal_opened);
    EXPECT_EQ(Logged(passed), 0) << "the journal's Space";

    // Without its picture F3 shows nothing and the frame goes on.
    Calm();
    const std::string gfx_path = GFXpath;
    GFXpath = "pak::no_such_folder/";
    EXPECT_EQ(shows([](int) {}), 1);
    GFXpath = gfx_path;
    EXPECT_TRUE(Message_List.empty());
}

TEST(PlayMapKeys, DeveloperChordCheatsViewShiftResetAndConsole) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    Started game;
    ASSERT_TRUE(game.ok);
    qvtest::ScheduledInput in;
    Calm();
    auto hold = [&](std::vector<int> keys, int frames) {
        for (int k : keys) in.At(in.Frame() + 1).KeyDown(k), in.At(in.Frame() + 1 + frames).KeyUp(k);
        Frames(frames + 1);
    };
    const std::vector<int> chord = {input::KEY_LCONTROL, 'D', input::KEY_F12};

    // Off, the cheats do nothing.
    const int gold = Player->Gold;
    hold({KEY_F6}, 3);
    EXPECT_EQ(Player->Gold, gold);
    // The chord held for five frames switches the mode once; pressed again, it switches back.
    hold(chord, 5);
    EXPECT_EQ(Sys->DEVHELP, 1);
    hold(chord, 2);
    EXPECT_EQ(Sys->DEVHELP, 0);
    hold(chord, 1);
    ASSERT_EQ(Sys->DEVHELP, 1);

    // The cheats, each for as long as its key is held.
    hold({KEY_F6}, 10);
    EXPECT_EQ(Player->Gold, gold + 200);
    Message_List.clear();
    hold({KEY_F5}, 2);
    EXPECT_EQ(Logged("+50 experience points."), 2);
    Player->MAX_HP = 40;
    Player->Current_HP = 30;
    hold({KEY_F4}, 3);
    EXPECT_EQ(Player->Current_HP, 27);
    // F10 once with F11 in the same frame: the flush leaves F11 up in that frame.
    Message_List.clear();
    Player->Spell.fill(0);
    Player->SKILL.fill(0);
    hold({KEY_F10, KEY_F11}, 1);
    for (int s = 1; s <= 39; ++s) EXPECT_EQ(Player->Spell[s], 1) << s;
    EXPECT_EQ(Player->Spell[40], 0);
    for (int k = 1; k <= 24; ++k) EXPECT_EQ(Player->SKILL[k], 20) << k;
    EXPECT_EQ(Player->SKILL[0], 0);
    EXPECT_EQ(Logged("You've just learned every spell and became a Master of all Skills!"), 1);
    EXPECT_EQ(Player->Current_HP, 27);
    Player->MAX_MP = 12;
    hold({KEY_F11}, 1);
    EXPECT_EQ(Player->Current_HP, Player->MAX_HP);
    EXPECT_EQ(Player->Current_MP, 12);

    // The view: two steps west and one north; the player's record stays, his cell is free.
    const int px = Player->X, py = Player->Y, tile = Player->Tile;
    ASSERT_EQ(Global_Map_HandleX, px - 8);
    ASSERT_EQ(Global_Map_HandleY, py - 18);
    hold({input::KEY_LEFT}, 2);
    hold({input::KEY_UP}, 1);
    EXPECT_EQ(Global_Map_HandleX, px - 10);
    EXPECT_EQ(Global_Map_HandleY, py - 20);
    EXPECT_EQ(Player->Tile, tile);
    EXPECT_EQ(Map_Tile[tile].Barrier, BARRIER_FREE);
    // The overlay of that frame, in the lines that do not depend on the pointer.
    Player->LightR = 10, Player->LightG = 20, Player->LightB = 30, Player->Light_Falloff = 0.5f;
    gfx::StartDrawLog();
    gfx::ClearDrawLog();
    Frames(1);
    gfx::StopDrawLog();
    std::vector<std::string> texts;
    for (const auto& d : gfx::DrawLog())
        if (d.kind == gfx::DrawKind::Text) texts.emplace_back(d.name);
    auto shown = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
    EXPECT_TRUE(shown("GMH_X,Y: " + std::to_string(px - 10) + "," + std::to_string(py - 20)));
    EXPECT_TRUE(shown("Player X,Y: " + std::to_string(px) + "," + std::to_string(py)));
    EXPECT_TRUE(shown("RGBF: 10|20|30|0.500000000"));
    EXPECT_TRUE(shown("Map Filename: 35 - Map Name: " + Map_Name));

    // The view stops where the cell the player is drawn on would leave the map.
    struct Edge {
        int key, hx, hy, want_x, want_y;
    };
    const std::vector<Edge> edges = {
        {input::KEY_LEFT, -8, 50, -8, 50},   {input::KEY_LEFT, -7, 50, -8, 50},   {input::KEY_RIGHT, 91, 50, 91, 50},
        {input::KEY_RIGHT, 90, 50, 91, 50},  {input::KEY_UP, 40, -17, 40, -17},   {input::KEY_UP, 40, -16, 40, -18},
        {input::KEY_DOWN, 40, 180, 40, 180}, {input::KEY_DOWN, 40, 179, 40, 181},
    };
    for (const Edge& e : edges) {
        Global_Map_HandleX = e.hx, Global_Map_HandleY = e.hy;
        hold({e.key}, 1);
        EXPECT_EQ(Global_Map_HandleX, e.want_x) << e.key << " from " << e.hx << "," << e.hy;
        EXPECT_EQ(Global_Map_HandleY, e.want_y) << e.key << " from " << e.hx << "," << e.hy;
    }

    // The map reset: No changes nothing; Yes drops this map's cache and the story, and
    // places the player back under the view.
    const std::string cache = MapStateCache() + "/";
    for (const char* f : {"35.map", "35.ent", "35.opq", "34.map"}) {
        const auto file = plat::OpenFile(cache + f, false, true);
        ASSERT_TRUE(file) << f;
        file->Write("x", 1);
    }
    Sys->Quest[100] = 1, Sys->Narrative_Exp[255] = 1, Sys->NPCHistory[49] = 1, Sys->Quest[0] = 7;
    const int turns = Sys->TGTurns;
    in.NextModal().At(1).Type('n');
    hold({'R'}, 1);
    EXPECT_EQ(fs::FileType(cache + "35.map"), fs::FILETYPE_FILE);
    EXPECT_EQ(Sys->Quest[100], 1);
    EXPECT_EQ(Sys->TGTurns, turns);
    in.NextModal().At(1).Type('y');
    hold({'R'}, 1);
    for (const char* f : {"35.map", "35.ent", "35.opq"}) EXPECT_EQ(fs::FileType(cache + f), fs::FILETYPE_NONE) << f;
    EXPECT_EQ(fs::FileType(cache + "34.map"), fs::FILETYPE_FILE);
    EXPECT_EQ(Map_Filename, "35");
    EXPECT_EQ(Player->Tile, tile);
    EXPECT_EQ(Global_Map_HandleX, px - 8);
    EXPECT_EQ(Global_Map_HandleY, py - 18);
    EXPECT_EQ(Sys->Quest[100], 0);
    EXPECT_EQ(Sys->Narrative_Exp[255], 0);
    EXPECT_EQ(Sys->NPCHistory[49], 0);
    EXPECT_EQ(Sys->Quest[0], 7);
    EXPECT_EQ(Sys->TGTurns, turns + 1);

    // The console: one character a frame, braces and tildes dropped, Backspace, Return.
    auto console = [&](const std::string& keys) {
        const int f = in.Frame();
        in.At(f).KeyDown(input::KEY_TILDE);
        in.At(f + 1).KeyUp(input::KEY_TILDE);
        for (std::size_t i = 0; i < keys.size(); ++i) in.At(f + 1 + static_cast<int>(i)).Type(keys[i]);
        Main_Frame();
        return in.Frame() - f;
    };
    const int before = Player->Gold;
    EXPECT_GE(console("add_gold 2x\b5{~\r"), 15);
    EXPECT_EQ(Player->Gold, before + 25);
    // Esc leaves without running; Return on an empty line runs nothing.
    console("add_gold 7\x1b");
    console("\b\r");
    EXPECT_EQ(Player->Gold, before + 25);
    // Two characters in one frame: both are taken, in order.
    {
        const int f = in.Frame();
        in.At(f).KeyDown(input::KEY_TILDE);
        in.At(f + 1).KeyUp(input::KEY_TILDE);
        const std::string line = "add_gold 9";
        for (std::size_t i = 0; i < line.size(); ++i) in.At(f + 1 + static_cast<int>(i)).Type(line[i]);
        const int last = f + 1 + static_cast<int>(line.size());
        in.At(last).Type('9').Type('9'); // "99" in one frame: "add_gold 999"
        in.At(last + 1).Type('\r');
        Main_Frame();
    }
    EXPECT_EQ(Player->Gold, before + 25 + 999);

    // O held slows each frame by 75 ms of the clock: the two frames held take at least the
    // 150 ms they sleep. They are not compared with the same frames held with Shift alone,
    // since a busy machine can stretch those by any amount; those still pass first, so that
    // the frames after them stay as they were.
    auto elapsed = [&](std::vector<int> keys) {
        const int now = plat::sys::Millisecs();
        hold(std::move(keys), 2);
        return plat::sys::Millisecs() - now;
    };
    hold({input::KEY_LSHIFT}, 2);
    EXPECT_GE(elapsed({'O'}), 150);
    // Off, neither O nor the arrows nor a cheat do anything.
    hold(chord, 1);
    ASSERT_EQ(Sys->DEVHELP, 0);
    const int hx = Global_Map_HandleX, money = Player->Gold;
    // Nor does O sleep: the two frames take less than its 150 ms.
    EXPECT_LT(elapsed({'O', input::KEY_LEFT, KEY_F6}), 150);
    EXPECT_EQ(Global_Map_HandleX, hx);
    EXPECT_EQ(Player->Gold, money);
}

} // namespace
