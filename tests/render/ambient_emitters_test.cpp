// The map's sound emitters as the floor pass keeps them: which codes are emitters, when a
// sound starts and restarts, and the volume and pan heard from where the cell lies. What
// plays is heard by running the mixer by hand over sounds made in memory.
#include "tests/render/render_fixture.h"

#include "platform/audio.h"
#include "render/floor_pass.h"
#include "shell/system.h"

#include <climits>
#include <cmath>

namespace {

using namespace qv;
namespace audio = plat::audio;

constexpr float LEVEL = 0.5f;     // every emitter's sound, a flat mono signal
constexpr int LONG_SOUND = 44100; // a second: it outlasts every listening of a test
constexpr int SHORT_SOUND = 441;

class Emitters : public qvtest::RenderTest {
protected:
    Emitters() {
        // The player stands in the view cell (8, 18) of the handle (10, 20).
        Player->X = 18;
        Player->Y = 38;
        Player->Tile = TileAt(18, 38);
        Player->Action = ACTION_WALK;
        Sys->GameOption[6] = 100;
        Listen(); // nothing left over from an earlier test
    }

    static audio::SoundPtr Flat(int frames) {
        auto s = std::make_shared<audio::Sound>();
        s->samples.assign(static_cast<std::size_t>(frames), LEVEL);
        return s;
    }
    // The mean of what the mixer puts out on each side.
    static std::pair<float, float> Listen(int frames = 64) {
        std::vector<float> out(2 * static_cast<std::size_t>(frames));
        audio::MixFrames(out.data(), frames);
        float l = 0, r = 0;
        for (int f = 0; f < frames; ++f) l += out[2 * f], r += out[2 * f + 1];
        return {l / static_cast<float>(frames), r / static_cast<float>(frames)};
    }
    static void PlayOut() {
        for (int i = 0; i < 3; ++i) Listen(LONG_SOUND);
    }
    static void Silence() {
        for (Channel& ch : Sys->LocalSound_Channel) {
            audio::StopChannel(ch);
            ch.reset();
        }
    }
    // The floor pass's visit of the position at map column and row (either may lie off the
    // map: the cell read is the one the clamped index names).
    static void Visit(int column, int row) {
        Cell_Ambient_Emitter(Make_View_Cell(Render_Frame, column - Global_Map_HandleX, row - Global_Map_HandleY));
    }
    static void Emitter(int column, int row, int code) { Map_Tile[TileAt(column, row)].Tile_Code = code; }
    static int SlotsWithAChannel() {
        int mask = 0;
        for (int i = 0; i < 20; ++i)
            if (Sys->LocalSound_Channel[i]) mask |= 1 << i;
        return mask;
    }
};

TEST_F(Emitters, OnlyTheNineEmitterCodesStartASound) {
    // Even the slots that belong to no emitter hold a sound, so a code that took one of
    // them would be heard.
    for (auto& s : Sys->LocalSound) s = Flat(LONG_SOUND);
    const struct {
        int code;
        int slot; // 0: none
    } cases[] = {{0, 0},  {29, 0}, {30, 1}, {31, 2},  {37, 8}, {38, 9},      {39, 0},
                 {48, 0}, {49, 0}, {50, 0}, {255, 0}, {-1, 0}, {INT_MAX, 0}, {INT_MIN, 0}};
    for (const auto& c : cases) {
        Silence();
        Emitter(20, 40, c.code);
        Visit(20, 40);
        EXPECT_EQ(SlotsWithAChannel(), c.slot ? 1 << c.slot : 0) << c.code;
    }
}

TEST_F(Emitters, AStartWaitsForAnActionAndPlaysFullAndCentredUntilTheNextVisit) {
    Sys->LocalSound[1] = Flat(LONG_SOUND);
    Emitter(25, 38, 30); // seven columns right of the player
    for (int action : {ACTION_NONE, ACTION_READY, -5}) {
        Player->Action = action;
        Visit(25, 38);
        EXPECT_EQ(Sys->LocalSound_Channel[1], nullptr) << action;
    }
    Player->Action = ACTION_WALK;
    Visit(25, 38);
    auto [l, r] = Listen();
    EXPECT_NEAR(l, LEVEL, 1e-5);
    EXPECT_NEAR(r, LEVEL, 1e-5);

    // The next visit follows the player even while he stands: distance 7 gives 2/9, and
    // 7 x 0.14 = 0.98 puts it almost fully right.
    Player->Action = ACTION_READY;
    Visit(25, 38);
    std::tie(l, r) = Listen();
    EXPECT_NEAR(l, LEVEL * 2 / 9 * 0.02f, 1e-5);
    EXPECT_NEAR(r, LEVEL * 2 / 9, 1e-5);
}

TEST_F(Emitters, VolumeFallsWithDistanceAndPanFollowsTheColumn) {
    Sys->LocalSound[1] = Flat(LONG_SOUND);
    // Heard on each side: volume x (1 - pan) on the left for a pan right of the player,
    // volume x (1 + pan) on the right for one left of him; the layer takes a pan beyond 1
    // as full.
    const struct {
        int option, columns, rows; // the cell from the player
        float left, right;
    } cases[] = {
        {100, 0, 0, 1, 1},
        {100, 0, 1, 1, 1}, // half a row rounds down to 0
        {100, 0, -1, 1, 1},
        {100, 1, 1, 8.f / 9 * 0.86f, 8.f / 9},     // distance 1, pan 0.14
        {100, 3, 8, 4.f / 9 * 0.58f, 4.f / 9},     // dy 4, distance 5, pan 0.42
        {100, -3, -9, 4.f / 9, 4.f / 9 * 0.58f},   // dy 4 as well
        {100, 6, 3, 0.324138f * 0.16f, 0.324138f}, // distance sqrt(37) = 6.08276
        {100, -7, 0, 2.f / 9, 2.f / 9 * 0.02f},    // pan -0.98
        {100, -8, 0, 1.f / 9, 0},                  // pan -1.12
        {100, 0, 17, 1.f / 9, 1.f / 9},            // dy 8
        {100, 0, -17, 1.f / 9, 1.f / 9},
        {100, 9, 0, 0, 0},
        {100, -9, 0, 0, 0},
        {100, 0, 18, 0, 0}, // dy 9
        {100, 0, -19, 0, 0},
        {100, 12, 20, 0, 0}, // far beyond: 0, not below
        {50, 3, 8, 0.5f * 4 / 9 * 0.58f, 0.5f * 4 / 9},
        {10, 0, 0, 0.1f, 0.1f},
        {0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.option) + "% at " + std::to_string(c.columns) + ", " + std::to_string(c.rows));
        Silence();
        Sys->GameOption[6] = c.option;
        const int column = Player->X + c.columns, row = Player->Y + c.rows;
        Emitter(column, row, 30);
        Visit(column, row); // starts
        Visit(column, row); // follows
        const auto [l, r] = Listen();
        EXPECT_NEAR(l, LEVEL * c.left, 1e-5);
        EXPECT_NEAR(r, LEVEL * c.right, 1e-5);
        EXPECT_TRUE(audio::ChannelPlaying(Sys->LocalSound_Channel[1])); // silent ones play on
        Emitter(column, row, 0);
    }
}

TEST_F(Emitters, AFinishedSoundRestartsAtOnceUnlessAnotherStartClearedItsSlot) {
    Sys->LocalSound[1] = Flat(SHORT_SOUND);
    Sys->LocalSound[2] = Flat(SHORT_SOUND);
    Emitter(21, 46, 30); // 3 columns and 8 rows away: 4/9, pan 0.42
    Emitter(10, 30, 31);
    Visit(21, 46);
    const Channel first = Sys->LocalSound_Channel[1];
    PlayOut();

    // The restart does not wait for an action, and the same visit follows the player.
    Player->Action = ACTION_READY;
    Visit(21, 46);
    ASSERT_NE(Sys->LocalSound_Channel[1], first);
    auto [l, r] = Listen();
    EXPECT_NEAR(l, LEVEL * 4 / 9 * 0.58f, 1e-5);
    EXPECT_NEAR(r, LEVEL * 4 / 9, 1e-5);
    PlayOut();

    // Another emitter's start clears every finished slot, and an empty slot waits for an
    // action again.
    Player->Action = ACTION_WALK;
    Visit(10, 30);
    EXPECT_EQ(Sys->LocalSound_Channel[1], nullptr);
    Player->Action = ACTION_READY;
    Visit(21, 46);
    EXPECT_EQ(Sys->LocalSound_Channel[1], nullptr);
    Player->Action = ACTION_WALK;
    Visit(21, 46);
    EXPECT_TRUE(audio::ChannelPlaying(Sys->LocalSound_Channel[1]));
}

TEST_F(Emitters, AnEmitterWithoutItsSoundStaysSilent) {
    Emitter(18, 38, 30); // the map could not load this emitter's file
    Visit(18, 38);
    Visit(18, 38);
    EXPECT_EQ(SlotsWithAChannel(), 0);
}

TEST_F(Emitters, TheFloorPassHearsTheLastVisitedCellOfEachEmitterWithOrWithoutFloor) {
    // The map has no floor at all, so the pass draws nothing, yet every visited emitter
    // cell is heard. Emitter 1 has a cell just below the player (full volume) and a later
    // one 3 columns and 8 rows away, which is the one heard. Emitter 2 lies in the bare
    // row (view row 37, map row 57): 19 rows away, so it plays on silently.
    Sys->LocalSound[1] = Flat(LONG_SOUND);
    Sys->LocalSound[2] = Flat(LONG_SOUND);
    Emitter(18, 39, 30);
    Emitter(21, 46, 30);
    Emitter(18, 57, 31);
    Draw_Game_Screen();
    Draw_Game_Screen();
    const auto [l, r] = Listen();
    EXPECT_NEAR(l, LEVEL * 4 / 9 * 0.58f, 1e-5);
    EXPECT_NEAR(r, LEVEL * 4 / 9, 1e-5);
    EXPECT_TRUE(audio::ChannelPlaying(Sys->LocalSound_Channel[2]));
}

TEST_F(Emitters, BeyondTheWestEdgeColumn99OfTheRowAboveIsHeardFromBesideThePlayer) {
    // View columns 1 to 14 show map columns -4 to 9; the player stands at (3, 38). The
    // position (-1, 38) reads the cell (99, 37) and is measured from where it lies: 4
    // columns left of the player, 5/9 at pan -0.56.
    Global_Map_HandleX = -5;
    Player->X = 3;
    Player->Tile = TileAt(3, 38);
    Sys->LocalSound[1] = Flat(LONG_SOUND);
    Emitter(99, 37, 30);
    Draw_Game_Screen();
    Draw_Game_Screen();
    const auto [l, r] = Listen();
    EXPECT_NEAR(l, LEVEL * 5 / 9, 1e-5);
    EXPECT_NEAR(r, LEVEL * 5 / 9 * 0.44f, 1e-5);
}

} // namespace
