/*
 * Checks a loaded game world against facts about what a player can reach and against rules read
 * from text files. Load_Rules reads those files; Check_World runs the claims of Checker one after
 * another, and each appends its findings to one shared list. The claims cover maps and their
 * borders, quests, events, fixed tiles, names used in scripts, special items and creature kinds.
 * Most read the given facts, but Dirachnid works out new ones for a world with some persons
 * silenced, so the given facts must come from Run_Fixpoint on the same world.
 */
#include "tools/reach/claims.h"

#include "items/item.h"
#include "persistence/formats/tile_codes.h"
#include "script/tokenizer.h"
#include "shell/name_tables.h"
#include "tools/common/records.h"
#include "tools/scriptcheck/script_check.h"
#include "world/map_model.h"

#include <algorithm>
#include <map>
#include <set>

namespace qv::reach {

Rules Load_Rules(const std::string& folder, const std::string& shown, std::vector<std::string>& errors) {
    Rules rules;
    std::string text;
    if (tools::ReadTextFile(folder + "/fixed_tiles.txt", text)) {
        for (const tools::Record& r : tools::ReadRecords(text, shown + "/fixed_tiles.txt")) {
            // FixedTiles reads the first three words without asking, so a shorter rule must not
            // get through.
            if (r.words.size() < 3) {
                errors.push_back(r.Message("a rule is MAP TILE WHAT [N]"));
                continue;
            }
            // The words are kept whole because those after the third mean different things: a
            // number for some rules, the opening tokens of a script for "usable".
            rules.fixed_tiles.push_back(r.words);
            rules.fixed_place.push_back({r.file, r.line});
        }
    } else
        errors.push_back(shown + "/fixed_tiles.txt:0: cannot be read");
    if (tools::ReadTextFile(folder + "/events.txt", text)) {
        for (const tools::Record& r : tools::ReadRecords(text, shown + "/events.txt")) {
            rules.events.push_back(std::atoi(r.words[0].c_str()));
            rules.event_place.push_back({r.file, r.line});
        }
    } else
        errors.push_back(shown + "/events.txt:0: cannot be read");
    if (tools::ReadTextFile(folder + "/maps.txt", text)) {
        for (const tools::Record& r : tools::ReadRecords(text, shown + "/maps.txt")) {
            rules.maps.push_back(r.words[0]);
            rules.map_place.push_back({r.file, r.line});
        }
    } else
        errors.push_back(shown + "/maps.txt:0: cannot be read");
    return rules;
}

namespace {

// Holds references only, so the world, the facts and the rules must outlive it.
struct Checker {
    const World& w;
    const Facts& f;
    const Rules& rules;
    std::vector<Finding> out;

    void Add(std::string key, Place where, std::string detail = "") {
        out.push_back({std::move(key), std::move(where), std::move(detail)});
    }

    // Null when no such map is shipped. The pointer leads into the world's own table, so it holds
    // as long as that table is unchanged.
    const WorldMap* Map(const std::string& stem) const {
        const auto it = w.maps.find(stem);
        return it == w.maps.end() ? nullptr : &it->second;
    }

    // ---- Step 1: the maps.

    void Maps() {
        // Catches a listed map that does not exist at all. One that exists but cannot be reached
        // is found by the next loop, which goes through the shipped maps whether listed or not.
        for (std::size_t i = 0; i < rules.maps.size(); ++i)
            if (!w.maps.count(rules.maps[i]))
                Add("map " + rules.maps[i] + " is not reached", rules.map_place[i], "it is not shipped");
        for (const auto& [stem, m] : w.maps)
            if (!f.maps.count(stem)) Add("map " + stem + " is not reached", m.source);
        for (const auto& [stem, m] : w.maps) {
            const MapHeader& h = m.file.Header;
            // Each side is paired with the opposite header field: the map to the north must name
            // this one as its southern neighbour.
            Neighbour(m, Side::North, h.Border_Map_North, "Border_Map_North", &MapHeader::Border_Map_South);
            Neighbour(m, Side::South, h.Border_Map_South, "Border_Map_South", &MapHeader::Border_Map_North);
            Neighbour(m, Side::West, h.Border_Map_West, "Border_Map_West", &MapHeader::Border_Map_East);
            Neighbour(m, Side::East, h.Border_Map_East, "Border_Map_East", &MapHeader::Border_Map_West);
            Portals(m);
        }
    }

    void Neighbour(const WorldMap& m, Side side, const std::string& other, const std::string& property,
                   std::string MapHeader::*back) {
        // An empty name means that the map has no neighbour on this side.
        if (other.empty()) return;
        // Indexed by the value of Side, so the order must follow that enumeration.
        const char* names[] = {"north", "south", "west", "east"};
        const std::string side_name = names[static_cast<int>(side)];
        const WorldMap* n = Map(other);
        if (!n) {
            Add("map " + m.stem + " has " + other + " to the " + side_name + ", which is not shipped",
                m.HeaderPlace(property));
            return;
        }
        // A border that does not lead back is reported, yet the cells are still compared below,
        // since that fault is separate.
        if (n->file.Header.*back != m.stem)
            Add("map " + m.stem + " has " + other + " to the " + side_name + ", but " + other + " does not lead back",
                m.HeaderPlace(property), "its header names \"" + n->file.Header.*back + "\"");
        // Each walkable cell of the edge band lands on a walkable cell of the neighbour.
        for (int t = 0; t < MAP_TILES; ++t) {
            // A negative result marks a cell from which this side is not crossed. It must be
            // tested first, because the arrival is then used as an index into the neighbour's
            // cells.
            const int arrival = Edge_Arrival(t, side);
            if (arrival < 0 || !Free_Cell(m.file.Cells[t]) || Free_Cell(n->file.Cells[arrival])) continue;
            Add("map " + m.stem + " edge cell " + std::to_string(t) + " has no walkable arrival on " + other,
                m.CellPlace(t), "arrival " + std::to_string(arrival));
        }
    }

    // For a portal record, Description is the stem of the target map and Description2 the arrival
    // tile. The checks cover a script that tries to gate the portal, a target that is not shipped
    // and an arrival cell that cannot be stood on.
    void Portals(const WorldMap& m) {
        for (std::size_t i = 0; i < m.file.Objects.size(); ++i) {
            const MapObject& o = m.file.Objects[i];
            // The tile must be valid before it may index the cells. Records on tiles of another
            // code are no portals and are skipped.
            if (!ValidTile(o.Tile) || m.file.Cells[o.Tile].Tile_Code != TCODE_PORTAL) continue;
            const Place at = m.At(m.object_line[i]);
            const std::string name = "portal " + m.stem + " " + std::to_string(o.Tile);
            // Looks for tokens that test a condition or take an item. The loop stops at the first,
            // so a portal yields one such finding however many tests its script holds.
            for (const std::string& token : Tokenize_Script(o.Script))
                if (token.starts_with("cond_") || token == "condition" || token == "remove_item") {
                    Add(name + " is gated by its script, but a code-6 portal always travels", at,
                        "make it a usable object whose script travels");
                    break;
                }
            const WorldMap* target = Map(o.Description);
            if (!target) {
                Add(name + " leads to " + o.Description + ", which is not shipped", at);
                // Without the target map there are no cells in which to check the arrival.
                continue;
            }
            // With no tile given, the player arrives at the start position in the target's header.
            const int arrival = o.Description2.empty()
                                    ? Tile_Of(target->file.Header.Start_X, target->file.Header.Start_Y)
                                    : std::atoi(o.Description2.c_str());
            if (!ValidTile(arrival) || !Free_Cell(target->file.Cells[arrival]))
                Add(name + " arrives on a cell of " + o.Description + " the player cannot stand on", at,
                    "arrival " + std::to_string(arrival));
        }
    }

    // ---- Step 3: what must hold.

    void Quests() {
        // Each quest that has a journal text must be able to take the values 1 and 9. A quest with
        // a text needs an entry in quest_place too, because `at` throws when there is none.
        for (const auto& [q, text] : w.quest_texts) {
            const Place at = w.quest_place.at(q);
            if (!f.Quest(q, 1)) Add("quest " + std::to_string(q) + " never becomes 1", at);
            if (!f.Quest(q, 9)) Add("quest " + std::to_string(q) + " never reaches 9", at);
        }
    }

    void Events() {
        for (std::size_t i = 0; i < rules.events.size(); ++i)
            if (!f.events.count(rules.events[i]))
                Add("event " + std::to_string(rules.events[i]) + " has no reachable trigger", rules.event_place[i]);
    }

    // Returns the first object record on the tile, or null. `at` changes only when one is found,
    // so otherwise the caller's place stands.
    const MapObject* Record(const WorldMap& m, int tile, Place& at) const {
        for (std::size_t i = 0; i < m.file.Objects.size(); ++i)
            if (m.file.Objects[i].Tile == tile) {
                at = m.At(m.object_line[i]);
                return &m.file.Objects[i];
            }
        return nullptr;
    }

    void FixedTiles() {
        for (std::size_t i = 0; i < rules.fixed_tiles.size(); ++i) {
            const auto& r = rules.fixed_tiles[i];
            const std::string stem = r[0], what = r[2];
            const int tile = std::atoi(r[1].c_str());
            // The fourth word read as a number, or 0 when there is none. FixedFault uses it as a
            // creature kind, a decal or a quest number, depending on the rule.
            const int n = r.size() > 3 ? std::atoi(r[3].c_str()) : 0;
            std::string key = "fixed tile";
            // The key repeats the whole rule: "cave 512 chest" becomes "fixed tile cave 512
            // chest", which keeps two rules for one tile apart.
            for (const std::string& word : r) key += " " + word;
            const WorldMap* m = Map(stem);
            if (!m) {
                Add(key, rules.fixed_place[i], "map " + stem + " is not shipped");
                continue;
            }
            // The starting place is the cell itself; FixedFault moves it to the line of the object
            // or creature when it finds one there.
            Place at = m->CellPlace(tile);
            // The words from the fourth on, which is nothing for a rule of three words.
            const std::vector<std::string> opening(r.begin() + std::min<std::ptrdiff_t>(3, r.size()), r.end());
            const std::string fault = FixedFault(*m, tile, what, n, opening, at);
            if (!fault.empty()) Add(key, at, fault);
        }
    }

    // Returns the reason why the rule does not hold, or an empty string when it does. "walkable"
    // and "creature" are settled from the cell and the creatures; the rules after them need an
    // object record on the tile.
    std::string FixedFault(const WorldMap& m, int tile, const std::string& what, int n,
                           const std::vector<std::string>& opening, Place& at) const {
        if (!ValidTile(tile)) return "no such tile";
        const MapCell& cell = m.file.Cells[tile];
        if (what == "walkable") {
            if (!Free_Cell(cell)) return "the cell is no floor the player walks";
            // The way is tested only on a map that is reached. An unreached map is already a
            // finding of Maps, and its tiles would merely repeat it.
            if (f.maps.count(m.stem) && !f.Walked(m.stem, tile)) return "no way leads there";
            return "";
        }
        if (what == "creature") {
            // The first creature on the tile decides, be it the right kind or not.
            for (std::size_t i = 0; i < m.creatures.size(); ++i)
                if (Tile_Of(m.creatures[i].X, m.creatures[i].Y) == tile) {
                    at = m.At(m.creature_line[i]);
                    return m.creatures[i].ID == n ? "" : "kind " + std::to_string(m.creatures[i].ID) + " stands there";
                }
            return "no creature stands there";
        }
        // From here on `at` points to the object's own line. A missing record ends the check
        // before the name of the rule is looked at.
        const MapObject* o = Record(m, tile, at);
        if (!o) return "no object record";
        const int code = cell.Tile_Code;
        if (what == "record") return "";
        if (what == "chest") return code == TCODE_CHEST ? "" : "tile code " + std::to_string(code) + ", not a chest";
        if (what == "container")
            return code == TCODE_CONTAINER || code == TCODE_CHEST || code == TCODE_REMAINS || code == TCODE_LOOT
                       ? ""
                       : "tile code " + std::to_string(code) + " holds no items";
        if (what == "usable") {
            if (code == TCODE_PORTAL) return "a code-6 portal, which always travels";
            // The script must begin with the very tokens of the rule. For "cave 512 usable
            // cond_item Rope" these are cond_item and Rope. The length is compared first, since
            // std::equal would otherwise read past a shorter script; a rule without opening words
            // accepts any script.
            const auto tokens = Tokenize_Script(o->Script);
            if (tokens.size() < opening.size() || !std::equal(opening.begin(), opening.end(), tokens.begin()))
                return "its script does not open with the test that gates it";
            return "";
        }
        if (what == "breakable") return o->Condition > 0 ? "" : "Condition 0 cannot be broken";
        if (what == "sconce") {
            if (code != TCODE_SCONCE) return "tile code " + std::to_string(code) + ", not a sconce";
            return cell.Obj_Decal == n ? "" : "decal " + std::to_string(cell.Obj_Decal);
        }
        if (what == "slider") {
            if (o->Lock != 99) return "lock " + std::to_string(o->Lock) + ", not a slider lock";
            // Here n is the quest whose journal text has to tell the player the pin. With Value
            // 417 the text must contain "pin 417".
            const auto text = w.quest_texts.find(n);
            const std::string pin = std::to_string(o->Value);
            if (text == w.quest_texts.end() || text->second.find("pin " + pin) == std::string::npos)
                return "the journal text of quest " + std::to_string(n) + " does not give pin " + pin;
            return "";
        }
        return "unknown rule \"" + what + "\"";
    }

    // Every script of the world, with its place.
    std::vector<scriptcheck::ScriptSource> Scripts() const {
        // Gathers the scripts of objects, creatures, dialogue answers, items, story blocks and
        // books, leaving out empty ones. The list is built anew at each call, so callers that need
        // it repeatedly keep the result.
        std::vector<scriptcheck::ScriptSource> s;
        for (const auto& [stem, m] : w.maps) {
            for (std::size_t i = 0; i < m.file.Objects.size(); ++i)
                if (!m.file.Objects[i].Script.empty())
                    s.push_back({m.source.file, m.At(m.object_line[i]).line, m.file.Objects[i].Script});
            for (std::size_t i = 0; i < m.creatures.size(); ++i)
                if (!m.creatures[i].Script.empty())
                    s.push_back({m.source.file, m.At(m.creature_line[i]).line, m.creatures[i].Script});
        }
        for (const auto& [id, tree] : w.trees)
            for (const TreeBranch& b : tree)
                if (!b.branch.Script.empty()) s.push_back({b.place.file, b.place.line, b.branch.Script});
        for (const auto& [name, item] : w.items)
            if (!item.script.empty()) s.push_back({item.place.file, item.place.line, item.script});
        for (const auto* texts : {&w.story, &w.books})
            for (const auto& [n, b] : *texts)
                if (!b.script.empty()) s.push_back({b.place.file, b.place.line, b.script});
        return s;
    }

    void AddText(const std::string& message) {
        // "FILE:LINE: reason" into its parts.
        const std::size_t a = message.find(':');
        const std::size_t b = a == std::string::npos ? a : message.find(':', a + 1);
        // A message without two colons is kept whole as the reason, with an empty place.
        if (b == std::string::npos) {
            Add("name: " + message, {});
            return;
        }
        Add("name: " + message.substr(b + 2),
            {message.substr(0, a), std::atoi(message.substr(a + 1, b - a - 1).c_str())});
    }

    // First collects the names that exist, then goes through the places that use one. The order
    // matters: the items gain names from scripts before the first script is checked.
    void Names() {
        scriptcheck::ScriptNames names;
        for (const auto& [name, item] : w.items) names.items.insert(name);
        for (const auto& [stem, m] : w.maps) names.maps.insert(stem);
        // Script names are compared without the ending, so its four characters are cut off here;
        // files of another type are left out.
        for (const std::string& s : w.sounds)
            if (s.ends_with(".wav")) names.sounds.insert(s.substr(0, s.size() - 4));
        names.pictures = w.pictures;
        for (const auto& [n, b] : w.story) names.story_blocks.insert(n);
        for (const auto& [n, b] : w.books) names.book_blocks.insert(n);
        names.map_effects = scriptcheck::Map_Effect_Names();
        for (const std::string_view e : EFFECT_DESCRIPTION)
            if (!e.empty()) names.status_effects.emplace(e);
        const auto scripts = Scripts();
        // The third token of rename_item is a name that an item may come to bear. This needs a
        // pass of its own, since a script early in the list may use a name that a later one
        // creates.
        for (const auto& s : scripts) {
            const auto tokens = Tokenize_Script(s.script);
            for (std::size_t i = 0; i + 2 < tokens.size(); ++i)
                if (tokens[i] == "rename_item") names.items.insert(tokens[i + 2]);
        }
        for (const auto& s : scripts) {
            for (const std::string& fault : scriptcheck::Check_Script(s, names)) AddText(fault);
            // The names the script check leaves to others: merchants and creature kinds.
            const auto tokens = Tokenize_Script_Marked(s.script);
            // The marked tokens also tell whether a word was quoted, which the test for map stems
            // below needs. Each command is looked at together with the token after it, so the loop
            // ends one short.
            for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
                const Place at{s.file, s.line};
                if (tokens[i].text == "init_trade" && !w.merchants.count(tokens[i + 1].text))
                    Add("name: no merchant is keyed \"" + tokens[i + 1].text + "\"", at);
                if (tokens[i].text == "drop_ent" && !w.kinds.count(std::atoi(tokens[i + 1].text.c_str())))
                    Add("name: no creature kind " + tokens[i + 1].text, at);
                // Map stems are small letters written bare, as the headers and files spell them.
                if ((tokens[i].text == "map_port" || tokens[i].text == "map") && tokens[i + 1].quoted)
                    Add("name: the map \"" + tokens[i + 1].text + "\" is written in parentheses", at);
            }
        }
        // An answer may ask for an item by the name a script gave it, since names.items holds
        // those too. The merchants' stock below is held against the sheet alone.
        for (const auto& [id, tree] : w.trees)
            for (const TreeBranch& b : tree)
                if (!b.branch.Item_Req.empty() && !names.items.count(b.branch.Item_Req))
                    Add("name: no item is named \"" + b.branch.Item_Req + "\"", b.place, "the answer's item test");
        for (const auto& [key, m] : w.merchants)
            for (const std::string& name : m.stock)
                if (!w.items.count(name))
                    Add("name: merchant " + key + " sells \"" + name + "\", which is on no sheet line", m.place);
        for (const auto& [stem, m] : w.maps) {
            const MapHeader& h = m.file.Header;
            // Headers may use capitals, but the lookup is made in small letters. Unlike the names
            // from scripts, this one is looked up with whatever ending it has.
            if (!h.AtmosSound.empty() && !w.sounds.count(Small_Letters(h.AtmosSound)))
                Add("name: map " + stem + " plays the ambience \"" + h.AtmosSound + "\", which is no sound",
                    m.HeaderPlace("AtmosSound"));
            // Both an empty name and "EMPTY" mean that the map has no background.
            if (!h.Parallax_Map_Name.empty() && h.Parallax_Map_Name != "EMPTY" &&
                !w.pictures.count(Small_Letters(h.Parallax_Map_Name)))
                Add("name: map " + stem + " shows the background \"" + h.Parallax_Map_Name + "\", which is no picture",
                    m.HeaderPlace("Parallax_Map_Name"));
            for (int k = 0; k < 2; ++k)
                if (!h.Music_Track_Name[k].empty() && !w.music.count(Small_Letters(h.Music_Track_Name[k])))
                    Add("name: map " + stem + " plays the track \"" + h.Music_Track_Name[k] + "\", which is no music",
                        m.HeaderPlace(k ? "Music_Track_2" : "Music_Track_1"));
            for (std::size_t i = 0; i < m.creatures.size(); ++i)
                if (!w.kinds.count(m.creatures[i].ID))
                    Add("name: no creature kind " + std::to_string(m.creatures[i].ID), m.At(m.creature_line[i]));
        }
    }

    // Where the world places an item: container slots and the scripts that give or drop it.
    std::vector<Place> Placed(const std::string& item) const {
        // Holds one place for each slot or command, so a container with the item in two slots
        // counts twice. UniqueItems takes the size of this list as the number in the world.
        std::vector<Place> at;
        for (const auto& [stem, m] : w.maps)
            for (std::size_t i = 0; i < m.file.Objects.size(); ++i)
                for (const auto& slot : m.file.Objects[i].Item)
                    if (slot && slot->Description == item) at.push_back(m.At(m.object_line[i]));
        const auto scripts = Scripts();
        for (const auto& s : scripts) {
            // A drop that Fallback recognises as standing in for a gift is not counted; the gift
            // itself is.
            const auto tokens = Tokenize_Script(s.script);
            for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
                if ((tokens[i] == "give_item" || tokens[i] == "drop_item") && tokens[i + 1] == item &&
                    !Fallback(scripts, tokens, i, item))
                    at.push_back({s.file, s.line});
        }
        return at;
    }

    // A keeper's death script may drop what his answer gives, guarded so that it drops the
    // item only while the quest the answer finishes is not done ("cond_not_quest Q 9" before
    // the drop, and "quest Q 9" in every script that gives it): the two never both hand it
    // over, so the drop is no second one in the world.
    static bool Fallback(const std::vector<scriptcheck::ScriptSource>& scripts, const std::vector<std::string>& tokens,
                         std::size_t at, const std::string& item) {
        if (tokens[at] != "drop_item") return false;
        std::string quest;
        // The guard has to lie wholly before the drop, and the last one found counts. In
        // "cond_not_quest 12 9 drop_item Rope" the quest is 12.
        for (std::size_t k = 0; k + 2 < at; ++k)
            if (tokens[k] == "cond_not_quest" && tokens[k + 2] == "9") quest = tokens[k + 1];
        if (quest.empty()) return false;
        bool given = false;
        for (const auto& other : scripts) {
            const auto t = Tokenize_Script(other.script);
            // Kept for each script separately: the gift and the end of the quest must stand in the
            // same script, in either order.
            bool gives = false, finishes = false;
            for (std::size_t k = 0; k + 1 < t.size(); ++k) {
                gives = gives || (t[k] == "give_item" && t[k + 1] == item);
                finishes = finishes || (k + 2 < t.size() && t[k] == "quest" && t[k + 1] == quest && t[k + 2] == "9");
            }
            // One script that gives the item without finishing the quest is enough to refuse: the
            // player could have the item while the guard still lets the drop happen.
            if (gives && !finishes) return false;
            given = given || gives;
        }
        // If no script gives the item, the drop is its real source and must be counted.
        return given;
    }

    void UniqueItems() {
        // `least` and `most` bound the number placed. The 1 << 30 for the larvae stands for no
        // upper limit, so ten or more will do.
        const struct {
            const char* name;
            int least, most;
            const char* wants;
        } unique[] = {
            {"Gold Goblin Key", 1, 1, "one in the world"},  {"Blue Goblin Key", 1, 1, "one in the world"},
            {"Green Goblin Key", 1, 1, "one in the world"}, {"Red Goblin Key", 1, 1, "one in the world"},
            {"Easter Egg", 3, 3, "three in the world"},     {"Hive Larvae", 10, 1 << 30, "ten in the world"},
            {"Crux of Ages", 1, 1, "one in the world"},
        };
        for (const auto& u : unique) {
            const auto item = w.items.find(u.name);
            const std::string name = u.name;
            if (item == w.items.end()) {
                // With no sheet line to point to, the finding names the start of the sheet, and
                // the remaining tests, which need the item's data, are skipped.
                Add("item " + name + " is on no sheet line", {"content/embedded/master_item_sheet.csv", 1});
                continue;
            }
            const std::vector<Place> at = Placed(name);
            const int n = static_cast<int>(at.size());
            // A shortage is reported at the item's sheet line, since there may be no placement to
            // name. A surplus is reported at the last placement found, which exists because n is
            // then at least 2.
            if (n < u.least)
                Add("item " + name + ": fewer than " + u.wants, item->second.place, std::to_string(n) + " placed");
            if (n > u.most) Add("item " + name + ": more than " + u.wants, at.back(), std::to_string(n) + " placed");
            if (item->second.rarity != 9)
                Add("item " + name + " can be made by random loot", item->second.place,
                    "rarity " + std::to_string(item->second.rarity) + ", not 9");
            if (item->second.combinable != 0)
                Add("item " + name + " stacks", item->second.place, "each one fills a slot of its own");
            for (const auto& [key, m] : w.merchants)
                if (std::find(m.stock.begin(), m.stock.end(), name) != m.stock.end())
                    Add("item " + name + " is sold by " + key, m.place);
        }
    }

    // What the world needs the player to keep: what an answer asks him to carry, what a
    // script tests for, takes or opens with, and what the events count. Such an item, one of
    // its kind, is refused by every merchant (a Value of 0 "looks important"), or a merchant
    // would take it and sell it away at his next restock; the ones that serve only an event's
    // count are quest items, whose drop is refused. Three are made to be sold: selling them is
    // their quest's own end.
    void KeptItems() {
        static const std::set<std::string> SOLD_BY_DESIGN = {"Antique Sextant", "Bar of Mithril",
                                                             "Potion of Absolute Restoration"};
        // Maps each needed item to the place that needs it. emplace keeps the first entry, so an
        // answer's test takes precedence over a script's.
        std::map<std::string, Place> needed;
        for (const auto& [id, tree] : w.trees)
            for (const TreeBranch& b : tree)
                if (!b.branch.Item_Req.empty()) needed.emplace(b.branch.Item_Req, b.place);
        for (const auto& s : Scripts()) {
            const auto tokens = Tokenize_Script(s.script);
            for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
                if (tokens[i] == "cond_item" || tokens[i] == "remove_item" || tokens[i] == "unlocked_with")
                    needed.emplace(tokens[i + 1], Place{s.file, s.line});
        }
        const std::set<std::string> counted = {"Gold Goblin Key", "Blue Goblin Key", "Green Goblin Key",
                                               "Red Goblin Key",  "Easter Egg",      "Hive Larvae"};
        // Added last and with an empty place. The empty file name therefore survives only for an
        // item that no answer or script asks for, and the message below then says "by an event's
        // count".
        for (const std::string& name : counted) needed.emplace(name, Place{});
        for (const auto& [name, why] : needed) {
            const auto item = w.items.find(name);
            // A name on no sheet line is the names claim's; one of many can be had again.
            if (item == w.items.end() || item->second.rarity != 9 || SOLD_BY_DESIGN.count(name)) continue;
            // A Value of 0 is what makes merchants refuse the item, so any other value is a
            // finding.
            if (item->second.value != 0)
                Add("item " + name + " can be sold", item->second.place,
                    "Value " + std::to_string(item->second.value) + ", not 0; needed " +
                        (why.file.empty() ? std::string("by an event's count") : "at " + why.Text()));
            // Applies to the counted items alone: the quest category is what prevents their being
            // dropped.
            if (counted.count(name) && item->second.category != IC_QUEST)
                Add("item " + name + " can be dropped", item->second.place,
                    "category " + std::to_string(item->second.category) + ", not " + std::to_string(IC_QUEST));
        }
    }

    void Kinds() {
        for (const auto& [stem, m] : w.maps) {
            if (stem == "ash") Add("map ash is shipped", m.source, "event 17 never travels there");
            // Every map test compares the stem exactly, and scripts reach commands lower-cased.
            if (Small_Letters(stem) != stem) Add("map " + stem + " has capitals in its stem", m.source);
            // These two kinds may exist in the world only through events, so a placed creature of
            // either is a finding.
            for (std::size_t i = 0; i < m.creatures.size(); ++i)
                if (m.creatures[i].ID == 17 || m.creatures[i].ID == 23)
                    Add("kind " + std::to_string(m.creatures[i].ID) + " is placed on map " + stem,
                        m.At(m.creature_line[i]), "the game makes it only through its events");
        }
    }

    // The toll's event never lets its script go on: the gang turns hostile before it, or the
    // threat of the answer is empty.
    void Toll() {
        for (const auto& s : Scripts()) {
            const auto tokens = Tokenize_Script(s.script);
            // Reset for each script: a change of mood in one script does not count for another.
            bool vidar = false, thugs = false;
            for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
                // Matches "npc_disp_change KIND 2", where 2 makes the kind hostile. Kinds 59 and
                // 78 both have to be turned.
                if (tokens[i] == "npc_disp_change" && i + 2 < tokens.size() && tokens[i + 2] == "2") {
                    vidar = vidar || tokens[i + 1] == "59";
                    thugs = thugs || tokens[i + 1] == "78";
                }
                // The flags hold only what came earlier in the script, so this tests the order as
                // well: a change that follows event 2 comes too late and is reported.
                if (tokens[i] == "cond_special" && tokens[i + 1] == "2" && !(vidar && thugs))
                    Add("the toll's answer turns nobody hostile before event 2", {s.file, s.line},
                        "\"npc_disp_change 59 2 ; npc_disp_change 78 2\" must come first");
            }
        }
    }

    // The Dirachnid's death kills every creature of its map (event 20), and the player may
    // slay Gramuk before he has spoken to anyone there: nobody whose answers a quest needs
    // may stand on Gramuk's map. Each person of it is taken away alone, then all together,
    // and the quests that no longer become 1 or reach 9 name him.
    void Dirachnid() {
        // If event 20 cannot be triggered, nobody is killed by it and there is nothing to check.
        if (!f.events.count(20)) return;
        for (const auto& [stem, m] : w.maps) {
            bool gramuk = false;
            std::vector<std::size_t> persons;
            for (std::size_t i = 0; i < m.creatures.size(); ++i) {
                const int id = m.creatures[i].ID;
                gramuk = gramuk || id == 87;
                // Only creatures with a dialogue tree can matter to a quest by their answers. Kind
                // 87, Gramuk himself, is left out of the persons and merely marks the map.
                if (id != 87 && w.trees.count(id)) persons.push_back(i);
            }
            if (!gramuk || persons.empty()) continue;
            std::set<std::pair<int, int>> named;
            // Tests each person alone and remembers which quest values were lost, so that the
            // joint test need not report them again.
            for (const std::size_t i : persons) {
                const std::set<std::pair<int, int>> lost = Lost_Without(stem, {i});
                named.insert(lost.begin(), lost.end());
                Report_Lost(stem, m, {i}, lost);
            }
            // With a single person the joint test would repeat the one just made.
            if (persons.size() < 2) continue;
            // Keeps what is lost only when all are gone. If two persons can each start the same
            // quest, removing either one loses nothing, but removing both does.
            std::set<std::pair<int, int>> together;
            for (const auto& q : Lost_Without(stem, persons))
                if (!named.count(q)) together.insert(q);
            Report_Lost(stem, m, persons, together);
        }
    }

    // The quest values (slot, 1 or 9) that the world reaches and no longer reaches once the
    // persons at these creature places of the map have fallen silent.
    std::set<std::pair<int, int>> Lost_Without(const std::string& stem, const std::vector<std::size_t>& at) const {
        // Works on a copy, because the world itself is read-only here and the other claims need it
        // whole.
        World silent = w;
        // Trees are keyed by kind, so this silences the kind wherever it stands. Erasing the same
        // kind twice does no harm.
        for (const std::size_t i : at) silent.trees.erase(w.maps.at(stem).creatures[i].ID);
        // Works out anew what can be reached in the changed world. Each call is a full run: a map
        // with three persons costs four of them.
        const Facts g = Run_Fixpoint(silent);
        std::set<std::pair<int, int>> lost;
        for (const auto& [q, text] : w.quest_texts)
            for (const int v : {1, 9})
                if (f.Quest(q, v) && !g.Quest(q, v)) lost.insert({q, v});
        return lost;
    }

    // `at` must hold at least one creature, since the first gives the finding its place. When
    // `lost` is empty, nothing is added.
    void Report_Lost(const std::string& stem, const WorldMap& m, const std::vector<std::size_t>& at,
                     const std::set<std::pair<int, int>>& lost) {
        std::string who;
        for (const std::size_t i : at) {
            const int id = m.creatures[i].ID;
            const auto name = w.kinds.find(id);
            if (!who.empty()) who += ", ";
            who += (name == w.kinds.end() ? "kind " : name->second + " (kind ") + std::to_string(id) +
                   (name == w.kinds.end() ? "" : ")");
        }
        // Reduces the pairs to quest numbers, so a quest that loses both 1 and 9 is reported once.
        std::set<int> quests;
        for (const auto& [q, v] : lost) quests.insert(q);
        for (const int q : quests)
            Add("event 20 kills " + who + " on " + stem + ", whom quest " + std::to_string(q) + " needs",
                m.At(m.creature_line[at.front()]), "the Dirachnid's death kills every creature of its map");
    }

    // A key that a lock of a reached map asks for comes to hand somewhere.
    void Keys() {
        for (const auto& [stem, m] : w.maps) {
            // Locks on a map that cannot be reached are passed over, since Maps already reports
            // the map.
            if (!f.maps.count(stem)) continue;
            for (std::size_t i = 0; i < m.file.Objects.size(); ++i) {
                const auto tokens = Tokenize_Script(m.file.Objects[i].Script);
                // The token after unlocked_with is the key's name, and the facts must say that the
                // player can come to hold it.
                for (std::size_t k = 0; k + 1 < tokens.size(); ++k)
                    if (tokens[k] == "unlocked_with" && !f.Has(tokens[k + 1]))
                        Add("key " + tokens[k + 1] + " of " + stem + " " + std::to_string(m.file.Objects[i].Tile) +
                                " comes to hand nowhere",
                            m.At(m.object_line[i]));
            }
        }
    }
};

} // namespace

// Runs the claims in a fixed order, which is also the order of the findings. None reads what
// another has found, so a new claim may be added at any point.
std::vector<Finding> Check_World(const World& world, const Facts& facts, const Rules& rules) {
    Checker c{world, facts, rules, {}};
    c.Maps();
    c.Quests();
    c.Events();
    c.FixedTiles();
    c.Names();
    c.UniqueItems();
    c.KeptItems();
    c.Kinds();
    c.Keys();
    c.Toll();
    c.Dirachnid();
    return c.out;
}

} // namespace qv::reach
