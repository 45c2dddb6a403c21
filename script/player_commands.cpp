// Commands on the player himself: mana given back, physical harm dealt, and a spell of the
// table cast at once with the player as caster and no target.
#include "creatures/entity.h"
#include "magic/casting/cast_spell.h"
#include "magic/spell.h"
#include "script/script_registry.h"
#include "ui/message_log.h"

#include <string>

namespace qv {

namespace {

ScriptStep Restore_Mana(ScriptRun& run) {
    const int n = run.Number(1);
    if (Player) Player->Restore(n);
    return ScriptStep::Next;
}

// A lethal blow lets the script run on: the main loop takes up the death at its next frame.
ScriptStep Harm_Player(ScriptRun& run) {
    const int n = run.Number(1);
    if (Player) Player->Trauma(n, DMG_PHYSICAL, 0);
    return ScriptStep::Next;
}

// A name no spell bears (one written without parentheses arrives lower-cased) is answered
// as a spell without a body, and casts and costs nothing. The record the cast replaces goes
// back afterwards: a death script or a fire trigger may run this during the player's own
// cast, whose animation and body still read it.
ScriptStep Cast_Named_Spell(ScriptRun& run) {
    const std::string& name = run.Word(1);
    const int level = run.Number(2);
    TSpellPtr spell = TSpell::Fetch_Spell(name, level);
    if (!spell) {
        Add_Message("ERROR casting " + name, MSG_HARM);
        return ScriptStep::Next;
    }
    const TSpellPtr replaced = Casting_Spell;
    Casting_Spell = std::move(spell);
    Cast_Spell(0);
    Casting_Spell = replaced;
    return ScriptStep::Next;
}

} // namespace

void Bind_Player_Commands(ScriptCommandTable& table) {
    table.Bind("restore", Restore_Mana);
    table.Bind("trauma", Harm_Player);
    table.Bind("spell", Cast_Named_Spell);
}

} // namespace qv
