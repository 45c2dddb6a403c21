// The playing tips: twenty helpful texts shown one after another in a message box, in
// order, carrying on from the last one shown for as long as the program runs.
#pragma once

#include <array>
#include <string_view>

namespace qv {

inline constexpr int TIP_TOTAL = 20;
// Tips 1 to 20; entry 0 stays empty.
extern const std::array<std::string_view, TIP_TOTAL + 1> Playing_Tip;

// Shows the tip after Sys.TipCount, and the next one for every "Next Tip" (or Esc), until
// the player chooses "Exit". Always 0.
int Display_Tip();

} // namespace qv
