// File streams, memory streams, the little-endian reader/writer and the URL factories.
#include "platform/stream.h"

#include "platform/checked_open.h"
#include "platform/prefault.h"
#include "platform/stream_push.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

// ---------------------------------------------------------------- file streams

namespace {

// A file opened through stdio. Switching between reading and writing on one FILE needs
// a positioning call in between, so the last direction is remembered.
class FileStream : public Stream {
public:
    // The stream takes ownership of `f`: Close or the destructor closes it. `size` is the length
    // OpenFile measured, and Eof and Seek work from it without asking the system again.
    FileStream(std::FILE* f, bool read, bool write, std::int64_t size)
        : f_(f), read_(read), write_(write), size_(size) {}
    ~FileStream() override { Close(); }

    std::size_t Read(void* buf, std::size_t n) override {
        if (!f_ || !read_ || n == 0) return 0;
        Switch(Op::Read);
        const std::size_t got = std::fread(buf, 1, n, f_);
        // The position is counted here from the bytes really moved, so a short read leaves `pos_`
        // exact. Switch depends on that when it seeks back to `pos_`.
        pos_ += static_cast<std::int64_t>(got);
        return got;
    }

    std::size_t Write(const void* buf, std::size_t n) override {
        if (!f_ || !write_ || n == 0) return 0;
        Switch(Op::Write);
        const std::size_t put = std::fwrite(buf, 1, n, f_);
        pos_ += static_cast<std::int64_t>(put);
        // Overwriting inside the file leaves the size alone, and only writing past the end raises
        // it. With size 100 and position 90, writing 4 bytes keeps 100, while writing 20 makes it
        // 110.
        size_ = std::max(size_, pos_);
        return put;
    }

    bool Eof() override { return !f_ || pos_ >= size_; }
    std::int64_t Pos() override { return pos_; }
    std::int64_t Size() override { return size_; }

    bool Seek(std::int64_t pos) override {
        // The end itself is a valid target, so a writer can seek to Size() and append. Anything
        // beyond is refused, which means no gap can be made.
        if (!f_ || pos < 0 || pos > size_) return false;
        if (fseeko(f_, static_cast<off_t>(pos), SEEK_SET) != 0) return false;
        pos_ = pos;
        // The fseeko above already is the positioning call stdio asks for, so the next read or
        // write may go in either direction without another one.
        last_ = Op::None;
        return true;
    }

    bool Flush() override {
        if (!f_) return false;
        if (!write_) return true;
        // Two stages, and the order matters: fflush moves stdio's buffer to the system, then fsync
        // sends the system's copy to the disk. The other way round, fsync would miss the bytes
        // still buffered here.
        if (std::fflush(f_) != 0) return false;
        return fsync(fileno(f_)) == 0;
    }

    // The first half of Flush alone. A stream opened only for reading has nothing buffered to hand
    // over, so it succeeds as long as it is open.
    bool Push() { return f_ && (!write_ || std::fflush(f_) == 0); }

    void Close() override {
        if (!f_) return;
        std::fclose(f_);
        // Clearing the pointer makes a second Close, or the destructor after an explicit Close, do
        // nothing. It also turns later reads and writes into 0 and makes Eof true, while Pos and
        // Size keep their last values.
        f_ = nullptr;
    }

private:
    enum class Op { None, Read, Write };
    void Switch(Op op) {
        // Seeking to the current position moves nothing but satisfies stdio's rule. The first
        // operation after opening or after a Seek needs no such call, because `last_` is then
        // None.
        if (last_ != Op::None && last_ != op) fseeko(f_, static_cast<off_t>(pos_), SEEK_SET);
        last_ = op;
    }

    std::FILE* f_;
    bool read_;
    bool write_;
    std::int64_t size_;
    std::int64_t pos_ = 0;
    Op last_ = Op::None;
};

} // namespace

bool PushToSystem(Stream& stream) {
    // FileStream is visible only inside this file, so the test for it has to be made here.
    if (auto* file = dynamic_cast<FileStream*>(&stream)) return file->Push();
    return stream.Flush();
}

StreamPtr OpenFile(const std::string& path, bool read, bool write) {
    if ((!read && !write) || path.empty()) return nullptr;
    if (read) detail::ObserveOpen(path);
    // "r+b" keeps the content and needs an existing file, "wb" creates or empties it. Since fstat
    // runs after the open, a file opened with "wb" starts at size 0.
    const char* mode = read && write ? "r+b" : write ? "wb" : "rb";
    std::FILE* f = std::fopen(path.c_str(), mode);
    if (!f) return nullptr;
    struct stat st {};
    // A folder opens fine through stdio on Linux but is no stream of bytes.
    if (fstat(fileno(f), &st) != 0 || S_ISDIR(st.st_mode)) {
        std::fclose(f);
        return nullptr;
    }
    const std::int64_t size = S_ISREG(st.st_mode) ? static_cast<std::int64_t>(st.st_size) : 0;
    return std::make_shared<FileStream>(f, read, write, size);
}

// ---------------------------------------------------------------- checked files

namespace {

// The mutex and the observer are function-local statics, built on first use, so code that runs
// during static initialisation elsewhere can already use them.
std::mutex& ObserverMutex() {
    static std::mutex m;
    return m;
}

std::function<void(const std::string&)>& Observer() {
    static std::function<void(const std::string&)> observer;
    return observer;
}

// Closes a descriptor when it goes out of scope.
struct FdCloser {
    int fd;
    ~FdCloser() {
        if (fd >= 0) ::close(fd);
    }
};

} // namespace

namespace detail {

bool WriteWhole(int fd, const void* data, std::size_t n) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    while (n > 0) {
        const ssize_t k = ::write(fd, p, n);
        if (k < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take only part of the bytes. If 3000 of 8000 are taken, the next round
        // starts at byte 3000 with 5000 left.
        p += k;
        n -= static_cast<std::size_t>(k);
    }
    return true;
}

void ObserveOpen(const std::string& path) {
    std::function<void(const std::string&)> observer;
    {
        std::lock_guard lock(ObserverMutex());
        // The function is copied under the lock and called after it is released. An observer that
        // opens a file itself or sets another observer would otherwise deadlock on this mutex.
        observer = Observer();
    }
    if (observer) observer(path);
}

// On success the caller owns the returned descriptor and must close it, and `size` holds its
// length. On refusal the result is -1, `why` gives the reason and `size` is left untouched.
int OpenCheckedFd(const std::string& path, std::int64_t max_bytes, FileCheck& why, std::int64_t& size) {
    ObserveOpen(path);
    struct stat st {};
    if (path.empty() || ::lstat(path.c_str(), &st) != 0) {
        // An empty path skips lstat, so errno then says nothing about it; the separate test for an
        // empty path makes it Missing all the same. ENOTDIR means that a parent in the path is not
        // a folder.
        why = errno == ENOENT || errno == ENOTDIR || path.empty() ? FileCheck::Missing : FileCheck::Unreadable;
        return -1;
    }
    // Looked at before opening: a pipe would block the open, and a device has no end.
    if (!S_ISREG(st.st_mode)) {
        why = FileCheck::NotAFile;
        return -1;
    }
    if (st.st_size > max_bytes) {
        why = FileCheck::TooLarge;
        return -1;
    }
    // Without following a link and without blocking, should the name have been replaced
    // since it was looked at; the open file is then checked itself.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // With O_NOFOLLOW, open reports ELOOP when the last part of the path is a symbolic link.
        why = errno == ELOOP ? FileCheck::NotAFile : FileCheck::Unreadable;
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > max_bytes) {
        why = S_ISREG(st.st_mode) ? FileCheck::TooLarge : FileCheck::NotAFile;
        ::close(fd);
        return -1;
    }
    size = static_cast<std::int64_t>(st.st_size);
    why = FileCheck::Ok;
    return fd;
}

} // namespace detail

std::optional<Bytes> LoadCheckedFile(const std::string& path, std::int64_t max_bytes, FileCheck* why) {
    FileCheck check = FileCheck::Ok;
    std::int64_t size = 0;
    // Held from the start so that each return below closes the descriptor. A refused open gives
    // -1, which FdCloser ignores.
    const FdCloser fd{detail::OpenCheckedFd(path, max_bytes, check, size)};
    const auto refuse = [&](FileCheck c) -> std::optional<Bytes> {
        if (why) *why = c;
        return std::nullopt;
    };
    if (fd.fd < 0) return refuse(check);
    Bytes out(static_cast<std::size_t>(size));
    std::size_t got = 0;
    while (got < out.size()) {
        const ssize_t k = ::read(fd.fd, out.data() + got, out.size() - got);
        if (k < 0 && errno == EINTR) continue;
        if (k < 0) return refuse(FileCheck::Unreadable);
        // The file shrank after it was measured. The resize below then cuts off the zero bytes
        // that were never filled.
        if (k == 0) break;
        got += static_cast<std::size_t>(k);
    }
    out.resize(got);
    // A file that grew since it was looked at is read on, but never past the bound.
    std::uint8_t chunk[4096];
    for (;;) {
        const ssize_t k = ::read(fd.fd, chunk, sizeof chunk);
        if (k < 0 && errno == EINTR) continue;
        if (k < 0) return refuse(FileCheck::Unreadable);
        if (k == 0) break;
        // Checked before the piece is added, so `out` stays within the bound. With a bound of
        // 10000 and 8000 bytes held, a piece of 2000 is accepted and one of 2001 refuses the whole
        // file.
        if (static_cast<std::int64_t>(out.size()) + k > max_bytes) return refuse(FileCheck::TooLarge);
        out.insert(out.end(), chunk, chunk + k);
    }
    if (why) *why = FileCheck::Ok;
    return out;
}

StreamPtr OpenCheckedFile(const std::string& path, std::int64_t max_bytes, FileCheck* why) {
    auto bytes = LoadCheckedFile(path, max_bytes, why);
    if (!bytes) return nullptr;
    // The content is moved into the shared buffer, not copied, and the file is already closed by
    // now. Later changes to it on disk do not reach this stream.
    return std::make_shared<MemoryStream>(std::make_shared<const Bytes>(std::move(*bytes)));
}

bool WriteFileReplacing(const std::string& path, const Bytes& bytes) {
    if (path.empty()) return false;
    const std::string beside = path + ".new";
    struct stat st {};
    // What an earlier run left beside the file goes; a folder there is not ours to remove.
    if (::lstat(beside.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) ::unlink(beside.c_str());
    bool ok = false;
    {
        // O_EXCL makes the open fail if anything still bears this name, so the bytes go only into
        // a file created here. The inner scope closes it before the rename.
        const FdCloser fd{::open(beside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644)};
        if (fd.fd < 0) return false;
        // The data must reach the disk before the rename. Otherwise a crash could leave the final
        // name pointing at a file whose content was not yet stored.
        ok = detail::WriteWhole(fd.fd, bytes.data(), bytes.size()) && ::fsync(fd.fd) == 0;
    }
    // The new file lies in the same folder as its target, so rename can swap the name in one step
    // without copying between file systems.
    ok = ok && std::rename(beside.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(beside.c_str());
        return false;
    }
    // The rename itself made durable; a folder that cannot be synced does not undo it.
    const std::size_t slash = path.rfind('/');
    // "data/a.sav" gives "data", "/a.sav" gives "/" and a bare "a.sav" gives the current folder.
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const FdCloser dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd >= 0) ::fsync(dir.fd);
    return true;
}

void SetFileOpenObserver(std::function<void(const std::string& path)> observer) {
    std::lock_guard lock(ObserverMutex());
    Observer() = std::move(observer);
}

// ---------------------------------------------------------------- memory streams

MemoryStream::MemoryStream(SharedBytes data) : data_(data ? std::move(data) : std::make_shared<const Bytes>()) {}

std::size_t MemoryStream::Read(void* buf, std::size_t n) {
    // Read and Seek both keep `pos_` at or below the size, so this unsigned subtraction cannot
    // wrap.
    const std::size_t left = data_->size() - pos_;
    const std::size_t k = std::min(n, left);
    if (k) std::memcpy(buf, data_->data() + pos_, k);
    pos_ += k;
    return k;
}

std::size_t MemoryStream::Write(const void*, std::size_t) {
    return 0;
}
bool MemoryStream::Eof() {
    return pos_ >= data_->size();
}
std::int64_t MemoryStream::Pos() {
    return static_cast<std::int64_t>(pos_);
}
std::int64_t MemoryStream::Size() {
    return static_cast<std::int64_t>(data_->size());
}

bool MemoryStream::Seek(std::int64_t pos) {
    // The sign is tested first, because a negative position cast to unsigned would become a huge
    // number.
    if (pos < 0 || static_cast<std::uint64_t>(pos) > data_->size()) return false;
    pos_ = static_cast<std::size_t>(pos);
    return true;
}

std::size_t BufferStream::Read(void* buf, std::size_t n) {
    const std::size_t left = data_.size() - pos_;
    const std::size_t k = std::min(n, left);
    if (k) std::memcpy(buf, data_.data() + pos_, k);
    pos_ += k;
    return k;
}

std::size_t BufferStream::Write(const void* buf, std::size_t n) {
    if (n == 0) return 0;
    // Writing overwrites from the position on and grows the buffer only by what sticks out. With
    // 10 bytes held and the position at 8, writing 4 replaces two bytes and makes the size 12.
    if (pos_ + n > data_.size()) data_.resize(pos_ + n);
    std::memcpy(data_.data() + pos_, buf, n);
    pos_ += n;
    return n;
}

bool BufferStream::Eof() {
    return pos_ >= data_.size();
}
std::int64_t BufferStream::Pos() {
    return static_cast<std::int64_t>(pos_);
}
std::int64_t BufferStream::Size() {
    return static_cast<std::int64_t>(data_.size());
}

bool BufferStream::Seek(std::int64_t pos) {
    if (pos < 0 || static_cast<std::uint64_t>(pos) > data_.size()) return false;
    pos_ = static_cast<std::size_t>(pos);
    return true;
}

// ---------------------------------------------------------------- little-endian

namespace {

template <typename U> U FromLE(const std::uint8_t* b) {
    U v = 0;
    // Each byte is widened to U before the shift, so the high bytes of a 64-bit value are not
    // lost. The bytes 34 12 (hex) give 0x1234 on any host.
    for (std::size_t i = 0; i < sizeof(U); ++i) v |= static_cast<U>(static_cast<U>(b[i]) << (8 * i));
    return v;
}

template <typename U> void ToLE(U v, std::uint8_t* b) {
    for (std::size_t i = 0; i < sizeof(U); ++i) b[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// What a little-endian stream stands on when the open it was given failed: nothing to
// read, nowhere to write, so every use fails detectably instead of touching a null pointer.
class ClosedStream : public Stream {
public:
    std::size_t Read(void*, std::size_t) override { return 0; }
    std::size_t Write(const void*, std::size_t) override { return 0; }
    bool Eof() override { return true; }
    std::int64_t Pos() override { return 0; }
    std::int64_t Size() override { return 0; }
    // Position 0 is both the start and the end of an empty stream, so it is the one place that can
    // be sought.
    bool Seek(std::int64_t pos) override { return pos == 0; }
    bool Flush() override { return false; }
};

} // namespace

LEStream::LEStream(StreamPtr s) : s_(s ? std::move(s) : std::make_shared<ClosedStream>()) {}

void LEStream::ReadBytes(void* buf, std::size_t n) {
    auto* p = static_cast<std::uint8_t*>(buf);
    std::size_t got = 0;
    while (got < n) {
        // A stream may deliver fewer bytes than asked before its end, so only a read of 0 stops
        // the loop. When this throws, the bytes that did arrive are consumed and lie in `buf`.
        const std::size_t k = s_->Read(p + got, n - got);
        if (k == 0) break;
        got += k;
    }
    if (got < n) {
        throw StreamReadError("stream read failed: wanted " + std::to_string(n) + " bytes, got " + std::to_string(got));
    }
}

std::uint8_t LEStream::ReadByte() {
    std::uint8_t b = 0;
    ReadBytes(&b, 1);
    return b;
}

std::uint16_t LEStream::ReadShort() {
    std::uint8_t b[2];
    ReadBytes(b, 2);
    return FromLE<std::uint16_t>(b);
}

std::int32_t LEStream::ReadInt() {
    std::uint8_t b[4];
    ReadBytes(b, 4);
    // Assembled unsigned and then reinterpreted: four bytes FF give 0xFFFFFFFF, which becomes -1.
    return static_cast<std::int32_t>(FromLE<std::uint32_t>(b));
}

std::int64_t LEStream::ReadLong() {
    std::uint8_t b[8];
    ReadBytes(b, 8);
    return static_cast<std::int64_t>(FromLE<std::uint64_t>(b));
}

float LEStream::ReadFloat() {
    std::uint8_t b[4];
    ReadBytes(b, 4);
    // The bits are taken over unchanged, not converted as a number: 00 00 80 3F (hex) gives
    // 0x3F800000, which is 1.0f.
    return std::bit_cast<float>(FromLE<std::uint32_t>(b));
}

double LEStream::ReadDouble() {
    std::uint8_t b[8];
    ReadBytes(b, 8);
    return std::bit_cast<double>(FromLE<std::uint64_t>(b));
}

std::string LEStream::ReadLine() {
    std::string line;
    std::uint8_t c = 0;
    // An empty result can be a blank line or the end of the stream, so a caller looping over lines
    // has to ask Eof as well.
    while (s_->Read(&c, 1) == 1) {
        if (c == '\n' || c == 0) break;
        if (c != '\r') line.push_back(static_cast<char>(c));
    }
    return line;
}

std::string LEStream::ReadString(std::size_t n) {
    // The length may come from a file: the text grows with the bytes that really arrive, so
    // a lying length is a read failure and never a huge allocation.
    constexpr std::size_t kPiece = 1 << 16;
    std::string s;
    while (s.size() < n) {
        const std::size_t at = s.size();
        // A length of 100000 is read as 65536 and then 34464 bytes.
        const std::size_t piece = std::min(kPiece, n - at);
        s.resize(at + piece);
        try {
            ReadBytes(s.data() + at, piece);
        } catch (const StreamReadError&) {
            // The inner message would count only the current piece, so the error is thrown anew
            // with the full length asked for.
            throw StreamReadError("stream read failed: wanted " + std::to_string(n) + " bytes, got fewer");
        }
    }
    return s;
}

void LEStream::WriteBytes(const void* buf, std::size_t n) {
    const auto* p = static_cast<const std::uint8_t*>(buf);
    std::size_t put = 0;
    while (put < n) {
        // A stream that accepts nothing, such as a MemoryStream, returns 0 at once and so ends in
        // the throw below. Bytes taken before a failure stay written.
        const std::size_t k = s_->Write(p + put, n - put);
        if (k == 0) break;
        put += k;
    }
    if (put < n) {
        throw StreamWriteError("stream write failed: wrote " + std::to_string(put) + " of " + std::to_string(n) +
                               " bytes");
    }
}

void LEStream::WriteByte(std::uint8_t v) {
    WriteBytes(&v, 1);
}

void LEStream::WriteShort(std::uint16_t v) {
    std::uint8_t b[2];
    ToLE(v, b);
    WriteBytes(b, 2);
}

void LEStream::WriteInt(std::int32_t v) {
    std::uint8_t b[4];
    ToLE(static_cast<std::uint32_t>(v), b);
    WriteBytes(b, 4);
}

void LEStream::WriteLong(std::int64_t v) {
    std::uint8_t b[8];
    ToLE(static_cast<std::uint64_t>(v), b);
    WriteBytes(b, 8);
}

void LEStream::WriteFloat(float v) {
    std::uint8_t b[4];
    ToLE(std::bit_cast<std::uint32_t>(v), b);
    WriteBytes(b, 4);
}

void LEStream::WriteDouble(double v) {
    std::uint8_t b[8];
    ToLE(std::bit_cast<std::uint64_t>(v), b);
    WriteBytes(b, 8);
}

void LEStream::WriteLine(const std::string& text) {
    std::string line = text;
    line += "\r\n";
    WriteBytes(line.data(), line.size());
}

void LEStream::WriteString(const std::string& text) {
    WriteBytes(text.data(), text.size());
}

// ---------------------------------------------------------------- factories

namespace {

struct FactoryRegistry {
    std::mutex mutex;
    std::vector<std::shared_ptr<StreamFactory>> newest_first;
};

FactoryRegistry& Factories() {
    static FactoryRegistry registry;
    return registry;
}

} // namespace

void RegisterStreamFactory(std::shared_ptr<StreamFactory> factory) {
    if (!factory) return;
    auto& r = Factories();
    std::lock_guard lock(r.mutex);
    // Put at the front because OpenStream asks from the front and takes the first stream offered,
    // which lets a later factory override an earlier one.
    r.newest_first.insert(r.newest_first.begin(), std::move(factory));
}

void UnregisterStreamFactory(const std::shared_ptr<StreamFactory>& factory) {
    auto& r = Factories();
    std::lock_guard lock(r.mutex);
    // Removes every entry with this pointer, so a factory registered twice is gone after one call.
    std::erase(r.newest_first, factory);
}

StreamPtr OpenStream(const std::string& url, bool read, bool write) {
    const std::size_t sep = url.find("::");
    if (sep == std::string::npos) return OpenFile(url, read, write);

    // Split at the first "::", so "Zip::a::b" gives proto "zip" and path "a::b". The path keeps
    // its case.
    const std::string proto = Lower(url.substr(0, sep));
    const std::string path = url.substr(sep + 2);
    // A factory may open other URLs while it serves this one, so it is asked without the lock.
    std::vector<std::shared_ptr<StreamFactory>> factories;
    {
        auto& r = Factories();
        std::lock_guard lock(r.mutex);
        // The copy also shares ownership, so a factory unregistered meanwhile stays alive until
        // this call is done with it.
        factories = r.newest_first;
    }
    for (const auto& f : factories) {
        if (StreamPtr s = f->CreateStream(url, proto, path, read, write)) return s;
    }
    return nullptr;
}

Bytes ReadAll(Stream& s) {
    Bytes out;
    // Counted from the current position, so a stream already partly read gives only its rest. Zero
    // or less means that the length is no guide, and the loop then reads until a read gives 0.
    const std::int64_t left = s.Size() - s.Pos();
    if (left > 0) {
        out.reserve(static_cast<std::size_t>(left));
        PrefaultForWriting(out.data(), static_cast<std::size_t>(left));
    }
    // Read through a piece that stays in the cache, so the bytes are written once into
    // `out` and never zero-filled first.
    std::uint8_t chunk[65536];
    for (;;) {
        std::size_t want = sizeof chunk;
        if (left > 0) {
            // A stream that knows its length is read to it and no further read is made to find
            // its end; one that turns out longer is read on to the end.
            const auto need = static_cast<std::size_t>(left);
            if (out.size() >= need && s.Eof()) break;
            // With 100000 bytes left, the reads ask for 65536 and then 34464. After that Eof ends
            // the loop, or full pieces are asked for if the stream goes on.
            if (out.size() < need) want = std::min(want, need - out.size());
        }
        const std::size_t k = s.Read(chunk, want);
        if (k == 0) break;
        out.insert(out.end(), chunk, chunk + k);
    }
    return out;
}

std::optional<Bytes> LoadBytes(const std::string& url) {
    StreamPtr s = ReadStream(url);
    // Only a failed open gives nothing; an empty file gives an empty buffer.
    if (!s) return std::nullopt;
    return ReadAll(*s);
}

std::optional<std::string> LoadText(const std::string& url) {
    auto bytes = LoadBytes(url);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::string Lower(const std::string& s) {
    std::string out = s;
    for (char& c : out) {
        // Compared by range and not with tolower, so the result does not depend on the locale and
        // the bytes of UTF-8 text outside ASCII pass unchanged.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

} // namespace plat
