// Input given frame by frame, as a player gives it, so that modal screens are driven by
// their own frame loops. A frame is counted wherever one is presented (every Flip of the
// drawing layer): frame 0 is the one running when the schedule is made, and the input of
// frame n arrives as frame n - 1 is presented, before frame n reads the mouse.
//
// A screen that flushes the keyboard and then the mouse when it opens (the message box)
// drops whatever was sent before; a script for "the next modal screen" starts at that
// flush instead, its frame 0 being the screen's first frame. A screen that flushes nothing
// when it opens (the quantity slider) simply reads what the main schedule sent.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace qvtest {

class ScheduledInput;
struct InputScript;

// The input of one frame of a script; each call adds one event, in order.
class InputFrame {
public:
    // The pointer is at (x, y) for this frame, as a hand puts it there before it presses.
    InputFrame& Move(int x, int y);
    // A move as the system delivers it at one instant with what follows (a press made at
    // the instant of a move): the game has not read the place yet.
    InputFrame& MoveNow(int x, int y);
    InputFrame& Press(int button = 1);
    InputFrame& Release(int button = 1);
    InputFrame& KeyDown(int code);
    InputFrame& KeyUp(int code);
    // A typed character.
    InputFrame& Type(int c);
    InputFrame& Wheel(int steps);

private:
    friend class ScheduledInput;
    friend class ModalScript;
    InputFrame(ScheduledInput& owner, InputScript& script, int frame) : owner_(owner), script_(script), frame_(frame) {}
    InputFrame& Add(int kind, int a, int b);
    ScheduledInput& owner_;
    InputScript& script_;
    int frame_;
};

// The script of one modal screen, its frames counted from the screen's first.
class ModalScript {
public:
    InputFrame At(int frame);
    // Left button pressed at (x, y) on the frame and released there on the next one.
    ModalScript& Click(int frame, int x, int y);

private:
    friend class ScheduledInput;
    ModalScript(ScheduledInput& owner, InputScript& script) : owner_(owner), script_(script) {}
    ScheduledInput& owner_;
    InputScript& script_;
};

// A screen that would not close: the schedule ran dry long ago.
struct ScreenStillOpen : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Installs itself in the drawing and input layers for its lifetime; one at a time.
class ScheduledInput {
public:
    ScheduledInput();
    ~ScheduledInput();
    ScheduledInput(const ScheduledInput&) = delete;
    ScheduledInput& operator=(const ScheduledInput&) = delete;

    // The input of frame n of the main schedule; what is due already is sent at once.
    InputFrame At(int frame);
    // Left button pressed at (x, y) on the frame and released there on the next one.
    ScheduledInput& Click(int frame, int x, int y);
    // The script of the next modal screen that opens after those scripted before.
    ModalScript NextModal();

    // Frames presented since the schedule was made.
    int Frame() const { return frame_; }
    // Modal scripts begun so far.
    int ModalsOpened() const { return modals_opened_; }
    // Runs at every presented frame, before that frame's input is sent.
    void OnFrame(std::function<void(int frame)> observer) { observer_ = std::move(observer); }
    // Runs at every presented frame before the observer, whichever observer is set.
    void Watch(std::function<void(int frame)> watcher) { watcher_ = std::move(watcher); }
    // With nothing left to send for a running script for this many frames, the next frame throws
    // ScreenStillOpen, so a screen that ignored its input ends the test instead of hanging.
    void SetPatience(int frames) { patience_ = frames; }

private:
    friend class InputFrame;
    void Presented();
    void Flushed(bool keys);
    void Begin(InputScript& script, int base);
    void Send_Due(InputScript& script);
    bool Pending() const; // a begun script still has input to send

    std::vector<std::unique_ptr<InputScript>> scripts_; // [0] the main schedule
    std::size_t next_modal_ = 1;
    int frame_ = 0;
    int last_sent_ = 0;
    int modals_opened_ = 0;
    int patience_ = 2000;
    bool keys_flushed_ = false;
    std::function<void(int)> observer_;
    std::function<void(int)> watcher_;
};

} // namespace qvtest
