// The damage spells: Compress Atmosphere crushes a tile and its eight neighbours, Deep
// Freeze and Fleshboil hurt one creature, Fire Dart burns a creature or an object, and
// Fireball bursts over thirteen tiles. Trauma, TileTrauma and Blast make the saves and log
// the harm; these bodies log only the refusal of a missing target.
#include "animation/effects.h"
#include "creatures/entity.h"
#include "magic/casting/body_rules.h"
#include "magic/casting/spell_bodies.h"
#include "magic/spell.h"
#include "persistence/formats/tile_codes.h"
#include "script/script.h"
#include "shell/framework/tw_framework.h"
#include "shell/sound_effects.h"
#include "ui/message_log.h"
#include "world/area_effects.h"
#include "world/area_pattern.h"
#include "world/map_model.h"
#include "world/object_damage.h"

namespace qv {

namespace {

// The centre and its eight neighbours: positions 0 to 8 of the area pattern.
constexpr int COMPRESS_CELLS = 9;
// The object picture of a fire trigger that has already burnt: its script is spent.
constexpr int BURNT_TRIGGER_OBJ = 43;

// A fire spell that reaches a fire trigger's object sets off the object's script.
void Fire_Trigger(const TSpell& cast) {
    if (!cast.XObj) return;
    const int tile = cast.XObj->Tile;
    if (!ValidTile(tile)) return;
    const TTile& cell = Map_Tile[tile];
    if (cell.Tile_Code != TCODE_FIRE_TRIGGER || cell.Obj == BURNT_TRIGGER_OBJ) return;
    // The script may remove the record: run it from a copy of its text.
    const std::string script = cast.XObj->Script;
    Parse_Script(script, tile, 0, 1);
}

} // namespace

bool Spell_Compress_Atmosphere(TSpell& cast) {
    const int L = cast.Level;
    Add_Effect("Compress", cast.XTile, 0);
    SFX("SFX_Compress");
    for (int p = 0; p < COMPRESS_CELLS; ++p) {
        // Plain sums of indices: a cell off the map is no creature's or object's tile.
        const int tile = Area_Pattern_Tile(cast.XTile, p);
        for (const auto& creature : Creatures_Now()) {
            if (creature->Tile != tile || !Still_On_Map(creature)) continue;
            creature->Trauma(RollDice(L, 4, 6), DMG_PHYSICAL, 1);
            Turn_Hostile(*creature);
        }
        const std::vector<TTInfoPtr> records = Ext_Tile_List;
        for (const auto& record : records)
            if (record && record->Tile == tile && Still_On_Map(record))
                TileTrauma(record, static_cast<float>(RollDice(L, 4, 6)), OBJ_HIT_FIRE);
    }
    return true;
}

bool Spell_Deep_Freeze(TSpell& cast) {
    const auto target = cast.XEntity;
    if (!target)
        return Refuse_Cast("This spell has no effect on inanimate objects. Try casting it on a living creature.",
                           "SFX_Spellfail");
    Add_Effect("Colored Smoke", cast.XTile, 6);
    Add_Effect("Frost", cast.XTile, 0);
    const int damage = RollDice(cast.Level, 5, 8);
    Turn_Hostile(*target);
    target->Trauma(damage, DMG_COLD, 1);
    ADVANCED_SFX("SFX_Freeze", cast.XTile);
    Note_Crime(*target);
    return true;
}

bool Spell_Fire_Dart(TSpell& cast) {
    const int damage = RollDice(cast.Level, 2, 4);
    Add_Effect("Fireball", cast.XTile, 0);
    if (const auto target = cast.XEntity) {
        target->Trauma(damage, DMG_FIRE, 1);
        // After the damage: a creature the dart kills is provoked all the same.
        Provoke(*target);
    }
    if (cast.XObj) {
        TileTrauma(cast.XObj, static_cast<float>(damage), OBJ_HIT_FIRE);
        Fire_Trigger(cast);
    }
    ADVANCED_SFX("SFX_Fire_Rush", cast.XTile);
    if (Player) Player->FLAG_HIDDEN = 0;
    return true;
}

bool Spell_Fireball(TSpell& cast) {
    const int damage = RollDice(cast.Level, 4, 7);
    SFX("Fire_Burst");
    if (cast.XEntity) Provoke(*cast.XEntity);
    Fire_Trigger(cast);
    if (Player) Player->FLAG_HIDDEN = 0;
    Blast(cast.XTile, damage);
    return true;
}

bool Spell_Fleshboil(TSpell& cast) {
    const auto target = cast.XEntity;
    if (!target) return Refuse_Cast(NO_CREATURE_TEXT, "SFX_Spellfail");
    const int damage = RollDice(cast.Level, 2, 4);
    const int tile = target->Tile;
    Add_Effect("Colored Smoke", tile, 4);
    Add_Effect("Divine Light", tile, 0);
    Provoke(*target);
    target->Trauma(damage, DMG_MAGICK, 1);
    ADVANCED_SFX("SFX_Fleshboil", target->Tile);
    return true;
}

} // namespace qv
