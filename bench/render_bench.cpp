// The game screen of a busy view: the developer's quick start puts the premade fighter on
// "35" (the built game folder); 20 creatures stand around him, the map is foggy, and the
// whole frame is drawn headless by Draw_Game_Screen. Three figures:
//   BM_Frame_Rasterised      a whole frame, rasterised by the software renderer, presented;
//   BM_Frame_GameWork        the same frame with the layer's raster off: the game's own work;
//   BM_Frame_Against_Replay  the frame against the very draw calls it makes, recorded once
//                            and replayed straight into the layer; counter `ratio` is
//                            frame / replay, the cost the game's drawing adds to the layer's.
#include "bench/quick_start.h"

#include "animation/effects.h"
#include "animation/line_plot.h"
#include "creatures/entity.h"
#include "creatures/entity_factory.h"
#include "persistence/map_load.h"
#include "platform/audio.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "shell/framework/tw_framework.h"
#include "shell/program/startup.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "tests/support/busy_view.h"
#include "ui/pointer.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace qv;
namespace gfx = plat::gfx;

// The busy view, made once: the game started as a player starts it, then the crowd, fog
// and the effects put in (tests/support/busy_view.h).
bool Busy_View() {
    static int state = 0; // 0 not tried, 1 ready, -1 failed
    if (state != 0) return state == 1;
    state = -1;
    if (!qvbench::Quick_Start_On_35()) return false;
    qvtest::Crowd_The_View();
    state = 1;
    return true;
}

// ---- the replay: one frame's logged calls, straight into the layer ----

// Every picture the frame can draw, by the name the draw log records.
std::map<std::string_view, gfx::ImagePtr> Pictures_By_Name() {
    std::map<std::string_view, gfx::ImagePtr> by;
    const gfx::ImagePtr shared[] = {
        Iso_Tileset_Base,
        Iso_Tileset_Obj_A,
        Iso_Tileset_Obj_B,
        Iso_Tileset_Obj_C,
        Iso_Tileset_Obj_D,
        Iso_Tileset_Obj_E,
        Iso_Tileset_Base_Decal,
        Iso_Tileset_Base_Decal_B,
        Iso_Tileset_Obj_Decal,
        Iso_Tileset_Obj_Decal_B,
        Iso_Trees,
        Iso_Grid,
        Water_Anim,
        Fire_Anim,
        Torch_Flame,
        Player_GFX,
        Item_Icons,
        MagFrame,
        SunMoon,
        combcorn,
        phasedial,
        QT_Menu,
        QT_Menu_Active,
        QT_Menu_HL,
        Menu_Bar,
        LevelUp,
        SOL1,
        SOL2,
        Compass,
        Color_Bar,
        MiniNumbers,
        Player_Marker,
        PixelPoint,
        Reticle,
        OL_CLOAK,
        Parallax_Image,
    };
    auto add = [&](const gfx::ImagePtr& img) {
        if (img) by.emplace(img->name, img);
    };
    for (const auto& img : shared) add(img);
    for (const auto& img : FX_Bitmap) add(img);
    for (const auto& img : Entity_Sprite) add(img);
    for (const auto& img : Pointer.GFX) add(img);
    return by;
}

struct Replay {
    // A logged call, with the state it needs set before it: only what differs from the
    // state the call before it left, as the game itself sets it.
    struct Call {
        gfx::DrawCall call;
        gfx::ImagePtr image;
        std::string text;
        bool colour = false, alpha = false, blend = false, scale = false, rotation = false, origin = false,
             viewport = false;
    };
    std::vector<Call> calls;
    int unresolved = 0; // calls the replay cannot make (pixmaps, pictures of no known global)
};

Replay Record_One_Frame() {
    Replay replay;
    gfx::StartDrawLog();
    gfx::ClearDrawLog();
    Draw_Game_Screen();
    gfx::Flip(0);
    gfx::StopDrawLog();
    const auto by_name = Pictures_By_Name();
    gfx::DrawCall last; // the layer's state after ResetDrawState
    last.vp_w = gfx::GraphicsWidth();
    last.vp_h = gfx::GraphicsHeight();
    bool first = true;
    for (const auto& d : gfx::DrawLog()) {
        Replay::Call c{d, nullptr, {}};
        if (d.kind == gfx::DrawKind::Image) {
            const auto it = by_name.find(d.name);
            if (it == by_name.end()) {
                ++replay.unresolved;
                continue;
            }
            c.image = it->second;
        } else if (d.kind == gfx::DrawKind::Text) {
            c.text = std::string(d.name);
        } else if (d.kind == gfx::DrawKind::Pixmap) {
            ++replay.unresolved;
            continue;
        }
        // The first call sets everything: the replay does not know what the frame before left.
        c.colour = first || d.r != last.r || d.g != last.g || d.b != last.b;
        c.alpha = first || d.alpha != last.alpha;
        c.blend = first || d.blend != last.blend;
        c.scale = first || d.scale_x != last.scale_x || d.scale_y != last.scale_y;
        c.rotation = first || d.rotation != last.rotation;
        c.origin = first || d.origin_x != last.origin_x || d.origin_y != last.origin_y;
        c.viewport = first || d.vp_x != last.vp_x || d.vp_y != last.vp_y || d.vp_w != last.vp_w || d.vp_h != last.vp_h;
        first = false;
        last = d;
        replay.calls.push_back(std::move(c));
    }
    gfx::ClearDrawLog();
    return replay;
}

void Play(const Replay& replay) {
    for (const auto& c : replay.calls) {
        const gfx::DrawCall& d = c.call;
        if (c.colour) gfx::SetColor(d.r, d.g, d.b);
        if (c.alpha) gfx::SetAlpha(d.alpha);
        if (c.blend) gfx::SetBlend(d.blend);
        if (c.scale) gfx::SetScale(d.scale_x, d.scale_y);
        if (c.rotation) gfx::SetRotation(d.rotation);
        if (c.origin) gfx::SetOrigin(d.origin_x, d.origin_y);
        if (c.viewport) gfx::SetViewport(d.vp_x, d.vp_y, d.vp_w, d.vp_h);
        switch (d.kind) {
        case gfx::DrawKind::Cls:
            if (d.x2 > 0 || d.y2 > 0)
                gfx::Cls(static_cast<int>(d.x), static_cast<int>(d.y), static_cast<int>(d.x2), static_cast<int>(d.y2));
            else
                gfx::Cls();
            break;
        case gfx::DrawKind::Image:
            if (d.x2 != 0 || d.y2 != 0)
                gfx::DrawImageRect(c.image, d.x, d.y, d.x2, d.y2, d.frame);
            else
                gfx::DrawImage(c.image, d.x, d.y, d.frame);
            break;
        case gfx::DrawKind::Rect:
            gfx::DrawRect(d.x, d.y, d.x2, d.y2);
            break;
        case gfx::DrawKind::Line:
            gfx::DrawLine(d.x, d.y, d.x2, d.y2);
            break;
        case gfx::DrawKind::Plot:
            gfx::Plot(d.x, d.y);
            break;
        case gfx::DrawKind::Text:
            gfx::DrawText(c.text, d.x, d.y);
            break;
        case gfx::DrawKind::Flip:
            gfx::Flip(0);
            break;
        case gfx::DrawKind::Pixmap:
            break;
        }
    }
}

void Frame() {
    Draw_Game_Screen();
    gfx::Flip(0);
}

void BM_Frame_Rasterised(benchmark::State& state) {
    if (!Busy_View()) return state.SkipWithError("the game folder is not built, or the quick start failed");
    gfx::SetRasterEnabled(true);
    Frame();
    for (auto _ : state) Frame();
    gfx::SetRasterEnabled(false);
}
BENCHMARK(BM_Frame_Rasterised)->Unit(benchmark::kMillisecond);

void BM_Frame_GameWork(benchmark::State& state) {
    if (!Busy_View()) return state.SkipWithError("the game folder is not built, or the quick start failed");
    gfx::SetRasterEnabled(false);
    Frame();
    for (auto _ : state) Frame();
    state.counters["draw_calls"] = static_cast<double>(Record_One_Frame().calls.size());
}
BENCHMARK(BM_Frame_GameWork)->Unit(benchmark::kMicrosecond);

// The frame and its replay take turns, so both meet the same load of the machine.
void BM_Frame_Against_Replay(benchmark::State& state) {
    if (!Busy_View()) return state.SkipWithError("the game folder is not built, or the quick start failed");
    gfx::SetRasterEnabled(true);
    const Replay replay = Record_One_Frame();
    using Clock = std::chrono::steady_clock;
    double frame_s = 0, replay_s = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        Frame();
        const auto t1 = Clock::now();
        Play(replay);
        const auto t2 = Clock::now();
        frame_s += std::chrono::duration<double>(t1 - t0).count();
        replay_s += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    gfx::SetRasterEnabled(false);
    const double n = static_cast<double>(state.iterations());
    state.counters["frame_ms"] = frame_s / n * 1e3;
    state.counters["replay_ms"] = replay_s / n * 1e3;
    state.counters["ratio"] = replay_s > 0 ? frame_s / replay_s : 0;
    state.counters["unresolved"] = replay.unresolved;
}
BENCHMARK(BM_Frame_Against_Replay)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
