/*
 * Turns the text of a single value into a number, a colour or a list of parts. The numeric parsers
 * share one pattern: std::from_chars, which ignores the locale, must succeed and must stop exactly
 * at the end of the text. They write to the caller's variable only after every test has passed, so
 * a refused text leaves it as it was.
 */
#include "tools/common/values.h"

#include <charconv>
#include <cmath>

namespace qv::tools {

bool ParseInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    const char* last = text.data() + text.size();
    int v = 0;
    // from_chars takes no leading blank or plus, and reports a number too large for int through
    // ec. "12x" parses as 12 but stops before the x, which the test of p catches.
    auto [p, ec] = std::from_chars(text.data(), last, v);
    if (ec != std::errc() || p != last) return false;
    out = v;
    return true;
}

bool ParseFloat(std::string_view text, double& out) {
    if (text.empty()) return false;
    const char* first = text.data();
    const char* last = first + text.size();
    // A leading plus is allowed, but not a plus before a minus ("+-3").
    if (*first == '+' && (++first == last || *first == '-')) return false;
    double v = 0;
    // The fixed format leaves an exponent unread, so "1e5" stops at the e and is refused. It still
    // accepts "inf" and "nan", hence the isfinite test.
    auto [p, ec] = std::from_chars(first, last, v, std::chars_format::fixed);
    if (ec != std::errc() || p != last || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool ParseHexColour(std::string_view text, Rgb& out) {
    if (text.size() != 7 || text[0] != '#') return false;
    const char* last = text.data() + 7;
    unsigned v = 0;
    // An unsigned target admits no minus sign. "#ff8000" gives 0xff8000, split below into 255, 128
    // and 0.
    auto [p, ec] = std::from_chars(text.data() + 1, last, v, 16);
    if (ec != std::errc() || p != last) return false;
    out = Rgb{static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>((v >> 8) & 255u),
              static_cast<std::uint8_t>(v & 255u)};
    return true;
}

std::vector<std::string> SplitList(std::string_view text, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(sep, start);
        // After a separator at the very end, start equals the size, and substr then gives the
        // empty last part.
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

} // namespace qv::tools
