// Leaving the editor: the accepted values written into the player, the hit and mana
// points of a new character or of the gained levels, or the premade character read from
// its file; then the record completed and the game's sound and flags restored.
#include "chargen/editor_context.h"

#include "creatures/entity.h"
#include "platform/sys.h"
#include "shell/system.h"
#include "ui/message_log.h"

namespace qv {

namespace {

namespace audio = plat::audio;

// The hit and mana points that L gained levels bring, by class; the class's adjustment
// comes once, however many levels.
void Level_Up_Gains(const TEntity& p, int levels, int& hp, int& mp) {
    const auto att = [&](int i) { return p.ATTRIBUTE[static_cast<std::size_t>(i)]; };
    hp = (att(ATT_END) / 5 + att(ATT_STR) / 10) * levels;
    mp = 0;
    const std::string& c = p.Class;
    if (c == "Fighter" || c == "Rogue" || c == "Magick User")
        mp = (att(ATT_PER) / 5 + att(ATT_INT) / 10) * levels;
    else if (c == "Ranger" || c == "Healer")
        mp = (att(ATT_PER) / 5 + att(ATT_WIS) / 10) * levels;
    if (c == "Fighter" || c == "Rogue" || c == "Ranger") {
        ++hp;
        --mp;
    } else if (c == "Magick User" || c == "Healer") {
        --hp;
        ++mp;
    }
}

} // namespace

void Editor_Finish(Editor_Context& ed) {
    TEntity& p = *Player;
    if (ed.Editor_Phase == PHASE_ACCEPTED) {
        for (std::size_t i = 1; i <= 8; ++i) p.ATTRIBUTE[i] = ed.Work_ATT[i];
        if (ed.Mode == 1) {
            p.GROSS_HP = 2 * p.ATTRIBUTE[ATT_END] + p.ATTRIBUTE[ATT_STR];
            p.GROSS_MP = 2 * p.ATTRIBUTE[ATT_PER] + p.ATTRIBUTE[ATT_INT];
        } else {
            int hp = 0, mp = 0;
            Level_Up_Gains(p, ed.Levels_Gained, hp, mp);
            p.GROSS_HP += hp;
            p.GROSS_MP += mp;
            Add_Message(p.Name + "'s maximum Hit Points have increased by " + std::to_string(hp) +
                            ". Maximum Mana Points have increased by " + std::to_string(mp),
                        MSG_STORY);
        }
    } else {
        p.Load(ed.Premade_Path);
        Sys->Narrative_Exp[2] = 0;
    }
    p.Update_Stats();
    p.Current_HP = p.MAX_HP;
    p.Current_MP = p.MAX_MP;
    p.Current_Level = p.Level();
    Sys->Adjust_Atmosphere_Volume();
    audio::StopChannel(ed.Res.Editor_Music_Channel);
    if (ed.Mode == 1) {
        if (ed.Res.Thunder_Sound) audio::PlaySound(ed.Res.Thunder_Sound);
        Sys->Game_Prepared = 1;
        Sys->TotalSecs = 0;
        Sys->MilliStart = plat::sys::Millisecs();
    } else if (Sys->Combat_Channel) {
        audio::ResumeChannel(Sys->Combat_Channel);
    } else {
        Sys->Resume_Sound();
    }
    Sys->Level_Notify = 0;
    Sys->WINDOW_CHARED = 0;
}

} // namespace qv
