// Screen particles: short-lived stars, flares, bubbles and flying item icons drawn over the
// finished frame in screen pixels, acknowledging events of the interface (a spell learned, a
// quest given, a torch lit, an item taken into the pack...). They age by one with every frame
// presented through TSystem::Xflip, whichever screen presents it.
#pragma once

#include <memory>
#include <vector>

namespace qv {

// The kinds of screen particles, each with its one use.
enum : int {
    SCREENFX_SPELL_LEARNED = 2, // green and blue stars bursting from a point and falling back
    SCREENFX_IDENTIFY = 3,      // a turning, shrinking flare in a new colour every frame
    SCREENFX_LOG_NOTE = 4,      // white stars and fireflies from the message log's newest line
    SCREENFX_CHOICE = 5,        // a large red and a smaller green star turning opposite ways
    SCREENFX_SKILL_GAINED = 6,  // one green star turning and shrinking
    SCREENFX_QUEST = 7,         // white and red stars dropping over the journal button
    SCREENFX_TORCH = 8,         // a yellowish star springing from the torch button
    SCREENFX_ITEM_TO_PACK = 9,  // an item's icon flying to the inventory (or torch) button
    SCREENFX_BREW = 10,         // bubbles rising over the alchemy window
    SCREENFX_IMBUE = 11,        // red stars bursting from a point and falling back
};

struct TScreenFX {
    float X = 0; // the picture's centre, in screen pixels
    float Y = 0;
    int Bitmap = 0; // n > 0: slot n of FX_Bitmap, as light; n < 0: item icon -n; 0: nothing
    int Birth = 0;  // the age after which it moves and is drawn
    int Age = 0;    // passes of Draw so far
    int Death = 0;  // the age at which it goes
    float Xspeed = 0;
    float Yspeed = 0;
    float Alpha = 1;
    float Alpha_Tick = 0;
    float Rotation = 0; // degrees, clockwise
    float Rotation_Tick = 0;
    float Scale = 1;
    float Scale_Tick = 0;
    float Gravity = 0; // added to Yspeed each pass
    int cR = 255;      // -1: a new chance colour at every pass
    int cG = 255;
    int cB = 255;

    // The live particles, oldest first; a later one is drawn over an earlier one.
    static std::vector<std::shared_ptr<TScreenFX>> List;
    // Makes the particles of a kind at the screen point (x, y), only while the graphics detail
    // is High; `extra` is the container slot of the item that kind 9 flies. Always 0.
    static int Create(int kind, int x, int y, int extra);
    // Ages, moves and draws every particle, and removes those whose life is over. Always 0.
    static int Draw();
};

} // namespace qv
