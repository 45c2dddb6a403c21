// A stand-in for the beginning of a cast until the casting rules land: the call is recorded
// and refused (see TNew_Spell_Stand_In in magic/spell.h).
#include "magic/spell.h"

namespace qv {

TNew_Spell_Stand_In& New_Spell_Stand_In() {
    static TNew_Spell_Stand_In stand_in;
    return stand_in;
}

int TSpell::New_Spell(const std::string& name, int level, int slot) {
    TNew_Spell_Stand_In& stand_in = New_Spell_Stand_In();
    stand_in.Calls.push_back({name, level, slot});
    Casting_Spell = stand_in.Start_Casts ? Fetch_Spell(name, level) : nullptr;
    return 0;
}

} // namespace qv
