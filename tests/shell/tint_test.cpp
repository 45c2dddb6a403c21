/*
 * Checks Update_Map_Color, which derives Map_Coloration from the map's own colour and the minute
 * in Cycle, and on the way lights sconces and switches the ambience loop. Tests drive it through
 * At, which sets the inputs on Sys, runs the update and returns the tint. Since the update also
 * acts on the global tile map, the object list and the mixer, the order of At calls within a test
 * counts.
 */
#include "shell/system.h"
#include "tests/shell/sound_fixture.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

class Tint : public qvtest::SoundTest {
protected:
    Tint() {
        Map_Tile.assign(MAP_TILES, TTile{});
        Ext_Tile_List.clear();
    }
    ~Tint() override {
        // The map and the object list are globals that outlive the fixture, so both are put back
        // for whatever test runs next.
        Map_Tile.assign(MAP_TILES, TTile{});
        Ext_Tile_List.clear();
    }
    int At(int outdoors, int color, int minute) {
        Sys->Map_Outdoors = outdoors;
        Sys->Map_Color = color;
        Sys->Cycle = minute;
        Sys->Update_Map_Color();
        return Sys->Map_Coloration;
    }
    // A sconce cell with its object record.
    void Sconce(int tile, int value, int decal = 15, int code = 13) {
        // Lighting needs code 13 and decal 15 on the cell and the value 1 in the record. The
        // defaults supply the cell's half, so each refused case differs in one respect. The tile
        // indexes the map directly and must lie inside it.
        Map_Tile[tile].Tile_Code = code;
        Map_Tile[tile].Obj_Decal = decal;
        Ext_Tile_List.push_back(std::make_shared<TTInfo>(TTInfo{tile, value}));
    }
};

// Outdoors the colour fades to 0x001932 over minutes 700 to 800, stays there, and fades back from
// 1340. Each channel is blended alone and truncated: at 750 green is (255 + 25) / 2 = 140, or
// 0x8c, and blue 152.5 becomes 0x98. By day and indoors the whole integer passes through, top byte
// included; blending drops that byte.
TEST_F(Tint, RowsByMinuteOfTheDay) {
    const struct {
        int outdoors;
        int color;
        int minute;
        int expected;
    } cases[] = {
        {1, 0xffffff, 0, 0xffffff},       {1, 0xffffff, 699, 0xffffff},      {1, 0xc08040, 700, 0xc08040},
        {1, 0xffffff, 750, 0x7f8c98},     {1, 0xffffff, 799, 0x021b34},      {1, 0xffffff, 800, 0x001932},
        {1, 0x123456, 1000, 0x001932},    {1, 0xffffff, 1339, 0x001932},     {1, 0xffffff, 1340, 0x001932},
        {1, 0xffffff, 1390, 0x7f8c98},    {1, 0xffffff, 1439, 0xfcfcfc},     {1, 0x0a0a0a, 750, 0x05111e},
        {1, 0x0a0a0a, 1439, 0x090a0a},    {0, 0xffffff, 1000, 0xffffff},     {0, 0x123456, 800, 0x123456},
        {1, 0x7f123456, 100, 0x7f123456}, {0, 0x7f123456, 1000, 0x7f123456}, {1, 0x7f123456, 700, 0x123456},
        {1, 0x7f123456, 1340, 0x001932},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(At(c.outdoors, c.color, c.minute), c.expected)
            << std::hex << c.color << std::dec << " at " << c.minute << (c.outdoors ? " outdoors" : " indoors");
    }
}

TEST_F(Tint, SconcesAskingForItAreLitAtTwentyFortyOutdoors) {
    Sconce(1010, 1);
    Sconce(1020, 0);
    Sconce(1030, 2);
    Sconce(1040, 1, 17);                                                     // lit already
    Sconce(1050, 1, 15, 12);                                                 // not a sconce
    // The first index past the end; this record, the negative one and the null one must be skipped
    // without touching the map.
    Ext_Tile_List.push_back(std::make_shared<TTInfo>(TTInfo{MAP_TILES, 1})); // off the map
    Ext_Tile_List.push_back(std::make_shared<TTInfo>(TTInfo{-1, 1}));
    Ext_Tile_List.push_back(nullptr);

    At(0, 0xffffff, 760); // indoors nothing happens
    At(1, 0xffffff, 759);
    EXPECT_EQ(Map_Tile[1010].Obj_Decal, 15);

    At(1, 0xffffff, 760);
    EXPECT_EQ(Map_Tile[1010].Obj_Decal, 17);
    EXPECT_EQ(Map_Tile[1010].Light & 1, 1);
    EXPECT_EQ(Map_Tile[1020].Obj_Decal, 15);
    EXPECT_EQ(Map_Tile[1030].Obj_Decal, 15);
    EXPECT_EQ(Map_Tile[1040].Obj_Decal, 17);
    // The light bit stays unset, which shows that a cell already at decal 17 is passed over, not
    // lit again.
    EXPECT_EQ(Map_Tile[1040].Light, 0);
    EXPECT_EQ(Map_Tile[1050].Obj_Decal, 15);
    EXPECT_EQ(Sys->Map_Coloration, 0x667584); // the dusk tint of that minute all the same
}

TEST_F(Tint, AmbienceTurnsToTheNightLoopAndBackOutdoorsOnly) {
    Sound("sound/atmos_forest.wav", 0.1f);
    Sound("sound/ATMOS_Night.wav", 0.2f);
    // At 100 the loop reaches the mix at its own level, so 0.2 identifies the night sound and 0.1
    // the forest one.
    Sys->GameOption[6] = 100;
    Sys->AtmosSound = "atmos_forest.wav";

    Sys->TGTurns = 751;
    At(0, 0xffffff, 751);
    EXPECT_EQ(Sys->Atmosphere_Channel, nullptr); // indoors: no reload

    At(1, 0xffffff, 751);
    EXPECT_EQ(Sys->Map_Coloration, 0x7c8996);
    EXPECT_NEAR(qvtest::MixLevel().left, 0.2f, 1e-3);

    Sys->TGTurns = 1391;
    At(1, 0xffffff, 1391);
    EXPECT_NEAR(qvtest::MixLevel().left, 0.1f, 1e-3);
}

} // namespace
