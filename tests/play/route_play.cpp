#include "tests/play/route_play.h"
#include "tests/play/play_screen.h"

#include "content/catalogue.h"
#include "dialogue/merchant_stock.h"
#include "dialogue/tree/branch.h"
#include "frontend/options_menu.h"
#include "magic/spell.h"
#include "persistence/formats/map_entity_file.h"
#include "persistence/formats/map_file.h"
#include "persistence/save_folder.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/stream.h"
#include "render/game_screen.h"
#include "script/quest_journal.h"
#include "shell/name_tables.h"
#include "tests/support/golden_picture.h"
#include "ui/container_window.h"
#include "ui/held_item.h"
#include "ui/pack_window.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qvtest {

namespace {

using namespace qv;
namespace gfx = plat::gfx;
namespace input = plat::input;
namespace stdfs = std::filesystem;

constexpr int KEY_F11 = 122;
// The heads-up buttons this play presses: the pack, the journal, the options.
constexpr int PACK_COLUMN = 1;
constexpr int JOURNAL_COLUMN = 4;
constexpr int OPTIONS_COLUMN = 4;
constexpr int OPTIONS_SAVE = 2;
// The message box's buttons: at rest, the caption's middle lies 59 right of the left edge.
constexpr int BOX_SINGLE_X = 341 + 59, BOX_FIRST_X = 277 + 59, BOX_BUTTON_Y = 355 + 15;
// The points a level earns, of attributes and of skills each.
constexpr int POINTS_A_LEVEL = 3;
// The reading window's button.
constexpr int READING_BUTTON_X = 399, READING_BUTTON_Y = 430;
// The goblin whose bomb bursts on the cells round it.
constexpr int GOBLIN_BOMBTHUG = 19;
// Frames a fight may last before it counts as lost.
constexpr int FIGHT_FRAMES = 30'000;
// Passes of each walk after a foe, between looks at where it went.
constexpr int FOLLOW_PASSES = 60;
// A shot or a spell is loosed at a foe this near, well inside the view round him.
constexpr int SHOT_REACH = 5 * NEIGHBOUR_DISTANCE;
// The premades' function keys in the character editor, in this order from F1.
const char* const PREMADES[] = {"fighter", "rogue", "magick", "healer", "ranger"};
// The creature a fight step names stands this near the tile it gives.
constexpr int FIGHT_REACH = 8 * NEIGHBOUR_DISTANCE;
// A creature set on him this near breaks off his walk.
constexpr int THREAT_DISTANCE = 4 * NEIGHBOUR_DISTANCE;
// An ending's screens are watched this long (ten seconds of a display at 60 frames a second)
// before a key leaves them; the clock moves as such a display would move it.
constexpr int ENDING_WATCH_FRAMES = 600;
constexpr int FRAME_MS = 17;
// Passes a standing player waits for the program to end.
constexpr int ENDING_PASSES = 3000;

std::string Read_Text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

plat::LEStream Reader(const std::string& path) {
    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(plat::LoadBytes(path).value_or(plat::Bytes{}));
    return plat::LEStream(std::make_shared<plat::MemoryStream>(bytes));
}

std::string Shipped(const std::string& stem, const char* ending) {
    return std::string(QV_GAME_DIR) + "/data/" + stem + ending;
}

bool Object_Shipped(const std::string& stem, int tile) {
    if (plat::fs::FileType(Shipped(stem, ".map")) != plat::fs::FILETYPE_FILE) return false;
    auto in = Reader(Shipped(stem, ".map"));
    const MapFile map = Read_MapFile(in, MapVariant::Shipped);
    for (const MapObject& o : map.Objects)
        if (o.Tile == tile) return true;
    return false;
}

bool Person_Shipped(const std::string& stem, int kind) {
    if (plat::fs::FileType(Shipped(stem, ".ent")) != plat::fs::FILETYPE_FILE) return false;
    auto in = Reader(Shipped(stem, ".ent"));
    for (const CreatureRecord& c : Read_MapEntityFile(in, MapVariant::Shipped))
        if (c.ID == kind) return true;
    return false;
}

std::string Where(const Route& route, int line) {
    return route.file.substr(route.file.find_last_of('/') + 1) + ":" + std::to_string(line);
}

// When a file last changed, as a number for the stamp.
long long Changed(const stdfs::path& p) {
    std::error_code ec;
    const auto t = stdfs::last_write_time(p, ec);
    return ec ? 0 : static_cast<long long>(t.time_since_epoch().count());
}

// The fighter's saves keep the main line's names; another hero's carry his file's stem.
std::string Kept_Folder(const std::string& hero, int n) {
    return std::string(QV_BINARY_DIR) + "/tests/route_saves/" + (hero == "fighter" ? "" : hero + "_") + "chapter" +
           std::to_string(n);
}

// Whether the portal on `tile` of `map` has carried him: to another map, or onto its
// arrival on the same map. Standing far from the portal is no proof by itself: a walk that
// never reached it leaves him far off too.
bool Ported(int tile, const std::string& map) {
    if (Map_Filename != map) return true;
    const TTInfoPtr portal = TTInfo::Get(tile);
    const int arrival = portal ? std::atoi(portal->Description2.c_str()) : 0;
    if (ValidTile(arrival)) return Distance(Player->Tile, arrival) <= 2 * NEIGHBOUR_DISTANCE;
    return Distance(Player->Tile, tile) > 3 * NEIGHBOUR_DISTANCE;
}

} // namespace

bool RoutePlay::Start() {
    if (hero_ == "fighter") return Quick_Start();
    for (int k = 0; k < 5; ++k)
        if (hero_ == PREMADES[k]) return Premade_Start(k + 1);
    ADD_FAILURE() << "no premade character \"" << hero_ << "\"";
    return false;
}

void RoutePlay::SetUp() {
    TalkPlay::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Every person of the route is reached on foot.
    may_put_beside_ = false;
    in_->SetPatience(2000);
    Watch_Modals();
    in_->Watch([this](int f) { Watch_The_Ending(f); });
}

void RoutePlay::TearDown() {
    TalkPlay::TearDown();
}

void RoutePlay::Pass(int n) {
    try {
        for (int i = 0; i < n; ++i) Main_Loop_Pass();
    } catch (const plat::ProgramEnd& end) {
        // A chapter that plays to the end meets it in its last steps: the chapter sees to it.
        if (may_end_) throw;
        FAIL() << where_ << ": the program ended with status " << end.status;
    }
}

void RoutePlay::Hold(const std::vector<int>& keys, int frames) {
    const int f = in_->Frame();
    for (int k : keys) {
        in_->At(f + 1).KeyDown(k);
        in_->At(f + 1 + frames).KeyUp(k);
    }
    Pass(frames + 2);
}

bool RoutePlay::Ready() {
    return Player && Player->Action == ACTION_READY && Sys && Sys->STAGE == 1;
}

bool RoutePlay::Carried(const std::string& name) {
    for (const auto& item : Player_Inventory)
        if (item && item->Description == name) return true;
    return false;
}

TEntityPtr RoutePlay::Living(int kind, int near) {
    TEntityPtr best;
    for (const auto& e : Entity_List)
        if (e->ID == kind && e->Action != ACTION_DYING && e->Action != ACTION_NONE && e->Current_HP > 0 &&
            (!best || Distance(near, e->Tile) < Distance(near, best->Tile)))
            best = e;
    return best;
}

void RoutePlay::Watch_Modals() {
    in_->OnFrame([this](int f) {
        bool reading = false, stray_talk = false;
        int stray_end_x = 0, stray_end_y = 0;
        int box_buttons = 0;
        bool box = false;
        std::string texts;
        for (const gfx::DrawCall& c : gfx::DrawLog()) {
            const std::string name(c.name);
            if (c.kind == gfx::DrawKind::Image) {
                if (name.size() >= 14 && name.compare(name.size() - 14, 14, "msg_window.png") == 0) box = true;
                if (box && name.size() >= 11 && name.compare(name.size() - 11, 11, "Buttons.png") == 0) ++box_buttons;
            } else if (c.kind == gfx::DrawKind::Text) {
                // The journal's lines are in its dark ink; the log drawn below it is not.
                if (GUI_Journal == 1 && c.r == 5 && c.g == 5 && c.b == 5) journal_ += name + " ";
                if (c.r == 5 && c.g == 5 && c.b == 5 && (name == "OK" || name == "MORE") && c.y > 415 && c.y < 445)
                    reading = true;
                if (box) texts += name + " ";
                const std::string leave = "[END]";
                if (c.r == 0 && c.b == 50 && name.size() >= leave.size() &&
                    name.compare(name.size() - leave.size(), leave.size(), leave) == 0) {
                    stray_talk = true;
                    stray_end_x = 10;
                    stray_end_y = static_cast<int>(c.y) + 4;
                }
                if (c.r == 5 && name == "END" && GUI_Journal != 1) {
                    stray_talk = true;
                    stray_end_x = static_cast<int>(c.x) + 5;
                    stray_end_y = static_cast<int>(c.y) + 8;
                }
            }
        }
        last_texts_.clear();
        for (const gfx::DrawCall& c : gfx::DrawLog())
            if (c.kind == gfx::DrawKind::Text) last_texts_ += "\"" + std::string(c.name) + "\" ";
        gfx::ClearDrawLog();
        if (stray_talk && f > modal_clicked_at_ + 3) {
            // A conversation no step asked for (a press that a person walking by took) is
            // left by its response that ends it and then its END, as a player who clicked on
            // him by mistake leaves it.
            in_->Click(f + 1, stray_end_x, stray_end_y);
            modal_clicked_at_ = f;
        } else if (GUI_Journal == 1) {
            // Each page turned by a key, the last one closing the journal.
            if (f > journal_key_at_ + 3) {
                in_->At(f + 1).Type('x');
                journal_key_at_ = f;
            }
        } else if (reading && f > modal_clicked_at_ + 3) {
            in_->Click(f + 1, READING_BUTTON_X, READING_BUTTON_Y);
            modal_clicked_at_ = f;
        } else if (box && f > modal_clicked_at_ + 3) {
            // A box with one button is read and closed; of two, the first is taken, and
            // the route's note says why.
            boxes_.push_back(texts);
            in_->Click(f + 1, box_buttons >= 2 ? BOX_FIRST_X : BOX_SINGLE_X, BOX_BUTTON_Y);
            modal_clicked_at_ = f;
        }
    });
}

void RoutePlay::Watch_The_Ending(int f) {
    if (!may_end_) return;
    const auto file = [](const gfx::DrawCall& c) {
        const std::string name(c.name);
        const auto slash = name.find_last_of("/:");
        return slash == std::string::npos ? name : name.substr(slash + 1);
    };
    // Either sequence draws its first picture on every frame it runs.
    if (ending_from_ < 0)
        for (const gfx::DrawCall& c : gfx::DrawLog())
            if (c.kind == gfx::DrawKind::Image && (file(c) == PIC_END1.file || file(c) == PIC_ENDSKY.file))
                ending_from_ = f;
    if (ending_from_ < 0) return;
    for (const gfx::DrawCall& c : gfx::DrawLog())
        if (c.kind == gfx::DrawKind::Image) ending_shown_.insert(file(c));
    run_.clock.Advance(FRAME_MS);
    if (f == ending_from_ + ENDING_WATCH_FRAMES) in_->At(f + 1).Type(' ');
}

void RoutePlay::Developer_Mode(bool on) {
    if ((Sys->DEVHELP == 1) == on) return;
    Hold({input::KEY_LCONTROL, 'D', input::KEY_F12}, 2);
    ASSERT_EQ(Sys->DEVHELP, on ? 1 : 0) << where_ << ": the developer's chord";
}

void RoutePlay::Level_Up() {
    // As a player does when the icon flashes and nothing is at him: the levels earned taken in
    // the character editor, their attribute points in Endurance (hit points), their skill
    // points in the first skill of his list; Esc, and the editor's question answered yes.
    if (!Sys || Sys->Level_Notify == 0 || !Ready() || Threat()) return;
    const int levels = Player->Level() - Player->Current_Level;
    if (levels <= 0) return;
    const int hp = Player->MAX_HP;
    int f = in_->Frame() + 1;
    in_->Click(f, LEVEL_UP_X, LEVEL_UP_Y);
    f += 6;
    for (int i = 0; i < levels * POINTS_A_LEVEL; ++i, f += 3) in_->Click(f, ENDURANCE_UP_X, ENDURANCE_UP_Y);
    for (int i = 0; i < levels * POINTS_A_LEVEL; ++i, f += 3) in_->Click(f, FIRST_SKILL_X, FIRST_SKILL_Y);
    in_->At(f + 2).Type(input::KEY_ESCAPE);
    Pass(f + 4 - in_->Frame());
    for (int i = 0; i < 200 && !Ready(); ++i) Pass();
    EXPECT_EQ(Player->Current_Level, Player->Level()) << where_ << ": the level-up of " << levels << " levels";
    EXPECT_GT(Player->MAX_HP, hp) << where_ << ": the level-up gave no hit points";
}

void RoutePlay::Heal() {
    Developer_Mode(true);
    Hold({KEY_F11}, 1);
    Developer_Mode(false);
}

bool RoutePlay::Point_At(int tile) {
    pointed_.clear();
    for (int y = Screen_Y(tile); y >= Screen_Y(tile) - 60; y -= 3) {
        in_->At(in_->Frame()).Move(Screen_X(tile), y);
        Pass();
        if (HL_Tile == tile && !HL_Entity) return true;
        if (y % 15 == Screen_Y(tile) % 15)
            pointed_ += " " + std::to_string(y) + ":" + std::to_string(HL_Tile) +
                        (HL_Entity ? "/" + HL_Entity->Name + "@" + std::to_string(HL_Entity->Tile) : "");
    }
    return false;
}

bool RoutePlay::Point_At_About(int tile) {
    if (Point_At(tile)) return true;
    // The view may trail him by a cell: the pointer is moved about the place, as a player's.
    for (int dx : {-26, 26, -52, 52, 0})
        for (int y = Screen_Y(tile) + 26; y >= Screen_Y(tile) - 60; y -= 4) {
            in_->At(in_->Frame()).Move(Screen_X(tile) + dx, y);
            Pass();
            if (HL_Tile == tile && !HL_Entity) return true;
        }
    pointed_ += "; the view's corner " + std::to_string(Global_Map_HandleX) + ", " +
                std::to_string(Global_Map_HandleY) + ", he at " + std::to_string(Player->X) + ", " +
                std::to_string(Player->Y);
    return false;
}

TEntityPtr RoutePlay::Threat() {
    // A bombthug's burst leaves him a few hit points: a player strikes down whoever else
    // is at him first, so that no blade or arrow is left to follow the burst.
    const auto before = [](const TEntityPtr& a, const TEntityPtr& b) {
        const bool bomb_a = a->ID == GOBLIN_BOMBTHUG, bomb_b = b->ID == GOBLIN_BOMBTHUG;
        if (bomb_a != bomb_b) return bomb_b;
        return Distance(Player->Tile, a->Tile) < Distance(Player->Tile, b->Tile);
    };
    TEntityPtr near;
    for (const auto& e : Entity_List)
        if (e != Player && e->Action != ACTION_DYING && e->Action != ACTION_NONE && e->Current_HP > 0 &&
            e->Attk_Entity.lock() == Player && Distance(Player->Tile, e->Tile) <= THREAT_DISTANCE &&
            (!near || before(e, near)))
            near = e;
    return near;
}

void RoutePlay::Defend() {
    for (int k = 0; k < 10 && !HasFatalFailure(); ++k) {
        const TEntityPtr foe = Threat();
        if (!foe) return;
        Fight(foe);
    }
}

void RoutePlay::Walk_Guarded(const std::function<bool(int)>& goal, int stays, int passes) {
    // Whatever comes at him on the way is fought off, as a player would, and the walk goes on.
    const std::string map = Map_Filename;
    for (int round = 0; round < 12 && !HasFatalFailure(); ++round) {
        interrupt_ = [this] { return Threat() != nullptr; };
        Walk_Through(goal, stays, passes);
        interrupt_ = nullptr;
        if (Map_Filename != map || goal(Player->Tile)) return;
        if (Threat()) {
            Defend();
            continue;
        }
        // One who has not noticed him yet may stand in the way (a doorway held by a goblin):
        // a player strikes down a foe beside him that the walk cannot pass, and walks on.
        const TEntityPtr blocker = Blocker();
        if (!blocker) return;
        Fight(blocker);
        if (HasFatalFailure()) return;
        Defend();
    }
}

TEntityPtr RoutePlay::Blocker() {
    TEntityPtr near;
    for (const auto& e : Entity_List)
        if (e != Player && e->Alignment != ALIGN_FRIENDLY && e->Action != ACTION_DYING && e->Action != ACTION_NONE &&
            e->Current_HP > 0 && Distance(Player->Tile, e->Tile) <= 2 * NEIGHBOUR_DISTANCE &&
            Sees_From(Player->Tile, e->Tile) &&
            (!near || Distance(Player->Tile, e->Tile) < Distance(Player->Tile, near->Tile)))
            near = e;
    return near;
}

void RoutePlay::Walk_Beside(int tile, bool portal) {
    const auto beside = [tile](int t) {
        return t != tile && Distance(t, tile) <= NEIGHBOUR_DISTANCE && Sees_From(t, tile);
    };
    // A walk up to a portal may step into it on the way, as a player's may.
    const std::string map = Map_Filename;
    Walk_Guarded(beside, -1, 8000);
    const bool ported = portal && Ported(tile, map);
    ASSERT_TRUE(Map_Filename != map || ported || beside(Player->Tile))
        << where_ << ": no way on foot led beside " << tile << " on \"" << Map_Filename << "\"; he stands on "
        << Player->Tile;
}

void RoutePlay::Walk_Step(int tile) {
    const std::string map = Map_Filename;
    Walk_Guarded([tile](int t) { return t == tile; }, -1, 4'000);
    // A walk that leaves the map over its edge ends where the neighbour takes him.
    if (Map_Filename != map) return;
    // A held button carries him on past the cell he aims for: the last step is a click on it.
    if (Player->Tile != tile && Distance(Player->Tile, tile) <= NEIGHBOUR_DISTANCE && Point_At(tile)) {
        const int f = in_->Frame();
        in_->At(f).Press();
        in_->At(f + 1).Release();
        for (int pass = 0; pass < 60 && Player->Tile != tile; ++pass) Pass();
        for (int pass = 0; pass < 60 && Player->Action != ACTION_READY; ++pass) Pass();
    }
    // A waypoint is reached where he stands beside it, when a wall or a roof in front of it
    // takes the click.
    if (Player->Tile != tile && Distance(Player->Tile, tile) <= NEIGHBOUR_DISTANCE) return;
    std::string near;
    for (const auto& e : Entity_List)
        if (e != Player && Distance(Player->Tile, e->Tile) <= 12 * NEIGHBOUR_DISTANCE)
            near += " kind " + std::to_string(e->ID) + " on " + std::to_string(e->Tile) + " hp " +
                    std::to_string(e->Current_HP) + (e->Attk_Entity.lock() == Player ? " (at him)" : "");
    ASSERT_EQ(Player->Tile, tile) << where_ << ": no way on foot led to " << tile << " on \"" << map
                                  << "\"; near him:" << near;
}

void RoutePlay::Talk_Step(int kind, const std::vector<std::string>& picks, std::function<void(int)> visit) {
    const TEntityPtr person = Living(kind, Player->Tile);
    ASSERT_TRUE(person) << where_ << ": nobody of kind " << kind << " on \"" << Map_Filename << "\"";
    // Up to him first, fighting off whatever comes at him on the way.
    Walk_Guarded([&person](int t) { return Reach_From(t, *person); }, person->Tile, 8000);
    if (HasFatalFailure()) return;
    shown_.clear();
    offered_.clear();
    Answer(picks, std::move(visit));
    Talk_To(*person);
    Watch_Modals();
    if (HasFatalFailure()) return;
    std::string offered;
    for (const std::string& o : offered_) offered += "\n    \"" + o + "\"";
    ASSERT_EQ(next_, picks.size()) << where_ << ": the response \"" << (next_ < picks.size() ? picks[next_] : "")
                                   << "\" was never offered; offered were:" << offered;
    ASSERT_TRUE(ended_) << where_ << ": the conversation was not left by END";
    Pass(3);
}

void RoutePlay::Buy_Step(int kind, const std::string& item, const std::vector<std::string>& picks) {
    const int before = Pack_Count(item);
    int cell = -1, stock = 0;
    Talk_Step(kind, picks, [this, &item, &cell, &stock](int f) {
        for (int k = 1; k <= MERCHANT_LAST_STOCK && cell < 0; ++k)
            if (Merchant && Merchant->item[static_cast<std::size_t>(k)] &&
                Merchant->item[static_cast<std::size_t>(k)]->Description == item) {
                cell = k;
                stock = std::max(1, Merchant->item[static_cast<std::size_t>(k)]->Quantity);
            }
        if (cell > 0) {
            // The stack clicked; its slider's knob dragged to the end of the track, OK, and
            // yes to the price.
            in_->Click(f + 3, Cell_X(cell, 485), Cell_Y(cell));
            in_->At(f + 6).Move(KNOB_X, KNOB_Y).Press();
            in_->At(f + 7).Move(KNOB_X + 120, KNOB_Y);
            in_->At(f + 8).Move(KNOB_X + 240, KNOB_Y);
            in_->At(f + 9).Release();
            in_->At(f + 10).KeyDown('O');
            in_->At(f + 11).KeyUp('O');
            in_->NextModal().At(1).Type('y');
        }
        in_->At(f + 24).Move(700, 560);
        in_->Click(f + 30, LEAVE_X, LEAVE_Y);
    });
    if (HasFatalFailure()) return;
    ASSERT_GT(cell, 0) << where_ << ": the merchant sells no \"" << item << "\"";
    ASSERT_EQ(Pack_Count(item), before + stock)
        << where_ << ": " << stock << " \"" << item << "\" were not bought; he has " << Player->Gold << " gold"
        << Recent_Log();
}

void RoutePlay::Use_Step(int tile) {
    const std::string map = Map_Filename;
    const bool portal = Map_Tile[static_cast<std::size_t>(tile)].Tile_Code == TCODE_PORTAL;
    Walk_Beside(tile, portal);
    if (HasFatalFailure()) return;
    if (Map_Filename != map || (portal && Ported(tile, map))) {
        ASSERT_TRUE(portal) << where_ << ": the walk to " << tile << " left \"" << map << "\"";
        for (int i = 0; i < 120 && !Ready(); ++i) Pass();
        return;
    }
    for (int i = 0; i < 300 && !Ready(); ++i) Pass();
    if (portal) {
        // The button held on the portal's cell, and a little higher up its picture, until the
        // map changes.
        // A portal into an interior of the same map puts him far off on it.
        const auto taken = [&] { return Ported(tile, map); };
        // A person who stands in front of the portal takes a press there: a player presses
        // beside him, and waits a while for him to step away when he covers it all.
        for (int round = 0; round < 4 && !taken(); ++round) {
            for (int lift = 0; lift <= 30 && !taken(); lift += 10)
                for (int dx : {0, -14, 14}) {
                    if (taken()) break;
                    in_->At(in_->Frame()).Move(Screen_X(tile) + dx, Screen_Y(tile) - lift);
                    Pass();
                    if (HL_Entity) continue;
                    in_->At(in_->Frame()).Press();
                    for (int i = 0; i < 150 && !taken(); ++i) Pass();
                    in_->At(in_->Frame()).Release();
                    Pass(2);
                }
            for (int i = 0; i < 120 && !taken(); ++i) Pass();
        }
        ASSERT_TRUE(taken()) << where_ << ": the portal " << tile << " took him nowhere from " << Player->Tile;
        for (int i = 0; i < 120 && !Ready(); ++i) Pass();
        return;
    }
    ASSERT_TRUE(Point_At_About(tile)) << where_ << ": " << tile << " is never under the pointer from " << Player->Tile
                                      << " or about it; under the pointer:" << pointed_;
    in_->At(in_->Frame()).Press();
    in_->At(in_->Frame() + 1).Release();
    Pass(2);
    for (int i = 0; i < 120 && !Ready(); ++i) Pass();
}

void RoutePlay::Take_Step(int tile, const std::vector<std::string>& items) {
    Walk_Beside(tile);
    if (HasFatalFailure()) return;
    for (int i = 0; i < 300 && !Ready(); ++i) Pass();
    ASSERT_TRUE(Point_At_About(tile)) << where_ << ": " << tile << " is never under the pointer from " << Player->Tile
                                      << " or about it; under the pointer:" << pointed_;
    in_->At(in_->Frame()).Press();
    in_->At(in_->Frame() + 1).Release();
    Pass(3);
    ASSERT_TRUE(GUI_Container && Selected_Ext_Tile && Selected_Ext_Tile->Tile == tile)
        << where_ << ": the click did not open the container on " << tile
        << (Message_List.empty() ? "" : "; the log says: " + Message_List.front()->TextLine);
    if (!GUI_Inventory) {
        in_->Click(in_->Frame() + 1, Button_X(PACK_COLUMN), UPPER_ROW);
        Pass(12);
    }
    ASSERT_TRUE(GUI_Inventory) << where_ << ": the pack did not open";
    for (const std::string& name : items) {
        int slot = -1;
        std::string holds;
        for (int s = 0; s < 8; ++s) {
            const TItemPtr& item = Selected_Ext_Tile->Item[static_cast<std::size_t>(s)];
            if (!item) continue;
            holds += " \"" + item->Description + "\"";
            if (slot < 0 && item->Description == name) slot = s;
        }
        ASSERT_GE(slot, 0) << where_ << ": the container on " << tile << " holds no \"" << name << "\"; it holds"
                           << holds;
        in_->Click(in_->Frame() + 1, Container_Slot_X(GUI_Container->SLOTx, slot),
                   Container_Slot_Y(GUI_Container->SLOTy, slot));
        Pass(3);
        if (Held_Item) {
            const int free = First_Empty_Pack_Slot();
            ASSERT_GT(free, 0) << where_ << ": the pack is full";
            in_->Click(in_->Frame() + 1, Pack_X(free), Pack_Y(free));
            Pass(3);
        }
        ASSERT_FALSE(Held_Item) << where_ << ": \"" << name << "\" stayed in the hand";
    }
    in_->Click(in_->Frame() + 1, GUI_Container->x + 210, GUI_Container->y + 8);
    Pass(3);
    in_->Click(in_->Frame() + 1, Button_X(PACK_COLUMN), UPPER_ROW);
    Pass(3);
    ASSERT_FALSE(GUI_Container) << where_ << ": the container stayed open";
}

void RoutePlay::Pick_Step(const std::vector<std::string>& items) {
    int tile = -1;
    // A death's pile is dropped once the body has fallen: he waits a moment for it.
    for (int wait = 0; wait < 300 && tile < 0; ++wait) {
        for (const TTInfoPtr& r : Ext_Tile_List) {
            bool holds = false;
            for (const TItemPtr& item : r->Item) holds = holds || (item && item->Description == items.front());
            if (holds && (tile < 0 || Distance(Player->Tile, r->Tile) < Distance(Player->Tile, tile))) tile = r->Tile;
        }
        if (tile < 0) Pass();
    }
    ASSERT_GE(tile, 0) << where_ << ": nothing on \"" << Map_Filename << "\" holds \"" << items.front() << "\""
                       << Recent_Log();
    Take_Step(tile, items);
}

void RoutePlay::Pack_Use_Step(const std::string& item) {
    for (int i = 0; i < 300 && !Ready(); ++i) Pass();
    int slot = 0;
    for (int s = 1; s <= 69 && slot == 0; ++s)
        if (Slot_Item(s).Description == item) slot = s;
    ASSERT_GT(slot, 0) << where_ << ": \"" << item << "\" is not in the pack";
    if (!GUI_Inventory) {
        in_->Click(in_->Frame() + 1, Button_X(PACK_COLUMN), UPPER_ROW);
        Pass(12);
    }
    // The right button over it: its script runs in its slot (a note's reading window has its
    // pages turned by its button as they come; a potion is drunk).
    const int f = in_->Frame();
    in_->At(f + 1).Move(Pack_X(slot), Pack_Y(slot)).Press(2);
    in_->At(f + 2).Release(2);
    Pass(4);
    in_->Click(in_->Frame() + 1, Button_X(PACK_COLUMN), UPPER_ROW);
    Pass(3);
}

void RoutePlay::Cure_Step(const std::string& item) {
    // As a player sees the poison on his panel and reads each drink's line in the log.
    for (int drunk = 0; Player->Effect[EFF_POISONED] > 0; ++drunk) {
        ASSERT_TRUE(Carried(item)) << where_ << ": no \"" << item << "\" is left after " << drunk
                                   << " drunk here, and he is still poisoned (" << Player->Effect[EFF_POISONED] << ")"
                                   << Recent_Log();
        const std::shared_ptr<TTextLine> before = Message_List.empty() ? nullptr : Message_List.front();
        Pack_Use_Step(item);
        if (HasFatalFailure()) return;
        bool gone = false;
        for (const auto& line : Message_List) {
            if (line == before) break;
            gone = gone || line->TextLine == "You have removed all toxins from your bloodstream.";
        }
        if (gone) break;
    }
    EXPECT_EQ(Player->Effect[EFF_POISONED], 0) << where_ << ": the log said the toxins were gone";
}

std::string RoutePlay::Recent_Log() {
    std::string lines = "; the log's last lines:";
    int n = 0;
    for (const auto& line : Message_List) {
        if (++n > 12) break;
        lines += "\n    " + line->TextLine;
    }
    return lines;
}

void RoutePlay::Fight_Step(int kind, int near, bool force) {
    force_ = force;
    struct Unforced {
        bool& force;
        ~Unforced() { force = false; }
    } unforced{force_};
    const int at = near > 0 ? near : Player->Tile;
    const TEntityPtr foe = Living(kind, at);
    // One who came at him on the way lies dead already.
    if (!foe || (near > 0 && Distance(at, foe->Tile) > FIGHT_REACH)) return;
    Fight(foe);
    if (HasFatalFailure()) return;
    // Those who joined the fight are fought off too.
    Defend();
}

void RoutePlay::Fight(const TEntityPtr& foe) {
    const auto alive = [](const TEntityPtr& e) {
        if (e->Action == ACTION_DYING || e->Action == ACTION_NONE || e->Current_HP <= 0) return false;
        for (const auto& other : Entity_List)
            if (other == e) return true;
        return false;
    };
    const int from = in_->Frame();
    // The fight is lost only when it stands still: every hit point a foe loses is progress,
    // for a foe badly hurt may run off for a while and come back.
    int progress_at = from, foes_hp = -1;
    int blows = 0, missed = 0;
    struct Depth {
        int& depth;
        ~Depth() { --depth; }
    } depth{++fight_depth_};
    while (alive(foe) && in_->Frame() - progress_at < FIGHT_FRAMES && !HasFatalFailure()) {
        int hp = 0;
        for (const auto& e : Entity_List)
            if (e != Player && e->Current_HP > 0 && e->Alignment != ALIGN_FRIENDLY) hp += e->Current_HP;
        if (foes_hp < 0 || hp < foes_hp) progress_at = in_->Frame();
        foes_hp = hp;
        // A bombthug's bomb bursts for most of a young hero's hit points when it strikes or
        // falls: a player meets it whole.
        if (Player->Current_HP * 10 < Player->MAX_HP * 6 ||
            (foe->ID == GOBLIN_BOMBTHUG && Player->Current_HP < Player->MAX_HP)) {
            Trace(*foe, "heal");
            if (!Heal_By_Spell()) Heal();
            continue;
        }
        if (!Ready()) {
            Pass();
            continue;
        }
        // A caster out of mana drinks it back as the hurt are healed, by the developer's key.
        if (fighting_.style == Fighting::Spell && Quick_Cost(fighting_.attack_slot) > Player->Current_MP) Heal();
        // Paralysed, he can only let the turns pass until it wears off.
        if (Player->Effect[EFF_PARALYZED] != 0) {
            Hold({input::KEY_SPACE}, 1);
            continue;
        }
        // A blade strikes whatever stands beside him; a shot or a spell needs the foe in sight.
        const bool ranged = fighting_.style != Fighting::Blade;
        if (ranged ? Strikes_From(Player->Tile, *foe) : Distance(Player->Tile, foe->Tile) <= NEIGHBOUR_DISTANCE) {
            // While the foe is in the middle of its own blow, another at him that is not takes
            // one, as a player beset by many strikes whoever he can.
            if (const TEntityPtr other = Open_To_Blow(*foe) ? nullptr : Open_Foe_Beside(foe)) {
                Trace(*other, "blow aside");
                Blow(other);
                continue;
            }
            Trace(*foe, "blow");
            const Blow_Result b = Blow(foe);
            blows += b == Blow_Result::Struck;
            missed += b == Blow_Result::Unpicked;
            continue;
        }
        // The foe is out of his reach (it ran off, or has not come up yet): whoever is at him
        // meanwhile and within his reach takes a blow, and then he goes after the foe again.
        const TEntityPtr at_him = Threat();
        const TEntityPtr open = Open_Foe_Beside(foe);
        if (open || (at_him && at_him != foe && Strikes_From(Player->Tile, *at_him))) {
            const TEntityPtr aside = open ? open : at_him;
            Trace(*aside, "blow aside");
            Blow(aside);
            continue;
        }
        const int reach = Strike_Reach();
        ASSERT_FALSE(Route([&foe, reach](int t) { return Distance(t, foe->Tile) <= reach; }, true, foe->Tile).empty())
            << where_ << ": no way on foot leads to the " << foe->Name << " on " << foe->Tile << " from "
            << Player->Tile;
        const int was = Player->Tile, apart = Distance(Player->Tile, foe->Tile);
        Trace(*foe, "follow");
        // A short walk at a time, so that a foe that moves on is followed where it goes.
        Walk_Through([this, &foe](int t) { return Strikes_From(t, *foe); }, foe->Tile, FOLLOW_PASSES);
        // Where no walk gets him nearer (the foe behind others, or behind a door he cannot
        // open), he goes for whoever is at him meanwhile, else stands a turn for the foe to come.
        if (Player->Tile == was && Distance(Player->Tile, foe->Tile) == apart && Ready()) {
            if (at_him && at_him != foe && fight_depth_ == 1)
                Fight(at_him);
            else
                Hold({input::KEY_SPACE}, 1);
        }
    }
    ASSERT_FALSE(alive(foe)) << where_ << ": the " << foe->Name << " on " << foe->Tile << " still stands after "
                             << in_->Frame() - from << " frames (no foe hurt in the last " << in_->Frame() - progress_at
                             << "), " << foe->Current_HP << " hit points left; he stands on " << Player->Tile << ", "
                             << blows << " blows at it, " << missed << " times it was never under the pointer"
                             << Recent_Log();
    in_->At(in_->Frame()).Move(PLAYER_SCREEN_X, PLAYER_SCREEN_Y);
    for (int i = 0; i < 200 && !Ready(); ++i) Pass();
}

bool RoutePlay::Open_To_Blow(const TEntity& e) {
    const int a = e.Action;
    return a != ACTION_MELEE && a != ACTION_RANGED && a != ACTION_BOW && a != ACTION_CAST;
}

TEntityPtr RoutePlay::Open_Foe_Beside(const TEntityPtr& besides) const {
    for (const auto& e : Entity_List)
        if (e != Player && e != besides && e->Action != ACTION_DYING && e->Action != ACTION_NONE && e->Current_HP > 0 &&
            e->Attk_Entity.lock() == Player &&
            (force_ || e->Alignment == ALIGN_WILD || e->Alignment == ALIGN_HOSTILE) && Open_To_Blow(*e) &&
            Strikes_From(Player->Tile, *e))
            return e;
    return nullptr;
}

RoutePlay::Blow_Result RoutePlay::Blow(const TEntityPtr& target) {
    // The creature clicked where it stands, the pointer raised until it is picked.
    for (int y = Screen_Y(target->Tile); y >= Screen_Y(target->Tile) - 50 && HL_Entity != target; y -= 5) {
        in_->At(in_->Frame()).Move(Screen_X(target->Tile), y);
        Pass();
    }
    if (HL_Entity != target) return Blow_Result::Unpicked;
    // A click on a creature in the middle of its own blow, shot or spell is let pass by the
    // game: a player waits until it has done.
    if (!Open_To_Blow(*target) || !Ready()) {
        Pass();
        return Blow_Result::Waited;
    }
    Strike();
    return Blow_Result::Struck;
}

void RoutePlay::Trace(const TEntity& foe, const char* what) const {
    // For a look at a fight: QV_ROUTE_TRACE set tells each move of the fight as it is made.
    static const bool on = std::getenv("QV_ROUTE_TRACE") != nullptr;
    if (!on) return;
    std::printf("fight frame %d: %s on %d hp %d action %d; he on %d hp %d/%d action %d: %s\n", in_->Frame(),
                foe.Name.c_str(), foe.Tile, foe.Current_HP, foe.Action, Player->Tile, Player->Current_HP,
                Player->MAX_HP, Player->Action, what);
}

int RoutePlay::Strike_Reach() const {
    if (fighting_.style == Fighting::Bow) return std::min(SHOT_REACH, Player->Range);
    if (fighting_.style == Fighting::Spell) return SHOT_REACH;
    return NEIGHBOUR_DISTANCE;
}

bool RoutePlay::Strikes_From(int tile, const TEntity& foe) const {
    return Distance(tile, foe.Tile) <= Strike_Reach() && Sees_From(tile, foe.Tile);
}

void RoutePlay::Choose_Quick_Slot(int slot) {
    if (Sys->SelectQuickSpell == slot) return;
    in_->At(in_->Frame()).Type(slot == 9 ? '0' : '1' + slot);
    Pass(2);
}

int RoutePlay::Quick_Cost(int slot) {
    if (slot < 0) return 0;
    const auto s = static_cast<std::size_t>(slot);
    const TSpellPtr spell = TSpell::Fetch_Spell(Player->Readied_Spell[s], Player->Readied_Spell_Level[s]);
    return spell ? spell->Mana_Cost(Player->Readied_Spell_Level[s]) : 0;
}

void RoutePlay::Strike() {
    if (fighting_.style == Fighting::Spell) {
        // The spell's slot by its key (the pointer stays on the foe), then the right button.
        Choose_Quick_Slot(fighting_.attack_slot);
        in_->At(in_->Frame()).Press(2);
        in_->At(in_->Frame() + 1).Release(2);
        Pass(1);
        if (Player->Action == ACTION_CAST) ++casts_;
        Pass(2);
        return;
    }
    // The forced attack: the click with the shift key held, for one who is no foe.
    if (force_) {
        in_->At(in_->Frame()).KeyDown(input::KEY_LSHIFT);
        Pass();
    }
    in_->At(in_->Frame()).Press();
    in_->At(in_->Frame() + 1).Release();
    if (force_) in_->At(in_->Frame() + 2).KeyUp(input::KEY_LSHIFT);
    Pass(1);
    if (Player->Action == ACTION_BOW) ++shots_;
    Pass(2);
}

bool RoutePlay::Heal_By_Spell() {
    if (fighting_.heal_slot < 0 || Quick_Cost(fighting_.heal_slot) > Player->Current_MP) return false;
    for (int i = 0; i < 300 && !Ready(); ++i) Pass();
    // A spell on himself: its key, and the right button on the map where he stands.
    Choose_Quick_Slot(fighting_.heal_slot);
    in_->At(in_->Frame()).Move(PLAYER_SCREEN_X, PLAYER_SCREEN_Y + 40);
    Pass();
    const int hp = Player->Current_HP;
    in_->At(in_->Frame()).Press(2);
    in_->At(in_->Frame() + 1).Release(2);
    Pass(3);
    for (int i = 0; i < 300 && !Ready(); ++i) Pass();
    // A cast broken off by a foe beside him healed nothing: the key heals him instead.
    return Player->Current_HP > hp;
}

void RoutePlay::Console_Step(const std::string& line) {
    Developer_Mode(true);
    if (HasFatalFailure()) return;
    const int f = in_->Frame();
    in_->At(f + 1).KeyDown(input::KEY_TILDE);
    in_->At(f + 2).KeyUp(input::KEY_TILDE);
    const std::string typed = line + "\r";
    for (std::size_t i = 0; i < typed.size(); ++i)
        in_->At(f + 3 + static_cast<int>(i)).Type(static_cast<unsigned char>(typed[i]));
    Pass(static_cast<int>(typed.size()) + 6);
    Developer_Mode(false);
}

void RoutePlay::Wait_Step(int turns) {
    for (int i = 0; i < turns && !HasFatalFailure(); ++i) {
        for (int k = 0; k < 300 && !Ready(); ++k) Pass();
        // One who comes up to him ends the wait: the next step meets it.
        if (const TEntityPtr foe = Threat(); foe && Distance(Player->Tile, foe->Tile) <= NEIGHBOUR_DISTANCE) break;
        Hold({input::KEY_SPACE}, 1);
    }
    for (int k = 0; k < 300 && !Ready(); ++k) Pass();
}

void RoutePlay::Travel_Step(int place) {
    for (int k = 0; k < 300 && !Ready(); ++k) Pass();
    const std::string map = Map_Filename;
    const int tile = Player->Tile;
    // The panel's button opens the list; the place's row is clicked.
    in_->Click(in_->Frame() + 1, QT_X, QT_BUTTON_Y);
    Pass(3);
    ASSERT_EQ(Sys->QTMenu, 1) << where_ << ": the quick-travel list did not open";
    in_->Click(in_->Frame() + 1, QT_X, QT_FIRST_ROW_Y + QT_ROW_H * (place - 1) + QT_ROW_H / 2);
    Pass(3);
    for (int k = 0; k < 300 && !Ready(); ++k) Pass();
    ASSERT_TRUE(Map_Filename != map || Distance(Player->Tile, tile) > 3 * NEIGHBOUR_DISTANCE)
        << where_ << ": the quick travel to place " << place << " took him nowhere from " << tile << " of \"" << map
        << "\"" << Recent_Log();
}

void RoutePlay::Show_Step(int chapter, int line) {
    // For a look at the walk: QV_ROUTE_FRAMES names a folder that gets the frame after each
    // step, and the step's outcome is told.
    const char* folder = std::getenv("QV_ROUTE_FRAMES");
    if (!folder || !*folder) return;
    std::printf("chapter %d line %d: \"%s\" %d, %d of %d hit points, %d gold, frame %d; %s\n", chapter, line,
                Map_Filename.c_str(), Player->Tile, Player->Current_HP, Player->MAX_HP, Player->Gold, in_->Frame(),
                Message_List.empty() ? "" : Message_List.front()->TextLine.c_str());
    gfx::SetRasterEnabled(true);
    Draw_Game_Screen();
    const plat::PixmapPtr frame = GrabFrame();
    gfx::SetRasterEnabled(false);
    gfx::ClearDrawLog();
    std::error_code ec;
    stdfs::create_directories(folder, ec);
    if (frame)
        plat::SavePixmapPNG(
            *frame,
            std::string(folder) + "/chapter" + std::to_string(chapter) + "_line" + std::to_string(line) + ".png", 3);
}

void RoutePlay::Ends_Step() {
    // He stands, a turn at a time, for what is still to come.
    for (int i = 0; i < ENDING_PASSES && !HasFatalFailure(); ++i) {
        if (Ready())
            Hold({input::KEY_SPACE}, 1);
        else
            Pass();
    }
    FAIL() << where_ << ": the program did not end in " << ENDING_PASSES << " passes; the ending "
           << (ending_from_ < 0 ? "never showed" : "showed from frame " + std::to_string(ending_from_)) << Recent_Log();
}

void RoutePlay::Check_The_End(const RouteChapter& c, std::size_t at, int status) {
    for (std::size_t i = at + 1; i < c.steps.size(); ++i) {
        const RouteStep& s = c.steps[i];
        // A fight whose foes all fell before the end was won on the way, as on any walk.
        if (s.kind == StepKind::Fight && !Living(s.number, s.near > 0 ? s.near : Player->Tile)) continue;
        if (s.kind == StepKind::Ends) break;
        ADD_FAILURE() << "line " << s.line << " (" << s.note << "): the program ended (status " << status
                      << ") before this step, during the step of line " << c.steps[at].line;
    }
    EXPECT_EQ(status, c.steps.back().number) << "the program's status at its end";
    EXPECT_GE(ending_from_, 0) << "the program ended with no ending's screens shown";
}

void RoutePlay::Run_Step(const RouteStep& s) {
    switch (s.kind) {
    case StepKind::Walk:
        Walk_Step(s.number);
        break;
    case StepKind::Talk:
        Talk_Step(s.number, s.texts);
        break;
    case StepKind::Use:
        Use_Step(s.number);
        break;
    case StepKind::Take:
        Take_Step(s.number, s.texts);
        break;
    case StepKind::Pick:
        Pick_Step(s.texts);
        break;
    case StepKind::Read:
    case StepKind::Drink:
        Pack_Use_Step(s.texts.front());
        break;
    case StepKind::Cure:
        Cure_Step(s.texts.front());
        break;
    case StepKind::Fight:
        Fight_Step(s.number, s.near, s.force);
        break;
    case StepKind::Console:
        Console_Step(s.texts.front());
        break;
    case StepKind::Wait:
        Wait_Step(s.number);
        break;
    case StepKind::Travel:
        Travel_Step(s.number);
        break;
    case StepKind::Buy:
        Buy_Step(s.number, s.texts.front(), {s.texts.begin() + 1, s.texts.end()});
        break;
    case StepKind::Ends:
        Ends_Step();
        break;
    }
}

std::string RoutePlay::Journal_Text() {
    for (int i = 0; i < 300 && !Ready(); ++i) Pass();
    journal_.clear();
    in_->Click(in_->Frame() + 1, Button_X(JOURNAL_COLUMN), UPPER_ROW);
    for (int i = 0; i < 4; ++i) Pass();
    EXPECT_EQ(GUI_Journal, 0) << where_ << ": the journal stayed open";
    return journal_;
}

void RoutePlay::Run_Checks(const RouteChapter& c, const char* when) {
    std::string journal;
    bool journal_read = false;
    for (const RouteCheck& k : c.checks) {
        where_ = "line " + std::to_string(k.line) + " " + when;
        switch (k.kind) {
        case CheckKind::Quest:
            EXPECT_EQ(Sys->Quest[static_cast<std::size_t>(k.number)], k.state) << where_ << ": quest " << k.number;
            break;
        case CheckKind::Item:
            EXPECT_TRUE(Carried(k.text)) << where_ << ": he does not carry \"" << k.text << "\"";
            break;
        case CheckKind::NoItem:
            EXPECT_FALSE(Carried(k.text)) << where_ << ": he still carries \"" << k.text << "\"";
            break;
        case CheckKind::Map:
            EXPECT_EQ(Map_Filename, k.text) << where_;
            break;
        case CheckKind::Travel:
            EXPECT_NE(CheckBit(Sys->QuickTravel, k.number), 0)
                << where_ << ": quick-travel place " << k.number << " is not known";
            break;
        case CheckKind::Ending:
        case CheckKind::NoEnding: {
            std::string shown;
            for (const std::string& p : ending_shown_) shown += " " + p;
            EXPECT_EQ(ending_shown_.count(k.text) > 0, k.kind == CheckKind::Ending)
                << where_ << ": \"" << k.text << "\" among the ending's pictures, which were:" << shown;
            break;
        }
        case CheckKind::Journal:
        case CheckKind::NoJournal: {
            if (!journal_read) journal = Journal_Text();
            journal_read = true;
            // The entry's first words, as its first line shows them.
            const std::string text(Quest_TX[static_cast<std::size_t>(k.number)]);
            const std::string start = text.substr(0, text.find(' ', 24));
            const bool shown = !text.empty() && journal.find(start) != std::string::npos;
            EXPECT_EQ(shown, k.kind == CheckKind::Journal)
                << where_ << ": quest " << k.number << " \"" << start << "\" in the journal, which shows: " << journal;
            break;
        }
        }
    }
}

void RoutePlay::Options_Ready() {
    // The options menu opens for a player who is ready, a while after the last creature's
    // attack; standing still, he lets that while pass.
    for (int i = 0; i < 600 && (!Ready() || Sys->LastEntTick + OPTIONS_ATTACK_WAIT > Sys->TGTicks); ++i) Pass();
    ASSERT_TRUE(Ready() && Sys->LastEntTick + OPTIONS_ATTACK_WAIT <= Sys->TGTicks)
        << where_ << ": the fight around him never calmed for the options menu; the log says: "
        << (Message_List.empty() ? "" : Message_List.front()->TextLine);
}

void RoutePlay::Save_And_Load(int n) {
    Options_Ready();
    if (HasFatalFailure()) return;
    // The options button, Save Game, the slot's row and a name, as the front end's play
    // gives them; the menu opens at the next pass.
    {
        const int f = in_->Frame();
        in_->Click(f + 1, Button_X(OPTIONS_COLUMN), LOWER_ROW);
        in_->Click(f + 6, OPTIONS_X, Options_Button_Y(OPTIONS_SAVE));
        in_->Click(f + 10, ROW_X, Row_Y(n));
        const std::string name = "Chapter " + std::to_string(n) + "\r";
        for (std::size_t i = 0; i < name.size(); ++i)
            in_->At(f + 14 + static_cast<int>(i)).Type(static_cast<unsigned char>(name[i]));
        for (int i = 0; i < 6 && !SaveSlot_Used(n); ++i) Pass();
        Pass(2);
    }
    ASSERT_TRUE(SaveSlot_Used(n)) << "the save into slot " << n << "; options " << Sys->WINDOW_OPTIONS
                                  << ", the log says: " << (Message_List.empty() ? "" : Message_List.front()->TextLine)
                                  << "; last frame: " << last_texts_;
    const int tile = Player->Tile;
    const std::string map = Map_Filename;
    Options_Ready();
    if (HasFatalFailure()) return;
    {
        const int f = in_->Frame();
        in_->Click(f + 1, Button_X(OPTIONS_COLUMN), LOWER_ROW);
        in_->Click(f + 6, OPTIONS_X, Options_Button_Y(OPTIONS_LOAD));
        in_->Click(f + 10, ROW_X, Row_Y(n));
        Pass(6);
    }
    ASSERT_TRUE(Player) << "the load of slot " << n;
    EXPECT_EQ(Map_Filename, map) << "the load of slot " << n;
    EXPECT_EQ(Player->Tile, tile) << "the load of slot " << n;
    EXPECT_EQ(Sys->WINDOW_OPTIONS, 0);
    Pass(3);
}

std::vector<std::string> RoutePlay::Missing(const RouteChapter& c) const {
    std::vector<std::string> missing;
    for (const RouteNeed& need : c.needs) {
        switch (need.kind) {
        case NeedKind::Tree:
            if (!plat::LoadBytes(Tree_Url(need.number)))
                missing.push_back("the tree of " + need.name + " (kind " + std::to_string(need.number) + ")");
            break;
        case NeedKind::Map:
            if (plat::fs::FileType(Shipped(need.stem, ".map")) != plat::fs::FILETYPE_FILE)
                missing.push_back("map \"" + need.stem + "\" (" + need.name + ")");
            break;
        case NeedKind::Object:
            if (!Object_Shipped(need.stem, need.number))
                missing.push_back(need.name + " on \"" + need.stem + "\" at " + std::to_string(need.number));
            break;
        case NeedKind::Person:
            if (!Person_Shipped(need.stem, need.number))
                missing.push_back(need.name + " (kind " + std::to_string(need.number) + ") on \"" + need.stem + "\"");
            break;
        }
    }
    return missing;
}

std::string RoutePlay::Stamp(const qvtest::Route& route, int n) const {
    // The route as written up to this chapter's end (a later chapter's steps do not change
    // this save), the test program (which embeds the trees and texts) and the shipped maps:
    // a save kept from any other build is played afresh.
    std::string text = Read_Text(route.file);
    if (const RouteChapter* next = route.Chapter(n + 1)) {
        std::size_t at = 0;
        for (int line = 1; line < next->line && at != std::string::npos; ++line) {
            at = text.find('\n', at);
            if (at != std::string::npos) ++at;
        }
        if (at != std::string::npos) text.resize(at);
    }
    std::ostringstream s;
    s << "chapter " << n << "\n" << text << "\n" << Changed("/proc/self/exe") << "\n";
    std::error_code ec;
    for (const auto& entry : stdfs::directory_iterator(QV_GAME_DIR "/data", ec))
        s << entry.path().filename().string() << " " << Changed(entry.path()) << "\n";
    s << Changed(QV_GAME_DIR "/gfx.pak") << "\n";
    return s.str();
}

bool RoutePlay::Restore_Kept_Save(const qvtest::Route& route, int n) {
    const std::string kept = Kept_Folder(hero_, n);
    if (Read_Text(kept + ".stamp") != Stamp(route, n)) return false;
    std::error_code ec;
    stdfs::remove_all(SaveSlot(n), ec);
    stdfs::create_directories(stdfs::path(SaveSlot(n)).parent_path(), ec);
    stdfs::copy(kept, SaveSlot(n), stdfs::copy_options::recursive, ec);
    return !ec && SaveSlot_Used(n);
}

void RoutePlay::Keep_Save(const qvtest::Route& route, int n) {
    // Written aside and renamed into place, so that a play running beside this one never
    // reads half a save; a failure only costs the next chapter a replay.
    const std::string kept = Kept_Folder(hero_, n);
    const std::string aside = kept + ".new" + std::to_string(getpid());
    std::error_code ec;
    stdfs::create_directories(stdfs::path(kept).parent_path(), ec);
    stdfs::remove_all(aside, ec);
    stdfs::copy(SaveSlot(n), aside, stdfs::copy_options::recursive, ec);
    if (ec) return;
    stdfs::remove(kept + ".stamp", ec);
    stdfs::remove_all(kept, ec);
    stdfs::rename(aside, kept, ec);
    if (ec) {
        stdfs::remove_all(aside, ec);
        return;
    }
    std::ofstream(kept + ".stamp", std::ios::binary) << Stamp(route, n);
}

void RoutePlay::Play_Chapter(const qvtest::Route& route, int n) {
    const RouteChapter* chapter = route.Chapter(n);
    ASSERT_TRUE(chapter) << route.file << " has no chapter " << n;
    // What this chapter waits for, and which chapters before it wait too.
    std::string list, before;
    for (const std::string& m : Missing(*chapter)) list += (list.empty() ? "" : "; ") + m;
    for (int k = 1; k < n; ++k)
        if (!Missing(*route.Chapter(k)).empty()) before += (before.empty() ? "" : ", ") + std::to_string(k);
    if (!list.empty() || !before.empty())
        GTEST_SKIP() << "chapter " << n << " (" << chapter->title << ") waits for: " << (list.empty() ? "-" : list)
                     << (before.empty() ? "" : "; and chapters before it wait too: " + before);
    const int start = chapter->Start();
    if (start > 0) {
        if (Restore_Kept_Save(route, start)) {
            Options_Ready();
            if (HasFatalFailure()) return;
            const int f = in_->Frame();
            in_->Click(f + 1, Button_X(OPTIONS_COLUMN), LOWER_ROW);
            in_->Click(f + 6, OPTIONS_X, Options_Button_Y(OPTIONS_LOAD));
            in_->Click(f + 10, ROW_X, Row_Y(start));
            Pass(6);
        } else {
            Play_Chapter(route, start);
        }
        if (HasFatalFailure() || IsSkipped()) return;
    }
    const int from = in_->Frame();
    may_end_ = chapter->Ends();
    for (std::size_t i = 0; i < chapter->steps.size(); ++i) {
        const RouteStep& s = chapter->steps[i];
        where_ = Where(route, s.line) + " (" + s.note + ")";
        try {
            Level_Up();
            Run_Step(s);
        } catch (const plat::ProgramEnd& end) {
            if (!may_end_) FAIL() << where_ << ": the program ended with status " << end.status;
            Check_The_End(*chapter, i, end.status);
            Run_Checks(*chapter, "after the program's end");
            frames_played_.emplace_back(n, in_->Frame() - from);
            return;
        } catch (const ScreenStillOpen& e) {
            std::string offered;
            for (const std::string& o : offered_) offered += " \"" + o + "\"";
            FAIL() << where_ << ": " << e.what() << "; he stands on " << Player->Tile << " of \"" << Map_Filename
                   << "\"; responses offered:" << offered << "; its last frame drew: " << last_texts_;
        }
        if (HasFatalFailure()) return;
        Show_Step(n, s.line);
    }
    Run_Checks(*chapter, "after the chapter's steps");
    Save_And_Load(n);
    if (HasFatalFailure()) return;
    Run_Checks(*chapter, "after the chapter's save was loaded");
    frames_played_.emplace_back(n, in_->Frame() - from);
    if (!HasFailure()) Keep_Save(route, n);
}

} // namespace qvtest
