// The character file "char" (and the premade characters): the player's stored fields and
// the 93 records of his pack and equipment.
#pragma once

#include "items/item.h"
#include "persistence/formats/map_file.h"
#include "platform/stream.h"

#include <array>
#include <string>
#include <vector>

namespace qv {

// A character file that ends before the end of its 93rd item record.
class CharacterFileError : public MapFileError {
public:
    using MapFileError::MapFileError;
};

inline constexpr int CHARACTER_PACK_RECORDS = 93;

struct CharacterFile {
    int ID = 0;
    std::string Name, Sex, Origin, Axiom, Class;
    int Alignment = 0;
    std::array<int, 9> ATTRIBUTE{}; // 1..8
    std::array<int, 25> SKILL{};    // 1..24
    int GROSS_HP = 0, GROSS_MP = 0, Current_HP = 0, Current_MP = 0, Current_XP = 0, Current_Level = 0, Gold = 0;
    int Available_Attribute_Points = 0, Available_Skill_Points = 0;
    std::array<int, 35> Effect{}; // 1..34
    std::array<int, 35> Effect_Level{};
    std::array<int, 7> Portal_Tile{}; // 1..6
    std::array<std::string, 7> Portal_MapFile{};
    std::array<std::string, 7> Portal_MapName{};
    int Torches = 0, Torch_Time = 0;
    std::array<int, 41> Spell{}; // 0..35, and 36..39 from the last field
    std::array<std::string, 10> Readied_Spell{};
    std::array<int, 10> Readied_Spell_Level{};
    int Facing = 0, X = 0, Y = 0;
    int Light = 0; // a byte
    float Light_Falloff = 0.0f;
    int LightR = 0, LightG = 0, LightB = 0, RoundsPerTurn = 0, Portrait = 0;
    int FLAG_AILMENT = 0; // a byte
    std::vector<TItemPtr> Pack;
    bool Has_Late_Spells = false;
};

// Throws CharacterFileError on a cut before the end of the 93rd record; a partial last
// field counts as absent.
CharacterFile Read_CharacterFile(plat::LEStream& in);
// Always writes the last field.
void Write_CharacterFile(plat::LEStream& out, const CharacterFile& f);

} // namespace qv
