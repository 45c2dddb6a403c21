/*
 * Builds a creature from its row of the creature sheet and places it on a map tile. The row is
 * found by its number, checked for length and copied cell by cell into a new entity, which then
 * gets its position, hit points and facing. Last, the tile is marked occupied and the sprite sheet
 * is loaded if its number is not yet in the shared table. Generate_Entity drives all these steps.
 */
#include "creatures/entity_factory.h"

#include "content/catalogue.h"
#include "creatures/entity_support.h"
#include "items/master_item.h"
#include "platform/gfx.h"
#include "platform/stream.h"
#include "platform/sys.h"
#include "shell/framework/tw_framework.h"
#include "shell/startup_assets.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

namespace qv {

namespace {

int Int_Cell(const std::string& text) {
    return ToInt(text);
}

// A sound cell: "*" means none.
std::string Sound_Cell(const std::string& text) {
    return text == "*" ? std::string() : text;
}

// An unknown word gives 0, the same value as ACTION_NONE.
int Attack_Keyword(const std::string& text) {
    if (text == "ACTION_MELEE") return ACTION_MELEE;
    if (text == "ACTION_RANGED") return ACTION_RANGED;
    if (text == "ACTION_BOW") return ACTION_BOW;
    if (text == "ACTION_CAST") return ACTION_CAST;
    return 0;
}

// Makes sure the sprite sheet of the creature's number is in Entity_Sprite. The first
// kind that needs a number on a map fixes its cells until the next map load. The cells are
// the kind's own; a number the content has no sheet for loads nothing.
void Load_Sprite_Sheet(const TEntity& e) {
    if (e.GFX == 0) return;
    if (Entity_Sprite.size() < static_cast<std::size_t>(ENTITY_SPRITES)) Entity_Sprite.resize(ENTITY_SPRITES);
    const bool in_table = e.GFX > 0 && e.GFX < ENTITY_SPRITES;
    if (in_table && Entity_Sprite[e.GFX]) return;
    plat::gfx::ImagePtr sheet;
    const int cells = Mul(e.Directions, e.FrameCount);
    // A sprite cell is a square one map cell wide, widened by XoFF and heightened by YoFF.
    const CataloguePicture* picture = CreatureSheet(e.GFX);
    // Any condition that fails leaves the sheet null, which leads to the notice and the end of the
    // program below.
    if (in_table && picture && cells > 0 && e.XoFF + CELL_W > 0 && e.YoFF + CELL_W > 0)
        sheet = plat::gfx::LoadAnimImage(GFXpath + picture->file, e.XoFF + CELL_W, e.YoFF + CELL_W, 0, cells);
    if (!sheet) {
        plat::sys::Notify("Tried to load " + std::to_string(e.GFX) + " but failed.", false);
        plat::sys::End(1);
    }
    Entity_Sprite[e.GFX] = sheet;
}

} // namespace

long long TEntity::Sheet_Frame() const {
    // With 15 frames per facing, facing 3 and frame 4 select cell 4 + 2 x 15 = 34.
    const long long facing = Directions == 1 ? 1 : Facing;
    return Frame + (facing - 1) * FrameCount;
}

// An empty result has two meanings that found separates: false when the sheet could not be opened,
// true when no row matches. The number is compared as text, so a cell "07" does not match 7.
std::vector<std::string> Find_Sheet_Row(const std::string& url, int id, bool& found) {
    const plat::StreamPtr stream = plat::ReadStream(url);
    found = stream != nullptr;
    if (!stream) return {};
    plat::LEStream in(stream);
    const std::string key = std::to_string(id);
    while (!in.Eof()) {
        std::vector<std::string> cells = Split_Sheet_Line(in.ReadLine());
        if (cells.size() > 2 && cells[2] == key) return cells;
    }
    return {};
}

bool Fill_From_Sheet(TEntity& e, const std::vector<std::string>& c) {
    // Checked before anything is written, so a row of the wrong length leaves the entity
    // untouched. Cells count from 1, hence the extra element.
    if (c.size() != static_cast<std::size_t>(ENTITY_SHEET_COLUMNS) + 1) return false;
    e.Name = c[1];
    e.ID = Int_Cell(c[2]);
    e.Species = Int_Cell(c[3]);
    e.Directions = Int_Cell(c[4]);
    e.FrameCount = Int_Cell(c[5]);
    e.XoFF = Int_Cell(c[6]);
    e.YoFF = Int_Cell(c[7]);
    e.Portrait = Int_Cell(c[8]);
    e.GFX = Int_Cell(c[9]);
    e.Alignment = Int_Cell(c[10]);
    e.Mobility = Int_Cell(c[11]);
    e.MAX_HP = Int_Cell(c[12]);
    e.NET_AR = Int_Cell(c[13]);
    e.NET_ToHit = Int_Cell(c[14]);
    e.Base_Damage = Int_Cell(c[15]);
    e.Award_XP = Int_Cell(c[16]);
    e.MoveSpeed = static_cast<float>(ToDouble(c[17]));
    e.AnimRate = Int_Cell(c[18]);
    e.Ability = Int_Cell(c[19]);
    e.NET_ELM_RESIST = Int_Cell(c[20]);
    e.NET_TOX_RESIST = Int_Cell(c[21]);
    e.NET_MAG_RESIST = Int_Cell(c[22]);
    e.NET_DIS_RESIST = Int_Cell(c[23]);
    e.AttackMethod = Attack_Keyword(c[24]);
    e.Range = Int_Cell(c[25]);
    e.OpenDoors = Int_Cell(c[26]);
    e.IsFlying = Int_Cell(c[27]);
    e.SND_IDLE = Sound_Cell(c[28]);
    e.SND_WALK = Sound_Cell(c[29]);
    e.SND_ATTACK = Sound_Cell(c[30]);
    e.SND_HURT = Sound_Cell(c[31]);
    e.SND_WEAPON = Sound_Cell(c[32]);
    e.SND_HITMISS = Int_Cell(c[33]);
    e.SND_DIE = Sound_Cell(c[34]);
    return true;
}

// Returns null when the kind has no row or its row has the wrong length, so callers must check.
// The creature is not entered in Entity_List here.
std::shared_ptr<TEntity> Generate_Entity(int id, int tile) {
    bool found = false;
    const std::vector<std::string> row = Find_Sheet_Row(ENTITY_SHEET_URL, id, found);
    if (!found) {
        plat::sys::Notify("Error: No entity file found!", true);
        plat::sys::End(1);
    }
    if (row.empty()) return nullptr;
    auto e = std::make_shared<TEntity>();
    if (!Fill_From_Sheet(*e, row)) {
        plat::sys::Print("The creature sheet's row of kind " + std::to_string(id) + " holds " +
                         std::to_string(row.size() - 1) + " cells, not " + std::to_string(ENTITY_SHEET_COLUMNS) +
                         "; no creature is made.");
        return nullptr;
    }
    e->X = TileColumn(tile);
    e->Y = TileRow(tile);
    e->Tile = tile;
    e->HomeTile = tile;
    e->Current_HP = e->MAX_HP;
    e->Action = ACTION_READY;
    e->Frame = plat::sys::Rand(1, 2) - 1;
    // Facing has to leave its initial 0, because Sheet_Frame subtracts 1 from it and would point
    // before the first cell of a sheet with several directions.
    if (e->FrameCount == 15 && Player)
        e->Face(Player->Tile);
    else
        e->Facing = 1;
    e->UpdateZones();
    // The check keeps a tile number off the map from indexing Map_Tile.
    if (ValidTile(tile)) SetBit(Map_Tile[tile].Flag, TILE_OCCUPIED);
    // Needs the sheet's GFX, directions, frame count and offsets, so it can only follow
    // Fill_From_Sheet.
    Load_Sprite_Sheet(*e);
    return e;
}

} // namespace qv
