/*
 * Reads and writes a map file in its fixed order: header, cells, then object records until the
 * stream ends. The header and cells have no count or marker, so each reader must take exactly what
 * its writer put out, or all that follows shifts. Stream faults become MapFileError on the way
 * out, so callers meet one error type. The two variants differ only in the container slots of an
 * object, which is why the first twelve fields share one writer.
 */
#include "persistence/formats/map_file.h"

#include <memory>

namespace qv {

namespace map_file_detail {

std::string Field_Line(plat::LEStream& in) {
    // ReadLine reports no error at the end of the file, so the check must come first; a line that
    // is present but empty still passes.
    if (in.Eof()) throw MapFileError("the file ends inside a record");
    return in.ReadLine();
}

} // namespace map_file_detail

namespace {

using map_file_detail::Field_Line;

// Five one-byte fields and the two bytes of Obj. The struct in memory may be padded, so cells are
// packed and unpacked byte by byte and not copied whole.
constexpr std::size_t CELL_BYTES = 7;

MapHeader Read_Header(plat::LEStream& in) {
    MapHeader h;
    // The order of this list is the order in the file; Write_MapHeader repeats it and the two must
    // change together.
    for (std::string* line :
         {&h.Map_Filename, &h.Map_Name, &h.Music_Track_Name[0], &h.Music_Track_Name[1], &h.Border_Map_North,
          &h.Border_Map_East, &h.Border_Map_South, &h.Border_Map_West, &h.Parallax_Map_Name, &h.AtmosSound})
        *line = Field_Line(in);
    h.Start_X = in.ReadByte();
    h.Start_Y = in.ReadByte();
    for (int* field : {&h.Map_Outdoors, &h.Map_Color, &h.PALX_OFFX, &h.PALX_OFFY, &h.Map_Fog, &h.Player_Tile,
                       &h.Reserved1, &h.Reserved2})
        *field = in.ReadInt();
    return h;
}

std::vector<MapCell> Read_Cells(plat::LEStream& in) {
    // The whole block of 20,000 * 7 = 140,000 bytes is fetched in one read, then split; cell i
    // starts at byte i * 7.
    std::vector<std::uint8_t> bytes(MAP_FILE_CELLS * CELL_BYTES);
    in.ReadBytes(bytes.data(), bytes.size());
    std::vector<MapCell> cells(MAP_FILE_CELLS);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::uint8_t* b = &bytes[i * CELL_BYTES];
        MapCell& c = cells[i];
        c.Barrier = b[0];
        c.Base = b[1];
        c.Base_Decal = b[2];
        // Low byte first: the bytes 0x34, 0x12 give 0x1234. Write_MapCells splits it the same way.
        c.Obj = static_cast<std::uint16_t>(b[3] | (b[4] << 8));
        c.Obj_Decal = b[5];
        c.Tile_Code = b[6];
    }
    return cells;
}

MapObject Read_Object(plat::LEStream& in, MapVariant variant) {
    MapObject o;
    o.Tile = in.ReadInt();
    o.Description = Field_Line(in);
    o.Description2 = Field_Line(in);
    o.Condition = in.ReadDouble();
    o.Resistance = in.ReadDouble();
    for (std::uint8_t* field : {&o.Lock, &o.Trap, &o.Value, &o.State, &o.Discovered, &o.Remove_if_Empty})
        *field = in.ReadByte();
    o.Script = Field_Line(in);
    for (auto& slot : o.Item) {
        // A fresh item for each slot, so no two slots or objects share one and a change to one
        // cannot show in another.
        slot = std::make_shared<TItem>();
        if (variant == MapVariant::Shipped) {
            slot->Description = Field_Line(in);
        } else {
            // Catches a record that stops between two slots before Load_Item is asked to read from
            // an ended stream.
            if (in.Eof()) throw MapFileError("the file ends inside a record");
            slot->Load_Item(in);
        }
    }
    return o;
}

} // namespace

// The end of the stream is tested only between records, so a map without objects gives an empty
// list, while an end within a record throws.
std::vector<MapObject> Read_MapObjects(plat::LEStream& in, MapVariant variant) {
    std::vector<MapObject> objects;
    try {
        while (!in.Eof()) objects.push_back(Read_Object(in, variant));
    } catch (const plat::StreamReadError&) {
        throw MapFileError("the file ends too early");
    }
    return objects;
}

MapFile Read_MapFile(plat::LEStream& in, MapVariant variant) {
    MapFile map;
    try {
        map.Header = Read_Header(in);
        map.Cells = Read_Cells(in);
    } catch (const plat::StreamReadError&) {
        throw MapFileError("the file ends too early");
    }
    // Outside the try block because Read_MapObjects turns stream faults into MapFileError itself.
    map.Objects = Read_MapObjects(in, variant);
    return map;
}

void Write_MapHeader(plat::LEStream& out, const MapHeader& h) {
    for (const std::string* line :
         {&h.Map_Filename, &h.Map_Name, &h.Music_Track_Name[0], &h.Music_Track_Name[1], &h.Border_Map_North,
          &h.Border_Map_East, &h.Border_Map_South, &h.Border_Map_West, &h.Parallax_Map_Name, &h.AtmosSound})
        out.WriteLine(*line);
    // The cast keeps the low 8 bits, so a start of 300 would be stored as 44.
    out.WriteByte(static_cast<std::uint8_t>(h.Start_X));
    out.WriteByte(static_cast<std::uint8_t>(h.Start_Y));
    for (const int field :
         {h.Map_Outdoors, h.Map_Color, h.PALX_OFFX, h.PALX_OFFY, h.Map_Fog, h.Player_Tile, h.Reserved1, h.Reserved2})
        out.WriteInt(field);
}

// The number of cells is not written. With fewer than MAP_FILE_CELLS, the reader would take the
// first object bytes for cells.
void Write_MapCells(plat::LEStream& out, const std::vector<MapCell>& cells) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(cells.size() * CELL_BYTES);
    for (const MapCell& c : cells) {
        bytes.insert(bytes.end(), {c.Barrier, c.Base, c.Base_Decal, static_cast<std::uint8_t>(c.Obj & 0xff),
                                   static_cast<std::uint8_t>(c.Obj >> 8), c.Obj_Decal, c.Tile_Code});
    }
    out.WriteBytes(bytes.data(), bytes.size());
}

namespace {

// Fields 1 to 12, the same in both variants.
void Write_ObjectFields(plat::LEStream& out, const MapObject& o) {
    out.WriteInt(o.Tile);
    out.WriteLine(o.Description);
    out.WriteLine(o.Description2);
    out.WriteDouble(o.Condition);
    out.WriteDouble(o.Resistance);
    for (const std::uint8_t field : {o.Lock, o.Trap, o.Value, o.State, o.Discovered, o.Remove_if_Empty})
        out.WriteByte(field);
    out.WriteLine(o.Script);
}

} // namespace

void Write_MapObject(plat::LEStream& out, const MapObject& o) {
    Write_ObjectFields(out, o);
    // Each slot must write an item, even a null one, since the reader expects eight in every
    // record.
    for (const auto& slot : o.Item) {
        if (slot)
            slot->Save_Item(out);
        else
            TItem{}.Save_Item(out);
    }
}

void Write_ShippedMapObject(plat::LEStream& out, const MapObject& o) {
    Write_ObjectFields(out, o);
    for (const auto& slot : o.Item) out.WriteLine(slot ? slot->Description : std::string("Empty"));
}

void Write_MapFile(plat::LEStream& out, const MapFile& map) {
    Write_MapHeader(out, map.Header);
    Write_MapCells(out, map.Cells);
    for (const MapObject& o : map.Objects) Write_MapObject(out, o);
}

} // namespace qv
