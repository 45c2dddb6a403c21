#include "turns/camping.h"

namespace qv {

// A stand-in for the camping rules: each call is counted and no time passes.

int& Camp_Stand_In_Calls() {
    static int calls = 0;
    return calls;
}

int Player_Camp() {
    ++Camp_Stand_In_Calls();
    return 0;
}

} // namespace qv
