// The master item table: one item per line of the embedded item sheet, read once at
// start-up. Every item in play is a copy of one of its entries; the table never changes.
#pragma once

#include "items/item.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Entries of the table: 0 is a blank item, 1 to Total_Items the sheet's lines in order.
inline constexpr int MASTER_ITEM_ENTRIES = 405;
// A sheet line may hold at most this many fields (22 are read, a 23rd is ignored).
inline constexpr int SHEET_MAX_FIELDS = 23;
inline constexpr const char* MASTER_ITEM_SHEET_URL = "incbin::incbin/master_item_sheet.csv";

// Empty until the sheet is read; then MASTER_ITEM_ENTRIES entries, those above
// Total_Items holding no item.
extern std::vector<std::shared_ptr<TItem>> Master_Item;
// The number of sheet lines read: the highest filled index of Master_Item.
extern int Total_Items;

// The line with every category keyword, then every skill keyword, replaced by its number.
std::string ConvertLine(std::string_view line);

// The fields of one sheet line after conversion: every double quote dropped, every comma
// a split. Index 0 is unused, so field k is element k.
std::vector<std::string> Split_Sheet_Line(std::string_view line);

// An item made from a converted sheet line's fields 1 to 22.
std::shared_ptr<TItem> Item_From_Sheet_Fields(const std::vector<std::string>& fields);

struct SheetLoadResult {
    bool ok = false;
    // The reason a sheet was refused, naming the line where it applies.
    std::string error;
};

// Reads the item sheet at url into Master_Item and Total_Items. A sheet that cannot be
// opened, holds more lines than the table has room for, or a line with more fields than
// a line may hold is refused with a message, and the table stays as it was.
SheetLoadResult Load_Master_Item_Sheet(const std::string& url = MASTER_ITEM_SHEET_URL);

} // namespace qv
