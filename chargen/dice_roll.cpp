// The attribute roll of a new character: the attributes tumble, first every frame and
// then with ever longer pauses, and come to rest a little under a second after the start.
#include "chargen/editor_context.h"

#include "creatures/entity.h"
#include "platform/sys.h"

namespace qv {

void Editor_Roll_Step(Editor_Context& ed) {
    if (ed.Mode != 1 || !ed.Rolling) return;
    if (ed.Roll_Delay == 1.0f) {
        if (ed.Res.Die_Roll_Sound) plat::audio::PlaySound(ed.Res.Die_Roll_Sound);
        plat::sys::Delay(10);
    }
    // The exact clock readings are compared, in double: no rounding of them to a float.
    const double now = plat::sys::Millisecs();
    if (now - static_cast<double>(ed.Roll_Delay) <= static_cast<double>(ed.Roll_Start)) return;
    TEntity& p = *Player;
    for (std::size_t i = 1; i <= 8; ++i) p.ATTRIBUTE[i] = plat::sys::Rand(1, 8) + 6;
    for (std::size_t i = 1; i <= 8; ++i) ed.Work_ATT[i] = p.ATTRIBUTE[i];
    p.Available_Attribute_Points = 15;
    p.Available_Skill_Points = 20;
    ed.Added_SKILL.fill(0);
    ed.Roll_Delay = ed.Roll_Delay + ed.Roll_Delay / 3.0f;
    if (ed.Roll_Delay > 1000.0f) ed.Rolling = false;
}

} // namespace qv
