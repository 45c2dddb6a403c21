// The blocks of Animation_Controller that serve the player, in the order the pass runs
// them. Each acts on the player it is given; one that calls out to code that may present
// frames or start a new game returns as soon as the player it was given is no longer the
// player of the game.
#pragma once

#include <memory>

namespace qv {

struct TEntity;

// Now and then on an outdoor night, a firefly near the player.
void Night_Fireflies(const TEntity& player);
// A ready player with the left button up shifts his weight every 30 frames.
void Standing_Toggle(TEntity& player);
// The melee, bow, thrown, cast and recoil blocks, dt frames into the running action.
void Player_Actions(const std::shared_ptr<TEntity>& player, int dt);
// The walking cycle's cells and the footsteps.
void Walking_Cycle(TEntity& player);
// Slides the map one pass of the step in progress; true in the pass that completes it,
// with the view handle moved onto the new cell.
bool Scroll_Step(const TEntity& player);
// The completed step: the player on his new cell and all it sets off, then the map's edges.
void Settle_Step(const std::shared_ptr<TEntity>& player);
// A step settled on a map's edge leads on to the neighbouring map there, if the map names
// one. False when the game has another player by then.
bool Map_Edges(const std::shared_ptr<TEntity>& player);
// A struck object stops shaking two frames after the blow.
void End_Tile_Shake();

// The launch or release of the player's running action is made once, on the first pass
// at or past its frame: these remember the action for which it was made.
bool Launch_Made(const std::shared_ptr<TEntity>& player);
void Mark_Launch(const std::shared_ptr<TEntity>& player);
void Forget_Launch();

} // namespace qv
