// Carrying out what a mix judged: the blast, the fizzle, a brewed potion, a refilled
// lantern and the imbues.
#include "animation/effects.h"
#include "animation/screen_fx.h"
#include "creatures/entity.h"
#include "magic/spell_windows.h"
#include "magic/windows/alchemy_recipes.h"
#include "platform/audio.h"
#include "platform/sys.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "ui/message_log.h"

namespace qv {

namespace {

// Gives the effects a place to appear; without a player they go to tile 0.
int Player_Tile() {
    return Player ? Player->Tile : 0;
}

// Destroys the ingredients, hurts the player and closes the window, in that order. The slots are
// already empty when Close runs, so nothing returns to the pack.
void Blast(TMixer& m) {
    Add_Effect("Colored Smoke", Player_Tile(), 5);
    Add_Effect("Blast", Player_Tile(), 0);
    SFX("SFX_Blast1");
    // The three items are destroyed before the damage lands: a death there closes the
    // window through the game's own closing, which must find nothing to give back.
    for (int s = 1; s <= 3; ++s) m.Mixer_Slot[static_cast<std::size_t>(s)] = nullptr;
    // Remembers which window exploded, because Trauma can close it or lead to another one being
    // opened.
    const auto window = GUI_Mixer;
    if (Player) Player->Trauma(plat::sys::Rand(1, 10) + 10, DMG_FIRE, 0);
    // If the window has gone or been replaced, the message and the closing no longer belong to
    // this mix.
    if (GUI_Mixer != window || !GUI_Mixer) return;
    Add_Message("Be careful what you are mixing!", MSG_HARM);
    TMixer::Close();
}

// Leaves the slots filled, so closing the window gives all three ingredients back; only a blast
// costs the player the items.
void Fizzle(int required) {
    Add_Effect("Colored Smoke", Player_Tile(), 3);
    SFX("SFX_Poison");
    Add_Message("...fizzle... You need an Alchemy Skill rating of " + std::to_string(required) +
                    " or higher to properly mix this potion.",
                MSG_WARN);
    TMixer::Close();
}

void Brew(TMixer& m, const char* product) {
    // The potion is forged before any slot is touched, so an unknown product name leaves the
    // vessel and both ingredients where they were.
    TItemPtr potion = product ? TItem::Forge_Item(product, 0) : nullptr;
    if (!potion) {
        Add_Message(std::string("ERROR mixing: no item is named \"") + (product ? product : "") + "\".", MSG_HARM);
        return;
    }
    potion->Rarity = 1;
    // The potion takes the flask's place in the vessel slot, which uses up the flask; the player
    // then picks it out of the window, which stays open.
    m.Mixer_Slot[1] = std::move(potion);
    m.Mixer_Slot[2] = nullptr;
    m.Mixer_Slot[3] = nullptr;
    SFX("SFX_Potion");
    TScreenFX::Create(SCREENFX_BREW, m.x, m.y, 0);
}

void Refill(TMixer& m) {
    // Sets the charge to the full figure rather than adding to it: a lantern with 200 left ends at
    // 500, not 700.
    m.Mixer_Slot[1]->Charges = LANTERN_FULL_CHARGES;
    SFX("SFX_Potion");
    Add_Message("You have successfully refilled your lantern.", MSG_STORY);
    m.Mixer_Slot[2] = nullptr;
    m.Mixer_Slot[3] = nullptr;
}

// Changes the vessel item in place, so it keeps its identity and stays in slot 1. The tier must be
// 1 to 3, since tier - 1 indexes the value table. For example, armor imbued at tier 2 gets AR_Mod
// 2, " +2" after its name and 250 more Value.
void Imbue(TMixer& m, const TImbue_Rule& rule, int tier) {
    TItem& item = *m.Mixer_Slot[1];
    // The tier replaces the old modifier instead of adding to it. Judge_Mix offers an imbue only
    // when that modifier is 0 or below, so no earlier bonus is overwritten.
    item.*rule.field = tier;
    if (rule.suffix) item.Description += " +" + std::to_string(tier);
    SFX("sfx_positive");
    TScreenFX::Create(SCREENFX_IMBUE, m.x + 80, m.y + 53, 0);
    m.Mixer_Slot[2] = nullptr;
    m.Mixer_Slot[3] = nullptr;
    Add_Message(rule.message, MSG_STORY);
    item.Value += rule.value[static_cast<std::size_t>(tier - 1)];
}

} // namespace

void Mix_Components(TMixer& m) {
    // Judge_Mix takes its items by reference, so all three slots must be filled before they are
    // dereferenced.
    if (!m.Mixer_Slot[1] || !m.Mixer_Slot[2] || !m.Mixer_Slot[3]) return;
    // With no player the skill counts as 0, which is below the rating of every recipe and gives no
    // imbue tier.
    const int alchemy = Player ? Player->NET_SKILL[SK_ALCHEMY] : 0;
    const TMix_Judgement j = Judge_Mix(*m.Mixer_Slot[1], *m.Mixer_Slot[2], *m.Mixer_Slot[3], alchemy);
    switch (j.outcome) {
    case TMix_Outcome::Blast:
        Blast(m);
        break;
    case TMix_Outcome::Fizzle:
        Fizzle(j.required);
        break;
    case TMix_Outcome::Success:
        Brew(m, j.product);
        break;
    case TMix_Outcome::Refill:
        Refill(m);
        break;
    case TMix_Outcome::Imbue:
        Imbue(m, *j.rule, j.tier);
        break;
    // Nothing is consumed here: the three items stay in their slots and the window stays open.
    case TMix_Outcome::Already_Imbued:
        Add_Message("This item has already been imbued this way. Nothing more can be done with it.", MSG_WARN);
        if (SFX_Notice) plat::audio::PlaySound(SFX_Notice);
        break;
    }
}

} // namespace qv
