// Camping: the player rests in place, one game minute a frame, until woken.
#pragma once

namespace qv {

// Runs the whole camping interaction: the site checks, the question and the rest. Always 0.
int Player_Camp();

// Until the camping rules land the call only counts itself here, so that the buttons and
// keys that start camping can be checked. Set back to 0 by the tests.
int& Camp_Stand_In_Calls();

} // namespace qv
