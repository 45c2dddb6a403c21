#include "resources/pakfile.h"

#include "platform/prefault.h"
#include "resources/pak_inflate.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <new>

namespace qv {

namespace {

bool IsPadding(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

std::string VersionText(std::int32_t version) {
    const auto v = static_cast<std::uint32_t>(version);
    return std::to_string(v & 0xFFFFu) + "." + std::to_string(v >> 16);
}

std::string Quoted(const std::string& name) {
    return "\"" + name + "\"";
}

// Bytes left in the stream, or the largest value when the stream cannot tell.
std::int64_t Remaining(plat::LEStream& s) {
    const std::int64_t size = s.Size();
    const std::int64_t pos = s.Pos();
    if (size < 0 || pos < 0) return std::numeric_limits<std::int64_t>::max();
    return std::max<std::int64_t>(0, size - pos);
}

// The compressed bytes of the block being read: grown when a block is larger, never
// shrunk, and not zero-filled, since every byte of it is read from the stream before use.
class BlockBuffer {
public:
    const std::uint8_t* data() const { return data_.get(); }
    std::size_t size() const { return size_; }

    // Reads exactly n bytes. When the stream's length is unknown, the buffer grows with
    // what actually arrives, so a lying size cannot make a huge allocation.
    void Read(plat::LEStream& s, std::int64_t n) {
        constexpr std::int64_t kPiece = 1 << 20;
        size_ = 0;
        if (s.Size() >= 0) {
            Reserve(static_cast<std::size_t>(n), 0);
            if (n > 0) s.ReadBytes(data_.get(), static_cast<std::size_t>(n));
            size_ = static_cast<std::size_t>(n);
            return;
        }
        while (static_cast<std::int64_t>(size_) < n) {
            const auto piece = static_cast<std::size_t>(std::min(kPiece, n - static_cast<std::int64_t>(size_)));
            Reserve(size_ + piece, size_);
            s.ReadBytes(data_.get() + size_, piece);
            size_ += piece;
        }
    }

private:
    // Room for n bytes, keeping the first `keep`.
    void Reserve(std::size_t n, std::size_t keep) {
        if (n <= capacity_) return;
        const std::size_t grown = std::max(n, capacity_ + capacity_ / 2);
        auto bigger = std::make_unique_for_overwrite<std::uint8_t[]>(grown);
        plat::PrefaultForWriting(bigger.get(), grown);
        if (keep) std::copy_n(data_.get(), keep, bigger.get());
        data_ = std::move(bigger);
        capacity_ = grown;
    }

    std::unique_ptr<std::uint8_t[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

class ArchiveReader {
public:
    ArchiveReader(plat::LEStream& s, const std::string& source) : s_(s), source_(source) {}

    std::vector<TPakItemPtr> Read() {
        if (s_.ReadInt() != PAK_MAGIC) throw TPakError("TPakFile::Invalid pak file");
        const std::int32_t version = s_.ReadInt();
        if (version == PAK_VERSION_1) return ReadVersion1();
        if (version == PAK_VERSION_1_1) return ReadVersion11();
        throw TPakError("TPakFile::Unsupported pakfile version " + VersionText(version));
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw TPakError("TPakFile::Broken pak file " + source_ + ": " + what);
    }

    void CheckCount(std::int64_t count, std::int64_t min_bytes_each, const char* what) {
        if (count < 0) Fail(std::string("negative ") + what + " " + std::to_string(count));
        if (count > Remaining(s_) / min_bytes_each)
            Fail(std::string(what) + " " + std::to_string(count) + " is more than the file can hold");
    }

    // Checks a block's sizes against the file before anything is allocated for it.
    void CheckSizes(const std::string& entry, std::int64_t compressed, std::int64_t real) {
        if (compressed < 0) Fail(entry + " has a negative compressed size " + std::to_string(compressed));
        if (compressed > Remaining(s_))
            Fail(entry + " has a compressed size " + std::to_string(compressed) + " beyond the end of the file");
        if (real < 0) Fail(entry + " has a negative real size " + std::to_string(real));
        if (real > MaxRealSize(compressed))
            Fail(entry + " has a real size " + std::to_string(real) + " that " + std::to_string(compressed) +
                 " compressed bytes cannot hold");
    }

    [[noreturn]] void FailInflate(const std::string& entry, InflateStatus status) const {
        switch (status) {
        case InflateStatus::Overflow:
            Fail(entry + " inflates to more than its real size allows");
        case InflateStatus::Trailing:
            Fail(entry + " holds bytes after its zlib stream ends");
        default:
            Fail(entry + " is not valid zlib data");
        }
    }

    // Reads and inflates one entry's block: Data is exactly `real` bytes, its tail zero
    // when the stream ends early.
    TPakItemPtr ReadEntry(std::string name, std::int32_t var_type, std::int32_t compressed, std::int32_t real) {
        const std::string label = "entry " + Quoted(name);
        CheckSizes(label, compressed, real);
        block_.Read(s_, compressed);
        auto data = std::make_shared<plat::Bytes>();
        const auto r = InflateBlock(block_.data(), block_.size(), *data, static_cast<std::size_t>(real),
                                    static_cast<std::size_t>(InflateRoom(real) - real));
        if (r.status != InflateStatus::Ok) FailInflate(label, r.status);
        data->resize(static_cast<std::size_t>(real)); // zeros only past what zlib wrote
        auto item = std::make_shared<TPakItem>();
        item->Name = std::move(name);
        item->VarType = var_type;
        item->Data = std::move(data);
        return item;
    }

    std::vector<TPakItemPtr> ReadVersion1() {
        const std::int32_t count = s_.ReadInt();
        CheckCount(count, PAK_V1_HEAD_SIZE, "entry count");
        std::vector<TPakItemPtr> items;
        items.reserve(static_cast<std::size_t>(count));
        for (std::int32_t k = 0; k < count; ++k) {
            std::string name = TrimPakName(s_.ReadString(PAK_V1_NAME_SIZE));
            const std::int32_t var_type = s_.ReadInt();
            const std::int32_t compressed = s_.ReadInt();
            const std::int32_t real = s_.ReadInt();
            items.push_back(ReadEntry(std::move(name), var_type, compressed, real));
        }
        return items;
    }

    std::vector<TPakItemPtr> ReadVersion11() {
        const std::int32_t count = s_.ReadInt();
        const std::int32_t table_compressed = s_.ReadInt();
        const std::int32_t table_real = s_.ReadInt();
        CheckSizes("the table", table_compressed, table_real);
        if (count < 0) Fail("negative entry count " + std::to_string(count));
        const std::int64_t table_room = InflateRoom(table_real);
        if (static_cast<std::int64_t>(count) * TTableItem::ITEM_SIZE > table_room)
            Fail("entry count " + std::to_string(count) + " is more than the table can hold");

        // Only the first count records are ever read, so only they are kept; what the table
        // inflates to beyond them still counts against its room.
        const auto need = static_cast<std::size_t>(count) * TTableItem::ITEM_SIZE;
        block_.Read(s_, table_compressed);
        // The table ends where inflating ended; records past it are a read failure.
        auto table = std::make_shared<plat::Bytes>();
        const auto r =
            InflateBlock(block_.data(), block_.size(), *table, need, static_cast<std::size_t>(table_room) - need);
        if (r.status != InflateStatus::Ok) FailInflate("the table", r.status);
        plat::LEStream records(std::make_shared<plat::MemoryStream>(std::move(table)));

        std::vector<TTableItem> table_items(static_cast<std::size_t>(count));
        for (auto& rec : table_items) rec.ReadFromStream(records);

        std::vector<TPakItemPtr> items;
        items.reserve(table_items.size());
        for (auto& rec : table_items)
            items.push_back(ReadEntry(std::move(rec.Name), rec.VarType, rec.Size, rec.RealSize));
        return items;
    }

    plat::LEStream& s_;
    std::string source_;
    BlockBuffer block_; // the compressed bytes of the block being read, reused
};

} // namespace

std::string TrimPakName(const std::string& field) {
    const auto first = std::find_if_not(field.begin(), field.end(), IsPadding);
    const auto last = std::find_if_not(field.rbegin(), field.rend(), IsPadding).base();
    if (first >= last) return {};
    return std::string(first, last);
}

int TTableItem::ReadFromStream(plat::LEStream& stream) {
    Size = stream.ReadInt();
    Offset = stream.ReadInt();
    RealSize = stream.ReadInt();
    VarType = stream.ReadInt();
    Name = TrimPakName(stream.ReadString(NAME_SIZE));
    return 0;
}

int TPakFile::ReadFromStream(plat::LEStream& stream, const std::string& source) {
    const std::string name = source.empty() ? std::string("(stream)") : source;
    try {
        Items = ArchiveReader(stream, name).Read();
    } catch (const std::bad_alloc&) {
        throw TPakError("TPakFile::Broken pak file " + name + ": its sizes are too large to hold in memory");
    } catch (const plat::StreamReadError& e) {
        // Still the stream layer's read failure, but naming the archive.
        throw plat::StreamReadError("TPakFile::Truncated pak file " + name + ": " + e.what());
    }
    return 0;
}

std::unique_ptr<TPakFile> TPakFile::Create(const std::string& url) {
    plat::StreamPtr s = plat::ReadStream(url);
    if (!s) return nullptr;
    plat::LEStream le(s);
    auto pak = std::make_unique<TPakFile>();
    pak->ReadFromStream(le, url);
    s->Close();
    return pak;
}

} // namespace qv
