// The little-endian reader over a memory block: saved games and maps are read an int
// or a float at a time, so the cost per value matters.
#include "platform/stream.h"

#include <benchmark/benchmark.h>

namespace {

// Ten MiB is 10,485,760 bytes, a multiple of four, so each pass below reads 2,621,440 values and
// ends exactly at the end of the block.
constexpr std::size_t kBytes = 10 * 1024 * 1024;

// Filled on the first call and then shared by both benchmarks; the fixed seed gives the same bytes
// in every run.
plat::SharedBytes TenMegabytes() {
    static const plat::SharedBytes data = [] {
        auto b = std::make_shared<plat::Bytes>(kBytes);
        std::uint32_t x = 0x12345678u;
        for (auto& v : *b) {
            x = x * 1664525u + 1013904223u;
            // The top byte is taken because the low bits of such a generator repeat quickly, the
            // lowest byte every 256 steps.
            v = static_cast<std::uint8_t>(x >> 24);
        }
        return plat::SharedBytes(std::move(b));
    }();
    return data;
}

void BM_ReadInt(benchmark::State& state) {
    const auto data = TenMegabytes();
    for (auto _ : state) {
        // A new stream for each iteration starts reading at the first byte again.
        plat::LEStream s(std::make_shared<plat::MemoryStream>(data));
        std::int32_t sum = 0;
        // XOR uses every value without the signed overflow a sum could run into.
        for (std::size_t i = 0; i < kBytes / 4; ++i) sum ^= s.ReadInt();
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kBytes));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kBytes / 4));
}
BENCHMARK(BM_ReadInt)->Unit(benchmark::kMillisecond);

void BM_ReadFloat(benchmark::State& state) {
    const auto data = TenMegabytes();
    for (auto _ : state) {
        plat::LEStream s(std::make_shared<plat::MemoryStream>(data));
        float sum = 0.0f;
        // Arbitrary bytes can form NaN or infinity, so the sum means nothing; it only keeps the
        // reads in use.
        for (std::size_t i = 0; i < kBytes / 4; ++i) sum += s.ReadFloat();
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kBytes));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kBytes / 4));
}
BENCHMARK(BM_ReadFloat)->Unit(benchmark::kMillisecond);

} // namespace
