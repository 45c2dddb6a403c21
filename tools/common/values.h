// Parsers for the values of key=value words. Each refuses anything but the whole text in
// its form: no blanks, no trailing letters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv::tools {

// A whole decimal number with an optional minus sign ("12", "-3"); false on anything else.
bool ParseInt(std::string_view text, int& out);

// A decimal number with an optional sign and fraction ("0.25", "-3", "+1.5", ".5"), no
// exponent; false on anything else, and on infinity and not-a-number.
bool ParseFloat(std::string_view text, double& out);

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// "#rrggbb" in hexadecimal digits of either case; false on anything else.
bool ParseHexColour(std::string_view text, Rgb& out);

// The parts of a list between the separators, empty parts kept ("a,,b" gives three; "" one).
std::vector<std::string> SplitList(std::string_view text, char sep = ',');

} // namespace qv::tools
