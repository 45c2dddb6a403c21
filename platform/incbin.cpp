// The embedded files: a registry of byte blocks compiled into the program, served
// read-only under "incbin::" + name.
#include "platform/stream.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

namespace plat {

namespace {

// The bytes are borrowed, not copied or freed here, so whoever registers a block must keep it
// alive while streams or pointers still use it.
struct Entry {
    const std::uint8_t* data;
    std::size_t size;
};

// The mutex guards both containers. The map sorts by name, so the order of registration is kept
// separately.
struct IncbinRegistry {
    std::mutex mutex;
    std::map<std::string, Entry> entries;
    std::vector<std::string> order;
};

// Built on the first call, so a static initialiser in another source file can register a block
// whatever the initialisation order.
IncbinRegistry& Registry() {
    static IncbinRegistry registry;
    return registry;
}

// Returns a copy of the entry, so callers use it after the lock is released.
std::optional<Entry> Find(const std::string& name) {
    auto& r = Registry();
    std::lock_guard lock(r.mutex);
    auto it = r.entries.find(name);
    if (it == r.entries.end()) return std::nullopt;
    return it->second;
}

// Reads straight out of the embedded block: the bytes live as long as the program.
class IncbinStream : public Stream {
public:
    explicit IncbinStream(Entry e) : e_(e) {}
    std::size_t Read(void* buf, std::size_t n) override {
        // pos_ never passes the size, so the subtraction cannot wrap: at position 8 of 10, a
        // request for 5 gives 2, and the next gives 0.
        const std::size_t k = std::min(n, e_.size - pos_);
        if (k) std::memcpy(buf, e_.data + pos_, k);
        pos_ += k;
        return k;
    }
    std::size_t Write(const void*, std::size_t) override { return 0; }
    bool Eof() override { return pos_ >= e_.size; }
    std::int64_t Pos() override { return static_cast<std::int64_t>(pos_); }
    std::int64_t Size() override { return static_cast<std::int64_t>(e_.size); }
    bool Seek(std::int64_t pos) override {
        // The end itself is a valid position. Negatives are rejected first, as the unsigned cast
        // would make them huge.
        if (pos < 0 || static_cast<std::uint64_t>(pos) > e_.size) return false;
        pos_ = static_cast<std::size_t>(pos);
        return true;
    }

private:
    Entry e_;
    std::size_t pos_ = 0;
};

class IncbinFactory : public StreamFactory {
public:
    StreamPtr CreateStream(const std::string&, const std::string& proto, const std::string& path, bool read,
                           bool write) override {
        if (proto != "incbin" || write || !read) return nullptr;
        auto e = Find(path);
        if (!e) return nullptr;
        return std::make_shared<IncbinStream>(*e);
    }
};

} // namespace

namespace detail {

// Called by every start-up; the factory goes in once.
void RegisterIncbinFactory() {
    static std::shared_ptr<StreamFactory> factory;
    if (factory) return;
    factory = std::make_shared<IncbinFactory>();
    RegisterStreamFactory(factory);
}

} // namespace detail

bool RegisterIncbin(const std::string& name, const std::uint8_t* data, std::size_t size) {
    // Stands in for a null pointer of size 0, so IncbinPtr returns null only for unknown names.
    static const std::uint8_t empty = 0;
    if (!data) {
        if (size != 0) return false;
        data = &empty;
    }
    auto& r = Registry();
    std::lock_guard lock(r.mutex);
    // A duplicate name keeps its first block and adds nothing to the order.
    if (!r.entries.emplace(name, Entry{data, size}).second) return false;
    r.order.push_back(name);
    return true;
}

const std::uint8_t* IncbinPtr(const std::string& name) {
    auto e = Find(name);
    return e ? e->data : nullptr;
}

std::int64_t IncbinLen(const std::string& name) {
    auto e = Find(name);
    // An empty block gives 0, an unknown name -1.
    return e ? static_cast<std::int64_t>(e->size) : -1;
}

std::vector<std::string> IncbinNames() {
    auto& r = Registry();
    std::lock_guard lock(r.mutex);
    return r.order;
}

} // namespace plat
