#include "platform/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    in::PollFrame(); // the press is read in the frame after its place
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

// Real event sequences, each frame's events delivered as SDL delivers them: in one poll as
// the frame begins ("before"), or pumped in by a read in the middle of the frame ("after",
// once the frame's reader has read). The reader reads once a frame as the pointer does: the
// place, then the held state. A key tap is seen in one frame, a button tap in two (pressed,
// then held, as the quickest click of a hand), and a press is read at the place it was made.
// Events: P press, R release, A and B moves to (100, 100) and (200, 200). Reads: the place
// (A, B or 0) and the state (D down, . up), or "-" for a frame in which nothing reads.
struct TimedFrame {
    const char* before;
    const char* read;
    const char* after;
};
struct Sequence {
    const char* name;
    bool key;
    std::vector<TimedFrame> frames;
};

TEST_F(Input, RealSequencesReadFrameByFrame) {
    const Sequence cases[] = {
        {"button tap in one poll", false, {{"PR", "0D", ""}, {"", "0D", ""}, {"", "0.", ""}}},
        {"key tap in one poll", true, {{"PR", "0D", ""}, {"", "0.", ""}}},
        {"button press, release in the next poll", false, {{"P", "0D", ""}, {"R", "0D", ""}, {"", "0.", ""}}},
        {"key press, release in the next poll", true, {{"P", "0D", ""}, {"R", "0.", ""}}},
        {"button held over three frames", false, {{"P", "0D", ""}, {"", "0D", ""}, {"", "0D", "R"}, {"", "0.", ""}}},
        {"button tap pumped in after the read",
         false,
         {{"", "0.", "PR"}, {"", "0D", ""}, {"", "0D", ""}, {"", "0.", ""}}},
        {"key tap pumped in after the read", true, {{"", "0.", "PR"}, {"", "0D", ""}, {"", "0.", ""}}},
        {"button pressed after the read, released before the next",
         false,
         {{"", "0.", "P"}, {"R", "0D", ""}, {"", "0D", ""}, {"", "0.", ""}}},
        {"key pressed after the read, released before the next",
         true,
         {{"", "0.", "P"}, {"R", "0D", ""}, {"", "0.", ""}}},
        {"button tap nobody reads ends after two frames", false, {{"PR", "-", ""}, {"", "-", ""}, {"", "0.", ""}}},
        {"key tap nobody reads ends after one frame", true, {{"PR", "-", ""}, {"", "0.", ""}}},
        {"move and press in one poll: the place first, then the press there",
         false,
         {{"APR", "A.", ""}, {"", "AD", ""}, {"", "AD", ""}, {"", "A.", ""}}},
        {"move and press after the read",
         false,
         {{"", "0.", "APR"}, {"", "A.", ""}, {"", "AD", ""}, {"", "AD", ""}, {"", "A.", ""}}},
        {"press, then a move away in one poll: the press is read where it was made",
         false,
         {{"A", "A.", ""}, {"PRB", "AD", ""}, {"", "BD", ""}, {"", "B.", ""}}},
        {"a held press dragged", false, {{"AP", "A.", ""}, {"B", "AD", ""}, {"", "BD", "R"}, {"", "B.", ""}}},
    };
    for (const Sequence& c : cases) {
        SCOPED_TRACE(c.name);
        in::ResetInput();
        const auto deliver = [&](const char* events) {
            for (const char* e = events; *e; ++e) {
                if (*e == 'A' || *e == 'B') {
                    const int at = *e == 'A' ? 100 : 200;
                    in::InjectMouseMove(at, at);
                } else if (c.key) {
                    in::InjectKey(in::KEY_F1, *e == 'P');
                } else {
                    in::InjectMouseButton(1, *e == 'P');
                }
            }
        };
        int frame = 0;
        for (const TimedFrame& f : c.frames) {
            ++frame;
            deliver(f.before);
            in::PollFrame();
            if (std::string(f.read) != "-") {
                const int x = in::MouseX();
                const bool down = c.key ? in::KeyDown(in::KEY_F1) : in::MouseDown(1);
                const char place = x == 100 ? 'A' : x == 200 ? 'B' : x == 0 ? '0' : '?';
                EXPECT_EQ((std::string{place, down ? 'D' : '.'}), f.read) << "frame " << frame;
            }
            deliver(f.after);
            in::AppTerminate(); // a busy frame's later reads pump the events in
        }
    }
}

TEST_F(Input, TapsCountAndFlushesForgetThem) {
    // Two taps in one poll are two clicks, the second once the first has been read up.
    in::InjectMouseButton(1, true);
    in::InjectMouseButton(1, false);
    in::InjectMouseButton(1, true);
    in::InjectMouseButton(1, false);
    std::string seen;
    for (int frame = 0; frame < 7; ++frame) {
        in::PollFrame();
        seen += in::MouseDown(1) ? 'D' : '.';
    }
    EXPECT_EQ(seen, "DD.DD..");
    EXPECT_EQ(in::MouseHit(1), 2);

    // A flush forgets a tap still to be seen, and a press still waiting for its place.
    in::InjectMouseButton(1, true);
    in::InjectMouseButton(1, false);
    in::PollFrame();
    in::FlushMouse();
    EXPECT_FALSE(in::MouseDown(1));
    in::InjectMouseMove(300, 300);
    in::InjectMouseButton(1, true);
    in::InjectMouseButton(1, false);
    in::InjectKey(in::KEY_F1, true);
    in::FlushMouse();
    in::PollFrame();
    EXPECT_EQ(in::MouseX(), 300);
    EXPECT_FALSE(in::MouseDown(1)) << "the press came before the flush";
    EXPECT_EQ(in::MouseHit(1), 0);
    EXPECT_TRUE(in::KeyDown(in::KEY_F1)) << "what came behind it is taken in too";
}

// Typing at 30 keys a second over frames of 50 ms: a screen that takes every character
// waiting at each frame and then forgets the held keys gets them all, in order; a key
// still held reads up until pressed again.
TEST_F(Input, EveryCharacterTypedBetweenFramesWaitsAndForgettingKeysKeepsThem) {
    const std::string text = "Bridge north";
    std::string got;
    std::size_t next = 0;
    for (int frame = 0; frame < 20; ++frame) {
        // The keys of the 50 ms before this frame: key k goes down at k x 33 ms.
        while (next < text.size() && static_cast<int>(next) * 1000 / 30 < (frame + 1) * 50) {
            in::InjectKey(in::KEY_SPACE, true);
            in::InjectChar(text[next++]);
            in::InjectKey(in::KEY_SPACE, false);
        }
        in::PollFrame();
        while (const int c = in::GetChar()) got += static_cast<char>(c);
        in::ForgetKeys();
    }
    EXPECT_EQ(got, text);

    in::InjectKey(in::KEY_A, true);
    in::InjectChar('a');
    EXPECT_TRUE(in::KeyDown(in::KEY_A));
    in::ForgetKeys();
    EXPECT_FALSE(in::KeyDown(in::KEY_A));
    EXPECT_EQ(in::KeyHit(in::KEY_A), 0);
    EXPECT_EQ(in::GetChar(), 'a') << "the typed character still waits";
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
