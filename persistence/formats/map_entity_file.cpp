/*
 * Reads and writes the creature records of one map. Both variants begin with the same five fields,
 * so one reader serves them and the saved writer calls the shipped one first. Neither a record
 * count nor a variant mark is stored: reading runs to the end of the stream, and the caller must
 * pass the variant the file was written in.
 */
#include "persistence/formats/map_entity_file.h"

namespace qv {

namespace {

CreatureRecord Read_Record(plat::LEStream& in, MapVariant variant) {
    CreatureRecord r;
    r.ID = in.ReadByte();
    r.X = in.ReadByte();
    r.Y = in.ReadByte();
    r.Facing = in.ReadByte();
    // A plain ReadLine gives an empty text at the end of the file; Field_Line throws instead, so a
    // record cut here is not taken as whole.
    r.Script = map_file_detail::Field_Line(in);
    if (variant == MapVariant::Saved) {
        r.Alignment = in.ReadByte();
        r.Mobility = in.ReadByte();
        r.Current_HP = in.ReadInt();
        r.Frame = in.ReadByte();
        r.HomeTile = in.ReadInt();
    }
    return r;
}

} // namespace

std::vector<CreatureRecord> Read_MapEntityFile(plat::LEStream& in, MapVariant variant) {
    std::vector<CreatureRecord> records;
    try {
        while (!in.Eof()) records.push_back(Read_Record(in, variant));
    } catch (const plat::StreamReadError&) {
        throw MapFileError("the file ends inside a creature record");
    }
    return records;
}

void Write_ShippedCreatureRecord(plat::LEStream& out, const CreatureRecord& r) {
    out.WriteByte(static_cast<std::uint8_t>(r.ID));
    out.WriteByte(static_cast<std::uint8_t>(r.X));
    out.WriteByte(static_cast<std::uint8_t>(r.Y));
    out.WriteByte(static_cast<std::uint8_t>(r.Facing));
    out.WriteLine(r.Script);
}

void Write_CreatureRecord(plat::LEStream& out, const CreatureRecord& r) {
    Write_ShippedCreatureRecord(out, r);
    out.WriteByte(static_cast<std::uint8_t>(r.Alignment));
    out.WriteByte(static_cast<std::uint8_t>(r.Mobility));
    out.WriteInt(r.Current_HP);
    out.WriteByte(static_cast<std::uint8_t>(r.Frame));
    out.WriteInt(r.HomeTile);
}

} // namespace qv
