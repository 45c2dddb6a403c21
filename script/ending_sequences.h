// The three ways the game ends: the dark ending of the kept Crux and the rampage (both
// sequence A) and the good ending (sequence B). Each takes over the screen, plays its track
// once and shows its pictures frame by frame until the player types a key or presses a
// mouse button (the good ending also stops by itself), then ends the program. Nothing is
// saved. A sequence is its counters and one step per frame, so that it can be driven by
// frame and clock without running the loop.
#pragma once

#include "platform/audio.h"
#include "platform/gfx.h"

namespace qv {

class TEndingSequence {
public:
    virtual ~TEndingSequence() = default;
    // Loads the pictures and the track in the sequence's order; a picture or track that
    // cannot be loaded draws or plays nothing.
    virtual plat::audio::SoundPtr Load() = 0;
    // Draws the frame of elapsed milliseconds e and moves the counters on; true when the
    // sequence is over after this frame.
    virtual bool Frame(int e) = 0;
};

// Sequence A: the dark picture fades in, the text and the credits scroll up over it, the
// thank-you comes. The rampage also shows the elapsed milliseconds. No time limit.
class TEndingA : public TEndingSequence {
public:
    explicit TEndingA(bool rampage) : rampage_(rampage) {}
    plat::audio::SoundPtr Load() override;
    bool Frame(int e) override;

    plat::gfx::ImagePtr end1, end2, text, credits, thanks;
    float base_alpha = 0.0f;
    float overlay_alpha = 0.0f;
    float thanks_alpha = 0.0f;
    float text_top = 600.0f;
    float grey = 255.0f;
    float text_height = 0.0f;
    float credits_height = 0.0f;

private:
    bool rampage_;
};

// Sequence B: the sky and the spire come up from black, the two pages of text, the tangle
// tree, the credits and the thank-you; over after 150 seconds.
class TEndingB : public TEndingSequence {
public:
    plat::audio::SoundPtr Load() override;
    bool Frame(int e) override;

    plat::gfx::ImagePtr tree, spire, sky, page1, page2, credits, thanks;
    int brightness = 0;
    float sky_x = 0.0f;
    float spire_y = 300.0f;
    float spire_scale = 1.0f;
    float tree_scale = 0.7833f;
    float tree_alpha = 0.0f;
    float text_alpha = 0.0f;
    float credits_y = 600.0f;
    float thanks_alpha = 0.0f;
};

// Silences the game, loads and starts the sequence, runs its frames until input (or its
// end), presents one black frame and ends the program with status 0. With discard_input,
// what was typed or held before the start does not count.
[[noreturn]] void Run_Ending(TEndingSequence& sequence, bool discard_input);

// Events 6, 11 and 8. None returns.
int Ending_Of_The_Crux();
int Rampage_Ending();
int Good_Ending();

// The rampage's box before its sequence.
inline constexpr const char* RAMPAGE_TEXT =
    "You have gone on a terrible rampage and have killed the Chancellor and all his elite guards. We at &Ombrevin "
    "&Games didn't think this was possible! You have earned the title ^Destroyer. Please send us an email and tell us "
    "that you got this message!";

} // namespace qv
