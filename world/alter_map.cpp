/*
 * Applies numbered changes to the cells in Map_Tile and to their object records. Alter_Map sorts
 * the code by range into one of three helpers, which check the tile before touching it. Many
 * changes shift a picture number by 1 or 2, so the pictures of paired states must keep that
 * spacing. A cell's barrier and its record are changed in the same call as its picture, so that
 * what is drawn and what blocks the way agree.
 */
#include "world/alter_map.h"

#include "animation/effects.h"
#include "content/catalogue.h"
#include "script/script.h"
#include "shell/framework/tw_framework.h"
#include "shell/sound_effects.h"
#include "ui/message_log.h"
#include "world/area_effects.h"

namespace qv {

namespace {

// The strength at the keg's own cell; Blast reduces it with distance.
constexpr int KEG_BLAST_DAMAGE = 100;

bool IsSconceEmpty(int decal) {
    return WALL_DECAL_SCONCE_EMPTY.Has(decal);
}
bool IsSconceLit(int decal) {
    return WALL_DECAL_SCONCE_LIT.Has(decal);
}
bool IsPortcullisDown(int obj) {
    return OBJ_PORTCULLIS_DOWN.Has(obj);
}
bool IsPortcullisUp(int obj) {
    return OBJ_PORTCULLIS_UP.Has(obj);
}

// Codes 1 to 7: the cell alone.
void AlterCell(int code, int tile) {
    if (!ValidTile(tile)) return;
    TTile& cell = Map_Tile[tile];
    switch (code) {
    case MAP_TORCH_TAKE:
        // Stops a second take from shifting the picture again. The cell must hold a sconce,
        // because 2 is subtracted from whatever decal is there.
        if (IsSconceEmpty(cell.Obj_Decal)) return;
        cell.Obj_Decal -= 2;
        ClearBit(cell.Light, LIGHT_WARM);
        return;
    case MAP_TORCH_PLACE:
        if (IsSconceLit(cell.Obj_Decal)) return;
        cell.Obj_Decal += 2;
        SetBit(cell.Light, LIGHT_WARM);
        return;
    case MAP_BLOOD:
        // Repeated blood deepens by one stage up to the third and then stays. Any other decal is
        // left as it is.
        if (cell.Base_Decal == 0)
            cell.Base_Decal = DECAL_BLOOD_1;
        else if (cell.Base_Decal == DECAL_BLOOD_1)
            cell.Base_Decal = DECAL_BLOOD_2;
        else if (cell.Base_Decal == DECAL_BLOOD_2)
            cell.Base_Decal = DECAL_BLOOD_3;
        return;
    case MAP_SCORCH:
        // Only a lower-numbered decal gives way, so marks with higher numbers survive the scorch.
        if (cell.Base_Decal < DECAL_DEATH_MARK) cell.Base_Decal = DECAL_DEATH_MARK;
        return;
    case MAP_CLEAR_BARRIER:
        cell.Barrier = BARRIER_FREE;
        return;
    case MAP_PORTCULLIS_UP:
        // An already raised portcullis returns early; otherwise Obj would move 2 too far and the
        // sound would repeat.
        if (IsPortcullisUp(cell.Obj)) return;
        cell.Obj += 2;
        cell.Barrier = BARRIER_FREE;
        ADVANCED_SFX("SFX_Port_Up", tile);
        return;
    case MAP_PORTCULLIS_DOWN:
        if (IsPortcullisDown(cell.Obj)) return;
        cell.Obj -= 2;
        cell.Barrier = BARRIER_WALL;
        ADVANCED_SFX("SFX_Port_Down", tile);
        Add_Effect("Colored Smoke", tile, SMOKE_GREY);
        return;
    default:
        return;
    }
}

// Codes 8 to 15: the record and its own cell.
void AlterRecord(int code, TTInfo& ext) {
    // The cell comes from the record, so the tile number given to Alter_Map has no effect on which
    // cell changes here.
    if (!ValidTile(ext.Tile)) return;
    TTile& cell = Map_Tile[ext.Tile];
    switch (code) {
    case MAP_DOOR_OPEN:
        // Only a closed door opens, so a repeated call or a broken door leaves Obj alone. The
        // closing case tests the opposite state for the same reason.
        if (ext.State != STATE_CLOSED) return;
        cell.Barrier = BARRIER_FREE;
        cell.Obj += 1;
        ext.State = STATE_OPEN;
        SFX("SFX_Door_Open");
        return;
    case MAP_DOOR_CLOSE:
        if (ext.State != STATE_OPEN) return;
        cell.Barrier = BARRIER_WALL;
        cell.Obj -= 1;
        ext.State = STATE_CLOSED;
        SFX("SFX_Door_Close");
        return;
    case MAP_UNLOCK:
        // Unlocking does not open: State and barrier stay as they were.
        ext.Lock = 0;
        ADVANCED_SFX("SFX_Lock_Open", ext.Tile);
        return;
    case MAP_REMOVE_TRAP:
        ext.Trap = 0;
        ext.Discovered = 0;
        ClearBit(cell.Flag, TILE_TRAP_KNOWN);
        // The mark is replaced only where the known-trap decal is showing; any other ground decal
        // remains.
        if (cell.Base_Decal == DECAL_TRAP_KNOWN) cell.Base_Decal = DECAL_TRAP_REMOVED;
        return;
    case MAP_SWITCH_4:
        // The switch and chest codes do not test the present state, so the caller must alternate
        // each pair; a repeat would shift Obj again.
        ext.State = STATE_SWITCH_4;
        cell.Obj -= 1;
        return;
    case MAP_SWITCH_5:
        ext.State = STATE_SWITCH_5;
        cell.Obj += 1;
        return;
    case MAP_CHEST_OPEN:
        ext.State = STATE_OPEN;
        cell.Obj += 1;
        // Obj was raised just above, so the comparison is with the picture of the opened object.
        SFX(cell.Obj == OBJ_CUPBOARD_WINDOW_OPEN ? "SFX_Window" : "SFX_Chest_Open");
        return;
    case MAP_CHEST_CLOSE:
        ext.State = STATE_CLOSED;
        cell.Obj -= 1;
        SFX("SFX_Chest_Close");
        return;
    default:
        return;
    }
}

// Reads the record for the sound's place, so the caller must keep it alive, even after removing it
// from the map.
void BreakEffects(int tile, const TTInfo& ext) {
    Add_Effect("Colored Smoke", tile, SMOKE_GREY);
    ADVANCED_SFX("SFX_Bash_Break", ext.Tile);
}

// Runs in a fixed order: contents judged, script, cell changed, blast. By the time Blast walks the
// records, Obj is cleared and an emptied keg's record has been removed.
void KegBlast(int tile, const std::shared_ptr<TTInfo>& ext) {
    // Keep the record alive through its own script and blast, whatever they remove.
    const std::shared_ptr<TTInfo> keg = ext;
    ADVANCED_SFX("SFX_Bash_Break", keg->Tile);
    // Decided before the script runs: the script may change the slots.
    const std::string first = keg->Item[0] ? keg->Item[0]->Description : std::string();
    // Only the first slot counts. No item, an empty description or the placeholder "Random" all
    // mean nothing is left, and the keg vanishes without remains.
    const bool something_left = !(first.empty() || first == "Random");
    if (!keg->Script.empty()) Parse_Script(keg->Script, keg->Tile, 0, 0);
    TTile& cell = Map_Tile[tile];
    if (!something_left) {
        cell.Tile_Code = 0;
        cell.Obj = 0;
        cell.Base_Decal = DECAL_BURNT;
        cell.Barrier = BARRIER_FREE;
        Remove_Ext_Tile(keg);
    } else {
        Add_Message("There appears to be something laying in the remains of the powder keg!", MSG_STORY);
        // The record is kept in this branch, since it still holds the items; only its description
        // changes.
        cell.Tile_Code = TCODE_REMAINS;
        cell.Obj = 0;
        cell.Base_Decal = DECAL_DEBRIS;
        cell.Barrier = BARRIER_FREE;
        keg->Description = "the remains of a blasted powder keg.";
    }
    Blast(tile, KEG_BLAST_DAMAGE);
}

// Codes 16 to 19: the cell `tile` and the record.
void AlterBreak(int code, int tile, const std::shared_ptr<TTInfo>& ext) {
    if (!ValidTile(tile)) return;
    TTile& cell = Map_Tile[tile];
    switch (code) {
    case MAP_SMASH: {
        // The caller's reference may be to the very pointer that removal drops, so a copy is held
        // for BreakEffects.
        const std::shared_ptr<TTInfo> keep = ext;
        cell.Tile_Code = 0;
        cell.Obj = 0;
        cell.Barrier = BARRIER_FREE;
        cell.Base_Decal = DECAL_RUBBLE;
        Remove_Ext_Tile(keep);
        BreakEffects(tile, *keep);
        return;
    }
    case MAP_BREAK_OBJECT:
        cell.Obj = OBJ_BROKEN;
        cell.Barrier = BARRIER_FREE;
        // Lock and trap are cleared because the record outlives the object and would otherwise
        // still carry them.
        ext->Lock = 0;
        ext->Trap = 0;
        ext->Description = "a broken object.";
        ext->State = STATE_BROKEN;
        BreakEffects(tile, *ext);
        return;
    case MAP_BREAK_BARREL:
        cell.Tile_Code = TCODE_REMAINS;
        cell.Obj = 0;
        cell.Base_Decal = DECAL_DEBRIS;
        cell.Barrier = BARRIER_FREE;
        ext->Description = "a broken barrel.";
        ext->State = STATE_BROKEN;
        BreakEffects(tile, *ext);
        return;
    case MAP_KEG_BLAST:
        KegBlast(tile, ext);
        return;
    default:
        return;
    }
}

} // namespace

// The three ranges rely on the code numbers being contiguous; a new code must fall inside the
// range of the helper that handles it.
int Alter_Map(int code, int tile, const std::shared_ptr<TTInfo>& ext) {
    if (code >= MAP_TORCH_TAKE && code <= MAP_PORTCULLIS_DOWN) {
        AlterCell(code, tile);
    } else if (code >= MAP_DOOR_OPEN && code <= MAP_CHEST_CLOSE) {
        // A trap is removed from the record given or else from the first record of the
        // tile; every other code needs its record.
        const std::shared_ptr<TTInfo> record = (code == MAP_REMOVE_TRAP && !ext) ? TTInfo::Get(tile) : ext;
        if (record) AlterRecord(code, *record);
    } else if (code >= MAP_SMASH && code <= MAP_KEG_BLAST) {
        if (ext) AlterBreak(code, tile, ext);
    }
    return 0;
}

} // namespace qv
