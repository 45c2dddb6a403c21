// The main loop's pass played a frame at a time on the shipped map "35" with the premade
// fighter: the slot under the pointer, the typed keys and the quick spell, the death check,
// the creatures' stage handed over and back within one pass, the paralysed player's keys
// and constant walking, the combat music's fade-out and the map music's fade-in, Return as
// the weapon swap, the hover health bar, the Tab view, a second game in the same run, and
// the window's close button.
#include "content/catalogue.h"
#include "creatures/entity.h"
#include "creatures/entity_factory.h"
#include "creatures/entity_support.h"
#include "frontend/new_game.h"
#include "items/item.h"
#include "persistence/clear_game.h"
#include "persistence/map_load.h"
#include "platform/audio.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "shell/framework/tw_framework.h"
#include "shell/program/main_loop.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "tests/play/play_run.h"
#include "tests/play/play_screen.h"
#include "tests/support/content_skip.h"
#include "tests/support/scheduled_input.h"
#include "tests/turns/death_fixture.h"
#include "ui/held_item.h"
#include "ui/message_log.h"
#include "ui/pack_window.h"
#include "ui/pointer.h"
#include "ui/windows.h"
#include "world/map_model.h"
#include "world/object_damage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace qv;
using qvtest::Button_X;
using qvtest::LOWER_ROW;
using qvtest::Options_Button_Y;
using qvtest::OPTIONS_RETURN;
using qvtest::OPTIONS_X;
using qvtest::Pack_X;
using qvtest::Pack_Y;
using qvtest::UPPER_ROW;
namespace gfx = plat::gfx;
namespace input = plat::input;

// A point of the map view away from the player and the heads-up display.
constexpr int MAP_X = 120;
constexpr int MAP_Y = 120;

// The quick start on map "35", with the clock and chance fixed from here.
bool Start(qvtest::GameRun& run) {
    if (!run.in_game_folder || !qvtest::Quick_Start() || !Player || Map_Filename != "35") return false;
    run.clock.Set(60'000);
    Sys->MilliStart = 60'000;
    plat::sys::SeedRnd(35);
    return Player->Action == ACTION_READY && Sys->STAGE == 1;
}

void Passes(int n) {
    for (int i = 0; i < n; ++i) Main_Loop_Pass();
}

// The pass run with the pointer at (x, y) and nothing pressed.
void Pass_At(qvtest::ScheduledInput& in, int x, int y) {
    in.At(in.Frame() + 1).Move(x, y);
    Passes(2);
}

// The left button pressed at (x, y) in the next pass, let go in the one after.
void Click_Pass(qvtest::ScheduledInput& in, int x, int y) {
    in.Click(in.Frame() + 1, x, y);
    Passes(3);
}

bool Logged(const std::string& text) {
    return std::any_of(Message_List.begin(), Message_List.end(),
                       [&](const auto& line) { return line && line->TextLine == text; });
}

// The drawing of one pass from the draw log.
struct Pass_Drawing {
    std::vector<gfx::DrawCall> calls;

    static Pass_Drawing Of_Next_Pass() {
        gfx::StartDrawLog();
        gfx::ClearDrawLog();
        Main_Loop_Pass();
        Pass_Drawing d{gfx::DrawLog()};
        gfx::StopDrawLog();
        gfx::ClearDrawLog();
        return d;
    }
    // The cursor: the last of the pointer's pictures drawn (the frame's presentation draws
    // the screen particles after it).
    const gfx::DrawCall* Cursor() const {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->kind == gfx::DrawKind::Image && it->name.starts_with("pak::arrow")) return &*it;
        return nullptr;
    }
    std::string Last_Picture() const { return Cursor() ? std::string(Cursor()->name) : ""; }
    const gfx::DrawCall* Rect_At(float x, float y, int r, int g, int b) const {
        for (const auto& c : calls)
            if (c.kind == gfx::DrawKind::Rect && c.x == x && c.y == y && c.r == r && c.g == g && c.b == b) return &c;
        return nullptr;
    }
    const gfx::DrawCall* Text(const std::string& text, float x, float y) const {
        for (const auto& c : calls)
            if (c.kind == gfx::DrawKind::Text && c.name == text && c.x == x && c.y == y) return &c;
        return nullptr;
    }
};

std::string Pak(const CataloguePicture& p) {
    return std::string("pak::") + p.file;
}

TEST(PlayMainLoop, TheHoveredSlotOverThePackTheQuickSlotsAndTheMap) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::GameRun run(35);
    ASSERT_TRUE(Start(run));
    qvtest::ScheduledInput in;

    Pass_At(in, MAP_X, MAP_Y);
    EXPECT_EQ(Pointer.Focus, FOCUS_MAP);
    EXPECT_EQ(HL_Slot, 0);

    // The pack through its heads-up button, clicked as a player does.
    Click_Pass(in, Button_X(1), UPPER_ROW);
    ASSERT_TRUE(GUI_Inventory);
    ASSERT_EQ(GUI_Inventory->x, 15);
    ASSERT_EQ(GUI_Inventory->y, 30);

    const struct {
        const char* where;
        int x, y;
        int slot;
    } cells[] = {
        {"the first cell", Pack_X(1), Pack_Y(1), 1},
        {"the first cell's corner", 16, 31, 1},
        {"the second cell's corner", 15 + 42, 31, 2},
        {"the last cell of the ninth row", Pack_X(63), Pack_Y(63), 63},
        {"the first cell of the tenth row", Pack_X(64), Pack_Y(64), 64},
        {"the last item cell", Pack_X(69), Pack_Y(69), 69},
        {"the gold", Pack_X(70), Pack_Y(70), 0},
        {"below the grid inside the window", Pack_X(64), 30 + 420 + 4, 0},
    };
    for (const auto& c : cells) {
        Pass_At(in, c.x, c.y);
        EXPECT_EQ(Pointer.Focus, FOCUS_PACK) << c.where;
        EXPECT_EQ(HL_Slot, c.slot) << c.where;
    }
    // The quick slots, whatever window is open, and the map beside the pack.
    for (const int slot : {85, 88, 89, 92}) {
        const TSlotLayout& s = Slot_Layout[static_cast<std::size_t>(slot - 71)];
        Pass_At(in, s.x + 21, s.y + 21);
        EXPECT_EQ(HL_Slot, slot);
    }
    Pass_At(in, 450, 300);
    EXPECT_EQ(Pointer.Focus, FOCUS_MAP);
    EXPECT_EQ(HL_Slot, 0);
    Pass_At(in, Button_X(3), LOWER_ROW);
    EXPECT_EQ(HL_Slot, 0) << "a heads-up button";
}

TEST(PlayMainLoop, OneTypedCharacterAPassAndTheNumberKeysInEveryState) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::GameRun run(35);
    ASSERT_TRUE(Start(run));
    qvtest::ScheduledInput in;
    Pass_At(in, MAP_X, MAP_Y);

    // Two digits typed in one frame choose their slots in two passes; "0" is the tenth.
    in.At(in.Frame() + 1).Type('3').Type('0');
    Main_Loop_Pass(); // the characters arrive as this pass's frame is shown
    Main_Loop_Pass();
    EXPECT_EQ(Sys->KeyPress, '3');
    EXPECT_EQ(Sys->SelectQuickSpell, 2);
    Main_Loop_Pass();
    EXPECT_EQ(Sys->KeyPress, '0');
    EXPECT_EQ(Sys->SelectQuickSpell, 9);
    Main_Loop_Pass();
    EXPECT_EQ(Sys->KeyPress, 0);
    EXPECT_EQ(Sys->SelectQuickSpell, 9);

    // A shifted digit is another character and chooses nothing.
    in.At(in.Frame() + 1).Type('#').Type('!');
    Passes(3);
    EXPECT_EQ(Sys->KeyPress, '!');
    EXPECT_EQ(Sys->SelectQuickSpell, 9);

    // In the creatures' stage and while paralysed, the digits still choose.
    const struct {
        int stage;
        int paralysed;
        char digit;
        int slot;
    } states[] = {{2, 0, '1', 0}, {1, 3, '9', 8}, {2, -1, '5', 4}};
    for (const auto& s : states) {
        in.At(in.Frame() + 1).Type(s.digit);
        Main_Loop_Pass();
        Sys->STAGE = s.stage;
        Player->Effect[EFF_PARALYZED] = s.paralysed;
        Main_Loop_Pass();
        EXPECT_EQ(Sys->SelectQuickSpell, s.slot) << s.digit;
        Player->Effect[EFF_PARALYZED] = 0;
    }
}

TEST(PlayMainLoop, TheCreaturesStageIsHandedOverAndBackWithinOnePass) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::GameRun run(35);
    ASSERT_TRUE(Start(run));
    qvtest::ScheduledInput in;
    Pass_At(in, MAP_X, MAP_Y);

    // A left press always ends constant walking, but only when the mouse actions run: in
    // the player's stage, unparalysed. The creatures' stage found at the top of the pass
    // is played before the buttons are read, so they go by the stage it leaves.
    const struct {
        const char* what;
        int stage;
        int paralysed;
    } cases[] = {
        {"the player's stage", 1, 0},
        {"the creatures' stage", 2, 0},
        {"paralysed", 1, 4},
        {"paralysed by a negative count", 1, -2},
        {"paralysed in the creatures' stage", 2, 4},
    };
    for (const auto& c : cases) {
        in.At(in.Frame() + 1).Press(1);
        Main_Loop_Pass(); // the press arrives as this frame is shown
        Sys->STAGE = c.stage;
        Sys->ConstWalk = 1;
        Player->Effect[EFF_PARALYZED] = c.paralysed;
        ASSERT_EQ(Player->Action, ACTION_READY) << c.what;
        const int rounds = Sys->RoundCount;
        const int turns = Sys->TGTurns;
        Main_Loop_Pass();
        // The creatures' stage ran in this very pass: it closed with its end of stage.
        if (c.stage == 2) {
            EXPECT_TRUE(Sys->RoundCount != rounds || Sys->TGTurns != turns || Sys->STAGE == 1) << c.what;
        }
        const bool acted = Sys->STAGE == 1 && c.paralysed == 0;
        EXPECT_EQ(Sys->ConstWalk, acted ? 0 : 1) << c.what;
        if (c.stage == 1) {
            EXPECT_EQ(Sys->ConstWalk, c.paralysed == 0 ? 0 : 1) << c.what;
        }
        in.At(in.Frame() + 1).Release(1);
        Player->Effect[EFF_PARALYZED] = 0;
        Sys->ConstWalk = 0;
        Sys->STAGE = 1;
        // The button is still held in the next pass, which may start a step toward the
        // pointer: let it finish.
        Passes(2);
        for (int i = 0; i < 200 && Player->Action != ACTION_READY; ++i) Main_Loop_Pass();
    }
}

TEST(PlayMainLoop, AParalysedPlayerKeepsWalkingButNoneOfHisKeysActs) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::GameRun run(35);
    ASSERT_TRUE(Start(run));
    qvtest::ScheduledInput in;
    Pass_At(in, MAP_X, MAP_Y);

    // Paralysed, by a count of either sign: "i", "x" and "w" each typed and each ignored.
    for (const int count : {3, -1}) {
        Player->Effect[EFF_PARALYZED] = count;
        for (const char key : {'i', 'x', 'w'}) {
            in.At(in.Frame() + 1).Type(key);
            Passes(2);
            ASSERT_EQ(Sys->KeyPress, key); // read by the second pass
            EXPECT_FALSE(GUI_Inventory || GUI_Stats || GUI_Paperdoll) << key << " " << count;
            EXPECT_EQ(Sys->ConstWalk, 0) << key << " " << count;
            EXPECT_EQ(Player->Action, ACTION_READY) << key << " " << count;
        }
    }

    // Constant walking is still served while paralysed: the next pass steps toward the mouse.
    Player->Effect[EFF_PARALYZED] = 3;
    Sys->ConstWalk = 1;
    Main_Loop_Pass();
    EXPECT_EQ(Player->Action, ACTION_WALK) << "constant walking skipped while paralysed";
    Sys->ConstWalk = 0;
    for (int i = 0; i < 200 && Player->Action != ACTION_READY; ++i) Main_Loop_Pass();
    ASSERT_EQ(Player->Action, ACTION_READY);

    // Free again, the same keys act.
    Player->Effect[EFF_PARALYZED] = 0;
    in.At(in.Frame() + 1).Type('i');
    Passes(2);
    EXPECT_TRUE(GUI_Inventory);
    in.At(in.Frame() + 1).Type('i');
    Passes(2);
    EXPECT_FALSE(GUI_Inventory);
    in.At(in.Frame() + 1).Type('w');
    Main_Loop_Pass();
    Main_Loop_Pass();
    EXPECT_EQ(Sys->ConstWalk, 1);
    Sys->ConstWalk = 0;
}

TEST(PlayMainLoop, TheDeathCheckComesFirstAndThePassGoesOn) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::GameRun run(35);
    ASSERT_TRUE(Start(run));
    qvtest::ScheduledInput in;
    Pass_At(in, MAP_X, MAP_Y);

    // With a hit point left there is no death: the pass reads its key and shows one frame.
    for (int hp : {1, 25}) {
        in.At(in.Frame() + 1).Type('7');
        Main_Loop_Pass();
        Player->Current_HP = hp;
        const int ticks = Sys->TGTicks;
        Main_Loop_Pass();
        EXPECT_EQ(Player->Current_HP, hp);
        EXPECT_EQ(Sys->SelectQuickSpell, 6) << hp;
        EXPECT_EQ(Sys->TGTicks, ticks + 1) << hp;
        Sys->SelectQuickSpell = 0;
    }

    // At exactly 0 the pass begins with the death screen, which leads through the main menu
    // into a new game; the same pass then goes on with that game and shows its frame.
    const std::weak_ptr<TEntity> old_player = Player;
    Player->Current_HP = 0;
    in.At(in.Frame() + 1).Type('x');
    qvtest::MenuToNewGame menu(in, [&run](int) { run.clock.Advance(16); });
    Main_Loop_Pass();
    EXPECT_GT(menu.Menu_At(), 0);
    EXPECT_TRUE(old_player.expired());
    ASSERT_TRUE(Player);
    EXPECT_GT(Player->Current_HP, 0);
    EXPECT_EQ(Map_Filename, "35");
    EXPECT_EQ(Sys->STAGE, 1);
    in.OnFrame(nullptr);
}

TEST(PlayMainLoop, TheCombatMusicHoldsWhileAnythingButAFriendIsNear) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::GameRun run(35);
    ASSERT_TRUE(Start(run));
    ASSERT_EQ(Sys->GameOption[5], 30);
    ASSERT_NE(Sys->GameOption[8], 0);
    const auto map_creatures = Entity_List.Snapshot();

    // At most 7 columns and 22 rows away, in any direction, keeps the fight's music.
    const struct {
        const char* what;
        int alignment;
        int dx, dy;
        bool holds;
    } cases[] = {
        {"hostile, 7 east and 22 south", ALIGN_HOSTILE, 7, 22, true},
        {"hostile, 7 west and 22 north", ALIGN_HOSTILE, -7, -22, true},
        {"wild, beside the player", ALIGN_WILD, 1, 0, true},
        {"wild, 7 west and 22 south", ALIGN_WILD, -7, 22, true},
        {"hostile, 8 east", ALIGN_HOSTILE, 8, 0, false},
        {"hostile, 8 west", ALIGN_HOSTILE, -8, 0, false},
        {"hostile, 23 south", ALIGN_HOSTILE, 0, 23, false},
        {"hostile, 23 north", ALIGN_HOSTILE, 0, -23, false},
        {"friendly, beside the player", ALIGN_FRIENDLY, 1, 0, false},
    };
    for (const auto& c : cases) {
        auto e = std::make_shared<TEntity>();
        e->Alignment = c.alignment;
        e->X = Player->X + c.dx;
        e->Y = Player->Y + c.dy;
        Entity_List = {e};
        Trigger_Combat_Music();
        ASSERT_TRUE(Sys->Combat_Channel) << c.what;
        ASSERT_TRUE(plat::audio::ChannelPlaying(Sys->Combat_Channel)) << c.what;
        // 30 x 0.01 in single precision, then less 0.002 a pass.
        ASSERT_EQ(Sys->Combat_Music_Vol, 0.29999998f) << c.what;
        Passes(2);
        if (c.holds)
            EXPECT_EQ(Sys->Combat_Music_Vol, 0.29999998f) << c.what;
        else
            EXPECT_EQ(Sys->Combat_Music_Vol, 0.29599997f) << c.what;
        Sys->Combat_Music_Vol = 0;
        Main_Loop_Pass(); // a faded-out fight ends on the next pass it is not held
        if (!c.holds) {
            EXPECT_FALSE(Sys->Combat_Channel) << c.what;
        }
        if (Sys->Combat_Channel) plat::audio::StopChannel(Sys->Combat_Channel);
        Sys->Combat_Channel = nullptr;
    }

    // With nobody near, the fight's music fades out over 150 passes; in the last of them the
    // map music comes back and gets volume 0, so the fade-in has moved on to 0.025.
    Entity_List.clear();
    Trigger_Combat_Music();
    ASSERT_TRUE(plat::audio::ChannelPlaying(Sys->Combat_Channel));
    EXPECT_FALSE(plat::audio::ChannelPlaying(Sys->Music_Channel)) << "the fight pauses the map music";
    Passes(149);
    ASSERT_TRUE(Sys->Combat_Channel);
    EXPECT_GT(Sys->Combat_Music_Vol, 0.0f);
    Main_Loop_Pass();
    EXPECT_FALSE(Sys->Combat_Channel);
    EXPECT_LE(Sys->Combat_Music_Vol, 0.0f);
    EXPECT_TRUE(plat::audio::ChannelPlaying(Sys->Music_Channel));
    EXPECT_EQ(Sys->Resume_Sound_Vol, 0.025f);
    for (const auto& e : map_creatures) Entity_List.push_back(e);
}

TEST(PlayMainLoop, TheMapMusicFadesInToTheMusicVolume) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::GameRun run(35);
    ASSERT_TRUE(Start(run));
    ASSERT_TRUE(Sys->Music_Channel);

    // The volume a pass applies is the value before its step, so the fade reads one step
    // ahead: at 30 the last volume applied is 0.275 (stored as 0.27500004), and the value
    // reached stands at 0.30000004, just above 30 x 0.01 = 0.29999998.
    const float at_30[] = {0.025f,      0.05f,       0.075000003f, 0.1f,        0.125f,      0.15000001f,
                           0.17500001f, 0.20000002f, 0.22500002f,  0.25000003f, 0.27500004f, 0.30000004f};
    Sys->GameOption[5] = 30;
    Sys->Resume_Sound();
    ASSERT_EQ(Sys->Resume_Sound_Vol, 0.0f);
    for (const float v : at_30) {
        Main_Loop_Pass();
        EXPECT_EQ(Sys->Resume_Sound_Vol, v);
    }
    Passes(5);
    EXPECT_EQ(Sys->Resume_Sound_Vol, 0.30000004f) << "the fade has ended";

    // Raised to 40 (0.39999998), it goes on from there: 0.3, 0.325, 0.35, 0.375 applied.
    Sys->GameOption[5] = 40;
    for (const float v : {0.32500005f, 0.35000005f, 0.37500006f, 0.40000007f}) {
        Main_Loop_Pass();
        EXPECT_EQ(Sys->Resume_Sound_Vol, v);
    }
    Passes(5);
    EXPECT_EQ(Sys->Resume_Sound_Vol, 0.40000007f);

    // Lowering the option changes nothing here; at 0 a new fade never starts.
    Sys->GameOption[5] = 10;
    Passes(2);
    EXPECT_EQ(Sys->Resume_Sound_Vol, 0.40000007f);
    Sys->GameOption[5] = 0;
    Sys->Resume_Sound();
    Passes(3);
    EXPECT_EQ(Sys->Resume_Sound_Vol, 0.0f);
}

TEST(PlayMainLoop, ReturnSwapsTheWeaponsUnderThePlainArrow) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::GameRun run(35);
    ASSERT_TRUE(Start(run));
    qvtest::ScheduledInput in;
    Pass_At(in, MAP_X, MAP_Y);
    EXPECT_EQ(Pointer.Focus, FOCUS_MAP);

    const TItemPtr first = Player_Inventory[SLOT_WEAPON];
    auto second = std::make_shared<TItem>();
    second->Description = "Oaken Cudgel";
    second->Item_Category = 1;
    second->Skill_Req = SK_BLUDGEONING;
    Player_Inventory[84] = second;

    in.At(in.Frame() + 1).Type('\r');
    Main_Loop_Pass();
    const Pass_Drawing d = Pass_Drawing::Of_Next_Pass();
    EXPECT_EQ(Player_Inventory[SLOT_WEAPON], second);
    EXPECT_EQ(Player_Inventory[84], first);
    EXPECT_TRUE(Logged("Primary Weapon switched to Oaken Cudgel."));
    EXPECT_EQ(d.Last_Picture(), Pak(PIC_ARROW9)) << "the focus is the swap button's";

    // Over the map again the cursor points from the player toward the mouse, green while
    // constant walking is on.
    Pass_At(in, MAP_X, MAP_Y);
    Sys->ConstWalk = 1;
    const Pass_Drawing walking = Pass_Drawing::Of_Next_Pass();
    ASSERT_GE(Pointer.Angle, 1);
    EXPECT_EQ(walking.Last_Picture(), "pak::arrow000" + std::to_string(Pointer.Angle - 1) + ".png");
    const gfx::DrawCall* cursor = walking.Cursor();
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->r, 0);
    EXPECT_EQ(cursor->g, 255);
    EXPECT_EQ(cursor->b, 50);
    Sys->ConstWalk = 0;
}

TEST(PlayMainLoop, TheObjectUnderThePointerIsDrawnAgainInLightUnderThePlainArrow) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::GameRun run(35);
    ASSERT_TRUE(Start(run));
    qvtest::ScheduledInput in;

    // The travel chest north of the fighter, found under the pointer a little above its cell.
    constexpr int CHEST_TILE = 17332;
    int y = 0;
    for (int py = PLAYER_SCREEN_Y - 26; py >= PLAYER_SCREEN_Y - 70 && y == 0; py -= 4) {
        Pass_At(in, PLAYER_SCREEN_X, py);
        if (HL_Tile == CHEST_TILE) y = py;
    }
    ASSERT_NE(y, 0) << "the chest is never under the pointer";
    const Pass_Drawing d = Pass_Drawing::Of_Next_Pass();
    ASSERT_EQ(HL_Tile, CHEST_TILE);
    ASSERT_EQ(HL_Layer, HL_LAYER_OBJECT);
    const int obj = Map_Tile[CHEST_TILE].Obj;
    // Objects 1 to 100 are cells 0 up of the first sheet, drawn 26 above the cell; 101 to 160
    // and 161 to 250 cells 0 up of the second and third, 52 above.
    std::string sheet = Pak(PIC_ISO_TILESET_OBJ_A);
    int cell = obj - 1, rise = 26;
    if (obj > 100) sheet = Pak(PIC_ISO_TILESET_OBJ_B), cell = obj - 101, rise = 52;
    if (obj > 160) sheet = Pak(PIC_ISO_TILESET_OBJ_C), cell = obj - 161, rise = 52;
    const auto bright = std::find_if(d.calls.begin(), d.calls.end(), [&](const auto& c) {
        return c.kind == gfx::DrawKind::Image && c.name == sheet && c.frame == cell && c.blend == gfx::LIGHTBLEND &&
               c.x == static_cast<float>(HL_X) && c.y == static_cast<float>(HL_Y - rise);
    });
    ASSERT_NE(bright, d.calls.end()) << "object " << obj;
    EXPECT_EQ(bright->r, 255);
    EXPECT_EQ(bright->g, 255);
    EXPECT_EQ(bright->b, 255);
    EXPECT_EQ(d.Last_Picture(), Pak(PIC_ARROW9));

    // With left Shift held the object is a target: the attack cursor.
    in.At(in.Frame() + 1).KeyDown(input::KEY_LSHIFT);
    Main_Loop_Pass();
    const Pass_Drawing shifted = Pass_Drawing::Of_Next_Pass();
    ASSERT_EQ(Sys->ForceAttack, 1);
    EXPECT_EQ(shifted.Last_Picture(), Pak(PIC_ARROW12));
    in.At(in.Frame() + 1).KeyUp(input::KEY_LSHIFT);
    Passes(2);
}

TEST(PlayMainLoop, AWildCreatureUnderThePointerShowsItsHealthAndTheTabViewShowsIt) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::GameRun run(35);
    ASSERT_TRUE(Start(run));
    qvtest::ScheduledInput in;

    // A fanged salamander (wild) two cells east of the fighter.
    const int tile = Player->Tile + 2;
    ASSERT_EQ(Map_Tile[static_cast<std::size_t>(tile)].Barrier, 0);
    const TEntityPtr e = Generate_Entity(1, tile);
    ASSERT_TRUE(e);
    ASSERT_EQ(e->Alignment, ALIGN_WILD);
    SetBit(Map_Tile[static_cast<std::size_t>(tile)].Flag, TILE_OCCUPIED);
    Entity_List.push_back(e);

    int x = 0, y = 0;
    for (int py = PLAYER_SCREEN_Y + 10; py >= PLAYER_SCREEN_Y - 40 && x == 0; py -= 3) {
        Pass_At(in, PLAYER_SCREEN_X + 104, py);
        if (HL_Entity == e) x = PLAYER_SCREEN_X + 104, y = py;
    }
    ASSERT_NE(x, 0) << "the salamander is never under the pointer";

    // Full health: 20 pixels of red over the dark bar; half: 10; above the maximum the red
    // runs past the bar; with no maximum only the dark bar shows.
    const struct {
        int hp, max;
        float red; // 0: no red part
    } bars[] = {{10, 10, 20}, {5, 10, 10}, {3, 4, 15}, {15, 10, 30}, {0, 10, 0}, {-2, 10, 0}, {5, 0, 0}};
    for (const auto& b : bars) {
        e->Current_HP = b.hp;
        e->MAX_HP = b.max;
        const Pass_Drawing d = Pass_Drawing::Of_Next_Pass();
        ASSERT_EQ(HL_Entity, e);
        const gfx::DrawCall* dark = d.Rect_At(static_cast<float>(x), static_cast<float>(y + 23), 20, 20, 20);
        ASSERT_TRUE(dark) << b.hp << "/" << b.max;
        EXPECT_EQ(dark->x2, 22);
        EXPECT_EQ(dark->y2, 4);
        const gfx::DrawCall* red = d.Rect_At(static_cast<float>(x + 1), static_cast<float>(y + 24), 255, 0, 0);
        if (b.red == 0) {
            EXPECT_FALSE(red) << b.hp << "/" << b.max;
        } else {
            ASSERT_TRUE(red) << b.hp << "/" << b.max;
            EXPECT_EQ(red->x2, b.red);
            EXPECT_EQ(red->y2, 2);
        }
        EXPECT_EQ(d.Last_Picture(), Pak(PIC_ARROW12)) << "the attack cursor";
    }

    // The salamander is drawn once more in additive light, its current cell where the
    // renderer put it.
    {
        e->Current_HP = e->MAX_HP = 10;
        const Pass_Drawing d = Pass_Drawing::Of_Next_Pass();
        const int cell = e->Frame + (e->Facing - 1) * e->FrameCount;
        EXPECT_NE(std::find_if(d.calls.begin(), d.calls.end(),
                               [&](const auto& c) {
                                   return c.kind == gfx::DrawKind::Image && c.blend == gfx::LIGHTBLEND &&
                                          c.frame == cell && c.x == static_cast<float>(e->Pixel_X - e->XoFF / 2) &&
                                          c.y == static_cast<float>(e->Pixel_Y - 26 - e->YoFF) && c.r == 255 &&
                                          c.g == 255 && c.b == 255;
                               }),
                  d.calls.end());
    }

    // Under the attack cursor, the shots left: the quiver's count for a bow (its own cursor),
    // "0" for an empty quiver, the weapon's own count for a thrown one, nothing for a sword.
    const TItemPtr sword = Player_Inventory[SLOT_WEAPON];
    const TItemPtr quiver = Player_Inventory[SLOT_QUIVER];
    const auto weapon = [](int skill, int quantity) {
        auto w = std::make_shared<TItem>();
        w->Description = "Test Weapon";
        w->Item_Category = 1;
        w->Skill_Req = skill;
        w->Quantity = quantity;
        return w;
    };
    const auto arrows = [](int quantity) {
        auto a = std::make_shared<TItem>();
        a->Description = quantity > 0 ? "Arrows" : "";
        a->Item_Category = quantity > 0 ? 2 : 0;
        a->Quantity = quantity;
        return a;
    };
    const struct {
        const char* what;
        TItemPtr hand, quiver;
        std::string cursor;
        const char* label; // nullptr: none
    } shots[] = {
        {"a bow", weapon(20, 1), arrows(17), Pak(PIC_ARROW13), "17"},
        {"a bow, the quiver empty", weapon(20, 1), arrows(0), Pak(PIC_ARROW13), "0"},
        {"a thrown weapon", weapon(24, 5), arrows(17), Pak(PIC_ARROW12), "5"},
        {"a sword", sword, arrows(17), Pak(PIC_ARROW12), nullptr},
    };
    for (const auto& s : shots) {
        Player_Inventory[SLOT_WEAPON] = s.hand;
        Player_Inventory[SLOT_QUIVER] = s.quiver;
        const Pass_Drawing d = Pass_Drawing::Of_Next_Pass();
        EXPECT_EQ(d.Last_Picture(), s.cursor) << s.what;
        const auto label = std::find_if(d.calls.begin(), d.calls.end(), [&](const auto& c) {
            return c.kind == gfx::DrawKind::Text && c.x == static_cast<float>(x + 1) &&
                   c.y == static_cast<float>(y + 13);
        });
        if (!s.label) {
            EXPECT_EQ(label, d.calls.end()) << s.what;
            continue;
        }
        ASSERT_NE(label, d.calls.end()) << s.what;
        EXPECT_EQ(label->name, s.label) << s.what;
        EXPECT_EQ(label->r + label->g + label->b, 3 * 255) << s.what;
        gfx::SetImageFont(SmallFont);
        const gfx::DrawCall* back = d.Rect_At(static_cast<float>(x), static_cast<float>(y + 14), 20, 20, 20);
        ASSERT_TRUE(back) << s.what;
        EXPECT_EQ(back->x2, static_cast<float>(gfx::TextWidth(s.label) + 2)) << s.what;
        EXPECT_EQ(back->y2, 9) << s.what;
    }
    Player_Inventory[SLOT_WEAPON] = sword;
    Player_Inventory[SLOT_QUIVER] = quiver;

    // A friend offers talk and shows no bar.
    e->Alignment = ALIGN_FRIENDLY;
    e->Current_HP = e->MAX_HP = 10;
    Pass_Drawing d = Pass_Drawing::Of_Next_Pass();
    EXPECT_EQ(d.Last_Picture(), Pak(PIC_ARROW10));
    EXPECT_FALSE(d.Rect_At(static_cast<float>(x), static_cast<float>(y + 23), 20, 20, 20));
    e->Alignment = ALIGN_WILD;

    // Tab held: the texts with their shadows one pixel right, the marker on the pointed
    // tile, the salamander once more at half alpha, and the plain arrow.
    in.At(in.Frame() + 1).KeyDown(input::KEY_TAB);
    Main_Loop_Pass();
    d = Pass_Drawing::Of_Next_Pass();
    ASSERT_EQ(Sys->CntlKey, 9);
    // The pointer is on the salamander's tile or on one of those around it that its picture
    // rises over. The fighter stands at (32, 175), drawn 26 pixels right on his odd row; a
    // tile's pixel distance is the root of dx squared plus (2 dy) squared, cut to a whole
    // number, and 1.67 inches to the pixel.
    ASSERT_EQ(Player->Tile, 17532);
    const struct {
        int tile;
        const char* coordinate;
        const char* distance;
    } pointed[] = {
        {17534, "Area Coordinate: X=34  Y=175", "Distance: 14ft  5in"}, // dx 104: 173.68 in
        {17434, "Area Coordinate: X=34  Y=174", "Distance: 11ft  4in"}, // dx 78, dy 13: 82, 136.94 in
        {17435, "Area Coordinate: X=35  Y=174", "Distance: 18ft  4in"}, // dx 130, dy 13: 132, 220.44 in
        {17334, "Area Coordinate: X=34  Y=173", "Distance: 16ft  1in"}, // dx 104, dy 26: 116, 193.72 in
    };
    const auto at =
        std::find_if(std::begin(pointed), std::end(pointed), [](const auto& p) { return p.tile == Pointer.Tile; });
    ASSERT_NE(at, std::end(pointed)) << "the pointer is on tile " << Pointer.Tile;
    const std::string place = "You are in: " + Map_Name;
    gfx::SetImageFont(GameFont);
    const float place_x = static_cast<float>(564 - gfx::TextWidth(place));
    // Each text in white, over its black shadow one pixel to the right.
    const struct {
        std::string text;
        float x, y;
    } lines[] = {{at->coordinate, 4, 429}, {at->distance, 4, 443}, {place, place_x, 443}};
    for (const auto& l : lines) {
        const gfx::DrawCall* shadow = d.Text(l.text, l.x + 1, l.y);
        const gfx::DrawCall* text = d.Text(l.text, l.x, l.y);
        ASSERT_TRUE(shadow && text) << l.text;
        EXPECT_EQ(shadow->r + shadow->g + shadow->b, 0) << l.text;
        EXPECT_EQ(text->r + text->g + text->b, 3 * 255) << l.text;
        EXPECT_LT(shadow, text) << l.text << ": the shadow comes first";
    }
    const auto marker = std::find_if(d.calls.begin(), d.calls.end(), [](const auto& c) {
        return c.kind == gfx::DrawKind::Image && c.name == Pak(PIC_POINTER_RETICLE);
    });
    ASSERT_NE(marker, d.calls.end());
    EXPECT_EQ(marker->x, Pointer.PixX);
    EXPECT_EQ(marker->y, Pointer.PixY);
    EXPECT_EQ(marker->blend, gfx::LIGHTBLEND);
    const auto ghost = std::find_if(marker, d.calls.end(), [&](const auto& c) {
        return c.kind == gfx::DrawKind::Image && c.alpha == 0.5f &&
               c.x == static_cast<float>(e->Pixel_X - e->XoFF / 2) &&
               c.y == static_cast<float>(e->Pixel_Y - 26 - e->YoFF);
    });
    EXPECT_NE(ghost, d.calls.end()) << "the salamander shown through walls";
    // The marker and the ghosts are held to the map view, 570 by 448, so that neither a
    // creature standing at its lower edge nor the pointer over a panel paints the panels;
    // the texts before them and the cursor after them are not.
    const auto clipped = [](const gfx::DrawCall& c) {
        return c.vp_x == 0 && c.vp_y == 0 && c.vp_w == 570 && c.vp_h == 448;
    };
    EXPECT_TRUE(clipped(*marker));
    if (ghost != d.calls.end()) {
        EXPECT_TRUE(clipped(*ghost));
    }
    EXPECT_FALSE(clipped(*d.Text(at->distance, 4, 443)));
    ASSERT_TRUE(d.Cursor());
    EXPECT_FALSE(clipped(*d.Cursor())) << "the cursor";
    EXPECT_EQ(d.Last_Picture(), Pak(PIC_ARROW9));

    // With an item in the hand the Tab view is drawn as before, and the cursor is the item:
    // its icon on the pointer, framed by the shade around a 41-pixel square about it.
    auto carried = std::make_shared<TItem>();
    carried->Description = "Arrows";
    carried->Icon = 7;
    Held_Item = carried;
    d = Pass_Drawing::Of_Next_Pass();
    Held_Item = nullptr;
    EXPECT_TRUE(d.Text(at->distance, 4, 443));
    EXPECT_EQ(d.Last_Picture(), "") << "no arrow of the pointer";
    const auto icon = std::find_if(d.calls.begin(), d.calls.end(), [&](const auto& c) {
        return c.kind == gfx::DrawKind::Image && c.name == Pak(PIC_ITEMS_MASTERSHEET) && c.frame == 7 &&
               c.x == static_cast<float>(x) && c.y == static_cast<float>(y);
    });
    ASSERT_NE(icon, d.calls.end());
    const auto shade = std::find_if(icon, d.calls.end(), [&](const auto& c) {
        return c.kind == gfx::DrawKind::Line && c.x == static_cast<float>(x - 22) &&
               c.y == static_cast<float>(y - 22) && c.x2 == static_cast<float>(x + 21);
    });
    EXPECT_NE(shade, d.calls.end()) << "the shade's outer edge, after the icon";
    in.At(in.Frame() + 1).KeyUp(input::KEY_TAB);
    Passes(2);
}

TEST(PlayMainLoop, ASecondGameOfTheRunWaitsForNothingOfTheFirst) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::GameRun run(35);
    ASSERT_TRUE(Start(run));

    // A long first game: its frame count and the stamps taken from it run high.
    Passes(3);
    Sys->TGTicks = 90'000;
    Sys->LastEntTick = 89'990;
    Sys->SkipTurn = 89'995;
    Tile_Shake = {Player->Tile, 89'980};

    // The next game of the same run, as the quick start makes it.
    Clear_Game();
    Player = std::make_shared<TEntity>();
    Player->Alignment = ALIGN_FRIENDLY;
    Player->Mobility = MOBILITY_WANDER;
    Player->Load("data/fighter");
    INIT_NEW_GAME();
    EXPECT_EQ(Sys->SkipTurn, 0);
    EXPECT_EQ(Sys->LastEntTick, 0);
    EXPECT_EQ(Tile_Shake[1], 0);

    // The options menu, asked for at once, opens as soon as 60 frames of the new game have
    // passed, and its Return button closes it.
    qvtest::ScheduledInput in;
    in.Click(80, OPTIONS_X, Options_Button_Y(OPTIONS_RETURN));
    Sys->WINDOW_OPTIONS = 1;
    int opened_at = -1;
    for (int pass = 0; pass < 100 && Sys->WINDOW_OPTIONS != 0; ++pass) {
        const int ticks = Sys->TGTicks;
        const int frame = in.Frame();
        Main_Loop_Pass();
        if (in.Frame() > frame + 1) opened_at = ticks;
    }
    EXPECT_EQ(Sys->WINDOW_OPTIONS, 0);
    EXPECT_GE(opened_at, 60);
    EXPECT_LE(opened_at, 61);
}

TEST(PlayMainLoop, ClosingTheWindowEndsTheGame) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::GameRun run(35);
    ASSERT_TRUE(Start(run));
    Passes(2);
    ASSERT_TRUE(Sys->Music_Channel);
    ASSERT_FALSE(Ext_Tile_List.empty());

    input::InjectTerminate();
    int status = -100;
    try {
        Passes(2);
    } catch (const plat::ProgramEnd& end) {
        status = end.status;
    }
    EXPECT_EQ(status, 0);
    // Silenced and cleared as leaving through the options menu would.
    EXPECT_FALSE(Sys->Music_Channel);
    EXPECT_TRUE(Ext_Tile_List.empty());
}

} // namespace
