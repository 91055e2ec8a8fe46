// The image checksums over a 1 MiB buffer, beside zlib's crc32 and a bare
// loop over the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <zlib.h>

#include <cstdint>
#include <vector>

#include "BenchSupport.h"
#include "ImageCrc32.h"
#include "SendAndSaveRcvParam.h"

namespace {

const std::vector<uint8_t>& Buffer() {
    static const std::vector<uint8_t> b = [] {
        std::vector<uint8_t> v(1 << 20);
        uint32_t x = 1;
        for (auto& c : v) {
            x = x * 1664525u + 1013904223u;
            c = uint8_t(x >> 24);
        }
        return v;
    }();
    return b;
}

void Bytes(benchmark::State& state) {
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(Buffer().size()));
}

void BM_ImageCrc32(benchmark::State& state) {
    const auto& b = Buffer();
    for (auto _ : state) benchmark::DoNotOptimize(ImageCrc32(b.data(), b.size()));
    Bytes(state);
}

void BM_StandardCrc32(benchmark::State& state) {
    const auto& b = Buffer();
    for (auto _ : state)
        benchmark::DoNotOptimize(CSendAndSaveRcvParam::StandardCrc32(b.data(), unsigned(b.size())));
    Bytes(state);
}

void BM_ZlibCrc32(benchmark::State& state) {
    const auto& b = Buffer();
    for (auto _ : state) benchmark::DoNotOptimize(crc32(0, b.data(), uInt(b.size())));
    Bytes(state);
}

// Reads every byte once, eight at a time, into one running sum kept in a
// register: the floor under any checksum.
void BM_BareLoop(benchmark::State& state) {
    const auto& b = Buffer();
    for (auto _ : state) {
        uint64_t sum = 0;
        for (size_t i = 0; i + 8 <= b.size(); i += 8) {
            uint64_t word;
            std::memcpy(&word, b.data() + i, 8);
            sum += word;
        }
        benchmark::DoNotOptimize(sum);
    }
    Bytes(state);
}

}  // namespace

BENCHMARK(BM_ImageCrc32)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StandardCrc32)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZlibCrc32)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareLoop)->Unit(benchmark::kMicrosecond);

FENX_BENCH_MAIN()
