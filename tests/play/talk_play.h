// What the play tests of conversations and trade on map "35" share: the run with the premade
// fighter, walking up to a person (clicking open the shut doors on the way) and clicking him
// as a player does, answering him response by response as the frames show them (END too),
// and a visit to Farwick's trade screen given as clicks: part of his arrows through the
// slider, an item sold with yes to his offer, one he does not buy refused, and the leave
// button.
#pragma once

#include "content/catalogue.h"
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "dialogue/merchant_stock.h"
#include "persistence/formats/tile_codes.h"
#include "persistence/map_load.h"
#include "platform/gfx.h"
#include "render/game_screen.h"
#include "script/script.h"
#include "shell/framework/tw_framework.h"
#include "shell/program/main_loop.h"
#include "shell/system.h"
#include "tests/play/play_run.h"
#include "tests/play/play_screen.h"
#include "tests/support/scheduled_input.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace qvtest {

inline constexpr int FARWICK = 57;

// The centre of a cell (1 to 70) of the trade screen's player grid (left 15) and the
// merchant's (left 485).
constexpr int Cell_X(int slot, int left) {
    return left + 21 + 42 * ((slot - 1) % 7);
}
constexpr int Cell_Y(int slot) {
    return 30 + 21 + 42 * ((slot - 1) / 7);
}
// The slider's knob, and the trade screen's leave button.
inline constexpr int KNOB_X = 285;
inline constexpr int KNOB_Y = 298;
inline constexpr int LEAVE_X = 400;
inline constexpr int LEAVE_Y = 430;
// Farwick's arrows stand in cell 16 of his fresh stock, 320 of them.
inline constexpr int ARROW_CELL = 16;
inline constexpr int ARROWS_BOUGHT = 20;

inline int First_Empty_Pack_Slot() {
    for (int s = 1; s <= 69; ++s)
        if (!qv::Slot_Filled(s)) return s;
    return 0;
}

// The whole log, oldest first, its lines joined by spaces.
inline bool Logged(const std::string& text) {
    std::string all;
    for (auto it = qv::Message_List.rbegin(); it != qv::Message_List.rend(); ++it) all += (*it)->TextLine + " ";
    return all.find(text) != std::string::npos;
}

inline int Pack_Count(const std::string& description) {
    int n = 0;
    for (int s = 1; s <= 69; ++s)
        if (qv::Slot_Item(s).Description == description) n += std::max(1, qv::Slot_Item(s).Quantity);
    return n;
}

// A visit to Farwick's screen from frame `t` of the schedule on (his first frame): 20 of
// his arrows through the slider with yes to the price, the item of pack slot `sell` sold
// with yes to his offer, the item of slot `refused` offered (he does not buy it), and the
// leave button. The frames of the visit end by t + 43.
inline void Farwick_Visit(ScheduledInput& in, int t, int sell, int refused) {
    in.Click(t + 3, Cell_X(ARROW_CELL, 485), Cell_Y(ARROW_CELL));
    in.At(t + 6).Move(KNOB_X, KNOB_Y).Press();
    in.At(t + 7).Move(KNOB_X + 15, KNOB_Y);
    in.At(t + 8).Release();
    in.At(t + 9).KeyDown('O');
    in.At(t + 10).KeyUp('O');
    in.NextModal().At(1).Type('y');
    in.Click(t + 20, Cell_X(sell, 15), Cell_Y(sell));
    in.NextModal().At(1).Type('y');
    in.Click(t + 30, Cell_X(refused, 15), Cell_Y(refused));
    in.At(t + 34).Move(700, 560);
    in.Click(t + 42, LEAVE_X, LEAVE_Y);
}

class TalkPlay : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Game_Built()) GTEST_SKIP() << "the game folder is not built";
        ASSERT_TRUE(run_.in_game_folder);
        ASSERT_TRUE(Start());
        ASSERT_EQ(qv::Map_Filename, "35");
        in_ = std::make_unique<ScheduledInput>();
        in_->SetPatience(200);
        plat::gfx::StartDrawLog();
    }
    void TearDown() override { in_.reset(); }
    // The game's start: the developer's quick start with the premade fighter.
    virtual bool Start() { return Quick_Start(); }

    // The player put on a tile of a map by the script commands, ready, a few passes played.
    static void Go(const std::string& stem, int tile) {
        using namespace qv;
        Parse_Script("map_port " + stem + " ; move_player " + std::to_string(tile), Player->Tile, 0, 0);
        ASSERT_EQ(Map_Filename, stem);
        ASSERT_EQ(Player->Tile, tile);
        Player->Action = ACTION_READY;
        for (int pass = 0; pass < 3; ++pass) Main_Loop_Pass();
    }

    static qv::TEntityPtr Person(int id) {
        for (const auto& e : qv::Entity_List)
            if (e->ID == id) return e;
        return nullptr;
    }

    static bool In_Reach(const qv::TEntity& e) { return Reach_From(qv::Player->Tile, e); }

    // A free cell beside the person, in sight of him, where the player is put (for a
    // person who has walked off while the player was busy).
    static int Beside(const qv::TEntity& e) {
        using namespace qv;
        for (int r = 1; r <= 4; ++r)
            for (int dy = -2 * r; dy <= 2 * r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    const int t = e.Tile + 100 * dy + dx;
                    if (t < 0 || t >= static_cast<int>(Map_Tile.size())) continue;
                    if (Map_Tile[static_cast<std::size_t>(t)].Barrier != 0) continue;
                    bool taken = false;
                    for (const auto& o : Entity_List) taken = taken || o->Tile == t;
                    if (taken || Distance(t, e.Tile) > 200) continue;
                    // Sight is judged from where the player stands.
                    const int from = Player->Tile;
                    Parse_Script("move_player " + std::to_string(t), Player->Tile, 0, 0);
                    if (Player->Tile == t && LineOfSight(t, e.Tile, 0) == 0) return t;
                    Parse_Script("move_player " + std::to_string(from), Player->Tile, 0, 0);
                }
        return -1;
    }

    static bool Reach_From(int t, const qv::TEntity& e) {
        return qv::Distance(t, e.Tile) <= 200 && Sees_From(t, e.Tile);
    }

    // Whether the player standing on t would see `to`. The game judges sight with the view
    // round the player, and the view's row parity moves the cells the line samples, so the
    // view is put for a moment where it would stand round him on t.
    static bool Sees_From(int t, int to) {
        const int keep = qv::Global_Map_HandleY;
        qv::Global_Map_HandleY += qv::TileRow(t) - qv::Player->Y;
        const bool sees = qv::LineOfSight(t, to, 0) == 0;
        qv::Global_Map_HandleY = keep;
        return sees;
    }

    // The record of a closed door a click opens (no lock, no trap to spring), or null.
    static qv::TTInfoPtr Shut_Door(int t) {
        using namespace qv;
        if (!ValidTile(t) || Map_Tile[static_cast<std::size_t>(t)].Tile_Code != TCODE_DOOR) return nullptr;
        TTInfoPtr record = TTInfo::Get(t);
        if (!record || record->State != STATE_CLOSED || record->Lock != 0 || record->Trap != 0) return nullptr;
        return record;
    }

    // A straight step north or south between two posts (a doorway's frame, a fence) is
    // squeezed shut, as the game's walk has it.
    static bool Squeezed(int from, int d) {
        using namespace qv;
        const auto post = [](int t) { return ValidTile(t) && OBJ_POST.Has(Map_Tile[static_cast<std::size_t>(t)].Obj); };
        if (d == DIR_N) return post(Neighbour_Tile(from, DIR_NE)) || post(Neighbour_Tile(from, DIR_NW));
        if (d == DIR_S) return post(Neighbour_Tile(from, DIR_SE)) || post(Neighbour_Tile(from, DIR_SW));
        return false;
    }

    // The cells of a way on foot from the player to a cell where `goal` holds, through cells
    // without a barrier (and through shut doors, when asked), the player's own first; empty
    // when none. Only the person in cell `stays` keeps it: people step aside in time, unless
    // asked to go round everyone who stands in the way.
    // Steps in `barred` (from a cell to its neighbour) are left out of the way.
    static std::vector<int> Route(const std::function<bool(int)>& goal, bool through_doors, int stays,
                                  bool round_people = false, const std::set<std::pair<int, int>>& barred = {}) {
        using namespace qv;
        std::vector<int> from(Map_Tile.size(), -1);
        std::vector<int> queue{Player->Tile};
        from[static_cast<std::size_t>(Player->Tile)] = Player->Tile;
        for (std::size_t i = 0; i < queue.size(); ++i) {
            const int t = queue[i];
            if (goal(t)) {
                std::vector<int> way{t};
                while (way.back() != Player->Tile) way.push_back(from[static_cast<std::size_t>(way.back())]);
                return {way.rbegin(), way.rend()};
            }
            for (int d = 1; d <= 8; ++d) {
                const int n = Neighbour_Tile(t, d);
                if (!ValidTile(n) || from[static_cast<std::size_t>(n)] >= 0) continue;
                const TTile& cell = Map_Tile[static_cast<std::size_t>(n)];
                const bool passable = cell.Barrier == BARRIER_FREE || cell.Barrier == BARRIER_MARK ||
                                      cell.Barrier == BARRIER_MARK + 1 || cell.Barrier == BARRIER_PLAYER_PASS ||
                                      (through_doors && Shut_Door(n));
                const bool person =
                    round_people && (CheckBit(cell.Flag, TILE_OCCUPIED) || CheckBit(cell.Flag, TILE_RESERVED));
                if (!passable || n == stays || person || Squeezed(t, d) || barred.count({t, n}) != 0) continue;
                from[static_cast<std::size_t>(n)] = t;
                queue.push_back(n);
            }
        }
        return {};
    }

    // Walks as a player walks to a cell where `goal` holds: the left button held, the
    // pointer a little way from the player toward the next cell of his way, pass after pass,
    // a new way whenever he is off his way, until he is there, no way on foot leads there
    // or the passes run out. Settled, his last step played out. The number of cells walked.
    int Walk_To(const std::function<bool(int)>& goal, int stays) {
        using namespace qv;
        int steps = 0, last = Player->Tile, still = 0;
        bool held = false;
        double twist = 0;
        // A walk over a map's edge or into a portal ends on the map it reaches.
        const std::string map = Map_Filename;
        std::vector<int> way = Route(goal, false, stays);
        int last_x = -1, last_y = -1;
        // The step last aimed at, and the cell the step under way began from: a step that
        // slid him elsewhere (the game steps round a cell it will not enter straight) is
        // left out of the ways that follow, or he would bounce between two cells.
        int aim_from = -1, aim_to = -1, step_from = -1;
        std::set<std::pair<int, int>> barred;
        const auto walk_pass = [&] {
            Main_Loop_Pass();
            if (Player->Tile != last) {
                ++steps;
                last = Player->Tile;
                still = 0;
            } else if (Player->Action != ACTION_WALK) {
                ++still;
            }
        };
        for (; passes_left_ > 0 && !goal(Player->Tile) && Map_Filename == map && !Interrupted(); --passes_left_) {
            // The held button starts the next step on the frame he arrives, toward the pointer
            // as it is then: in the middle of a step the pointer is turned toward the cell after
            // the one he steps into, and on a step into a cell where the walk ends (or off his
            // way) the button is let go, so that he neither walks on past it nor paces.
            if (Player->Action == ACTION_WALK && Player->Travel_Dir >= DIR_N && Player->Travel_Dir <= DIR_NW) {
                const int into = Player->AreaTile[static_cast<std::size_t>(Player->Travel_Dir)];
                if (Player->Tile != step_from) {
                    step_from = Player->Tile;
                    if (aim_from == step_from && aim_to != into) barred.insert({aim_from, aim_to});
                }
                const auto next = std::find(way.begin(), way.end(), into);
                if (held && (goal(into) || next == way.end() || next + 1 == way.end())) {
                    in_->At(in_->Frame()).Release();
                    held = false;
                } else if (held) {
                    const int after = *(next + 1);
                    aim_from = into;
                    aim_to = after;
                    const double angle = std::atan2(Screen_Y(after) - Screen_Y(into), Screen_X(after) - Screen_X(into));
                    last_x = PLAYER_SCREEN_X + static_cast<int>(90 * std::cos(angle));
                    last_y = PLAYER_SCREEN_Y + static_cast<int>(90 * std::sin(angle));
                    in_->At(in_->Frame()).Move(last_x, last_y);
                }
                walk_pass();
                continue;
            }
            auto at = std::find(way.begin(), way.end(), Player->Tile);
            // Off his way (slid past something, or someone stepped into it), or at its end with
            // the goal moved on (a person who walks about): a new one.
            if (at == way.end() || at + 1 == way.end() || still > 40) {
                // Stuck, the button is let go and pressed afresh.
                if (still > 40 && held) {
                    in_->At(in_->Frame()).Release();
                    held = false;
                }
                // Someone who stands in his way and does not step aside is walked round.
                way = Route(goal, false, stays, still > 40, barred);
                if (way.empty()) way = Route(goal, false, stays, still > 40);
                if (way.empty()) way = Route(goal, false, stays);
                still = 0;
                at = way.begin();
            }
            if (way.empty()) break;
            const int ahead = *(at + std::min<std::ptrdiff_t>(1, way.end() - at - 1));
            aim_from = Player->Tile;
            aim_to = ahead;
            step_from = -1;
            const double angle =
                std::atan2(Screen_Y(ahead) - PLAYER_SCREEN_Y, Screen_X(ahead) - PLAYER_SCREEN_X) + twist;
            const int x = PLAYER_SCREEN_X + static_cast<int>(90 * std::cos(angle));
            const int y = PLAYER_SCREEN_Y + static_cast<int>(90 * std::sin(angle));
            InputFrame f = in_->At(in_->Frame()).Move(x, y);
            // The button goes down only where the pointer picks nothing (an open door on the
            // way, a person): there the press would be a use, and he would not walk. What it
            // picks is known a frame after it moved there.
            if (!held && (x != last_x || y != last_y)) {
                last_x = x;
                last_y = y;
                walk_pass();
                continue;
            }
            last_x = x;
            last_y = y;
            if (!held && (HL_Tile > 0 || HL_Entity) && twist < 1.2) {
                twist = twist > 0 ? -twist : 0.3 - twist;
                walk_pass();
                continue;
            }
            if (!held) f.Press();
            held = true;
            twist = 0;
            walk_pass();
        }
        in_->At(in_->Frame()).Move(PLAYER_SCREEN_X, PLAYER_SCREEN_Y).Release();
        for (int pass = 0; pass < 60 && Player->Action != ACTION_READY; ++pass) Main_Loop_Pass();
        Main_Loop_Pass();
        return steps;
    }

    // A click on the door as a player gives it: the pointer moved from the middle of its
    // cell upward until the door, and no creature, is under it, pressed and let go; then
    // passes until it stands open. Whether it opened.
    bool Open_Door(int door) {
        using namespace qv;
        const TTInfoPtr record = TTInfo::Get(door);
        for (int y = Screen_Y(door); y >= Screen_Y(door) - 60; y -= 3) {
            in_->At(in_->Frame()).Move(Screen_X(door), y);
            Main_Loop_Pass();
            if (HL_Tile == door && !HL_Entity) break;
        }
        if (HL_Tile != door || HL_Entity || !record) return false;
        const int f = in_->Frame();
        in_->At(f).Press();
        in_->At(f + 1).Release();
        for (int pass = 0; pass < 60 && record->State != STATE_OPEN; ++pass) Main_Loop_Pass();
        Main_Loop_Pass();
        return record->State == STATE_OPEN && Map_Tile[static_cast<std::size_t>(door)].Barrier == BARRIER_FREE;
    }

    // Walks up to the person as a player walks. Where no way on foot leads to him, a way
    // through the doors a click opens is walked as far as its first shut door, which is
    // clicked open, and the walk goes on. Where no way leads at all (he stands behind his
    // counter) the player waits a while for him to come out. The number of cells walked.
    int Walk_Up_To(const qv::TEntity& e) {
        return Walk_Through([&e](int t) { return Reach_From(t, e); }, e.Tile, 6000);
    }

    // Walks as a player walks to a cell where `goal` holds, clicking open the shut doors on
    // the way; where no way leads at all, waits a while for the way to clear. Only the
    // person in cell `stays` keeps it. The number of cells walked.
    int Walk_Through(const std::function<bool(int)>& goal, int stays, int passes) {
        using namespace qv;
        const std::string map = Map_Filename;
        const auto reach = [&goal, &map](int t) { return Map_Filename != map || goal(t); };
        int steps = 0;
        passes_left_ = passes;
        for (int waited = 0; waited < 300 && passes_left_ > 0 && !reach(Player->Tile) && !Interrupted();) {
            if (!Route(reach, false, stays).empty()) {
                steps += Walk_To(reach, stays);
                continue;
            }
            const std::vector<int> way = Route(reach, true, stays);
            const auto shut = std::find_if(way.begin(), way.end(), [](int t) { return Shut_Door(t) != nullptr; });
            if (shut != way.end()) {
                const int door = *shut;
                const auto by_door = [door](int t) {
                    return t != door && Distance(t, door) <= NEIGHBOUR_DISTANCE && Sees_From(t, door);
                };
                steps += Walk_To(by_door, stays);
                if (by_door(Player->Tile) && Open_Door(door)) {
                    doors_opened_.push_back(door);
                    continue;
                }
            }
            ++waited;
            --passes_left_;
            in_->At(in_->Frame()).Move(PLAYER_SCREEN_X, PLAYER_SCREEN_Y);
            Main_Loop_Pass();
        }
        for (int pass = 0; pass < 60 && Player->Action != ACTION_READY; ++pass) Main_Loop_Pass();
        return steps;
    }

    // Clicks the given responses in turn, each when a frame shows it: the first line of its
    // text, drawn in its band, is pressed 4 pixels below its top; END is clicked once every
    // response has been picked. A trade screen that a response opens gets `visit` (its first
    // frame given), or is left by its button. The statements each frame shows are kept.
    void Answer(std::vector<std::string> picks, std::function<void(int first_frame)> visit = {}) {
        namespace gfx = plat::gfx;
        next_ = 0;
        pressed_at_ = -10;
        visit_ = std::move(visit);
        in_->OnFrame([this, picks](int f) {
            if (qv::Sys && qv::Sys->WINDOW_TRADE != 0) {
                if (visit_) {
                    const auto v = std::move(visit_);
                    visit_ = nullptr;
                    pressed_at_ = f + 1000; // the visit gives every click until it leaves
                    v(f);
                } else if (f > pressed_at_ + 2) {
                    in_->Click(f, LEAVE_X, LEAVE_Y);
                    pressed_at_ = f;
                }
                gfx::ClearDrawLog();
                return;
            }
            if (pressed_at_ > f + 100) pressed_at_ = f; // back from the visit
            for (const gfx::DrawCall& c : gfx::DrawLog()) {
                if (c.kind != gfx::DrawKind::Text) continue;
                const std::string text(c.name);
                if (c.r == 0 && c.b == 50 && !text.empty()) offered_.insert(text);
                if (c.r == 25 && c.g == 15 && (shown_.empty() || shown_.back() != text)) shown_.push_back(text);
                if (f <= pressed_at_ + 2) continue;
                if (next_ < picks.size() && c.r == 0 && c.b == 50 && text.rfind(picks[next_].substr(0, 20), 0) == 0) {
                    in_->Click(f, 10, static_cast<int>(c.y) + 4);
                    pressed_at_ = f;
                    ++next_;
                    break;
                }
                if (next_ == picks.size() && c.r == 5 && text == "END") {
                    in_->Click(f, static_cast<int>(c.x) + 5, static_cast<int>(c.y) + 8);
                    pressed_at_ = f;
                    ended_ = true;
                    break;
                }
            }
            gfx::ClearDrawLog();
        });
    }

    // Pointed at and clicked once the player may act; the conversation runs inside the pass
    // of the click, which presents its frames.
    void Talk_To(const qv::TEntity& e) {
        using namespace qv;
        ended_ = false;
        for (int tries = 0; tries < 100; ++tries) {
            // He walks about his smithy: the player walks up to him again when he has. Put
            // beside him only where a play allows it, for he should be reached on foot.
            if (!In_Reach(e)) Walk_Up_To(e);
            if (!In_Reach(e)) {
                ASSERT_TRUE(may_put_beside_) << "no way on foot led to him from " << Player->Tile;
                ASSERT_GE(Beside(e), 0);
                Player->Action = ACTION_READY;
            }
            in_->At(in_->Frame()).Move(Screen_X(e.Tile), Screen_Y(e.Tile));
            Main_Loop_Pass();
            if (HL_Entity.get() != &e || Sys->STAGE != 1 || Player->Action != ACTION_READY) continue;
            const int before = in_->Frame();
            in_->At(before).Press();
            pressed_at_ = before; // its release is sent with the next frame: no press then
            in_->At(before + 1).Release();
            Main_Loop_Pass();
            ASSERT_GT(in_->Frame(), before + 2) << "the click opened the conversation; the log says: "
                                                << (Message_List.empty() ? "" : Message_List.front()->TextLine);
            return;
        }
        FAIL() << "the person could not be clicked";
    }

    bool Shown(const std::string& start) const {
        for (const std::string& s : shown_)
            if (s.rfind(start, 0) == 0) return true;
        return false;
    }

    // Whether a walk stops where he stands (something came at him), when asked.
    bool Interrupted() const { return interrupt_ && interrupt_(); }

    GameRun run_{35};
    std::function<bool()> interrupt_;
    std::unique_ptr<ScheduledInput> in_;
    std::vector<std::string> shown_;
    std::set<std::string> offered_;
    std::size_t next_ = 0;
    int pressed_at_ = -10;
    bool ended_ = false;
    std::function<void(int)> visit_;
    // Whether Talk_To may put the player beside a person no walk reached.
    bool may_put_beside_ = true;
    // The doors the walks clicked open, and the passes a walk has left.
    std::vector<int> doors_opened_;
    int passes_left_ = 0;
};

} // namespace qvtest
