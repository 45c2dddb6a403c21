// The heads-up buttons: a left click on one of the ten menu buttons or on the quick-travel
// list carries out its action. The renderer draws the buttons; the pointer names them.
#pragma once

namespace qv {

// Serves the button under the pointer when the left button went down in this frame; sets
// GameFont in every call. The main loop and the options window call it once a frame.
// Always 0.
int Check_Menu_Controls();

} // namespace qv
