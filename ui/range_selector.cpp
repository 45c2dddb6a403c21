#include "ui/range_selector.h"

#include "platform/input.h"
#include "render/game_screen.h"
#include "shell/system.h"

#include <algorithm>

namespace qv {

namespace {
constexpr int SCALE_MAX = 200;
}

int Range_Selector(const TItemPtr& item, int /*unitPrice*/, int /*mode*/) {
    // The slider's picture comes with the windows; until then the value is typed: digits,
    // then Return or O for OK, Esc or C to cancel.
    const int top = item && item->Quantity > 0 ? item->Quantity : SCALE_MAX;
    int value = 0;
    for (;;) {
        Draw_Game_Screen();
        if (Sys) Sys->Xflip();
        const int c = plat::input::GetChar();
        if (c >= '0' && c <= '9')
            value = std::min(top, value * 10 + (c - '0'));
        else if (c == 13 || c == 'o' || c == 'O')
            return value;
        else if (c == 27 || c == 'c' || c == 'C' || plat::input::AppTerminate())
            return 0;
    }
}

} // namespace qv
