// The game's small numbers in words: status effects, skills, quests, ailments, and the
// item category each equipment slot takes. Each table is indexed by the number itself;
// entry 0 is always empty (or 0). The tables never change while the game runs.
#pragma once

#include <array>
#include <string_view>

namespace qv {

// The number of timed status effects, 1 to EFFECT_TOTAL.
inline constexpr int EFFECT_TOTAL = 26;

// Status effect names; scripts start effects by these exact names.
extern const std::array<std::string_view, EFFECT_TOTAL + 1> EFFECT_DESCRIPTION;
// Skill names shown in play, skills 1 to 24.
extern const std::array<std::string_view, 25> Skill_Name;
// Skill labels of the character editor, the kind of skill first.
extern const std::array<std::string_view, 25> Skill_TechName;
// Quest journal texts and experience awards, quests 1 to 100; a quest without a text
// never shows in the journal.
extern const std::array<std::string_view, 101> Quest_TX;
extern const std::array<int, 101> Quest_XP;
// Ailments 1 to 7: six diseases and the curse; the number is the bit of FLAG_AILMENT.
extern const std::array<std::string_view, 8> Disease_Name;
// The warning shown on catching an ailment; entries 8 to 13 stay empty.
extern const std::array<std::string_view, 14> Disease_Description;
// Entry i: the item category that equipment slot 70 + i accepts (slots 71 to 84).
extern const std::array<int, 15> Accepted_Item;

} // namespace qv
