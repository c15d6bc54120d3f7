// The position lookup that the player makes five times a second, over a
// chapter of 2,500 timings read from timing-file lines. In steady playback
// each lookup answers from the timing found last or the one after it; after
// a seek it scans from the start. The "allocations" counter counts heap
// allocations per lookup.
#include "scripture/audio/ALSAudioInfo.h"
#include "scripture/audio/ALSAudioTimingParser.h"
#include "scripture/audio/ALSTimings.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

std::atomic<int64_t> gAllocations{0};

constexpr int32_t kTimings = 2500;
constexpr int32_t kTimingLengthMs = 1200;
constexpr int32_t kPlayerStepMs = 200;

// Verses of three phrases each ("1a", "1b", "1c", "2a", ...), one after
// another without gaps, as an aligner writes them.
std::vector<std::string> chapterLines() {
    std::vector<std::string> lines;
    for (int32_t i = 0; i < kTimings; ++i) {
        const std::string label = std::to_string(i / 3 + 1) + static_cast<char>('a' + i % 3);
        lines.push_back(ALSTimings::formatAsSeconds(i * kTimingLengthMs) + "\t" +
                        ALSTimings::formatAsSeconds((i + 1) * kTimingLengthMs) + "\t" + label);
    }
    return lines;
}

class Chapter {
public:
    Chapter() { ALSAudioTimingParser().loadTimingsFromStringList(chapterLines(), mAudio); }
    ALSTimings& timings() { return mAudio.getTimings(); }

private:
    ALSAudioInfo mAudio;
};

void reportAllocations(benchmark::State& state, int64_t before) {
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(gAllocations.load() - before),
                                                       benchmark::Counter::kAvgIterations);
}

void BM_CurrentTimingSteadyPlayback(benchmark::State& state) {
    Chapter chapter;
    ALSTimings& timings = chapter.timings();
    const int32_t length = kTimings * kTimingLengthMs;
    int32_t position = 0;
    const int64_t before = gAllocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(timings.getCurrentTiming(position));
        position += kPlayerStepMs;
        if (position >= length) {
            position = 0; // the chapter starts again: one seek a lap
        }
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_CurrentTimingSteadyPlayback);

void BM_CurrentTimingAfterSeek(benchmark::State& state) {
    Chapter chapter;
    ALSTimings& timings = chapter.timings();
    std::mt19937 random(7);
    std::uniform_int_distribution<int32_t> anywhere(0, kTimings * kTimingLengthMs - 1);
    std::vector<int32_t> positions(1024);
    for (int32_t& position : positions) {
        position = anywhere(random);
    }
    std::size_t next = 0;
    const int64_t before = gAllocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(timings.getCurrentTiming(positions[next]));
        next = (next + 1) % positions.size();
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_CurrentTimingAfterSeek);

} // namespace

// Counts every allocation of the program; the benchmarks read the count
// around their loops. Kept out of line so that the compiler does not take
// the replaced pair for a mismatched one.
[[gnu::noinline]] void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

BENCHMARK_MAIN();
