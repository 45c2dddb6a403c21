// The renderer tests: a system object with the full-detail view window, a player without
// light standing at rest, an empty map, a headless display in raster-off mode, and small
// named pictures in place of the game's sheets, so that the draw log tells each sheet by
// its name. The view handle is (10, 20): every cell of the window lies on the map.
#pragma once

#include "creatures/entity.h"
#include "platform/gfx.h"
#include "render/game_screen.h"
#include "render/render_frame.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "tests/support/game_test.h"
#include "ui/pointer.h"
#include "world/map_model.h"

#include <memory>
#include <string>
#include <vector>

namespace qvtest {

class RenderTest : public GameTest {
protected:
    RenderTest() {
        if (!plat::gfx::DisplayOpen()) plat::gfx::OpenDisplay(800, 600, 0, 0);
        plat::gfx::SetRasterEnabled(false);
        plat::gfx::ResetDrawState();
        qv::Sys = std::make_shared<qv::TSystem>();
        qv::Sys->RendXmin = qv::REND_X_MIN;
        qv::Sys->RendXmax = qv::REND_X_MAX;
        qv::Sys->RendYmin = qv::REND_Y_MIN;
        qv::Sys->RendYmax = qv::REND_Y_MAX;
        qv::Player = std::make_shared<qv::TEntity>();
        qv::Global_Map_HandleX = 10;
        qv::Global_Map_HandleY = 20;
        qv::Pointer.Focus = qv::FOCUS_MAP;
        qv::Pointer.Tile = -1;
        saved_ = {qv::Iso_Tileset_Base, qv::Water_Anim, qv::Iso_Tileset_Base_Decal, qv::Iso_Grid,
                  qv::Iso_Tileset_Base_Decal_B};
        qv::Iso_Tileset_Base = Sheet("floor", 148);
        qv::Water_Anim = Sheet("water", 20);
        qv::Iso_Tileset_Base_Decal = Sheet("decal", 192);
        qv::Iso_Tileset_Base_Decal_B = Sheet("decal_b", 28);
        qv::Iso_Grid = Sheet("grid", 1);
        plat::gfx::StartDrawLog();
        plat::gfx::ClearDrawLog();
    }
    ~RenderTest() override {
        plat::gfx::StopDrawLog();
        plat::gfx::ClearDrawLog();
        plat::gfx::SetRasterEnabled(true);
        plat::gfx::ResetDrawState();
        qv::Iso_Tileset_Base = saved_[0];
        qv::Water_Anim = saved_[1];
        qv::Iso_Tileset_Base_Decal = saved_[2];
        qv::Iso_Grid = saved_[3];
        qv::Iso_Tileset_Base_Decal_B = saved_[4];
    }

    // A strip of 52 x 26 cells under a name of its own.
    static plat::gfx::ImagePtr Sheet(const std::string& name, int cells) {
        auto img = plat::gfx::CreateImage(52, 26, cells);
        img->name = name;
        return img;
    }

    // The map cell that view cell (c, r) shows.
    static qv::TTile& View(int c, int r) {
        return qv::Map_Tile[qv::TileAt(qv::Global_Map_HandleX + c, qv::Global_Map_HandleY + r)];
    }
    static int ViewTile(int c, int r) { return qv::TileAt(qv::Global_Map_HandleX + c, qv::Global_Map_HandleY + r); }

    // The image draws of the log, in order.
    static std::vector<plat::gfx::DrawCall> Images() {
        std::vector<plat::gfx::DrawCall> out;
        for (const auto& d : plat::gfx::DrawLog())
            if (d.kind == plat::gfx::DrawKind::Image) out.push_back(d);
        return out;
    }

    static int Packed(int r, int g, int b) { return (r << 16) | (g << 8) | b; }

    std::vector<plat::gfx::ImagePtr> saved_;
};

} // namespace qvtest
