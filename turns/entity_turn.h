// The creatures' stage of a turn: every creature of the map hears, sees and decides once.
#pragma once

namespace qv {

// Handles every creature of Entity_List in list order, then closes the turn with
// Advance_Stage. Called by the main loop in each frame that finds the creatures' stage.
// Always 0.
int Entity_Turn();

} // namespace qv
