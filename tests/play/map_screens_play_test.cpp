// Pictures of the shipped world for anyone to look at without playing: for every row of
// map_screens.txt the map is entered as the game enters it ("map_port"), the player is put
// on the row's tile ("move_player"; on the free cell nearest to it when the tile is taken),
// one frame is drawn with the rasteriser on and written to <build>/screens/<stem>/<place>.png.
// A row whose map is not shipped or whose tile is no cell of it fails, as does one that
// finds no cell to stand on near its tile.
#include "creatures/entity.h"
#include "persistence/map_load.h"
#include "platform/gfx.h"
#include "platform/pixmap.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "script/script.h"
#include "shell/system.h"
#include "tests/play/play_run.h"
#include "tests/play/shipped_maps.h"
#include "tests/support/content_skip.h"
#include "tests/support/golden_picture.h"
#include "ui/pointer.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace qv;
namespace gfx = plat::gfx;

struct Place {
    std::string stem;
    int tile = -1;
    std::string name;
    int line = 0;
};

// The table's rows; a row it cannot read comes back with tile -1 and its line.
std::vector<Place> Read_Places(const std::string& path) {
    std::vector<Place> places;
    std::ifstream in(path);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        if (text.empty() || text[0] == '#') continue;
        std::istringstream words(text);
        Place p;
        p.line = line;
        std::string tile;
        words >> p.stem >> tile;
        std::getline(words >> std::ws, p.name);
        if (!tile.empty() && std::all_of(tile.begin(), tile.end(), [](unsigned char c) { return std::isdigit(c); }) &&
            tile.size() < 9)
            p.tile = std::stoi(tile);
        places.push_back(p);
    }
    return places;
}

// The picture's file name: the place's name in small letters, apostrophes dropped, every
// run of other signs one underscore ("Owl's Roost Tavern": owls_roost_tavern.png).
std::string File_Name(const std::string& name) {
    std::string out;
    for (unsigned char c : name) {
        if (c == '\'') continue;
        if (std::isalnum(c))
            out += static_cast<char>(std::tolower(c));
        else if (!out.empty() && out.back() != '_')
            out += '_';
    }
    return out + ".png";
}

bool Taken(int tile) {
    for (const auto& e : Entity_List)
        if (e->Tile == tile) return true;
    return false;
}

// The free cell nearest on the screen to `tile`, within six rows' and three columns' reach;
// -1 when there is none.
int Nearest_Free_Cell(int tile) {
    const auto screen = [](int t, int& x, int& y) {
        x = TileColumn(t) * 52 + (TileRow(t) % 2) * 26;
        y = TileRow(t) * 13;
    };
    int tx, ty;
    screen(tile, tx, ty);
    int best = -1;
    long best_d = 0;
    for (int r = std::max(0, TileRow(tile) - 12); r <= std::min(MAP_HEIGHT - 1, TileRow(tile) + 12); ++r)
        for (int c = std::max(0, TileColumn(tile) - 3); c <= std::min(MAP_WIDTH - 1, TileColumn(tile) + 3); ++c) {
            const int t = TileAt(c, r);
            if (Map_Tile[t].Base == 0 || !qvtest::Standable(t) || Map_Tile[t].Tile_Code == TCODE_DOOR || Taken(t))
                continue;
            int x, y;
            screen(t, x, y);
            const long d = static_cast<long>(x - tx) * (x - tx) + static_cast<long>(y - ty) * (y - ty);
            if (best < 0 || d < best_d) {
                best = t;
                best_d = d;
            }
        }
    return best;
}

TEST(PlayMapScreens, EveryPlaceOfTheTableIsDrawnWhereAPlayerStandsThere) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    const std::string table = std::string(QV_SOURCE_DIR) + "/tests/play/map_screens.txt";
    const std::vector<Place> places = Read_Places(table);
    ASSERT_FALSE(places.empty()) << table;

    qvtest::GameRun run(35);
    ASSERT_TRUE(run.in_game_folder);
    ASSERT_TRUE(qvtest::Quick_Start());
    ASSERT_TRUE(Player);
    const std::vector<std::string> stems = qvtest::Shipped_Map_Stems();
    // Midday on a still clock, the pointer resting on the side panel where it picks nothing.
    run.clock.Set(60'000);
    Sys->MilliStart = 60'000;
    Sys->TGTicks = 0;
    Pointer.X = 700;
    Pointer.Y = 300;

    const std::filesystem::path out = std::filesystem::path(QV_BINARY_DIR) / "screens";
    std::set<std::string> written;
    for (const Place& p : places) {
        const std::string row = table + ":" + std::to_string(p.line) + ": ";
        if (std::find(stems.begin(), stems.end(), p.stem) == stems.end()) {
            ADD_FAILURE() << row << "no shipped map \"" << p.stem << "\"";
            continue;
        }
        if (!ValidTile(p.tile) || p.name.empty()) {
            ADD_FAILURE() << row << "no tile of the map and a place's name after the stem";
            continue;
        }
        const std::string file = p.stem + "/" + File_Name(p.name);
        if (!written.insert(file).second) {
            ADD_FAILURE() << row << "a second place of the name \"" << p.name << "\"";
            continue;
        }
        if (Map_Filename != p.stem) Parse_Script("map_port " + p.stem, Player->Tile, 0, 0);
        ASSERT_EQ(Map_Filename, p.stem) << row;
        const int stand = Nearest_Free_Cell(p.tile);
        if (stand < 0) {
            ADD_FAILURE() << row << "no free cell near " << p.tile;
            continue;
        }
        Parse_Script("move_player " + std::to_string(stand), Player->Tile, 0, 0);
        ASSERT_EQ(Player->Tile, stand) << row;
        Player->Action = ACTION_READY;
        Sys->Update_Map_Color();
        Pointer.Tile = -1;
        Pointer.Focus = FOCUS_NONE;

        gfx::SetRasterEnabled(true);
        ASSERT_EQ(Draw_Game_Screen(), 0) << row;
        const plat::PixmapPtr frame = qvtest::GrabFrame();
        gfx::SetRasterEnabled(false);
        ASSERT_TRUE(frame) << row;
        // The map view shows a place, not an empty screen: many colours across it.
        std::set<std::uint32_t> colours;
        for (int y = 0; y < 450; y += 3)
            for (int x = 0; x < 570; x += 3) colours.insert(frame->At(x, y) & 0xFFFFFFu);
        EXPECT_GT(colours.size(), 64u) << row << p.name << " draws an almost empty view";
        std::filesystem::create_directories(out / p.stem);
        EXPECT_TRUE(plat::SavePixmapPNG(*frame, (out / file).string(), 3)) << row << "cannot write " << file;
    }
}

} // namespace
