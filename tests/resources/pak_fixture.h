// Archive bytes for the reader's tests: well-formed ones from the pak writer, and a raw
// builder for the broken and odd ones the writer refuses to make.
#pragma once

#include "platform/stream.h"
#include "resources/pakfile.h"
#include "tools/pakwriter/pak_writer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qvtest {

using plat::Bytes;

inline Bytes B(const std::string& s) {
    return Bytes(s.begin(), s.end());
}
inline std::string S(const Bytes& b) {
    return std::string(b.begin(), b.end());
}

// Appends little-endian fields, fixed-width names and blocks.
class Raw {
public:
    Raw& Int(std::int64_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int s = 0; s < 32; s += 8) bytes_.push_back(static_cast<std::uint8_t>(u >> s));
        return *this;
    }
    Raw& Name(const std::string& field, std::size_t width) {
        std::string f = field;
        f.resize(width, '\0');
        bytes_.insert(bytes_.end(), f.begin(), f.end());
        return *this;
    }
    Raw& Put(const Bytes& b) {
        bytes_.insert(bytes_.end(), b.begin(), b.end());
        return *this;
    }
    Raw& Header(std::int32_t version) { return Int(qv::PAK_MAGIC).Int(version); }
    const Bytes& Get() const { return bytes_; }
    std::size_t Size() const { return bytes_.size(); }

private:
    Bytes bytes_;
};

inline Bytes Z(const Bytes& b) {
    return qv::pakwriter::ZlibCompress(b);
}
inline Bytes Z(const std::string& s) {
    return Z(B(s));
}

// A version-1 entry: name field, kind, compressed block, stated real size.
inline void V1Entry(Raw& r, const std::string& name_field, std::int32_t kind, const Bytes& block, std::int64_t real) {
    r.Name(name_field, qv::PAK_V1_NAME_SIZE)
        .Int(kind)
        .Int(static_cast<std::int64_t>(block.size()))
        .Int(real)
        .Put(block);
}

// One record of a version-1.1 table.
struct Rec {
    std::int64_t size;
    std::int64_t offset;
    std::int64_t real;
    std::int32_t kind;
    std::string name_field;
};

inline Bytes TableBytes(const std::vector<Rec>& recs) {
    Raw t;
    for (const auto& r : recs) t.Int(r.size).Int(r.offset).Int(r.real).Int(r.kind).Name(r.name_field, 256);
    return t.Get();
}

// A whole version-1.1 archive from records and blocks, with the header's three integers
// as given (count < 0 etc. for broken ones).
inline Bytes V11(std::int64_t count, const Bytes& packed_table, std::int64_t table_real,
                 const std::vector<Bytes>& blocks) {
    Raw r;
    r.Header(qv::PAK_VERSION_1_1).Int(count).Int(static_cast<std::int64_t>(packed_table.size())).Int(table_real);
    r.Put(packed_table);
    for (const auto& b : blocks) r.Put(b);
    return r.Get();
}

// Entries given as (name, data) to the writer.
inline Bytes Pak(const std::vector<std::pair<std::string, std::string>>& entries,
                 qv::pakwriter::PakVersion v = qv::pakwriter::PakVersion::V1_1) {
    std::vector<qv::pakwriter::PakEntry> es;
    for (const auto& [n, d] : entries) es.push_back({n, B(d), -1});
    return qv::pakwriter::BuildPak(es, v);
}

// Two archives that, read one after the other, once made the reader take the first one's
// unused bytes for the second one's: a deflated entry whose block runs 500 bytes past its
// stream's end, then a stored block cut short. The same bytes are the archive reader's
// fuzz seeds 00_trailing_bytes.pak and 01_cut_stored_block.pak.
inline Bytes TrailingBytesPak() {
    Bytes block = Z("hello hello hello hello");
    block.resize(block.size() + 500, 0);
    Raw r;
    r.Header(qv::PAK_VERSION_1).Int(1);
    V1Entry(r, "a.txt", 0, block, 23);
    return r.Get();
}
inline Bytes CutStoredPak() {
    // A stored block that says 16 bytes and holds 3.
    const Bytes block = {0x78, 0x01, 0x01, 0x10, 0x00, 0xef, 0xff, 'a', 'b', 'c'};
    Raw r;
    r.Header(qv::PAK_VERSION_1).Int(1);
    V1Entry(r, "b.txt", 0, block, 16);
    return r.Get();
}

// Reads archive bytes from memory.
inline std::vector<qv::TPakItemPtr> ReadPak(const Bytes& bytes, const std::string& source = "test.pak") {
    plat::LEStream s(std::make_shared<plat::MemoryStream>(std::make_shared<const Bytes>(bytes)));
    qv::TPakFile pak;
    pak.ReadFromStream(s, source);
    return pak.Items;
}

} // namespace qvtest
