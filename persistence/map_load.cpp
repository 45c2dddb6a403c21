// The map loader. The new map's files are read and checked in full before anything of
// the current map is dropped, so a missing or damaged map changes nothing but the log.
#include "persistence/map_load.h"

#include "content/catalogue.h"

#include "animation/effects.h"
#include "animation/line_plot.h"
#include "animation/map_slide.h"
#include "creatures/entity.h"
#include "creatures/entity_factory.h"
#include "persistence/formats/automap_file.h"
#include "persistence/formats/file_limits.h"
#include "persistence/formats/map_entity_file.h"
#include "persistence/formats/map_file.h"
#include "persistence/formats/parse_whole.h"
#include "persistence/kept_cache_files.h"
#include "persistence/save_folder.h"
#include "persistence/save_world.h"
#include "platform/stream.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "shell/ambience.h"
#include "shell/framework/tw_framework.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "ui/message_log.h"
#include "world/automap.h"
#include "world/map_model.h"
#include "world/map_stem.h"
#include "world/walking.h"

#include <optional>

namespace qv {

std::string Map_Filename;
std::string Map_Name;
std::string Border_Map_North;
std::string Border_Map_East;
std::string Border_Map_South;
std::string Border_Map_West;
std::string Parallax_Map_Name;
plat::gfx::ImagePtr Parallax_Image;
plat::gfx::ImagePtr Fog_Map;

namespace {

// A missing plaque or fog draws nothing.
constexpr const char* PLAQUE = PIC_LOADING_PLAQUE.file;
constexpr const char* FOG = PIC_ATMOS_FOG.file;
constexpr int PLAQUE_CENTRE_X = 285;
constexpr int PLAQUE_Y = 80;
constexpr int ARRIVAL_FRAME = 11;

// The new map as read from its files, not yet applied.
struct NewMap {
    MapVariant variant = MapVariant::Shipped;
    MapFile map;
    std::vector<CreatureRecord> creatures;
    plat::PixmapPtr automap;
};

std::string File_Of(MapVariant variant, const std::string& name, const char* ext) {
    return variant == MapVariant::Saved ? MapStateCache() + "/" + name + ext : "data/" + name + ext;
}

} // namespace

bool Map_Header_Fits(const MapHeader& h, MapVariant variant) {
    if (!ValidMapStem(h.Map_Filename)) return false;
    if (h.Start_X >= MAP_WIDTH || h.Start_Y >= MAP_HEIGHT) return false;
    return variant == MapVariant::Shipped || h.Player_Tile == MAP_FILE_UNSET || ValidTile(h.Player_Tile);
}

namespace {

// A read map whose header can be applied.
std::optional<NewMap> Checked(NewMap m) {
    if (!Map_Header_Fits(m.map.Header, m.variant)) return std::nullopt;
    return m;
}

// The map and creature files parsed; false when either is damaged.
bool Parse_Map(NewMap& m, plat::Bytes map, std::optional<plat::Bytes> creatures) {
    if (!Parse_Whole(std::move(map), [&](plat::LEStream& in) { m.map = Read_MapFile(in, m.variant); })) return false;
    return !creatures || Parse_Whole(std::move(*creatures),
                                     [&](plat::LEStream& in) { m.creatures = Read_MapEntityFile(in, m.variant); });
}

// A file of the map from its folder. A missing one gives nothing; anything else that is
// no file the game wrote (a folder, a link, a file too large) is damage.
bool Read_Map_Part(const std::string& path, std::int64_t limit, std::optional<plat::Bytes>& out) {
    plat::FileCheck check = plat::FileCheck::Ok;
    out = plat::LoadCheckedFile(path, limit, &check);
    return out || check == plat::FileCheck::Missing;
}

// The map's state kept in memory because the cache could not take it.
std::optional<NewMap> Read_Kept_Map(const MapStateBytes& kept) {
    NewMap m;
    m.variant = MapVariant::Saved;
    if (!Parse_Map(m, kept.Map, kept.Creatures)) return std::nullopt;
    m.automap = plat::DecodePNG(kept.Automap.data(), kept.Automap.size());
    return Checked(std::move(m));
}

// The map's files, a state kept in memory first, then the cache's, then the shipped ones;
// nothing when they are missing or damaged.
std::optional<NewMap> Read_New_Map(const std::string& name) {
    if (const MapStateBytes* kept = Unwritten_Map_State(name)) return Read_Kept_Map(*kept);
    NewMap m;
    m.variant = MapVariant::Saved;
    std::optional<plat::Bytes> map;
    if (!Read_Map_Part(File_Of(m.variant, name, ".map"), MAP_FILE_MAX, map)) return std::nullopt;
    if (!map) {
        m.variant = MapVariant::Shipped;
        if (!Read_Map_Part(File_Of(m.variant, name, ".map"), MAP_FILE_MAX, map) || !map) return std::nullopt;
    }
    std::optional<plat::Bytes> creatures;
    if (!Read_Map_Part(File_Of(m.variant, name, ".ent"), MAP_ENTITY_FILE_MAX, creatures)) return std::nullopt;
    if (!Parse_Map(m, std::move(*map), std::move(creatures))) return std::nullopt;
    if (m.variant == MapVariant::Saved) m.automap = Read_AutomapFile(File_Of(m.variant, name, ".opq"));
    return Checked(std::move(m));
}

void Show_Plaque() {
    if (const auto plaque = plat::gfx::LoadImage(GFXpath + PLAQUE)) {
        plat::gfx::SetColor(255, 255, 255);
        plat::gfx::DrawImage(plaque, static_cast<float>(PLAQUE_CENTRE_X - plat::gfx::ImageWidth(plaque) / 2),
                             static_cast<float>(PLAQUE_Y));
    }
    if (Sys) Sys->Xflip();
}

void Drop_Current_Map() {
    if (Player) Player->Attk_Entity.reset();
    Selected_Ext_Tile.reset();
    HL_Entity.reset();
    Fog_Map.reset();
    Parallax_Image.reset();
    for (const auto& e : Entity_List.Snapshot()) e->Attk_Entity.reset();
    Ext_Tile_List.clear();
    Entity_List.clear();
    FX_List.clear();
    Projectile_List.clear();
    Fire_List.clear();
    for (std::size_t g = 1; g < Entity_Sprite.size() && g < ENTITY_SPRITES; ++g) Entity_Sprite[g].reset();
    if (Sys) {
        Release_Local_Sounds(*Sys);
        Sys->ConstWalk = 0;
    }
}

void Apply_Header(const MapHeader& h) {
    Map_Filename = h.Map_Filename;
    Map_Name = h.Map_Name;
    Border_Map_North = h.Border_Map_North;
    Border_Map_East = h.Border_Map_East;
    Border_Map_South = h.Border_Map_South;
    Border_Map_West = h.Border_Map_West;
    Parallax_Map_Name = h.Parallax_Map_Name;
    PALX_OFFX = static_cast<float>(h.PALX_OFFX);
    PALX_OFFY = static_cast<float>(h.PALX_OFFY);
    if (Sys) {
        Sys->AtmosSound = h.AtmosSound;
        Sys->Map_Outdoors = h.Map_Outdoors;
        Sys->Map_Color = h.Map_Color;
        Sys->Map_Fog = h.Map_Fog;
        if (Sys->Combat_Channel) {
            plat::audio::StopChannel(Sys->Combat_Channel);
            Sys->Combat_Channel.reset();
        }
    }
    if (!Parallax_Map_Name.empty() && Parallax_Map_Name != "EMPTY")
        Parallax_Image = plat::gfx::LoadImage(GFXpath + Parallax_Map_Name);
    // A missing fog picture leaves the fog undrawn.
    if (h.Map_Fog != 0) Fog_Map = plat::gfx::LoadImage(GFXpath + FOG);
}

// The arrival column and row by Player_Port_To. An arrival that would lie off the map (a
// portal's number no map has, a damaged character file) takes the map's own position.
void Place_Player(TEntity& p, const MapHeader& h, MapVariant variant) {
    int x = p.X;
    int y = p.Y;
    const bool odd = y % 2 != 0;
    const auto own_position = [&] {
        if (variant == MapVariant::Saved && h.Player_Tile != MAP_FILE_UNSET) {
            x = TileColumn(h.Player_Tile);
            y = TileRow(h.Player_Tile);
        } else {
            x = h.Start_X;
            y = h.Start_Y;
        }
    };
    switch (Player_Port_To) {
    case PORT_EDGE_NORTH:
        y = odd ? 195 : 194;
        break;
    case PORT_EDGE_EAST:
        x = 2;
        break;
    case PORT_EDGE_SOUTH:
        y = odd ? 5 : 6;
        break;
    case PORT_EDGE_WEST:
        x = 98;
        break;
    case 0:
        own_position();
        break;
    default:
        if (Player_Port_To > 0) {
            if (ValidTile(Player_Port_To)) {
                x = TileColumn(Player_Port_To);
                y = TileRow(Player_Port_To);
            } else {
                own_position();
            }
        }
        break;
    }
    if (x < 0 || x >= MAP_WIDTH || y < 0 || y >= MAP_HEIGHT) own_position();
    p.X = x;
    p.Y = y;
    Global_Map_HandleX = x - 8;
    Global_Map_HandleY = y - 18;
    p.Tile = TileAt(x, y);
    PALX_X = PALX_OFFX - static_cast<float>(26 * Global_Map_HandleX);
    if (Global_Map_HandleY % 2 != 0) PALX_X -= 13.0f;
    PALX_Y = PALX_OFFY - static_cast<float>(26 * Global_Map_HandleY / 4);
    Player_Port_To = 0;
}

void Lay_Cells(const std::vector<MapCell>& cells) {
    const int coloration = Sys ? Sys->Map_Coloration : 0;
    Map_Tile.assign(MAP_TILES, TTile{});
    for (int t = 0; t < MAP_TILES; ++t) {
        const MapCell& in = cells[static_cast<std::size_t>(t)];
        TTile& c = Map_Tile[static_cast<std::size_t>(t)];
        c.Barrier = in.Barrier;
        c.Base = in.Base;
        c.Base_Decal = in.Base_Decal;
        c.Obj = in.Obj;
        c.Obj_Decal = in.Obj_Decal;
        c.Tile_Code = in.Tile_Code;
        c.Shader = coloration;
        if (Sys) Load_Local_Sound(*Sys, c.Tile_Code);
        if (c.Tile_Code == TCODE_LIGHT || WALL_DECAL_SCONCE_LIT.Has(c.Obj_Decal) || c.Obj == OBJ_BRAZIER_LIT ||
            c.Obj == OBJ_LAMP_POST || c.Base_Decal == DECAL_FIRE_PIT)
            SetBit(c.Light, LIGHT_WARM);
    }
}

// Object records off the map belong to no cell: they are dropped.
void Place_Objects(std::vector<MapObject>& objects) {
    for (MapObject& o : objects) {
        if (!ValidTile(o.Tile)) continue;
        auto r = std::make_shared<TTInfo>();
        r->Tile = o.Tile;
        r->Description = std::move(o.Description);
        r->Description2 = std::move(o.Description2);
        r->Condition = static_cast<int>(o.Condition);
        r->Resistance = o.Resistance;
        r->Lock = o.Lock;
        r->Trap = o.Trap;
        r->Value = o.Value;
        r->State = o.State;
        r->Discovered = o.Discovered;
        r->Remove_if_Empty = o.Remove_if_Empty;
        r->Script = std::move(o.Script);
        for (int s = 0; s < TTINFO_SLOTS; ++s) r->Item[s] = o.Item[s] ? o.Item[s] : std::make_shared<TItem>();
        if (r->Discovered == 1) SetBit(Map_Tile[static_cast<std::size_t>(r->Tile)].Flag, TILE_TRAP_KNOWN);
        Ext_Tile_List.push_back(std::move(r));
    }
}

void Prepare_Sounds(const TEntity& e) {
    for (const std::string* name : {&e.SND_IDLE, &e.SND_WALK, &e.SND_ATTACK, &e.SND_HURT, &e.SND_WEAPON}) {
        if (!name->empty()) PREPSFX(*name);
    }
    if (e.SND_HITMISS != 0) PREPSFX(std::to_string(e.SND_HITMISS));
    if (!e.SND_DIE.empty()) PREPSFX(e.SND_DIE);
}

void Place_Creatures(const std::vector<CreatureRecord>& records, MapVariant variant, int mode) {
    for (const CreatureRecord& r : records) {
        if (r.X <= 0 || r.X >= 99 || r.Y <= 0 || r.Y >= 199) continue;
        if (variant == MapVariant::Saved && !ValidTile(r.HomeTile)) continue;
        auto e = Generate_Entity(r.ID, TileAt(r.X, r.Y));
        if (!e) {
            plat::sys::Print("Map " + Map_Filename + ": no creature of kind " + std::to_string(r.ID) +
                             "; the record is skipped.");
            continue;
        }
        e->Facing = r.Facing;
        e->Script = r.Script;
        if (variant == MapVariant::Saved) {
            e->Alignment = r.Alignment;
            e->Mobility = r.Mobility;
            e->Current_HP = r.Current_HP;
            e->Frame = r.Frame;
            e->HomeTile = r.HomeTile;
            // A creature saved with no hit points left is dead: it takes no turns and is
            // never healed back to life.
            if (e->Current_HP <= 0)
                e->Action = ACTION_NONE;
            else if (mode == 1 && e->Current_HP < e->MAX_HP)
                e->Current_HP += (e->MAX_HP - e->Current_HP) / 2;
        }
        Prepare_Sounds(*e);
        Entity_List.push_back(e);
    }
}

void Load_Automap(plat::PixmapPtr automap) {
    // A cached map that lost its automap starts from the blank one, as a new map does.
    if (!automap) automap = plat::LoadPixmap(GFXpath + PIC_AUTOMAP_WINDOW.file);
    if (!automap) automap = plat::CreatePixmap(AUTOMAP_SIZE, AUTOMAP_SIZE);
    AutoMap_Pixmap = automap;
    AutoMap_Image = plat::gfx::ImageFromPixmap(AutoMap_Pixmap);
}

void Player_Arrives(TEntity& p) {
    p.Adjust_Light();
    p.UpdateZones();
    p.Frame = ARRIVAL_FRAME;
    MapSlideX = 0.0f;
    MapSlideY = 0.0f;
    if (Sys && p.Current_Level < p.Level()) Sys->Level_Notify = 1;
    Add_Message("Entering '" + Map_Name + "'", MSG_STORY);
    p.Check_HideInShadow();
}

// The read map put in place of the current one; nothing read leaves the current map.
int Enter_Map(const std::string& name, std::optional<NewMap> m, int mode) {
    if (!m) {
        Add_Message("Critical error... '" + name + ".map' was not found!", MSG_HARM);
        return 0;
    }
    if (mode == 1) {
        Show_Plaque();
        const std::string left = Map_Filename;
        Save_World();
        // Re-entering the map being left: its state is what was saved just now.
        if (left == name) {
            if (auto again = Read_New_Map(name)) m = std::move(again);
        }
    }
    Drop_Current_Map();
    const MapHeader& h = m->map.Header;
    Apply_Header(h);
    TEntity& p = *Player;
    Place_Player(p, h, m->variant);
    Lay_Cells(m->map.Cells);
    // The player's cell is marked as his, as every step of his marks it, so that no
    // creature steps onto it before his first step.
    Map_Tile[static_cast<std::size_t>(p.Tile)].Barrier = BARRIER_PLAYER;
    Place_Objects(m->map.Objects);
    Place_Creatures(m->creatures, m->variant, mode);
    Load_Automap(m->automap);
    if (Sys) {
        Sys->MUSIC_INIT(h.Music_Track_Name[0], h.Music_Track_Name[1]);
        Sys->Load_Atmosphere();
    }
    Player_Arrives(p);
    return 0;
}

} // namespace

int Load_Dungeon_Level(const std::string& name, int mode) {
    std::optional<NewMap> m;
    if (ValidMapStem(name) && Player) m = Read_New_Map(name);
    return Enter_Map(name, std::move(m), mode);
}

int Load_Checked_Map(const std::string& name, SavedMapFiles files) {
    std::optional<NewMap> m;
    if (ValidMapStem(name) && Player) {
        NewMap read;
        read.variant = MapVariant::Saved;
        read.map = std::move(files.Map);
        read.creatures = std::move(files.Creatures);
        read.automap = Read_AutomapFile(File_Of(read.variant, name, ".opq"));
        m = Checked(std::move(read));
    }
    return Enter_Map(name, std::move(m), 0);
}

void Reset_Persistence_State() {
    Map_Filename.clear();
    Map_Name.clear();
    Border_Map_North.clear();
    Border_Map_East.clear();
    Border_Map_South.clear();
    Border_Map_West.clear();
    Parallax_Map_Name.clear();
    Parallax_Image.reset();
    Fog_Map.reset();
    Reset_Unwritten_Maps();
    Reset_Kept_Cache_Files();
}

} // namespace qv
