/*
 * Turns a stock list into items in numbered slots and carries the slots and gold of a merchant
 * through a file. Merchant_File_Bytes writes the fields in the order in which Read_Merchant_File
 * takes them back, so the two must change together. Saving and opening go by the same name made
 * from the key, and the two day tests at the end work on the stamp stored with the goods.
 */
#include "dialogue/merchant_stock.h"

#include "dialogue/merchant_table.h"
#include "persistence/kept_cache_files.h"
#include "persistence/save_folder.h"

namespace qv {

std::shared_ptr<TMerchant> Merchant;

namespace {

// A merchant file of 69 records of sizeable scripts stays far below this; anything larger
// was not written by the game.
constexpr std::int64_t MERCHANT_FILE_LIMIT = 4 << 20;

// The cursor moves only when an item is placed, so a failed forging leaves no gap; past the last
// slot further items are dropped.
void Put(TMerchant& merchant, int& cursor, TItemPtr item) {
    if (!item || cursor > MERCHANT_LAST_STOCK) return;
    item->Rarity = 1;
    merchant.item[static_cast<std::size_t>(cursor++)] = std::move(item);
}

} // namespace

void Fill_Stock(TMerchant& merchant, const TMerchantRow& row) {
    int cursor = 1;
    for (const TStockEntry& e : row.Merchant_Stock) {
        if (e.name == "END") break;
        if (e.name == "RANDOM") {
            for (int i = 0; i < e.n; ++i) Put(merchant, cursor, TItem::Forge_Item("", e.group));
            continue;
        }
        const std::string name(e.name);
        // One item is forged first, because only a made item tells whether it combines. An entry
        // of 250 arrows becomes one stack in one slot if it does; if not, 250 separate objects are
        // forged and Put keeps those that fit.
        TItemPtr first = TItem::Forge_Item(name, 0);
        if (!first) continue;
        if (e.n > 1 && first->Combinable != 0) {
            first->Quantity = e.n;
            Put(merchant, cursor, std::move(first));
        } else {
            Put(merchant, cursor, std::move(first));
            for (int i = 1; i < e.n; ++i) Put(merchant, cursor, TItem::Forge_Item(name, 0));
        }
    }
}

std::string MerchantStockName(const std::string& key) {
    return key + ".mer";
}

std::string MerchantStockFile(const std::string& key) {
    return MapStateCache() + "/" + MerchantStockName(key);
}

std::optional<TMerchantFile> Read_Merchant_File(const plat::Bytes& bytes) {
    auto data = std::make_shared<const plat::Bytes>(bytes);
    plat::LEStream in(std::make_shared<plat::MemoryStream>(data));
    TMerchantFile file;
    try {
        file.stamp = in.ReadInt();
        const int n = in.ReadInt();
        if (n < 0 || n > MERCHANT_LAST_STOCK) return std::nullopt;
        file.gold = in.ReadInt();
        for (int k = 0; k < n; ++k) {
            auto item = std::make_shared<TItem>();
            item->Load_Item(in);
            // Only items stand in a merchant's slots: a nameless or uncategorised record
            // is no item the writer left there.
            if (item->Description.empty() || item->Item_Category < IC_WEAPON || item->Item_Category > IC_KEY)
                return std::nullopt;
            file.items.push_back(std::move(item));
        }
    } catch (const plat::StreamReadError&) {
        return std::nullopt;
    }
    if (in.Pos() != static_cast<std::int64_t>(bytes.size())) return std::nullopt;
    return file;
}

std::optional<TMerchantFile> Load_Merchant_File(const std::string& path) {
    const auto bytes = plat::LoadCheckedFile(path, MERCHANT_FILE_LIMIT);
    if (!bytes) return std::nullopt;
    return Read_Merchant_File(*bytes);
}

std::optional<TMerchantFile> Open_Merchant_File(const std::string& key) {
    // The copy in memory goes first, and if it cannot be read the file is not tried after it.
    if (const plat::Bytes* kept = Kept_Cache_File(MerchantStockName(key))) return Read_Merchant_File(*kept);
    return Load_Merchant_File(MerchantStockFile(key));
}

plat::Bytes Merchant_File_Bytes(int stamp, const TMerchant& merchant) {
    auto buffer = std::make_shared<plat::BufferStream>();
    plat::LEStream out(buffer);
    int n = 0;
    // The count precedes the records, so the slots are walked twice. Items in slots 1, 2 and 5
    // become three records without their slot numbers.
    for (int s = 1; s <= MERCHANT_LAST_STOCK; ++s)
        if (merchant.item[static_cast<std::size_t>(s)]) ++n;
    out.WriteInt(stamp);
    out.WriteInt(n);
    out.WriteInt(merchant.Gold);
    for (int s = 1; s <= MERCHANT_LAST_STOCK; ++s)
        if (const auto& item = merchant.item[static_cast<std::size_t>(s)]) item->Save_Item(out);
    return buffer->Data();
}

bool Save_Merchant_File(const std::string& key, int stamp, const TMerchant& merchant) {
    return Write_Cache_File(MerchantStockName(key), Merchant_File_Bytes(stamp, merchant));
}

// With s = 10 the stamp stays 10 through day 12 and becomes 13 on day 13. The sum is made in long
// long so that a large stamp cannot overflow.
int Closing_Stamp(int today, int s) {
    return static_cast<long long>(today) > static_cast<long long>(s) + 2 ? today : s;
}

// This limit lies one day beyond that of Closing_Stamp: with s = 10, day 13 is still fresh and day
// 14 is stale.
bool Stock_Stale(int today, int s) {
    return static_cast<long long>(today) > static_cast<long long>(s) + 3;
}

} // namespace qv
