// TPakItem::GetText: the entry's bytes as text, honouring a byte-order mark.
#include "resources/pakitem.h"

#include <cstddef>
#include <cstdint>

namespace qv {

namespace {

// The game's text is one byte per character; what Latin-1 cannot hold is shown as "?".
void PutLatin1(std::string& out, std::uint32_t cp) {
    out.push_back(cp <= 0xFF ? static_cast<char>(cp) : '?');
}

std::string DecodeUtf8(const std::uint8_t* p, std::size_t n) {
    std::string out;
    out.reserve(n);
    std::size_t i = 0;
    while (i < n) {
        const std::uint8_t b = p[i];
        int more;
        std::uint32_t cp;
        if (b < 0x80) {
            out.push_back(static_cast<char>(b));
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            more = 1;
            cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            more = 2;
            cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            more = 3;
            cp = b & 0x07;
        } else {
            PutLatin1(out, 0xFFFD); // a stray continuation or invalid lead byte
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < more; ++k, ++j) {
            if (j >= n || (p[j] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (p[j] & 0x3F);
        }
        PutLatin1(out, ok ? cp : 0xFFFD);
        i = j; // a broken sequence resumes at the byte that broke it
    }
    return out;
}

std::string DecodeUtf16(const std::uint8_t* p, std::size_t n, bool big_endian) {
    std::string out;
    out.reserve(n / 2);
    // A surrogate pair stands for one character beyond Latin-1: one "?" for the pair.
    bool after_high = false;
    for (std::size_t i = 0; i + 1 < n; i += 2) {
        const std::uint32_t u = big_endian ? (p[i] << 8 | p[i + 1]) : (p[i + 1] << 8 | p[i]);
        if (u >= 0xDC00 && u <= 0xDFFF && after_high) {
            after_high = false;
            continue;
        }
        after_high = u >= 0xD800 && u <= 0xDBFF;
        PutLatin1(out, u);
    }
    return out;
}

} // namespace

std::string TPakItem::GetText() const {
    const std::uint8_t* p = Data->data();
    const std::size_t n = Data->size();
    if (n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) return DecodeUtf8(p + 3, n - 3);
    if (n >= 2 && p[0] == 0xFE && p[1] == 0xFF) return DecodeUtf16(p + 2, n - 2, true);
    if (n >= 2 && p[0] == 0xFF && p[1] == 0xFE) return DecodeUtf16(p + 2, n - 2, false);
    return GetString();
}

} // namespace qv
