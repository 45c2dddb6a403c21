/*
 * Builds a character from its text source. ParsePremade sets the starting values, hands each
 * record to Parser::Record, which picks the method for its kind, and lets Finish check for missing
 * records and derive the points. The record methods share one pattern: declare the keys, read them
 * with Keys::Read, then store values that passed Ranged. Faults are collected in `errors` and
 * parsing goes on, so one run shows many of them; the character is fit for use only when no error
 * was added.
 */
#include "tools/premade/premade_source.h"

#include "items/master_item.h"
#include "tools/common/keys.h"

#include <array>
#include <map>
#include <set>

namespace qv::tools {

namespace {

// The keys of the skills record, in skill order 1 to 24.
const std::array<const char*, 24> SKILL_KEYS = {
    "alchemy",       "divination", "elemental",       "light_armor",  "heavy_armor", "shields",
    "cartography",   "dodge",      "hide_in_shadows", "lore",         "meditation",  "mercantile",
    "move_silently", "pick_locks", "skullduggery",    "spot_hidden",  "survival",    "unarmed",
    "bludgeoning",   "bow",        "cleaving",        "short_bladed", "swords",      "thrown",
};
// The position decides the index: key i is stored in ATTRIBUTE[i + 1], and Finish relies on that
// order.
const std::array<const char*, 8> ATTRIBUTE_KEYS = {"str", "dex", "end", "spd", "int", "wis", "per", "conc"};

// The item category each equipment slot 71 to 84 takes; the pack and quick slots take any.
constexpr std::array<int, 15> SLOT_CATEGORY = {0, 2, 3, 4, 11, 5, 1, 6, 7, 8, 12, 12, 9, 10, 1};
// Also the base of SLOT_CATEGORY, whose entry 0 stands for this slot: slot 74 takes entry 4,
// category 11.
constexpr int GOLD_SLOT = 70;
constexpr int FIRST_EQUIPMENT = 71;
constexpr int LAST_EQUIPMENT = 84;
constexpr int LAST_SLOT = 92;
constexpr int HIGHEST_SPELL = 39;

std::string Blanks(std::string text) {
    for (char& c : text)
        if (c == '_') c = ' ';
    return text;
}

// The first entry whose Description matches exactly, or 0 for none, which Item treats as a fault.
// Empty table entries are passed over.
int Master_Index(const std::string& name) {
    for (int i = 2; i <= Total_Items && i < static_cast<int>(Master_Item.size()); ++i)
        if (Master_Item[static_cast<std::size_t>(i)] && Master_Item[static_cast<std::size_t>(i)]->Description == name)
            return i;
    return 0;
}

class Parser {
public:
    Parser(CharacterFile& f, Errors& errors) : f_(f), errors_(errors) {}

    void Record(const qv::tools::Record& r) {
        const std::string& kind = r.words[0];
        const bool repeatable = kind == "item" || kind == "quick";
        // The kind is noted before its record is parsed. A faulty record therefore still counts as
        // given, and Finish does not call it missing as well.
        if (!repeatable && !seen_.insert(kind).second) {
            r.Error(errors_, kind + ": given twice");
            return;
        }
        if (kind == "character")
            Character(r);
        else if (kind == "attributes")
            Attributes(r);
        else if (kind == "skills")
            Skills(r);
        else if (kind == "purse")
            Purse(r);
        else if (kind == "spells")
            Spells(r);
        else if (kind == "quick")
            Quick(r);
        else if (kind == "item")
            Item(r);
        else
            r.Error(errors_, "unknown kind of record: " + kind);
    }

    // Must run after the last record, since records may come in any order. With str 10, end 12,
    // int 8 and per 14, hit points are 2 * 12 + 10 = 34 and mana points 2 * 14 + 8 = 36.
    void Finish(std::string_view file) {
        for (const char* kind : {"character", "attributes", "skills"})
            if (!seen_.count(kind)) errors_.Add(std::string(file) + ": no " + kind + " record");
        const int str = f_.ATTRIBUTE[1], end = f_.ATTRIBUTE[3], intel = f_.ATTRIBUTE[5], per = f_.ATTRIBUTE[7];
        f_.GROSS_HP = 2 * end + str;
        f_.GROSS_MP = 2 * per + intel;
        f_.Current_HP = f_.GROSS_HP;
        f_.Current_MP = f_.GROSS_MP;
    }

private:
    // The key's number, which must lie in lo..hi; def when it is not given (a required key
    // left out is reported by Keys::Read) or is faulty.
    int Ranged(const Keys& k, std::string_view key, int def, int lo, int hi) {
        // The default is returned without a range check, so a caller may pass one outside lo..hi,
        // such as -1, to recognise a missing or faulty value.
        if (!k.Has(key)) return def;
        // Int reports a malformed number through `errors` alone; a grown count is how this method
        // notices, and it saves a second message about the range.
        const std::size_t before = errors_.Count();
        const int v = k.Int(key, def, errors_);
        if (errors_.Count() != before) return def;
        if (v < lo || v > hi) {
            errors_.Add(k.Message(std::string(key) + ": " + std::to_string(v) + " lies outside " + std::to_string(lo) +
                                  ".." + std::to_string(hi)));
            return def;
        }
        return v;
    }

    void Character(const qv::tools::Record& r) {
        KeySet set("character");
        for (const char* key : {"name", "sex", "origin", "axiom", "class"}) set.Require(key);
        set.Allow("portrait");
        const Keys k = Keys::Read(r, 1, set, errors_);
        f_.Name = Blanks(k.Text("name"));
        f_.Sex = Blanks(k.Text("sex"));
        f_.Origin = Blanks(k.Text("origin"));
        f_.Axiom = Blanks(k.Text("axiom"));
        f_.Class = Blanks(k.Text("class"));
        f_.Portrait = Ranged(k, "portrait", 0, 0, 6);
    }

    void Attributes(const qv::tools::Record& r) {
        KeySet set("attributes");
        for (const char* key : ATTRIBUTE_KEYS) set.Require(key);
        const Keys k = Keys::Read(r, 1, set, errors_);
        for (std::size_t i = 0; i < ATTRIBUTE_KEYS.size(); ++i)
            f_.ATTRIBUTE[i + 1] = Ranged(k, ATTRIBUTE_KEYS[i], 0, 1, 30);
    }

    void Skills(const qv::tools::Record& r) {
        KeySet set("skills");
        for (const char* key : SKILL_KEYS) set.Allow(key);
        // Skills are allowed rather than required, so one left out stands at 0.
        const Keys k = Keys::Read(r, 1, set, errors_);
        for (std::size_t i = 0; i < SKILL_KEYS.size(); ++i) f_.SKILL[i + 1] = Ranged(k, SKILL_KEYS[i], 0, 0, 20);
    }

    void Purse(const qv::tools::Record& r) {
        KeySet set("purse");
        set.Allow("gold").Allow("torches");
        const Keys k = Keys::Read(r, 1, set, errors_);
        f_.Gold = Ranged(k, "gold", 0, 0, 1000000);
        f_.Torches = Ranged(k, "torches", 0, 0, 99);
    }

    void Spells(const qv::tools::Record& r) {
        KeySet set("spells");
        set.Require("known");
        const Keys k = Keys::Read(r, 1, set, errors_);
        for (int n : k.IntList("known", errors_)) {
            if (n < 1 || n > HIGHEST_SPELL) {
                errors_.Add(k.Message("known: no spell " + std::to_string(n)));
                continue;
            }
            // A spell listed twice is simply marked again.
            f_.Spell[static_cast<std::size_t>(n)] = 1;
            // One spell numbered CHARACTER_EARLY_SPELLS or higher is enough to set the flag for
            // the whole character.
            if (n >= CHARACTER_EARLY_SPELLS) f_.Has_Late_Spells = true;
        }
    }

    void Quick(const qv::tools::Record& r) {
        KeySet set("quick");
        set.Require("slot").Require("spell").Require("level");
        const Keys k = Keys::Read(r, 1, set, errors_);
        const int slot = Ranged(k, "slot", -1, 0, CHARACTER_QUICK_SPELLS - 1);
        // -1 means that the slot was missing or faulty, which has been reported already; going on
        // would index with it.
        if (slot < 0) return;
        if (!quick_.insert(slot).second) {
            errors_.Add(k.Message("slot " + std::to_string(slot) + ": given twice"));
            return;
        }
        f_.Readied_Spell[static_cast<std::size_t>(slot)] = Blanks(k.Text("spell"));
        f_.Readied_Spell_Level[static_cast<std::size_t>(slot)] = Ranged(k, "level", 1, 1, 6);
    }

    void Item(const qv::tools::Record& r) {
        KeySet set("item");
        set.Require("slot").Require("name").Allow("quantity");
        const Keys k = Keys::Read(r, 1, set, errors_);
        const int slot = Ranged(k, "slot", -1, 1, LAST_SLOT);
        // Both faults have been reported by now; without a slot and a name there is nothing to
        // place.
        if (slot < 0 || !k.Has("name")) return;
        if (slot == GOLD_SLOT) {
            errors_.Add(k.Message("slot 70 holds the gold: give it in the purse record"));
            return;
        }
        // The slot counts as taken even if the item then proves faulty, so a second record for it
        // is still a duplicate.
        if (!items_.insert(slot).second) {
            errors_.Add(k.Message("slot " + std::to_string(slot) + ": given twice"));
            return;
        }
        const std::string name = Blanks(k.Text("name"));
        const int master = Master_Index(name);
        if (master == 0) {
            errors_.Add(k.Message("no master item is named \"" + name + "\""));
            return;
        }
        // A copy of its own, so the quantity set below belongs to this character's piece and not
        // to the master table.
        auto item = TItem::Copy_Master(master);
        if (slot >= FIRST_EQUIPMENT && slot <= LAST_EQUIPMENT &&
            item->Item_Category != SLOT_CATEGORY[static_cast<std::size_t>(slot - GOLD_SLOT)]) {
            errors_.Add(k.Message("\"" + name + "\" does not fit slot " + std::to_string(slot)));
            return;
        }
        // Only things that stack have a count; one of them is one piece.
        if (k.Has("quantity")) {
            if (item->Combinable == 0) {
                errors_.Add(k.Message("\"" + name + "\" does not stack: give each piece a slot of its own"));
                return;
            }
            // A count outside 1..999 is reported and becomes 1.
            item->Quantity = Ranged(k, "quantity", 1, 1, 999);
        } else if (item->Combinable != 0 && item->Quantity == 0) {
            item->Quantity = 1;
        }
        f_.Pack[static_cast<std::size_t>(slot)] = item;
    }

    CharacterFile& f_;
    Errors& errors_;
    std::set<std::string> seen_;
    std::set<int> quick_, items_;
};

} // namespace

CharacterFile ParsePremade(std::string_view text, std::string_view file, Errors& errors) {
    CharacterFile f;
    f.Alignment = 1;
    f.Current_Level = 1;
    f.Facing = 4;
    f.RoundsPerTurn = 1;
    // Pack is indexed by slot number, so CHARACTER_PACK_ENTRIES must be greater than LAST_SLOT.
    f.Pack.resize(CHARACTER_PACK_ENTRIES);
    // Each slot gets an empty item of its own instead of a null pointer; Item later replaces those
    // that are filled.
    for (auto& slot : f.Pack) slot = std::make_shared<TItem>();
    Parser parser(f, errors);
    for (const qv::tools::Record& r : ReadRecords(text, file)) parser.Record(r);
    parser.Finish(file);
    return f;
}

} // namespace qv::tools
