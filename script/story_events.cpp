// The numbered story events. Only the two that the creature rules start themselves are
// here yet; the story brings the others, and until then they do nothing and fail.
#include "creatures/entity.h"
#include "platform/sys.h"
#include "script/script.h"

namespace qv {

int Special_Condition(int n) {
    if (n == EVENT_END_ALL_CREATURES) {
        for (const auto& e : Entity_List.Snapshot()) e->Death();
    } else if (n == EVENT_RAMPAGE_ENDING) {
        // The ending's pictures and music are not built yet; the game ends as it would after them.
        plat::sys::End(0);
    }
    return 0;
}

} // namespace qv
