// Files and folders over POSIX calls.
#include "platform/fs.h"

#include "platform/checked_open.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace plat::fs {

namespace {

// Owns a file descriptor.
class Fd {
public:
    // A negative value, such as a failed open returns, means nothing is owned, so the result of an
    // open can be passed straight in and then tested with Ok.
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { Reset(); }
    // Two owners would close the same number twice, and the second close could hit a descriptor
    // opened in between.
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return fd_; }
    bool Ok() const { return fd_ >= 0; }
    // Hands the descriptor over without closing it; the destructor then finds -1 and does nothing.
    int Release() { return std::exchange(fd_, -1); }
    // Closes and reports whether the close succeeded (a write error can surface here).
    bool Reset() {
        if (fd_ < 0) return true;
        const bool ok = ::close(fd_) == 0;
        // Cleared even when close failed: on Linux the number is already free again by then, and a
        // retry could close someone else's descriptor.
        fd_ = -1;
        return ok;
    }

private:
    int fd_;
};

struct DirCloser {
    void operator()(DIR* d) const { closedir(d); }
};
using DirPtr = std::unique_ptr<DIR, DirCloser>;

bool IsDots(const char* n) {
    return std::strcmp(n, ".") == 0 || std::strcmp(n, "..") == 0;
}

// Adds a slash only where one is needed: "a" and "b" give "a/b", "/" and "b" give "/b". An empty
// dir gives the bare name, so that a relative path does not turn into one from the root.
std::string Join(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    if (dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

// Stops at one character, so "/" stays "/" while "a//" becomes "a". The lstat checks below depend
// on it: with a slash at the end, lstat would look through a link at the folder behind it.
std::string StripTrailingSlashes(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

// Changes A to Z alone and ignores the locale, so the bytes of a UTF-8 letter pass through as they
// are.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

// Empties the folder open as dir_fd and removes it from parent_fd under name. Links
// are never followed: every entry is looked at with lstat semantics and folders are
// opened with O_NOFOLLOW, so a link is unlinked and what it points at stays.
bool RemoveTreeAt(int parent_fd, const char* name) {
    Fd fd(::openat(parent_fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.Ok()) return false;
    DirPtr dir(fdopendir(fd.Get()));
    if (!dir) return false;
    // Released only once fdopendir has succeeded: until then fd must close the descriptor,
    // afterwards closedir does.
    const int dfd = fd.Release(); // now owned by dir
    // A failed entry does not end the walk: as much as possible is removed, and ok remembers that
    // something was left.
    bool ok = true;
    while (dirent* e = readdir(dir.get())) {
        if (IsDots(e->d_name)) continue;
        struct stat st {};
        if (fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            ok = false;
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            if (!RemoveTreeAt(dfd, e->d_name)) ok = false;
        } else if (unlinkat(dfd, e->d_name, 0) != 0) {
            ok = false;
        }
    }
    dir.reset();
    // The folder goes last because AT_REMOVEDIR takes only an empty one; an entry left behind
    // above makes this fail too.
    if (unlinkat(parent_fd, name, AT_REMOVEDIR) != 0) ok = false;
    return ok;
}

// An inode number is unique only within its device, so both are compared. Two hard links to one
// file count as the same.
bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Compares text, so both paths must already be absolute and normalised, as RealPath returns them.
// The slash added to the prefix keeps "/a/bc" from counting as inside "/a/b"; the root already
// ends in one.
bool IsInside(const std::string& inner, const std::string& outer) {
    if (inner == outer) return true;
    const std::string prefix = outer == "/" ? outer : outer + "/";
    return inner.compare(0, prefix.size(), prefix) == 0;
}

// Copies the text of the link, not what it points at, so a relative link is read from its new
// place afterwards.
bool CopyLink(const std::string& src, const std::string& dst) {
    std::string target(PATH_MAX, '\0');
    const ssize_t n = ::readlink(src.c_str(), target.data(), target.size());
    // readlink cuts a long target without an error, so a completely filled buffer is taken as cut
    // off.
    if (n < 0 || static_cast<std::size_t>(n) >= target.size()) return false;
    target.resize(static_cast<std::size_t>(n));
    struct stat st {};
    if (::lstat(dst.c_str(), &st) == 0) {
        // symlink refuses a name that exists, so a file or link in the way is removed first; a
        // folder is left alone and the copy fails.
        if (S_ISDIR(st.st_mode)) return false;
        if (::unlink(dst.c_str()) != 0) return false;
    }
    return ::symlink(target.c_str(), dst.c_str()) == 0;
}

// Merges into a folder that is already there: entries found only in dst stay, and files of the
// same name are overwritten by CopyFile.
bool CopyTree(const std::string& src, const std::string& dst) {
    struct stat st {};
    if (::lstat(dst.c_str(), &st) == 0) {
        if (!S_ISDIR(st.st_mode)) return false; // a file or a link where the folder should go
    } else if (::mkdir(dst.c_str(), 0755) != 0) {
        return false;
    }
    auto names = ReadDir(src);
    if (!names) return false;
    bool ok = true;
    for (const auto& n : *names) {
        const std::string s = Join(src, n);
        const std::string d = Join(dst, n);
        struct stat ss {};
        if (::lstat(s.c_str(), &ss) != 0) {
            ok = false;
        } else if (S_ISLNK(ss.st_mode)) {
            // The call stands before "&& ok" so that an earlier failure does not skip the
            // remaining entries.
            ok = CopyLink(s, d) && ok;
        } else if (S_ISDIR(ss.st_mode)) {
            ok = CopyTree(s, d) && ok;
        } else if (S_ISREG(ss.st_mode)) {
            // Pipes, sockets and devices match no branch: they are left out without making the
            // copy fail.
            ok = CopyFile(s, d) && ok;
        }
    }
    return ok;
}

} // namespace

// Follows links: a link to a folder reports FILETYPE_DIR, and one whose target is gone reports
// FILETYPE_NONE, as does a device or pipe.
int FileType(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return FILETYPE_NONE;
    if (S_ISDIR(st.st_mode)) return FILETYPE_DIR;
    if (S_ISREG(st.st_mode)) return FILETYPE_FILE;
    return FILETYPE_NONE;
}

std::int64_t FileSize(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<std::int64_t>(st.st_size);
}

// No value means the folder could not be opened, while an empty list means it has no entries.
// Sorting by byte makes the order independent of the file system.
std::optional<std::vector<std::string>> ReadDir(const std::string& path) {
    if (path.empty()) return std::nullopt;
    DirPtr dir(::opendir(path.c_str()));
    if (!dir) return std::nullopt;
    std::vector<std::string> names;
    while (dirent* e = readdir(dir.get())) {
        if (!IsDots(e->d_name)) names.emplace_back(e->d_name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool CreateDir(const std::string& path, bool recurse) {
    if (path.empty()) return false;
    const std::string p = StripTrailingSlashes(path);
    if (recurse) {
        // The search starts at 1 to pass over a leading slash. For "a/b/c" the loop makes "a" and
        // "a/b", and the code after it makes the last part. Results of mkdir are ignored because
        // the final FileType decides, which also accepts a folder another process made meanwhile.
        for (std::size_t i = p.find('/', 1); i != std::string::npos; i = p.find('/', i + 1)) {
            const std::string part = p.substr(0, i);
            if (FileType(part) != FILETYPE_DIR) ::mkdir(part.c_str(), 0755);
        }
    }
    if (FileType(p) != FILETYPE_DIR) ::mkdir(p.c_str(), 0755);
    return FileType(p) == FILETYPE_DIR;
}

bool DeleteDir(const std::string& path, bool recursive) {
    if (path.empty()) return false;
    const std::string p = StripTrailingSlashes(path);
    struct stat st {};
    // A link to a folder is not the folder: it is refused rather than emptied through.
    if (::lstat(p.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    if (recursive) {
        RemoveTreeAt(AT_FDCWD, p.c_str());
    } else {
        if (!ReadDir(p)) return false;
        ::rmdir(p.c_str());
    }
    // Success is judged by the path being gone, whichever branch ran. rmdir refuses a folder that
    // has entries, so without recursive such a folder stays and the answer is false.
    return ::lstat(p.c_str(), &st) != 0;
}

// Works on the name itself: a link is removed and its target stays, even if that target is a
// folder. Folders, pipes and devices are refused.
bool DeleteFile(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::lstat(path.c_str(), &st) != 0) return false;
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return false;
    return ::unlink(path.c_str()) == 0;
}

bool CopyFile(const std::string& src, const std::string& dst) {
    // Only a regular file is copied: a link, device or pipe in a save is nothing the game
    // wrote, and is neither followed nor read.
    FileCheck why = FileCheck::Ok;
    std::int64_t size = 0;
    // The largest limit means no limit on size here; why and size are filled in for the call's
    // sake and not used.
    Fd in(detail::OpenCheckedFd(src, std::numeric_limits<std::int64_t>::max(), why, size));
    if (!in.Ok()) return false;
    struct stat ss {};
    if (::fstat(in.Get(), &ss) != 0) return false;
    struct stat ds {};
    // lstat sees a link at dst as itself, so a link that points at src is not the same file: it is
    // replaced by a real copy below.
    if (::lstat(dst.c_str(), &ds) == 0) {
        // Copying a file onto itself would truncate it to nothing.
        if (SameFile(ss, ds)) return false;
        if (S_ISDIR(ds.st_mode)) return false;
        // A link in the way is replaced, never written through.
        if (S_ISLNK(ds.st_mode) && ::unlink(dst.c_str()) != 0) return false;
    }
    // The mode applies only when the file is created, and the mask drops set-id and sticky bits.
    // O_NOFOLLOW makes the open fail if a link has appeared at dst since the check.
    Fd out(::open(dst.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, ss.st_mode & 0777));
    if (!out.Ok()) return false;
    char buf[65536];
    for (;;) {
        const ssize_t k = ::read(in.Get(), buf, sizeof buf);
        if (k < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (k == 0) break;
        if (!detail::WriteWhole(out.Get(), buf, static_cast<std::size_t>(k))) return false;
    }
    // Closed by hand because the destructor would throw the result of the close away.
    return out.Reset();
}

bool CopyDir(const std::string& src, const std::string& dst) {
    if (src.empty() || dst.empty()) return false;
    struct stat st {};
    if (::lstat(StripTrailingSlashes(src).c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    // A destination inside the source would grow while it is copied.
    if (IsInside(RealPath(dst), RealPath(src))) return false;
    const std::string d = StripTrailingSlashes(dst);
    const auto slash = d.rfind('/');
    // Makes the folders above the destination: for "out/a/b" that is "out/a", and CopyTree makes
    // "b". A slash at position 0 means the parent is the root, which needs no making.
    if (slash != std::string::npos && slash > 0 && !CreateDir(d.substr(0, slash), true)) return false;
    return CopyTree(StripTrailingSlashes(src), d);
}

// A file already at to is replaced in one step. Moving to another file system fails, since rename
// does not copy.
bool RenameFile(const std::string& from, const std::string& to) {
    return !from.empty() && !to.empty() && std::rename(from.c_str(), to.c_str()) == 0;
}

// Opening for reading is enough for fsync and lets a folder be synced too, which is what makes a
// new or renamed entry in it last.
bool SyncPath(const std::string& path) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Ok()) return false;
    return ::fsync(fd.Get()) == 0;
}

// Works on the text alone, so the path need not exist and links are not resolved: "/a/./b/../c/"
// gives "/a/c".
std::string RealPath(const std::string& path) {
    std::filesystem::path p(path);
    if (p.is_relative()) p = std::filesystem::path(CurrentDir()) / p;
    std::string out = p.lexically_normal().string();
    return StripTrailingSlashes(out);
}

// Finds the spelling on disk one part at a time, preferring an exact match at each step:
// "Data/MAPS" becomes "data/maps" if that is what exists. When a part has no match, the path comes
// back as it was given, not half changed.
std::string ResolveCase(const std::string& path) {
    if (path.empty()) return path;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) return path;

    const bool absolute = path[0] == '/';
    std::string built = absolute ? "/" : "";
    std::size_t i = absolute ? 1 : 0;
    while (i <= path.size()) {
        std::size_t j = path.find('/', i);
        if (j == std::string::npos) j = path.size();
        const std::string part = path.substr(i, j - i);
        i = j + 1;
        if (part.empty()) continue;
        const std::string exact = Join(built, part);
        // ReadDir leaves the dot names out, so they are taken as they stand rather than searched
        // for.
        if (part == "." || part == ".." || ::lstat(exact.c_str(), &st) == 0) {
            built = exact;
            continue;
        }
        // Nothing built yet means a relative path, whose first part is looked up in the current
        // folder without putting "./" into the result.
        auto names = ReadDir(built.empty() ? "." : built);
        if (!names) return path;
        // The names are sorted, so among several that differ only in case the first by byte wins:
        // for "MAP", "Map" comes before "map".
        auto it =
            std::find_if(names->begin(), names->end(), [&](const std::string& n) { return EqualNoCase(n, part); });
        if (it == names->end()) return path;
        built = Join(built, *it);
    }
    // The loop skips empty parts and so loses a slash at the end; it is put back here.
    if (path.back() == '/' && !built.empty() && built.back() != '/') built += '/';
    return built;
}

// Takes the folder from the user's XDG settings, else Documents under HOME; empty when HOME is not
// set. The folder is not checked to exist, nor created.
std::string DocumentsFolder() {
    const char* home_env = std::getenv("HOME");
    if (!home_env || !*home_env) return "";
    const std::string home = StripTrailingSlashes(home_env);

    std::ifstream in(home + "/.config/user-dirs.dirs");
    std::string line;
    while (in && std::getline(in, line)) {
        std::size_t k = line.find_first_not_of(" \t");
        if (k == std::string::npos || line[k] == '#') continue;
        static const std::string key = "XDG_DOCUMENTS_DIR=";
        if (line.compare(k, key.size(), key) != 0) continue;
        std::string value = line.substr(k + key.size());
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r'))
            value.pop_back();
        std::erase(value, '"');
        for (const std::string var : {"${HOME}", "$HOME"}) {
            // The search goes on after the inserted text, so a home path that itself contained the
            // variable would not be expanded again without end.
            for (std::size_t at = value.find(var); at != std::string::npos; at = value.find(var, at + home.size())) {
                value.replace(at, var.size(), home);
            }
        }
        value = StripTrailingSlashes(value);
        // Only an absolute folder is a place to put files; anything else falls back.
        if (!value.empty() && value[0] == '/' && value != "/") return value;
    }
    return home + "/Documents";
}

// On Linux this link names the running program, so the answer does not depend on how or from where
// it was started.
std::string ExecutableFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return CurrentDir();
    return StripTrailingSlashes(exe.parent_path().string());
}

// Gives an empty string instead of throwing, for example when the current folder has been deleted.
std::string CurrentDir() {
    std::error_code ec;
    auto p = std::filesystem::current_path(ec);
    return ec ? std::string() : p.string();
}

// The current folder belongs to the whole process, so this changes what relative paths mean in
// every thread.
bool ChangeDir(const std::string& path) {
    return !path.empty() && ::chdir(path.c_str()) == 0;
}

bool PlainFileName(const std::string& name) {
    // The length 3 is given so that the zero byte belongs to the set; without it the string would
    // end there.
    return !name.empty() && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos &&
           name.find("..") == std::string::npos;
}

bool IsLink(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Makes a hard link, a second name for the same data. Unlike RenameFile it fails when to already
// exists, so nothing is overwritten.
bool LinkFile(const std::string& from, const std::string& to) {
    struct stat st {};
    if (from.empty() || to.empty() || ::lstat(from.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return ::link(from.c_str(), to.c_str()) == 0;
}

namespace {

// Reads up to n bytes; fewer only at the end of the file. -1 on an error.
ssize_t ReadFull(int fd, char* p, std::size_t n) {
    std::size_t got = 0;
    while (got < n) {
        const ssize_t k = ::read(fd, p + got, n - got);
        if (k < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        // read may return less than was asked before the end, so only zero counts as the end of
        // the file.
        if (k == 0) break;
        got += static_cast<std::size_t>(k);
    }
    return static_cast<ssize_t>(got);
}

} // namespace

bool SameRegularFiles(const std::string& a, const std::string& b) {
    Fd fa(::open(a.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    Fd fb(::open(b.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!fa.Ok() || !fb.Ok()) return false;
    struct stat sa {
    }, sb{};
    if (::fstat(fa.Get(), &sa) != 0 || ::fstat(fb.Get(), &sb) != 0) return false;
    if (!S_ISREG(sa.st_mode) || !S_ISREG(sb.st_mode) || sa.st_size != sb.st_size) return false;
    if (SameFile(sa, sb)) return true;
    static constexpr std::size_t CHUNK = 65536;
    const auto bufa = std::make_unique<char[]>(CHUNK);
    const auto bufb = std::make_unique<char[]>(CHUNK);
    for (;;) {
        const ssize_t ka = ReadFull(fa.Get(), bufa.get(), CHUNK);
        const ssize_t kb = ReadFull(fb.Get(), bufb.get(), CHUNK);
        // One test covers errors on both sides: if only kb is -1, the counts differ. They can be
        // compared because ReadFull fills the chunk except at the end: 100000 bytes come as 65536,
        // then 34464, then 0.
        if (ka < 0 || ka != kb) return false;
        // Both files ended together with no difference found; two empty files get here on the
        // first round.
        if (ka == 0) return true;
        if (std::memcmp(bufa.get(), bufb.get(), static_cast<std::size_t>(ka)) != 0) return false;
    }
}

} // namespace plat::fs
