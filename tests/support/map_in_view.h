// The map seen behind the screens and short sequences that present frames from inside the
// game (mini-games, blasts, deaths, the torch, dialogs): the standing view window on the
// system object, the view on the player, and a floor sheet under a name of its own with
// floor under the player, so that the draw log shows whether each presented frame drew
// the map. The floor sheet the game had is put back afterwards.
#pragma once

#include "content/catalogue.h"
#include "creatures/entity.h"
#include "platform/gfx.h"
#include "render/game_screen.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "world/map_model.h"

#include <string_view>

namespace qvtest {

// The standing view window of full detail, as start-up gives it.
inline void Use_Standing_View_Window(qv::TSystem& sys) {
    sys.RendXmin = qv::REND_X_MIN;
    sys.RendXmax = qv::REND_X_MAX;
    sys.RendYmin = qv::REND_Y_MIN;
    sys.RendYmax = qv::REND_Y_MAX;
}

// The view handle on the player: he stands on view cell (8, 18).
inline void View_On_Player() {
    if (!qv::Player) return;
    qv::Global_Map_HandleX = qv::Player->X - 8;
    qv::Global_Map_HandleY = qv::Player->Y - 18;
}

class MapInView {
public:
    static constexpr std::string_view FLOOR_SHEET = "map floor";
    // The top-left corner of the player's floor tile at rest with the view unshifted:
    // view cell (8, 18) lies at 52 x 8 - 156 = 260 and 13 x 18 = 234.
    static constexpr float PLAYER_CELL_X = 260;
    static constexpr float PLAYER_CELL_Y = 234;

    // The sheet in place and the draw log started, empty.
    MapInView() : saved_(qv::Iso_Tileset_Base) {
        auto sheet = plat::gfx::CreateImage(qv::PIC_ISO_TILESET_BASE.cell_w, qv::PIC_ISO_TILESET_BASE.cell_h,
                                            qv::PIC_ISO_TILESET_BASE.cells);
        sheet->name = FLOOR_SHEET;
        qv::Iso_Tileset_Base = sheet;
        plat::gfx::StartDrawLog();
        plat::gfx::ClearDrawLog();
    }
    ~MapInView() {
        plat::gfx::StopDrawLog();
        plat::gfx::ClearDrawLog();
        qv::Iso_Tileset_Base = saved_;
    }
    MapInView(const MapInView&) = delete;
    MapInView& operator=(const MapInView&) = delete;

    // The first floor of the sheet under the player, the view on him in the standing
    // window. Call again after the player moves or the map is cleared.
    static void Floor_Under_Player() {
        if (qv::Sys) Use_Standing_View_Window(*qv::Sys);
        View_On_Player();
        if (qv::Player && qv::ValidTile(qv::Player->Tile))
            qv::Map_Tile[qv::Player->Tile].Base = qv::PIC_ISO_TILESET_BASE.first;
    }

    // The frames presented since the log was last cleared.
    static int Frames_Presented() {
        int n = 0;
        for (const auto& d : plat::gfx::DrawLog()) n += d.kind == plat::gfx::DrawKind::Flip ? 1 : 0;
        return n;
    }
    // Of those, the frames that drew the floor under the player where the view shows him
    // (x includes the view's shift, which the pack window gives).
    static int Map_Frames_Presented() {
        const float x = PLAYER_CELL_X + (qv::Sys ? static_cast<float>(qv::Sys->RendXOffset) : 0.0f);
        int n = 0;
        bool floor = false;
        for (const auto& d : plat::gfx::DrawLog()) {
            if (d.kind == plat::gfx::DrawKind::Image && d.name == FLOOR_SHEET && d.x == x && d.y == PLAYER_CELL_Y)
                floor = true;
            if (d.kind == plat::gfx::DrawKind::Flip) {
                n += floor ? 1 : 0;
                floor = false;
            }
        }
        return n;
    }

private:
    plat::gfx::ImagePtr saved_;
};

} // namespace qvtest
