/*
 * Turns the item sheet into the master table: each line has its keywords replaced by numbers, is
 * cut at the commas and becomes the item at the index of its line number, from 1. The finished
 * table and its count are put in place together, after the last line is accepted.
 */
#include "items/master_item.h"

#include "items/sheet_keywords.h"
#include "platform/stream.h"
#include "shell/framework/tw_framework.h"

namespace qv {

std::vector<std::shared_ptr<TItem>> Master_Item;
// Index of the last filled entry, not the size of Master_Item: loops run from 1 up to and
// including it, and entries beyond it are null.
int Total_Items = 0;

namespace {

// Scanning resumes after each match in the original text, so inserted text is never searched
// again. The word must not be empty, or the scan would never advance.
void ReplaceAll(std::string& text, std::string_view word, const std::string& by) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, from)) {
        out.append(text, from, at - from);
        out += by;
        from = at + word.size();
    }
    if (from == 0) return;
    out.append(text, from, std::string::npos);
    text = std::move(out);
}

} // namespace

// Matches are plain substrings, replaced in table order anywhere in the line, descriptions and
// scripts included. A keyword that begins a longer one must therefore stand after it in the
// tables.
std::string ConvertLine(std::string_view line) {
    std::string text(line);
    for (const auto& k : Category_Keywords) ReplaceAll(text, k.keyword, std::to_string(k.number));
    for (const auto& k : Skill_Keywords) ReplaceAll(text, k.keyword, std::to_string(k.number));
    return text;
}

// Field 0 is an empty filler so that columns count from 1: 1,"Dagger",2.5 gives four fields, with
// "Dagger" at index 2. Quotes are dropped without protecting a comma between them.
std::vector<std::string> Split_Sheet_Line(std::string_view line) {
    std::vector<std::string> fields(1);
    std::string current;
    for (const char c : line) {
        if (c == '"') continue;
        if (c == ',') {
            fields.push_back(std::move(current));
            current.clear();
        } else {
            current += c;
        }
    }
    fields.push_back(std::move(current));
    return fields;
}

// Columns missing from a short line read as empty text. Quantity has no column and stays 0.
std::shared_ptr<TItem> Item_From_Sheet_Fields(const std::vector<std::string>& fields) {
    auto field = [&](std::size_t k) -> const std::string& {
        // Static because the lambda returns a reference, which must outlive the call.
        static const std::string none;
        return k < fields.size() ? fields[k] : none;
    };
    auto number = [&](std::size_t k) { return static_cast<int>(ToInt(field(k))); };
    auto item = std::make_shared<TItem>();
    item->Item_Category = number(1);
    item->Description = field(2);
    item->Weight = ToDouble(field(3));
    item->Skill_Req = number(4);
    item->Rarity = number(5);
    item->Icon = number(6);
    item->Value = number(7);
    item->Combinable = number(8);
    item->Base_Damage = number(9);
    item->Base_AR = number(10);
    item->Attribute_Effected = number(11);
    item->Attribute_Mod = number(12);
    item->Skill_Effected = number(13);
    item->Skill_Mod = number(14);
    item->Max_HP_Mod = number(15);
    item->Max_Mana_Mod = number(16);
    item->ToHit_Mod = number(17);
    item->Damage_Mod = number(18);
    item->AR_Mod = number(19);
    item->Resistance = number(20);
    item->Effect = number(21);
    item->Script = field(22);
    return item;
}

SheetLoadResult Load_Master_Item_Sheet(const std::string& url) {
    SheetLoadResult result;
    plat::StreamPtr stream = plat::ReadStream(url);
    if (!stream) {
        result.error = "The item sheet " + url + " cannot be opened.";
        return result;
    }
    // Built aside and swapped in only when the whole sheet fits, so a refused sheet
    // leaves the table as it was.
    std::vector<std::shared_ptr<TItem>> table(MASTER_ITEM_ENTRIES);
    table[0] = std::make_shared<TItem>();
    int lines = 0;
    plat::LEStream in(stream);
    // The end test follows each line, so even an empty sheet makes one (blank) item.
    do {
        ++lines;
        // Tested before the store below, since lines is also the index written.
        if (lines >= MASTER_ITEM_ENTRIES) {
            result.error = "The item sheet " + url + " holds more than " + std::to_string(MASTER_ITEM_ENTRIES - 1) +
                           " lines; the master item table has no room for line " + std::to_string(lines) + ".";
            return result;
        }
        const std::vector<std::string> fields = Split_Sheet_Line(ConvertLine(in.ReadLine()));
        // The filler field 0 is not counted.
        if (static_cast<int>(fields.size()) - 1 > SHEET_MAX_FIELDS) {
            result.error = "Line " + std::to_string(lines) + " of the item sheet " + url + " holds " +
                           std::to_string(fields.size() - 1) + " fields; a line may hold at most " +
                           std::to_string(SHEET_MAX_FIELDS) + ".";
            return result;
        }
        table[lines] = Item_From_Sheet_Fields(fields);
    } while (!in.Eof());
    stream->Close();
    Master_Item = std::move(table);
    Total_Items = lines;
    result.ok = true;
    return result;
}

} // namespace qv
