// Reading archives against inflating their blocks with zlib alone: the reader's own cost
// is what lies between the two.
#include "platform/stream.h"
#include "resources/pakfile.h"
#include "tools/pakwriter/pak_writer.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

struct Block {
    std::size_t at = 0;   // position in the archive
    std::size_t size = 0; // compressed
    std::size_t real = 0;
};

struct Archive {
    plat::SharedBytes bytes;
    std::vector<Block> blocks;
    std::size_t real_total = 0;
};

std::uint32_t Le32(const plat::Bytes& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// Finds the blocks of a well-formed archive (either version) for the zlib-only baseline.
Archive Index(plat::Bytes bytes) {
    Archive a;
    const std::uint32_t version = Le32(bytes, 4);
    const std::uint32_t count = Le32(bytes, 8);
    if (version == 1) {
        std::size_t at = 12;
        for (std::uint32_t k = 0; k < count; ++k) {
            const Block blk{at + 64, Le32(bytes, at + 56), Le32(bytes, at + 60)};
            a.blocks.push_back(blk);
            at = blk.at + blk.size;
        }
    } else {
        const std::size_t t = Le32(bytes, 12), u = Le32(bytes, 16);
        plat::Bytes table(u);
        uLongf len = u;
        uncompress(table.data(), &len, bytes.data() + 20, t);
        std::size_t at = 20 + t;
        for (std::uint32_t k = 0; k < count; ++k) {
            const Block blk{at, Le32(table, k * 272), Le32(table, k * 272 + 8)};
            a.blocks.push_back(blk);
            at += blk.size;
        }
    }
    for (const auto& b : a.blocks) a.real_total += b.real;
    a.bytes = std::make_shared<const plat::Bytes>(std::move(bytes));
    return a;
}

// 100 entries of 1 MB that compress about as well as drawn pictures: runs of a few
// colours with some noise.
const Archive& Generated() {
    static const Archive a = [] {
        std::vector<qv::pakwriter::PakEntry> entries;
        std::uint32_t seed = 12345;
        for (int e = 0; e < 100; ++e) {
            qv::pakwriter::PakEntry entry;
            entry.name = "gen/picture_" + std::to_string(e) + ".png";
            entry.data.resize(1 << 20);
            std::uint8_t colour = 0;
            for (std::size_t i = 0; i < entry.data.size(); ++i) {
                seed = seed * 1664525u + 1013904223u;
                if ((seed >> 24) < 24) colour = static_cast<std::uint8_t>(seed >> 8);
                entry.data[i] = static_cast<std::uint8_t>(colour + ((seed >> 28) == 0 ? (seed >> 16) & 7 : 0));
            }
            entries.push_back(std::move(entry));
        }
        return Index(qv::pakwriter::BuildPak(entries));
    }();
    return a;
}

const Archive* Built() {
    static const std::unique_ptr<Archive> a = []() -> std::unique_ptr<Archive> {
        std::ifstream in(QV_GAME_DIR "/gfx.pak", std::ios::binary);
        if (!in) return nullptr;
        return std::make_unique<Archive>(
            Index(plat::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())));
    }();
    return a.get();
}

void ReadWithReader(benchmark::State& state, const Archive& a) {
    for (auto _ : state) {
        plat::LEStream s(std::make_shared<plat::MemoryStream>(a.bytes));
        qv::TPakFile pak;
        pak.ReadFromStream(s, "bench.pak");
        benchmark::DoNotOptimize(pak.Items.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * a.real_total));
}

// keep = false: each output buffer is dropped at once, so the memory stays warm; the
// pure cost of inflating. keep = true: every buffer is kept, as the reader must keep its
// entries, with the buffer size the format gives (real + real/2 + 12).
void InflateWithZlib(benchmark::State& state, const Archive& a, bool keep) {
    for (auto _ : state) {
        std::vector<plat::Bytes> outs;
        outs.reserve(a.blocks.size());
        for (const auto& b : a.blocks) {
            plat::Bytes& out = outs.emplace_back(b.real + b.real / 2 + 12);
            uLongf len = out.size();
            uncompress(out.data(), &len, a.bytes->data() + b.at, b.size);
            benchmark::DoNotOptimize(out.data());
            if (!keep) outs.pop_back();
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * a.real_total));
}

void BM_Generated_Reader(benchmark::State& state) {
    ReadWithReader(state, Generated());
}
void BM_Generated_ZlibOnly(benchmark::State& state) {
    InflateWithZlib(state, Generated(), false);
}
void BM_Generated_ZlibKept(benchmark::State& state) {
    InflateWithZlib(state, Generated(), true);
}

void BM_GfxPak_Reader(benchmark::State& state) {
    if (!Built()) return state.SkipWithError("gfx.pak is not built");
    ReadWithReader(state, *Built());
}
void BM_GfxPak_ZlibOnly(benchmark::State& state) {
    if (!Built()) return state.SkipWithError("gfx.pak is not built");
    InflateWithZlib(state, *Built(), false);
}

// What start-up does: open the file and read it.
void BM_GfxPak_CreateFromFile(benchmark::State& state) {
    if (!Built()) return state.SkipWithError("gfx.pak is not built");
    for (auto _ : state) {
        auto pak = qv::TPakFile::Create(QV_GAME_DIR "/gfx.pak");
        benchmark::DoNotOptimize(pak.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Built()->real_total));
}

BENCHMARK(BM_Generated_Reader)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Generated_ZlibOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Generated_ZlibKept)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GfxPak_Reader)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GfxPak_ZlibOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GfxPak_CreateFromFile)->Unit(benchmark::kMillisecond);

} // namespace
