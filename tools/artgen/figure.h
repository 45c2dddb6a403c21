// The player's figure: a small jointed body posed per frame and seen from each of the
// eight facings, so that all 216 cells of a sheet agree.
#pragma once

#include "tools/artgen/canvas.h"

namespace qv::art {

// Joint angles of one frame, in degrees. Swing is forward (positive) or back about the
// hip or shoulder; spread lifts an arm sideways; bend folds the knee or the elbow.
struct Pose {
    float legSwing[2] = {0, 0}; // left, right
    float knee[2] = {0, 0};
    float armSwing[2] = {0, 0};
    float armSpread[2] = {8, 8};
    float elbow[2] = {10, 10};
    float lean = 0;   // torso lean forward in pixels at the shoulders
    float bob = 0;    // whole figure raised
    float crouch = 0; // hips lowered
    float cloakSway = 0;
    bool glow = false; // light in the hands (casting)
};

// Cells of one facing, in the game's order: 0-9 walking, 10-12 standing, 13-17 a melee
// swing, 18-19 recoil, 20-23 casting, 24-26 a bow shot.
Pose PoseForFrame(int frame);
inline constexpr int kFramesPerFacing = 27;

enum class FigureLayer { Body, Cloak };

// Draws the figure of the given facing (1 north .. 8 north-west, clockwise) and frame into
// a 52 x 52 cell, feet on the centre of the floor diamond (26, 39).
void DrawFigure(Canvas& cell, int facing, int frame, FigureLayer layer);

} // namespace qv::art
