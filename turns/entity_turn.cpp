// The creatures' stage: one pass over the map's creatures in list order. Every living
// creature counts its timed effects down wherever it stands; those near the player listen
// for him and, when idle, make one decision: an attack, a step, or staying put. What they
// decide is played by the animation in the frames that follow.
#include "turns/entity_turn.h"

#include "creatures/entity.h"
#include "creatures/target_index.h"
#include "platform/sys.h"
#include "shell/framework/tw_framework.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "turns/turn_stages.h"
#include "ui/message_log.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace qv {

namespace {

// Kinds that are not fooled: the Dimensional Eye hears the player wherever he is, and it
// and the Poltergeist see through shadow and invisibility.
constexpr int DIMENSIONAL_EYE = 15;
constexpr int POLTERGEIST = 20;
constexpr int FIRST_PERSON_KIND = 50;

// Within this many columns and rows (exclusive) of the player a creature takes part.
constexpr int NEAR_COLUMNS = 10;
constexpr int NEAR_ROWS = 27;

// A wall between them takes a quarter off the player's noise.
constexpr float WALL_MUFFLE = 0.75f;
// Poison bites every third turn.
constexpr int POISON_PERIOD = 3;
// Fire: 5 plus one to five.
constexpr int FIRE_BASE = 5;
constexpr int FIRE_SPREAD = 5;
// Unseen and unheard checks of its target after which a creature gives up.
constexpr int PATIENCE = 6;
// Farther than this from home without a target, a creature walks back.
constexpr int HOME_REACH = 500;
// Chances of 1 in N.
constexpr int IDLE_SOUND_CHANCE = 8;
constexpr int WANDER_CHANCE = 3;

bool Sees_Through_Concealment(int kind) {
    return kind == DIMENSIONAL_EYE || kind == POLTERGEIST;
}

bool Is_Attack(int action) {
    return action == ACTION_MELEE || action == ACTION_RANGED || action == ACTION_BOW || action == ACTION_CAST;
}

// Lowers a positive count by one; true when that brought it to 0.
bool Count_Down(int& count) {
    if (count <= 0) return false;
    return --count == 0;
}

void Forget_Lost_Target(TEntity& c) {
    if (const TEntityPtr t = c.Attk_Entity.lock(); t && t->Action == ACTION_DYING) c.Attk_Entity.reset();
    if (const TEntityPtr t = c.Attk_Entity.lock(); t && t->Mobility == MOBILITY_FIXED) c.Attk_Entity.reset();
}

void End_Charm(TEntity& c) {
    c.Alignment = c.ID < FIRST_PERSON_KIND ? ALIGN_WILD : ALIGN_FRIENDLY;
    // The one it was set on no longer fights it, nor it that one.
    if (const TEntityPtr t = c.Attk_Entity.lock()) {
        t->Attk_Entity.reset();
        c.Attk_Entity.reset();
    }
    Add_Message(c.Name + " is no longer charmed.", MSG_WARN);
}

void Count_Down_Effects(TEntity& c) {
    if (Count_Down(c.Effect[EFF_CHARMED])) End_Charm(c);
    if (Count_Down(c.Effect[EFF_ENTANGLED])) c.Action = ACTION_READY;
    if (c.Effect[EFF_POISONED] > 0 && Sys->TGTurns % POISON_PERIOD == 0) {
        c.Trauma(1, DMG_POISON, 0);
        --c.Effect[EFF_POISONED];
    }
    // The poison may just have killed it: a dying creature does not get up again.
    if (Count_Down(c.Effect[EFF_STUNNED]) && c.Action != ACTION_DYING) {
        c.Action = ACTION_READY;
        c.Frame = 0;
    }
    Count_Down(c.Effect[EFF_OFF_BALANCE]);
}

bool Near_Player(const TEntity& c) {
    return std::abs(c.X - Player->X) < NEAR_COLUMNS && std::abs(c.Y - Player->Y) < NEAR_ROWS;
}

// Whether a wall stands between a creature and the player, walked when first wanted and
// kept from the moment the creature listened: many creatures never want it (one that
// cannot hear the player whatever stands between, facing away, without a target), and the
// longest lines are those of the creatures farthest from him.
class TPlayer_Line {
public:
    explicit TPlayer_Line(const TEntity& c) : c_(c) {}
    bool Wall() {
        if (wall_ < 0) wall_ = LineOfSight(c_.Tile, Player->Tile, 0);
        return wall_ == 1;
    }
    // 1 a wall, 0 clear, -1 not walked yet.
    int Known() const { return wall_; }

private:
    const TEntity& c_;
    int wall_ = -1;
};

// The creature's hearing; the line to the player decides it only where a wall between
// them would change the answer.
void Listen(TEntity& c, TPlayer_Line& line) {
    c.CanHearPlayer = 0;
    const int d = Distance(c.Tile, Player->Tile);
    const int noise = Player->NoiseRange;
    const int muffled = static_cast<int>(static_cast<double>(noise) * static_cast<double>(WALL_MUFFLE));
    bool hears = false;
    if (d < std::min(noise, muffled))
        hears = true;
    else if (d < std::max(noise, muffled))
        hears = d < (line.Wall() ? muffled : noise);
    if (hears) {
        c.CanHearPlayer = 1;
        Player->FLAG_SILENT = 0;
    }
    if (c.ID == DIMENSIONAL_EYE) c.CanHearPlayer = 1;
}

bool On_Fire(const TEntity& c) {
    return ValidTile(c.Tile) && CheckBit(Map_Tile[c.Tile].Flag, TILE_BURNING) != 0;
}

// True when it burned.
bool Suffer_Fire(TEntity& c) {
    if (!On_Fire(c)) return false;
    c.Trauma(FIRE_BASE + plat::sys::Rand(1, FIRE_SPREAD), DMG_FIRE, 1);
    c.Move_From_Fire();
    return true;
}

// True when it was scared.
bool Flee(TEntity& c) {
    if (c.Effect[EFF_SCARED] <= 0) return false;
    --c.Effect[EFF_SCARED];
    // A creature already stepping off a fire, or killed by it, starts no second step.
    if (c.Action == ACTION_READY) c.MoveAway(Player->Tile);
    return true;
}

void React_To_Crime(TEntity& c, TPlayer_Line& line) {
    if (c.Alignment != ALIGN_FRIENDLY || Player->CommitedCrime != 1) return;
    const bool seen = Player->Effect[EFF_INVISIBLE] == 0 && Player->FLAG_HIDDEN == 0 && !line.Wall();
    if (seen) {
        Add_Message(c.Name + " has witnessed you commit a crime!", MSG_HARM);
        c.Alignment = ALIGN_HOSTILE;
        if (c.Mobility == MOBILITY_HOLD) c.Mobility = MOBILITY_WANDER;
    } else if (c.CanHearPlayer == 1) {
        Add_Message(c.Name + " has heard a crime being committed!", MSG_HARM);
    }
}

// The target after this check, and whether the creature sees it. `sight_of_player` is the
// line of sight to the player when it is known still to hold (0 clear, 1 a wall), else -1.
TEntityPtr Examine_Target(TEntity& c, bool& unseen, int sight_of_player) {
    unseen = false;
    if (const TEntityPtr t = c.Attk_Entity.lock()) {
        c.Attk_Range = Distance(c.Tile, t->Tile);
        const bool concealed = t->FLAG_HIDDEN == 1 || t->Effect[EFF_INVISIBLE] > 0;
        if (concealed && !Sees_Through_Concealment(c.ID)) unseen = true;
        const bool known = t == Player && sight_of_player >= 0;
        if ((known ? sight_of_player : LineOfSight(c.Tile, t->Tile, 0)) == 1) unseen = true;
        if (!unseen) c.LoseInterest = 0;
        return t;
    }
    c.Find_Target(sight_of_player);
    return c.Attk_Entity.lock();
}

void Idle_Sound(const TEntity& c) {
    if (c.Mobility != MOBILITY_FIXED && !c.SND_IDLE.empty() && plat::sys::Rand(1, IDLE_SOUND_CHANCE) == 1)
        ADVANCED_SFX(c.SND_IDLE, c.Tile);
}

// What the animation needs to play an attack: the action, the tile aimed at and the frame
// the attack began in.
void Begin_Attack(TEntity& c, const TEntity& t) {
    Sys->LastEntTick = Sys->TGTicks;
    c.Face(t.Tile);
    c.Action = c.AttackMethod;
    c.Attk_Tile = t.Tile;
    c.Event_Point = Sys->TGTicks;
}

void Act_On_Target(TEntity& c, const TEntityPtr& t, bool unseen) {
    c.IsTrackingHome = 0;
    if (!unseen) {
        if (c.Attk_Range < c.Range) {
            // A kind without an attack of its own (a person who only talks) holds its
            // ground: an action it has no animation for would leave it frozen.
            if (Is_Attack(c.AttackMethod)) Begin_Attack(c, *t);
        } else if (LineOfSight(c.Tile, t->Tile, 1) == 1) {
            c.FindPath(t->Tile);
        } else {
            c.MoveTowards(t->Tile);
        }
        return;
    }
    if (t->FLAG_SILENT == 0) {
        c.FindPath(t->Tile);
        return;
    }
    if (++c.LoseInterest > PATIENCE) {
        c.Attk_Entity.reset();
        c.MoveRandom();
    } else {
        c.FindPath(t->Tile);
    }
}

void Wander(TEntity& c) {
    if (c.Mobility == MOBILITY_WANDER && plat::sys::Rand(1, WANDER_CHANCE) == 1) c.MoveRandom();
}

void Act_Without_Target(TEntity& c) {
    if (Distance(c.Tile, c.HomeTile) > HOME_REACH) c.IsTrackingHome = 1;
    if (c.IsTrackingHome == 1) {
        c.FindPath(c.HomeTile);
        // A step begun now has not moved it yet: it stops tracking on the turn it stands home.
        if (c.Tile == c.HomeTile) c.IsTrackingHome = 0;
        return;
    }
    if (c.Alignment != ALIGN_FRIENDLY && c.CanHearPlayer == 1)
        c.FindPath(Player->Tile);
    else
        Wander(c);
}

void Creature_Turn(TEntity& c) {
    Forget_Lost_Target(c);
    if (c.Action == ACTION_DYING || c.Action == ACTION_NONE) return;
    Count_Down_Effects(c);
    if (!Near_Player(c)) return;
    Sys->NearbyEnt = 1;
    TPlayer_Line line(c);
    Listen(c, line);
    if (c.Action != ACTION_READY) return;
    // A burn can kill, and a death can run a script that changes the map: a creature that
    // is to burn or flee takes the line as it stood when it listened, for the crime.
    if (On_Fire(c) || c.Effect[EFF_SCARED] > 0) line.Wall();
    const bool burned = Suffer_Fire(c);
    const bool scared = Flee(c);
    React_To_Crime(c, line);
    if (c.Action != ACTION_READY) return;
    // The line to the player that it listened along holds while nothing has happened
    // since but words; not walked yet, the target's check walks it when it must.
    const int sight_of_player = burned || scared ? -1 : line.Known();
    bool unseen = false;
    const TEntityPtr t = Examine_Target(c, unseen, sight_of_player);
    Idle_Sound(c);
    if (t)
        Act_On_Target(c, t, unseen);
    else
        Act_Without_Target(c);
}

} // namespace

int Entity_Turn() {
    if (Sys && Player) {
        Player->FLAG_SILENT = 1;
        Sys->NearbyEnt = 0;
        // Each creature looks for its target among its neighbours first.
        const TTarget_Index_Scope targets;
        // The list's own walk: a creature that dies or leaves during the pass leaves a hole
        // that is skipped, and each visit holds its creature for as long as it runs.
        for (const TEntityPtr c : Entity_List) {
            if (c) Creature_Turn(*c);
        }
    }
    Advance_Stage();
    return 0;
}

} // namespace qv
