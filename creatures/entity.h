// The record of every living being of the game: the player character and every monster
// and person of the current map. The player uses the character-sheet part (attributes,
// skills, experience, effects, spells, portal anchors, light, ailments) and has his combat
// values recomputed from it by Update_Stats; a creature takes its combat values, looks,
// habits and sounds from its row of the creature sheet. Movement, action state and the
// creature's memory serve both.
#pragma once

#include "creatures/entity_list.h"

#include <array>
#include <memory>
#include <string>

namespace qv {

// The highest level experience earns; a character has a level from 1 to it.
inline constexpr int TOP_LEVEL = 21;

// Action codes (Action, ActionLastTurn, AttackMethod). No rule sets 8, 10 or 12.
constexpr int ACTION_NONE = 0;      // dead or removed
constexpr int ACTION_READY = 1;     // idle, ready to act
constexpr int ACTION_WALK = 2;      // stepping to the next tile
constexpr int ACTION_MELEE = 3;     // a melee swing, also a bash
constexpr int ACTION_RANGED = 4;    // throwing
constexpr int ACTION_BOW = 5;       // shooting a bow
constexpr int ACTION_HURT = 6;      // hit recoil
constexpr int ACTION_CAST = 7;      // casting a spell
constexpr int ACTION_ENTANGLED = 9; // wanted to move while entangled: walks in place
constexpr int ACTION_STUNNED = 11;  // knocked down
constexpr int ACTION_CAMP = 13;     // the player camps
constexpr int ACTION_DYING = 14;    // the dying animation, then Death

// Alignment.
constexpr int ALIGN_WILD = 0;     // hostile to the player and to other kinds
constexpr int ALIGN_FRIENDLY = 1; // never attacks the player or a friendly being
constexpr int ALIGN_HOSTILE = 2;  // a person turned against the player

// Mobility.
constexpr int MOBILITY_FIXED = 0;  // never moves; set at death
constexpr int MOBILITY_WANDER = 1; // an idle creature steps at random now and then
constexpr int MOBILITY_HOLD = 2;   // stays in place while idle

// Bits of Light (bit n has the value 2 to the power n).
constexpr int ENT_LIGHT_TORCH = 1;
constexpr int ENT_LIGHT_FLAME = 2;
constexpr int ENT_LIGHT_CATS_EYES = 3;
constexpr int ENT_LIGHT_LANTERN = 4;

// Bits of FLAG_AILMENT: six diseases, numbered by severity, and the curse.
constexpr int AIL_DUNGEON_FEVER = 1;
constexpr int AIL_RUSTY_KNUCKLES = 2;
constexpr int AIL_EYE_FUNGUS = 3;
constexpr int AIL_BLISTER_POX = 4;
constexpr int AIL_INSANITY_FEVER = 5;
constexpr int AIL_FLESHROT = 6;
constexpr int AIL_CURSED = 7;

// Damage types of Trauma.
constexpr int DMG_PHYSICAL = 0;
constexpr int DMG_FIRE = 1;
constexpr int DMG_COLD = 2;
constexpr int DMG_ELECTRIC = 3;
constexpr int DMG_MAGICK = 4;
constexpr int DMG_POISON = 5;

// Status effects 1 to 26, the indices of Effect and Effect_Level.
enum : int {
    EFF_STUNNED = 1,
    EFF_AIR_SHIELDED = 2,
    EFF_POISONED = 3,
    EFF_ENCHANTED_WEAPON = 4,
    EFF_ENTANGLED = 5,
    EFF_CATS_EYES = 6,
    EFF_GRAVEDIGGERS_FLAME = 7,
    EFF_BLESSED = 8,
    EFF_HASTE = 9,
    EFF_OGRE_STRENGTH = 10,
    EFF_INVISIBLE = 11,
    EFF_LEATHERSKIN = 12,
    EFF_NIMBLENESS = 13,
    EFF_CHARMED = 14,
    EFF_REVEAL_MAP = 15,
    EFF_STONESKIN = 16,
    EFF_KEENSIGHT = 17,
    EFF_PARALYZED = 18,
    EFF_SCARED = 19,
    EFF_ENKINDLED_WEAPON = 20,
    EFF_ELEMENTAL_ARMOR = 21,
    EFF_CHAMELEON = 22,
    EFF_PREDATOR_SIGHT = 23,
    EFF_OFF_BALANCE = 24,
    EFF_MANA_FORTIFIED = 25,
    EFF_GREATER_PROTECTION = 26,
};

// Attributes 1 to 8, the indices of ATTRIBUTE and NET_ATT.
enum : int { ATT_STR = 1, ATT_DEX, ATT_END, ATT_SPD, ATT_INT, ATT_WIS, ATT_PER, ATT_CONC };

// Skills 1 to 24, the indices of SKILL and NET_SKILL.
enum : int {
    SK_ALCHEMY = 1,
    SK_DIVINATION,
    SK_ELEMENTAL,
    SK_LIGHT_ARMOR,
    SK_HEAVY_ARMOR,
    SK_SHIELDS,
    SK_CARTOGRAPHY,
    SK_DODGE,
    SK_HIDE_IN_SHADOWS,
    SK_LORE,
    SK_MEDITATION,
    SK_MERCANTILE,
    SK_MOVE_SILENTLY,
    SK_PICK_LOCKS,
    SK_SKULLDUGGERY,
    SK_SPOT_HIDDEN,
    SK_SURVIVAL,
    SK_UNARMED_COMBAT,
    SK_BLUDGEONING,
    SK_BOW,
    SK_CLEAVING,
    SK_SHORT_BLADED,
    SK_SWORDS,
    SK_THROWN,
};

// Tables indexed from 1 leave element 0 unused; quick-spell slots and AreaTile count from 0.
// Shared by reference; enable_shared_from_this lets an operation that takes the being off
// the map keep it alive until the operation has finished.
struct TEntity : std::enable_shared_from_this<TEntity> {
    TEntity() = default;

    // ---- identity and character sheet
    int ID = 0; // 0 the player, 1 to 49 monsters, 50 and above persons
    std::string Name;
    std::string Sex;
    std::string Origin;
    std::string Axiom;
    std::string Class;
    int Alignment = 0;
    int Species = 0;
    std::array<int, 9> ATTRIBUTE{};
    std::array<int, 25> SKILL{};
    int GROSS_HP = 0;
    int GROSS_MP = 0;
    int Current_HP = 0;
    int Current_MP = 0;
    int Current_XP = 0;
    int Current_Level = 0;
    int Gold = 0;
    int Available_Attribute_Points = 0;
    int Available_Skill_Points = 0;

    // ---- status and belongings
    std::array<int, 35> Effect{}; // 0 inactive, > 0 turns left (poison: strength), < 0 endless
    std::array<int, 35> Effect_Level{};
    std::array<int, 7> Portal_Tile{};
    std::array<std::string, 7> Portal_MapFile{};
    std::array<std::string, 7> Portal_MapName{};
    int Torches = 0;
    int Torch_Time = 0;
    std::array<int, 41> Spell{}; // 1 where spell i of the table is known
    std::array<std::string, 10> Readied_Spell{};
    std::array<int, 10> Readied_Spell_Level{};

    // ---- position and light
    int Facing = 0;
    int X = 0;
    int Y = 0;
    int Light = 0;
    float Light_Falloff = 0.0f;
    int LightR = 0;
    int LightG = 0;
    int LightB = 0;
    int RoundsPerTurn = 1;
    int Portrait = 0;
    int FLAG_AILMENT = 0;

    // ---- derived statistics
    std::array<int, 9> NET_ATT{};
    std::array<int, 25> NET_SKILL{};
    int MAX_HP = 0;
    int MAX_MP = 0;
    int NET_ELM_RESIST = 0;
    int NET_TOX_RESIST = 0;
    int NET_MAG_RESIST = 0;
    int NET_DIS_RESIST = 0;
    int NET_AR = 0;
    int NET_ToHit = 0;
    float Current_Weight = 0.0f;
    int Maximum_Weight = 0;
    int BaseLum = 0;
    int DamageRed = 0;
    int Base_Damage = 0;
    int Bonus_Damage = 0;
    std::string Level_Title;
    int FLAG_WEAPON_PEN = 0;
    int FLAG_ARMOR_PEN = 0;
    int FLAG_ENCUMB = 0;
    int FLAG_OVERBURD = 0;
    int FLAG_HIDDEN = 0;
    int FLAG_SILENT = 0;
    int FLAG_SCRAMBLE = 0;
    int FLAG_BONUS_R1 = 0;
    int FLAG_BONUS_R2 = 0;
    int FLAG_BONUS_R3 = 0;
    int FLAG_BONUS_R4 = 0;

    // ---- appearance and animation
    int GFX = 0;
    int Directions = 0;
    int FrameCount = 0;
    int XoFF = 0;
    int YoFF = 0;
    int Pixel_X = 0;
    int Pixel_Y = 0;
    int Frame = 0;
    int Lum = 0;

    // ---- movement
    int RevDir = 0;
    int Travel_Dir = 0;
    int Tile = 0;
    int HomeTile = 0;
    int IsTrackingHome = 0;
    std::array<int, 9> AreaTile{};

    // ---- action state
    int Event_Point = 0;
    int StepSFX = 0;
    int Bash_Mode = 0;
    int ActionLastTurn = 0;
    int Action = 0;
    int CommitedCrime = 0;
    int NoiseRange = 0;
    int Attk_Range = 0;
    // The current target. Held weakly: a creature taken off the map is never kept alive,
    // nor acted on, through another's memory of it.
    std::weak_ptr<TEntity> Attk_Entity;
    int Attk_Tile = 0;
    int Hit_RecoveryTime = 0;
    int IsTargeted = 0;
    int Proj_Impact = 0;
    int Proj_Impact_Time = 0;

    // ---- creature sheet values
    int Award_XP = 0;
    int Mobility = 0;
    float MoveSpeed = 0.0f;
    int AnimRate = 0;
    int Ability = 0;
    int Range = 0;
    int AttackMethod = 0;
    std::string SND_IDLE;
    std::string SND_WALK;
    std::string SND_ATTACK;
    std::string SND_HURT;
    std::string SND_WEAPON;
    int SND_HITMISS = 0;
    std::string SND_DIE;

    // ---- motion and behaviour
    float Ent_Slide_X = 0.0f;
    float Ent_Slide_Y = 0.0f;
    int ToX = 0;
    int ToY = 0;
    int LoseInterest = 0;
    std::string Script;
    int OpenDoors = 0;
    int IsFlying = 0;
    int CanHearPlayer = 0;

    // ---- operations; each returns 0 unless it says otherwise
    // Movement (creature_movement.cpp).
    int Move_From_Fire();
    int Clear_To_Walk(int direction);
    // Diseases and the curse (diseases.cpp).
    int Catch_Disease(int disease);
    // Targets and attacks (targeting.cpp).
    int Find_Target();
    // The same, with the line of sight from its tile to the player's already walked: its
    // result (0 clear, 1 a wall between), or -1 to have it walked here.
    int Find_Target(int sight_of_player);
    int Face(int tile);
    // The cell of the sprite sheet for the facing and frame: Frame + (Facing - 1) x
    // FrameCount. A sheet cut for one facing (the people's) shows it whichever way the
    // creature has turned: a person who steps, or was stored facing elsewhere, stays drawn.
    long long Sheet_Frame() const;
    // Surroundings (surroundings.cpp, light.cpp, abilities.cpp).
    int UpdateZones();
    int AreaCheck();
    int Adjust_Light();
    int TorchOn();
    int TorchOff();
    int Ability_Disarm(int trap) const;
    int Ability_ID(int level) const;
    int Ability_PickLock(int lock) const;
    int Ability_Spot() const;
    // Status effects (status_effects.cpp).
    int Apply_Effect(int effect, int level);
    int Remove_Effect(int effect);
    // The player's attack and bash (targeting.cpp).
    int Attack_INIT(const std::shared_ptr<TEntity>& target);
    int Bash_INIT();
    int GoldTransaction(int amount);
    // Derived statistics (derived_stats.cpp).
    int Update_Stats();
    // Experience (experience.cpp).
    std::string Class_Title() const;
    int Level();
    static int Experience_Levels(int level);
    int Gain_Experience(int amount);
    // Healing (status_effects.cpp).
    int Heal(int amount, int silent);
    int AdjHeartBeat();
    // The character file (character_file.cpp). Returns 0; a file that cannot be read in
    // full is reported and leaves the record and the pack as they were.
    int Load(const std::string& path);
    int Restore(int amount);
    // Damage and death (damage.cpp, death.cpp).
    int Trauma(int damage, int type, int award);
    int Death();
    int Crushed();
    // Movement (creature_movement.cpp).
    int FindPath(int tile);
    int MoveRandom();
    int MoveAway(int tile);
    int MoveTowards(int tile);
    // Hiding (surroundings.cpp).
    int Check_HideInShadow();
    // Cures (status_effects.cpp, diseases.cpp).
    int Cure_Poison(int level);
    int Remove_Curse();
    int Cure_Disease(int level);
};

using TEntityPtr = std::shared_ptr<TEntity>;

// The player character; none until a game is made or loaded. Never in Entity_List.
extern std::shared_ptr<TEntity> Player;
// The creatures and persons of the current map, in the order in which they were added.
extern TEntityList Entity_List;

// No player, no creatures, and a pack of blank items in every slot.
void Reset_Creature_State();

// The opposite of direction d (1 to 8).
constexpr int Opposite_Dir(int d) {
    return d <= 4 ? d + 4 : d - 4;
}

// The direction 1 to 8 from the pixel position of (column, row) toward tile t, by the
// screen angle between them; h is added to the horizontal difference (the view shift).
int Direction_Toward(int column, int row, int t, int h = 0);

} // namespace qv
