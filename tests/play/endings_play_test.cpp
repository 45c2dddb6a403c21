// The three endings played in the real game: the premade fighter is brought to Bastion
// Spire with the Crux of Ages through the developer's console, then plays by scheduled input
// alone: he keeps the Crux (the dark ending), sets it and takes the Chancellor's leave (the
// good ending, which ends by itself), or sets it and cuts down the Chancellor and his sixteen
// guards (the rampage). Each run ends the program with status 0, its pictures drawn.
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "persistence/map_load.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "script/script.h"
#include "script/story_events.h"
#include "shell/program/main_loop.h"
#include "shell/system.h"
#include "tests/play/play_run.h"
#include "tests/play/play_screen.h"
#include "tests/support/content_skip.h"
#include "tests/support/scheduled_input.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace qv;
namespace gfx = plat::gfx;
namespace input = plat::input;

constexpr int CHANCELLOR_BEFORE = 90;
constexpr int CHANCELLOR_AFTER = 89;
constexpr int SPIRE_GUARD = 23;
constexpr int PEDESTAL = 9950;
constexpr int KEY_F11 = 122;
// Standing here, the player is next to a guard in the barracks doorway.
constexpr int BEFORE_THE_DOOR = 10433;
constexpr int BARRACKS_DOOR = 10633;

// The program ended: its status.
struct Ended {
    int status;
};

class PlayEndings : public ::testing::Test {
protected:
    void SetUp() override {
        QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
        ASSERT_TRUE(run_.in_game_folder);
        ASSERT_TRUE(qvtest::Quick_Start());
        in_ = std::make_unique<qvtest::ScheduledInput>();
        in_->SetPatience(40'000);
        gfx::StartDrawLog();
        in_->OnFrame([this](int f) { Observe(f); });
        Enter_The_Spire();
    }
    void TearDown() override { in_.reset(); }

    // Every frame: the pictures and texts drawn are noted, and a response waiting to be
    // picked is clicked once it is shown; the log is emptied for the next frame.
    void Observe(int f) {
        for (const gfx::DrawCall& c : gfx::DrawLog()) {
            const std::string name(c.name);
            if (c.kind == gfx::DrawKind::Image) {
                const auto slash = name.find_last_of("/:");
                const std::string file = slash == std::string::npos ? name : name.substr(slash + 1);
                if (file.find("end") == 0 || file == "spire.png" || file == "tangletree.png" || file == "credits.png" ||
                    file == "thankyou_text.png") {
                    if (seen_.insert(file).second && first_seen_ < 0) first_seen_ = f;
                }
            } else if (c.kind == gfx::DrawKind::Text) {
                if (name == "Awesome" && awesome_at_ < 0) {
                    awesome_at_ = f;
                    in_->At(f + 2).Type('a');
                }
                // Clicked once the panel has stopped sliding: the response where it was a frame ago.
                const bool still = static_cast<int>(c.y) == pick_y_;
                if (!pick_.empty() && c.r == 0 && c.b == 50 && name.rfind(pick_.substr(0, 20), 0) == 0)
                    pick_y_ = static_cast<int>(c.y);
                if (!pick_.empty() && still && f > picked_at_ + 2 && c.r == 0 && c.b == 50 &&
                    name.rfind(pick_.substr(0, 20), 0) == 0) {
                    in_->Click(f, 10, static_cast<int>(c.y) + 4);
                    picked_at_ = f;
                    pick_.clear();
                    pick_y_ = -1;
                    if (!then_.empty()) {
                        pick_ = then_.front();
                        then_.erase(then_.begin());
                    }
                }
            }
        }
        gfx::ClearDrawLog();
        if (on_frame_) on_frame_(f);
    }

    // Passes of the main loop until the program ends or the passes run out.
    void Pass(int n = 1) {
        try {
            for (int i = 0; i < n; ++i) Main_Loop_Pass();
        } catch (const plat::ProgramEnd& end) {
            throw Ended{end.status};
        }
    }

    void Hold(const std::vector<int>& keys, int frames) {
        const int f = in_->Frame();
        for (int k : keys) {
            in_->At(f + 1).KeyDown(k);
            in_->At(f + 1 + frames).KeyUp(k);
        }
        Pass(frames + 2);
    }

    // The developer's chord, then the console's line, one character a frame, and Return.
    void Enter_The_Spire() {
        Hold({input::KEY_LCONTROL, 'D', input::KEY_F12}, 2);
        ASSERT_EQ(Sys->DEVHELP, 1);
        const std::string line = "map_port bs ; give_item (Crux of Ages)\r";
        const int f = in_->Frame();
        in_->At(f + 1).KeyDown(input::KEY_TILDE);
        in_->At(f + 2).KeyUp(input::KEY_TILDE);
        for (std::size_t i = 0; i < line.size(); ++i) in_->At(f + 2 + static_cast<int>(i)).Type(line[i]);
        for (int i = 0; i < 5 && Map_Filename != "bs"; ++i) Pass();
        ASSERT_EQ(Map_Filename, "bs");
        ASSERT_TRUE(Carried("Crux of Ages"));
        Pass(5);
    }

    static bool Carried(const std::string& name) {
        for (const auto& item : Player_Inventory)
            if (item && item->Description == name) return true;
        return false;
    }
    static TEntityPtr Find(int id) {
        for (const auto& e : Entity_List)
            if (e->ID == id && e->Action != ACTION_DYING && e->Action != ACTION_NONE) return e;
        return nullptr;
    }
    static bool Ready() { return Player && Player->Action == ACTION_READY && Sys->STAGE == 1; }

    // Walks with the left button held, the pointer kept a little way from him toward the
    // target, until he stands within `reach` of it. The button goes down only where the
    // pointer picks nothing, so that the press is no use of an object or a person. Whether
    // he got there; a walk that must get there fails the test when it does not.
    bool Walk_Near(int target, int reach, bool must = true) {
        bool held = false;
        float twist = 0;
        for (int i = 0; i < 4000 && Distance(Player->Tile, target) > reach; ++i) {
            const float dx = static_cast<float>(qvtest::Screen_X(target) - PLAYER_SCREEN_X);
            const float dy = static_cast<float>(qvtest::Screen_Y(target) - PLAYER_SCREEN_Y);
            const float a = std::atan2(dy, dx) + twist;
            const int x = PLAYER_SCREEN_X + static_cast<int>(70 * std::cos(a));
            const int y = PLAYER_SCREEN_Y + static_cast<int>(70 * std::sin(a));
            in_->At(in_->Frame() + 1).Move(x, y);
            Pass();
            if (!held) {
                if (HL_Tile > 0 || HL_Entity) {
                    twist = twist > 0 ? -twist : 0.4f - twist;
                    continue;
                }
                in_->At(in_->Frame() + 1).Press(1);
                held = true;
                twist = 0;
            } else if (Pointer.M1 == MOUSE_UP) {
                held = false; // something took the press: it is pressed anew
            }
        }
        in_->At(in_->Frame() + 1).Release(1);
        for (int i = 0; i < 300 && (i < 2 || !Ready()); ++i) Pass();
        const bool there = Distance(Player->Tile, target) <= reach;
        if (must) [&] { ASSERT_TRUE(there) << "he got no nearer than " << Player->Tile; }();
        return there;
    }

    // Points at the tile and clicks it once he may act, optionally with the forced-attack
    // key held; true once the click was made.
    bool Click(int tile, bool force = false) {
        for (int i = 0; i < 600 && !Ready(); ++i) Pass();
        const int f = in_->Frame();
        auto frame = in_->At(f + 1);
        if (force) frame.KeyDown(input::KEY_LSHIFT);
        frame.Move(qvtest::Screen_X(tile), qvtest::Screen_Y(tile));
        Pass(2);
        // Pressed now, read by the next pass; released with the frame after.
        in_->At(in_->Frame()).Press(1);
        in_->At(in_->Frame() + 1).Release(1);
        if (force) in_->At(in_->Frame() + 2).KeyUp(input::KEY_LSHIFT);
        Pass(3);
        return true;
    }

    // Talks to the person and picks the response that begins with `response`.
    // The responses are picked one step after another.
    void Talk_And_Pick(int id, const std::vector<std::string>& responses) {
        const TEntityPtr person = Find(id);
        ASSERT_TRUE(person) << "nobody of kind " << id;
        ASSERT_FALSE(responses.empty());
        Walk_Near(person->Tile, 120);
        pick_ = responses.front();
        then_.assign(responses.begin() + 1, responses.end());
        Click(person->Tile);
    }

    void Set_The_Crux() {
        Walk_Near(PEDESTAL, 60);
        Click(PEDESTAL);
        for (int i = 0; i < 20 && Sys->Quest[56] != QUEST_DONE; ++i) Pass();
        ASSERT_EQ(Sys->Quest[56], QUEST_DONE);
        ASSERT_FALSE(Carried("Crux of Ages"));
        ASSERT_EQ(TTInfo::Get(10154)->Script, "message(This portal has become inactive.)");
        ASSERT_FALSE(Find(CHANCELLOR_BEFORE));
        const TEntityPtr chancellor = Find(CHANCELLOR_AFTER);
        ASSERT_TRUE(chancellor);
        ASSERT_EQ(chancellor->Tile, 10229);
    }

    // Plays on until the program ends; its status, or -1 when it never did.
    int Play_To_The_End(int passes) {
        try {
            Pass(passes);
        } catch (const Ended& end) {
            return end.status;
        }
        return -1;
    }

    qvtest::GameRun run_{30};
    std::unique_ptr<qvtest::ScheduledInput> in_;
    std::set<std::string> seen_;
    int first_seen_ = -1;
    int awesome_at_ = -1;
    std::string pick_;
    std::vector<std::string> then_;
    int pick_y_ = -1;
    int picked_at_ = -10;
    std::function<void(int)> on_frame_;
};

const std::set<std::string> SEQUENCE_A = {"end1.png", "end2.png", "endtext1.png", "credits.png", "thankyou_text.png"};
const std::set<std::string> SEQUENCE_B = {"endsky.png",        "spire.png",   "tangletree.png",   "endtext_good1.png",
                                          "endtext_good2.png", "credits.png", "thankyou_text.png"};

TEST_F(PlayEndings, KeepingTheCruxEndsInShadow) {
    if (IsSkipped() || HasFatalFailure()) return;
    // Once the sequence shows, a key typed a few frames on ends it.
    on_frame_ = [this](int f) {
        if (first_seen_ >= 0 && f == first_seen_ + 5) in_->At(f + 1).Type(' ');
    };
    int status = -1;
    try {
        Talk_And_Pick(CHANCELLOR_BEFORE, {"[Keep the Crux for yourself]", "[Keep it all the same]"});
        status = Play_To_The_End(3000);
    } catch (const Ended& end) {
        status = end.status;
    }
    EXPECT_EQ(status, 0);
    EXPECT_EQ(seen_, SEQUENCE_A);
}

TEST_F(PlayEndings, SettingTheCruxAndTakingLeaveEndsWellByItself) {
    if (IsSkipped() || HasFatalFailure()) return;
    int status = -1;
    int sequence_frames = 0;
    // The fake clock moves as a display at 60 frames a second would move it.
    on_frame_ = [&](int) {
        run_.clock.Advance(17);
        if (first_seen_ >= 0) ++sequence_frames;
    };
    std::int32_t started = 0;
    try {
        Set_The_Crux();
        Talk_And_Pick(CHANCELLOR_AFTER, {"It is over. Let the realm rest.", "[Take your leave of the Spire]"});
        started = plat::sys::Millisecs();
        status = Play_To_The_End(20'000);
    } catch (const Ended& end) {
        status = end.status;
    }
    EXPECT_EQ(status, 0);
    EXPECT_EQ(seen_, SEQUENCE_B);
    // No input came: the clock ran past the 150 seconds.
    EXPECT_GT(plat::sys::Millisecs() - started, 150'000);
    EXPECT_GT(sequence_frames, 1000);
}

// The rampage: the Chancellor falls to forced blows (he never fights back), the sixteen
// guards of his death script come, opening the barracks door as they charge, and he cuts
// them down one by one with forced blows, healed by the developer's key when hurt. The last
// death brings the rampage's box and the dark sequence. At the premade fighter's strength
// the fight takes some forty thousand frames.
TEST_F(PlayEndings, TheRampageThroughTheChancellorAndHisGuardsEndsInShadow) {
    if (IsSkipped() || HasFatalFailure()) return;
    Set_The_Crux();
    if (HasFatalFailure()) return;
    const TEntityPtr chancellor = Find(CHANCELLOR_AFTER);
    Walk_Near(chancellor->Tile, 60);
    const int hp = Player->Current_HP;
    for (int swings = 0; Find(CHANCELLOR_AFTER) && swings < 200; ++swings) Click(chancellor->Tile, true);
    ASSERT_FALSE(Find(CHANCELLOR_AFTER));
    EXPECT_EQ(Player->Current_HP, hp) << "he never struck back";
    for (int i = 0; i < 300 && !Find(SPIRE_GUARD); ++i) Pass();
    EXPECT_EQ(Sys->Quest[57], 2);
    std::vector<int> tiles;
    for (const auto& e : Entity_List)
        if (e->ID == SPIRE_GUARD) {
            tiles.push_back(e->Tile);
            EXPECT_EQ(e->Script, "quest_step 60");
        }
    EXPECT_EQ(tiles, std::vector<int>(Guard_Spawn_Data.begin(), Guard_Spawn_Data.end()));
    // He waits before the door, standing a moment at a time; they open it and come at him.
    Walk_Near(BEFORE_THE_DOOR, 60);
    const auto door = TTInfo::Get(BARRACKS_DOOR);
    ASSERT_TRUE(door);
    bool near = false;
    for (int i = 0; i < 3000 && !near; ++i) {
        if (Player->Current_HP < Player->MAX_HP / 2) Hold({KEY_F11}, 1);
        // Turns pass only as he acts: he stands a moment, again and again.
        if (Ready())
            Hold({input::KEY_SPACE}, 1);
        else
            Pass();
        for (const auto& e : Entity_List)
            if (e->ID == SPIRE_GUARD && TileRow(e->Tile) <= TileRow(BARRACKS_DOOR)) near = true;
    }
    int nearest = 100000;
    for (const auto& e : Entity_List)
        if (e->ID == SPIRE_GUARD) nearest = std::min(nearest, Distance(Player->Tile, e->Tile));
    EXPECT_TRUE(near) << "no guard came into the doorway: he stands on " << Player->Tile << ", the nearest guard "
                      << nearest << " away, turn " << Sys->TGTurns << ", door state " << door->State;
    EXPECT_EQ(door->State, STATE_OPEN);
    // He cuts down the guard nearest him, again and again, healed when hurt.
    on_frame_ = [this](int f) {
        if (first_seen_ >= 0 && f == first_seen_ + 5) in_->At(f + 1).Type(' ');
    };
    int status = -1;
    const int fight_from = in_->Frame();
    try {
        while (in_->Frame() - fight_from < 50'000 && !HasFatalFailure()) {
            if (Player->Current_HP < Player->MAX_HP / 2) Hold({KEY_F11}, 1);
            TEntityPtr guard;
            for (const auto& e : Entity_List)
                if (e->ID == SPIRE_GUARD && e->Action != ACTION_DYING && e->Action != ACTION_NONE &&
                    (!guard || Distance(Player->Tile, e->Tile) < Distance(Player->Tile, guard->Tile)))
                    guard = e;
            // A guard no straight walk reaches (behind the others' bodies, round a corner) is
            // waited for: he comes at the one who cut down his fellows.
            if (guard && Ready() && Distance(Player->Tile, guard->Tile) > NEIGHBOUR_DISTANCE) {
                if (!Walk_Near(guard->Tile, NEIGHBOUR_DISTANCE, false)) Hold({input::KEY_SPACE}, 1);
            } else if (guard && Ready())
                Click(guard->Tile, true);
            else if (Ready())
                Hold({input::KEY_SPACE}, 1);
            else
                Pass();
        }
    } catch (const Ended& end) {
        status = end.status;
    }
    int standing = 0;
    for (const auto& e : Entity_List)
        if (e->ID == SPIRE_GUARD && e->Action != ACTION_DYING && e->Action != ACTION_NONE) ++standing;
    EXPECT_EQ(status, 0) << standing << " guards still stand after " << in_->Frame() - fight_from << " frames";
    EXPECT_EQ(Sys->Quest[60], 16) << "every guard's death script counted";
    EXPECT_GE(awesome_at_, 0);
    EXPECT_EQ(seen_, SEQUENCE_A);
}

} // namespace
