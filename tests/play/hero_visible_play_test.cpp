// The hero stays in sight on every shipped map: stood on each cell he can walk to, drawn
// by the game's own object pass with the rasteriser on, at least a fifth of his figure's
// pixels show through what the pass draws over him (the walls, trees, doors and decals of
// the cells in front of him). The figure is drawn as a silhouette of one colour that no
// picture of the map has, every cell in full light; a pixel shows while it keeps most of
// that colour (a shadow or the soft edge of a picture over it leaves it in sight).
// Creatures are taken off the map: they move, the map's own things do not. Doors stand
// open, as he leaves them behind him when he walks through; then each door is shut in
// turn, as he shuts it behind him, and the cells round it are tried again.
#include "animation/overlay_layers.h"
#include "creatures/entity.h"
#include "creatures/entity_list.h"
#include "creatures/entity_support.h"
#include "items/item.h"
#include "persistence/map_load.h"
#include "platform/gfx.h"
#include "platform/pixmap.h"
#include "render/frame_setup.h"
#include "render/game_screen.h"
#include "render/object_pass.h"
#include "render/object_pictures.h"
#include "render/player_figure.h"
#include "render/render_frame.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "tests/play/play_run.h"
#include "tests/play/shipped_maps.h"
#include "tests/support/content_skip.h"
#include "ui/pointer.h"
#include "world/alter_map.h"
#include "world/map_geometry.h"
#include "world/map_model.h"
#include "world/walking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace qv;
namespace gfx = plat::gfx;

constexpr std::uint32_t SILHOUETTE = 0xFFFF00FFu; // pure magenta, opaque
constexpr int FIGURE_W = 52, FIGURE_H = 52;
constexpr int FIGURE_TOP = PLAYER_FIGURE_Y - 26; // the body's handle lies 26 pixels down
// Facing south, standing: the figure a player sees most.
constexpr int FACING = DIR_S, FRAME = 11;
constexpr int SHOWN_SHARE_MIN_PERCENT = 20;

// The view cells whose pictures can reach the figure once it is drawn: its own row from
// its own column on, and the rows below it down to where a tree's top (104 pixels above its
// cell) no longer reaches the figure's feet. The rows above are drawn before him.
constexpr int VIEW_X_MIN = 5, VIEW_X_MAX = 11, VIEW_Y_MIN = 18, VIEW_Y_MAX = 28;

// The body frame as a silhouette: its pixels of alpha 128 or more in the one colour, the
// rest clear; every other frame empty.
gfx::ImagePtr Silhouette_Of(const gfx::Image& body, int frame, int& pixels) {
    auto sheet = gfx::CreateImage(body.width, body.height, body.frames);
    const plat::Pixmap& from = *body.cells[static_cast<std::size_t>(frame)];
    plat::Pixmap& to = *sheet->cells[static_cast<std::size_t>(frame)];
    to.has_alpha = true;
    pixels = 0;
    for (int y = 0; y < body.height; ++y)
        for (int x = 0; x < body.width; ++x) {
            const bool solid = (from.At(x, y) >> 24) >= 128;
            to.At(x, y) = solid ? SILHOUETTE : 0u;
            pixels += solid ? 1 : 0;
        }
    sheet->handle_x = body.handle_x;
    sheet->handle_y = body.handle_y;
    sheet->name = "silhouette";
    sheet->Invalidate();
    return sheet;
}

// Everything the figure wears put aside, and back afterwards.
struct Bare_Figure {
    int kinds[6] = {COL_Helm, COL_Torso, COL_Legs, COL_Boots, COL_Weapon, COL_Shield};
    std::string cloak = Player_Inventory[SLOT_CLOAK] ? Player_Inventory[SLOT_CLOAK]->Description : "";
    gfx::ImagePtr body = Player_GFX;
    Bare_Figure() {
        COL_Helm = COL_Torso = COL_Legs = COL_Boots = COL_Weapon = COL_Shield = 0;
        if (Player_Inventory[SLOT_CLOAK]) Player_Inventory[SLOT_CLOAK]->Description.clear();
    }
    ~Bare_Figure() {
        COL_Helm = kinds[0];
        COL_Torso = kinds[1];
        COL_Legs = kinds[2];
        COL_Boots = kinds[3];
        COL_Weapon = kinds[4];
        COL_Shield = kinds[5];
        if (Player_Inventory[SLOT_CLOAK]) Player_Inventory[SLOT_CLOAK]->Description = cloak;
        Player_GFX = body;
    }
};

// The share of the figure that shows with the player on `tile`, in percent.
int Shown_Percent(int tile, int figure_pixels) {
    Player->X = TileColumn(tile);
    Player->Y = TileRow(tile);
    Player->Tile = tile;
    Global_Map_HandleX = Player->X - 8;
    Global_Map_HandleY = Player->Y - 18;
    Frame_Setup();
    TRender_Frame& frame = Render_Frame;
    // Full light on every cell the pass visits: the figure keeps its colour.
    for (int r = frame.View_Ymin; r <= frame.View_Ymax; ++r)
        for (int c = frame.View_Xmin; c <= frame.View_Xmax; ++c) {
            const TView_Cell cell = Make_View_Cell(frame, c, r);
            Map_Tile[cell.Cell_Tile].Shader = 0xFFFFFF;
        }
    gfx::SetBlend(gfx::SOLIDBLEND);
    gfx::SetColor(0, 0, 0);
    gfx::DrawRect(PLAYER_FIGURE_X, FIGURE_TOP, FIGURE_W, FIGURE_H);
    gfx::SetBlend(gfx::ALPHABLEND);
    gfx::SetAlpha(1.0f);
    Object_Pass(frame);
    const plat::PixmapPtr seen = gfx::GrabPixmap(PLAYER_FIGURE_X, FIGURE_TOP, FIGURE_W, FIGURE_H);
    int shown = 0;
    for (int y = 0; y < FIGURE_H; ++y)
        for (int x = 0; x < FIGURE_W; ++x) {
            const std::uint32_t p = seen->At(x, y);
            const bool figure = (p >> 16 & 0xFFu) >= 128 && (p >> 8 & 0xFFu) < 128 && (p & 0xFFu) >= 128;
            shown += figure ? 1 : 0;
        }
    return 100 * shown / figure_pixels;
}

// The player made ready to be measured: standing, facing south, unlit, his body a
// silhouette and the view narrowed to the cells that can cover him. The number of the
// silhouette's pixels.
int Silhouette_Player() {
    Player->Facing = FACING;
    Player->Frame = FRAME;
    Player->Travel_Dir = 0;
    Player->Action = ACTION_READY;
    Player->Light = 0;
    for (int& e : Player->Effect) e = 0;
    int figure_pixels = 0;
    Player_GFX = Silhouette_Of(*Player_GFX, FRAME + 27 * (FACING - 1), figure_pixels);
    Sys->RendXOffset = 0;
    Sys->RendXmin = VIEW_X_MIN;
    Sys->RendXmax = VIEW_X_MAX;
    Sys->RendYmin = VIEW_Y_MIN;
    Sys->RendYmax = VIEW_Y_MAX;
    Pointer.X = 700;
    Pointer.Y = 300;
    gfx::SetRasterEnabled(true);
    return figure_pixels;
}

TEST(PlayHeroVisible, AFifthOfTheFigureShowsOnEveryCellHeCanReachOnEveryShippedMap) {
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::GameRun run(35);
    ASSERT_TRUE(run.in_game_folder);
    ASSERT_TRUE(qvtest::Quick_Start());
    ASSERT_TRUE(Player && Player_GFX);

    const std::vector<std::string> stems = qvtest::Shipped_Map_Stems();
    ASSERT_FALSE(stems.empty());
    // Where each map is entered: its own start, beside each of its portals (where the way
    // back arrives), and wherever a portal of another map puts him.
    std::vector<std::vector<int>> entries(stems.size());
    for (std::size_t m = 0; m < stems.size(); ++m) {
        Player_Port_To = 0;
        Load_Dungeon_Level(stems[m], 0);
        ASSERT_EQ(Map_Filename, stems[m]);
        entries[m].push_back(Player->Tile);
        for (const qvtest::Portal& p : qvtest::Portals_Here()) {
            for (int d = DIR_N; d <= DIR_NW; ++d) entries[m].push_back(qvtest::Neighbour(p.tile, d));
            for (std::size_t n = 0; n < stems.size(); ++n)
                if (stems[n] == p.target && p.arrival > 0) entries[n].push_back(p.arrival);
        }
    }

    const Bare_Figure bare;
    const int figure_pixels = Silhouette_Player();
    ASSERT_GT(figure_pixels, 200);
    for (std::size_t m = 0; m < stems.size(); ++m) {
        Player_Port_To = 0;
        Load_Dungeon_Level(stems[m], 0);
        // The map's own things only, its doors open.
        Entity_List.clear();
        const std::vector<TTInfoPtr> records = Ext_Tile_List;
        for (const TTInfoPtr& r : records)
            if (Map_Tile[r->Tile].Tile_Code == TCODE_DOOR && r->State == STATE_CLOSED)
                Alter_Map(MAP_DOOR_OPEN, r->Tile, r);
        const std::vector<int> cells = qvtest::Reachable_Cells(entries[m]);
        EXPECT_GT(cells.size(), 50u) << stems[m];
        std::ostringstream hidden;
        int failures = 0;
        for (int t : cells) {
            const int shown = Shown_Percent(t, figure_pixels);
            if (shown >= SHOWN_SHARE_MIN_PERCENT) continue;
            if (++failures <= 400) hidden << " (" << TileColumn(t) << "," << TileRow(t) << ")" << shown << "%";
        }
        EXPECT_EQ(failures, 0) << "map \"" << stems[m] << "\": " << failures << " of " << cells.size()
                               << " cells he can reach hide him (column, row, share shown):" << hidden.str();

        // Each door shut again, as he shuts it behind him: the cells round it still show him.
        std::ostringstream behind;
        failures = 0;
        for (const TTInfoPtr& r : records) {
            if (Map_Tile[r->Tile].Tile_Code != TCODE_DOOR || r->State != STATE_OPEN) continue;
            Alter_Map(MAP_DOOR_CLOSE, r->Tile, r);
            for (int d = DIR_N; d <= DIR_NW; ++d) {
                const int t = qvtest::Neighbour(r->Tile, d);
                if (t < 0 || !std::binary_search(cells.begin(), cells.end(), t) || Map_Tile[t].Tile_Code == TCODE_DOOR)
                    continue;
                const int shown = Shown_Percent(t, figure_pixels);
                if (shown >= SHOWN_SHARE_MIN_PERCENT) continue;
                ++failures;
                behind << " (" << TileColumn(t) << "," << TileRow(t) << ") by the door (" << TileColumn(r->Tile) << ","
                       << TileRow(r->Tile) << ") " << shown << "%";
            }
            Alter_Map(MAP_DOOR_OPEN, r->Tile, r);
        }
        EXPECT_EQ(failures, 0) << "map \"" << stems[m] << "\": cells beside a shut door hide him (column, row, "
                               << "share shown):" << behind.str();
    }
}

TEST(PlayHeroVisible, AThirdOfTheFigureShowsJustNorthOfEveryTree) {
    // The tree on the cell straight below him on the screen (two rows south) or on either
    // lower side (one row south) is drawn after him. Only its trunk is in front of his legs
    // and waist there, its leaves no lower than the oak's crown, so at least a third of him
    // shows past each kind.
    QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
    qvtest::GameRun run(35);
    ASSERT_TRUE(run.in_game_folder);
    ASSERT_TRUE(qvtest::Quick_Start());
    ASSERT_TRUE(Player && Player_GFX);
    Entity_List.clear();
    // Open ground round him: nothing but the one tree in front of him.
    const int at = 50 + 100 * 100;
    for (int row = TileRow(at) - 30; row <= TileRow(at) + 30; ++row)
        for (int col = TileColumn(at) - 12; col <= TileColumn(at) + 12; ++col) {
            TTile& cell = Map_Tile[static_cast<std::size_t>(col + 100 * row)];
            cell.Obj = 0;
            cell.Obj_Decal = 0;
            cell.Flag = 0;
        }
    const Bare_Figure bare;
    const int figure_pixels = Silhouette_Player();
    ASSERT_GT(figure_pixels, 200);
    for (int tree = OBJ_SHEET_C_LAST + 1; tree <= OBJ_TREE_LAST; ++tree)
        for (int d : {DIR_S, DIR_SE, DIR_SW}) {
            const int in_front = qvtest::Neighbour(at, d);
            Map_Tile[static_cast<std::size_t>(in_front)].Obj = tree;
            EXPECT_GE(Shown_Percent(at, figure_pixels), 30) << "tree " << tree << " on the side " << d;
            Map_Tile[static_cast<std::size_t>(in_front)].Obj = 0;
        }
}

} // namespace
