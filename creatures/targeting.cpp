// Whom a being fights: turning toward a tile, a creature's choice of target, and the
// start of the player's attack or bash with every refusal.
#include "creatures/entity.h"
#include "creatures/entity_support.h"
#include "creatures/target_index.h"
#include "render/game_screen.h"
#include "shell/framework/tw_framework.h"
#include "shell/sound_effects.h"
#include "shell/system.h"
#include "ui/message_log.h"
#include "ui/pointer.h"
#include "ui/windows.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace qv {

namespace {

constexpr int FIND_REACH = 500;
constexpr int DIMENSIONAL_EYE = 15;

// Whether the player stands in front of a creature facing `facing`.
bool In_Front(int facing, const TEntity& c, const TEntity& p) {
    switch (facing) {
    case 1:
        return p.Y <= c.Y;
    case 2:
        return p.Y <= c.Y || p.X >= c.X;
    case 3:
        return p.X >= c.X;
    case 4:
        return p.Y >= c.Y || p.X >= c.X;
    case 5:
        return p.Y >= c.Y;
    case 6:
        return p.Y >= c.Y || p.X <= c.X;
    case 7:
        return p.X <= c.X;
    case 8:
        return p.Y <= c.Y || p.X <= c.X;
    default:
        return false;
    }
}

int Ticks() {
    return Sys ? Sys->TGTicks : 0;
}

bool Is_Flask(const std::string& d) {
    static constexpr std::array<std::string_view, 4> FLASKS = {"Demon Oil I", "Demon Oil II", "Demon Oil III",
                                                               "Flask of Incinerator Fuel"};
    for (std::string_view f : FLASKS) {
        if (d == f) return true;
    }
    return false;
}

void Refuse(const std::string& text, int style) {
    Add_Message(text, style);
    Play_Notice();
}

// A rival for a creature's choice of target: its distance and its place in the list in one
// key, so that the smaller key is the nearer rival and of equals the first in the list.
// The list holds it while the choice is made (a line of sight changes nothing).
struct Rival {
    std::uint64_t key;
    int tile;
    const TEntity* entity;
};

Rival Make_Rival(int distance, int order, int tile, const TEntity* entity) {
    return {static_cast<std::uint64_t>(distance) << 32 | static_cast<std::uint32_t>(order), tile, entity};
}

int Rival_Distance(const Rival& r) {
    return static_cast<int>(r.key >> 32);
}

int Rival_Order(const Rival& r) {
    return static_cast<int>(r.key & 0xffffffffu);
}

// The rival a creature chooses from those found: the nearest in sight, and of equals the
// first in the list. `more` adds the next batch of rivals to `found` and gives the distance
// that no rival not yet added can come under (INT_MAX when none are left); those found
// nearer than that are tried, nearest first, and the others wait for the next batch. Each
// rival is sorted once, in the batch it comes due: a seeker with no rival in sight tries
// all of them, and keeping them in a heap cost more than the lines of sight.
template <class More, class Fights, class Sees>
std::optional<Rival> Nearest_In_Sight(std::vector<Rival>& found, More&& more, Fights&& fights, Sees&& sees) {
    // Kept from call to call: a crowd's choices make no allocation each.
    static std::vector<Rival> due;
    for (;;) {
        const int bound = more();
        const auto later =
            std::partition(found.begin(), found.end(), [bound](const Rival& r) { return Rival_Distance(r) < bound; });
        due.assign(found.begin(), later);
        found.erase(found.begin(), later);
        std::sort(due.begin(), due.end(), [](const Rival& a, const Rival& b) { return a.key < b.key; });
        for (const Rival& r : due)
            if (fights(r.entity) && sees(r.tile)) return r;
        if (bound == INT_MAX) return std::nullopt;
    }
}

// Map cells grouped into blocks of one column by two rows for the index: 26 by 26 pixels
// where the distance is measured, 52 apart from one block to the next either way.
constexpr int BLOCK_COLUMNS = 1;
constexpr int BLOCK_ROWS = 2;
constexpr int BLOCKS_ACROSS = (MAP_WIDTH + BLOCK_COLUMNS - 1) / BLOCK_COLUMNS;
constexpr int BLOCKS_DOWN = (MAP_HEIGHT + BLOCK_ROWS - 1) / BLOCK_ROWS;

// How near a cell of a block k + 1 blocks away (across, down or both) can lie to a cell of
// the block the seeker stands in, in Distance's pixels: the gap between the blocks.
int Ring_Reach(int k) {
    const long long across =
        static_cast<long long>(k + 1) * BLOCK_COLUMNS * CELL_W - ((BLOCK_COLUMNS - 1) * CELL_W + ODD_ROW_SHIFT);
    const long long down = static_cast<long long>(k + 1) * BLOCK_ROWS * CELL_H - (BLOCK_ROWS - 1) * CELL_H;
    const long long gap = std::max<long long>(0, std::min(across, down));
    return gap >= INT_MAX ? INT_MAX - 1 : static_cast<int>(gap);
}

// A stretch of blocks, both ends in.
struct Block_Box {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    bool Empty() const { return left > right; }
    void Add(int x, int y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    void Add(const Block_Box& b) {
        if (b.Empty()) return;
        Add(b.left, b.top);
        Add(b.right, b.bottom);
    }
};

struct TTarget_Index {
    int scopes = 0;
    bool built = false;
    unsigned list_changes = 0;
    // The live list, in order, as it was when the index was made. An entry that leaves the
    // list changes the list's count of changes, and the index is made again before it is
    // searched; so while that count holds, every entry is in the list and alive, and its
    // plain pointer may be read. The handle is held weakly, so that one taken out of the
    // list goes now. The place is the one the entry is filed under, from its tile.
    struct Entry {
        Distance_Place place;
        int tile;
        int species;
        const TEntity* entity;
    };
    std::vector<Entry> entries;
    std::vector<std::weak_ptr<TEntity>> held; // by entry
    std::vector<int> next;                    // the next entry of the same block
    std::vector<int> first;                   // by block: its first entry, -1 for none
    std::vector<int> blocks;                  // the blocks that hold anyone
    std::vector<int> elsewhere;               // entries off the map: always looked at
    // The rival classes: a creature fights no one of its own species unless charmed, so
    // each species keeps where on the map its members stand, and a seeker looks only where
    // another species stands. A creature's species is its kind's and never changes.
    struct Species_Area {
        int species;
        Block_Box box;
    };
    std::vector<Species_Area> species;

    void Forget() {
        for (int b : blocks) first[static_cast<std::size_t>(b)] = -1;
        blocks.clear();
        elsewhere.clear();
        entries.clear();
        held.clear();
        next.clear();
        species.clear();
        built = false;
    }

    Block_Box& Area_Of(int s) {
        for (auto& a : species)
            if (a.species == s) return a.box;
        species.push_back({s, {}});
        return species.back().box;
    }

    void Build() {
        Forget();
        first.resize(static_cast<std::size_t>(BLOCKS_ACROSS) * BLOCKS_DOWN, -1);
        std::vector<std::shared_ptr<TEntity>> live = Entity_List.Snapshot();
        entries.reserve(live.size());
        held.reserve(live.size());
        for (const auto& e : live) {
            entries.push_back({Distance_Place_Of(e->Tile), e->Tile, e->Species, e.get()});
            held.push_back(e);
        }
        next.assign(entries.size(), -1);
        for (std::size_t i = entries.size(); i-- > 0;) {
            const int t = entries[i].tile;
            if (!ValidTile(t)) {
                elsewhere.insert(elsewhere.begin(), static_cast<int>(i));
                continue;
            }
            const int x = TileColumn(t) / BLOCK_COLUMNS, y = TileRow(t) / BLOCK_ROWS;
            Area_Of(entries[i].species).Add(x, y);
            const int b = y * BLOCKS_ACROSS + x;
            int& head = first[static_cast<std::size_t>(b)];
            if (head < 0) blocks.push_back(b);
            next[i] = head;
            head = static_cast<int>(i);
        }
        list_changes = Entity_List.Changes();
        built = true;
    }

    // Where the creatures a seeker of species `own` may fight stand: those of every other
    // species, or everyone when it is charmed.
    Block_Box Rivals_Area(int own, bool charmed) const {
        Block_Box box;
        for (const auto& a : species)
            if (charmed || a.species != own) box.Add(a.box);
        return box;
    }
};

TTarget_Index& Target_Index() {
    static TTarget_Index index;
    return index;
}

// The action of the player's weapon: a bow shot, a throw or a swing.
int Weapon_Action() {
    const int s = Slot_Item(SLOT_WEAPON).Skill_Req;
    if (s == SK_BOW) return ACTION_BOW;
    if (s == SK_THROWN) return ACTION_RANGED;
    return ACTION_MELEE;
}

} // namespace

TTarget_Index_Scope::TTarget_Index_Scope() {
    ++Target_Index().scopes;
    Target_Index().built = false;
}

TTarget_Index_Scope::~TTarget_Index_Scope() {
    --Target_Index().scopes;
    Target_Index().Forget();
}

int TEntity::Face(int tile) {
    // The plain direction between the tiles: the view's horizontal slide while the pack
    // window opens is a drawing matter and does not turn anyone.
    Facing = Direction_Toward(X, Y, tile);
    return 0;
}

int TEntity::Find_Target() {
    return Find_Target(-1);
}

int TEntity::Find_Target(int sight_of_player) {
    if (FrameCount < 15) return 0;
    int best = FIND_REACH;
    if ((Alignment == ALIGN_WILD || Alignment == ALIGN_HOSTILE) && Player) {
        const TEntity& p = *Player;
        const bool hidden = p.FLAG_HIDDEN != 0 || p.Effect[EFF_INVISIBLE] != 0;
        // The line of sight last: it walks the map, the other tests read a few fields.
        if ((!hidden || ID == DIMENSIONAL_EYE) && (CanHearPlayer != 0 || In_Front(Facing, *this, p)) &&
            (sight_of_player >= 0 ? sight_of_player : LineOfSight(Tile, p.Tile, 0)) == 0) {
            Attk_Entity = Player;
            best = Attk_Range = Distance(Tile, p.Tile);
            ADVANCED_SFX(SND_ATTACK, Tile);
        }
    }
    // The cheap tests first; the line of sight, which walks the map, only for the rivals
    // nearer than the target so far, nearest first, until one is in sight. That is the
    // nearest rival in sight, and of equals the first in the list, as a walk of the list
    // that tried each one in full would find.
    const bool charmed = Effect[EFF_CHARMED] != 0;
    auto rival = [&](const TEntity* e) {
        if (e == this) return false;
        if (e->Action == ACTION_DYING || e->Mobility == MOBILITY_FIXED) return false;
        if (Alignment == ALIGN_HOSTILE && e->Alignment == ALIGN_FRIENDLY) return false;
        if (Alignment == ALIGN_FRIENDLY && e->Alignment == ALIGN_FRIENDLY) return false;
        return Species != e->Species || charmed;
    };
    // Kept from call to call: a crowd's choices make no allocation each.
    static std::vector<Rival> found;
    found.clear();
    // How far a rival may lie and still be chosen: nearer than the target so far and, once
    // the first sample of every line is known to bar it, no farther than those samples.
    int reach = best;
    std::int64_t reach_squared = static_cast<std::int64_t>(best) * best;
    // What the first samples of the lines from here meet, made when the first line turns
    // out blocked: a seeker that sees its first rival never needs it, and one cut off from
    // most directions (off the view's left or top edge, where the pixels fold back) then
    // leaves the rivals behind the barring samples unwalked, and unsorted.
    std::optional<TSight_From> sight;
    auto sees = [&](int tile) {
        if (sight && sight->Blocked_At_First_Sample(tile)) return false;
        if (LineOfSight(Tile, tile, 0) == 0) return true;
        if (!sight) {
            sight.emplace(Tile, 0);
            if (sight->Farthest_In_Sight() < reach) {
                reach = sight->Farthest_In_Sight() + 1;
                reach_squared = static_cast<std::int64_t>(reach) * reach;
            }
        }
        return false;
    };
    const Distance_Place here = Distance_Place_Of(Tile);
    // The distance first, from its square, which needs no root: most of a crowd lies
    // beyond the target so far.
    auto add = [&](const TEntity* e, const Distance_Place& there, int tile, int order) {
        const std::int64_t squared = Distance_Squared(here, there);
        if (squared >= reach_squared) return;
        if (sight && sight->Blocked_At_First_Sample(tile)) return;
        // Whether it is a rival is asked when its turn comes: the creature is read then,
        // and asked for now, so that a crowd's reads overlap.
        __builtin_prefetch(&e->Action);
        __builtin_prefetch(&e->Alignment);
        found.push_back(Make_Rival(Distance_Of_Squared(squared), order, tile, e));
    };
    std::optional<Rival> chosen;
    TTarget_Index& index = Target_Index();
    const bool indexed = index.scopes != 0 && ValidTile(Tile);
    if (!indexed) {
        chosen = Nearest_In_Sight(
            found,
            [&, done = false]() mutable {
                if (done) return INT_MAX;
                int order = 0;
                for (const auto& e : Entity_List) {
                    if (e) add(e.get(), Distance_Place_Of(e->Tile), e->Tile, order);
                    ++order;
                }
                done = true;
                return INT_MAX;
            },
            rival, sees);
    } else {
        if (!index.built || index.list_changes != Entity_List.Changes()) index.Build();
        // The blocks around the seeker's, ring by ring outward, only where its rivals stand;
        // a ring that lies no nearer than the best so far holds no rival.
        const int bx = TileColumn(Tile) / BLOCK_COLUMNS, by = TileRow(Tile) / BLOCK_ROWS;
        const Block_Box area = index.Rivals_Area(Species, charmed);
        // The ring beyond which no rival stands.
        const int last_ring =
            area.Empty() ? -1 : std::max({bx - area.left, area.right - bx, by - area.top, area.bottom - by});
        auto add_entry = [&](int i) {
            const auto& entry = index.entries[static_cast<std::size_t>(i)];
            // One of its own species is never its rival, unless it is charmed.
            if (entry.species == Species && !charmed) return;
            add(entry.entity, entry.place, entry.tile, i);
        };
        auto add_block = [&](int x, int y) {
            for (int i = index.first[static_cast<std::size_t>(y) * BLOCKS_ACROSS + x]; i >= 0;
                 i = index.next[static_cast<std::size_t>(i)])
                add_entry(i);
        };
        // A row of the ring, from x0 to x1, within the rivals' area.
        auto add_row = [&](int y, int x0, int x1) {
            if (y < area.top || y > area.bottom) return;
            for (int x = std::max(x0, area.left), end = std::min(x1, area.right); x <= end; ++x) add_block(x, y);
        };
        auto add_column = [&](int x, int y0, int y1) {
            if (x < area.left || x > area.right) return;
            for (int y = std::max(y0, area.top), end = std::min(y1, area.bottom); y <= end; ++y) add_block(x, y);
        };
        int ring = -1;
        chosen = Nearest_In_Sight(
            found,
            [&]() {
                if (ring < 0)
                    for (int i : index.elsewhere) add_entry(i);
                ++ring;
                if (ring > last_ring) return INT_MAX;
                if (ring == 0) {
                    add_row(by, bx, bx);
                } else {
                    add_row(by - ring, bx - ring, bx + ring);
                    add_row(by + ring, bx - ring, bx + ring);
                    add_column(bx - ring, by - ring + 1, by + ring - 1);
                    add_column(bx + ring, by - ring + 1, by + ring - 1);
                }
                const int ring_reach = Ring_Reach(ring);
                return ring_reach >= reach || ring >= last_ring ? INT_MAX : ring_reach;
            },
            rival, sees);
    }
    if (chosen) {
        // The chosen one's handle, from where it was found: the index or the list.
        std::shared_ptr<TEntity> target;
        if (!indexed) {
            int order = 0;
            for (const auto& e : Entity_List) {
                if (order++ != Rival_Order(*chosen)) continue;
                target = e;
                break;
            }
        } else {
            target = index.held[static_cast<std::size_t>(Rival_Order(*chosen))].lock();
        }
        Attk_Entity = target;
        Attk_Range = Rival_Distance(*chosen);
    }
    return 0;
}

int TEntity::Attack_INIT(const std::shared_ptr<TEntity>& target) {
    if (!target) return 0;
    if (GUI_Inventory) {
        Refuse("You must close your inventory before you can perform an attack or interact with someone.", MSG_INFO);
        return 0;
    }
    const bool was_ready = Action == ACTION_READY;
    Face(target->Tile);
    switch (target->Action) {
    case ACTION_NONE:
    case ACTION_MELEE:
    case ACTION_RANGED:
    case ACTION_BOW:
    case ACTION_CAST:
    case ACTION_DYING:
        return 0;
    case ACTION_READY:
    case ACTION_ENTANGLED:
    case ACTION_STUNNED:
        break;
    default:
        if (!was_ready) return 0;
        break;
    }
    Attk_Entity = target;
    Attk_Tile = target->Tile;
    if (LineOfSight(Tile, Attk_Tile, 0) == 1) {
        Refuse("Your target is obscured!", MSG_HARM);
        return 0;
    }
    Attk_Range = Distance(Tile, Attk_Tile);
    const int action = Weapon_Action();
    if (action == ACTION_BOW) {
        if (Slot_Item(SLOT_QUIVER).Quantity < 1) {
            Refuse("You have no arrows in your quiver!", MSG_HARM);
            return 0;
        }
        if (CheckBit(Light, ENT_LIGHT_TORCH)) {
            TorchOff();
            Add_Message("Cannot hold a torch while using a bow!", MSG_HARM);
        }
    }
    if (Attk_Range > Range) {
        if (target->ID < 50) {
            if (target->Attk_Entity.lock().get() == this)
                Refuse("You see a " + target->Name + " that has spotted you! It is currently out of your attack range.",
                       MSG_WARN);
            else
                Refuse("You see a " + target->Name +
                           " that isn't aware of your presence. It is currently out of your attack range.",
                       MSG_STORY);
        } else {
            Refuse("This person is currently out of your attack range.", MSG_WARN);
        }
        return 0;
    }
    Event_Point = Ticks();
    Action = action;
    Pointer.ClearMouse();
    return 0;
}

int TEntity::Bash_INIT() {
    if (GUI_Container) TContainer::Close();
    Selected_Ext_Tile = nullptr;
    const bool flask = Is_Flask(Slot_Item(SLOT_WEAPON).Description);
    if (HL_Tile == 0) {
        if (!flask) return 0;
        HL_Tile = Pointer.Tile;
    } else {
        Selected_Ext_Tile = TTInfo::Get(HL_Tile);
    }
    if (HL_Tile == Tile) {
        Refuse("You cannot bash this object from this position.", MSG_WARN);
        return 0;
    }
    Face(HL_Tile);
    if (LineOfSight(Tile, HL_Tile, 0) == 1) {
        Refuse("Target is obscured!", MSG_HARM);
        return 0;
    }
    const int d = Distance(Tile, HL_Tile);
    const int action = Weapon_Action();
    if (action == ACTION_BOW) {
        if (Slot_Item(SLOT_QUIVER).Quantity < 1) {
            Refuse("You have no arrows in your quiver!", MSG_HARM);
            return 0;
        }
        if (CheckBit(Light, ENT_LIGHT_TORCH)) TorchOff();
    }
    if (action == ACTION_MELEE && d > NEIGHBOUR_DISTANCE) {
        Refuse("Target is out of range!", MSG_HARM);
        return 0;
    }
    Attk_Tile = HL_Tile;
    Bash_Mode = 1;
    Event_Point = Ticks();
    Action = action;
    return 0;
}

} // namespace qv
