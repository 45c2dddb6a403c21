// The picture of the keyboard shortcuts, shown over the game screen until a key or a mouse
// button closes it.
#pragma once

namespace qv {

// Loads the picture afresh and shows it centred on the screen, one frame at a time, until
// a typed character, F3, or the left or right button; then the keys and the mouse are
// cleared. Without the picture nothing is shown.
void Show_Shortcut_Picture();

} // namespace qv
