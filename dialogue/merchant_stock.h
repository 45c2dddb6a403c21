// The stock of the merchant of the open trade screen, how a fresh stock is made from his
// list, and his merchant file, which carries stock and gold from one visit to the next.
#pragma once

#include "items/item.h"
#include "platform/stream.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv {

struct TMerchantRow;

inline constexpr int MERCHANT_SLOTS = 71;      // 0 and 70 stay empty
inline constexpr int MERCHANT_LAST_STOCK = 69; // items occupy 1 to 69

class TMerchant {
public:
    std::array<TItemPtr, MERCHANT_SLOTS> item{}; // null: an empty slot
    int Gold = 0;
    int ID_Level = 0;
    int LastDayInv = 0;
};

// The merchant of the open trade screen; null whenever none is open.
extern std::shared_ptr<TMerchant> Merchant;

// Fills slots from 1 on from the row's stock list, every item known (Rarity 1).
void Fill_Stock(TMerchant& merchant, const TMerchantRow& row);

// What a merchant file holds.
struct TMerchantFile {
    int stamp = 0;
    int gold = 0;
    std::vector<TItemPtr> items; // at most 69, in slot order
};

// The merchant file of a key in the working cache, and its name there.
std::string MerchantStockFile(const std::string& key);
std::string MerchantStockName(const std::string& key);

// The file's bytes read whole: nothing when the count lies outside 0 to 69, the bytes end
// early or run on past the last record, or a record is damaged.
std::optional<TMerchantFile> Read_Merchant_File(const plat::Bytes& bytes);
// Reads the file at path; nothing when it is missing or unreadable as above.
std::optional<TMerchantFile> Load_Merchant_File(const std::string& path);
// The merchant's ledger as the last visit left it: the one kept in memory while the cache
// refuses it, else his file in the cache; nothing as above.
std::optional<TMerchantFile> Open_Merchant_File(const std::string& key);

// The bytes of the merchant's file: the stamp, the count of his non-empty slots among 1 to
// 69, his gold, and those items' records in slot order.
plat::Bytes Merchant_File_Bytes(int stamp, const TMerchant& merchant);
// Writes them as the key's file in the cache, whole or not at all. False when the cache
// refuses them: they are kept in memory, where the next visit finds them, until a later
// write (his next visit's, or a save's) succeeds.
bool Save_Merchant_File(const std::string& key, int stamp, const TMerchant& merchant);

// The stamp written at closing for a stamp s read at opening (0 for no file).
int Closing_Stamp(int today, int s);
// Whether a stamp read at opening is stale on that day, so the merchant restocks.
bool Stock_Stale(int today, int s);

} // namespace qv
