#include "turns/camping.h"

#include "content/catalogue.h"
#include "creatures/entity.h"
#include "creatures/entity_factory.h"
#include "creatures/entity_support.h"
#include "persistence/map_load.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/sys.h"
#include "render/game_screen.h"
#include "shell/framework/tw_framework.h"
#include "shell/sound_effects.h"
#include "shell/startup_assets.h"
#include "shell/system.h"
#include "turns/death_sequence.h"
#include "turns/turn_stages.h"
#include "ui/message_box.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "ui/windows.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

namespace qv {

int GUI_Camping = 0;

void Reset_Camping_State() {
    GUI_Camping = 0;
}

namespace {

namespace gfx = plat::gfx;
namespace input = plat::input;
using plat::sys::Rand;

constexpr const char* NO_ROOM = "It seems you may not have enough room to pitch your tent here. Find a location with "
                                "more free space before camping.";
constexpr const char* TOO_WET = "This area is a bit too wet to pitch your tent. Find a drier location for a campsite.";
constexpr const char* UNEASY =
    "You think for a moment that this is a good area to make camp and tend to your wounds, but you are suddenly "
    "overcome with a sense of uneasiness. You conclude that resting in this area is not a good idea.";
constexpr const char* CURSED_WARNING =
    "You are cursed. The wounds on your body will not heal while resting until the hex is lifted.";
constexpr const char* DISEASED_WARNING =
    "You are diseased. You will regain Hit Points and Mana Points much slower than normal.";
constexpr const char* QUESTION =
    "You are about to camp. Time will advance rapidly allowing you to regain ^Hit ^Points and ^Mana ^Points "
    "quicker. Press &ESC at anytime to end resting. The longer you rest, the greater chance you have of being "
    "caught by a random encounter.";

// Floors above this are water.
constexpr int DRY_FLOOR_LAST = 124;
// The map view that must hold no moving creature: 17 columns by 43 rows from its handle.
constexpr int VIEW_COLUMNS = 17;
constexpr int VIEW_ROWS = 43;

// The maps where nothing comes upon a sleeping player.
constexpr std::array<std::string_view, 7> SAFE_MAPS = {
    "bs", "25_basement", "zivadozi", "shadowmirk_l1", "shadowmirk_l2", "shadowmirk_l3", "ug_reposit"};

// The hourglass shows each cell 100 ms and rests on its last until 2 s have passed.
constexpr std::int32_t HOURGLASS_STEP_MS = 100;
constexpr std::int32_t HOURGLASS_CYCLE_MS = 2000;
constexpr int HOURGLASS_LAST = 9;

bool Refuse(const char* text) {
    Add_Message(text, MSG_WARN);
    Play_Notice();
    return true;
}

bool Creature_In_View() {
    std::unordered_set<int> view;
    for (int r = 0; r < VIEW_ROWS; ++r)
        for (int c = 0; c < VIEW_COLUMNS; ++c) view.insert((Global_Map_HandleX + c) + 100 * (Global_Map_HandleY + r));
    for (const auto& e : Entity_List)
        if (e && e->Mobility > 0 && view.count(e->Tile) != 0) return true;
    return false;
}

// The site checks; true when one refused.
bool Site_Refused() {
    const TTile* here = Cell(Player->Tile);
    const TTile* east = Cell(Player->Tile + 1);
    // The last cell of the map has no east neighbour: there is no room beyond the edge.
    if (!here || !east || east->Barrier > 0 || east->Obj > 0) return Refuse(NO_ROOM);
    if (here->Base > DRY_FLOOR_LAST || east->Base > DRY_FLOOR_LAST) return Refuse(TOO_WET);
    if (Creature_In_View()) return Refuse(UNEASY);
    return false;
}

struct TAmbush {
    int kind;
    int count;
};

// The creatures that find a resting player of level L: one kind for the whole ambush.
TAmbush Ambush_For_Level(int level) {
    switch (level) {
    case 1:
        return {Rand(1, 2), Rand(1, 2)};
    case 2: {
        const int kind = Rand(1, 2);
        return {kind, Rand(2, 4)};
    }
    case 3: {
        const int kind = 2 * Rand(1, 2);
        return {kind, Rand(2, 4)};
    }
    case 4: {
        const int kind = 2 * Rand(1, 2);
        return {kind, Rand(3, 4)};
    }
    case 5:
        return {14, Rand(1, 3)};
    case 6:
        return {14, Rand(2, 4)};
    case 7:
        return {14, Rand(3, 4)};
    case 8:
        return {14, Rand(3, 5)};
    case 9:
    case 10: {
        const int kind = Rand(9, 10);
        return {kind, Rand(3, 5)};
    }
    case 11:
    case 12: {
        const int kind = Rand(9, 10);
        return {kind, Rand(4, 6)};
    }
    default:
        return {22, Rand(2, 3)};
    }
}

bool Ambush_Cell_Fits(int cell) {
    if (cell < 1 || cell > MAP_TILES - 2) return false;
    const TTile& t = Map_Tile[static_cast<std::size_t>(cell)];
    if (t.Base == 0 || t.Base == 1) return false;
    if (t.Base > 82 && t.Base != 124) return false;
    if (t.Obj != 0 || t.Barrier != 0 || t.Flag != 0) return false;
    return LineOfSight(cell, Player->Tile, 0) == 0;
}

constexpr int AMBUSH_TRIES = 100;

void Ambush() {
    const TAmbush ambush = Ambush_For_Level(Player->Level());
    for (int n = 0; n < ambush.count; ++n) {
        for (int tries = 0; tries < AMBUSH_TRIES; ++tries) {
            const int column = Player->X - 7 + Rand(1, 14);
            const int row = Player->Y - 14 + Rand(1, 28);
            const int cell = column + 100 * row;
            if (!Ambush_Cell_Fits(cell)) continue;
            if (auto creature = Generate_Entity(ambush.kind, cell)) {
                creature->Face(Player->Tile);
                Entity_List.push_back(creature);
                ADVANCED_SFX(creature->SND_IDLE, cell);
            }
            break;
        }
    }
    Add_Message("You have been startled awake by a nearby sound!", MSG_WARN);
    Player->Action = ACTION_READY;
    GUI_Camping = 0;
    input::FlushKeys();
}

bool Safe_Map() {
    for (std::string_view name : SAFE_MAPS)
        if (Map_Filename == name) return true;
    return false;
}

bool Full_Health() {
    return Player->Current_HP == Player->MAX_HP && Player->Current_MP == Player->MAX_MP;
}

class THourglass {
public:
    THourglass() : picture_(LoadPicture(PIC_HOURGLASS)), cycle_start_(plat::sys::Millisecs()) {}

    void Draw() const {
        gfx::SetColor(255, 255, 255);
        gfx::SetAlpha(1);
        gfx::DrawImage(picture_, 30, 30, frame_);
    }
    void Tick() {
        const std::int32_t now = plat::sys::Millisecs();
        if (Later(now, frame_time_, HOURGLASS_STEP_MS)) {
            frame_time_ = now;
            if (frame_ < HOURGLASS_LAST) {
                ++frame_;
            } else if (Later(now, cycle_start_, HOURGLASS_CYCLE_MS)) {
                frame_ = 0;
                cycle_start_ = now;
            }
        }
    }

private:
    // Whether now lies more than ms after then on the wrapping clock.
    static bool Later(std::int32_t now, std::int32_t then, std::int32_t ms) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(then)) > ms;
    }
    gfx::ImagePtr picture_;
    int frame_ = 0;
    std::int32_t frame_time_ = 0;
    std::int32_t cycle_start_;
};

// The rest itself, from the first turn to the end; false when it ended in an ambush.
// Player is read afresh at every use: nothing here holds him across a frame.
// `reported` tells that full health needs no word: the player had it when he lay down.
bool Rest(int& passes, bool reported) {
    THourglass hourglass;
    int countdown = Rand(1, 2800) + 240;
    bool end = false;
    while (!end) {
        Player->Action = ACTION_CAMP;
        EndOfTurn(1);
        Draw_Game_Screen();
        if (Player->Current_HP < 1) end = true;
        hourglass.Draw();
        Sys->Xflip();
        if (input::KeyDown(input::KEY_ESCAPE) || input::MouseDown(1) || input::MouseDown(2)) end = true;
        if (!reported && Full_Health()) {
            Add_Message("You have restored all of your Mana and Hit Points. Press ESC to end resting.", MSG_STORY);
            reported = true;
        }
        ++passes;
        --countdown;
        if (Safe_Map()) countdown = 10;
        if (countdown == 0) {
            Ambush();
            return false;
        }
        hourglass.Tick();
    }
    return true;
}

} // namespace

int Player_Camp() {
    if (!Player || !Sys) return 0;
    if (GUI_Stats) TStats::Close();
    if (Site_Refused()) return 0;

    const bool rested_already = Full_Health();
    if (CheckBit(Player->FLAG_AILMENT, AIL_CURSED) == 1) {
        Add_Message(CURSED_WARNING, MSG_HARM);
    } else {
        for (int bit = AIL_DUNGEON_FEVER; bit <= AIL_FLESHROT; ++bit) {
            if (CheckBit(Player->FLAG_AILMENT, bit) == 1) {
                Add_Message(DISEASED_WARNING, MSG_HARM);
                break;
            }
        }
    }
    GUI_Camping = 1;
    if (MSGBox(QUESTION, "Rest", "Cancel") != 1) {
        GUI_Camping = 0;
        return 0;
    }

    Add_Message("You have decided to rest...", MSG_STORY);
    Player->TorchOff();
    int passes = 0;
    if (!Rest(passes, rested_already)) return 0;

    if (Player->Current_HP < 1) {
        // The death sequence ends this game and returns with another one running: the rest
        // is over with the old game, and nothing of it may reach the new one.
        Death_Sequence();
        return 0;
    }
    Add_Message("You have rested for " + std::to_string(passes / 60) + " hours, " + std::to_string(passes % 60) +
                    " minutes.",
                MSG_STORY);
    Player->Action = ACTION_READY;
    Pointer.ClearMouse();
    input::FlushKeys();
    GUI_Camping = 0;
    return 0;
}

} // namespace qv
