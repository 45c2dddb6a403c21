/*
 * Reads and writes a character as one fixed sequence: the sheet, then 93 pack items, then spells
 * 36 to 39. The fields carry no names in the file, so Read_Sheet and Write_Sheet must keep the
 * same fields, types and order; a change in one alone shifts everything after it. Reading turns a
 * file cut before the end of the pack into a GameFileError, but accepts one that lacks the late
 * spells.
 */
#include "persistence/formats/character_file.h"

#include <memory>

namespace qv {

namespace {

// The fields before the pack, in file order.
void Read_Sheet(plat::LEStream& in, CharacterFile& f) {
    f.ID = in.ReadInt();
    for (std::string* line : {&f.Name, &f.Sex, &f.Origin, &f.Axiom, &f.Class}) *line = in.ReadLine();
    f.Alignment = in.ReadInt();
    // The tables with loops from 1 leave entry 0 out of the file, so it keeps its default after
    // reading.
    for (int i = 1; i <= 8; ++i) f.ATTRIBUTE[i] = in.ReadInt();
    for (int i = 1; i <= 24; ++i) f.SKILL[i] = in.ReadInt();
    for (int* field : {&f.GROSS_HP, &f.GROSS_MP, &f.Current_HP, &f.Current_MP, &f.Current_XP, &f.Current_Level, &f.Gold,
                       &f.Available_Attribute_Points, &f.Available_Skill_Points})
        *field = in.ReadInt();
    for (int i = 1; i <= CHARACTER_EFFECTS_STORED; ++i) {
        f.Effect[i] = in.ReadInt();
        f.Effect_Level[i] = in.ReadInt();
    }
    for (int i = 1; i <= CHARACTER_PORTALS_STORED; ++i) {
        f.Portal_Tile[i] = in.ReadInt();
        f.Portal_MapFile[i] = in.ReadLine();
        f.Portal_MapName[i] = in.ReadLine();
    }
    f.Torches = in.ReadInt();
    f.Torch_Time = in.ReadInt();
    for (int i = 0; i < CHARACTER_EARLY_SPELLS; ++i) f.Spell[i] = in.ReadInt();
    for (int i = 0; i < CHARACTER_QUICK_SPELLS; ++i) {
        f.Readied_Spell[i] = in.ReadLine();
        f.Readied_Spell_Level[i] = in.ReadInt();
    }
    for (int* field : {&f.Facing, &f.X, &f.Y}) *field = in.ReadInt();
    f.Light = in.ReadByte();
    f.Light_Falloff = in.ReadFloat();
    for (int* field : {&f.LightR, &f.LightG, &f.LightB, &f.RoundsPerTurn, &f.Portrait}) *field = in.ReadInt();
    f.FLAG_AILMENT = in.ReadByte();
}

void Write_Sheet(plat::LEStream& out, const CharacterFile& f) {
    out.WriteInt(f.ID);
    for (const std::string* line : {&f.Name, &f.Sex, &f.Origin, &f.Axiom, &f.Class}) out.WriteLine(*line);
    out.WriteInt(f.Alignment);
    for (int i = 1; i <= 8; ++i) out.WriteInt(f.ATTRIBUTE[i]);
    for (int i = 1; i <= 24; ++i) out.WriteInt(f.SKILL[i]);
    for (int field : {f.GROSS_HP, f.GROSS_MP, f.Current_HP, f.Current_MP, f.Current_XP, f.Current_Level, f.Gold,
                      f.Available_Attribute_Points, f.Available_Skill_Points})
        out.WriteInt(field);
    for (int i = 1; i <= CHARACTER_EFFECTS_STORED; ++i) {
        out.WriteInt(f.Effect[i]);
        out.WriteInt(f.Effect_Level[i]);
    }
    for (int i = 1; i <= CHARACTER_PORTALS_STORED; ++i) {
        out.WriteInt(f.Portal_Tile[i]);
        out.WriteLine(f.Portal_MapFile[i]);
        out.WriteLine(f.Portal_MapName[i]);
    }
    out.WriteInt(f.Torches);
    out.WriteInt(f.Torch_Time);
    for (int i = 0; i < CHARACTER_EARLY_SPELLS; ++i) out.WriteInt(f.Spell[i]);
    for (int i = 0; i < CHARACTER_QUICK_SPELLS; ++i) {
        out.WriteLine(f.Readied_Spell[i]);
        out.WriteInt(f.Readied_Spell_Level[i]);
    }
    for (int field : {f.Facing, f.X, f.Y}) out.WriteInt(field);
    // Only the low 8 bits are kept: a Light of 300 would be written as 44, so the value has to
    // stay within 0 to 255 to read back unchanged.
    out.WriteByte(static_cast<std::uint8_t>(f.Light));
    out.WriteFloat(f.Light_Falloff);
    for (int field : {f.LightR, f.LightG, f.LightB, f.RoundsPerTurn, f.Portrait}) out.WriteInt(field);
    out.WriteByte(static_cast<std::uint8_t>(f.FLAG_AILMENT));
}

} // namespace

CharacterFile Read_CharacterFile(plat::LEStream& in) {
    CharacterFile f;
    try {
        // Every text line of the file is followed by a number, so a cut inside or before a
        // line is caught by the number after it.
        Read_Sheet(in, f);
        f.Pack.reserve(CHARACTER_PACK_ENTRIES);
        for (int i = 0; i < CHARACTER_PACK_ENTRIES; ++i) {
            auto item = std::make_shared<TItem>();
            f.Pack.push_back(item);
            item->Load_Item(in);
        }
    } catch (const plat::StreamReadError&) {
        // The caller gets one error type for a short file, and the half-filled record is never
        // returned.
        throw GameFileError("the character file ends too early");
    }
    if (!in.Eof()) {
        try {
            // Read into a table of its own first, so that a list cut after two numbers leaves all
            // four spells at 0 instead of setting two of them.
            std::array<int, CHARACTER_LATE_SPELLS> late{};
            for (int& v : late) v = in.ReadInt();
            for (int i = 0; i < CHARACTER_LATE_SPELLS; ++i) f.Spell[CHARACTER_EARLY_SPELLS + i] = late[i];
            f.Has_Late_Spells = true;
        } catch (const plat::StreamReadError&) {
            // A partial list is no spell list: those spells stay unlearned.
        }
    }
    return f;
}

void Write_CharacterFile(plat::LEStream& out, const CharacterFile& f) {
    Write_Sheet(out, f);
    const TItem empty;
    for (int i = 0; i < CHARACTER_PACK_ENTRIES; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Null and missing entries are padded and entries past 93 are not written, so the late
        // spells stand right behind exactly 93 records, where the reader looks for them.
        const TItem& item = at < f.Pack.size() && f.Pack[at] ? *f.Pack[at] : empty;
        item.Save_Item(out);
    }
    // Written whatever Has_Late_Spells says: a character read from a file without these spells is
    // saved with four zeros, provided they were not changed since, and reads back with the flag
    // set.
    for (int i = 0; i < CHARACTER_LATE_SPELLS; ++i) out.WriteInt(f.Spell[CHARACTER_EARLY_SPELLS + i]);
}

} // namespace qv
