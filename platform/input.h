// Polled input. Key codes are the Windows virtual-key numbers. Events are pumped from
// SDL (or injected by tests) inside Flip and inside every read.
#pragma once

#include <functional>
#include <string>

namespace plat::input {

enum : int {
    KEY_BACKSPACE = 8,
    KEY_TAB = 9,
    KEY_RETURN = 13,
    KEY_ENTER = 13,
    KEY_ESCAPE = 27,
    KEY_SPACE = 32,
    KEY_PAGEUP = 33,
    KEY_PAGEDOWN = 34,
    KEY_END = 35,
    KEY_HOME = 36,
    KEY_LEFT = 37,
    KEY_UP = 38,
    KEY_RIGHT = 39,
    KEY_DOWN = 40,
    KEY_INSERT = 45,
    KEY_DELETE = 46,
    KEY_0 = 48,
    KEY_9 = 57,
    KEY_A = 65,
    KEY_Z = 90,
    KEY_F1 = 112,
    KEY_F2 = 113,
    KEY_F3 = 114,
    KEY_F12 = 123,
    KEY_LSHIFT = 160,
    KEY_RSHIFT = 161,
    KEY_LCONTROL = 162,
    KEY_RCONTROL = 163,
    KEY_LALT = 164,
    KEY_RALT = 165,
    KEY_TILDE = 192,
};

// Processes the waiting events (SDL's and injected ones). A press is read at the place it
// was made: a press at a place not read yet (MouseX or MouseY) waits until it has been, and
// a move after a press not read yet waits until the press has been; each waits until the
// next frame at most, with every event behind it. A flush takes in all that waits.
void PollEvents();
// Sleeps until an event waits (input, or anything the window system sends) or `ms`
// milliseconds pass; true when one waits. The events stay queued for the next read.
bool WaitForInput(int ms);
// Presses of a mouse button so far, counted as each comes in from the window system or a
// test, before any frame has read it.
int PressesArrived();
// Sleeps for `ms` milliseconds of the layer's clock, or less: it ends, true, as soon as
// PressesArrived() differs from `seen`. Whatever comes in meanwhile stays queued for the
// next read. On a fake clock it only advances the clock (nothing can come in meanwhile).
bool WaitForPress(int ms, int seen);
// The same where one frame ends and the next begins (the display calls it as it presents).
// A press that ended before it was read as down in enough frames stays down while the
// frames that follow read it: a key for one frame, a button for two (the quickest click a
// hand makes is seen pressed, then held); a button still held reads as held.
void PollFrame();

bool KeyDown(int code);
// How many times the key went down since the last call for it (or since a flush).
int KeyHit(int code);
// The oldest typed character (printable Latin-1, 8, 13 or 27), 0 when none waits.
int GetChar();
// Empties the typed queue and forgets held keys: a key held through it reads up until
// it is pressed again.
void FlushKeys();
// Forgets held keys as FlushKeys does, but keeps the typed characters that wait (a screen
// that takes every character typed since its last frame).
void ForgetKeys();
// The same as FlushKeys for mouse buttons; the wheel count returns to 0.
void FlushMouse();
// How many mouse flushes there have been: a reader of the wheel count sees it return to 0.
int MouseFlushes();

// In logical display pixels (800 x 600).
int MouseX();
int MouseY();
// Buttons 1 left, 2 right, 3 middle.
bool MouseDown(int button);
int MouseHit(int button);
// Running count of wheel steps (up positive).
int MouseZ();
// The application was asked to close (window closed).
bool AppTerminate();
void HideMouse();
void ShowMouse();
bool MouseHidden();

// ---- injection (tests) ----
// A function run after every flush, told which one (keys true, mouse false): tests time
// their input to a screen that flushes when it opens. One at a time; empty removes it.
void SetFlushHook(std::function<void(bool keys)> hook);
void InjectKey(int code, bool down);
// A key by its SDL scancode (the USB HID usage number), mapped like a real key event;
// repeat marks an auto-repeated key-down.
void InjectScancode(int scancode, bool down, bool repeat = false);
void InjectChar(int c);
void InjectText(const std::string& latin1);
// Text as the system delivers it (UTF-8), turned into Latin-1 characters as a real text
// event is: what Latin-1 cannot hold types nothing.
void InjectTextUtf8(const std::string& utf8);
void InjectMouseMove(int x, int y);
// The pointer at (x, y) as if the previous frame had read it there already: input scripted
// frame by frame, where a frame's move and press describe where the pointer is when it is
// pressed, not two events at one instant.
void PlacePointer(int x, int y);
void InjectMouseButton(int button, bool down);
void InjectWheel(int steps);
void InjectTerminate();
// Drops all state: keys, buttons, characters, terminate request, position (tests).
void ResetInput();

} // namespace plat::input
