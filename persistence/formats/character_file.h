// The character file: the player character with his status effects, portal anchors,
// spells and light, and the 93 entries of his pack as item records. A saved game's "char"
// and the premade characters shipped under "data/" share it. The reader takes the bytes
// apart and the writer puts them together; the player's record is filled by creatures.
#pragma once

#include "items/item.h"
#include "persistence/formats/game_file_error.h"
#include "platform/stream.h"

#include <array>
#include <string>
#include <vector>

namespace qv {

inline constexpr int CHARACTER_PACK_ENTRIES = 93;
inline constexpr int CHARACTER_EFFECTS_STORED = 34;
inline constexpr int CHARACTER_PORTALS_STORED = 6;
inline constexpr int CHARACTER_EARLY_SPELLS = 36; // entries 0..35 before the pack
inline constexpr int CHARACTER_LATE_SPELLS = 4;   // entries 36..39 after it
inline constexpr int CHARACTER_QUICK_SPELLS = 10;

// The stored fields, named as those of the player's record; tables keep its indices.
struct CharacterFile {
    int ID = 0;
    std::string Name, Sex, Origin, Axiom, Class;
    int Alignment = 0;
    std::array<int, 9> ATTRIBUTE{}; // 1..8
    std::array<int, 25> SKILL{};    // 1..24
    int GROSS_HP = 0;
    int GROSS_MP = 0;
    int Current_HP = 0;
    int Current_MP = 0;
    int Current_XP = 0;
    int Current_Level = 0;
    int Gold = 0;
    int Available_Attribute_Points = 0;
    int Available_Skill_Points = 0;
    std::array<int, 35> Effect{};       // 1..34
    std::array<int, 35> Effect_Level{}; // 1..34
    std::array<int, 7> Portal_Tile{};   // 1..6
    std::array<std::string, 7> Portal_MapFile{};
    std::array<std::string, 7> Portal_MapName{};
    int Torches = 0;
    int Torch_Time = 0;
    std::array<int, 41> Spell{}; // 0..35, and 36..39 when Has_Late_Spells
    std::array<std::string, 10> Readied_Spell{};
    std::array<int, 10> Readied_Spell_Level{};
    int Facing = 0;
    int X = 0;
    int Y = 0;
    int Light = 0; // a byte
    float Light_Falloff = 0.0f;
    int LightR = 0;
    int LightG = 0;
    int LightB = 0;
    int RoundsPerTurn = 0;
    int Portrait = 0;
    int FLAG_AILMENT = 0; // a byte
    // Read, CHARACTER_PACK_ENTRIES new items; written, a null entry is written as an empty
    // item and missing entries too.
    std::vector<TItemPtr> Pack;
    // Whether the file carried spells 36..39 (older files end after the pack).
    bool Has_Late_Spells = false;
};

// The whole file from the stream's position. Throws GameFileError when it ends before the
// end of the last pack record; a few bytes after it that are no whole spell list are
// ignored (Has_Late_Spells false).
CharacterFile Read_CharacterFile(plat::LEStream& in);
// Every field, spells 36..39 too.
void Write_CharacterFile(plat::LEStream& out, const CharacterFile& f);

} // namespace qv
