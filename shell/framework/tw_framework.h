// Small utilities nearly every part of the game calls: bit flags, one-decimal numbers,
// the panel shadow, dice, and the game's text-to-number rules.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// Bit n of a 32-bit flag set; only the lowest five bits of n count (33 is bit 1, -1 bit 31).
int CheckBit(int value, int bit);
void SetBit(int& value, int bit);
void ClearBit(int& value, int bit);
void ToggleBit(int& value, int bit);

// A number as text with one decimal, rounded half up on the hundredths ("0.0" below 0.05).
std::string round(double d);

// The five-ring black halo around the rectangle of columns x..x+w and rows y..y+h.
// Leaves the colour white and the alpha 1.
void GUI_SHADE(int x, int y, int w, int h);

// Sum of n random integers from min to max inclusive (0 and no draw for n <= 0).
int RollDice(int n, int min, int max);

// Window utilities of other systems: they do nothing here.
inline int CenterWindow() {
    return 0;
}
inline int SetCornerIcon() {
    return 0;
}
inline int ccDetectVista() {
    return 0;
}

// The game's text-to-integer rule: leading white space skipped, an optional sign, then
// decimal digits, or "$" and hexadecimal digits, or "%" and binary digits, up to the first
// character that does not fit; built in 32-bit two's complement (wrapping), the sign
// applied last; no digits gives 0.
std::int32_t ToInt(std::string_view text);
// The standard decimal conversion to a double, reading as far as the text forms a number
// (optional sign, digits, point, digits, exponent); 0.0 when it does not begin with one.
double ToDouble(std::string_view text);

// An integer scaled by one of the rules' fractional constants: the constant is the
// single-precision value (0.7 is 0.699999988), the product is formed in double precision
// and truncated toward zero, so Scale(10, 0.7f) is 6 and Scale(10, 0.9f) is 8. Results
// beyond the int range are clamped to it.
int Scale(int value, float factor);

} // namespace qv
