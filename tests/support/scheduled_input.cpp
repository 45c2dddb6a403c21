/*
 * Queues scripted mouse and keyboard events and injects each into the input layer when its frame
 * comes up. Two hooks set by the constructor drive the schedule: a presented frame advances the
 * shared count and sends what is due, and a keyboard flush followed by a mouse flush starts the
 * next waiting modal script. The scripts differ only in the base from which their frames are
 * counted.
 */
#include "tests/support/scheduled_input.h"

#include "platform/gfx.h"
#include "platform/input.h"

#include <string>

namespace qvtest {

namespace input = plat::input;

namespace {
enum Kind : int { MOVE, MOVE_NOW, PRESS, RELEASE, KEY_DOWN, KEY_UP, TYPE, WHEEL };
// Guards the two hooks: the destructor clears them outright, which would cut off a second schedule
// living at the same time.
ScheduledInput* g_active = nullptr;
} // namespace

struct InputScript {
    struct Event {
        int frame, kind, a, b;
        bool sent = false;
    };
    // Kept in the order added, which is also the order of sending when several fall due together.
    std::vector<Event> events;
    bool begun = false;
    int base = 0; // the schedule's frame that is this script's frame 0
};

namespace {
void Send(const InputScript::Event& e) {
    switch (e.kind) {
    case MOVE:
        input::PlacePointer(e.a, e.b);
        break;
    case MOVE_NOW:
        input::InjectMouseMove(e.a, e.b);
        break;
    case PRESS:
        input::InjectMouseButton(e.a, true);
        break;
    case RELEASE:
        input::InjectMouseButton(e.a, false);
        break;
    case KEY_DOWN:
        input::InjectKey(e.a, true);
        break;
    case KEY_UP:
        input::InjectKey(e.a, false);
        break;
    case TYPE:
        input::InjectChar(e.a);
        break;
    case WHEEL:
        input::InjectWheel(e.a);
        break;
    default:
        break;
    }
}
} // namespace

InputFrame& InputFrame::Add(int kind, int a, int b) {
    script_.events.push_back({frame_, kind, a, b});
    // An event for a frame already reached goes out here; left to the next presented frame it
    // would arrive late.
    if (script_.begun) owner_.Send_Due(script_);
    return *this;
}

InputFrame& InputFrame::Move(int x, int y) {
    return Add(MOVE, x, y);
}
InputFrame& InputFrame::MoveNow(int x, int y) {
    return Add(MOVE_NOW, x, y);
}
InputFrame& InputFrame::Press(int button) {
    return Add(PRESS, button, 0);
}
InputFrame& InputFrame::Release(int button) {
    return Add(RELEASE, button, 0);
}
InputFrame& InputFrame::KeyDown(int code) {
    return Add(KEY_DOWN, code, 0);
}
InputFrame& InputFrame::KeyUp(int code) {
    return Add(KEY_UP, code, 0);
}
InputFrame& InputFrame::Type(int c) {
    return Add(TYPE, c, 0);
}
InputFrame& InputFrame::Wheel(int steps) {
    return Add(WHEEL, steps, 0);
}

InputFrame ModalScript::At(int frame) {
    return InputFrame(owner_, script_, frame);
}

ModalScript& ModalScript::Click(int frame, int x, int y) {
    At(frame).Move(x, y).Press(1);
    // The release carries no move of its own, so it lands wherever the pointer was left.
    At(frame + 1).Release(1);
    return *this;
}

ScheduledInput::ScheduledInput() {
    if (g_active) throw std::logic_error("one input schedule at a time");
    g_active = this;
    // Held by pointer, so the script references inside InputFrame and ModalScript stay valid when
    // NextModal grows the vector.
    scripts_.push_back(std::make_unique<InputScript>());
    Begin(*scripts_[0], 0);
    plat::gfx::SetFlipHook([this] { Presented(); });
    input::SetFlushHook([this](bool keys) { Flushed(keys); });
}

ScheduledInput::~ScheduledInput() {
    plat::gfx::SetFlipHook(nullptr);
    input::SetFlushHook(nullptr);
    g_active = nullptr;
}

InputFrame ScheduledInput::At(int frame) {
    return InputFrame(*this, *scripts_[0], frame);
}

ScheduledInput& ScheduledInput::Click(int frame, int x, int y) {
    At(frame).Move(x, y).Press(1);
    At(frame + 1).Release(1);
    return *this;
}

ModalScript ScheduledInput::NextModal() {
    scripts_.push_back(std::make_unique<InputScript>());
    return ModalScript(*this, *scripts_.back());
}

void ScheduledInput::Begin(InputScript& script, int base) {
    script.begun = true;
    script.base = base;
    Send_Due(script);
}

void ScheduledInput::Send_Due(InputScript& script) {
    // With base 12, an event of frame 3 goes out when the count reaches 15. An overdue event
    // passes the same test, and the sent flag keeps it from going twice.
    for (auto& e : script.events)
        if (!e.sent && script.base + e.frame <= frame_) {
            Send(e);
            e.sent = true;
            last_sent_ = frame_;
        }
}

bool ScheduledInput::Pending() const {
    for (const auto& s : scripts_)
        if (s->begun)
            for (const auto& e : s->events)
                if (!e.sent) return true;
    return false;
}

void ScheduledInput::Presented() {
    ++frame_;
    // The two flushes must fall within one frame, so a keyboard flush on its own is forgotten
    // here.
    keys_flushed_ = false;
    if (watcher_) watcher_(frame_);
    if (observer_) observer_(frame_);
    for (auto& s : scripts_)
        if (s->begun) Send_Due(*s);
    // Input still to come for a running script is worth waiting for; a modal script
    // whose screen never opens is not.
    if (frame_ - last_sent_ > patience_ && !Pending()) {
        // Reached with the last input at frame 10 and a patience of 2000 on frame 2011, not 2010.
        // Moving the mark restarts the wait, so the very next frame does not throw again.
        last_sent_ = frame_;
        throw ScreenStillOpen("a screen is still open " + std::to_string(patience_) +
                              " frames after the last scripted input (frame " + std::to_string(frame_) + ")");
    }
}

void ScheduledInput::Flushed(bool keys) {
    // A modal screen opens with the keyboard flushed, then the mouse, in one frame.
    if (keys) {
        keys_flushed_ = true;
        return;
    }
    if (!keys_flushed_) return;
    keys_flushed_ = false;
    // A modal screen without a script is not counted and uses nothing up; a script added later
    // goes to the next one that opens.
    if (next_modal_ >= scripts_.size()) return;
    ++modals_opened_;
    Begin(*scripts_[next_modal_++], frame_);
}

} // namespace qvtest
