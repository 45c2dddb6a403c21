// Saving the current map into the working cache. Each file is put together in memory (in
// buffers kept from one save to the next) and written in one piece beside the cached one,
// then renamed over it: a write that fails leaves the map's cached state as it was, and
// the new state is kept in memory until the cache takes it.
#include "persistence/save_world.h"

#include "creatures/entity.h"
#include "persistence/byte_sink.h"
#include "persistence/formats/automap_file.h"
#include "persistence/formats/map_entity_file.h"
#include "persistence/formats/map_file.h"
#include "persistence/map_load.h"
#include "persistence/save_file_ops.h"
#include "persistence/save_folder.h"
#include "platform/pixmap.h"
#include "platform/stream.h"
#include "platform/sys.h"
#include "shell/system.h"
#include "ui/message_log.h"
#include "world/automap.h"
#include "world/map_model.h"

#include <map>

namespace qv {

namespace {

// The states of maps the cache could not take, by stem: the only copy of the player's
// changes to them until a write succeeds.
std::map<std::string, MapStateBytes>& Unwritten() {
    static std::map<std::string, MapStateBytes> maps;
    return maps;
}

// The automap file's picture encoded as it stores it.
plat::Bytes Automap_Bytes() {
    const auto blank = AutoMap_Pixmap ? nullptr : plat::CreatePixmap(AUTOMAP_SIZE, AUTOMAP_SIZE);
    return plat::EncodePNG(AutoMap_Pixmap ? *AutoMap_Pixmap : *blank, AUTOMAP_FILE_LEVEL);
}

// The three files beside the cached ones and renamed over them, automap first and map
// last, so that a cached map file always has its other two.
bool Write_Map_State(const std::string& stem, const plat::Bytes& automap, const plat::Bytes& creatures,
                     const plat::Bytes& map) {
    const std::string path = MapStateCache() + "/" + stem;
    bool ok = !automap.empty() && Write_File_Safely(path + ".opq", automap);
    ok = ok && Write_File_Safely(path + ".ent", creatures);
    return ok && Write_File_Safely(path + ".map", map);
}

const plat::Bytes& Creature_Bytes() {
    static plat::Bytes bytes;
    plat::LEStream out(std::make_shared<ByteSink>(bytes));
    for (const auto& e : Entity_List.Snapshot()) {
        CreatureRecord r;
        r.ID = e->ID;
        r.X = e->X;
        r.Y = e->Y;
        r.Facing = e->Facing;
        r.Script = e->Script;
        r.Alignment = e->Alignment;
        r.Mobility = e->Mobility;
        r.Current_HP = e->Current_HP;
        r.Frame = e->Frame;
        r.HomeTile = e->HomeTile;
        Write_CreatureRecord(out, r);
    }
    return bytes;
}

MapHeader Current_Header() {
    MapHeader h;
    h.Map_Filename = Map_Filename;
    h.Map_Name = Map_Name;
    h.Border_Map_North = Border_Map_North;
    h.Border_Map_East = Border_Map_East;
    h.Border_Map_South = Border_Map_South;
    h.Border_Map_West = Border_Map_West;
    h.Parallax_Map_Name = Parallax_Map_Name;
    if (Sys) {
        h.Music_Track_Name = Sys->Music_Track_Name;
        h.AtmosSound = Sys->AtmosSound;
        h.Map_Outdoors = Sys->Map_Outdoors;
        h.Map_Color = Sys->Map_Color;
        h.Map_Fog = Sys->Map_Fog;
    }
    if (Player) {
        h.Start_X = Player->X;
        h.Start_Y = Player->Y;
        h.Player_Tile = Player->Tile;
    }
    h.PALX_OFFX = static_cast<int>(PALX_OFFX);
    h.PALX_OFFY = static_cast<int>(PALX_OFFY);
    return h;
}

// The cells as the file keeps them.
std::vector<MapCell> Current_Cells() {
    std::vector<MapCell> cells(MAP_FILE_CELLS);
    for (int t = 0; t < MAP_TILES && t < static_cast<int>(Map_Tile.size()); ++t) {
        const TTile& c = Map_Tile[static_cast<std::size_t>(t)];
        MapCell& out = cells[static_cast<std::size_t>(t)];
        // The marks of the player and the creatures are written as free cells, as a saved
        // map holds no one on it; the live map keeps them, so that after a save no one can
        // step onto a cell a creature or the player stands on.
        const bool marked = c.Barrier >= BARRIER_MARK && c.Barrier <= BARRIER_PLAYER;
        out.Barrier = static_cast<std::uint8_t>(marked ? BARRIER_FREE : c.Barrier);
        out.Base = static_cast<std::uint8_t>(c.Base);
        out.Base_Decal = static_cast<std::uint8_t>(c.Base_Decal);
        out.Obj = static_cast<std::uint16_t>(c.Obj);
        out.Obj_Decal = static_cast<std::uint8_t>(c.Obj_Decal);
        out.Tile_Code = static_cast<std::uint8_t>(c.Tile_Code);
    }
    return cells;
}

const plat::Bytes& Map_Bytes() {
    static plat::Bytes bytes;
    plat::LEStream out(std::make_shared<ByteSink>(bytes));
    Write_MapHeader(out, Current_Header());
    Write_MapCells(out, Current_Cells());
    for (const auto& r : Ext_Tile_List) {
        MapObject o;
        o.Tile = r->Tile;
        o.Description = r->Description;
        o.Description2 = r->Description2;
        o.Condition = static_cast<double>(r->Condition);
        o.Resistance = r->Resistance;
        o.Lock = static_cast<std::uint8_t>(r->Lock);
        o.Trap = static_cast<std::uint8_t>(r->Trap);
        o.Value = static_cast<std::uint8_t>(r->Value);
        o.State = static_cast<std::uint8_t>(r->State);
        o.Discovered = static_cast<std::uint8_t>(r->Discovered);
        o.Remove_if_Empty = r->Remove_if_Empty;
        o.Script = r->Script;
        o.Item = r->Item;
        Write_MapObject(out, o);
    }
    return bytes;
}

} // namespace

void Complete_Deaths() {
    // A death's blast can leave dying a creature this walk has passed: walk until none is.
    for (bool died = true; died;) {
        died = false;
        for (const auto& e : Entity_List.Snapshot()) {
            if (Entity_List.Contains(e.get()) && e->Action == ACTION_DYING) {
                e->Death();
                died = true;
            }
        }
    }
}

bool Save_World_Files() {
    const plat::Bytes automap = Automap_Bytes();
    Complete_Deaths();
    const plat::Bytes& creatures = Creature_Bytes();
    const plat::Bytes& map = Map_Bytes();
    bool ok = Write_Map_State(Map_Filename, automap, creatures, map);
    if (ok) {
        Unwritten().erase(Map_Filename);
    } else {
        Unwritten()[Map_Filename] = MapStateBytes{automap, creatures, map};
        Add_Message("The map '" + Map_Name +
                        "' could not be written to the save folder. Its changes are kept, and no game can be saved "
                        "until it can be written.",
                    MSG_HARM);
    }
    // The maps kept from earlier failures are tried again once the cache takes a write.
    return ok && Write_Unwritten_Maps();
}

const MapStateBytes* Unwritten_Map_State(const std::string& stem) {
    const auto it = Unwritten().find(stem);
    return it == Unwritten().end() ? nullptr : &it->second;
}

bool Write_Unwritten_Maps() {
    auto& maps = Unwritten();
    for (auto it = maps.begin(); it != maps.end();) {
        const MapStateBytes& m = it->second;
        if (Write_Map_State(it->first, m.Automap, m.Creatures, m.Map))
            it = maps.erase(it);
        else
            ++it;
    }
    return maps.empty();
}

void Forget_Unwritten_Map(const std::string& stem) {
    Unwritten().erase(stem);
}

void Reset_Unwritten_Maps() {
    Unwritten().clear();
}

int Save_World() {
    Save_World_Files();
    return 0;
}

} // namespace qv
