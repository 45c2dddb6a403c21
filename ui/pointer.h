// The mouse pointer as the game reads it once a frame.
#pragma once

namespace qv {

class TPointer {
public:
    int X = 0;
    int Y = 0;
    // Buttons: 0 up, 1 pressed this frame, 2 held.
    int M1 = 0;
    int M2 = 0;
    int M3 = 0;
    int Z = 0;
    int Focus = 0; // the screen region under the mouse; 1 the map
    int Tile = 0;  // the map tile under the mouse
    int Angle = 0; // direction 1 to 8 from the player toward the mouse

    // Forgets the pending mouse input, so the same click is not used twice and a held
    // button counts only once it is pressed again.
    void ClearMouse();
};

extern TPointer Pointer;

} // namespace qv
