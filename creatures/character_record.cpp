/*
 * Moves a character between the live being and the record that is written to or read from a file.
 * Both directions run through the same template, so a field added there is both saved and loaded,
 * provided the two types share its name. The late spells travel apart from it, since a record may
 * lack them. Saving marks them as present, and loading looks at that mark before copying.
 */
#include "creatures/character_record.h"

namespace qv {

namespace {

// One list of the stored fields serves both directions.
template <class A, class B> void Copy_Sheet(A& to, const B& from) {
    to.ID = from.ID;
    to.Name = from.Name;
    to.Sex = from.Sex;
    to.Origin = from.Origin;
    to.Axiom = from.Axiom;
    to.Class = from.Class;
    to.Alignment = from.Alignment;
    to.ATTRIBUTE = from.ATTRIBUTE;
    to.SKILL = from.SKILL;
    to.GROSS_HP = from.GROSS_HP;
    to.GROSS_MP = from.GROSS_MP;
    to.Current_HP = from.Current_HP;
    to.Current_MP = from.Current_MP;
    to.Current_XP = from.Current_XP;
    to.Current_Level = from.Current_Level;
    to.Gold = from.Gold;
    to.Available_Attribute_Points = from.Available_Attribute_Points;
    to.Available_Skill_Points = from.Available_Skill_Points;
    // Effects and portals count from 1, so entry 0 is not copied; the spells below start at 0.
    for (int i = 1; i <= CHARACTER_EFFECTS_STORED; ++i) {
        to.Effect[i] = from.Effect[i];
        to.Effect_Level[i] = from.Effect_Level[i];
    }
    for (int i = 1; i <= CHARACTER_PORTALS_STORED; ++i) {
        to.Portal_Tile[i] = from.Portal_Tile[i];
        to.Portal_MapFile[i] = from.Portal_MapFile[i];
        to.Portal_MapName[i] = from.Portal_MapName[i];
    }
    to.Torches = from.Torches;
    to.Torch_Time = from.Torch_Time;
    for (int i = 0; i < CHARACTER_EARLY_SPELLS; ++i) to.Spell[i] = from.Spell[i];
    to.Readied_Spell = from.Readied_Spell;
    to.Readied_Spell_Level = from.Readied_Spell_Level;
    to.Facing = from.Facing;
    to.X = from.X;
    to.Y = from.Y;
    to.Light = from.Light;
    to.Light_Falloff = from.Light_Falloff;
    to.LightR = from.LightR;
    to.LightG = from.LightG;
    to.LightB = from.LightB;
    to.RoundsPerTurn = from.RoundsPerTurn;
    to.Portrait = from.Portrait;
    to.FLAG_AILMENT = from.FLAG_AILMENT;
}

// Continues exactly where the spell loop of Copy_Sheet ends, so the two ranges neither overlap nor
// leave a gap.
void Copy_Late_Spells(std::array<int, 41>& to, const std::array<int, 41>& from) {
    for (int i = CHARACTER_EARLY_SPELLS; i < CHARACTER_EARLY_SPELLS + CHARACTER_LATE_SPELLS; ++i) to[i] = from[i];
}

} // namespace

CharacterFile To_CharacterFile(const TEntity& e, const std::vector<TItemPtr>& pack) {
    CharacterFile f;
    Copy_Sheet(f, e);
    Copy_Late_Spells(f.Spell, e.Spell);
    f.Has_Late_Spells = true;
    // The vector is copied but its items are shared pointers, so the record refers to the same
    // items as the pack.
    f.Pack = pack;
    return f;
}

void From_CharacterFile(TEntity& e, const CharacterFile& f) {
    Copy_Sheet(e, f);
    // The turn machine knows one to three actions a turn; any other count read from a file
    // would hold the player's stage open for ever.
    if (e.RoundsPerTurn < 1 || e.RoundsPerTurn > 3) e.RoundsPerTurn = 1;
    // Without the mark, the being keeps whatever late spells it had before the load.
    if (f.Has_Late_Spells) Copy_Late_Spells(e.Spell, f.Spell);
}

} // namespace qv
