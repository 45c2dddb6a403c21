// The spell book's places, measured from its top-left corner, shared by its input and
// its drawing, and the quick-slot choice of the digit keys.
#pragma once

namespace qv {

inline constexpr int BOOK_ROWS = 9;
inline constexpr int BOOK_LIST_LEFT = 14;
inline constexpr int BOOK_LIST_RIGHT = 256; // first column past the rows
inline constexpr int BOOK_LIST_TOP = 52;
inline constexpr int BOOK_LIST_BOTTOM = 186;
inline constexpr int BOOK_ICONS_RIGHT = 275;
inline constexpr int BOOK_ICONS_TOP = 210;
inline constexpr int BOOK_ICONS_BOTTOM = 273;

// The slot that the digit keys held now choose: "1" to "9" slots 0 to 8, "0" slot 9,
// tested in that order so the last held one wins; 0 with none held.
int Held_Quick_Slot();

} // namespace qv
