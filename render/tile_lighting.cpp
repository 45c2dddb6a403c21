#include "render/tile_lighting.h"

#include "animation/map_slide.h"
#include "creatures/entity.h"
#include "render/game_screen.h"
#include "shell/framework/tw_framework.h"
#include "shell/system.h"
#include "world/map_model.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace qv {

namespace {

// What every map source loses a pixel of distance.
constexpr float SOURCE_FALLOFF = 0.78f;

struct LightColour {
    int bit, r, g, b;
};
// In the order tested: the highest set bit gives the source its colour.
constexpr LightColour LIGHT_COLOURS[] = {
    {LIGHT_WARM, 155, 140, 130},
    {LIGHT_GREEN, 0, 240, 50},
    {LIGHT_RED, 220, 40, 0},
    {LIGHT_BLUE, 0, 80, 240},
};

int Pack(int r, int g, int b) {
    return (r << 16) | (g << 8) | b;
}

int Colour_Channel(int colour, int shift) {
    return (colour >> shift) & 0xFF;
}

// One channel raised to a light's faded value where that is larger. The player's light
// comes from his character file, so a channel above 255 is held at 255 rather than
// spilling into the next channel of the packed colour.
int Brighter(int channel, int brightness, float falloff, int d) {
    return std::min(255, std::max(Fade_Channel(brightness, falloff, d), channel));
}

int Merge(int colour, int r, int g, int b, float falloff, int d) {
    return Pack(Brighter(Colour_Channel(colour, 16), r, falloff, d), Brighter(Colour_Channel(colour, 8), g, falloff, d),
                Brighter(Colour_Channel(colour, 0), b, falloff, d));
}

} // namespace

int Light_Distance(int x, int y, int px, int py) {
    const std::int64_t dx = std::abs(static_cast<std::int64_t>(x) - px);
    const std::int64_t dy = 2 * std::abs(static_cast<std::int64_t>(y) - py);
    const std::int64_t sq = dx * dx + dy * dy;
    // The integer square root, by Newton's steps from above: exact for every square.
    if (sq == 0) return 0;
    std::int64_t d = sq;
    std::int64_t next = (d + 1) / 2;
    while (next < d) {
        d = next;
        next = (d + sq / d) / 2;
    }
    return static_cast<int>(d);
}

int Fade_Channel(int brightness, float falloff, int d) {
    const double v = brightness - static_cast<double>(falloff) * d;
    // A falloff read from a file may be anything: what no int holds is no light at all,
    // or full light.
    if (!(v > -1e9)) return -1;
    if (v > 1e9) return 255;
    return static_cast<int>(v);
}

int Ambient_Colour() {
    const int extra = Sys->GameOption[9];
    const int c = Sys->Map_Coloration;
    return Pack(std::min(255, Colour_Channel(c, 16) + extra), std::min(255, Colour_Channel(c, 8) + extra),
                std::min(255, Colour_Channel(c, 0) + extra));
}

void Light_Source_Scan(TRender_Frame& frame) {
    TLight_List& list = frame.Light_List;
    list = TLight_List{};
    const int ambient = Ambient_Colour();
    for (int r = Sys->RendYmin - 2; r <= Sys->RendYmax + 2; ++r) {
        for (int c = Sys->RendXmin - 3; c <= Sys->RendXmax + 3; ++c) {
            TTile& cell = Map_Tile[View_Cell_Tile(c, r)];
            cell.BaseShader = ambient;
            if (cell.Light == 0) continue;
            // The source sits where the floor pass draws its cell, but with the slide
            // unrounded.
            const int x = static_cast<int>(52 * c + Row_X_Base(frame, r) - 156 + static_cast<double>(MapSlideX));
            const int y = Cell_Screen_Y(frame, r);
            if (list.Light_Count == LIGHT_LIST_MAX) continue;
            const int i = ++list.Light_Count;
            for (const LightColour& lc : LIGHT_COLOURS) {
                if (!CheckBit(cell.Light, lc.bit)) continue;
                list.Light_X[i] = x;
                list.Light_Y[i] = y;
                list.Light_R[i] = lc.r;
                list.Light_G[i] = lc.g;
                list.Light_B[i] = lc.b;
            }
        }
    }
}

void Light_From_Sources(const TRender_Frame& frame, int tile, int x, int y) {
    const TLight_List& list = frame.Light_List;
    TTile& cell = Map_Tile[tile];
    for (int i = 1; i <= list.Light_Count; ++i) {
        const int d = Light_Distance(x, y, list.Light_X[i], list.Light_Y[i]);
        cell.BaseShader = Merge(cell.BaseShader, list.Light_R[i], list.Light_G[i], list.Light_B[i], SOURCE_FALLOFF, d);
    }
}

void Light_From_Player(int tile, int x, int y) {
    TTile& cell = Map_Tile[tile];
    if (!Player) {
        cell.Shader = cell.BaseShader; // no one carries a light
        return;
    }
    const int d = Light_Distance(x, y, 260 + Sys->RendXOffset, 234);
    cell.Shader = Merge(cell.BaseShader, Player->LightR, Player->LightG, Player->LightB, Player->Light_Falloff, d);
}

} // namespace qv
