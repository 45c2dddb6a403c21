/*
 * Turns a flat sequence of texts and numbers into Master_Spell and makes cast records from its
 * rows. Read_Spell_Table fills a local table through DataReader and moves it into place only after
 * "END", so a failed read changes nothing. Fetch_Spell copies a row's definition into a fresh
 * record, whose Skill_Req and Mana_Cost tell what a cast demands. The table must be read before
 * the first fetch, since an empty one yields null for every name.
 */
#include "magic/spell.h"

#include "magic/spell_data.h"
#include "shell/framework/tw_framework.h"

#include <algorithm>
#include <array>

namespace qv {

std::vector<std::shared_ptr<TSpell>> Master_Spell;
std::shared_ptr<TSpell> Casting_Spell;

namespace {

// School skill needed per casting level 1 to 6: one row for the easy spells, one for
// difficulty 3 and one for difficulty 5.
constexpr std::array<std::array<int, 6>, 3> SKILL_REQUIREMENT = {{
    {1, 3, 5, 7, 9, 11},
    {5, 8, 11, 14, 17, 20},
    {11, 15, 19, 23, 27, 31},
}};

// Reads a data sequence value by value; a text read where a number stands gives its
// decimal digits, a number read as text gives its decimal form.
class DataReader {
public:
    explicit DataReader(std::span<const SpellDatum> data) : data_(data) {}
    bool AtEnd() const { return next_ >= data_.size(); }
    // Neither read method checks for the end; the caller must test AtEnd or Remaining first.
    std::string ReadText() {
        const SpellDatum& d = data_[next_++];
        return d.text ? std::string(d.text) : std::to_string(d.number);
    }
    int ReadInt() {
        const SpellDatum& d = data_[next_++];
        return d.text ? static_cast<int>(ToInt(d.text)) : d.number;
    }
    std::size_t Remaining() const { return data_.size() - next_; }

private:
    std::span<const SpellDatum> data_;
    std::size_t next_ = 0;
};

} // namespace

int TSpell::Skill_Req(int level) const {
    // Difficulty 3 at level 4 takes row 1, column 3 and needs skill 14. A difficulty other than 3
    // or 5 uses the easy row.
    const int row = Difficulty == 3 ? 1 : Difficulty == 5 ? 2 : 0;
    const int column = std::clamp(level, 1, 6) - 1;
    return SKILL_REQUIREMENT[row][column];
}

int TSpell::Mana_Cost(int level) const {
    return Difficulty * level * 2;
}

std::shared_ptr<TSpell> TSpell::Fetch_Spell(const std::string& name, int level) {
    const std::size_t last = std::min<std::size_t>(Master_Spell.size(), MASTER_SPELL_ENTRIES);
    // Starts past the blank entry 0. Rows may be null when the data held fewer spells than the
    // table has room for.
    for (std::size_t i = 1; i < last; ++i) {
        const auto& row = Master_Spell[i];
        if (!row || row->Name != name) continue;
        auto spell = std::make_shared<TSpell>();
        spell->Realm = row->Realm;
        spell->Difficulty = row->Difficulty;
        spell->Range = row->Range;
        spell->Name = row->Name;
        spell->description = row->description;
        spell->Level = level;
        return spell;
    }
    return nullptr;
}

SpellTableResult Read_Spell_Table() {
    return Read_Spell_Table(Spell_Data);
}

SpellTableResult Read_Spell_Table(std::span<const SpellDatum> data) {
    SpellTableResult result;
    std::vector<std::shared_ptr<TSpell>> table(MASTER_SPELL_ENTRIES);
    table[0] = std::make_shared<TSpell>();
    DataReader in(data);
    int count = 0;
    for (;;) {
        if (in.AtEnd()) {
            result.error = "The spell data end after " + std::to_string(count) + " spells without \"END\".";
            return result;
        }
        std::string name = in.ReadText();
        if (name == "END") break;
        // Tested after "END", so a full table followed by its end mark is accepted.
        if (count == SPELL_TOTAL) {
            result.error = "The spell data hold more than " + std::to_string(SPELL_TOTAL) +
                           " spells; the spell table has no room for \"" + name + "\".";
            return result;
        }
        // The name is already consumed; realm, difficulty, range and description must still
        // follow.
        if (in.Remaining() < 4) {
            result.error = "The spell data end inside the record of \"" + name + "\".";
            return result;
        }
        auto spell = std::make_shared<TSpell>();
        spell->Name = std::move(name);
        spell->Realm = in.ReadInt();
        spell->Difficulty = in.ReadInt();
        spell->Range = in.ReadInt();
        spell->description = in.ReadText();
        // Incrementing first gives the first record number 1 and keeps entry 0 blank.
        table[++count] = std::move(spell);
    }
    Master_Spell = std::move(table);
    result.ok = true;
    return result;
}

} // namespace qv
