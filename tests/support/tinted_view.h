// The busy view (busy_view.h) on any map of the game folder at an hour of the day: the
// tinted frames that the benchmarks time and the play tests compare, with the colours of
// that map and hour. The quick start must have run.
#pragma once

#include "animation/effects.h"
#include "persistence/map_load.h"
#include "platform/gfx.h"
#include "platform/pixmap.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "shell/system.h"
#include "tests/support/busy_view.h"
#include "world/walking.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace qvtest {

// Minutes of the day's cycle (0 is eight in the morning): noon, and an hour after midnight.
inline constexpr int NOON_MINUTE = 240;
inline constexpr int NIGHT_MINUTE = 1020;

// The map view, the part of the frame that the map's colours tint: the heads-up display
// beside and below it goes on with the clock and the messages from one frame to the next.
inline constexpr int MAP_VIEW_W = 570;
inline constexpr int MAP_VIEW_H = 448;

// The player at the map's own start, the view crowded; false when the map did not load.
inline bool Enter_Busy_Map(const std::string& stem) {
    using namespace qv;
    Player_Port_To = 0;
    Load_Dungeon_Level(stem, 0);
    if (Map_Filename != stem) return false;
    Crowd_The_View();
    return true;
}

// The map's colour at that minute, as the end of a turn works it out.
inline void Set_Minute(int minute) {
    qv::Sys->Cycle = minute;
    qv::Sys->Update_Map_Color();
}

// The map view as the game draws it, tinted pictures drawn from tinted copies or tinted by
// SDL itself. The clock, chance and frame count are held and the particles start from the
// turn they had at the first call, so that every call draws the same scene.
inline plat::PixmapPtr Map_View_Drawn(bool copies) {
    using namespace qv;
    static std::vector<float> turns;
    if (turns.size() != FX_List.size()) {
        turns.clear();
        for (const auto& fx : FX_List) turns.push_back(fx->Rotation);
    }
    for (std::size_t i = 0; i < FX_List.size(); ++i) FX_List[i]->Rotation = turns[i];
    plat::sys::FakeClock clock;
    clock.Set(600'000);
    plat::gfx::SetTintedCopies(copies);
    Sys->TGTicks = 1;
    plat::sys::SeedRnd(44);
    Draw_Game_Screen();
    plat::PixmapPtr view = plat::gfx::GrabPixmap(0, 0, MAP_VIEW_W, MAP_VIEW_H);
    plat::gfx::Flip(0);
    plat::gfx::SetTintedCopies(true);
    return view;
}

// The most one channel of a pixel may differ between the two ways: pixels between opaque
// and transparent are blended by SDL's two blitters, which round differently.
inline constexpr int TINT_TOLERANCE = 3;

// The largest difference of one channel (red, green or blue) between two frames of the
// same size; 256 when the sizes differ.
inline int Largest_Channel_Difference(const plat::Pixmap& a, const plat::Pixmap& b) {
    if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size()) return 256;
    int most = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        for (int shift = 0; shift <= 16; shift += 8) {
            const int d = std::abs(static_cast<int>(a.pixels[i] >> shift & 0xFFu) -
                                   static_cast<int>(b.pixels[i] >> shift & 0xFFu));
            most = std::max(most, d);
        }
    return most;
}

} // namespace qvtest
