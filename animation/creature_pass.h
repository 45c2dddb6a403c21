// The creatures' share of the animation pass: plays out, frame by frame, the action each
// creature of Entity_List is running.
#pragma once

namespace qv {

// Runs once per frame, last but one in Animation_Controller.
void Creature_Pass();

} // namespace qv
