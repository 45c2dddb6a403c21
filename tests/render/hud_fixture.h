// The heads-up display tests: the renderer's fixture with a monospaced font in place of the
// game's three (every character 7 pixels wide, so a text's width is 7 per character) and
// small named pictures in place of the panels, bars, marks and lists.
#pragma once

#include "tests/render/render_fixture.h"

namespace qvtest {

class HudTest : public RenderTest {
protected:
    HudTest() {
        namespace gfx = plat::gfx;
        fonts_ = {qv::GameFont, qv::SmallFont, qv::StatFont};
        const auto mono =
            gfx::LoadImageFont("/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf", 12, gfx::SMOOTHFONT);
        qv::GameFont = qv::SmallFont = qv::StatFont = mono;
        pictures_ = {qv::Color_Bar, qv::Player_Marker, qv::QT_Menu, qv::QT_Menu_Active, qv::QT_Menu_HL};
        qv::Color_Bar = Picture("bars", 88, 11, 10);
        qv::Player_Marker = Picture("marker", 3, 3, 1);
        qv::QT_Menu = Picture("qt_back", 200, 200, 1);
        qv::QT_Menu_Active = Picture("qt_lit", 200, 22, 8);
        qv::QT_Menu_HL = Picture("qt_hover", 200, 22, 8);
    }
    ~HudTest() override {
        qv::GameFont = fonts_[0];
        qv::SmallFont = fonts_[1];
        qv::StatFont = fonts_[2];
        qv::Color_Bar = pictures_[0];
        qv::Player_Marker = pictures_[1];
        qv::QT_Menu = pictures_[2];
        qv::QT_Menu_Active = pictures_[3];
        qv::QT_Menu_HL = pictures_[4];
    }

    static plat::gfx::ImagePtr Picture(const std::string& name, int w, int h, int cells) {
        auto img = plat::gfx::CreateImage(w, h, cells);
        img->name = name;
        return img;
    }

    // The draw calls of one kind, or of one picture, in order.
    static std::vector<plat::gfx::DrawCall> Of(plat::gfx::DrawKind kind) {
        std::vector<plat::gfx::DrawCall> out;
        for (const auto& d : plat::gfx::DrawLog())
            if (d.kind == kind) out.push_back(d);
        return out;
    }
    static std::vector<plat::gfx::DrawCall> Named(const std::string& name) {
        std::vector<plat::gfx::DrawCall> out;
        for (const auto& d : plat::gfx::DrawLog())
            if (d.kind == plat::gfx::DrawKind::Image && d.name == name) out.push_back(d);
        return out;
    }

    std::vector<plat::gfx::FontPtr> fonts_;
    std::vector<plat::gfx::ImagePtr> pictures_;
};

} // namespace qvtest
