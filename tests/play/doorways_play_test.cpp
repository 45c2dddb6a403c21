// Every door of every shipped map walked through both ways as a player does it, a frame
// at a time through the main loop (drawn to the draw log only: the picking reads the
// pictures themselves): the hero, put two cells in front of the door, walks up to it by a
// held click on the cell before it, clicks the door open, clicks the doorway's floor and
// then the floor beyond it. Each held click is aimed at the middle of the cell it means and
// held until he sets off, so that it takes one step; a click that lands on the open door
// shuts it again, and one that lands on it while he stands in the doorway is refused, so a
// doorway whose pictures take those clicks never lets him through within the clicks
// allowed. The people and beasts stay where the map puts them, at peace.
#include "creatures/entity.h"
#include "creatures/entity_list.h"
#include "persistence/formats/tile_codes.h"
#include "platform/gfx.h"
#include "platform/pixmap.h"
#include "render/game_screen.h"
#include "script/script.h"
#include "shell/program/main_loop.h"
#include "shell/system.h"
#include "tests/play/play_run.h"
#include "tests/play/play_screen.h"
#include "tests/play/shipped_maps.h"
#include "tests/support/content_skip.h"
#include "tests/support/golden_picture.h"
#include "tests/support/scheduled_input.h"
#include "ui/pointer.h"
#include "world/alter_map.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace qv;
using qvtest::Neighbour;
using qvtest::Screen_X;
using qvtest::Screen_Y;

// Through a door: up to the cell before it, the door, the doorway, the cell beyond: four
// clicks; two more for a slip.
constexpr int CLICKS_ALLOWED = 6;
constexpr int SETTLE_FRAMES = 120;

int Opposite(int d) {
    return (d + 3) % 8 + 1;
}

// The two cells a door joins: across its wall, both of them cells to stand on. The way is
// given by the direction from the door to the first: across a wall that runs aslant, or
// straight up and down the screen through a wall that runs across it.
struct Doorway {
    int door = 0;
    int way = 0; // DIR_NW, DIR_NE or DIR_N; 0 when no pair of cells across the door is free
};
Doorway Doorway_Of(int door) {
    for (int d : {DIR_NW, DIR_NE, DIR_N}) {
        const int a = Neighbour(door, d), b = Neighbour(door, Opposite(d));
        if (a >= 0 && b >= 0 && qvtest::Standable(a) && qvtest::Standable(b) && Map_Tile[a].Tile_Code != TCODE_DOOR &&
            Map_Tile[b].Tile_Code != TCODE_DOOR)
            return {door, d};
    }
    return {door, 0};
}

std::string Cell_Name(int tile) {
    return "(" + std::to_string(TileColumn(tile)) + "," + std::to_string(TileRow(tile)) + ")";
}

class PlayDoorways : public ::testing::Test {
protected:
    void SetUp() override {
        QV_SKIP_WITHOUT_CONTENT(qvtest::Game_Built()) << "the game folder is not built";
        ASSERT_TRUE(run_.in_game_folder);
        ASSERT_TRUE(qvtest::Quick_Start());
        ASSERT_TRUE(Player);
        in_ = std::make_unique<qvtest::ScheduledInput>();
    }

    void Play(int frames) {
        for (int i = 0; i < frames; ++i) Main_Loop_Pass();
    }
    void Move(int x, int y) {
        in_->At(in_->Frame()).Move(x, y);
        Play(1);
    }
    void Settle() {
        for (int n = 0; n < SETTLE_FRAMES && Player->Action != ACTION_READY; ++n) Play(1);
    }

    // A held click on a cell, let go once he sets off (or after a few frames in which he
    // does not): on its middle, or, walking up, where its floor shows when a picture in
    // front takes the middle (the points half way to its corners, as a player moves the
    // pointer off a highlighted object). False, and no click, when a person or beast stands
    // under the pointer there: the click would be for him.
    bool Step_Click(int tile, bool walking_up = false) {
        static constexpr int POINTS[][2] = {{0, 0}, {-13, 0}, {13, 0}, {0, -6}, {0, 6}};
        for (const auto& p : POINTS) {
            Move(Screen_X(tile) + p[0], Screen_Y(tile) + p[1]);
            if (!walking_up || (HL_Tile == 0 && !HL_Entity)) break;
        }
        if (HL_Entity) return false;
        pressed_on_ = HL_Tile;
        in_->At(in_->Frame()).Press();
        Play(1);
        for (int n = 0; n < 4 && Player->Action == ACTION_READY; ++n) Play(1);
        in_->At(in_->Frame()).Release();
        Play(1);
        Settle();
        return true;
    }
    // A click on the door's picture: the pointer moved from the middle of its cell upward
    // until the door, and nothing in front of it, lights up. False when nothing does.
    bool Door_Click(int door) {
        for (int dx : {0, -12, 12})
            for (int y = Screen_Y(door); y >= Screen_Y(door) - 60; y -= 3) {
                Move(Screen_X(door) + dx, y);
                if (HL_Tile != door || HL_Entity) continue;
                in_->At(in_->Frame()).Press();
                in_->At(in_->Frame() + 1).Release();
                Play(2);
                Settle();
                return true;
            }
        return false;
    }

    // Where on the doorway's floor a click lands on the door while it stands open: the
    // middle of the cell and the points half way from it to the top and bottom corners and
    // to the edges the way through crosses are tried.
    std::string Doorway_Floor_Taken(const Doorway& w) {
        const int half = w.way == DIR_NW ? -1 : 1; // the way's slope on the screen
        const int points[][2] = {{0, 0}, {0, -6}, {0, 6}, {6 * half, -3}, {-6 * half, 3}};
        std::string taken;
        for (const auto& p : points) {
            if (w.way == DIR_N && p[0] != 0) continue;
            Move(Screen_X(w.door) + p[0], Screen_Y(w.door) + p[1]);
            if (HL_Tile == w.door) taken += " (" + std::to_string(p[0]) + "," + std::to_string(p[1]) + ")";
        }
        return taken;
    }

    // Whether the shut door's picture stands along its wall: its foot runs down toward the
    // wall cell on the lower side, so of the two points 10 pixels either side of the
    // doorway's middle and 2 below it, the one on that side lies on the door and the other
    // on the floor. Empty when it does; a door drawn across the way fails.
    std::string Along_The_Wall(const Doorway& w) {
        if (w.way == DIR_N) return "";
        const int low_side = w.way == DIR_NW ? -1 : 1; // a wall from lower left or from lower right
        Move(Screen_X(w.door) + 10 * low_side, Screen_Y(w.door) + 2);
        const bool foot = HL_Tile == w.door;
        Move(Screen_X(w.door) - 10 * low_side, Screen_Y(w.door) + 2);
        const bool across = HL_Tile == w.door;
        return foot && !across ? "" : "the shut door's picture does not stand along its wall; ";
    }

    // Through the doorway from the side of `way` to the other side; empty when he stands
    // beyond it within the clicks allowed, else what went wrong.
    std::string Go_Through(const Doorway& w, int way) {
        const int before = Neighbour(w.door, way), beyond = Neighbour(w.door, Opposite(way));
        // Two cells out, where he can be; on the cell before the door when that lies straight
        // behind a door that is crossed up or down the screen, its floor hidden by the door.
        const int back = Neighbour(before, way);
        const bool hidden = way == DIR_N;
        const int start =
            !hidden && back >= 0 && qvtest::Standable(back) && Map_Tile[back].Tile_Code != TCODE_DOOR ? back : before;
        const TTInfoPtr record = TTInfo::Get(w.door);
        if (record->State == STATE_OPEN) Alter_Map(MAP_DOOR_CLOSE, w.door, record);
        Parse_Script("move_player " + std::to_string(start), Player->Tile, 0, 0);
        if (Player->Tile != start) return "he cannot be put on " + Cell_Name(start);
        Player->Action = ACTION_READY;
        Play(1);
        std::string fault = way == w.way ? Along_The_Wall(w) : "";
        std::ostringstream clicks;
        std::string taken;
        for (int n = 0; n < CLICKS_ALLOWED; ++n) {
            if (Player->Tile == beyond) break;
            const int aim = Player->Tile == w.door ? beyond : Player->Tile != before ? before : -1;
            if (aim >= 0) {
                clicks << (aim == beyond ? " beyond" : " walk-up from " + Cell_Name(Player->Tile));
                if (!Step_Click(aim, aim == before))
                    return fault + "a creature stands under the click on " + Cell_Name(aim) + ";" + clicks.str();
            } else if (record->State != STATE_OPEN) {
                clicks << " door";
                if (!Door_Click(w.door)) return fault + "no pixel of the door takes a click;" + clicks.str();
            } else {
                if (taken.empty()) taken = Doorway_Floor_Taken(w);
                clicks << " doorway";
                if (!Step_Click(w.door))
                    return fault + "a creature stands under the click on the doorway;" + clicks.str();
            }
        }
        if (!taken.empty()) fault = "the open door takes the clicks on its doorway's floor at" + taken + "; ";
        if (Player->Tile != beyond)
            fault += "not through in " + std::to_string(CLICKS_ALLOWED) + " clicks, he stands on " +
                     Cell_Name(Player->Tile) + ", the door " + (record->State == STATE_OPEN ? "open" : "shut") +
                     "; clicks:" + clicks.str();
        return fault;
    }

    // From a cell near the door, up to it and the door opened, as a player does it: beside
    // the door he clicks it; farther off he clicks the floor of the cell between, the one
    // beside him nearest the door, where its floor takes the click. Each click must open the
    // door or bring him nearer; empty when it stands open with him beside it within the
    // clicks allowed, else what went wrong.
    std::string Open_From(int door, int start) {
        const TTInfoPtr record = TTInfo::Get(door);
        if (record->State == STATE_OPEN) Alter_Map(MAP_DOOR_CLOSE, door, record);
        Parse_Script("move_player " + std::to_string(start), Player->Tile, 0, 0);
        if (Player->Tile != start) return "he cannot be put there";
        Player->Action = ACTION_READY;
        Play(1);
        std::ostringstream clicks;
        for (int n = 0; n < CLICKS_ALLOWED; ++n) {
            const int near = Distance(Player->Tile, door);
            if (near <= NEIGHBOUR_DISTANCE) {
                if (record->State == STATE_OPEN) return "";
                clicks << " door from " << Cell_Name(Player->Tile);
                if (!Door_Click(door)) return "no pixel of the door takes a click;" + clicks.str();
                if (record->State != STATE_OPEN) return "the click on the door does not open it;" + clicks.str();
                continue;
            }
            int between = -1;
            for (int d = DIR_N; d <= DIR_NW; ++d) {
                const int c = Neighbour(Player->Tile, d);
                if (c >= 0 && c != door && qvtest::Standable(c) && Map_Tile[c].Tile_Code != TCODE_DOOR &&
                    (between < 0 || Distance(c, door) < Distance(between, door)))
                    between = c;
            }
            if (between < 0 || Distance(between, door) >= near) return "no cell to step to nearer the door";
            clicks << " floor " << Cell_Name(between) << " from " << Cell_Name(Player->Tile);
            if (!Step_Click(between, true))
                return "a creature stands under the click on " + Cell_Name(between) + ";" + clicks.str();
            if (Distance(Player->Tile, door) >= near)
                return std::string(pressed_on_ == door ? "the door's picture takes" : "nothing walks him on") +
                       " the click on the floor between;" + clicks.str();
        }
        return "not beside the open door in " + std::to_string(CLICKS_ALLOWED) + " clicks;" + clicks.str();
    }

    // The colour on the screen at the middle of the cell straight above the shut door, as
    // drawn with the door and as drawn without it, the hero beside it: the same when the
    // door leaves that floor in sight. Empty when it does.
    std::string Floor_Behind_Shows(int door, const std::vector<int>& near) {
        const int behind = Neighbour(door, DIR_N);
        if (behind < 0 || !qvtest::Standable(behind)) return "";
        const auto stand = std::find_if(near.begin() + 1, near.end(), [&](int c) { return c != behind; });
        if (stand == near.end()) return "";
        Parse_Script("move_player " + std::to_string(*stand), Player->Tile, 0, 0);
        Player->Action = ACTION_READY;
        Play(1);
        const TTInfoPtr record = TTInfo::Get(door);
        if (record->State == STATE_OPEN) Alter_Map(MAP_DOOR_CLOSE, door, record);
        Move(10, 10); // far from the door, whatever lights up there
        const auto pixel = [&] {
            plat::gfx::SetRasterEnabled(true);
            Draw_Game_Screen();
            const plat::PixmapPtr frame = qvtest::GrabFrame();
            plat::gfx::SetRasterEnabled(false);
            const bool inside =
                Screen_X(behind) >= 0 && Screen_X(behind) < 570 && Screen_Y(behind) >= 0 && Screen_Y(behind) < 450;
            return frame && inside ? frame->At(Screen_X(behind), Screen_Y(behind)) & 0xFFFFFFu : 0u;
        };
        const std::uint32_t with_door = pixel();
        const int obj = Map_Tile[door].Obj;
        Map_Tile[door].Obj = 0;
        const std::uint32_t without = pixel();
        Map_Tile[door].Obj = obj;
        return with_door == without ? ""
                                    : "the shut door hides the floor of " + Cell_Name(behind) + " (" +
                                          std::to_string(with_door) + " for " + std::to_string(without) + "); ";
    }

    // The map brought up at peace, its doors free of locks, traps and scripts and its story
    // triggers quiet; its doors.
    std::vector<Doorway> Doors_Of(const std::string& stem) {
        if (Map_Filename != stem) Parse_Script("map_port " + stem, Player->Tile, 0, 0);
        EXPECT_EQ(Map_Filename, stem);
        for (const auto& e : Entity_List) {
            e->Alignment = ALIGN_FRIENDLY;
            e->Mobility = MOBILITY_HOLD;
        }
        std::vector<Doorway> ways;
        for (const TTInfoPtr& r : Ext_Tile_List)
            if (ValidTile(r->Tile) && Map_Tile[r->Tile].Tile_Code == TCODE_DOOR) {
                // Locks, traps and what a door's script asks are the keys' and the hands'
                // business, not the doorway's.
                r->Lock = 0;
                r->Trap = 0;
                r->Script.clear();
                ways.push_back(Doorway_Of(r->Tile));
            }
        // The story's floor triggers tell their tales on the way: not here.
        for (int t = 0; t < MAP_TILES; ++t)
            if (Map_Tile[t].Tile_Code == TCODE_FLOOR_TRIGGER || Map_Tile[t].Tile_Code == TCODE_NEAR_TRIGGER)
                Map_Tile[t].Tile_Code = 0;
        return ways;
    }

    int pressed_on_ = 0; // what the pointer lit up when the last step click was pressed
    qvtest::GameRun run_{41};
    std::unique_ptr<qvtest::ScheduledInput> in_;
};

TEST_F(PlayDoorways, EveryDoorOfEveryShippedMapIsWalkedThroughBothWaysByClicks) {
    const std::vector<std::string> stems = qvtest::Shipped_Map_Stems();
    ASSERT_FALSE(stems.empty());
    int doors = 0;
    for (const std::string& stem : stems) {
        const std::vector<Doorway> ways = Doors_Of(stem);
        ASSERT_EQ(Map_Filename, stem);
        for (const Doorway& w : ways) {
            ++doors;
            const std::string where = "map \"" + stem + "\", door " + Cell_Name(w.door) + ": ";
            if (w.way == 0) {
                ADD_FAILURE() << where << "no two free cells across it";
                continue;
            }
            for (int way : {w.way, Opposite(w.way)}) {
                const std::string fault = Go_Through(w, way);
                EXPECT_EQ(fault, "") << where << "from " << Cell_Name(Neighbour(w.door, way)) << " to "
                                     << Cell_Name(Neighbour(w.door, Opposite(way))) << ": " << fault;
            }
        }
    }
    EXPECT_GT(doors, 40);
}

// From every cell a player may come from, within two steps of the door on either side, a
// click on the door or on the floor between brings him beside it and opens it.
TEST_F(PlayDoorways, EveryDoorOfEveryShippedMapOpensByClicksFromEveryCellNearIt) {
    int approaches = 0;
    for (const std::string& stem : qvtest::Shipped_Map_Stems()) {
        const std::vector<Doorway> ways = Doors_Of(stem);
        ASSERT_EQ(Map_Filename, stem);
        for (const Doorway& w : ways) {
            // The cells two steps out, on the floor, through the door or beside it.
            std::vector<int> near{w.door}, ring{w.door};
            for (int step = 0; step < 2; ++step) {
                std::vector<int> next;
                for (int t : ring)
                    for (int d = DIR_N; d <= DIR_NW; ++d) {
                        const int c = Neighbour(t, d);
                        if (c < 0 || !qvtest::Standable(c) || Map_Tile[c].Tile_Code == TCODE_DOOR) continue;
                        if (std::find(near.begin(), near.end(), c) != near.end()) continue;
                        near.push_back(c);
                        next.push_back(c);
                    }
                ring = next;
            }
            for (std::size_t i = 1; i < near.size(); ++i) {
                ++approaches;
                std::string fault = Open_From(w.door, near[i]);
                if (i == 1) fault = Floor_Behind_Shows(w.door, near) + fault;
                EXPECT_EQ(fault, "") << "map \"" << stem << "\", door " << Cell_Name(w.door) << ", from "
                                     << Cell_Name(near[i]) << ": " << fault;
            }
        }
    }
    EXPECT_GT(approaches, 200);
}

} // namespace
