// The mouse pointer as the game reads it once a frame, and the game's own cursor images.
#pragma once

#include "platform/gfx.h"

#include <array>

namespace qv {

// Cursor images, entries 1 to 14 (0 stays empty): the walking arrows of directions 1 to 8,
// then the plain pointer, the talk, choose, attack and bow cursors and the tile reticle.
inline constexpr int POINTER_IMAGES = 15;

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
    std::array<plat::gfx::ImagePtr, POINTER_IMAGES> GFX{};

    // Makes Pointer anew and loads its cursor images through GFXpath, each with its hot
    // spot as the handle. Needs the "pak::" protocol.
    static void Create();

    // Forgets the pending mouse input, so the same click is not used twice and a held
    // button counts only once it is pressed again.
    void ClearMouse();
};

extern TPointer Pointer;

} // namespace qv
