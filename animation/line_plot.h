// Projectiles in flight: arrows, darts, spears and spell missiles, each following a
// straight line of screen pixels from its shooter to the target tile. The flight carries
// no rule of the game; its one message is the arrival, which it leaves in the shooter's
// Proj_Impact for the shooter's action to resolve.
#pragma once

#include "platform/gfx.h"

#include <memory>
#include <string>
#include <vector>

namespace qv {

struct TEntity;

// One projectile. The line is walked along its longer axis (the major axis) one pixel a
// step, the shorter one following by the running error; when Steep is 1 the major axis is
// the screen's y, so x holds a screen y and y a screen x. The pixels are those of the view
// at the launch, without the view's shift and slide.
struct TLinePlot {
    int Glow = 0;        // the Light bit lit under it (LIGHT_GREEN, LIGHT_RED, LIGHT_BLUE), 0 none
    int CurrentTile = 0; // the cell that carries its TILE_PROJECTILE mark; always on the map
    int Speed = 0;       // line steps per flight pass
    int Steep = 0;
    int DeltaX = 0; // major extent: the steps of the whole flight
    int DeltaY = 0; // minor extent
    int error = 0;
    int DeltaError = 0; // added to error at every step; DeltaY
    int x = 0;          // on the major axis
    int y = 0;          // on the minor axis
    int XStep = 0;      // +1 or -1
    int YStep = 0;      // +1 or -1
    int EndX = 0;       // the major-axis end of the line
    // The shooter; kept alive for the flight even when it dies or leaves the map.
    std::shared_ptr<TEntity> OriginEnt;
    float Angle = 0.0f;         // turn of the picture in degrees, clockwise from up
    plat::gfx::ImagePtr GFXObj; // handle at its centre
    int Rotation = 0;           // degrees of spin added at every drawn pass
    // The being the shooter aimed at when it let fly; its hit is meant for that one alone.
    std::weak_ptr<TEntity> Target;

    // Launches a projectile from the shooter toward a map tile and marks the shooter's cell.
    // Always 0.
    static int Create(const std::shared_ptr<TEntity>& attacker, int target_tile, const std::string& name);
    // The flight pass over every projectile in flight: each makes up to Speed steps, then
    // arrives (the shooter told, its marks cleared, it leaves the list) or is drawn where
    // it now is, its mark moved to the cell under it.
    static void Draw();
};

// The projectiles in flight, oldest first. Emptied when another map loads and when a game
// is cleared, which drops them without telling their shooters.
extern std::vector<std::shared_ptr<TLinePlot>> Projectile_List;

// Whom a shooter's landed projectile was aimed at, kept from the landing until the
// shooter's action applies the hit, so that a hit landing late never strikes whoever the
// shooter has turned to since. A second landing before the hit is applied replaces it.
void Note_Landed_Target(const TEntity& shooter, const std::shared_ptr<TEntity>& target);
// The target noted for the shooter's landed hit, forgotten as it is taken; null when none
// was noted or that being is gone.
std::shared_ptr<TEntity> Take_Landed_Target(const TEntity& shooter);
// Forgets every noted target.
void Reset_Landed_Targets();

} // namespace qv
