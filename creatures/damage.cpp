// Every loss of hit points, of the player and of every creature: saves, the number and
// the message, blood, the hurt recoil, flight of the badly wounded, and the start of dying.
#include "animation/effects.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "platform/sys.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "ui/message_log.h"
#include "world/alter_map.h"

#include <array>

namespace qv {

namespace {

constexpr float FLEE_SHARE = 0.2f;
constexpr int SCARED_TURNS = 50;
constexpr int RECOVERY_FRAMES = 10;
constexpr int FULL_RESISTANCE = 100;

// A type outside the table gives an empty word, so the message still reads "5 points of damage".
const char* Kind_Word(int type) {
    static constexpr std::array<const char*, 6> WORDS = {"", "fire ", "cold ", "electric ", "magick ", "poison "};
    return type >= 0 && type < static_cast<int>(WORDS.size()) ? WORDS[type] : "";
}

bool Never_Flees(int id) {
    return id == 6 || id == 18 || id == 20 || id == 87;
}

// Creatures 18 and 20 bleed grey and leave grey smoke; 5 bleeds green; the rest red.
enum class Blood { RED, GREEN, GREY };
Blood Blood_Of(int id) {
    if (id == 5) return Blood::GREEN;
    if (id == 18 || id == 20) return Blood::GREY;
    return Blood::RED;
}

int Ticks() {
    return Sys ? Sys->TGTicks : 0;
}

} // namespace

// Applies one hit: a save may cancel it, then the hit points fall and the player (ID 0) and the
// creatures part ways. A being already dying is left alone, so its death cannot start or be
// rewarded twice. The award only switches the experience on; its size is Award_XP.
int TEntity::Trauma(int damage, int type, int award) {
    if (Action == ACTION_DYING) return 0;

    // A save needs a roll below the resistance; a resistance of 100 or more saves always,
    // as full immunity should, even on the roll of 100.
    if (type == DMG_FIRE || type == DMG_COLD || type == DMG_ELECTRIC) {
        const int r = plat::sys::Rand(1, 100);
        // A resistance of 30 saves on rolls 1 to 29, so in 29 cases of 100.
        if (r < NET_ELM_RESIST || NET_ELM_RESIST >= FULL_RESISTANCE) {
            // Indexed by the damage type, so the order must follow the values of the three
            // elements.
            static constexpr std::array<const char*, 4> SAVED = {
                "", " incurred no fire damage.", " incurred no cold damage.", " incurred no electricity damage."};
            Add_Message("[Save vs. Element: SUCCESS!] " + Name + SAVED[type], MSG_STORY);
            return 0;
        }
    } else if (type == DMG_MAGICK) {
        const int r = plat::sys::Rand(1, 100);
        if (r < NET_MAG_RESIST || NET_MAG_RESIST >= FULL_RESISTANCE) {
            Add_Message("[Save vs. Magick: SUCCESS!] " + Name + " incurred no magick damage.", MSG_STORY);
            return 0;
        }
    }

    const std::string taken =
        std::to_string(damage) + (damage == 1 ? " point of " : " points of ") + Kind_Word(type) + "damage";
    // Not held at zero: how far it falls below decides the player's gibs further down.
    Current_HP = Sub(Current_HP, damage);
    Add_Effect("Floatie", Tile, damage);

    if (ID == 0) {
        Add_Message(Name + " suffers " + taken + ".", MSG_HARM);
        // Poison costs the player hit points without blood, sound or recoil, and leaves Action as
        // it is even when they run out.
        if (type != DMG_POISON) {
            Add_Effect("Blood", Tile, 0);
            Alter_Map(MAP_BLOOD, Tile, nullptr);
            if (Current_HP < 1) {
                Action = ACTION_NONE;
                // With 4 hit points left, a hit of 10 leaves -6 and brings gibs; a hit of 9 leaves
                // -5 and does not.
                if (Current_HP < -5) Add_Effect("Gibs", Tile, 0);
            } else {
                SFX(plat::sys::Rand(1, 2) == 1 ? "SFX_Hurt1" : "SFX_Hurt2");
                // Only a ready being recoils, so a step or another action under way is not broken
                // off.
                if (Action == ACTION_READY) {
                    Event_Point = Ticks();
                    Action = ACTION_HURT;
                }
            }
        }
        AdjHeartBeat();
        return 0;
    }

    if (Current_HP < 1) {
        Add_Message(Name + " suffers " + taken + " and dies!", MSG_INFO);
    } else {
        Add_Message(Name + " suffers " + taken + ".", MSG_INFO);
        // With MAX_HP 52 the limit is 10.4, so 10 hit points count as badly hurt and 11 do not.
        // Each such hit then has one chance in ten of causing flight.
        const bool badly_hurt = static_cast<double>(Current_HP) < static_cast<double>(MAX_HP) * FLEE_SHARE;
        if (badly_hurt && !Never_Flees(ID) && plat::sys::Rand(1, 10) == 1) {
            Add_Message(Name + " is critically injured and attempts to flee!", MSG_STORY);
            Effect[EFF_SCARED] = SCARED_TURNS;
        }
    }
    // Fire and poison cause neither the cry nor the recoil, though fire still draws blood below.
    if (type != DMG_FIRE && type != DMG_POISON) {
        if (!SND_HURT.empty()) ADVANCED_SFX(SND_HURT, Tile);
        if (Action == ACTION_READY) {
            Event_Point = Ticks();
            Action = ACTION_HURT;
            Hit_RecoveryTime = RECOVERY_FRAMES;
        }
    }
    const Blood blood = Blood_Of(ID);
    if (type != DMG_POISON) {
        Add_Effect("Blood", Tile, blood == Blood::GREEN ? 1 : blood == Blood::GREY ? 2 : 0);
        // Only red blood stains the map; green and grey show the effect alone.
        if (blood == Blood::RED) Alter_Map(MAP_BLOOD, Tile, nullptr);
    }
    if (Current_HP < 1) {
        if (!SND_DIE.empty()) ADVANCED_SFX(SND_DIE, Tile);
        // Replaces the ACTION_HURT that the same blow may just have set. The creature stays in
        // Entity_List until Death removes it.
        Action = ACTION_DYING;
        Event_Point = Ticks();
        Attk_Entity.reset();
        if (blood == Blood::GREY)
            Add_Effect("Colored Smoke", Tile, 4);
        else
            Add_Effect("Gibs", Tile, blood == Blood::GREEN ? 1 : 0);
        // The experience goes to the player whoever struck the blow, as long as the caller asked
        // for an award.
        if (award != 0 && Player) Player->Gain_Experience(Award_XP);
    }
    return 0;
}

} // namespace qv
