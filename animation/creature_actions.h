// The blocks of the creature pass that play out one creature's action in one visit. Each
// runs only while the creature's Action is its own, and takes the visit's dt (Sys.TGTicks
// less Event_Point, computed once at the start of the visit).
#pragma once

#include <memory>

namespace qv {

struct TEntity;

// Sets the picture the action asks for. A person whose sheet holds fewer pictures a facing
// than the action names (a standing person has only its two standing pictures) shows the
// standing picture of the same parity instead, and so never drops out of sight.
void Show_Frame(TEntity& e, int frame);

// The attacks: wind-up, strike or release, follow-through and end (creature_attacks.cpp).
void Creature_Cast(const std::shared_ptr<TEntity>& e, int dt);
void Creature_Shoot(const std::shared_ptr<TEntity>& e, int dt);
void Creature_Melee(const std::shared_ptr<TEntity>& e, int dt);

// A step: its walk pictures, the slide toward the next tile and the arrival there
// (creature_walk.cpp).
void Creature_Walk(const std::shared_ptr<TEntity>& e);

} // namespace qv
