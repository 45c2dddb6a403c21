// The text source of one premade character: records of key=value words, the first word of
// each naming its kind. Texts hold no blanks, so a '_' in a text stands for a blank
// ("class=Magick_User"). The kinds:
//   character name= sex= origin= axiom= class= [portrait=]      once, required
//   attributes str= dex= end= spd= int= wis= per= conc=        once, required
//   skills <skill>=<level> ...                                  once, required
//   purse [gold=] [torches=]                                    at most once
//   spells known=<spell numbers, comma-separated>               at most once
//   quick slot=<0..9> spell=<name> level=<n>                    any number
//   item slot=<1..92> name=<master item> [quantity=<n>]         any number
// Hit and mana points follow from the attributes as for a new character (2 x Endurance +
// Strength, 2 x Perception + Intelligence); the level is 1.
#pragma once

#include "persistence/formats/character_file.h"
#include "tools/common/records.h"

#include <string>
#include <string_view>

namespace qv::tools {

// The character of a source text; `file` names it in messages. Items are copies of the
// master item table (which must be loaded). Every fault goes to `errors` as FILE:LINE.
CharacterFile ParsePremade(std::string_view text, std::string_view file, Errors& errors);

} // namespace qv::tools
