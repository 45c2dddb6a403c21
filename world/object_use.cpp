#include "world/object_use.h"

#include "content/catalogue.h"
#include "creatures/entity.h"
#include "persistence/map_load.h"
#include "platform/audio.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "script/script.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "turns/turn_stages.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "ui/windows.h"
#include "world/alter_map.h"
#include "world/locks.h"
#include "world/map_geometry.h"
#include "world/map_model.h"
#include "world/traps.h"

#include <array>

namespace qv {

namespace {

// Where an object's use stands: the steps of the lock and trap rules move it.
enum class Course { Use, Disarm, Pick, Stop };

constexpr int READ_REACH = 200;
constexpr int TORCH_BUTTON_FLARE = 1;

struct QuestHook {
    const char* map;
    int tile;
    int quest;
    const char* script;
};

constexpr std::array<QuestHook, 3> QUEST_HOOKS = {{
    {"34", 6958, 23, "quest 23 9"},
    {"to", 3472, 52, "quest 52 9"},
    {"goblin_cit_l1", 6742, 59, "quest 59 9"},
}};

void Notice() {
    if (SFX_Notice) plat::audio::PlaySound(SFX_Notice);
}

bool Can_Open_Window(const TEntity& player) {
    return player.Action == ACTION_READY || player.Action == ACTION_HURT;
}

// The cell of the record, read afresh: scripts and traps may have changed it. Off the
// map a blank cell stands in, so nothing matches.
TTile Cell_Of(const TTInfo& record) {
    return ValidTile(record.Tile) ? Map_Tile[record.Tile] : TTile{};
}

// Whether the sconce lies on the wall side from which the player cannot reach it: the
// east, south-east or south neighbour for a sconce on a right face, the south, south-west
// or west neighbour for one on a left face.
bool Sconce_Out_Of_Reach(const TEntity& player, int decal, int tile) {
    const bool first_facing = decal == WALL_DECAL_SCONCE_R || decal == WALL_DECAL_SCONCE_LIT_R;
    const int from = first_facing ? DIR_E : DIR_S;
    for (int i = from; i <= from + 2; ++i)
        if (player.AreaTile[i] == tile) return true;
    return false;
}

// Sconces cost no action. True when the call ends here.
bool Use_Sconce(TEntity& player, const TTInfoPtr& record) {
    const int decal = Cell_Of(*record).Obj_Decal;
    if (WALL_DECAL_SCONCE_EMPTY.Has(decal)) {
        if (Sconce_Out_Of_Reach(player, decal, record->Tile) || player.Torches < 1) return true;
        Alter_Map(MAP_TORCH_PLACE, record->Tile, record);
        player.Torches -= 1;
        SFX("SFX_EQP_ARMM");
        Add_Message("A torch was removed from your inventory and placed in the sconce.", MSG_STORY);
        player.TorchOff();
        player.Update_Stats();
        return true;
    }
    if (WALL_DECAL_SCONCE_LIT.Has(decal)) {
        if (Sconce_Out_Of_Reach(player, decal, record->Tile)) return true;
        Alter_Map(MAP_TORCH_TAKE, record->Tile, record);
        player.Torches += 1;
        SFX("SFX_Stash");
        LowAlphaFlare[TORCH_BUTTON_FLARE] = 1.0f;
        Add_Message("Torch added to inventory.", MSG_EVENT);
        player.Update_Stats();
        return true;
    }
    return false;
}

// The use itself, steps of the containers, chests and doors. Returns false when the
// call ends without an action.
bool Use_Object(TEntity& player, const TTInfoPtr& record) {
    const int code = Cell_Of(*record).Tile_Code;
    if (code == TCODE_LOOT) {
        SFX("SFX_Window");
        if (Can_Open_Window(player)) TContainer::Create(1);
    } else if (code == TCODE_CONTAINER) {
        SFX("SFX_Window");
        if (Can_Open_Window(player)) TContainer::Create(Cell_Of(*record).Obj >= PIC_ISO_TILESET_OBJ_C.first ? 2 : 1);
    } else if (code == TCODE_REMAINS) {
        const int decal = Cell_Of(*record).Base_Decal;
        if (decal != DECAL_DEBRIS && decal != DECAL_DEBRIS_PLANKS && plat::sys::Rand(1, 15) == 1) {
            Add_Message("This corpse is rife with disease!", MSG_WARN);
            player.Catch_Disease(0);
        }
        SFX("SFX_Stash");
        if (Can_Open_Window(player)) TContainer::Create(1);
    } else if (code == TCODE_CHEST) {
        if (record->State == STATE_CLOSED) {
            Alter_Map(MAP_CHEST_OPEN, 0, record);
            if (Can_Open_Window(player)) TContainer::Create(1);
        } else if (record->State == STATE_OPEN) {
            Alter_Map(MAP_CHEST_CLOSE, 0, record);
            if (GUI_Container) TContainer::Close();
            return true; // no door step after a chest was closed
        } else if (record->State == STATE_BROKEN) {
            if (Can_Open_Window(player)) TContainer::Create(1);
        }
    }
    if (Cell_Of(*record).Tile_Code == TCODE_DOOR) {
        if (record->State == STATE_CLOSED) {
            Alter_Map(MAP_DOOR_OPEN, record->Tile, record);
        } else if (Cell_Of(*record).Flag > 0) {
            Add_Message("You cannot close the door because the doorway is blocked!", MSG_WARN);
            Notice();
            return false;
        } else if (player.Tile == record->Tile) {
            Add_Message("You are standing in the doorway and cannot close the door!", MSG_WARN);
            Notice();
            return false;
        } else {
            Alter_Map(MAP_DOOR_CLOSE, record->Tile, record);
        }
    }
    return true;
}

} // namespace

int Obj_Action() {
    if (!Player) return 0;
    // Held for the whole call: a break or a closing window may drop the globals' hold.
    const std::shared_ptr<TEntity> holder = Player;
    TEntity& player = *holder;

    // Looking.
    Pointer.ClearMouse();
    const int target = HL_Tile;
    const int d = Distance(player.Tile, target);
    Selected_Ext_Tile = TTInfo::Get(target);
    const TTInfoPtr record = Selected_Ext_Tile;
    player.Face(target);
    // A highlighted cell without a record has nothing to show or use.
    if (!record) return 0;
    if (LineOfSight(player.Tile, target, 0) == 1) {
        Add_Message("Object is obscured.", MSG_WARN);
        return 0;
    }
    if (d >= READ_REACH) {
        Add_Message("You are too far away to make out what it says. Move a little closer.", MSG_WARN);
        return 0;
    }
    if (!record->Description.empty()) Add_Message("You see " + record->Description, MSG_EVENT);
    if (!record->Description2.empty()) {
        Add_Message(record->Description2, MSG_STORY);
    } else {
        const int code = Cell_Of(*record).Tile_Code;
        if (code == TCODE_READ_OBJECT || code == TCODE_READ_DECAL) {
            if (!record->Script.empty())
                Parse_Script(record->Script, record->Tile, 0, 1);
            else
                Add_Message("Time has erased what was once written here.", MSG_EVENT);
            return 0;
        }
    }
    if (d > NEIGHBOUR_DISTANCE) return 0;
    if (Cell_Of(*record).Tile_Code == TCODE_KEG) return 0;

    // Using: script, known trap, lock.
    if (!record->Script.empty()) Parse_Script(record->Script, record->Tile, 0, 1);
    if (!Player) return 0;
    Course course = Course::Use;
    if (record->Trap > 0 && record->Discovered == 1) course = Offer_Disarm() ? Course::Disarm : Course::Stop;
    if (Sys && Sys->DEVHELP == 1) {
        record->Lock = 0;
        Add_Message("Developer Mode LOCKED OBJECT UNLOCKED!", MSG_HARM);
    }
    if (record->Lock == LOCK_SLIDER) {
        if (Slider_Lock()) course = Course::Use;
    }
    if (course == Course::Use && record->Lock >= 1 && record->Lock <= 98) {
        if (Describe_Lock()) course = Course::Pick;
    }
    if (course == Course::Stop) return 0;
    if (course == Course::Disarm) {
        Disarm_Game();
        course = Course::Use;
    } else if (course == Course::Pick) {
        if (!PickLock_Game()) return 0;
        course = Course::Use;
    }
    if (!Player) return 0;

    // The use itself.
    if (record->Trap > 0) {
        Deploy_Trap(record, holder);
        Advance_Stage();
    }
    if (record->Lock > 0) {
        Advance_Stage();
        return 0;
    }
    for (const QuestHook& hook : QUEST_HOOKS)
        if (Map_Filename == hook.map && record->Tile == hook.tile && Sys && Sys->Quest[hook.quest] == 1)
            Parse_Script(hook.script, record->Tile, 0, 1);
    if (Cell_Of(*record).Tile_Code == TCODE_SCONCE && Use_Sconce(player, record)) return 0;
    if (!Use_Object(player, record)) return 0;
    Advance_Stage();
    return 0;
}

} // namespace qv
