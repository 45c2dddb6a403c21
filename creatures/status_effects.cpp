// Timed status effects: how each starts and ends; healing, mana, the heartbeat of low
// health, and the cure of poison.
#include "animation/effects.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "creatures/heartbeat.h"
#include "magic/spell.h"
#include "platform/audio.h"
#include "platform/sys.h"
#include "shell/framework/tw_framework.h"
#include "shell/name_tables.h"
#include "shell/sound_effects.h"
#include "ui/message_log.h"
#include "world/map_model.h"

#include <algorithm>
#include <array>
#include <string>

namespace qv {

namespace {

// How the start of an effect sets its count.
enum class Count {
    NONE,      // set by whatever causes the effect (or, for poison, its own rule)
    FIXED,     // n turns
    PER_LEVEL, // n x level turns
    LEVEL,     // the level itself
};

// The plain part of an effect's start: its count, whether its level is kept, its visual
// and sound. The rules of their own (poison, the skins, light, haste, invisibility) are
// in Apply_Effect.
struct EffectStart {
    Count count;
    int n;
    bool keep_level;
    const char* visual; // null for none
    int variant;
    bool at_player; // the visual is placed at the player's tile
    const char* sound;
};

// clang-format off
constexpr std::array<EffectStart, 27> STARTS = {{
    {Count::NONE, 0, false, nullptr, 0, false, nullptr},
    {Count::NONE, 0, false, nullptr, 0, false, nullptr},                     // 1 Stunned
    {Count::LEVEL, 0, false, "Bubble", 0, true, "SFX_Deflect"},              // 2 Air Shielded
    {Count::NONE, 0, false, nullptr, 0, false, nullptr},                     // 3 Poisoned
    {Count::FIXED, 50, true, "Shower", 2, false, "SFX_Chimes"},              // 4 Enchanted Weapon
    {Count::NONE, 0, false, nullptr, 0, false, nullptr},                     // 5 Entangled
    {Count::PER_LEVEL, 70, false, "Flare", 3, false, "SFX_Positive"},        // 6 Cat's Eyes
    {Count::PER_LEVEL, 70, false, "Flare", 3, false, "SFX_TorchOn"},         // 7 Gravedigger's Flame
    {Count::FIXED, 100, true, "Flare", 4, false, "SFX_Bless"},               // 8 Blessed
    {Count::PER_LEVEL, 4, false, "Flare Burst", 4, false, "SFX_Haste"},      // 9 Haste
    {Count::FIXED, 160, true, "Flare Burst", 1, false, "SFX_Compress"},      // 10 Ogre Strength
    {Count::PER_LEVEL, 5, false, "Flare", 4, false, "SFX_Compress"},         // 11 Invisible
    {Count::FIXED, 100, true, "Flare", 1, false, "sfx_entangle"},            // 12 Leatherskin
    {Count::FIXED, 160, true, "Flare Burst", 4, false, "SFX_Haste"},         // 13 Nimbleness
    {Count::NONE, 0, false, nullptr, 0, false, nullptr},                     // 14 Charmed
    {Count::PER_LEVEL, 10, true, nullptr, 0, true, "SFX_Ping"},              // 15 Reveal Map
    {Count::FIXED, 160, true, "Flare", 1, false, "sfx_entangle"},            // 16 Stoneskin
    {Count::FIXED, 100, true, "Flare", 1, false, "SFX_Positive"},            // 17 Keensight
    {Count::NONE, 0, false, nullptr, 0, false, nullptr},                     // 18 Paralyzed
    {Count::NONE, 0, false, nullptr, 0, false, nullptr},                     // 19 Scared
    {Count::FIXED, 50, true, "Shower", 2, false, "SFX_Chimes"},              // 20 Enkindled Weapon
    {Count::FIXED, 50, true, "Flare", 4, false, "SFX_Compress"},             // 21 Elemental Armor
    {Count::PER_LEVEL, 20, false, "Flare", 2, false, "SFX_Compress"},        // 22 Chameleon
    {Count::PER_LEVEL, 40, false, "Flare", 3, false, "SFX_Positive"},        // 23 Predator Sight
    {Count::FIXED, 1, false, "Stunned", 0, false, nullptr},                  // 24 Off-Balance
    {Count::FIXED, 10, false, "Flare", 2, false, "SFX_Positive"},            // 25 Mana Fortified
    {Count::FIXED, 120, false, "Flare Burst", 2, false, "SFX_Compress"},     // 26 Greater Protection
}};
// clang-format on

// The fixed message of each start in style 3; null where it is built from the level or
// the being, or where there is none.
constexpr std::array<const char*, 27> MESSAGES = {
    nullptr,
    nullptr,
    "A bubble of dense air surrounds you, protecting you from projectiles.",
    nullptr,
    nullptr,
    nullptr,
    "Your eyesight has become hyper-sensitive to the dark.",
    "A burning red flame hovers above your head, illuminating your surroundings.",
    nullptr,
    "You feel as if you are moving twice as fast as the world around you.",
    "You feel a surge of strength and power.",
    "You are now invisible!",
    "Your flesh becomes tough and thickened like leather.",
    "You feel much more nimble and swift.",
    nullptr,
    nullptr,
    "Your flesh becomes hard like stone, yet you still feel light and nimble.",
    "You feel as if you have a heightened sense of accuracy.",
    nullptr,
    nullptr,
    nullptr,
    "You have increased your tolerance to elements such as fire, cold and electricity.",
    "You blend in with your surroundings, making it harder for your enemies to target you.",
    "You can now see creatures in the infrared spectrum.",
    nullptr,
    "For the next 10 rounds, all spell can be cast using half the mana as normal.",
    "You have an overall increased level of protection again poisons, disease, elements and magick.",
};

int Player_Tile(const TEntity& self) {
    return Player ? Player->Tile : self.Tile;
}

// Starting one skin ends the other at once, without the end of effect.
void Neutralize(TEntity& e, int other, const char* message) {
    if (e.Effect[other] == 0) return;
    Add_Message(message, MSG_HARM);
    e.Effect[other] = 0;
    e.Effect_Level[other] = 0;
}

void Poison(TEntity& e, int amount) {
    const int r = plat::sys::Rand(1, 100);
    if (r <= e.NET_TOX_RESIST) {
        Add_Message("[Save vs Toxins: SUCCESS!] " + e.Name + " has resisted the effects of poison!", MSG_STORY);
        return;
    }
    if (e.Effect[EFF_POISONED] == 0)
        Add_Message("[Save vs Toxins: FAILED!] " + e.Name + " has been poisoned!", MSG_WARN);
    else
        Add_Message("[Save vs Toxins: FAILED!] " + e.Name + " has been further poisoned!", MSG_HARM);
    e.Effect[EFF_POISONED] = Add(e.Effect[EFF_POISONED], amount);
    if (e.Effect[EFF_POISONED] > e.MAX_HP) Add_Message(e.Name + " is mortally poisoned...", MSG_HARM);
    Add_Effect("Blood", e.Tile, 1);
}

} // namespace

int TEntity::Apply_Effect(int effect, int level) {
    if (effect >= 1 && effect <= EFFECT_TOTAL) {
        const EffectStart& s = STARTS[effect];
        if (effect == EFF_LEATHERSKIN) Neutralize(*this, EFF_STONESKIN, "Your Stoneskin effect has been neutralized.");
        if (effect == EFF_STONESKIN)
            Neutralize(*this, EFF_LEATHERSKIN, "Your Leatherskin effect has been neutralized.");
        if (effect == EFF_GRAVEDIGGERS_FLAME) {
            SetBit(Light, ENT_LIGHT_FLAME);
            Adjust_Light();
        }

        if (effect == EFF_POISONED) {
            Poison(*this, level);
        } else if (s.count != Count::NONE) {
            Effect[effect] = s.count == Count::LEVEL ? level : s.count == Count::PER_LEVEL ? Mul(s.n, level) : s.n;
            if (s.keep_level) Effect_Level[effect] = level;

            std::string message = MESSAGES[effect] ? MESSAGES[effect] : "";
            int style = MSG_EVENT;
            switch (effect) {
            case EFF_ENCHANTED_WEAPON:
                message = "Weapons held in your hand now produce an additional " + std::to_string(Mul(2, level)) +
                          " points of magick damage.";
                style = MSG_STORY;
                break;
            case EFF_ENKINDLED_WEAPON:
                message = "Weapons held in your hand now produce an additional " + std::to_string(Mul(2, level)) +
                          " points of fire damage.";
                style = MSG_STORY;
                break;
            case EFF_BLESSED:
                message = Axiom == "Nefarious"
                              ? "The gods of the underworld have temporarily granted you heighten combative skills."
                              : "You have been blessed by divinity and temporarily possess heighten combative skills.";
                break;
            case EFF_REVEAL_MAP:
                message = "You've have greatly enhanced Cartography skills for the next " +
                          std::to_string(Effect[effect]) + " rounds.";
                break;
            case EFF_OFF_BALANCE:
                message = Name + " is off-balance for one round.";
                break;
            default:
                break;
            }
            if (!message.empty()) Add_Message(message, style);

            if (s.visual) Add_Effect(s.visual, s.at_player ? Player_Tile(*this) : Tile, s.variant);
            if (effect == EFF_BLESSED) Add_Effect("Divine Light", Player_Tile(*this), 0);
            if (effect == EFF_REVEAL_MAP) {
                // A script starts Reveal Map with no spell being cast; its own level stands in.
                Add_Effect("Sonic", Player_Tile(*this), Casting_Spell ? Casting_Spell->Level : level);
            }
            if (effect == EFF_OFF_BALANCE)
                ADVANCED_SFX("sfx_slip", Tile);
            else if (s.sound)
                SFX(s.sound);

            if (effect == EFF_CATS_EYES) {
                SetBit(Light, ENT_LIGHT_CATS_EYES);
                Adjust_Light();
            }
            if (effect == EFF_HASTE) RoundsPerTurn = 2;
            if (effect == EFF_INVISIBLE) {
                for (const auto& e : Entity_List) {
                    if (e->Attk_Entity.lock().get() == this) e->Attk_Entity.reset();
                }
            }
            if (effect == EFF_REVEAL_MAP && ID == 0) Update_Stats();
        } else if (effect == EFF_PARALYZED) {
            Add_Message("You are paralyzed and cannot perform any actions. Press [SPACE] to pass this round.",
                        MSG_STORY);
        }
    }
    if (level >= 0 && ID == 0) Update_Stats();
    return 0;
}

int TEntity::Remove_Effect(int effect) {
    switch (effect) {
    case EFF_CATS_EYES:
        ClearBit(Light, ENT_LIGHT_CATS_EYES);
        Adjust_Light();
        break;
    case EFF_GRAVEDIGGERS_FLAME:
        ClearBit(Light, ENT_LIGHT_FLAME);
        Adjust_Light();
        break;
    case EFF_POISONED:
        Add_Message("Your body has successfully neutralized the poisons in your bloodstream.", MSG_INFO);
        break;
    case EFF_HASTE:
        // The armour bonus of Haste ends with it, so the statistics follow at once.
        RoundsPerTurn = 1;
        if (ID == 0) Update_Stats();
        break;
    default:
        // Only the player's statistics are derived; a creature keeps its sheet values.
        if (ID == 0) Update_Stats();
        break;
    }
    return 0;
}

int TEntity::Heal(int amount, int silent) {
    if (Current_HP == MAX_HP) return 0;
    const int gained = std::min(amount, Sub(MAX_HP, Current_HP));
    Current_HP = std::min(MAX_HP, Add(Current_HP, amount));
    if (silent == 0) {
        const int cell = TileAt(X, Y);
        Add_Effect("Blue Sparkles", cell, 0);
        Add_Effect("Flare", cell, 4);
        Add_Message(Plus(gained) + " Hit Points (" + std::to_string(Current_HP) + "/" + std::to_string(MAX_HP) + ")",
                    MSG_INFO);
    }
    AdjHeartBeat();
    return 0;
}

int TEntity::Restore(int amount) {
    if (Current_MP == MAX_MP) return 0;
    const int gained = std::min(amount, Sub(MAX_MP, Current_MP));
    Current_MP = std::min(MAX_MP, Add(Current_MP, amount));
    const int cell = TileAt(X, Y);
    Add_Effect("Flare", cell, 3);
    Add_Effect("Green Sparkles", cell, 0);
    Add_Message(Plus(gained) + " Mana Points (" + std::to_string(Current_MP) + "/" + std::to_string(MAX_MP) + ")",
                MSG_INFO);
    return 0;
}

HeartBeatSetting HeartBeat_For(int current_hp, int max_hp) {
    // Half the maximum is 0 below 2 hit points; the steps need at least 1.
    const int t = std::max(1, max_hp >= 30 ? 15 : max_hp / 2);
    HeartBeatSetting s;
    if (current_hp > t) return s;
    const int k = Add(Sub(t, current_hp), 1);
    s.on = true;
    s.volume = static_cast<float>(0.25 + k * 0.6 / t);
    s.rate = static_cast<float>(1.1 + k * 1.4 / t);
    return s;
}

int TEntity::AdjHeartBeat() {
    // The heartbeat is the player's own: a creature's wounds do not sound it.
    if (ID != 0 || !HeartBeat) return 0;
    const HeartBeatSetting s = HeartBeat_For(Current_HP, MAX_HP);
    if (s.on) {
        plat::audio::SetChannelVolume(HeartBeat, s.volume);
        plat::audio::SetChannelRate(HeartBeat, s.rate);
        plat::audio::ResumeChannel(HeartBeat);
    } else if (plat::audio::ChannelPlaying(HeartBeat)) {
        plat::audio::PauseChannel(HeartBeat);
    }
    return 0;
}

int TEntity::Cure_Poison(int level) {
    if (Effect[EFF_POISONED] == 0) {
        Add_Message("You are not currently poisoned. This has no effect on you.", MSG_WARN);
        Play_Notice();
        return 0;
    }
    constexpr std::array<int, 7> STRENGTH = {0, 10, 20, 40, 80, 160, 320};
    const int c = level >= 1 && level <= 6 ? STRENGTH[level] : 0;
    if (c < Effect[EFF_POISONED])
        Add_Message("The toxins in your bloodstream have been reduced, but you are still poisoned.", MSG_WARN);
    else
        Add_Message("You have removed all toxins from your bloodstream.", MSG_STORY);
    Effect[EFF_POISONED] = std::max(0, Sub(Effect[EFF_POISONED], c));
    Add_Effect("Green Sparkles", Tile, 2);
    SFX("SFX_Bubble");
    return 0;
}

} // namespace qv
