/*
 * Independent helpers that share no state of their own: flag bits, one-decimal text, a drawn halo,
 * dice sums, text parsing and scaled integers. The arithmetic goes through unsigned or double
 * values wherever a plain int could overflow or lose bits.
 */
#include "shell/framework/tw_framework.h"

#include "platform/gfx.h"
#include "platform/sys.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace qv {

namespace {
std::uint32_t Mask(int bit) {
    // A shift by 32 or more is undefined, so the count is cut to 0 to 31 first.
    return 1u << (static_cast<unsigned>(bit) & 31u);
}
} // namespace

int CheckBit(int value, int bit) {
    // The unsigned shift brings in zeros, so bit 31 also reads as 1 and not as -1.
    return static_cast<int>((static_cast<std::uint32_t>(value) >> (static_cast<unsigned>(bit) & 31u)) & 1u);
}

void SetBit(int& value, int bit) {
    value = static_cast<int>(static_cast<std::uint32_t>(value) | Mask(bit));
}

void ClearBit(int& value, int bit) {
    value = static_cast<int>(static_cast<std::uint32_t>(value) & ~Mask(bit));
}

void ToggleBit(int& value, int bit) {
    value = static_cast<int>(static_cast<std::uint32_t>(value) ^ Mask(bit));
}

std::string round(double d) {
    // NaN fails the comparison too.
    if (!(d >= 0.05)) return "0.0";
    // Works on whole hundredths: 1.25 becomes 125, its last digit rounds it up to 135, and
    // dropping that digit leaves "1.3".
    const double scaled = d * 100.0;
    // Hundredths beyond a 32-bit int have no defined text; clamp rather than overflow.
    const std::int32_t x0 = scaled >= 2147483647.0 ? 2147483647 : static_cast<std::int32_t>(scaled);
    std::string s = std::to_string(x0);
    std::int32_t x = x0;
    // Adding 10 carries like any sum, so 996 turns into 1006 and prints "10.0". Within 10 of the
    // int limit the step is skipped.
    if (s.back() > '4' && x0 <= 2147483647 - 10) {
        x += 10;
        s = std::to_string(x);
    }
    // Two digits mean less than one whole: 15 gives "0.1".
    std::string whole = s.size() > 2 ? s.substr(0, s.size() - 2) : std::string("0");
    const char tenth = s.size() >= 2 ? s[s.size() - 2] : '0';
    return whole + "." + tenth;
}

void GUI_SHADE(int x, int y, int w, int h) {
    using namespace plat::gfx;
    SetColor(0, 0, 0);
    // The rings fade outward with alphas of about 0.7, 0.54, 0.38, 0.22 and 0.06.
    float a = 0.7f;
    for (int i = 1; i <= 5; ++i) {
        SetAlpha(a);
        const float l = static_cast<float>(x - i), t = static_cast<float>(y - i);
        const float r = static_cast<float>(x + w + i), b = static_cast<float>(y + h + i);
        DrawLine(l, t, r, t);
        // Each side starts one pixel past the corner just drawn, so a translucent corner is not
        // drawn twice.
        DrawLine(r, t + 1, r, b);
        DrawLine(r - 1, b, l, b);
        DrawLine(l, b - 1, l, t + 1);
        a -= 0.16f;
    }
    SetAlpha(1);
    SetColor(255, 255, 255);
}

int RollDice(int n, int min, int max) {
    int total = 0;
    for (int i = 1; i <= n; ++i) total += plat::sys::Rand(min, max);
    return total;
}

std::int32_t ToInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    unsigned base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i < text.size() && text[i] == '%') {
        base = 2;
        ++i;
    }
    std::uint32_t value = 0;
    for (; i < text.size(); ++i) {
        const int c = std::tolower(static_cast<unsigned char>(text[i]));
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else
            break;
        // In base 10 the letters a to f end the number here; in base 2 so does 2, so "%102" gives
        // 2.
        if (digit >= base) break;
        value = value * base + digit;
    }
    // Negating as unsigned wraps, so "-2147483648" comes out exact.
    if (negative) value = 0u - value;
    return static_cast<std::int32_t>(value);
}

double ToDouble(std::string_view text) {
    // strtod needs a terminating zero, which a string_view does not promise.
    const std::string s(text);
    const char* begin = s.c_str();
    // Skip what strtod would take as hexadecimal, infinity or NaN: the game's numbers are
    // plain decimals.
    const char* p = begin;
    while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
    const char* q = p;
    if (*q == '+' || *q == '-') ++q;
    if (!(std::isdigit(static_cast<unsigned char>(*q)) ||
          (*q == '.' && std::isdigit(static_cast<unsigned char>(q[1])))))
        return 0.0;
    // Only the leading zero counts, with its sign: "-0x1F" gives -0.0.
    if (q[0] == '0' && (q[1] == 'x' || q[1] == 'X')) return q == p ? 0.0 : (*p == '-' ? -0.0 : 0.0);
    char* end = nullptr;
    const double v = std::strtod(p, &end);
    return end == p ? 0.0 : v;
}

int Scale(int value, float factor) {
    const double product = static_cast<double>(value) * static_cast<double>(factor);
    // NaN fails both range tests below, and casting it to int is undefined.
    if (std::isnan(product)) return 0;
    if (product >= 2147483647.0) return 2147483647;
    if (product <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(product);
}

} // namespace qv
