// The object pass tests: the renderer fixture with named pictures in place of the object
// sheets, the trees, the object decals and the torch flame, an ambient light of
// (200, 120, 40) on every cell, and a frame that advances no animation phase.
#pragma once

#include "tests/render/render_fixture.h"

#include <tuple>

namespace qvtest {

class ObjectTest : public RenderTest {
protected:
    ObjectTest() {
        saved_objects_ = {qv::Iso_Tileset_Obj_A,     qv::Iso_Tileset_Obj_B, qv::Iso_Tileset_Obj_C,
                          qv::Iso_Tileset_Obj_Decal, qv::Iso_Trees,         qv::Torch_Flame,
                          qv::Iso_Tileset_Obj_D,     qv::Iso_Tileset_Obj_E, qv::Iso_Tileset_Obj_Decal_B};
        saved_flame_cycle_ = qv::Flame_Cycle;
        qv::Iso_Tileset_Obj_A = Strip("obj_a", 52, 52, 96);
        qv::Iso_Tileset_Obj_B = Strip("obj_b", 52, 78, 60);
        qv::Iso_Tileset_Obj_C = Strip("obj_c", 52, 78, 60);
        qv::Iso_Tileset_Obj_D = Strip("obj_d", 52, 78, 30);
        qv::Iso_Tileset_Obj_E = Strip("obj_e", 52, 130, 4);
        qv::Iso_Tileset_Obj_Decal_B = Strip("obj_decal_b", 52, 130, 30);
        qv::Iso_Tileset_Obj_Decal = Strip("obj_decal", 52, 78, 60);
        qv::Iso_Trees = Strip("trees", 52, 130, 5);
        qv::Torch_Flame = Strip("flame", 18, 30, 10);
        plat::gfx::SetImageHandle(qv::Torch_Flame, 9, 30);
        qv::Sys->TGTicks = 1; // not a phase frame: Flame_Cycle stays as a test sets it
        qv::Flame_Cycle = 2;
        qv::Sys->Map_Coloration = Packed(200, 120, 40);
    }
    ~ObjectTest() override {
        qv::Iso_Tileset_Obj_A = saved_objects_[0];
        qv::Iso_Tileset_Obj_B = saved_objects_[1];
        qv::Iso_Tileset_Obj_C = saved_objects_[2];
        qv::Iso_Tileset_Obj_Decal = saved_objects_[3];
        qv::Iso_Trees = saved_objects_[4];
        qv::Torch_Flame = saved_objects_[5];
        qv::Iso_Tileset_Obj_D = saved_objects_[6];
        qv::Iso_Tileset_Obj_E = saved_objects_[7];
        qv::Iso_Tileset_Obj_Decal_B = saved_objects_[8];
        qv::Flame_Cycle = saved_flame_cycle_;
    }

    static plat::gfx::ImagePtr Strip(const std::string& name, int w, int h, int cells) {
        auto img = plat::gfx::CreateImage(w, h, cells);
        img->name = name;
        return img;
    }

    // Makes a cell of a sheet solid, but for one transparent pixel at (hx, hy) of the cell.
    static void Solid(const plat::gfx::ImagePtr& img, int frame, int hx = -1, int hy = -1) {
        plat::Pixmap& pm = *img->cells[frame];
        for (auto& p : pm.pixels) p = 0xFF808080u;
        if (hx >= 0) pm.At(hx, hy) = 0x7F808080u; // alpha 127: just below solid
        pm.Changed();
        img->Invalidate();
    }

    // A draw of one of the object pass's pictures: name, frame, x, y, colour, alpha, blend.
    using Draw = std::tuple<std::string, int, float, float, int, int, int, float, plat::gfx::Blend>;
    static std::vector<Draw> ObjectDraws() {
        std::vector<Draw> out;
        for (const auto& d : Images()) {
            const std::string name(d.name);
            if (name == "obj_a" || name == "obj_b" || name == "obj_c" || name == "obj_d" || name == "obj_e" ||
                name == "obj_decal" || name == "obj_decal_b" || name == "trees" || name == "flame")
                out.emplace_back(name, d.frame, d.x, d.y, d.r, d.g, d.b, d.alpha, d.blend);
        }
        return out;
    }

    static constexpr plat::gfx::Blend ALPHA = plat::gfx::ALPHABLEND;
    static constexpr plat::gfx::Blend LIGHT = plat::gfx::LIGHTBLEND;

    std::vector<plat::gfx::ImagePtr> saved_objects_;
    int saved_flame_cycle_ = 0;
};

} // namespace qvtest
