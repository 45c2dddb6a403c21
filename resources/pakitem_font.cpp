// TPakItem::GetImageFont. The font layer reads TrueType bytes from a URL, so the entry's
// bytes are offered under a private protocol for the length of the one load.
#include "resources/pakitem.h"

namespace qv {

namespace {

constexpr const char* kFontProtocol = "qv-pakitem-font";

class EntryBytesFactory : public plat::StreamFactory {
public:
    explicit EntryBytesFactory(plat::SharedBytes data) : data_(std::move(data)) {}
    plat::StreamPtr CreateStream(const std::string&, const std::string& proto, const std::string&, bool,
                                 bool write) override {
        if (proto != kFontProtocol || write) return nullptr;
        return std::make_shared<plat::MemoryStream>(data_);
    }

private:
    plat::SharedBytes data_;
};

// Takes the private protocol away again however the load ends.
class ScopedFactory {
public:
    explicit ScopedFactory(std::shared_ptr<plat::StreamFactory> f) : f_(std::move(f)) {
        plat::RegisterStreamFactory(f_);
    }
    ~ScopedFactory() { plat::UnregisterStreamFactory(f_); }
    ScopedFactory(const ScopedFactory&) = delete;
    ScopedFactory& operator=(const ScopedFactory&) = delete;

private:
    std::shared_ptr<plat::StreamFactory> f_;
};

} // namespace

plat::gfx::FontPtr TPakItem::GetImageFont(int size, int style) const {
    if (Data->empty() || size < 1) return nullptr;
    ScopedFactory scope(std::make_shared<EntryBytesFactory>(Data));
    return plat::gfx::LoadImageFont(std::string(kFontProtocol) + "::" + Name, size, style);
}

} // namespace qv
