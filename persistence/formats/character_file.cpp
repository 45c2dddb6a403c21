#include "persistence/formats/character_file.h"

namespace qv {

namespace {

constexpr int STORED_EFFECTS = 34;
constexpr int PORTAL_ANCHORS = 6;
constexpr int SPELLS_FIRST_PART = 35;
constexpr int SPELLS_LAST = 39;
constexpr int QUICK_SLOTS = 10;

void Read_Fixed(plat::LEStream& in, CharacterFile& f) {
    f.ID = in.ReadInt();
    f.Name = in.ReadLine();
    f.Sex = in.ReadLine();
    f.Origin = in.ReadLine();
    f.Axiom = in.ReadLine();
    f.Class = in.ReadLine();
    f.Alignment = in.ReadInt();
    for (int i = 1; i <= 8; ++i) f.ATTRIBUTE[i] = in.ReadInt();
    for (int i = 1; i <= 24; ++i) f.SKILL[i] = in.ReadInt();
    for (int* v : {&f.GROSS_HP, &f.GROSS_MP, &f.Current_HP, &f.Current_MP, &f.Current_XP, &f.Current_Level, &f.Gold,
                   &f.Available_Attribute_Points, &f.Available_Skill_Points})
        *v = in.ReadInt();
    for (int i = 1; i <= STORED_EFFECTS; ++i) {
        f.Effect[i] = in.ReadInt();
        f.Effect_Level[i] = in.ReadInt();
    }
    for (int i = 1; i <= PORTAL_ANCHORS; ++i) {
        f.Portal_Tile[i] = in.ReadInt();
        f.Portal_MapFile[i] = in.ReadLine();
        f.Portal_MapName[i] = in.ReadLine();
    }
    f.Torches = in.ReadInt();
    f.Torch_Time = in.ReadInt();
    for (int i = 0; i <= SPELLS_FIRST_PART; ++i) f.Spell[i] = in.ReadInt();
    for (int i = 0; i < QUICK_SLOTS; ++i) {
        f.Readied_Spell[i] = in.ReadLine();
        f.Readied_Spell_Level[i] = in.ReadInt();
    }
    f.Facing = in.ReadInt();
    f.X = in.ReadInt();
    f.Y = in.ReadInt();
    f.Light = in.ReadByte();
    f.Light_Falloff = in.ReadFloat();
    f.LightR = in.ReadInt();
    f.LightG = in.ReadInt();
    f.LightB = in.ReadInt();
    f.RoundsPerTurn = in.ReadInt();
    f.Portrait = in.ReadInt();
    f.FLAG_AILMENT = in.ReadByte();
}

} // namespace

CharacterFile Read_CharacterFile(plat::LEStream& in) {
    CharacterFile f;
    try {
        Read_Fixed(in, f);
        f.Pack.resize(CHARACTER_PACK_RECORDS);
        for (auto& slot : f.Pack) {
            slot = std::make_shared<TItem>();
            slot->Load_Item(in);
        }
    } catch (const plat::StreamReadError&) {
        throw CharacterFileError("the character file ends too early");
    }
    if (!in.Eof()) {
        try {
            std::array<int, SPELLS_LAST - SPELLS_FIRST_PART> tail{};
            for (int& v : tail) v = in.ReadInt();
            for (std::size_t i = 0; i < tail.size(); ++i) f.Spell[SPELLS_FIRST_PART + 1 + i] = tail[i];
            f.Has_Late_Spells = true;
        } catch (const plat::StreamReadError&) {
            // A partial tail is no spell list.
        }
    }
    return f;
}

void Write_CharacterFile(plat::LEStream& out, const CharacterFile& f) {
    out.WriteInt(f.ID);
    out.WriteLine(f.Name);
    out.WriteLine(f.Sex);
    out.WriteLine(f.Origin);
    out.WriteLine(f.Axiom);
    out.WriteLine(f.Class);
    out.WriteInt(f.Alignment);
    for (int i = 1; i <= 8; ++i) out.WriteInt(f.ATTRIBUTE[i]);
    for (int i = 1; i <= 24; ++i) out.WriteInt(f.SKILL[i]);
    for (int v : {f.GROSS_HP, f.GROSS_MP, f.Current_HP, f.Current_MP, f.Current_XP, f.Current_Level, f.Gold,
                  f.Available_Attribute_Points, f.Available_Skill_Points})
        out.WriteInt(v);
    for (int i = 1; i <= STORED_EFFECTS; ++i) {
        out.WriteInt(f.Effect[i]);
        out.WriteInt(f.Effect_Level[i]);
    }
    for (int i = 1; i <= PORTAL_ANCHORS; ++i) {
        out.WriteInt(f.Portal_Tile[i]);
        out.WriteLine(f.Portal_MapFile[i]);
        out.WriteLine(f.Portal_MapName[i]);
    }
    out.WriteInt(f.Torches);
    out.WriteInt(f.Torch_Time);
    for (int i = 0; i <= SPELLS_FIRST_PART; ++i) out.WriteInt(f.Spell[i]);
    for (int i = 0; i < QUICK_SLOTS; ++i) {
        out.WriteLine(f.Readied_Spell[i]);
        out.WriteInt(f.Readied_Spell_Level[i]);
    }
    out.WriteInt(f.Facing);
    out.WriteInt(f.X);
    out.WriteInt(f.Y);
    out.WriteByte(static_cast<std::uint8_t>(f.Light));
    out.WriteFloat(f.Light_Falloff);
    out.WriteInt(f.LightR);
    out.WriteInt(f.LightG);
    out.WriteInt(f.LightB);
    out.WriteInt(f.RoundsPerTurn);
    out.WriteInt(f.Portrait);
    out.WriteByte(static_cast<std::uint8_t>(f.FLAG_AILMENT));
    for (int i = 0; i < CHARACTER_PACK_RECORDS; ++i) {
        const std::size_t n = static_cast<std::size_t>(i);
        if (n < f.Pack.size() && f.Pack[n])
            f.Pack[n]->Save_Item(out);
        else
            TItem().Save_Item(out);
    }
    for (int i = SPELLS_FIRST_PART + 1; i <= SPELLS_LAST; ++i) out.WriteInt(f.Spell[static_cast<std::size_t>(i)]);
}

} // namespace qv
