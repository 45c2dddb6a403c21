// The renderer tests of creatures and the player figure: on top of RenderTest, named
// fixture sheets for the ring, the pointer's pixel, the entangle overlay, the player's body,
// cloak and equipment layers, the flame and the first object sheet, and sprite sheets whose
// every pixel is solid but one, so that picking can be tested on both sides.
#pragma once

#include "animation/overlay_layers.h"
#include "creatures/entity_support.h"
#include "items/item.h"
#include "render/object_pass.h"
#include "shell/framework/tw_framework.h"
#include "tests/render/render_fixture.h"

#include <cstdint>
#include <tuple>

namespace qvtest {

class FigureTest : public RenderTest {
protected:
    FigureTest() {
        namespace gfx = plat::gfx;
        kept_ = {qv::Reticle, qv::PixelPoint, qv::Player_GFX, qv::OL_CLOAK, qv::Torch_Flame, qv::Iso_Tileset_Obj_A};
        kept_fx_ = qv::FX_Bitmap;
        qv::Reticle = Named(gfx::CreateImage(52, 25, 5), "reticle");
        qv::PixelPoint = Named(Solid(1, 1, 1), "pixel");
        qv::Player_GFX = Figure("body", 216);
        qv::OL_CLOAK = Figure("cloak", 216);
        qv::Torch_Flame = Named(gfx::CreateImage(18, 30, 10), "flame");
        gfx::SetImageHandle(qv::Torch_Flame, 9, 30);
        qv::Iso_Tileset_Obj_A = Named(gfx::CreateImage(52, 52, 96), "objA");
        qv::FX_Bitmap.assign(qv::FX_BITMAPS, nullptr);
        qv::FX_Bitmap[11] = Named(gfx::CreateImage(52, 52, 1), "entangle");
        qv::Player->Facing = 4;
        qv::Player->Frame = 12;
        qv::Player->Current_HP = 10;
        qv::Player->Action = qv::ACTION_READY;
        qv::Player->Tile = ViewTile(8, 18);
    }
    ~FigureTest() override {
        qv::Reticle = kept_[0];
        qv::PixelPoint = kept_[1];
        qv::Player_GFX = kept_[2];
        qv::OL_CLOAK = kept_[3];
        qv::Torch_Flame = kept_[4];
        qv::Iso_Tileset_Obj_A = kept_[5];
        qv::FX_Bitmap = kept_fx_;
        qv::Reset_Overlay_State();
    }

    static plat::gfx::ImagePtr Named(plat::gfx::ImagePtr img, const std::string& name) {
        img->name = name;
        return img;
    }
    // Cells of w x h whose every pixel is opaque.
    static plat::gfx::ImagePtr Solid(int w, int h, int frames) {
        auto img = plat::gfx::CreateImage(w, h, frames);
        for (auto& cell : img->cells)
            for (auto& p : cell->pixels) p = 0xFF808080u;
        return img;
    }
    // A body-like sheet of 52 x 52 cells with its handle at (0, 26).
    static plat::gfx::ImagePtr Figure(const std::string& name, int frames, int w = 52, int h = 52, float hx = 0,
                                      float hy = 26) {
        auto img = Named(plat::gfx::CreateImage(w, h, frames), name);
        plat::gfx::SetImageHandle(img, hx, hy);
        return img;
    }
    // A creature sheet of Directions x FrameCount solid cells, one pixel of every cell clear.
    static plat::gfx::ImagePtr Creature_Sheet(const std::string& name, int w, int h, int frames, int clear_x,
                                              int clear_y) {
        auto img = Named(Solid(w, h, frames), name);
        for (auto& cell : img->cells) cell->At(clear_x, clear_y) = 0x7F808080u; // below the solid alpha 128
        return img;
    }

    // A creature on view cell (c, r), standing at rest, marked on its tile.
    static qv::TEntityPtr Creature_At(int c, int r, int gfx, int id = 1) {
        auto e = std::make_shared<qv::TEntity>();
        e->ID = id;
        e->GFX = gfx;
        e->Directions = 8;
        e->FrameCount = 15;
        e->Facing = 1;
        e->Frame = 0;
        e->Tile = ViewTile(c, r);
        qv::SetBit(View(c, r).Flag, qv::TILE_OCCUPIED);
        qv::Entity_List.push_back(e);
        return e;
    }

    // The object pass's context of view cell (c, r) at a given screen position.
    static qv::TObject_Cell Cell_At(int c, int r, int x, int y) {
        qv::TObject_Cell cell;
        static_cast<qv::TView_Cell&>(cell) = qv::Make_View_Cell(qv::Render_Frame, c, r);
        cell.Cell_X = x;
        cell.Cell_Y = y;
        return cell;
    }

    static void Wear_Cloak() {
        auto cloak = std::make_shared<qv::TItem>();
        cloak->Description = "Cloak";
        qv::Player_Inventory[qv::SLOT_CLOAK] = cloak;
    }

    // Picture, frame, x, y, colour, alpha, light blending: what a figure test reads of a draw.
    using Draw = std::tuple<std::string, int, float, float, int, int, int, float, bool>;
    static std::vector<Draw> Draws() {
        std::vector<Draw> out;
        for (const auto& d : Images())
            out.emplace_back(std::string(d.name), d.frame, d.x, d.y, d.r, d.g, d.b, d.alpha,
                             d.blend == plat::gfx::LIGHTBLEND);
        return out;
    }

    std::vector<plat::gfx::ImagePtr> kept_;
    std::vector<plat::gfx::ImagePtr> kept_fx_;
};

} // namespace qvtest
