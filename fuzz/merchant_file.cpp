// Feeds arbitrary bytes to the merchant file reader. Whatever the count or the records say,
// it must refuse or read at most 69 items, never crash, hang or allocate without bound; a
// file it reads must write out as a file that reads back to the same bytes.
#include "dialogue/merchant_stock.h"
#include "platform/stream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

plat::Bytes Written(const qv::TMerchantFile& file) {
    qv::TMerchant merchant;
    merchant.Gold = file.gold;
    for (std::size_t k = 0; k < file.items.size(); ++k) merchant.item[k + 1] = file.items[k];
    return qv::Merchant_File_Bytes(file.stamp, merchant);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = qv::Read_Merchant_File(plat::Bytes(data, data + size));
    if (!file) return 0;
    if (file->items.size() > static_cast<std::size_t>(qv::MERCHANT_LAST_STOCK)) std::abort();
    const plat::Bytes once = Written(*file);
    const auto back = qv::Read_Merchant_File(once);
    if (!back || back->stamp != file->stamp || back->gold != file->gold || Written(*back) != once) std::abort();
    return 0;
}
