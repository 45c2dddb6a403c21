// Entering a map from the cache, saving the current map, and maps that are refused.
#include "creatures/entity.h"
#include "persistence/formats/map_entity_file.h"
#include "persistence/formats/map_file.h"
#include "persistence/map_load.h"
#include "persistence/save_folder.h"
#include "persistence/save_world.h"
#include "platform/fs.h"
#include "platform/gfx.h"
#include "platform/pixmap.h"
#include "platform/stream.h"
#include "render/game_screen.h"
#include "script/script.h"
#include "shell/framework/tw_framework.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "tests/support/game_test.h"
#include "tests/support/hostile_files.h"
#include "tests/support/temp_home.h"
#include "ui/message_log.h"
#include "world/automap.h"
#include "world/map_model.h"
#include "world/walking.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using namespace qv;

constexpr int NOXIMANDER = 4; // 20 hit points in the creature sheet, picture 4

// A static string, so the file is read once and its bytes keep their address: the fixture
// registers them by pointer, and that pointer has to stay good for later tests.
const std::string& Sheet() {
    static const std::string bytes =
        qvtest::ReadFileText(std::string(QV_SOURCE_DIR) + "/content/embedded/entities.csv");
    return bytes;
}

// Each test runs on its own temporary folder, with the cache in tmp, the pictures in gfx, and a
// running map called "home". Tests put files into the cache, call Load_Dungeon_Level or
// Save_World, and then look at the global game state and the files.
class MapLoad : public qvtest::GameTest {
protected:
    MapLoad() {
        // The initialiser of a static local runs once per process, so the sheet is registered a
        // single time however many tests build the fixture.
        static const bool registered = plat::RegisterIncbin(
            "incbin/entities.csv", reinterpret_cast<const std::uint8_t*>(Sheet().data()), Sheet().size());
        (void)registered;
        old_gfx_ = GFXpath;
        SavePath = dir_.Path() + "/";
        std::filesystem::create_directories(dir_ / "tmp");
        std::filesystem::create_directories(dir_ / "gfx");
        // Set before the picture below is written, since its file name is built from this path.
        // The sheet's 10 by 12 cells make 120, which is 8 directions of 15.
        GFXpath = dir_.Path() + "/gfx/";
        // The picture sheet of the Noximander: 8 directions of 15 cells of 52 x 52.
        plat::SavePixmapPNG(*plat::CreatePixmap(52 * 10, 52 * 12), GFXpath + "MO4.png");
        Sys = std::make_shared<TSystem>();
        Player = std::make_shared<TEntity>();
        Place(*Player, 50, 100);
        Map_Filename = "home";
        Map_Name = "Home";
    }
    // SavePath and GFXpath are globals that outlive the fixture; left alone they would still point
    // into this test's folder when the next one runs.
    ~MapLoad() override {
        SavePath.clear();
        GFXpath = old_gfx_;
    }

    // Tile and the zones are derived from the column and row, so they have to change with them. A
    // row is 100 cells: column 34, row 12 is tile 1234.
    static void Place(TEntity& e, int x, int y) {
        e.X = x;
        e.Y = y;
        e.Tile = TileAt(x, y);
        e.UpdateZones();
    }

    std::string Cache(const std::string& file) const { return dir_ / ("tmp/" + file); }

    // A map the loader accepts as it stands: a plain stem, a start on the map, and a full set of
    // cells. Tests spoil or extend it from here.
    static MapFile Blank_Map(const std::string& stem) {
        MapFile m;
        m.Header.Map_Filename = stem;
        m.Header.Map_Name = "Map " + stem;
        m.Header.Start_X = 40;
        m.Header.Start_Y = 60;
        m.Cells.resize(MAP_FILE_CELLS);
        return m;
    }

    void Write(const std::string& file, const std::function<void(plat::LEStream&)>& write) const {
        auto buffer = std::make_shared<plat::BufferStream>();
        plat::LEStream out(buffer);
        write(out);
        const auto& b = buffer->Data();
        qvtest::WriteFile(Cache(file), std::string(b.begin(), b.end()));
    }
    void Write_Map(const MapFile& m, const std::vector<CreatureRecord>& creatures = {}) const {
        const std::string stem = m.Header.Map_Filename;
        Write(stem + ".map", [&](plat::LEStream& out) { Write_MapFile(out, m); });
        Write(stem + ".ent", [&](plat::LEStream& out) {
            for (const auto& r : creatures) Write_CreatureRecord(out, r);
        });
    }

    // The home tile is the creature's own place, so a record is off the map in both or in neither
    // unless a test changes one of them.
    static CreatureRecord Beast(int x, int y, int hp) {
        CreatureRecord r;
        r.ID = NOXIMANDER;
        r.X = x;
        r.Y = y;
        r.Facing = 3;
        r.Alignment = ALIGN_WILD;
        r.Mobility = MOBILITY_WANDER;
        r.Current_HP = hp;
        r.HomeTile = TileAt(x, y);
        return r;
    }

    // The first line with this text decides: it counts only in the harm or story style. A later
    // line with the same text is not looked at.
    static bool Logged(const std::string& text) {
        for (const auto& line : Message_List)
            if (line->TextLine == text) return line->style == MSG_HARM || line->style == MSG_STORY;
        return false;
    }

    qvtest::TempDir dir_;
    std::string old_gfx_;
};

TEST_F(MapLoad, CreaturesHealHalfTheirLossInATransitionOnly) {
    // Mode 1 is the transition, where half the lost hit points come back; mode 0 leaves them as
    // stored.
    for (const int mode : {1, 0}) {
        Write_Map(Blank_Map("cave"), {Beast(10, 20, 7), Beast(12, 20, 0), Beast(14, 20, -5), Beast(16, 20, 20)});
        Load_Dungeon_Level("cave", mode);
        const auto list = Entity_List.Snapshot();
        ASSERT_EQ(list.size(), 4u) << mode;
        EXPECT_EQ(list[0]->MAX_HP, 20);
        // 20 - 7 = 13 lost, half of that in whole numbers is 6, and 7 + 6 = 13.
        EXPECT_EQ(list[0]->Current_HP, mode == 1 ? 13 : 7);
        EXPECT_EQ(list[0]->Action, ACTION_READY);
        EXPECT_EQ(list[0]->Facing, 3);
        // No hit points left: dead, never healed, takes no turns.
        for (const std::size_t dead : {1u, 2u}) {
            EXPECT_EQ(list[dead]->Action, ACTION_NONE) << mode;
            EXPECT_LE(list[dead]->Current_HP, 0) << mode;
        }
        EXPECT_EQ(list[3]->Current_HP, 20);
        EXPECT_EQ(Map_Filename, "cave");
        std::filesystem::remove(Cache("cave.map"));
        std::filesystem::remove(Cache("cave.ent"));
        // The load made "cave" the current map; this lets the second round start from "home"
        // again.
        Map_Filename = "home";
    }
}

TEST_F(MapLoad, DamagedMapLeavesTheRunningGameAsItWas) {
    // The running map.
    Map_Tile[5].Base = 9;
    auto record = std::make_shared<TTInfo>();
    record->Tile = 5;
    Ext_Tile_List.push_back(record);
    auto beast = std::make_shared<TEntity>();
    Place(*beast, 30, 30);
    Entity_List.push_back(beast);

    MapFile good = Blank_Map("bad");
    auto map_bytes = [&](const MapFile& m) {
        auto buffer = std::make_shared<plat::BufferStream>();
        plat::LEStream out(buffer);
        Write_MapFile(out, m);
        return std::string(buffer->Data().begin(), buffer->Data().end());
    };
    const std::string whole = map_bytes(good);
    // Changes the header of a copy, so each such case differs from the loadable file in one field.
    const auto with = [&](const std::function<void(MapHeader&)>& change) {
        MapFile m = good;
        change(m.Header);
        return map_bytes(m);
    };
    MapFile with_object = good;
    with_object.Objects.resize(1);
    const std::string object = map_bytes(with_object);
    // Limits are tried at the first value outside: column 100, row 200, tiles 20000 and -1. Taking
    // 7 bytes off the cells removes exactly one cell. The creature bytes need their length of 8
    // given, as they hold a zero byte; they stop after alignment and mobility, before the hit
    // points.
    const struct {
        const char* why;
        std::string map;
        std::string ent;
    } cases[] = {
        {"empty map file", "", ""},
        {"header cut short", whole.substr(0, 20), ""},
        {"cells cut short", whole.substr(0, whole.size() - 7), ""},
        {"object record cut short", object.substr(0, object.size() - 50), ""},
        {"no map stem in line 1", with([](MapHeader& h) { h.Map_Filename = "../bad"; }), ""},
        {"empty line 1", with([](MapHeader& h) { h.Map_Filename = ""; }), ""},
        {"start column off the map", with([](MapHeader& h) { h.Start_X = 100; }), ""},
        {"start row off the map", with([](MapHeader& h) { h.Start_Y = 200; }), ""},
        {"stored tile past the map", with([](MapHeader& h) { h.Player_Tile = 20000; }), ""},
        {"stored tile below the map", with([](MapHeader& h) { h.Player_Tile = -1; }), ""},
        {"creature file cut short", whole, std::string("\x04\x0a\x14\x01\r\n\x00\x01", 8)},
    };
    for (const auto& c : cases) {
        qvtest::WriteFile(Cache("bad.map"), c.map);
        qvtest::WriteFile(Cache("bad.ent"), c.ent);
        Message_List.clear();
        // An arbitrary value that must still be there after the refusal.
        Player_Port_To = 77;
        Load_Dungeon_Level("bad", 1);
        // One message serves all these causes: it names the map file even when the creature file
        // is the damaged one.
        EXPECT_TRUE(Logged("Critical error... 'bad.map' was not found!")) << c.why;
        EXPECT_EQ(Message_List.size(), 1u) << c.why;
        EXPECT_EQ(Map_Filename, "home") << c.why;
        EXPECT_EQ(Map_Name, "Home") << c.why;
        EXPECT_EQ(Map_Tile[5].Base, 9) << c.why;
        EXPECT_EQ(Ext_Tile_List.size(), 1u) << c.why;
        EXPECT_EQ(Entity_List.size(), 1u) << c.why;
        EXPECT_EQ(Player->Tile, TileAt(50, 100)) << c.why;
        EXPECT_EQ(Player_Port_To, 77) << c.why;
        // Refused like a missing map: the map being left is not saved either.
        EXPECT_FALSE(std::filesystem::exists(Cache("home.map"))) << c.why;
    }
    // The same files whole load.
    qvtest::WriteFile(Cache("bad.map"), whole);
    qvtest::WriteFile(Cache("bad.ent"), "");
    Player_Port_To = 0;
    Load_Dungeon_Level("bad", 0);
    EXPECT_EQ(Map_Filename, "bad");
    EXPECT_TRUE(Logged("Entering 'Map bad'"));
}

TEST_F(MapLoad, RecordsOffTheMapAreDropped) {
    MapFile m = Blank_Map("edge");
    // Both edges from either side: tiles 0 and 19999 are kept, -1 and 20000 go. The map itself
    // still loads without the dropped records.
    for (const int tile : {-1, 0, 19999, 20000}) {
        MapObject o;
        o.Tile = tile;
        o.Discovered = 1;
        m.Objects.push_back(o);
    }
    // Creatures have a narrower range than tile records: they must stand inside the outermost
    // cells, so columns 0 and 99 and rows 0 and 199 are dropped while (1, 1) and (98, 198) stay.
    // These two stand well inside and fail by their home tile and their unknown ID.
    CreatureRecord off_home = Beast(40, 40, 10);
    off_home.HomeTile = 20000;
    CreatureRecord unknown = Beast(42, 40, 10);
    unknown.ID = 255;
    Write_Map(m, {Beast(0, 50, 10), Beast(99, 50, 10), Beast(50, 0, 10), Beast(50, 199, 10), Beast(1, 1, 10),
                  Beast(98, 198, 10), off_home, unknown});
    Load_Dungeon_Level("edge", 0);
    ASSERT_EQ(Ext_Tile_List.size(), 2u);
    EXPECT_EQ(Ext_Tile_List[0]->Tile, 0);
    EXPECT_EQ(Ext_Tile_List[1]->Tile, 19999);
    // The record's Discovered value becomes a flag on its cell during the load.
    EXPECT_EQ(CheckBit(Map_Tile[19999].Flag, TILE_TRAP_KNOWN), 1);
    const auto list = Entity_List.Snapshot();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->Tile, TileAt(1, 1));
    EXPECT_EQ(list[1]->Tile, TileAt(98, 198));
}

TEST_F(MapLoad, SavedMapComesBackAsItWasLeft) {
    Sys->Music_Track_Name = {"deep.ogg", "calm.ogg"};
    Sys->AtmosSound = "drip.wav";
    Sys->Map_Fog = 0;
    Border_Map_South = "south";
    Parallax_Map_Name = "EMPTY";
    // The map file keeps this as a whole number, so the fraction is lost and -12 comes back.
    PALX_OFFX = -12.75f;
    Place(*Player, 34, 12);
    // Three kinds of barrier, since they fare differently: the player's and the mark are written
    // as free cells, the low one as it stands.
    Map_Tile[Player->Tile].Barrier = BARRIER_PLAYER;
    Map_Tile[100].Barrier = BARRIER_MARK;
    Map_Tile[101].Barrier = BARRIER_LOW;
    Map_Tile[102].Obj = 300;
    auto chest = std::make_shared<TTInfo>();
    chest->Tile = 102;
    chest->Condition = 20;
    chest->Discovered = 1;
    chest->Item[0]->Description = "Random";
    Ext_Tile_List.push_back(chest);
    auto beast = std::make_shared<TEntity>();
    beast->ID = NOXIMANDER;
    beast->Current_HP = 7;
    beast->Action = ACTION_READY;
    Place(*beast, 20, 30);
    beast->HomeTile = beast->Tile;
    Entity_List.push_back(beast);
    AutoMap_Pixmap = plat::CreatePixmap(AUTOMAP_SIZE, AUTOMAP_SIZE);

    Save_World();
    const std::string map1 = qvtest::ReadFileText(Cache("home.map"));
    const std::string ent1 = qvtest::ReadFileText(Cache("home.ent"));
    const std::string opq1 = qvtest::ReadFileText(Cache("home.opq"));
    // A second save must give the same bytes, so the first may not have changed anything in the
    // live game that is written out.
    Save_World();
    EXPECT_EQ(qvtest::ReadFileText(Cache("home.map")), map1);
    EXPECT_EQ(qvtest::ReadFileText(Cache("home.ent")), ent1);
    EXPECT_EQ(qvtest::ReadFileText(Cache("home.opq")), opq1);
    // The live map keeps its marks, the player's own among them (the file holds free cells).
    EXPECT_EQ(Map_Tile[100].Barrier, BARRIER_MARK);
    EXPECT_EQ(Map_Tile[101].Barrier, BARRIER_LOW);
    EXPECT_EQ(Map_Tile[Player->Tile].Barrier, BARRIER_PLAYER);

    // Elsewhere, then back by the stored tile (1234: column 34, row 12).
    Place(*Player, 70, 70);
    // The cells are wiped so that what is checked below has to come from home.map; the load must
    // not write this blank map over that file first.
    Map_Tile.assign(MAP_TILES, TTile{});
    std::filesystem::remove(Cache("home.opq"));
    Load_Dungeon_Level("home", 0);
    EXPECT_EQ(Player->Tile, 1234);
    EXPECT_EQ(Player->X, 34);
    EXPECT_EQ(Player->Y, 12);
    EXPECT_EQ(Player->Frame, 11);
    // The handle lies 8 columns left of the player and 18 rows above him: 34 - 8 = 26 and 12 - 18
    // = -6. It may be negative near the map's edge.
    EXPECT_EQ(Global_Map_HandleX, 26);
    EXPECT_EQ(Global_Map_HandleY, -6);
    // Across, -12 - 676 = -688. Down, 26 * -6 / 4 is -39 in whole numbers, and taking that from 0
    // gives 39.
    EXPECT_EQ(PALX_X, -12.0f - 26.0f * 26.0f);
    EXPECT_EQ(PALX_Y, 0.0f - static_cast<float>(26 * -6 / 4));
    // Stored as 0; marked again for the player, so no creature steps onto him.
    EXPECT_EQ(Map_Tile[1234].Barrier, BARRIER_PLAYER);
    EXPECT_EQ(Map_Tile[100].Barrier, BARRIER_FREE);
    EXPECT_EQ(Map_Tile[101].Barrier, BARRIER_LOW);
    EXPECT_EQ(Map_Tile[102].Obj, 300);
    EXPECT_EQ(CheckBit(Map_Tile[102].Flag, TILE_TRAP_KNOWN), 1);
    EXPECT_EQ(Border_Map_South, "south");
    EXPECT_EQ(Sys->AtmosSound, "drip.wav");
    ASSERT_EQ(Ext_Tile_List.size(), 1u);
    EXPECT_EQ(Ext_Tile_List[0]->Condition, 20);
    EXPECT_EQ(Ext_Tile_List[0]->Item[0]->Description, "Random");
    EXPECT_EQ(Ext_Tile_List[0]->Item[0]->Item_Category, 0);
    ASSERT_EQ(Entity_List.size(), 1u);
    EXPECT_EQ(Entity_List.Snapshot()[0]->Current_HP, 7);
    // The cached map lost its automap: it starts from a blank one.
    ASSERT_TRUE(AutoMap_Pixmap);
    EXPECT_EQ(AutoMap_Pixmap->width, AUTOMAP_SIZE);
    EXPECT_EQ(Player_Port_To, 0);
}

TEST_F(MapLoad, PendingDeathsCompleteBeforeTheMapIsWritten) {
    auto dying = std::make_shared<TEntity>();
    dying->ID = NOXIMANDER;
    dying->Current_HP = -2;
    dying->Action = ACTION_DYING;
    Place(*dying, 20, 30);
    Entity_List.push_back(dying);
    // Had the list been written first, home.ent would hold a record with -2 hit points. The file
    // is expected empty because the dying creature leaves the list before that.
    Save_World();
    EXPECT_TRUE(Entity_List.empty());
    EXPECT_EQ(dying->Action, ACTION_NONE);
    EXPECT_TRUE(qvtest::ReadFileText(Cache("home.ent")).empty());
}

// A cached file that is no file the game wrote (a link, a folder, a file far too large)
// is damage, not a missing file: the shipped map is not entered in place of the saved one.
TEST_F(MapLoad, ACachedFileThatIsNoFileIsDamageNotAMissingFile) {
    // The shipped map is found as data/bad.map below the current folder, so the test moves into
    // its own folder and goes back at the end.
    const std::string old_dir = plat::fs::CurrentDir();
    plat::fs::ChangeDir(dir_.Path());
    MapFile shipped = Blank_Map("bad");
    // Both maps have the stem "bad"; their names, "Shipped" and "Map bad", tell which one was
    // entered.
    shipped.Header.Map_Name = "Shipped";
    auto buffer = std::make_shared<plat::BufferStream>();
    plat::LEStream out(buffer);
    Write_MapFile(out, shipped);
    qvtest::WriteFile(dir_ / "data/bad.map", std::string(buffer->Data().begin(), buffer->Data().end()));
    for (const char* part : {"bad.map", "bad.ent"}) {
        for (const auto& kind : qvtest::Hostile_Kinds()) {
            // remove_all, because the round before may have left a folder here, and remove fails
            // on one that is not empty.
            std::filesystem::remove_all(Cache(part));
            Write_Map(Blank_Map("bad"));
            qvtest::Put_Hostile(Cache(part), kind.kind);
            Message_List.clear();
            Load_Dungeon_Level("bad", 0);
            EXPECT_TRUE(Logged("Critical error... 'bad.map' was not found!")) << part << " as " << kind.what;
            EXPECT_EQ(Map_Filename, "home") << part << " as " << kind.what;
        }
    }
    // Without a cached state at all, the shipped map is entered.
    std::filesystem::remove_all(Cache("bad.map"));
    std::filesystem::remove_all(Cache("bad.ent"));
    Load_Dungeon_Level("bad", 0);
    EXPECT_EQ(Map_Name, "Shipped");
    plat::fs::ChangeDir(old_dir);
}

// Names of sounds from a saved map's header and from a script are plain file names: a
// path in one is never opened, and the sound is simply not there.
TEST_F(MapLoad, ASoundNamedByAMapOrAScriptNeverLeavesItsFolder) {
    // Three ways out of a folder: climbing with slashes, an absolute path, and climbing with
    // backslashes.
    const std::vector<std::string> hostile = {"../../../../etc/passwd", "/dev/zero", "..\\..\\x.wav"};
    std::vector<std::string> opened;
    // Collects the path of each file the platform layer reports as opened, so the test judges what
    // was tried and not just whether a sound was there.
    plat::SetFileOpenObserver([&](const std::string& path) { opened.push_back(path); });
    for (const std::string& name : hostile) {
        MapFile m = Blank_Map("haunt");
        // The plain name beside the bad one proves at the end that the observer is at work;
        // without it an empty list would pass all the path checks.
        m.Header.Music_Track_Name = {name, "plain.ogg"};
        m.Header.AtmosSound = name;
        Write_Map(m);
        Map_Filename = "home";
        Load_Dungeon_Level("haunt", 0);
        ASSERT_EQ(Map_Filename, "haunt") << name;
        EXPECT_FALSE(Sys->Game_Atmosphere) << name;
        Parse_Script("sound " + name + " sound (" + name + ")", Player->Tile, 0, 0);
        PREPSFX(name);
        SFX(name);
    }
    // The observer holds a reference to the local list, so it has to go before the list does.
    plat::SetFileOpenObserver(nullptr);
    bool plain_seen = false;
    for (const std::string& path : opened) {
        plain_seen = plain_seen || path == "music/plain.ogg";
        EXPECT_EQ(path.find("etc/passwd"), std::string::npos) << path;
        EXPECT_EQ(path.find("dev/zero"), std::string::npos) << path;
        EXPECT_EQ(path.find(".."), std::string::npos) << path;
    }
    // The seam saw the sounds that were asked for by plain names.
    EXPECT_TRUE(plain_seen);
}

} // namespace
