/*
 * Works out which maps, cells, items, quest values, events and texts a player could come to, as
 * the union over his possible choices rather than one playthrough. Solver seeds the start map,
 * then in rounds floods the walkable cells, crosses edges and portals, and runs the scripts of
 * whatever is in reach. The passes share one Facts whose contents only grow, so a key or quest
 * value found by one pass can open a door or a condition for another. Walk must lead each round,
 * because the passes after it test reach against the cells it marked. The rounds end once one adds
 * nothing, and Describe prints the result as text.
 */
#include "tools/reach/fixpoint.h"

#include "items/item.h"
#include "persistence/formats/tile_codes.h"
#include "script/script_keywords.h"
#include "script/tokenizer.h"
#include "world/map_geometry.h"
#include "world/map_model.h"

#include <cstdlib>
#include <deque>
#include <regex>

namespace qv::reach {

// The destinations of the game's quick travel: number, map, arrival.
const std::vector<QuickTravelStop> Quick_Travel_Stops = {
    {1, "35", 4071},  {2, "14", 12242}, {3, "35", 2706}, {4, "34", 2096},
    {5, "32", 14779}, {6, "22", 13484}, {7, "43", 2014}, {8, "44", 13722},
};

// Asks whether the slot can ever hold the value, not what it holds now. Values pile up side by
// side, so slot 2 can answer yes to 0, 1 and 9 at once.
bool Facts::Quest(int slot, int value) const {
    if (value == 0) return true; // every slot starts at 0
    const auto it = quests.find(slot);
    return it != quests.end() && it->second.count(value);
}

// A map that was never walked has no entry and counts as unwalked. The range test must come before
// the index, since callers pass neighbours and tiles from scripts unchecked.
bool Facts::Walked(const std::string& map, int tile) const {
    const auto it = walked.find(map);
    return it != walked.end() && tile >= 0 && tile < MAP_TILES && it->second[static_cast<std::size_t>(tile)];
}

bool Facts::Near(const std::string& map, int tile) const {
    // Direction 0 is included here, unlike in Walk, so standing on the tile itself counts as well
    // as standing beside it.
    for (int d = 0; d <= 8; ++d) {
        const int n = Neighbour_Tile(tile, d);
        // A neighbour off the side of the map would wrap into the next row.
        if (ValidTile(n) && std::abs(TileColumn(n) - TileColumn(tile)) <= 1 && Walked(map, n)) return true;
    }
    return false;
}

bool Facts::Within(const std::string& map, int tile, int pixels) const {
    // 200 pixels are under four columns and eight rows of the grid.
    const int reach_columns = pixels / 52 + 1, reach_rows = pixels / 13 + 1;
    // The box is only a coarse frame: for 200 pixels it spans 200 / 52 + 1 = 4 columns and 200 /
    // 13 + 1 = 16 rows to each side. Distance then decides, and a cell at exactly the given
    // distance is too far. Columns and rows are tested before Tile_Of, so cells beyond the border
    // never turn into tiles of another row.
    for (int r = TileRow(tile) - reach_rows; r <= TileRow(tile) + reach_rows; ++r)
        for (int c = TileColumn(tile) - reach_columns; c <= TileColumn(tile) + reach_columns; ++c)
            if (c >= 0 && c < MAP_WIDTH && r >= 0 && r < MAP_HEIGHT && Walked(map, Tile_Of(c, r)) &&
                Distance(Tile_Of(c, r), tile) < pixels)
                return true;
    return false;
}

bool Free_Cell(const MapCell& cell) {
    // A step enters only a free cell or one the player alone passes; a wall, a closed door, a
    // lowered gate, deep water and the marks a map file keeps all stop him.
    return cell.Barrier == BARRIER_FREE || cell.Barrier == BARRIER_PLAYER_PASS;
}

// Gives the cell on the neighbouring map where a step over this side lands, or -1 if the tile is
// not in that side's border band. The row keeps its parity: going north, row 3 lands on 195 and
// row 2 on 194; going south, row 197 lands on 5 and row 198 on 6. Arrivals lie just inside the
// opposite band (column 98 is below 99, column 2 above 1), so landing does not itself count as
// crossing back.
int Edge_Arrival(int tile, Side side) {
    const int c = TileColumn(tile), r = TileRow(tile);
    switch (side) {
    case Side::North:
        return r <= 3 ? Tile_Of(c, r % 2 ? 195 : 194) : -1;
    case Side::South:
        return r >= 197 ? Tile_Of(c, r % 2 ? 5 : 6) : -1;
    case Side::West:
        return c <= 1 ? Tile_Of(98, r) : -1;
    case Side::East:
        return c >= 99 ? Tile_Of(2, r) : -1;
    }
    return -1;
}

namespace {

// Locks 1 to 98 yield to a pick; 99 is the slider, which only its pin opens.
constexpr int DOOR_LOCK_PICKABLE_MAX = 98;
constexpr int LOCK_SLIDER = 99;
// An object is read from fewer pixels than this.
constexpr int READ_DISTANCE = 200;

// Loot of the kinds that die without a script of their own.
const char* Kind_Loot(int kind) {
    // Never returns null: kinds without loot give an empty text, which Death recognises by its
    // first character.
    switch (kind) {
    case 10:
        return "drop_item (Arrow) ; drop_item (Flight Arrow)";
    case 20:
        return "drop_item (Ectoplasm)";
    default:
        return "";
    }
}

// The game's own scripts of the creatures its events make.
constexpr const char* CHANCELLOR_DEATH = "quest 57 2 ; cond_special 9";
constexpr const char* DIRACHNID_DEATH = "drop_item (Silver Key) ; narrative 77";
// Used both for the quest values event 9 can reach and for the value Hooks waits for, so the two
// stay in step.
constexpr int GUARDS = 16;

// The start map's chest and what the classes find in it.
constexpr int START_CHEST = 17332;
constexpr const char* CLASS_CHEST_ITEMS[] = {"Iron Short Sword",    "Lock Pick",       "Scroll of Fleshboil",
                                             "Scroll of Fire Dart", "Birch Short Bow", "Arrow"};

// Where a script runs and how its finds are named. The map changes as the script travels, the
// source starts the key of each item found, and narrative is false where a narrative command must
// not count as a story text shown, as for portals and kegs.
struct Context {
    std::string map;
    int tile = 0;
    std::string source;
    bool narrative = true;
};

// Holds the world by reference and gathers into f_. Passes may add facts but must not take any
// away: the end test and the meaning of the conditions both rest on that.
class Solver {
public:
    explicit Solver(const World& w) : w_(w) {}

    // Runs the passes until a whole round leaves the signature unchanged. Their order affects how
    // many rounds are needed, since a fact found late in one round is used in the next. The limit
    // of 200 rounds bounds the work. The facts are moved out at the end, so a Solver serves for
    // one call.
    Facts Solve() {
        f_.maps.insert(START_MAP);
        if (const WorldMap* start = Map(START_MAP))
            f_.seeds[START_MAP].insert(Tile_Of(start->file.Header.Start_X, start->file.Header.Start_Y));
        for (int round = 0; round < 200; ++round) {
            const std::size_t before = Signature();
            Walk();
            Edges();
            Objects();
            Creatures();
            Trees();
            ItemsAndTexts();
            Merchants();
            Hooks();
            QuickTravel();
            if (Signature() == before) break;
        }
        return std::move(f_);
    }

private:
    const World& w_;
    Facts f_;

    const WorldMap* Map(const std::string& stem) const {
        const auto it = w_.maps.find(stem);
        return it == w_.maps.end() ? nullptr : &it->second;
    }

    // Adds up the sizes of the fact sets. As nothing is ever removed, an equal sum means equal
    // contents, so no copy has to be compared. A new kind of fact that other passes depend on must
    // be counted here, or the rounds could stop too early.
    std::size_t Signature() const {
        std::size_t n = f_.maps.size() + f_.persons.size() + f_.events.size() + f_.stories.size() + f_.books.size() +
                        f_.merchants.size() + f_.quick_travel.size();
        for (const auto& [k, v] : f_.seeds) n += v.size();
        for (const auto& [k, v] : f_.opened) n += v.size();
        for (const auto& [k, v] : f_.items) n += v.size();
        for (const auto& [k, v] : f_.quests) n += v.size();
        for (const auto& [k, v] : f_.steps) n += v.size();
        // Walked cells hold 0 or 1, so their sum is the number of cells reached.
        for (const auto& [k, v] : f_.walked)
            for (const char c : v) n += c;
        return n;
    }

    // The source names the place of the find. The same place met again in a later round adds
    // nothing, while two places giving the same item count as two.
    void Item(const std::string& name, const std::string& source) { f_.items[name].insert(source); }

    // A pin the player reads in the journal, which lists the quests of state 1 with their texts.
    bool Journal_Pin(int pin) const {
        // The pin must stand as a whole number: 417 is found in "turn to 417." but not in "24170".
        const std::regex number("(^|[^0-9])" + std::to_string(pin) + "([^0-9]|$)");
        for (const auto& [q, text] : w_.quest_texts)
            if (f_.Quest(q, 1) && std::regex_search(text, number)) return true;
        return false;
    }

    // Looks only for the word followed by an item the player can have; conditions around it in the
    // script are not weighed. The bound i + 1 leaves out a word at the very end that has no key
    // after it.
    bool Key_In_Script(const std::string& script) const {
        const auto tokens = Tokenize_Script(script);
        for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
            if (tokens[i] == "unlocked_with" && f_.Has(tokens[i + 1])) return true;
        return false;
    }

    // A lock yields to a key the script names, to a pick, or to a pin the journal tells.
    bool Openable(const MapObject& o) const {
        // The cases go from the weakest demand on. A lock of 40 yields to its named key or to a
        // Lock Pick, a lock of 99 to its key, a Value of 0 or a pin from the journal, and a higher
        // lock to its key alone.
        if (o.Lock == 0) return true;
        if (Key_In_Script(o.Script)) return true;
        if (o.Lock <= DOOR_LOCK_PICKABLE_MAX) return f_.Has("Lock Pick");
        if (o.Lock == LOCK_SLIDER) return o.Value == 0 || Journal_Pin(o.Value);
        return false;
    }

    // Marks the cells that can be walked to on each known map, by a breadth-first flood from the
    // map's seeds. It starts afresh each round, because a door opened since then can join areas
    // that were apart. Maps that are absent or do not have a full grid of cells are passed over.
    void Walk() {
        for (const std::string& stem : f_.maps) {
            const WorldMap* m = Map(stem);
            if (!m || m->file.Cells.size() != static_cast<std::size_t>(MAP_TILES)) continue;
            std::vector<char> open(MAP_TILES, 0);
            for (int t = 0; t < MAP_TILES; ++t) open[t] = Free_Cell(m->file.Cells[t]);
            // Cells that scripts have opened are added to those free in the map file, and are
            // taken as open from then on.
            for (const int t : f_.opened[stem])
                if (ValidTile(t)) open[t] = 1;
            for (const MapObject& o : m->file.Objects)
                if (ValidTile(o.Tile) && m->file.Cells[o.Tile].Tile_Code == TCODE_DOOR && Openable(o)) open[o.Tile] = 1;
            std::vector<char>& walked = f_.walked[stem];
            walked.assign(MAP_TILES, 0);
            std::deque<int> todo;
            // Seeds from scripts arrive here untested. One outside the grid or on a closed cell
            // has no effect, though it may count in a later round once its cell opens.
            for (const int s : f_.seeds[stem])
                if (ValidTile(s) && open[s] && !walked[s]) {
                    // Marked when queued, not when taken out, so a cell enters the queue at most
                    // once.
                    walked[s] = 1;
                    todo.push_back(s);
                }
            while (!todo.empty()) {
                const int t = todo.front();
                todo.pop_front();
                for (int d = 1; d <= 8; ++d) {
                    const int n = Neighbour_Tile(t, d);
                    // Tile numbers run on from one row to the next, so a step over the side would
                    // land at the far end of a nearby row. Requiring exactly the column the offset
                    // predicts rejects such a step.
                    if (!ValidTile(n) || TileColumn(n) != TileColumn(t) + Neighbour_Offsets[RowParity(t)][d].first)
                        continue;
                    if (open[n] && !walked[n]) {
                        walked[n] = 1;
                        todo.push_back(n);
                    }
                }
            }
        }
    }

    // Marks the map as reached only if an arrival cell is free in the map file; cells opened by
    // scripts do not count here. An unknown map or a blocked arrival leaves the facts as they
    // were.
    void Arrive(const std::string& stem, const std::vector<int>& cells) {
        const WorldMap* m = Map(stem);
        if (!m) return;
        for (const int t : cells)
            if (ValidTile(t) && Free_Cell(m->file.Cells[t])) {
                f_.maps.insert(stem);
                f_.seeds[stem].insert(t);
            }
    }

    void Edges() {
        // Arrive adds to f_.maps inside this loop. The copy keeps the pass to the maps known when
        // it began; new ones have no walked cells until the next Walk.
        for (const std::string& stem : std::set<std::string>(f_.maps)) {
            const WorldMap* m = Map(stem);
            if (!m) continue;
            const MapHeader& h = m->file.Header;
            for (int t = 0; t < MAP_TILES; ++t) {
                if (!f_.Walked(stem, t)) continue;
                // Indexed by the value of Side, so the order must match that enumeration.
                const std::string* borders[] = {&h.Border_Map_North, &h.Border_Map_South, &h.Border_Map_West,
                                                &h.Border_Map_East};
                // The sides are tried separately because a corner cell lies in two bands: column
                // 0, row 0 can lead both north and west.
                for (const Side side : {Side::North, Side::South, Side::West, Side::East}) {
                    const std::string& border = *borders[static_cast<int>(side)];
                    const int arrival = Edge_Arrival(t, side);
                    if (arrival >= 0 && !border.empty()) Arrive(border, {arrival});
                }
            }
        }
    }

    // The slot number is part of the source, so the same item in two slots of a chest counts
    // twice. "Empty" and "Random" mark slots that promise no particular item.
    void Container(const WorldMap& m, const MapObject& o) {
        for (std::size_t s = 0; s < o.Item.size(); ++s) {
            if (!o.Item[s]) continue;
            const std::string& name = o.Item[s]->Description;
            if (name.empty() || name == "Empty" || name == "Random") continue;
            Item(name, m.stem + ":" + std::to_string(o.Tile) + ":" + std::to_string(s));
        }
    }

    void Objects() {
        for (const std::string& stem : std::set<std::string>(f_.maps)) {
            const WorldMap* m = Map(stem);
            if (!m) continue;
            for (const MapObject& o : m->file.Objects) {
                if (!ValidTile(o.Tile)) continue;
                const int code = m->file.Cells[o.Tile].Tile_Code;
                // Inscriptions are read, fire triggers struck by spells and kegs set off from afar;
                // floor triggers are stepped on; the rest is used from the cell or beside it.
                const bool afar = ((code == TCODE_READ_DECAL || code == TCODE_READ_OBJECT) && o.Description2.empty()) ||
                                  code == TCODE_FIRE_TRIGGER || code == TCODE_KEG;
                // Reach depends on the kind of object: on the cell, within the reading distance,
                // or on the cell or next to it. An object out of reach is tried again next round,
                // when more cells may be walked.
                const bool reach = code == TCODE_FLOOR_TRIGGER ? f_.Walked(stem, o.Tile)
                                   : afar                      ? f_.Within(stem, o.Tile, READ_DISTANCE)
                                                               : f_.Near(stem, o.Tile);
                if (!reach) continue;
                const std::string source = stem + ":" + std::to_string(o.Tile);
                if (code == TCODE_PORTAL) {
                    // A portal's script runs before its own arrival is added, and its narrative
                    // commands are ignored. Description names the target map and Description2 the
                    // arrival tile; without the latter the target's start cell is used.
                    if (!o.Script.empty()) Run(o.Script, {stem, o.Tile, source, false});
                    const WorldMap* target = Map(o.Description);
                    if (target) {
                        const int arrival = o.Description2.empty()
                                                ? Tile_Of(target->file.Header.Start_X, target->file.Header.Start_Y)
                                                : std::atoi(o.Description2.c_str());
                        Arrive(o.Description, {arrival});
                    }
                    continue;
                }
                if (!o.Script.empty()) Run(o.Script, {stem, o.Tile, source, code != TCODE_KEG});
                const bool holds = code == TCODE_CONTAINER || code == TCODE_REMAINS || code == TCODE_CHEST ||
                                   code == TCODE_LOOT || code == TCODE_BARREL;
                // The script above runs as soon as the object is in reach, but the contents wait
                // until the lock yields. Barrels give theirs whatever their lock.
                if (holds && (code == TCODE_BARREL || Openable(o))) Container(*m, o);
            }
        }
    }

    // A creature's own script replaces the loot of its kind; the two are never added together.
    void Death(int kind, const std::string& script, const Context& c) {
        if (!script.empty())
            Run(script, c);
        else if (*Kind_Loot(kind))
            Run(Kind_Loot(kind), c);
        // Gramuk's death makes the Dirachnid, whose own death runs the map's end.
        if (kind == 87) {
            f_.stories.insert(76);
            // The suffix gives the second creature's drops a source of their own, apart from those
            // of the creature that made it.
            Run(DIRACHNID_DEATH, {c.map, c.tile, c.source + ":17", true});
            f_.events.insert(20);
        }
    }

    void Creatures() {
        for (const std::string& stem : std::set<std::string>(f_.maps)) {
            const WorldMap* m = Map(stem);
            if (!m) continue;
            for (std::size_t i = 0; i < m->creatures.size(); ++i) {
                const CreatureRecord& cr = m->creatures[i];
                const int tile = Tile_Of(cr.X, cr.Y);
                // A creature the player can stand beside is taken as both met and killed, so its
                // conversation and its death script both count.
                if (!f_.Near(stem, tile)) continue;
                Meet(cr.ID, stem);
                Death(cr.ID, cr.Script, {stem, tile, stem + ":c" + std::to_string(i), true});
            }
        }
    }

    // The first map on which each kind was met. Trees uses it as the place where that kind's
    // conversation scripts run, and emplace keeps it from changing in later rounds.
    std::map<int, std::string> person_map_;
    void Meet(int kind, const std::string& stem) {
        f_.persons.insert(kind);
        person_map_.emplace(kind, stem);
    }

    // Each demand must be possible on its own; they need not have been shown to hold at the same
    // moment. A quest number of 0 means the branch makes no such demand.
    bool Visible(const TBranch& b) const {
        if (b.QuestNum_Req > 0 && !f_.Quest(b.QuestNum_Req, b.QuestLev_Req)) return false;
        if (b.QuestNum_Deny > 0 && !Other_Value(b.QuestNum_Deny, b.QuestLev_Deny)) return false;
        if (!b.Item_Req.empty() && !f_.Has(b.Item_Req)) return false;
        return true;
    }

    // The slot can hold a value other than v.
    bool Other_Value(int slot, int v) const {
        // The slot starts at 0, so any other v can be avoided from the outset. To avoid 0 itself,
        // some other value must have been recorded.
        if (v != 0) return true;
        const auto it = f_.quests.find(slot);
        if (it != f_.quests.end())
            for (const int x : it->second)
                if (x != 0) return true;
        return false;
    }

    void Trees() {
        for (const int person : std::set<int>(f_.persons)) {
            const auto it = w_.trees.find(person);
            if (it == w_.trees.end()) continue;
            const std::string stem = person_map_.count(person) ? person_map_[person] : START_MAP;
            // Each branch is judged by its own conditions, without regard to the branches that
            // lead to it.
            for (const TreeBranch& b : it->second)
                if (Visible(b.branch) && !b.branch.Script.empty())
                    Run(b.branch.Script, {stem, 0, b.place.Text(), true});
        }
    }

    void ItemsAndTexts() {
        // Scripts run in these loops can add items, stories and books, so each loop goes over a
        // copy; what is added waits for the next round.
        for (const auto& [name, sources] : std::map<std::string, std::set<std::string>>(f_.items)) {
            if (sources.empty()) continue;
            const auto it = w_.items.find(name);
            if (it != w_.items.end() && !it->second.script.empty())
                Run(it->second.script, {CurrentMapFor(), 0, it->second.place.Text(), true});
        }
        for (const int n : std::set<int>(f_.stories))
            if (const auto it = w_.story.find(n); it != w_.story.end() && !it->second.script.empty())
                Run(it->second.script, {CurrentMapFor(), 0, it->second.place.Text(), true});
        for (const int n : std::set<int>(f_.books))
            if (const auto it = w_.books.find(n); it != w_.books.end() && !it->second.script.empty())
                Run(it->second.script, {CurrentMapFor(), 0, it->second.place.Text(), true});
    }

    // Items and texts run where the player is; their travel commands name their own map.
    static std::string CurrentMapFor() { return START_MAP; }

    // The source is the merchant's key, so a merchant counts once for an item however often the
    // stock lists it.
    void Merchants() {
        for (const std::string& key : f_.merchants)
            if (const auto it = w_.merchants.find(key); it != w_.merchants.end())
                for (const std::string& name : it->second.stock) Item(name, "merchant:" + key);
    }

    void Quest(int slot, int value) { f_.quests[slot].insert(value); }

    // The map must be reached, and the first object on the tile settles the answer: it must be
    // within a step and its lock must yield.
    bool Usable_Object(const std::string& stem, int tile, bool& found) const {
        found = false;
        const WorldMap* m = Map(stem);
        if (!m || !f_.maps.count(stem)) return false;
        for (const MapObject& o : m->file.Objects)
            if (o.Tile == tile) {
                found = true;
                return f_.Near(stem, tile) && Openable(o);
            }
        return false;
    }

    // Adds the effects that the program itself causes and that appear in no script, each once its
    // items, quests or maps can be had. It relies on the passes before it, and whatever it adds
    // reaches the scripts in the next round.
    void Hooks() {
        // A new game dresses the player and fills slots 5 and 6 of the start map's chest by
        // his class: every class's items can be had.
        Item("Traveler's Shirt", "new game");
        Item("Commoner's Pants", "new game");
        if (f_.Near(START_MAP, START_CHEST))
            for (const char* name : CLASS_CHEST_ITEMS) Item(name, std::string("class chest:") + name);
        // The amulet found while its quest is given finishes it and gives the next.
        if (f_.Has("Strange Amulet") && f_.Quest(2, 1)) {
            // Both values are recorded beside the 1 already there, so conditions asking for the
            // quest while it is still open keep holding.
            Quest(2, 9);
            Quest(3, 1);
        }
        // Offering or selling Farwick the bar.
        if (f_.Has("Bar of Mithril") && f_.merchants.count("farwick")) {
            Quest(4, 2);
            Quest(4, 9);
        }
        if (f_.Has("Antique Sextant") && !f_.merchants.empty()) Quest(11, 9);
        // -1 is the value that kill_quest records too, so both ways of ending a quest satisfy the
        // same conditions.
        if (f_.Has("Potion of Absolute Restoration") && !f_.merchants.empty() && f_.Quest(18, 1)) Quest(18, -1);
        if (f_.Has("Ceramic Crucible") && f_.Quest(24, 1)) Quest(24, -1);
        if (f_.Count("Hive Larvae") >= 10) Quest(66, 2);
        // The unlocked objects that finish quests on their maps.
        const struct {
            const char* map;
            int tile, quest;
        } objects[] = {{"34", 6958, 23}, {"to", 3472, 52}, {"goblin_cit_l1", 6742, 59}};
        for (const auto& o : objects) {
            bool found = false;
            if (Usable_Object(o.map, o.tile, found) && f_.Quest(o.quest, 1)) Quest(o.quest, 9);
        }
        // The alembic works once the four reagents can be laid into it.
        bool found = false;
        if (Usable_Object("14_basement", 4215, found) && f_.Has("Bromine") && f_.Has("Ambergris") &&
            f_.Has("Ectoplasm") && f_.Has("Mercury"))
            Quest(26, 2);
        // The story texts of arriving in Crakamir.
        if (f_.maps.count("51")) f_.stories.insert(51);
        if (f_.maps.count("52")) f_.stories.insert(52);
        // The guards' deaths count up; the sixteenth ends the game.
        if (f_.Quest(60, GUARDS)) f_.events.insert(11);
    }

    // Runs last, so the stops it adds are flooded by the next round's Walk. Arrive still demands
    // that the stop's tile is free.
    void QuickTravel() {
        for (const QuickTravelStop& s : Quick_Travel_Stops)
            if (f_.quick_travel.count(s.number)) Arrive(s.map, {s.tile});
    }

    // The test is a plain function pointer, so a lambda passed here cannot capture anything.
    bool Any_Item(bool (*test)(const SheetItem&)) const {
        for (const auto& [name, item] : w_.items)
            if (test(item) && f_.Has(name)) return true;
        return false;
    }

    // A numbered event: its work, and whether the script goes on.
    bool Event(int n, const Context& c) {
        // Recorded before the demands are checked: an event counts as come to even when the player
        // lacks what it asks for. The result only tells Run whether to go on with the script.
        f_.events.insert(n);
        switch (n) {
        case 1:
            return f_.Has("Potion of Ogre Strength") &&
                   (f_.Has("Healing Elixir I") || f_.Has("Healing Elixir II") || f_.Has("Healing Elixir III"));
        case 3:
            return f_.Has("Ash") && f_.Has("Apple") &&
                   Any_Item([](const SheetItem& i) { return i.category == IC_RING; }) &&
                   Any_Item([](const SheetItem& i) { return i.category == IC_WEAPON && i.skill_req == 19; });
        case 4:
            if (f_.Has("Gold Goblin Key") && f_.Has("Blue Goblin Key") && f_.Has("Green Goblin Key") &&
                f_.Has("Red Goblin Key")) {
                Quest(55, 9);
                return true;
            }
            return false;
        case 5:
            return f_.Has("Torch");
        case 7:
            // This event sets off a chain: the death script records 2 for quest 57 and calls event
            // 9, which records 1 to 16 for quest 60, and Hooks then adds event 11.
            Quest(56, 9);
            Meet(89, c.map);
            Death(89, CHANCELLOR_DEATH, {c.map, 10229, "event7:89", true});
            return true;
        case 9:
            // Fixed keys stand for the sixteen deaths, so running the event again adds no steps.
            for (int g = 0; g < GUARDS; ++g) f_.steps[60].insert("event9:" + std::to_string(g));
            for (int v = 1; v <= GUARDS; ++v) Quest(60, v);
            return false;
        case 10:
            return f_.Count("Easter Egg") >= 3;
        case 12:
        case 15:
            return true;
        case 14:
            Quest(67, 2);
            return true;
        case 16:
            Quest(67, 3);
            return false;
        default:
            return false; // 2, 13, 17, 20 do their work and end; 6, 8, 11 end the game
        }
    }

    // Goes through a script once, recording what its commands could do; a condition that cannot
    // hold ends the rest of it. The context is taken by value because travel commands change its
    // map, which must not reach the caller. Missing arguments read as an empty text or 0.
    void Run(const std::string& script, Context c) {
        const std::vector<ScriptToken> tokens = Tokenize_Script_Marked(script);
        const auto arg = [&](std::size_t i) { return i < tokens.size() ? tokens[i].text : std::string(); };
        const auto num = [&](std::size_t i) { return std::atoi(arg(i).c_str()); };
        for (std::size_t i = 0; i < tokens.size();) {
            const std::string& word = tokens[i].text;
            const int args = Script_Keyword_Args(word);
            if (args < 0) {
                ++i;
                continue;
            }
            // The token's position tells apart two gifts of the same item in one script, and stays
            // the same from round to round, so a rerun adds no new source.
            const std::string here = c.source + "#" + std::to_string(i);
            const std::size_t a = i + 1;
            if (word == "cond_item" || word == "remove_item") {
                // remove_item only asks for the item and takes nothing away, since another course
                // of play could have kept it.
                if (!f_.Has(arg(a))) return;
            } else if (word == "cond_quest") {
                if (!f_.Quest(num(a), num(a + 1))) return;
            } else if (word == "cond_not_quest") {
                if (!Other_Value(num(a), num(a + 1))) return;
            } else if (word == "cond_special") {
                if (!Event(num(a), c)) return;
            } else if (word == "quest") {
                Quest(num(a), num(a + 1));
            } else if (word == "kill_quest") {
                Quest(num(a), -1);
            } else if (word == "quest_step") {
                // The counter can go as high as the number of distinct places that step it: with
                // three such places the quest can hold 1, 2 and 3. A place run again counts once.
                std::set<std::string>& s = f_.steps[num(a)];
                s.insert(here);
                for (int v = 1; v <= static_cast<int>(s.size()); ++v) Quest(num(a), v);
            } else if (word == "give_item" || word == "drop_item" || word == "convert") {
                Item(arg(a), here);
            } else if (word == "rename_item") {
                if (f_.Has(arg(a))) Item(arg(a + 1), here);
            } else if (word == "map" || word == "map_port") {
                const std::string target = arg(a);
                const WorldMap* m = Map(target);
                bool moved = false;
                // Looks ahead as far as the next travel command. If a move_player follows, it sets
                // the arrival and the map's start cell is not seeded: "map 35" with "move_player
                // 4071" seeds 4071 alone. The map counts as reached either way.
                for (std::size_t j = a + 1; j < tokens.size(); ++j) {
                    if (tokens[j].text == "map" || tokens[j].text == "map_port") break;
                    if (tokens[j].text == "move_player") moved = true;
                }
                if (m) {
                    f_.maps.insert(target);
                    if (!moved) f_.seeds[target].insert(Tile_Of(m->file.Header.Start_X, m->file.Header.Start_Y));
                }
                // Later commands of this script, such as move_player or remove_barrier, now apply
                // to the target map.
                c.map = target;
            } else if (word == "move_player" || word == "port_to") {
                f_.seeds[c.map].insert(num(a));
            } else if (word == "rent_room") {
                f_.seeds[c.map].insert(num(a + 1));
            } else if (word == "toggle_port" || word == "remove_barrier" || word == "destroy_obj") {
                // Taken as opening the cell for good, even for a command that toggles, since the
                // open state is one the player can come to.
                f_.opened[c.map].insert(num(a));
            } else if (word == "activate_qt") {
                f_.quick_travel.insert(num(a));
                return; // the command ends its script
            } else if (word == "init_trade") {
                f_.merchants.insert(arg(a));
            } else if (word == "narrative") {
                if (c.narrative) f_.stories.insert(num(a));
            } else if (word == "learn_book") {
                Quest(num(a), 1); // the slot of a skill book read
            } else if (word == "book" || word == "notebox") {
                f_.books.insert(num(a));
            } else if (word == "trigger_talk") {
                // A conversation with someone of the map, wherever he stands.
                if (const WorldMap* m = Map(c.map))
                    for (const CreatureRecord& cr : m->creatures)
                        if (cr.ID == num(a)) Meet(cr.ID, c.map);
            } else if (word == "drop_ent") {
                Meet(num(a), c.map);
                // The creature is given no script, so only its kind's loot and the special case in
                // Death apply. Those texts hold no drop_ent, so the calls between Run and Death
                // come to an end.
                Death(num(a), "", {c.map, num(a + 1), here, true});
            }
            // Skips the arguments, so an item name or number is never taken for a command.
            i = a + static_cast<std::size_t>(args);
        }
    }
};

} // namespace

// The solver lives only for this call and the facts come back by value, so the result does not
// depend on its lifetime.
Facts Run_Fixpoint(const World& world) {
    return Solver(world).Solve();
}

std::string Describe(const Facts& f) {
    std::string out = "maps:";
    for (const std::string& m : f.maps) {
        // A map that was reached but has no walked entry is listed with 0 cells.
        int cells = 0;
        if (const auto it = f.walked.find(m); it != f.walked.end())
            for (const char c : it->second) cells += c;
        out += " " + m + " (" + std::to_string(cells) + " cells)";
    }
    out += "\nitems:";
    // The number after x counts distinct sources, not copies in a bag: a merchant adds one.
    for (const auto& [name, sources] : f.items)
        if (!sources.empty()) out += " \"" + name + "\" x" + std::to_string(sources.size());
    out += "\nquests:";
    for (const auto& [q, values] : f.quests) {
        out += " ";
        out += std::to_string(q);
        out += "=";
        // The set is in ascending order without repeats, so comparing with the last value drops
        // the final slash: values -1 and 1 of quest 18 print as 18=-1/1.
        for (const int v : values) out += std::to_string(v) + (v == *values.rbegin() ? "" : "/");
    }
    out += "\npersons:";
    for (const int p : f.persons) (out += " ") += std::to_string(p);
    out += "\nmerchants:";
    for (const std::string& k : f.merchants) (out += " ") += k;
    out += "\nevents:";
    for (const int e : f.events) (out += " ") += std::to_string(e);
    out += "\nstory blocks:";
    for (const int b : f.stories) (out += " ") += std::to_string(b);
    out += "\nbooks:";
    for (const int b : f.books) (out += " ") += std::to_string(b);
    out += "\nquick travel:";
    for (const int q : f.quick_travel) (out += " ") += std::to_string(q);
    return out + "\n";
}

} // namespace qv::reach
