// The front end as a player first goes through it: LAUNCH, the intro skipped in its third
// frame, New Game; when its fade of 255 frames has ended the character editor opens, where
// the player waits for the dice, picks origin, axiom and class, buys two skills and a point
// of Strength, takes the next portrait and a name, and accepts, keeping the points left over.
#pragma once

#include "platform/input.h"
#include "tests/support/scheduled_input.h"

#include <string>

namespace qvtest {

// The main menu's first frame, and the character editor's first when New Game is clicked
// in the main menu's eighth frame.
inline constexpr int MAIN_MENU_FRAME = 5;
inline constexpr int EDITOR_FRAME = 12 + 256;

inline void Type_Text(ScheduledInput& in, int frame, const std::string& text) {
    for (char c : text) in.At(frame++).Type(static_cast<unsigned char>(c));
}

// The whole way to the new game's start, for "Aldric", the Rifter Fighter of the Virtuous
// axiom with Lore at 2 and Dodge at 1. New Game is clicked `at_menu` frames later than
// at once, and the editor opens as much later; its clicks come from its frame 40 on. The
// frames before are free for the caller's own keys.
inline void Make_Aldric(ScheduledInput& in, int at_menu = 0) {
    namespace input = plat::input;
    const auto click = [&](int f, int x, int y) {
        in.At(EDITOR_FRAME + at_menu + f).Move(x, y);
        in.Click(EDITOR_FRAME + at_menu + f + 1, x, y);
    };
    in.At(0).Move(165, 420).Press(1);
    in.At(1).Release(1);
    in.At(3).KeyDown(input::KEY_SPACE);
    in.At(4).KeyUp(input::KEY_SPACE);
    in.Click(12 + at_menu, 400, 380);
    click(40, 140, 178); // origin row 3, "Rifter"
    click(44, 240, 178); // axiom row 3, "Virtuous"
    click(48, 340, 145); // class row 1, "Fighter"
    click(52, 380, 395); // the list of all skills, row 9: Lore, learned for 3
    click(56, 380, 395); // raised for 1
    click(60, 380, 370); // row 7: Dodge, learned for 3
    click(64, 535, 150); // Strength's Up button
    click(68, 440, 205); // NEXT under the portrait
    Type_Text(in, EDITOR_FRAME + at_menu + 72, "Aldric");
    click(80, 660, 380); // the green arrow
    // The intro and the main menu empty the keyboard as they open, which takes the first
    // two scripts for modal screens; then the editor's questions: skill points and
    // attribute points left, both kept, and the last question.
    in.NextModal();
    in.NextModal();
    in.NextModal().At(1).Type('s');
    in.NextModal().At(1).Type('s');
    in.NextModal().At(1).Type('y');
}

} // namespace qvtest
