#include "resources/pakfile_manager.h"

#include "platform/fs.h"
#include "platform/prefault.h"
#include "platform/stream.h"
#include "resources/pak_vartype.h"
#include "resources/pakfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <memory>
#include <vector>

namespace qv {

namespace {

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

std::string Absolute(const std::string& path) {
    return plat::fs::RealPath(path.empty() ? plat::fs::CurrentDir() : path);
}

std::string WithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

struct LooseFile {
    std::string path;
    int type; // plat::fs::FileType, as the walk found it
};

// Depth-first, in listing order; a folder is walked before the rest of its parent's listing.
void CollectFiles(const std::string& folder, const std::string& ext, std::vector<LooseFile>& out) {
    const auto names = plat::fs::ReadDir(folder);
    if (!names) return;
    for (const auto& name : *names) {
        if (name == "." || name == ".." || EndsWith(name, ext)) continue;
        std::string path = folder + name;
        const int type = plat::fs::FileType(path);
        if (type == plat::fs::FILETYPE_DIR) {
            // A link to a folder can lead back above itself; only real folders are entered.
            if (!plat::fs::IsLink(path)) CollectFiles(path + "/", ext, out);
            continue;
        }
        out.push_back(LooseFile{std::move(path), type});
    }
}

// Closes a file descriptor when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

// The whole file, opened as a plain path (a name holding "::" is still a file here).
// Read straight from the descriptor to its size as it was when opened: one status call,
// and few reads (the data folder's sounds run to hundreds of kilobytes), each through a
// piece that stays in the cache, so the entry's own bytes are written once and never
// zero-filled first.
bool ReadLooseFile(const LooseFile& file, plat::Bytes& out, std::string& why) {
    // Only a regular file has an end: opening a named pipe would wait for a writer, and a
    // link to a device could be read for ever. A link that leads nowhere lands here too.
    if (file.type != plat::fs::FILETYPE_FILE) {
        why = "is not a readable regular file";
        return false;
    }
    const FileDescriptor fd(::open(file.path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st {};
    if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0 || S_ISDIR(st.st_mode)) {
        why = "cannot be opened";
        return false;
    }
    if (!S_ISREG(st.st_mode)) { // changed since the walk looked at it
        why = "is not a readable regular file";
        return false;
    }
    const auto size = static_cast<std::size_t>(st.st_size);
    constexpr std::size_t kPiece = 256 * 1024;
    thread_local const auto piece = std::make_unique_for_overwrite<std::uint8_t[]>(kPiece);
    out.clear();
    out.reserve(size);
    plat::PrefaultForWriting(out.data(), size);
    while (out.size() < size) {
        const ssize_t got = ::read(fd.Get(), piece.get(), std::min(kPiece, size - out.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            why = "could not be read to its end";
            return false;
        }
        out.insert(out.end(), piece.get(), piece.get() + got);
    }
    return true;
}

// An archive of the root folder, opened as a plain path; null when it cannot be opened.
std::unique_ptr<TPakFile> ReadArchiveFile(const std::string& path) {
    // Only a regular file can be an archive: a folder or a link to nowhere is passed over
    // like any archive that cannot be opened.
    if (plat::fs::FileType(path) != plat::fs::FILETYPE_FILE) return nullptr;
    plat::StreamPtr s = plat::OpenFile(path, true, false);
    if (!s) return nullptr;
    plat::LEStream le(s);
    auto pak = std::make_unique<TPakFile>();
    pak->ReadFromStream(le, path);
    s->Close();
    return pak;
}

} // namespace

std::shared_ptr<TPakFileManager> TPakFileManager::Create(const std::string& path, const std::string& ext) {
    auto man = std::make_shared<TPakFileManager>();
    man->Path = Absolute(path);
    man->Ext = ext;
    man->Reload();
    return man;
}

void TPakFileManager::Reload() {
    Map.clear();
    LoadPaks(Path, Ext);
    LoadFiles(Path);
}

void TPakFileManager::Insert(const TPakItemPtr& item) {
    Map.insert_or_assign(plat::Lower(item->Name), item);
}

void TPakFileManager::LoadPaks(const std::string& path, const std::string& ext) {
    const std::string folder = WithSlash(Absolute(path));
    const auto names = plat::fs::ReadDir(folder);
    if (!names) return;
    std::vector<std::unique_ptr<TPakFile>> paks;
    for (const auto& name : *names) {
        if (name == "." || name == ".." || !EndsWith(name, ext)) continue;
        if (auto pak = ReadArchiveFile(folder + name)) paks.push_back(std::move(pak));
    }
    // Inserted only once every archive has been read, in listing order.
    for (const auto& pak : paks) {
        for (const auto& item : pak->Items) Insert(item);
    }
}

void TPakFileManager::LoadFiles(const std::string& path) {
    const std::string root = WithSlash(Absolute(path));
    std::vector<LooseFile> files;
    CollectFiles(root, Ext, files);
    for (const auto& file : files) {
        plat::Bytes bytes;
        std::string why;
        if (!ReadLooseFile(file, bytes, why)) {
            // One unreadable file must not end the start-up.
            std::cerr << file.path << ": " << why << ", skipped\n";
            continue;
        }
        auto item = std::make_shared<TPakItem>();
        item->Name = file.path.substr(root.size());
        item->VarType = GetVarType(item->Name);
        item->Data = std::make_shared<const plat::Bytes>(std::move(bytes));
        Insert(item);
    }
}

void TPakFileManager::LoadPakFile(const std::string& url) {
    auto pak = TPakFile::Create(url);
    if (!pak) return;
    for (const auto& item : pak->Items) Insert(item);
}

TPakItemPtr TPakFileManager::GetItem(const std::string& name) const {
    const auto it = Map.find(plat::Lower(name));
    return it == Map.end() ? nullptr : it->second;
}

plat::SharedBytes TPakFileManager::GetBinary(const std::string& name) const {
    const auto item = GetItem(name);
    return item ? item->GetBinary() : std::make_shared<const plat::Bytes>();
}

std::string TPakFileManager::GetString(const std::string& name) const {
    const auto item = GetItem(name);
    return item ? item->GetString() : std::string();
}

plat::SharedBytes TPakFileManager::GetBank(const std::string& name) const {
    const auto item = GetItem(name);
    return item ? item->GetBank() : nullptr;
}

plat::StreamPtr TPakFileManager::GetStream(const std::string& name) const {
    const auto item = GetItem(name);
    return item ? item->GetStream() : nullptr;
}

std::string TPakFileManager::GetText(const std::string& name) const {
    const auto item = GetItem(name);
    return item ? item->GetText() : std::string();
}

plat::PixmapPtr TPakFileManager::GetPixmap(const std::string& name) const {
    const auto item = GetItem(name);
    return item ? item->GetPixmap() : nullptr;
}

plat::gfx::ImagePtr TPakFileManager::GetImage(const std::string& name, int flags) const {
    const auto item = GetItem(name);
    return item ? item->GetImage(flags) : nullptr;
}

plat::gfx::ImagePtr TPakFileManager::GetAnimImage(const std::string& name, int cell_width, int cell_height, int first,
                                                  int count, int flags) const {
    const auto item = GetItem(name);
    return item ? item->GetAnimImage(cell_width, cell_height, first, count, flags) : nullptr;
}

plat::gfx::FontPtr TPakFileManager::GetImageFont(const std::string& name, int size, int style) const {
    const auto item = GetItem(name);
    return item ? item->GetImageFont(size, style) : nullptr;
}

plat::audio::SoundPtr TPakFileManager::GetSound(const std::string& name, int flags) const {
    const auto item = GetItem(name);
    return item ? item->GetSound(flags) : nullptr;
}

plat::audio::SoundPtr TPakFileManager::GetAudioSample(const std::string& name) const {
    const auto item = GetItem(name);
    return item ? item->GetAudioSample() : nullptr;
}

} // namespace qv
