// Small named pictures in place of the fire and particle sheets for as long as the object
// lives, so that the draw log tells each by its name: "fx0" to "fx15" for the particle
// table, "digits" for the tiny numbers, "fire" and "flame" for the flames.
#pragma once

#include "platform/gfx.h"
#include "shell/startup_assets.h"

#include <string>
#include <vector>

namespace qvtest {

class EffectSheets {
public:
    EffectSheets() : fx_(qv::FX_Bitmap), digits_(qv::MiniNumbers), fire_(qv::Fire_Anim), flame_(qv::Torch_Flame) {
        qv::FX_Bitmap.clear();
        for (int i = 0; i < qv::FX_BITMAPS; ++i) qv::FX_Bitmap.push_back(Named("fx" + std::to_string(i), 8, 8, 1));
        qv::MiniNumbers = Named("digits", 5, 7, 10);
        qv::Fire_Anim = Named("fire", 52, 52, 10);
        qv::Torch_Flame = Named("flame", 18, 30, 10);
        plat::gfx::SetImageHandle(qv::Torch_Flame, 9, 30);
    }
    ~EffectSheets() {
        qv::FX_Bitmap = fx_;
        qv::MiniNumbers = digits_;
        qv::Fire_Anim = fire_;
        qv::Torch_Flame = flame_;
    }
    EffectSheets(const EffectSheets&) = delete;
    EffectSheets& operator=(const EffectSheets&) = delete;

private:
    static plat::gfx::ImagePtr Named(const std::string& name, int w, int h, int cells) {
        auto img = plat::gfx::CreateImage(w, h, cells);
        img->name = name;
        return img;
    }

    std::vector<plat::gfx::ImagePtr> fx_;
    plat::gfx::ImagePtr digits_, fire_, flame_;
};

} // namespace qvtest
