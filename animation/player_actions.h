// What the player's timed actions share: the blow that lands, the end of an action whose
// missile or spell has landed, and the missile that never will.
#pragma once

#include <memory>
#include <string>

namespace qv {

struct TEntity;

// The player's cells within each facing's 27.
enum : int {
    FRAME_STAND = 12, // the cell that attacks and casts return to
    FRAME_SWING_1 = 13,
    FRAME_SWING_2 = 14,
    FRAME_SWING_3 = 15,
    FRAME_SWING_4 = 16, // the blow of a swing, the release of a throw
    FRAME_SWING_5 = 17,
    FRAME_RECOIL_1 = 18,
    FRAME_RECOIL_2 = 19,
    FRAME_CAST_1 = 20,
    FRAME_CAST_2 = 21,
    FRAME_CAST_3 = 22,
    FRAME_CAST_4 = 23,
    FRAME_BOW_DRAW = 24,
    FRAME_BOW_AIM = 25,
    FRAME_BOW_LOOSE = 26,
};

// The bow shot, the throw and the cast, dt frames into the action.
void Bow_Block(const std::shared_ptr<TEntity>& player, int dt);
void Throw_Block(const std::shared_ptr<TEntity>& player, int dt);
void Cast_Block(const std::shared_ptr<TEntity>& player, int dt);

// The blow of a weapon: on the creature attacked, or on the map object (or bare tile).
void Land_Blow(const std::shared_ptr<TEntity>& player);
// The impact is resolved: the action winds down from this frame.
void Begin_Wind_Down(TEntity& player);
// Whether the action has launched a missile that is no longer in flight nor landed: a map
// load drops every missile without telling its shooter.
bool Missile_Lost(const std::shared_ptr<TEntity>& player);
// The end of a bow shot or a throw.
void End_Missile_Action(TEntity& player);

// What a thrown weapon of that name flies as: "Spear", "Demon" or "Dart".
std::string Thrown_Missile(const std::string& description);
// The flask a thrown weapon is, by its whole name: 1 to 3 the three Demon Oils, 4 the
// Incinerator Fuel, 0 none.
int Flask_Kind(const std::string& description);
// What a spell of that name flies as, or empty for a spell that takes effect at once.
std::string Spell_Missile(const std::string& name);

} // namespace qv
