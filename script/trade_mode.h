// The trade screen, as a script opens it. The dialogue and trade subsystem replaces this
// with its modal screen and the merchants' stock files; until then the merchant is named and
// the screen closes at once.
#pragma once

#include <string>

namespace qv {

// Whether the key names one of the ten merchants, compared exactly, letter case included.
bool Merchant_Key(const std::string& key);

// The trade screen of the merchant of that key until the player leaves it. Always 0.
int Trade_Mode(const std::string& key);

} // namespace qv
