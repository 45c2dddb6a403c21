// A write-only stream that appends to a byte vector the caller keeps, so that the buffers
// a save is put together in keep their memory from one save to the next.
#pragma once

#include "platform/stream.h"

#include <cstring>

namespace qv {

class ByteSink : public plat::Stream {
public:
    explicit ByteSink(plat::Bytes& out) : out_(out) { out_.clear(); }
    std::size_t Read(void*, std::size_t) override { return 0; }
    std::size_t Write(const void* buf, std::size_t n) override {
        const std::size_t at = out_.size();
        out_.resize(at + n);
        std::memcpy(out_.data() + at, buf, n);
        return n;
    }
    bool Eof() override { return true; }
    std::int64_t Pos() override { return static_cast<std::int64_t>(out_.size()); }
    std::int64_t Size() override { return static_cast<std::int64_t>(out_.size()); }
    bool Seek(std::int64_t) override { return false; }

private:
    plat::Bytes& out_;
};

} // namespace qv
