// Byte streams: files, memory blocks over shared buffers, the little-endian
// reader/writer, URL factories ("proto::path") and the embedded-file registry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace plat {

using Bytes = std::vector<std::uint8_t>;
using SharedBytes = std::shared_ptr<const Bytes>;

// Thrown by the little-endian reader when fewer bytes remain than a read needs.
class StreamReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown by the little-endian writer when the underlying stream takes fewer bytes than given.
class StreamWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Stream {
public:
    virtual ~Stream() = default;
    // Reads up to n bytes; returns how many were read (0 at the end).
    virtual std::size_t Read(void* buf, std::size_t n) = 0;
    // Writes up to n bytes; returns how many were written (0 on a read-only stream).
    virtual std::size_t Write(const void* buf, std::size_t n) = 0;
    virtual bool Eof() = 0;
    virtual std::int64_t Pos() = 0;
    virtual std::int64_t Size() = 0;
    // Moves to an absolute position; false when it lies outside the stream.
    virtual bool Seek(std::int64_t pos) = 0;
    // Pushes buffered bytes to the operating system; for files also to the disk (fsync).
    virtual bool Flush() { return true; }
    virtual void Close() {}
};
using StreamPtr = std::shared_ptr<Stream>;

// A file opened for reading, writing or both. Writing creates or truncates the file
// unless reading is asked too (then the file must exist and is kept).
StreamPtr OpenFile(const std::string& path, bool read, bool write);

// Reading a file that lies in the game's own folders (the save folder, "data/"), where
// anything may have been put in place of a file the game wrote: only a regular file opens
// (a symbolic link, a folder, a device or a named pipe does not, and nothing blocks on
// opening), and only when it holds at most max_bytes, which is checked before any byte is
// read; the reading itself stops at that bound too, should the file grow meanwhile.
enum class FileCheck {
    Ok,
    Missing,    // nothing of that name
    NotAFile,   // a link, folder, device or pipe
    TooLarge,   // more bytes than its kind can hold
    Unreadable, // there, but it cannot be opened or read
};
// The checked file's whole content, or nothing with why set.
std::optional<Bytes> LoadCheckedFile(const std::string& path, std::int64_t max_bytes, FileCheck* why = nullptr);
// The checked file as a read-only stream over its content.
StreamPtr OpenCheckedFile(const std::string& path, std::int64_t max_bytes, FileCheck* why = nullptr);

// Writes a file whole or not at all: the bytes go beside it (path + ".new"), are flushed to
// the disk and renamed over it, so a kill or a full disk leaves the old file or the new one.
// A link in its place is replaced, never written through. False, with the old file kept
// and nothing left beside it, when a step fails.
bool WriteFileReplacing(const std::string& path, const Bytes& bytes);

// Sees every path the layer opens to read a file, before it is opened (tests record them to
// show which files a load touched); an empty function stops it.
void SetFileOpenObserver(std::function<void(const std::string& path)> observer);

// A read-only stream over a shared buffer; the bytes are not copied.
class MemoryStream : public Stream {
public:
    explicit MemoryStream(SharedBytes data);
    std::size_t Read(void* buf, std::size_t n) override;
    std::size_t Write(const void* buf, std::size_t n) override;
    bool Eof() override;
    std::int64_t Pos() override;
    std::int64_t Size() override;
    bool Seek(std::int64_t pos) override;
    const SharedBytes& Data() const { return data_; }

private:
    SharedBytes data_;
    std::size_t pos_ = 0;
};

// A growable in-memory stream that can be written and read back (tests, encoders).
class BufferStream : public Stream {
public:
    BufferStream() = default;
    explicit BufferStream(Bytes initial) : data_(std::move(initial)) {}
    std::size_t Read(void* buf, std::size_t n) override;
    std::size_t Write(const void* buf, std::size_t n) override;
    bool Eof() override;
    std::int64_t Pos() override;
    std::int64_t Size() override;
    bool Seek(std::int64_t pos) override;
    const Bytes& Data() const { return data_; }

private:
    Bytes data_;
    std::size_t pos_ = 0;
};

// Little-endian reads and writes over any stream. Reads that find fewer bytes than they
// need throw StreamReadError; writes that are cut short throw StreamWriteError. Over a null
// stream (an open that failed) it is a stream that holds nothing and takes nothing: every
// read and write throws, Eof is true and Flush false.
class LEStream {
public:
    explicit LEStream(StreamPtr s);
    std::uint8_t ReadByte();
    std::uint16_t ReadShort();
    std::int32_t ReadInt();
    std::int64_t ReadLong();
    float ReadFloat();
    double ReadDouble();
    // Bytes up to LF, NUL or the end; every CR is dropped. At the end gives "".
    std::string ReadLine();
    // Exactly n bytes, one character each.
    std::string ReadString(std::size_t n);
    void ReadBytes(void* buf, std::size_t n);

    void WriteByte(std::uint8_t v);
    void WriteShort(std::uint16_t v);
    void WriteInt(std::int32_t v);
    void WriteLong(std::int64_t v);
    void WriteFloat(float v);
    void WriteDouble(double v);
    // The text followed by CR LF.
    void WriteLine(const std::string& text);
    // The text's bytes, no terminator.
    void WriteString(const std::string& text);
    void WriteBytes(const void* buf, std::size_t n);

    bool Eof() { return s_->Eof(); }
    std::int64_t Pos() { return s_->Pos(); }
    std::int64_t Size() { return s_->Size(); }
    bool Seek(std::int64_t p) { return s_->Seek(p); }
    bool Flush() { return s_->Flush(); }
    Stream& Base() { return *s_; }
    const StreamPtr& Ptr() const { return s_; }

private:
    StreamPtr s_;
};

// Serves URLs of the form "proto::path". Registering a factory puts it in front of
// those registered before it.
class StreamFactory {
public:
    virtual ~StreamFactory() = default;
    // url: the whole URL; proto: the part before "::", lower-cased; path: the part after.
    // Returns null when this factory does not serve the URL.
    virtual StreamPtr CreateStream(const std::string& url, const std::string& proto, const std::string& path, bool read,
                                   bool write) = 0;
};
void RegisterStreamFactory(std::shared_ptr<StreamFactory> factory);
void UnregisterStreamFactory(const std::shared_ptr<StreamFactory>& factory);

// Opens a URL: one with "::" through the factories (newest first; null when none serves
// it), any other as a file path.
StreamPtr OpenStream(const std::string& url, bool read, bool write);
inline StreamPtr ReadStream(const std::string& url) {
    return OpenStream(url, true, false);
}
inline StreamPtr WriteStream(const std::string& url) {
    return OpenStream(url, false, true);
}

// The whole content of a URL, or nothing when it cannot be opened.
std::optional<Bytes> LoadBytes(const std::string& url);
std::optional<std::string> LoadText(const std::string& url);
// All that remains of an open stream.
Bytes ReadAll(Stream& s);

// The embedded-file registry, served read-only under "incbin::" + name (exact case).
// Returns true when added, false when the name is present already (nothing changes).
bool RegisterIncbin(const std::string& name, const std::uint8_t* data, std::size_t size);
// The bytes and length of an entry, or null / -1 for a name that is not registered.
const std::uint8_t* IncbinPtr(const std::string& name);
std::int64_t IncbinLen(const std::string& name);
// Every registered name in registration order.
std::vector<std::string> IncbinNames();

// Lower-cases ASCII letters (the game's names are ASCII; other bytes are kept).
std::string Lower(const std::string& s);

} // namespace plat
