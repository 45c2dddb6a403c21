// Presses on the item slots (pack 1 to 69, equipment 71 to 84, quick 85 to 92): taking an
// item or part of a stack into the hand, and putting the held item into a slot, onto a
// stack of its kind or in exchange, under the equipment rules. No press passes game time.
#pragma once

namespace qv {

// The left press on a hovered slot, in the player's stage with the player ready.
void Slot_Left_Press(int HL_Slot);
// The middle press: splits a stack of more than one into the empty hand.
void Slot_Middle_Press(int HL_Slot);
// Moves the part of the slot's stack that the quantity slider chooses into the empty hand.
void Split_Stack(int slot);

} // namespace qv
