// Steps that settle near a map's edge lead to the neighbouring map, which places the player
// at its opposite edge.
#include "animation/animation_controller.h"
#include "animation/map_slide.h"
#include "persistence/formats/map_file.h"
#include "platform/stream.h"
#include "tests/world/play_fixture.h"
#include "world/map_geometry.h"

#include <functional>
#include <string>

namespace {

using namespace qv;

// Takes real steps with a scratch folder as SavePath. The neighbours are map files written to its
// tmp folder, and a crossing is judged by the globals it leaves: the map's name, the player's
// place and the view corner.
class MapEdgeStep : public qvtest::PlayTest {
protected:
    MapEdgeStep() {
        SavePath = dir_.Path() + "/";
        std::filesystem::create_directories(dir_ / "tmp");
        Sys->TGTicks = 100;
    }
    // SavePath is global and would otherwise outlive dir_, which is destroyed after this body has
    // run.
    ~MapEdgeStep() override { SavePath.clear(); }

    // A blank map in the working cache, with the neighbours it names.
    void Cache_Map(const std::string& stem, const std::string& west = "") const {
        MapFile m;
        m.Header.Map_Filename = stem;
        m.Header.Map_Name = "Map " + stem;
        m.Header.Border_Map_West = west;
        // No case arrives at column 40 or row 60, so a player put at the map's own start instead
        // of the opposite edge fails the checks.
        m.Header.Start_X = 40;
        m.Header.Start_Y = 60;
        m.Cells.resize(MAP_FILE_CELLS);
        auto buffer = std::make_shared<plat::BufferStream>();
        plat::LEStream out(buffer);
        Write_MapFile(out, m);
        qvtest::WriteFile(dir_ / ("tmp/" + stem + ".map"), std::string(buffer->Data().begin(), buffer->Data().end()));
        qvtest::WriteFile(dir_ / ("tmp/" + stem + ".ent"), "");
    }
    // The current map: blank, named "here", with these neighbours.
    static void Here(const std::string& north, const std::string& east, const std::string& south,
                     const std::string& west) {
        Map_Filename = "here";
        Border_Map_North = north;
        Border_Map_East = east;
        Border_Map_South = south;
        Border_Map_West = west;
    }
    // Starts the step, then moves the clock and the animation by hand until Travel_Dir is back at
    // 0, which means the step has settled. The limit of 60 passes keeps a step that never settles
    // from hanging the test.
    static void Step(int d) {
        Pointer.Angle = d;
        Walk_Function();
        for (int pass = 0; pass < 60 && Player->Travel_Dir != 0; ++pass) {
            ++Sys->TGTicks;
            Animation_Controller();
        }
    }

    qvtest::TempDir dir_;
};

TEST_F(MapEdgeStep, EachEdgeLeadsToItsNeighbourAndArrivesOnTheFarSide) {
    Cache_Map("beyond");
    // A step north or south moves two rows, a diagonal one row. The first case goes from row 5 to
    // row 3 and arrives on 195, the second from 4 to 2 and arrives on 194; southward, 195 leads to
    // 197 and so to 5.
    const struct {
        const char* edge;
        int from; // the player's tile before the step
        int dir;
        int x, y; // where he arrives
    } cases[] = {
        // North: rows 0 to 3; the arrival row keeps the parity of the row stepped onto.
        {"north, to an odd row", TileAt(50, 5), DIR_N, 50, 195},
        {"north, to an even row", TileAt(50, 4), DIR_N, 50, 194},
        {"north-east, to row 3", TileAt(50, 4), DIR_NE, 50, 195},
        // South: rows 197 to 199.
        {"south, to an odd row", TileAt(50, 195), DIR_S, 50, 5},
        {"south, to an even row", TileAt(50, 196), DIR_S, 50, 6},
        // West: columns 0 and 1; east: column 99 alone.
        {"west, to column 1", TileAt(2, 80), DIR_W, 98, 80},
        {"east, to column 99", TileAt(98, 80), DIR_E, 2, 80},
    };
    for (const auto& c : cases) {
        ClearWorldKeepPlayer();
        MovePlayer(c.from);
        // The case before left Map_Filename as "beyond", so it must be set back for the next check
        // to prove a load. With one neighbour on four sides, the arrival place shows which edge
        // was taken.
        Here("beyond", "beyond", "beyond", "beyond");
        Step(c.dir);
        EXPECT_EQ(Map_Filename, "beyond") << c.edge;
        EXPECT_EQ(Player->X, c.x) << c.edge;
        EXPECT_EQ(Player->Y, c.y) << c.edge;
        EXPECT_EQ(Player->Tile, TileAt(c.x, c.y)) << c.edge;
        // The view corner lies 8 columns and 18 rows before the player: arriving at 50, 195 gives
        // 42, 177.
        EXPECT_EQ(Global_Map_HandleX, c.x - 8) << c.edge;
        EXPECT_EQ(Global_Map_HandleY, c.y - 18) << c.edge;
        EXPECT_EQ(Player_Port_To, 0) << c.edge;
        EXPECT_EQ(MapSlideX, 0.0f) << c.edge;
        EXPECT_EQ(Player->Frame, 11) << c.edge;
        EXPECT_EQ(Player->Action, ACTION_READY) << c.edge;
    }
}

TEST_F(MapEdgeStep, InsideTheBandsOrWithoutANeighbourNothingLoads) {
    Cache_Map("beyond");
    // The first four cases stop just short of a band, as from row 6 to row 4. The other four land
    // inside one whose own neighbour is blank while the other three are named, so mixing up the
    // sides would load a map.
    const struct {
        const char* why;
        int from, dir;
        const char* north;
        const char* east;
        const char* south;
        const char* west;
    } cases[] = {
        {"row 4 is no edge", TileAt(50, 6), DIR_N, "beyond", "beyond", "beyond", "beyond"},
        {"row 196 is no edge", TileAt(50, 194), DIR_S, "beyond", "beyond", "beyond", "beyond"},
        {"column 2 is no edge", TileAt(3, 80), DIR_W, "beyond", "beyond", "beyond", "beyond"},
        {"column 98 is no edge", TileAt(97, 80), DIR_E, "beyond", "beyond", "beyond", "beyond"},
        {"no northern map", TileAt(50, 5), DIR_N, "", "beyond", "beyond", "beyond"},
        {"no eastern map", TileAt(98, 80), DIR_E, "beyond", "", "beyond", "beyond"},
        {"no southern map", TileAt(50, 195), DIR_S, "beyond", "beyond", "", "beyond"},
        {"no western map", TileAt(2, 80), DIR_W, "beyond", "beyond", "beyond", ""},
    };
    for (const auto& c : cases) {
        ClearWorldKeepPlayer();
        MovePlayer(c.from);
        Here(c.north, c.east, c.south, c.west);
        // Read before the step, since the neighbouring tiles are those of the place he stands on
        // now.
        const int to = Player->AreaTile[c.dir];
        Step(c.dir);
        EXPECT_EQ(Map_Filename, "here") << c.why;
        EXPECT_EQ(Player->Tile, to) << c.why;
    }
}

TEST_F(MapEdgeStep, AMissingNeighbourIsReportedAndTheStepStands) {
    MovePlayer(TileAt(50, 5));
    Here("nowhere", "", "", "");
    // The mark would be lost if the current map were cleared before the missing file is noticed.
    Map_Tile[TileAt(50, 9)].Base = 7; // a mark of the map being left
    Step(DIR_N);
    EXPECT_TRUE(Logged("Critical error... 'nowhere.map' was not found!"));
    EXPECT_EQ(Map_Filename, "here");
    EXPECT_EQ(Map_Tile[TileAt(50, 9)].Base, 7);
    EXPECT_EQ(Player->Tile, TileAt(50, 3));
    EXPECT_EQ(Player_Port_To, 0);
    EXPECT_EQ(Actions(), 1);
    // Tried again by the next step that settles on an edge cell.
    Message_List.clear();
    // From 50, 3 a step east stays on row 3, still in the northern band, so the same map is looked
    // for again.
    Step(DIR_E);
    EXPECT_TRUE(Logged("Critical error... 'nowhere.map' was not found!"));
}

TEST_F(MapEdgeStep, TheNorthWestCornerLeavesTwoMapsInOnePass) {
    Cache_Map("north", "northwest");
    Cache_Map("northwest");
    MovePlayer(TileAt(1, 5));
    Here("north", "", "", "");
    Step(DIR_N);
    // The step settles at 1, 3 and the northern map puts him at 1, 195. Column 1 is in that map's
    // western band, so its neighbour follows and he ends at 98, 195.
    EXPECT_EQ(Map_Filename, "northwest");
    EXPECT_EQ(Player->X, 98);
    EXPECT_EQ(Player->Y, 195);
}

} // namespace
