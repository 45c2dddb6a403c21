/*
 * Turns a folder tree into an archive on disk in three stages: Collect reads the files into
 * memory, BuildPak lays out the bytes, and WriteAtomically puts them in place. Nothing is written
 * until the whole archive has been built. Faults found on the way leave through Fail, as one
 * PakWriteError naming the file or folder.
 */
#include "tools/pakwriter/pack_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace qv::pakwriter {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string& file, const std::string& why) {
    throw PakWriteError(file + ": " + why);
}

std::vector<std::uint8_t> ReadWhole(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) Fail(p.string(), std::strerror(errno));
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) Fail(p.string(), "read error");
    return bytes;
}

std::vector<PakEntry> Collect(const fs::path& root, const fs::path& skip_a, const fs::path& skip_b) {
    std::error_code ec;
    if (!fs::is_directory(root, ec)) Fail(root.string(), "not a folder");
    std::vector<PakEntry> entries;
    fs::recursive_directory_iterator it(root, fs::directory_options::none, ec), end;
    if (ec) Fail(root.string(), ec.message());
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        if (!it->is_regular_file(ec)) continue;
        // The folder and `out` may be spelled differently for the same place, so the comparison
        // needs canonical paths.
        const fs::path abs = fs::weakly_canonical(it->path(), ec);
        if (abs == skip_a || abs == skip_b) continue;
        PakEntry e;
        e.name = it->path().lexically_relative(root).generic_string();
        e.data = ReadWhole(it->path());
        entries.push_back(std::move(e));
    }
    if (ec) Fail(root.string(), ec.message());
    // A directory is walked in no fixed order; sorting gives the same tree the same archive.
    std::sort(entries.begin(), entries.end(), [](const PakEntry& a, const PakEntry& b) { return a.name < b.name; });
    return entries;
}

void WriteAtomically(const std::string& out, const std::string& tmp, const std::vector<std::uint8_t>& bytes) {
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) Fail(tmp, std::strerror(errno));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal may interrupt the write before any byte went out; a short write only moves
        // `done` on.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Saved first, because close and unlink may change errno.
            const std::string why = std::strerror(errno);
            ::close(fd);
            ::unlink(tmp.c_str());
            Fail(tmp, why);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const std::string why = std::strerror(errno);
        ::unlink(tmp.c_str());
        Fail(tmp, why);
    }
    if (::rename(tmp.c_str(), out.c_str()) != 0) {
        const std::string why = std::strerror(errno);
        ::unlink(tmp.c_str());
        Fail(out, why);
    }
}

} // namespace

void PackFolder(const std::string& out, const std::string& folder, PakVersion version) {
    // A rename works within one file system only, hence the place beside `out`; the process id
    // keeps two runs from sharing a temporary file.
    const std::string tmp = out + ".tmp" + std::to_string(::getpid());
    std::error_code ec;
    const fs::path out_abs = fs::weakly_canonical(out, ec);
    const fs::path tmp_abs = fs::weakly_canonical(tmp, ec);
    const auto entries = Collect(fs::path(folder), out_abs, tmp_abs);
    std::vector<std::uint8_t> bytes;
    try {
        bytes = BuildPak(entries, version);
    } catch (const PakWriteError& e) {
        // Puts the folder before BuildPak's message, which knows entry names only.
        Fail(folder, e.what());
    }
    WriteAtomically(out, tmp, bytes);
}

} // namespace qv::pakwriter
