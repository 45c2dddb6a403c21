// Quick travel: an instant journey to one of eight places that the story has unlocked.
#pragma once

namespace qv {

// Travels to destination dest (1 to 8) unless a refusal rule holds. Always 0.
int QuickTravel(int dest);

} // namespace qv
