// The ten merchants of the world: the name each speaks under, his starting gold, what he
// buys and the list his stock is made from. The one place the merchant keys are named.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace qv {

// One entry of a stock list: an item by its exact name with a quantity, "RANDOM" with a
// count of random items of one inventory group, or "END".
struct TStockEntry {
    std::string_view name;
    int n;     // the quantity of a named item, the count of a random entry
    int group; // the inventory group of a random entry, 0 otherwise
};

struct TMerchantRow {
    std::string_view key; // as init_trade names him, compared exactly
    std::string_view Merchant_Name;
    int Start_Gold;
    int Buy_Group_1;
    int Buy_Group_2;            // 0: he buys one group only
    std::string_view Buy_Extra; // one more item he buys whatever its group; empty for none
    std::span<const TStockEntry> Merchant_Stock;
};

inline constexpr int MERCHANT_COUNT = 10;

// The rows in the order a key is tried.
std::span<const TMerchantRow> Merchant_Table();

// The row of the key, compared exactly, letter case included; null for a key of no merchant.
const TMerchantRow* Find_Merchant(std::string_view key);

// Whether the row buys an item of that inventory group and description.
bool Merchant_Buys(const TMerchantRow& row, int group, const std::string& description);

} // namespace qv
