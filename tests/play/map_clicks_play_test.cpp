// The map's mouse controls played on the shipped map "35" with the premade fighter, a frame
// at a time, as a player gives them: walking by the held button, constant walking by the
// middle button and by "w", a door opened, a wild creature attacked, a person talked to or
// refused, the forced attack and the bash, the item in the hand dropped or kept through its
// boxes, and the message log scrolled by its arrows.
#include "animation/animation_controller.h"
#include "animation/map_slide.h"
#include "creatures/entity.h"
#include "creatures/entity_list.h"
#include "items/item.h"
#include "persistence/map_load.h"
#include "platform/audio.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "script/script.h"
#include "shell/program/main_loop.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "tests/play/play_run.h"
#include "tests/play/play_screen.h"
#include "tests/support/content_skip.h"
#include "tests/support/flat_wav.h"
#include "tests/support/scheduled_input.h"
#include "turns/entity_turn.h"
#include "ui/held_item.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "ui/windows.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace qv;
using qvtest::Screen_X;
using qvtest::Screen_Y;
namespace input = plat::input;

constexpr int STAGE_PLAYER = 1;
constexpr int STAGE_CREATURES = 2;
constexpr int START = 17532; // (32, 175), where the fighter wakes
// A step from settled to settled takes this many passes: the map slides 1.38 pixels a
// pass, 52 across for a step east or west, 26 across for a diagonal one (26.22 after 19).
constexpr int STEP_PASSES = 38;
constexpr int DIAGONAL_PASSES = 19;

// One pass of the main loop as far as the map's controls take part in it, in the pass's
// order: the typed key, the animations, the creatures' stage, the pointer, the container,
// the player's presses under the stage and paralysis gates, constant walking, "w", and the
// frame drawn and shown.
// One frame of the game: the main loop's own pass.
void Main_Frame() {
    Main_Loop_Pass();
}

void Play(int frames) {
    for (int i = 0; i < frames; ++i) Main_Frame();
}

// The player put on a tile as a settled step leaves him, and the game drawn once there.
void Stand_On(int tile) {
    Parse_Script("move_player " + std::to_string(tile), Player->Tile, 0, 0);
    ASSERT_EQ(Player->Tile, tile);
    Player->Action = ACTION_READY;
}

TEntityPtr Creature_On(int tile) {
    for (const auto& e : Entity_List)
        if (e->Tile == tile) return e;
    return nullptr;
}

std::string Newest_Line() {
    return Message_List.empty() ? std::string() : Message_List.front()->TextLine;
}

// Whether the log holds the text: its lines put back together in reading order.
bool Logged(const std::string& text) {
    std::string joined;
    for (auto it = Message_List.rbegin(); it != Message_List.rend(); ++it) joined += (*it)->TextLine;
    return joined.find(text) != std::string::npos;
}

// What a message box showed in its first frame: the words of its text run together without
// their spaces, and its buttons' captions.
struct Box_Shown {
    std::string words;
    std::vector<std::string> captions;
};
Box_Shown Box_Seen() {
    namespace gfx = plat::gfx;
    Box_Shown shown;
    bool begun = false;
    for (const auto& d : gfx::DrawLog()) {
        if (d.kind != gfx::DrawKind::Text) continue;
        // The text begins at (265, 212) and runs on in lines of 15 pixels; the captions stand
        // on the buttons below it, drawn next; whatever text follows is no longer the box's.
        if (!begun) {
            begun = d.x == 265 && d.y == 212;
            if (!begun) continue;
        }
        if (shown.captions.empty() && d.y >= 212 && d.y < 350) {
            for (char c : d.name)
                if (c != ' ') shown.words += c;
        } else if (d.y >= 350 && d.y < 380) {
            shown.captions.emplace_back(d.name);
        } else {
            break;
        }
    }
    return shown;
}
// The text as the box shows it: its colour marks and line breaks are not drawn.
std::string Words_Of(const std::string& text) {
    std::string words;
    for (char c : text)
        if (c != ' ' && c != '^' && c != '&' && c != '*' && c != '|') words += c;
    return words;
}

// The notice sound swapped for a long flat one, so that the mix tells whether it played
// and how often; everything else falls silent first. The audio device is closed while it
// listens: its thread would mix the same channels in real time beside the hand mix, so that
// how much of the other short sounds was left to hear would follow the machine's load.
class NoticeEar {
public:
    static constexpr float LEVEL = 0.25f;
    NoticeEar() : saved_(SFX_Notice) {
        plat::audio::CloseAudio();
        Sys->Stop_Sound();
        const std::string wav = qvtest::FlatWav(LEVEL, 2 * plat::audio::MIX_RATE);
        SFX_Notice = plat::audio::DecodeSound(reinterpret_cast<const std::uint8_t*>(wav.data()), wav.size());
    }
    ~NoticeEar() { SFX_Notice = saved_; }
    NoticeEar(const NoticeEar&) = delete;
    NoticeEar& operator=(const NoticeEar&) = delete;
    // Every sound that plays now played out.
    static void Quiet() { Mix(3 * plat::audio::MIX_RATE); }
    // The level of what plays now: LEVEL for one notice, twice that for two.
    static float Heard() { return Mix(1000); }

private:
    static float Mix(int frames) {
        std::vector<float> out(2 * static_cast<std::size_t>(frames));
        plat::audio::MixFrames(out.data(), frames);
        float sum = 0;
        for (int f = 0; f < frames; ++f) sum += out[2 * static_cast<std::size_t>(f)];
        return sum / static_cast<float>(frames);
    }
    plat::audio::SoundPtr saved_;
};

class PlayMapClicks : public ::testing::Test {
protected:
    void SetUp() override {
        QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
        ASSERT_TRUE(run_.in_game_folder);
        ASSERT_TRUE(qvtest::Quick_Start());
        ASSERT_TRUE(Player);
        ASSERT_EQ(Map_Filename, "35");
        ASSERT_EQ(Player->Tile, START);
        run_.clock.Set(60'000);
        Sys->MilliStart = 60'000;
        Sys->TGTicks = 0;
        plat::sys::SeedRnd(35);
        ASSERT_EQ(Player->Action, ACTION_READY);
        ASSERT_EQ(Sys->ConstWalk, 0);
        in_ = std::make_unique<qvtest::ScheduledInput>();
    }

    // Input that the next frame reads.
    qvtest::InputFrame Now() { return in_->At(in_->Frame()); }
    // The pointer moved there; the frame that reads it shown.
    void Move(int x, int y) {
        Now().Move(x, y);
        Play(1);
    }
    void Point_At(int tile) {
        Move(Screen_X(tile), Screen_Y(tile));
        ASSERT_EQ(Pointer.Tile, tile);
    }
    // A button pressed where the pointer is in the next frame and let go `held` frames
    // later; the frames it is down in shown.
    void Press(int held = 1, int button = 1) {
        const int f = in_->Frame();
        in_->At(f).Press(button);
        in_->At(f + held).Release(button);
        Play(held);
    }
    // The pointer moved from the middle of the object's cell upward, and then up either
    // side of it (where an open door's post and leaf stand), until the object, and no
    // creature, is under it.
    bool Point_At_Object(int tile) {
        for (int dx : {0, -12, 12})
            for (int y = Screen_Y(tile); y >= Screen_Y(tile) - 60; y -= 3) {
                Move(Screen_X(tile) + dx, y);
                if (HL_Tile == tile && !HL_Entity) return true;
            }
        return false;
    }
    // Frames until the player stands ready again, at most `limit`.
    int Until_Ready(int limit = 200) {
        for (int n = 1; n <= limit; ++n) {
            Main_Frame();
            if (Player->Action == ACTION_READY) return n;
        }
        return -1;
    }

    // The creatures hold their places in peace, so that none walks into his way or comes
    // to fight while he walks.
    static void Calm_Creatures() {
        for (const auto& e : Entity_List) {
            e->Alignment = ALIGN_FRIENDLY;
            e->Mobility = MOBILITY_HOLD;
        }
    }

    qvtest::GameRun run_{35};
    std::unique_ptr<qvtest::ScheduledInput> in_;
};

TEST_F(PlayMapClicks, TheHeldButtonWalksAndTheMiddleButtonAndWSwitchConstantWalking) {
    // The creatures take their turns between his steps: here they hold their places.
    Calm_Creatures();
    // A short click on the cell east of him: the press itself moves nothing, the frame
    // after it starts the step, and the step takes its passes, the map sliding under him.
    const int east = START + 1;
    ASSERT_EQ(Map_Tile[east].Barrier, BARRIER_FREE);
    Point_At(east);
    Now().Press();
    in_->At(in_->Frame() + 3).Release();
    Play(1);
    EXPECT_EQ(Pointer.M1, MOUSE_HIT);
    EXPECT_EQ(Player->Action, ACTION_READY) << "the first frame of a press never walks";
    Play(1);
    EXPECT_EQ(Pointer.M1, MOUSE_HELD);
    EXPECT_EQ(Player->Action, ACTION_WALK);
    EXPECT_EQ(Player->Travel_Dir, DIR_E);
    int frames = 0;
    bool slid = false;
    while (Player->Tile == START && frames < 100) {
        Play(1);
        ++frames;
        slid = slid || (MapSlideX != 0.0f && Player->Tile == START);
    }
    EXPECT_TRUE(slid) << "a step slides the map, it does not jump";
    EXPECT_EQ(frames, STEP_PASSES);
    EXPECT_EQ(Player->Tile, east);
    EXPECT_EQ(Player->Action, ACTION_READY);
    Play(20);
    EXPECT_EQ(Player->Tile, east) << "the button let go, nothing walks on";

    // Held: step after step, each begun in the frame in which he is ready again.
    Now().Press();
    Play(2 + 2 * STEP_PASSES);
    EXPECT_EQ(Player->Tile, east + 2);
    EXPECT_EQ(Player->Action, ACTION_WALK) << "a third step has begun";
    Now().Release();
    EXPECT_EQ(Until_Ready(), STEP_PASSES);
    const int rest = east + 3;
    EXPECT_EQ(Player->Tile, rest);

    // North-east from (36, 175), the odd rows stepping -99 and the even ones -100, every
    // cell free: (37, 174), (37, 173), (38, 172), (38, 171), (39, 170), (39, 169).
    const int path[] = {17437, 17337, 17238, 17138, 17039, 16939};
    for (int t : path) ASSERT_EQ(Map_Tile[t].Barrier, BARRIER_FREE) << t;

    // The middle button over the map: constant walking on, the first step in that frame,
    // toward the pointer on the north-east neighbour.
    Point_At(path[0]);
    Press(1, 3);
    EXPECT_EQ(Sys->ConstWalk, 1);
    EXPECT_EQ(Player->Action, ACTION_WALK);
    EXPECT_EQ(Player->Travel_Dir, DIR_NE);
    // No button held: it walks on by itself, the pointer resting where it was.
    Play(2 * DIAGONAL_PASSES);
    EXPECT_EQ(Player->Tile, path[1]);
    // The middle button in mid-step switches it off; the step under way finishes.
    ASSERT_EQ(Player->Action, ACTION_WALK);
    Press(1, 3);
    EXPECT_EQ(Sys->ConstWalk, 0);
    EXPECT_EQ(Until_Ready(), DIAGONAL_PASSES - 1);
    EXPECT_EQ(Player->Tile, path[2]);
    Play(10);
    EXPECT_EQ(Player->Tile, path[2]);
    EXPECT_EQ(Player->Action, ACTION_READY);

    // "w": on, the first step tried in the next frame; "W" does nothing; "w" off again.
    Now().Type('W');
    Play(2);
    EXPECT_EQ(Sys->ConstWalk, 0);
    EXPECT_EQ(Player->Action, ACTION_READY);
    Now().Type('w');
    Play(1);
    EXPECT_EQ(Sys->ConstWalk, 1);
    EXPECT_EQ(Player->Action, ACTION_READY);
    Play(1);
    EXPECT_EQ(Player->Action, ACTION_WALK);
    Now().Type('w');
    Play(1);
    EXPECT_EQ(Sys->ConstWalk, 0);
    ASSERT_GT(Until_Ready(), 0);
    EXPECT_EQ(Player->Tile, path[3]);

    // Constant walking goes on while the pointer rests beside the map view, still to the
    // north-east of him, and a left press there, in mid-step, switches it off and nothing
    // else.
    Now().Type('w');
    Play(2);
    ASSERT_EQ(Player->Action, ACTION_WALK);
    Move(575, 100);
    ASSERT_EQ(Pointer.Focus, FOCUS_NONE);
    ASSERT_EQ(Pointer.Angle, DIR_NE);
    Play(DIAGONAL_PASSES);
    EXPECT_EQ(Sys->ConstWalk, 1);
    EXPECT_EQ(Player->Tile, path[4]);
    EXPECT_EQ(Player->Action, ACTION_WALK) << "the next step began with the pointer off the map";
    Press();
    EXPECT_EQ(Sys->ConstWalk, 0);
    ASSERT_GT(Until_Ready(), 0);
    EXPECT_EQ(Player->Tile, path[5]);

    // A left press on the map in mid-step switches it off too and does nothing else: the
    // bread in the hand stays, no box asks about it. The last step, to (40, 168), finishes.
    const int last = 16840;
    ASSERT_EQ(Map_Tile[last].Barrier, BARRIER_FREE);
    Now().Type('w');
    Play(2);
    ASSERT_EQ(Player->Action, ACTION_WALK);
    // Half a column right of him and a row up: the middle of his north-east neighbour.
    Move(PLAYER_SCREEN_X + 26, PLAYER_SCREEN_Y - 13);
    ASSERT_EQ(Pointer.Focus, FOCUS_MAP);
    Held_Item = TItem::Forge_Item("Bread", 1);
    const TItemPtr bread = Held_Item;
    Press();
    EXPECT_EQ(Sys->ConstWalk, 0);
    EXPECT_EQ(in_->ModalsOpened(), 0);
    EXPECT_EQ(Held_Item, bread);
    ASSERT_GT(Until_Ready(), 0);
    EXPECT_EQ(Player->Tile, last);
    Held_Item = nullptr;
}

TEST_F(PlayMapClicks, PressesOnADoorOnCreaturesAndOnPeople) {
    // A wild Fanged Salamander on (39, 167); the fighter steps in west of it.
    const int salamander_tile = 16739;
    const TEntityPtr salamander = Creature_On(salamander_tile);
    ASSERT_TRUE(salamander);
    ASSERT_EQ(salamander->Alignment, ALIGN_WILD);
    ASSERT_EQ(salamander->Action, ACTION_READY);
    Stand_On(salamander_tile - 1);
    Play(2);

    // With bread in the hand the press asks first; "n" keeps it, and the same press then
    // attacks the creature under the pointer.
    Held_Item = TItem::Forge_Item("Bread", 1);
    ASSERT_TRUE(Held_Item);
    const TItemPtr bread = Held_Item;
    in_->NextModal().At(1).Type('n');
    Point_At(salamander_tile);
    ASSERT_EQ(HL_Entity, salamander);
    Press();
    EXPECT_EQ(in_->ModalsOpened(), 1);
    EXPECT_EQ(Held_Item, bread);
    EXPECT_EQ(Player->Action, ACTION_MELEE);
    EXPECT_EQ(Player->Attk_Entity.lock(), salamander);
    EXPECT_EQ(Player->Attk_Tile, salamander_tile);
    EXPECT_EQ(Player->Facing, DIR_E);
    Held_Item = nullptr;
    ASSERT_GT(Until_Ready(), 0);

    // Old Hettie's hut: its closed door on (46, 46), Old Hettie, a person, inside on
    // (45, 44), beside the way in; the fighter outside, south-east of the door.
    const int door = 4646, outside = 4746, hettie_tile = 4445;
    const TTInfoPtr record = TTInfo::Get(door);
    ASSERT_TRUE(record);
    ASSERT_EQ(record->State, STATE_CLOSED);
    ASSERT_EQ(Map_Tile[door].Barrier, BARRIER_WALL);
    const TEntityPtr hettie = Creature_On(hettie_tile);
    ASSERT_TRUE(hettie);
    ASSERT_EQ(hettie->Alignment, ALIGN_FRIENDLY);
    Stand_On(outside);
    Play(2);
    // Distance: dx 78, dy 39 doubled to 78: 110. The shut door stands in the line.
    ASSERT_EQ(Distance(outside, hettie_tile), 110);
    ASSERT_EQ(LineOfSight(outside, hettie_tile, 0), 1);

    NoticeEar ear;
    std::size_t before = Message_List.size();
    Point_At(hettie_tile);
    ASSERT_EQ(HL_Entity, hettie);
    NoticeEar::Quiet();
    Press();
    EXPECT_EQ(Newest_Line(), "You cannot speak from this position. Move closer.");
    EXPECT_EQ(Message_List.front()->style, MSG_WARN);
    EXPECT_NEAR(NoticeEar::Heard(), 0.0f, 0.01f) << "no sound with this refusal";
    EXPECT_EQ(Player->Action, ACTION_READY);

    // The door: found under the pointer from its cell upward, then pressed on.
    ASSERT_TRUE(Point_At_Object(door));
    // Pressed and held: the use clears the buttons, so the held button walks nowhere until
    // it is pressed anew.
    Press(20);
    EXPECT_EQ(record->State, STATE_OPEN);
    EXPECT_EQ(Map_Tile[door].Barrier, BARRIER_FREE);
    EXPECT_EQ(Pointer.M1, MOUSE_UP);
    EXPECT_EQ(Player->Tile, outside);
    EXPECT_EQ(Player->Action, ACTION_READY);

    // The door open, Old Hettie is in sight within reach: the press opens her conversation,
    // which is left by her farewell and END as the frames show them.
    ASSERT_EQ(LineOfSight(outside, hettie_tile, 0), 0);
    before = Message_List.size();
    Point_At(hettie_tile);
    ASSERT_EQ(HL_Entity, hettie);
    bool said_goodbye = false, ended = false;
    // The press that opens her conversation is let go in its first frame: no click then.
    int clicked_at = in_->Frame() + 1;
    in_->OnFrame([&](int f) {
        namespace gfx = plat::gfx;
        for (const gfx::DrawCall& c : gfx::DrawLog()) {
            if (c.kind != gfx::DrawKind::Text || f <= clicked_at + 2) continue;
            const std::string text(c.name);
            const bool response = c.r == 0 && c.b == 50;
            if (!said_goodbye && response && text.rfind("Thank you, Hettie.", 0) == 0) {
                in_->Click(f, 10, static_cast<int>(c.y) + 4);
                said_goodbye = true;
                clicked_at = f;
            } else if (said_goodbye && !ended && c.r == 5 && text == "END") {
                in_->Click(f, static_cast<int>(c.x) + 5, static_cast<int>(c.y) + 8);
                ended = true;
                clicked_at = f;
            }
        }
        gfx::ClearDrawLog();
    });
    plat::gfx::StartDrawLog();
    Press();
    plat::gfx::StopDrawLog();
    plat::gfx::ClearDrawLog();
    in_->OnFrame(nullptr);
    EXPECT_TRUE(said_goodbye && ended) << "her conversation opened and was left";
    EXPECT_EQ(Sys->NPCHistory[hettie->ID - 50], 1) << "she has been met";
    EXPECT_EQ(Message_List.size(), before) << "no refusal";
    EXPECT_EQ(Player->Action, ACTION_READY);
    EXPECT_TRUE(Player->Attk_Entity.expired() || Player->Attk_Entity.lock() != hettie);
    // The conversation's clicks left the pointer on its panel: back onto her.
    Point_At(hettie_tile);
    ASSERT_EQ(HL_Entity, hettie);

    // Left Shift held: the press on her is an attack; she stands beyond the sword's reach.
    Now().KeyDown(input::KEY_LSHIFT);
    Play(1);
    ASSERT_EQ(Sys->ForceAttack, 1);
    NoticeEar::Quiet();
    Press();
    EXPECT_EQ(Player->Attk_Entity.lock(), hettie);
    EXPECT_EQ(Newest_Line(), "This person is currently out of your attack range.");
    EXPECT_NEAR(NoticeEar::Heard(), NoticeEar::LEVEL, 0.01f);
    // With Shift and nothing under the pointer (the empty cell south of him) nothing happens.
    Point_At(outside + 200);
    ASSERT_FALSE(HL_Entity);
    ASSERT_EQ(HL_Tile, 0);
    before = Message_List.size();
    Press();
    EXPECT_EQ(Message_List.size(), before);
    EXPECT_EQ(Player->Action, ACTION_READY);
    // With Shift on the door, the press bashes it: next to him, so a melee swing at its tile.
    ASSERT_TRUE(Point_At_Object(door)) << "the open door";
    Press();
    EXPECT_EQ(Player->Action, ACTION_MELEE);
    EXPECT_EQ(Player->Bash_Mode, 1);
    EXPECT_EQ(Player->Attk_Tile, door);
    Now().KeyUp(input::KEY_LSHIFT);
    ASSERT_GT(Until_Ready(), 0);

    // Too far to speak: from (50, 46), dx 260 and dy 26 doubled to 52 give 265.
    const int far_spot = 4650;
    ASSERT_EQ(Map_Tile[far_spot].Barrier, BARRIER_FREE);
    Stand_On(far_spot);
    Play(2);
    ASSERT_EQ(Distance(far_spot, hettie_tile), 265);
    Point_At(hettie_tile);
    ASSERT_EQ(HL_Entity, hettie);
    before = Message_List.size();
    NoticeEar::Quiet();
    Press();
    EXPECT_EQ(Message_List.size(), before + 1);
    EXPECT_EQ(Newest_Line(), "You are too far away to speak.");
    EXPECT_EQ(Message_List.front()->style, MSG_WARN);
    EXPECT_NEAR(NoticeEar::Heard(), NoticeEar::LEVEL, 0.01f) << "one notice";
}

// A click shorter than a frame, as a touchpad tap or xdotool gives it: press and release
// arrive together, and the press acts on the map as a held one does.
TEST_F(PlayMapClicks, AClickShorterThanAFrameAttacks) {
    const int salamander_tile = 16739;
    const TEntityPtr salamander = Creature_On(salamander_tile);
    ASSERT_TRUE(salamander);
    Stand_On(salamander_tile - 1);
    Play(2);
    Point_At(salamander_tile);
    ASSERT_EQ(HL_Entity, salamander);
    Now().Press().Release();
    Play(1);
    EXPECT_EQ(Player->Action, ACTION_MELEE);
    EXPECT_EQ(Player->Attk_Entity.lock(), salamander);
}

// An instant tap (press and release in one poll) on the floor steps once, as the quickest
// click of a hand does: with the pointer there already, and moved there at the instant of
// the tap.
TEST_F(PlayMapClicks, AnInstantTapOnAFloorCellStepsOnce) {
    Calm_Creatures();
    const int east = START + 1;
    ASSERT_EQ(Map_Tile[east].Barrier, BARRIER_FREE);
    Point_At(east);
    Now().Press().Release();
    Play(1);
    EXPECT_EQ(Pointer.M1, MOUSE_HIT);
    Play(1);
    EXPECT_EQ(Pointer.M1, MOUSE_HELD) << "a tap reads as pressed, then held";
    EXPECT_EQ(Player->Action, ACTION_WALK);
    EXPECT_GT(Until_Ready(), 0);
    EXPECT_EQ(Player->Tile, east);
    Play(20);
    EXPECT_EQ(Player->Tile, east) << "one step, not two";

    // The pointer at the instant of the tap on the cell beyond.
    const int next = east + 1;
    ASSERT_EQ(Map_Tile[next].Barrier, BARRIER_FREE);
    Move(100, 300);
    Now().MoveNow(Screen_X(next), Screen_Y(next)).Press().Release();
    Play(1);
    EXPECT_EQ(Pointer.M1, MOUSE_UP) << "the place is read first";
    Play(2);
    EXPECT_EQ(Player->Action, ACTION_WALK);
    EXPECT_EQ(Player->Travel_Dir, DIR_E);
    EXPECT_GT(Until_Ready(), 0);
    EXPECT_EQ(Player->Tile, next);
    Play(20);
    EXPECT_EQ(Player->Tile, next) << "one step, toward the place of the tap";
}

TEST_F(PlayMapClicks, TheHandsItemDroppedOrKeptAndTheLogsArrows) {
    // An empty spot of the map: the cell two rows south of him, nothing on it.
    const int spot = START + 200;
    ASSERT_EQ(Map_Tile[spot].Barrier, BARRIER_FREE);
    Point_At(spot);
    ASSERT_FALSE(HL_Entity);
    ASSERT_EQ(HL_Tile, 0);
    const int quest_before = Sys->Quest[24];
    const std::string UNIQUE_TEXT =
        "^This ^item ^appears ^to ^be ^unique ^so ^you ^should ^hold ^on ^to ^it! ||If you really ^must take it "
        "out of your inventory, find an chest or barrel with empty space and store it there so that you can "
        "retrieve it later.";

    struct Case {
        const char* item;
        int rarity; // -1: as the sheet has it
        char answer;
        bool dropped;
    };
    // The crucible and the bread are unique and common; the acorn is a quest item, here
    // made not unique so that the second box asks about it.
    const Case cases[] = {
        {"Ceramic Crucible", -1, 'k', false},
        {"Ceramic Crucible", -1, 27, false},
        {"Bread", -1, 'n', false},
        {"Bread", -1, 27, false},
        {"Bread", -1, 'y', true},
        {"Acorn of the Burley Oak", 1, 'n', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.answer));
        Held_Item = TItem::Forge_Item(c.item, 1);
        ASSERT_TRUE(Held_Item);
        if (c.rarity >= 0) Held_Item->Rarity = c.rarity;
        const TItemPtr item = Held_Item;
        const int modals = in_->ModalsOpened();
        const std::size_t lines = Message_List.size();
        in_->NextModal().At(1).Type(c.answer);
        plat::gfx::StartDrawLog();
        Press();
        const Box_Shown box = Box_Seen();
        plat::gfx::StopDrawLog();
        plat::gfx::ClearDrawLog();
        EXPECT_EQ(in_->ModalsOpened(), modals + 1);
        if (item->Rarity == 9) {
            EXPECT_EQ(box.words, Words_Of(UNIQUE_TEXT));
            EXPECT_EQ(box.captions, (std::vector<std::string>{"KEEP", "DROP"}));
        } else {
            EXPECT_EQ(box.words, Words_Of("This item will be lost forever if dropped! Are you sure?"));
            EXPECT_EQ(box.captions, (std::vector<std::string>{"Yes", "No"}));
        }
        EXPECT_EQ(Held_Item, c.dropped ? nullptr : item);
        EXPECT_EQ(Message_List.size(), lines) << "nothing logged";
        EXPECT_EQ(Map_Tile[spot].Obj, 0) << "nothing laid on the map";
        EXPECT_EQ(Sys->Quest[24], quest_before);
    }

    // A quest item that is not unique, confirmed: refused with the notice, kept.
    {
        NoticeEar ear;
        Held_Item = TItem::Forge_Item("Acorn of the Burley Oak", 1);
        Held_Item->Rarity = 1;
        const TItemPtr acorn = Held_Item;
        in_->NextModal().At(1).Type('y');
        NoticeEar::Quiet();
        Press();
        EXPECT_EQ(Held_Item, acorn);
        EXPECT_TRUE(Logged("Just before you drop this item to the ground, you are suddenly compelled to hang "
                           "on to it. You should put it back in your inventory or find an empty chest to "
                           "store it in."));
        EXPECT_EQ(Message_List.front()->style, MSG_STORY);
        EXPECT_NEAR(NoticeEar::Heard(), NoticeEar::LEVEL, 0.01f) << "one notice";
    }

    // A unique item dropped: gone, and no script for a crucible while quest 24 is not active.
    Held_Item = TItem::Forge_Item("Acorn of the Burley Oak", 1);
    in_->NextModal().At(1).Type('d');
    Press();
    EXPECT_FALSE(Held_Item);

    // The crucible dropped while quest 24 is active: the quest is removed.
    Sys->Quest[24] = QUEST_ACTIVE;
    Held_Item = TItem::Forge_Item("Ceramic Crucible", 1);
    in_->NextModal().At(1).Type('d');
    Press();
    EXPECT_FALSE(Held_Item);
    EXPECT_EQ(Sys->Quest[24], QUEST_REMOVED);
    EXPECT_TRUE(Logged("A quest in your Quest Journal has been removed because it can no longer be finished."));
    // Dropped again with the quest in another state: destroyed, the state untouched.
    for (int state : {0, 2, 9}) {
        Sys->Quest[24] = state;
        Held_Item = TItem::Forge_Item("Ceramic Crucible", 1);
        in_->NextModal().At(1).Type('d');
        Press();
        EXPECT_FALSE(Held_Item) << state;
        EXPECT_EQ(Sys->Quest[24], state);
    }

    // The log's arrows: one pixel a frame from the second frame of the press, 0 to 420.
    const auto hold = [&](int x, int y, int frames) {
        const int f = in_->Frame();
        in_->At(f).Move(x, y).Press();
        in_->At(f + frames).Release();
        Play(frames);
    };
    constexpr int UP_X = 8, UP_Y = 478, DOWN_Y = 579;
    MSG_WINDOW_HANDLE = 0;
    hold(UP_X, UP_Y, 1);
    EXPECT_EQ(Pointer.Focus, FOCUS_LOG_UP);
    EXPECT_EQ(MSG_WINDOW_HANDLE, 0) << "the first frame changes nothing";
    Play(1);
    hold(UP_X, UP_Y, 6);
    EXPECT_EQ(MSG_WINDOW_HANDLE, 5);
    Play(1);
    MSG_WINDOW_HANDLE = 417;
    hold(UP_X, UP_Y, 8);
    EXPECT_EQ(MSG_WINDOW_HANDLE, 420);
    Play(1);
    hold(UP_X, DOWN_Y, 4);
    EXPECT_EQ(Pointer.Focus, FOCUS_LOG_DOWN);
    EXPECT_EQ(MSG_WINDOW_HANDLE, 417);
    Play(1);
    MSG_WINDOW_HANDLE = 2;
    hold(UP_X, DOWN_Y, 8);
    EXPECT_EQ(MSG_WINDOW_HANDLE, 0);
    EXPECT_EQ(Player->Tile, START) << "the arrows walk nowhere";
}

} // namespace
