// Building expected file bytes by hand in the format tests, and reading or writing them
// through the game's little-endian streams.
#pragma once

#include "platform/stream.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace qv::hand_bytes {

using Bytes = std::vector<std::uint8_t>;

inline void Add(Bytes& b, std::initializer_list<int> values) {
    for (int v : values) b.push_back(static_cast<std::uint8_t>(v));
}
// Text as it stands, without a line end.
inline void Add(Bytes& b, const std::string& text) {
    b.insert(b.end(), text.begin(), text.end());
}
// A text line: the text, then CR LF.
inline void Line(Bytes& b, const std::string& text) {
    Add(b, text);
    Add(b, {13, 10});
}
inline void Int(Bytes& b, std::uint32_t v) {
    Add(b, {static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF),
            static_cast<int>(v >> 24)});
}
inline void Zeros(Bytes& b, std::size_t n) {
    b.insert(b.end(), n, 0);
}
inline void Put_Int(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

inline Bytes Written(const std::function<void(plat::LEStream&)>& write) {
    auto buffer = std::make_shared<plat::BufferStream>();
    plat::LEStream out(buffer);
    write(out);
    return buffer->Data();
}

inline plat::LEStream Reader(const Bytes& bytes) {
    return plat::LEStream(std::make_shared<plat::MemoryStream>(std::make_shared<const Bytes>(bytes)));
}

} // namespace qv::hand_bytes
