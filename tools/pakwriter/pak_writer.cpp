/*
 * Lays out a pak archive in memory. Each entry is checked, then compressed by PackBlock. Version 1
 * writes each entry's header directly before its block, while version 1.1 gathers the headers in
 * one compressed table that comes before all blocks. Both start with the magic number, the version
 * and the entry count.
 */
#include "tools/pakwriter/pak_writer.h"

#include "resources/pak_vartype.h"
#include "resources/pakconsts.h"
#include "resources/pakfile.h"

#include <zlib.h>

#include <limits>

namespace qv::pakwriter {

namespace {

constexpr std::size_t kMaxSize = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());

// Appends the low 32 bits, lowest byte first: 258 becomes 02 01 00 00. Callers keep sizes within
// kMaxSize.
void PutInt(std::vector<std::uint8_t>& out, std::int64_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(u >> shift));
}

// Pads with zeros to `width`. CheckEntry must have passed the name first: a longer one would make
// the unsigned subtraction wrap round.
void PutName(std::vector<std::uint8_t>& out, const std::string& name, std::size_t width) {
    out.insert(out.end(), name.begin(), name.end());
    out.insert(out.end(), width - name.size(), 0);
}

void CheckEntry(const PakEntry& e, std::size_t width) {
    if (e.name.size() > width) throw PakWriteError(e.name + ": name longer than " + std::to_string(width) + " bytes");
    // The trimmed name must equal the given one, or the entry would be found under another name.
    if (TrimPakName(e.name) != e.name)
        throw PakWriteError("\"" + e.name + "\": a name may not begin or end with a space or control character");
    if (e.data.size() > kMaxSize) throw PakWriteError(e.name + ": larger than an archive entry can be");
}

std::int32_t KindOf(const PakEntry& e) {
    return e.var_type >= 0 ? e.var_type : GetVarType(e.name);
}

} // namespace

std::vector<std::uint8_t> ZlibCompress(const std::vector<std::uint8_t>& bytes, int level) {
    // compressBound is the worst case for this input; compress2 then sets `len` to the bytes
    // really used, and the buffer is cut to that.
    uLongf len = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<std::uint8_t> out(len);
    if (compress2(out.data(), &len, bytes.data(), static_cast<uLong>(bytes.size()), level) != Z_OK)
        throw PakWriteError("zlib could not compress a block");
    out.resize(len);
    if (out.size() > kMaxSize) throw PakWriteError("a compressed block is larger than an archive can hold");
    return out;
}

std::vector<std::uint8_t> ZlibCompress(const std::vector<std::uint8_t>& bytes) {
    return ZlibCompress(bytes, Z_DEFAULT_COMPRESSION);
}

std::vector<std::uint8_t> PackBlock(const std::vector<std::uint8_t>& bytes) {
    // With 1000 bytes stored, 900 deflated is kept (9000 <= 9000), while 901 falls back to the
    // stored stream.
    auto deflated = ZlibCompress(bytes);
    auto stored = ZlibCompress(bytes, 0);
    // Kept deflated only when it saves at least a tenth of the stored size.
    if (deflated.size() * 10 <= stored.size() * 9) return deflated;
    return stored;
}

std::vector<std::uint8_t> BuildPak(const std::vector<PakEntry>& entries, PakVersion version) {
    // Keeps the uncompressed table's size within a signed 32-bit integer.
    if (entries.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() / TTableItem::ITEM_SIZE))
        throw PakWriteError("too many entries for one archive");
    std::vector<std::uint8_t> out;
    PutInt(out, PAK_MAGIC);
    if (version == PakVersion::V1) {
        PutInt(out, PAK_VERSION_1);
        PutInt(out, static_cast<std::int64_t>(entries.size()));
        for (const auto& e : entries) {
            CheckEntry(e, PAK_V1_NAME_SIZE);
            const auto block = PackBlock(e.data);
            PutName(out, e.name, PAK_V1_NAME_SIZE);
            PutInt(out, KindOf(e));
            PutInt(out, static_cast<std::int64_t>(block.size()));
            PutInt(out, static_cast<std::int64_t>(e.data.size()));
            out.insert(out.end(), block.begin(), block.end());
        }
        return out;
    }

    std::vector<std::vector<std::uint8_t>> blocks;
    blocks.reserve(entries.size());
    for (const auto& e : entries) {
        CheckEntry(e, TTableItem::NAME_SIZE);
        blocks.push_back(PackBlock(e.data));
    }
    // Offset records where each block starts in the file, although the reader takes the
    // blocks in table order and never looks at it.
    std::vector<std::uint8_t> table;
    table.reserve(entries.size() * TTableItem::ITEM_SIZE);
    std::vector<std::uint8_t> packed_table;
    std::size_t offset = 0;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        PutInt(table, static_cast<std::int64_t>(blocks[k].size()));
        PutInt(table, 0); // patched below, once the table's own size is known
        PutInt(table, static_cast<std::int64_t>(entries[k].data.size()));
        PutInt(table, KindOf(entries[k]));
        PutName(table, entries[k].name, TTableItem::NAME_SIZE);
    }
    // The offsets depend on the compressed table's size, which depends on the offsets:
    // settle it by recompressing until the size stops changing.
    std::size_t table_size = 0;
    for (int round = 0; round < 8; ++round) {
        // The blocks begin after five 4-byte integers and the packed table. With a table of 80
        // bytes and blocks of 100 and 50, the offsets are 100 and 200.
        offset = 20 + table_size;
        for (std::size_t k = 0; k < entries.size(); ++k) {
            // The offset is the second integer of a record, hence 4 bytes in. This needs ITEM_SIZE
            // to equal the four integers plus NAME_SIZE, as the loop above writes them.
            const auto at = k * TTableItem::ITEM_SIZE + 4;
            const auto v = static_cast<std::uint32_t>(offset > kMaxSize ? 0 : offset);
            for (int b = 0; b < 4; ++b) table[at + b] = static_cast<std::uint8_t>(v >> (8 * b));
            offset += blocks[k].size();
        }
        packed_table = PackBlock(table);
        // An unchanged size means that the offsets just packed were worked out from the right
        // table size.
        if (packed_table.size() == table_size) break;
        table_size = packed_table.size();
    }
    if (offset > kMaxSize) throw PakWriteError("the archive would be larger than the format can address");

    PutInt(out, PAK_VERSION_1_1);
    PutInt(out, static_cast<std::int64_t>(entries.size()));
    PutInt(out, static_cast<std::int64_t>(packed_table.size()));
    PutInt(out, static_cast<std::int64_t>(table.size()));
    out.insert(out.end(), packed_table.begin(), packed_table.end());
    for (const auto& b : blocks) out.insert(out.end(), b.begin(), b.end());
    return out;
}

} // namespace qv::pakwriter
