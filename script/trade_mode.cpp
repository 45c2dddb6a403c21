/*
 * Tells by exact comparison with a fixed list whether a key names a merchant; Trade_Mode ignores
 * its key and answers 0 at once.
 */
#include "script/trade_mode.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace qv {

namespace {

constexpr std::array<std::string_view, 10> MERCHANT_KEYS = {
    "abygale", "eeru", "erik", "farwick", "gamfari", "gunther", "krista", "porter", "siam", "vekkar",
};

} // namespace

bool Merchant_Key(const std::string& key) {
    return std::find(MERCHANT_KEYS.begin(), MERCHANT_KEYS.end(), key) != MERCHANT_KEYS.end();
}

int Trade_Mode(const std::string& /*key*/) {
    return 0;
}

} // namespace qv
