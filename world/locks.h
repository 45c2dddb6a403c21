// Locks and trap disarming: the steps of an object's use that deal with a known trap and
// with a lock, and the two timed mini-games whose outcome one roll decides before they
// play. All act on Selected_Ext_Tile and Player.
#pragma once

#include <string>

namespace qv {

// The message Describe_Lock logs for a lock of that difficulty (1 to 98).
std::string Lock_Tier_Message(int lock);

// Asks whether to disarm the known trap: true for yes.
bool Offer_Disarm();
// The slider lock: true when the right pin was set and the lock opened.
bool Slider_Lock();
// Describes an ordinary lock and, with lockpicks and the skill, offers to pick it: true
// for a pick.
bool Describe_Lock();
// The disarm game; the trap is gone afterwards exactly when the disarm succeeded.
void Disarm_Game();
// The pick-lock game: false when the use must end at once (no lockpick any more, or a
// trap sprang during the game), true to go on.
bool PickLock_Game();

} // namespace qv
