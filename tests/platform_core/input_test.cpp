#include "platform/input.h"

#include <gtest/gtest.h>

namespace in = plat::input;

namespace {

class Input : public testing::Test {
protected:
    void SetUp() override { in::ResetInput(); }
    void TearDown() override { in::ResetInput(); }
};

// SDL scancodes are the USB HID usage numbers.
enum Hid : int {
    HID_A = 4,
    HID_Z = 29,
    HID_1 = 30,
    HID_0 = 39,
    HID_RETURN = 40,
    HID_ESCAPE = 41,
    HID_BACKSPACE = 42,
    HID_TAB = 43,
    HID_SPACE = 44,
    HID_MINUS = 45,
    HID_EQUALS = 46,
    HID_LEFTBRACKET = 47,
    HID_RIGHTBRACKET = 48,
    HID_BACKSLASH = 49,
    HID_SEMICOLON = 51,
    HID_APOSTROPHE = 52,
    HID_GRAVE = 53,
    HID_COMMA = 54,
    HID_PERIOD = 55,
    HID_SLASH = 56,
    HID_F1 = 58,
    HID_F12 = 69,
    HID_INSERT = 73,
    HID_HOME = 74,
    HID_PAGEUP = 75,
    HID_DELETE = 76,
    HID_END = 77,
    HID_PAGEDOWN = 78,
    HID_RIGHT = 79,
    HID_LEFT = 80,
    HID_DOWN = 81,
    HID_UP = 82,
    HID_KP_ENTER = 88,
    HID_KP_1 = 89,
    HID_KP_9 = 97,
    HID_KP_0 = 98,
    HID_LCTRL = 224,
    HID_LSHIFT = 225,
    HID_LALT = 226,
    HID_RCTRL = 228,
    HID_RSHIFT = 229,
    HID_RALT = 230,
};

TEST_F(Input, ScancodesMapToVirtualKeys) {
    const std::vector<std::pair<int, int>> table = {
        {HID_A, 65},
        {HID_Z, 90},
        {HID_1, 49},
        {HID_0, 48},
        {HID_RETURN, 13},
        {HID_KP_ENTER, 13},
        {HID_ESCAPE, 27},
        {HID_BACKSPACE, 8},
        {HID_TAB, 9},
        {HID_SPACE, 32},
        {HID_F1, 112},
        {HID_F12, 123},
        {HID_PAGEUP, 33},
        {HID_PAGEDOWN, 34},
        {HID_END, 35},
        {HID_HOME, 36},
        {HID_LEFT, 37},
        {HID_UP, 38},
        {HID_RIGHT, 39},
        {HID_DOWN, 40},
        {HID_INSERT, 45},
        {HID_DELETE, 46},
        {HID_KP_0, 96},
        {HID_KP_1, 97},
        {HID_KP_9, 105},
        {HID_LSHIFT, 160},
        {HID_RSHIFT, 161},
        {HID_LCTRL, 162},
        {HID_RCTRL, 163},
        {HID_LALT, 164},
        {HID_RALT, 165},
        {HID_GRAVE, 192},
        {HID_SEMICOLON, 186},
        {HID_EQUALS, 187},
        {HID_COMMA, 188},
        {HID_MINUS, 189},
        {HID_PERIOD, 190},
        {HID_SLASH, 191},
        {HID_LEFTBRACKET, 219},
        {HID_BACKSLASH, 220},
        {HID_RIGHTBRACKET, 221},
        {HID_APOSTROPHE, 222},
    };
    for (const auto& [hid, vk] : table) {
        in::InjectScancode(hid, true);
        EXPECT_TRUE(in::KeyDown(vk)) << "scancode " << hid;
        in::InjectScancode(hid, false);
        EXPECT_FALSE(in::KeyDown(vk)) << "scancode " << hid;
    }
}

TEST_F(Input, LeftAndRightModifiersAreToldApart) {
    in::InjectScancode(HID_RSHIFT, true);
    in::InjectScancode(HID_LCTRL, true);
    EXPECT_TRUE(in::KeyDown(in::KEY_RSHIFT));
    EXPECT_FALSE(in::KeyDown(in::KEY_LSHIFT));
    EXPECT_TRUE(in::KeyDown(in::KEY_LCONTROL));
    EXPECT_FALSE(in::KeyDown(in::KEY_RCONTROL));
    EXPECT_FALSE(in::KeyDown(in::KEY_LALT));
}

TEST_F(Input, TypedCharactersComeOldestFirstAndTheRingHolds256) {
    EXPECT_EQ(in::GetChar(), 0);
    in::InjectText("a\xE9");
    in::InjectScancode(HID_BACKSPACE, true);
    in::InjectScancode(HID_RETURN, true);
    in::InjectScancode(HID_RETURN, true, true); // auto-repeat types again
    in::InjectScancode(HID_ESCAPE, true);
    in::InjectScancode(HID_F1, true); // types nothing
    in::InjectScancode(HID_LEFT, true);
    in::InjectScancode(HID_TAB, true);
    in::InjectChar(7); // no control character other than 8, 13, 27
    in::InjectChar(0x85);
    in::InjectChar('z');
    for (int want : {int('a'), 0xE9, 8, 13, 13, 27, int('z'), 0}) EXPECT_EQ(in::GetChar(), want);

    for (int i = 0; i < 300; ++i) in::InjectChar('A' + i % 26);
    for (int i = 0; i < 256; ++i) ASSERT_EQ(in::GetChar(), 'A' + i % 26) << i;
    EXPECT_EQ(in::GetChar(), 0) << "what came past a full ring is dropped";
}

TEST_F(Input, TextFromTheSystemTypesItsLatin1Characters) {
    const struct {
        const char* utf8;
        std::vector<int> typed;
    } cases[] = {
        {"aZ 9~", {'a', 'Z', ' ', '9', '~'}},
        {"caf\xC3\xA9 \xC3\xBF\xC2\xA0", {'c', 'a', 'f', 0xE9, ' ', 0xFF, 0xA0}},
        {"\xE2\x82\xAC!", {'!'}},           // the euro sign is no Latin-1 character
        {"x\xF0\x9F\x98\x80y", {'x', 'y'}}, // nor is anything past the first plane
        {"\xC2\x85\xC2\x9F\x7F", {}},       // control codes type nothing
        {"\xC3(\x80\xFFz", {'(', 'z'}},     // broken sequences are skipped
        {"\xE2\x82", {}},                   // cut short at the end
    };
    for (const auto& c : cases) {
        in::InjectTextUtf8(c.utf8);
        std::vector<int> got;
        while (int ch = in::GetChar()) got.push_back(ch);
        EXPECT_EQ(got, c.typed) << c.utf8;
    }
}

TEST_F(Input, AutoRepeatIsNoNewKeyDown) {
    in::InjectScancode(HID_A, true);
    EXPECT_EQ(in::KeyHit(in::KEY_A), 1);
    in::InjectScancode(HID_A, true, true);
    in::InjectScancode(HID_A, true, true);
    EXPECT_EQ(in::KeyHit(in::KEY_A), 0);
    EXPECT_TRUE(in::KeyDown(in::KEY_A));
    in::InjectScancode(HID_A, false);
    in::InjectScancode(HID_A, true);
    in::InjectScancode(HID_A, false);
    in::InjectScancode(HID_A, true);
    EXPECT_EQ(in::KeyHit(in::KEY_A), 2);
}

TEST_F(Input, KeyHeldThroughFlushReadsUpUntilPressedAgain) {
    in::InjectKey(in::KEY_RETURN, true);
    in::InjectChar('q');
    in::FlushKeys();
    EXPECT_FALSE(in::KeyDown(in::KEY_RETURN));
    EXPECT_EQ(in::KeyHit(in::KEY_RETURN), 0);
    EXPECT_EQ(in::GetChar(), 0) << "the flush emptied the ring, including the Return typed before it";

    in::InjectScancode(HID_RETURN, true, true); // still held: repeats do not bring it back
    EXPECT_FALSE(in::KeyDown(in::KEY_RETURN));
    in::InjectKey(in::KEY_RETURN, false);
    in::InjectKey(in::KEY_RETURN, true);
    EXPECT_TRUE(in::KeyDown(in::KEY_RETURN));
}

TEST_F(Input, MouseFlushForgetsButtonsAndZeroesTheWheel) {
    in::InjectMouseMove(400, 300);
    in::InjectMouseButton(1, true);
    in::InjectMouseButton(2, true);
    in::InjectWheel(3);
    in::InjectWheel(-1);
    EXPECT_EQ(in::MouseX(), 400);
    EXPECT_EQ(in::MouseY(), 300);
    EXPECT_TRUE(in::MouseDown(1));
    EXPECT_TRUE(in::MouseDown(2));
    EXPECT_FALSE(in::MouseDown(3));
    EXPECT_EQ(in::MouseZ(), 2);

    in::FlushMouse();
    EXPECT_FALSE(in::MouseDown(1));
    EXPECT_EQ(in::MouseHit(1), 0);
    EXPECT_EQ(in::MouseZ(), 0);
    EXPECT_EQ(in::MouseX(), 400) << "the pointer stays where it is";
    in::InjectMouseButton(1, false);
    in::InjectMouseButton(1, true);
    EXPECT_TRUE(in::MouseDown(1));
    EXPECT_EQ(in::MouseHit(1), 1);
    EXPECT_FALSE(in::MouseDown(0));
    EXPECT_FALSE(in::MouseDown(4));
}

// A press that begins and ends between two frames reads as down for the whole of the frame
// that follows, keys and buttons alike; one held across a frame's start ends when released.
TEST_F(Input, TapShorterThanAFrameReadsDownForTheNextFrame) {
    struct Case {
        const char* name;
        bool key;
    };
    for (const Case c : {Case{"key", true}, Case{"button", false}}) {
        SCOPED_TRACE(c.name);
        in::ResetInput();
        const auto press = [&](bool down) {
            if (c.key)
                in::InjectKey(in::KEY_F1, down);
            else
                in::InjectMouseButton(1, down);
        };
        const auto down = [&] { return c.key ? in::KeyDown(in::KEY_F1) : in::MouseDown(1); };

        // Press and release arrive together with the start of a frame.
        press(true);
        press(false);
        in::PollFrame();
        EXPECT_TRUE(down()) << "read in the frame after the tap";
        EXPECT_TRUE(down()) << "read again in that frame";
        in::PollFrame();
        EXPECT_FALSE(down()) << "one frame only";

        // Both arrive in the middle of a frame (pumped by a read): that frame's later reads
        // and all of the next one see it.
        in::PollFrame();
        EXPECT_FALSE(down());
        press(true);
        press(false);
        EXPECT_TRUE(down());
        in::PollFrame();
        EXPECT_TRUE(down()) << "the next frame's reads see it too";
        in::PollFrame();
        EXPECT_FALSE(down());

        // Pressed as a frame begins, released in that frame before anything read it (the
        // release pumped by a read of something else, as a busy frame pumps it): nobody has
        // seen it yet, so this frame's later reads and all of the next one see it.
        press(true);
        in::PollFrame();
        in::MouseX();
        press(false);
        in::MouseX();
        EXPECT_TRUE(down()) << "released before the frame's read";
        in::PollFrame();
        EXPECT_TRUE(down());
        in::PollFrame();
        EXPECT_FALSE(down());

        // Pressed after this frame's read, released after the next frame began but before
        // its read.
        in::PollFrame();
        EXPECT_FALSE(down());
        press(true);
        in::PollFrame();
        press(false);
        in::MouseY();
        EXPECT_TRUE(down()) << "pressed after one read, released before the next";
        in::PollFrame();
        EXPECT_TRUE(down());
        in::PollFrame();
        EXPECT_FALSE(down());

        // A press read as down before its release has been seen: it ends when released.
        press(true);
        EXPECT_TRUE(down());
        press(false);
        EXPECT_FALSE(down());

        // Held across the start of a frame: a release ends it at once.
        press(true);
        in::PollFrame();
        EXPECT_TRUE(down());
        press(false);
        EXPECT_FALSE(down());
        in::PollFrame();
        EXPECT_FALSE(down());

        // A flush forgets a tap still to be seen.
        press(true);
        press(false);
        in::PollFrame();
        if (c.key)
            in::FlushKeys();
        else
            in::FlushMouse();
        EXPECT_FALSE(down());
    }
    // Two taps in one frame are two hits, read as one press held for the frame.
    in::InjectMouseButton(1, true);
    in::InjectMouseButton(1, false);
    in::InjectMouseButton(1, true);
    in::InjectMouseButton(1, false);
    in::PollFrame();
    EXPECT_EQ(in::MouseHit(1), 2);
    EXPECT_TRUE(in::MouseDown(1));
}

TEST_F(Input, TerminateRequestAndCursorState) {
    EXPECT_FALSE(in::AppTerminate());
    in::InjectTerminate();
    EXPECT_TRUE(in::AppTerminate());
    EXPECT_TRUE(in::AppTerminate()) << "the request stays";
    in::HideMouse();
    EXPECT_TRUE(in::MouseHidden());
    in::ShowMouse();
    EXPECT_FALSE(in::MouseHidden());
    EXPECT_FALSE(in::KeyDown(-1));
    EXPECT_FALSE(in::KeyDown(100000));
}

} // namespace
