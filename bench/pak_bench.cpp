// The archive manager over the built game folder, against the least the same job can cost:
// every loose file of the folder read into a buffer of its exact size, and every block of
// each archive read through one reused buffer and inflated by zlib alone into a buffer of
// its exact size, every status checked.
// Each pair runs warm (in a loop in this process) and fresh (one pass in a new process,
// where every page is new, as at start-up).
#include "bench/bench_process.h"
#include "resources/pakfile.h"
#include "resources/pakfile_manager.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kGame = QV_GAME_DIR;

// A buffer of an exact size whose bytes are left as they are until written.
struct Buffer {
    std::unique_ptr<std::uint8_t[]> data;
    std::size_t size = 0;
};

// The file, opened for reading; closed when it goes.
class File {
public:
    explicit File(const std::string& path) : path_(path), fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (fd_ < 0) throw std::runtime_error("cannot open " + path);
    }
    ~File() { ::close(fd_); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    std::size_t Size() const {
        struct stat st {};
        if (::fstat(fd_, &st) != 0) throw std::runtime_error("cannot stat " + path_);
        return static_cast<std::size_t>(st.st_size);
    }
    // Exactly n bytes from where the last read ended.
    void Read(std::uint8_t* to, std::size_t n) {
        std::size_t done = 0;
        while (done < n) {
            const ssize_t got = ::read(fd_, to + done, n - done);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) throw std::runtime_error("short read of " + path_);
            done += static_cast<std::size_t>(got);
        }
    }

private:
    std::string path_;
    int fd_;
};

Buffer ReadWholeFile(const std::string& path, bool map) {
    File f(path);
    const std::size_t size = f.Size();
    Buffer b{bench::NewBuffer(size, map), size};
    f.Read(b.data.get(), size);
    return b;
}

std::uint32_t Le32(const std::uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

Buffer Inflate(const std::uint8_t* src, std::size_t size, std::size_t real, bool map) {
    Buffer out{bench::NewBuffer(real, map), real};
    uLongf len = real;
    const int rc = uncompress(out.data.get(), &len, src, size);
    if (rc != Z_OK) throw std::runtime_error("zlib status " + std::to_string(rc));
    if (len != real) throw std::runtime_error("a block inflated short");
    return out;
}

// Reads a version-1.1 archive block by block through one reused input buffer, inflating
// each into a buffer of its own that is kept.
std::size_t InflateArchive(const std::string& path, std::vector<Buffer>& keep, bool map) {
    File f(path);
    std::uint8_t head[20];
    f.Read(head, sizeof head);
    if (Le32(head + 4) != 0x00010001u) throw std::runtime_error("not a version 1.1 archive");
    const std::size_t count = Le32(head + 8), table_size = Le32(head + 12), table_real = Le32(head + 16);
    Buffer in{bench::NewBuffer(table_size, map), table_size};
    f.Read(in.data.get(), table_size);
    const Buffer table = Inflate(in.data.get(), table_size, table_real, map);
    if (table.size < count * 272) throw std::runtime_error("the table is short");
    std::size_t real_total = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint8_t* rec = table.data.get() + k * 272;
        const std::size_t size = Le32(rec), real = Le32(rec + 8);
        if (size > in.size) in = Buffer{bench::NewBuffer(size, map), size};
        f.Read(in.data.get(), size);
        keep.push_back(Inflate(in.data.get(), size, real, map));
        real_total += real;
    }
    return real_total;
}

// What the manager reads, with nothing but the system and zlib.
std::size_t ZlibAlone(std::vector<Buffer>& keep, bool map) {
    std::size_t bytes = 0;
    for (const auto& e : fs::recursive_directory_iterator(kGame)) {
        if (!e.is_regular_file() || e.is_symlink()) continue;
        if (e.path().parent_path() == fs::path(kGame) && e.path().extension() == ".pak") {
            bytes += InflateArchive(e.path().string(), keep, map);
        } else {
            Buffer file = ReadWholeFile(e.path().string(), map);
            bytes += file.size;
            keep.push_back(std::move(file));
        }
    }
    return bytes;
}

std::size_t Manager() {
    const auto man = qv::TPakFileManager::Create(kGame, ".pak");
    std::size_t bytes = 0;
    for (const auto& [name, item] : man->Map) bytes += item->Data->size();
    return bytes;
}

// The archive alone, against zlib alone over the same file.
std::size_t ArchiveOnly() {
    const auto pak = qv::TPakFile::Create(kGame + "/gfx.pak");
    if (!pak) throw std::runtime_error("gfx.pak is not built");
    std::size_t bytes = 0;
    for (const auto& item : pak->Items) bytes += item->Data->size();
    return bytes;
}

std::size_t ZlibArchiveOnly(std::vector<Buffer>& keep, bool map) {
    return InflateArchive(kGame + "/gfx.pak", keep, map);
}

template <class F> void Warm(benchmark::State& state, F pass) {
    std::size_t bytes = 0;
    try {
        for (auto _ : state) bytes = pass();
    } catch (const std::exception& e) {
        return state.SkipWithError(e.what());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// For the baselines, state.range(0) = 1 has the pages of each new buffer mapped at once,
// as the code under test may do with its own.
void BM_Folder_Manager_Warm(benchmark::State& state) {
    Warm(state, Manager);
}
void BM_Folder_ZlibAlone_Warm(benchmark::State& state) {
    Warm(state, [&] {
        std::vector<Buffer> keep;
        return ZlibAlone(keep, state.range(0) != 0);
    });
}
void BM_GfxPak_Reader_Warm(benchmark::State& state) {
    Warm(state, ArchiveOnly);
}
void BM_GfxPak_ZlibAlone_Warm(benchmark::State& state) {
    Warm(state, [&] {
        std::vector<Buffer> keep;
        return ZlibArchiveOnly(keep, state.range(0) != 0);
    });
}

// The same passes, one in each new process. What they read stays alive to the end of the
// timed part, as the game keeps it.
QV_CHILD_TASK("manager", [](bench::ChildClock& c) {
    c.Start();
    const auto man = qv::TPakFileManager::Create(kGame, ".pak");
    c.Stop();
    if (man->Map.empty()) throw std::runtime_error("the game folder is empty");
});
QV_CHILD_TASK("reader", [](bench::ChildClock& c) {
    c.Start();
    const auto pak = qv::TPakFile::Create(kGame + "/gfx.pak");
    c.Stop();
    if (!pak) throw std::runtime_error("gfx.pak is not built");
});
template <bool kMap> void ZlibFolderTask(bench::ChildClock& c) {
    std::vector<Buffer> keep;
    c.Start();
    ZlibAlone(keep, kMap);
    c.Stop();
}
template <bool kMap> void ZlibPakTask(bench::ChildClock& c) {
    std::vector<Buffer> keep;
    c.Start();
    ZlibArchiveOnly(keep, kMap);
    c.Stop();
}
QV_CHILD_TASK("zlib", ZlibFolderTask<false>);
QV_CHILD_TASK("zlib_mapped", ZlibFolderTask<true>);
QV_CHILD_TASK("zlib_pak", ZlibPakTask<false>);
QV_CHILD_TASK("zlib_pak_mapped", ZlibPakTask<true>);

void BM_Folder_Manager_Fresh(benchmark::State& state) {
    bench::RunChild(state, "manager");
}
void BM_Folder_ZlibAlone_Fresh(benchmark::State& state) {
    bench::RunChild(state, state.range(0) ? "zlib_mapped" : "zlib");
}
void BM_GfxPak_Reader_Fresh(benchmark::State& state) {
    bench::RunChild(state, "reader");
}
void BM_GfxPak_ZlibAlone_Fresh(benchmark::State& state) {
    bench::RunChild(state, state.range(0) ? "zlib_pak_mapped" : "zlib_pak");
}

BENCHMARK(BM_Folder_Manager_Warm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Folder_ZlibAlone_Warm)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GfxPak_Reader_Warm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GfxPak_ZlibAlone_Warm)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Folder_Manager_Fresh)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_Folder_ZlibAlone_Fresh)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_GfxPak_Reader_Fresh)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_GfxPak_ZlibAlone_Fresh)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

QV_BENCH_MAIN_WITH_CHILDREN
