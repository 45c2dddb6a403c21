// Giving and finishing quests, with their lines, the journal button's flash and sparkles,
// and the award.
#include "animation/screen_fx.h"
#include "creatures/entity.h"
#include "script/script.h"
#include "shell/name_tables.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "ui/message_log.h"
#include "ui/windows.h"

#include <string>

namespace qv {

namespace {

// The flash of the journal button.
constexpr int FLARE_JOURNAL = 5;

bool In_Table(int n) {
    return Sys && n >= 0 && n <= QUEST_LAST;
}

void Journal_Flash() {
    LowAlphaFlare[FLARE_JOURNAL] = 1.0f;
    TScreenFX::Create(SCREENFX_QUEST, 0, 0, 0);
}

} // namespace

int TriggerQuest(int n) {
    if (!In_Table(n) || Sys->Quest[n] != QUEST_NONE) return 0;
    Sys->Quest[n] = QUEST_ACTIVE;
    Journal_Flash();
    SFX("Quest");
    Add_Message("A quest has been added to your journal!", MSG_STORY);
    return 0;
}

int FinishQuest(int n) {
    if (!In_Table(n) || Sys->Quest[n] == QUEST_DONE) return 0;
    const auto i = static_cast<std::size_t>(n);
    if (Sys->Quest[n] == QUEST_NONE) {
        // Done without ever being given: half the award, quietly.
        if (Player) Player->Gain_Experience(Quest_XP[i] / 2);
        Add_Message("Your actions have gained you experience!", MSG_STORY);
    } else {
        Add_Message("[Quest Complete] : '" + std::string(Quest_TX[i]) + "'", MSG_STORY);
        if (Player) Player->Gain_Experience(Quest_XP[i]);
        Journal_Flash();
        SFX("Quest_fin");
    }
    Sys->Quest[n] = QUEST_DONE;
    return 0;
}

} // namespace qv
