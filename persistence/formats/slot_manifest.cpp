/*
 * Builds, searches, writes and reads the manifest of a slot. Entries stay sorted by name: Put
 * keeps that order, Find relies on it for its binary search, and Read_Manifest refuses a text that
 * breaks it. Reading is strict and all or nothing, so one bad line yields no manifest instead of a
 * partial one. Names cannot hold a blank or a line feed, which is what lets a line be split at its
 * blanks.
 */
#include "persistence/formats/slot_manifest.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

namespace qv {

namespace {

// Compared whole when read, so changing this text makes every manifest already written unreadable.
constexpr std::string_view HEADER = "quarneth slot manifest 1";
constexpr std::size_t NAME_MOST = 64;
// No file of a slot comes near it; the bound keeps the number's text short.
constexpr std::int64_t SIZE_MOST = std::int64_t{1} << 40;

bool Name_Char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}

// A decimal number as the writer writes it: digits only, no leading zero but for 0 itself.
std::optional<std::int64_t> Size_Of(std::string_view text) {
    // SIZE_MOST is 1099511627776, which has 13 digits, so a longer text is out of range before it
    // is parsed. A text such as "007" is refused for its leading zeros.
    if (text.empty() || text.size() > 13 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops quietly at the first character it cannot use: "12x" gives 12 with end
    // before the x, and the comparison of end refuses it.
    if (ec != std::errc() || end != text.data() + text.size() || v < 0 || v > SIZE_MOST) return std::nullopt;
    return v;
}

// Each digit shifts the value by four bits, so exactly eight fill the 32: "0000001f" gives 31.
// Capitals are refused because the writer uses lower case.
std::optional<std::uint32_t> Crc_Of(std::string_view text) {
    if (text.size() != 8) return std::nullopt;
    std::uint32_t v = 0;
    for (const char c : text) {
        int d = 0;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else
            return std::nullopt;
        v = (v << 4) | static_cast<std::uint32_t>(d);
    }
    return v;
}

std::optional<ManifestEntry> Entry_Of(std::string_view line) {
    const std::size_t a = line.find(' ');
    if (a == std::string_view::npos) return std::nullopt;
    const std::size_t b = line.find(' ', a + 1);
    // Exactly two blanks must stand in the line; a third makes it invalid.
    if (b == std::string_view::npos || line.find(' ', b + 1) != std::string_view::npos) return std::nullopt;
    ManifestEntry e;
    e.Name = std::string(line.substr(0, a));
    const auto size = Size_Of(line.substr(a + 1, b - a - 1));
    const auto crc = Crc_Of(line.substr(b + 1));
    if (!Manifest_Name(e.Name) || !size || !crc) return std::nullopt;
    e.Size = *size;
    e.Crc = *crc;
    return e;
}

} // namespace

// The pointer leads into Files, so a later Put may leave it dangling or showing another entry.
const ManifestEntry* SlotManifest::Find(const std::string& name) const {
    const auto it = std::lower_bound(Files.begin(), Files.end(), name,
                                     [](const ManifestEntry& e, const std::string& n) { return e.Name < n; });
    return it != Files.end() && it->Name == name ? &*it : nullptr;
}

void SlotManifest::Put(ManifestEntry entry) {
    // The first entry whose name is not less than the new one: either the entry to replace or the
    // place to insert before, so no sorting is needed afterwards.
    const auto it = std::lower_bound(Files.begin(), Files.end(), entry.Name,
                                     [](const ManifestEntry& e, const std::string& n) { return e.Name < n; });
    if (it != Files.end() && it->Name == entry.Name)
        *it = std::move(entry);
    else
        Files.insert(it, std::move(entry));
}

std::uint32_t File_Crc(const plat::Bytes& bytes) {
    // The starting value, which is also the result for an empty file. Each call below continues
    // from the previous value, so the parts give the same sum as one pass.
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes a length of 32 bits at a time.
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t part = std::min<std::size_t>(bytes.size() - done, 1u << 30);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + done), static_cast<uInt>(part));
        done += part;
    }
    return static_cast<std::uint32_t>(crc);
}

ManifestEntry Manifest_Entry(const std::string& name, const plat::Bytes& bytes) {
    return {name, static_cast<std::int64_t>(bytes.size()), File_Crc(bytes)};
}

bool Manifest_Name(const std::string& name) {
    if (name.empty() || name.size() > NAME_MOST || name == "." || name == ".." || name == MANIFEST_FILE) return false;
    return std::all_of(name.begin(), name.end(), Name_Char);
}

plat::Bytes Manifest_Bytes(const SlotManifest& manifest) {
    std::string text(HEADER);
    text += '\n';
    for (const ManifestEntry& e : manifest.Files) {
        // Eight digits and the closing zero byte; %08x pads with zeros, as Crc_Of needs the full
        // eight.
        char crc[9];
        std::snprintf(crc, sizeof crc, "%08x", static_cast<unsigned>(e.Crc));
        text += e.Name + ' ' + std::to_string(e.Size) + ' ' + crc + '\n';
    }
    return plat::Bytes(text.begin(), text.end());
}

std::optional<SlotManifest> Read_Manifest(const plat::Bytes& bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // With a line feed as the last character, the search in the loop finds one for every line, so
    // end is never npos.
    if (text.empty() || text.back() != '\n') return std::nullopt;
    SlotManifest m;
    std::size_t at = 0;
    bool header = true;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (header) {
            if (line != HEADER) return std::nullopt;
            header = false;
            continue;
        }
        auto e = Entry_Of(line);
        // In the order of the names, each once: anything else is no manifest the game wrote.
        if (!e || (!m.Files.empty() && !(m.Files.back().Name < e->Name))) return std::nullopt;
        m.Files.push_back(std::move(*e));
    }
    // A text of the header line alone gets here too and gives a manifest without files.
    return m;
}

} // namespace qv
