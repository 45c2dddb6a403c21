// Whether the player wears armour his skills do not cover.
#pragma once

namespace qv {

// 2 when a worn piece needs Heavy Armor (or the off hand needs Shields) and that net skill
// is 0; otherwise 1 when a worn piece needs Light Armor and that net skill is 0; else 0.
int Check_For_Armor_Skill();

} // namespace qv
