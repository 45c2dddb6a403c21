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

// A rival for a creature's choice of target: its distance and its place in the list. The
// list holds it while the choice is made (a line of sight changes nothing).
struct Rival {
    int distance;
    int order;
    int tile;
    const TEntity* entity;
};

// The order of the rivals' heap: the nearest on top, and of equals the first in the list.
bool Farther(const Rival& a, const Rival& b) {
    return a.distance != b.distance ? a.distance > b.distance : a.order > b.order;
}

// The rival a creature chooses from those in the heap: the nearest in sight, and of equals
// the first in the list. `more` adds the next batch of rivals and gives the distance that
// no rival not yet added can come under (INT_MAX when none are left).
template <class More> const Rival* Nearest_In_Sight(int from, std::vector<Rival>& heap, More&& more) {
    int bound = more();
    for (;;) {
        // A rival not yet added could be as near as `bound` and come first in the list.
        if (heap.empty() || heap.front().distance >= bound) {
            if (bound == INT_MAX) return nullptr;
            bound = more();
            continue;
        }
        std::pop_heap(heap.begin(), heap.end(), Farther);
        if (LineOfSight(from, heap.back().tile, 0) == 0) return &heap.back();
        heap.pop_back();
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

struct TTarget_Index {
    int scopes = 0;
    bool built = false;
    unsigned list_changes = 0;
    // The live list, in order; held weakly, so that one taken out of the list goes now. The
    // plain pointer is read only while the weak one has not expired; the tile is the one
    // the entry is filed under.
    struct Entry {
        std::weak_ptr<TEntity> held;
        const TEntity* entity;
        int tile;
    };
    std::vector<Entry> entries;
    std::vector<int> next;      // the next entry of the same block
    std::vector<int> first;     // by block: its first entry, -1 for none
    std::vector<int> blocks;    // the blocks that hold anyone
    std::vector<int> elsewhere; // entries off the map: always looked at

    void Forget() {
        for (int b : blocks) first[static_cast<std::size_t>(b)] = -1;
        blocks.clear();
        elsewhere.clear();
        entries.clear();
        next.clear();
        built = false;
    }

    void Build() {
        Forget();
        first.resize(static_cast<std::size_t>(BLOCKS_ACROSS) * BLOCKS_DOWN, -1);
        const std::vector<std::shared_ptr<TEntity>> live = Entity_List.Snapshot();
        entries.clear();
        entries.reserve(live.size());
        for (const auto& e : live) entries.push_back({e, e.get(), e->Tile});
        next.assign(entries.size(), -1);
        for (std::size_t i = entries.size(); i-- > 0;) {
            const int t = live[i]->Tile;
            if (!ValidTile(t)) {
                elsewhere.insert(elsewhere.begin(), static_cast<int>(i));
                continue;
            }
            const int b = TileRow(t) / BLOCK_ROWS * BLOCKS_ACROSS + TileColumn(t) / BLOCK_COLUMNS;
            int& head = first[static_cast<std::size_t>(b)];
            if (head < 0) blocks.push_back(b);
            next[i] = head;
            head = static_cast<int>(i);
        }
        list_changes = Entity_List.Changes();
        built = true;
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
    if (FrameCount < 15) return 0;
    int best = FIND_REACH;
    if ((Alignment == ALIGN_WILD || Alignment == ALIGN_HOSTILE) && Player) {
        const TEntity& p = *Player;
        const bool hidden = p.FLAG_HIDDEN != 0 || p.Effect[EFF_INVISIBLE] != 0;
        if (LineOfSight(Tile, p.Tile, 0) == 0 && (!hidden || ID == DIMENSIONAL_EYE) &&
            (CanHearPlayer != 0 || In_Front(Facing, *this, p))) {
            Attk_Entity = Player;
            best = Attk_Range = Distance(Tile, p.Tile);
            ADVANCED_SFX(SND_ATTACK, Tile);
        }
    }
    // The cheap tests first; the line of sight, which walks the map, only for the rivals
    // nearer than the target so far, nearest first, until one is in sight. That is the
    // nearest rival in sight, and of equals the first in the list, as a walk of the list
    // that tried each one in full would find.
    auto rival = [&](const TEntity* e) {
        if (e == this) return false;
        if (e->Action == ACTION_DYING || e->Mobility == MOBILITY_FIXED) return false;
        if (Alignment == ALIGN_HOSTILE && e->Alignment == ALIGN_FRIENDLY) return false;
        if (Alignment == ALIGN_FRIENDLY && e->Alignment == ALIGN_FRIENDLY) return false;
        return Species != e->Species || Effect[EFF_CHARMED] != 0;
    };
    // Kept from call to call: a crowd's choices make no allocation each.
    static std::vector<Rival> heap;
    heap.clear();
    const std::int64_t best_squared = static_cast<std::int64_t>(best) * best;
    // The distance first, from its square, which needs no root: most of a crowd lies
    // beyond the target so far.
    auto add = [&](const TEntity* e, int tile, int order) {
        if (Distance_Squared(Tile, tile) >= best_squared || !rival(e)) return;
        heap.push_back({Distance(Tile, tile), order, tile, e});
        std::push_heap(heap.begin(), heap.end(), Farther);
    };
    const Rival* chosen = nullptr;
    TTarget_Index& index = Target_Index();
    if (index.scopes == 0 || !ValidTile(Tile)) {
        chosen = Nearest_In_Sight(Tile, heap, [&, done = false]() mutable {
            if (done) return INT_MAX;
            int order = 0;
            for (const auto& e : Entity_List) {
                if (e) add(e.get(), e->Tile, order);
                ++order;
            }
            done = true;
            return INT_MAX;
        });
    } else {
        if (!index.built || index.list_changes != Entity_List.Changes()) index.Build();
        // The blocks around the seeker's, ring by ring outward; a ring that lies no nearer
        // than the best so far holds no rival.
        const int bx = TileColumn(Tile) / BLOCK_COLUMNS, by = TileRow(Tile) / BLOCK_ROWS;
        auto add_entry = [&](int i) {
            const auto& entry = index.entries[static_cast<std::size_t>(i)];
            if (!entry.held.expired()) add(entry.entity, entry.tile, i);
        };
        auto add_block = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= BLOCKS_ACROSS || y >= BLOCKS_DOWN) return;
            for (int i = index.first[static_cast<std::size_t>(y) * BLOCKS_ACROSS + x]; i >= 0;
                 i = index.next[static_cast<std::size_t>(i)])
                add_entry(i);
        };
        int ring = -1;
        chosen = Nearest_In_Sight(Tile, heap, [&]() {
            if (ring < 0)
                for (int i : index.elsewhere) add_entry(i);
            ++ring;
            if (ring == 0) {
                add_block(bx, by);
            } else {
                for (int x = bx - ring; x <= bx + ring; ++x) {
                    add_block(x, by - ring);
                    add_block(x, by + ring);
                }
                for (int y = by - ring + 1; y <= by + ring - 1; ++y) {
                    add_block(bx - ring, y);
                    add_block(bx + ring, y);
                }
            }
            const int reach = Ring_Reach(ring);
            const bool beyond_map = ring >= BLOCKS_ACROSS && ring >= BLOCKS_DOWN;
            return reach >= best || beyond_map ? INT_MAX : reach;
        });
    }
    if (chosen) {
        // The chosen one's handle, from where it was found: the index or the list.
        std::shared_ptr<TEntity> target;
        if (index.scopes == 0 || !ValidTile(Tile)) {
            int order = 0;
            for (const auto& e : Entity_List) {
                if (order++ != chosen->order) continue;
                target = e;
                break;
            }
        } else {
            target = index.entries[static_cast<std::size_t>(chosen->order)].held.lock();
        }
        Attk_Entity = target;
        Attk_Range = chosen->distance;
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
