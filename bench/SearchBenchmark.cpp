// Searching the whole World English Bible as the search screen does, with
// the real worker over an edition made of the corpus: a first search in a
// fresh process (starting the program, reading and preparing every book
// included), and repeated searches for a table of words from the rarest to
// the most common, each also timed to its first hit.
#include "Corpus.h"
#include "platform/scripture/SearchWorker.h"

#include <benchmark/benchmark.h>

#include <algorithm>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// From the rarest word of the text (2 times) to the most common (the).
constexpr const char* kWords[] = {
    "Gethsemane", "Laodicea", "Bethlehem", "Samaria", "mercy", "covenant", "heart", "earth", "house", "people",
    "Israel",     "said",     "God",       "all",     "shall", "he",       "to",    "of",    "and",   "the",
};

constexpr const char* kSearchOnceFlag = "--search-once";

// A worker over the corpus edition whose hits are counted as they come.
class TimedWorker {
public:
    explicit TimedWorker(const std::filesystem::path& edition)
        : mWorker(edition, "C01", [this] {
              {
                  std::lock_guard lock(mMutex);
                  ++mNotices;
              }
              mNoticed.notify_all();
          }) {}

    struct Run {
        std::size_t hits = 0;
        double milliseconds = 0;
        double firstHitMilliseconds = -1;
    };

    // With `asTheyCome` false the hits are taken once the search has ended:
    // the search alone, without the hand-over of each batch of hits.
    Run search(const char* word, bool asTheyCome = true) {
        const Clock::time_point start = Clock::now();
        mWorker.startSearch(word, true, false);
        Run run;
        if (!asTheyCome) {
            mWorker.waitUntilIdle();
            std::vector<AISSearchResultIOS> taken = mWorker.takeResults();
            run.hits = taken.size();
            mWorker.release(std::move(taken));
            run.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            return run;
        }
        // The hits are taken when the worker says they wait, as the screen's
        // main loop takes them; the first one taken is timed.
        for (;;) {
            std::unique_lock lock(mMutex);
            const uint64_t seen = mNotices;
            lock.unlock();
            const bool searching = mWorker.isSearching();
            std::vector<AISSearchResultIOS> taken = mWorker.takeResults();
            if (!taken.empty() && run.hits == 0) {
                run.firstHitMilliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            }
            run.hits += taken.size();
            // Handed back to be freed by the worker, as the search screen does.
            mWorker.release(std::move(taken));
            if (!searching) {
                break;
            }
            lock.lock();
            mNoticed.wait(lock, [this, seen] { return mNotices != seen; });
        }
        run.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        return run;
    }

private:
    std::mutex mMutex;
    std::condition_variable mNoticed;
    uint64_t mNotices = 0;
    vellumry::SearchWorker mWorker; // last: its thread may give notice at once
};

// One worker for every repeated search, its first search done.
TimedWorker* sharedWorker() {
    static std::unique_ptr<TimedWorker> worker = [] {
        const std::optional<std::filesystem::path> edition = vellumry::bench::corpusEdition();
        std::unique_ptr<TimedWorker> made;
        if (edition) {
            made = std::make_unique<TimedWorker>(*edition);
            made->search("light");
        }
        return made;
    }();
    return worker.get();
}

double cpuMillisecondsOf(int who) {
    rusage usage{};
    getrusage(who, &usage);
    const auto milliseconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1000.0 + static_cast<double>(time.tv_usec) / 1000.0;
    };
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

void repeatedSearch(benchmark::State& state, bool asTheyCome) {
    TimedWorker* worker = sharedWorker();
    if (worker == nullptr) {
        state.SkipWithError(("no USFM files in " + vellumry::bench::corpusFolder().string()).c_str());
        return;
    }
    const char* word = kWords[state.range(0)];
    state.SetLabel(word);
    TimedWorker::Run run;
    double firstHitMilliseconds = 0;
    // The processor time of both threads too, which a busy machine changes less.
    const double cpuBefore = cpuMillisecondsOf(RUSAGE_SELF);
    for (auto _ : state) {
        run = worker->search(word, asTheyCome);
        state.SetIterationTime(run.milliseconds / 1000.0);
        firstHitMilliseconds += run.firstHitMilliseconds;
    }
    state.counters["hits"] = static_cast<double>(run.hits);
    state.counters["process_cpu_ms"] =
        (cpuMillisecondsOf(RUSAGE_SELF) - cpuBefore) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    if (asTheyCome) {
        // The mean over the iterations, as the time is.
        state.counters["first_hit_ms"] =
            firstHitMilliseconds / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    }
}

void BM_RepeatedSearch(benchmark::State& state) {
    repeatedSearch(state, true);
}

void BM_RepeatedSearchHitsTakenAtTheEnd(benchmark::State& state) {
    repeatedSearch(state, false);
}


// Milliseconds from starting this program again with the flag until the
// search in it has ended; negative when it failed.
double searchInAFreshProcess(const std::filesystem::path& edition, const char* word) {
    std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string flag = kSearchOnceFlag;
    std::string folder = edition.string();
    std::string text = word;
    std::vector<char*> arguments{program.data(), flag.data(), folder.data(), text.data(), nullptr};
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    waitpid(child, &status, 0);
    const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? milliseconds : -1;
}

void BM_FirstSearchInAFreshProcess(benchmark::State& state) {
    const std::optional<std::filesystem::path> edition = vellumry::bench::corpusEdition();
    if (!edition) {
        state.SkipWithError(("no USFM files in " + vellumry::bench::corpusFolder().string()).c_str());
        return;
    }
    const char* word = kWords[state.range(0)];
    state.SetLabel(word);
    // The processor time of the process too, which a busy machine changes less.
    const double cpuBefore = cpuMillisecondsOf(RUSAGE_CHILDREN);
    for (auto _ : state) {
        const double milliseconds = searchInAFreshProcess(*edition, word);
        if (milliseconds < 0) {
            state.SkipWithError("the search in a fresh process failed");
            break;
        }
        state.SetIterationTime(milliseconds / 1000.0);
    }
    state.counters["process_cpu_ms"] =
        (cpuMillisecondsOf(RUSAGE_CHILDREN) - cpuBefore) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
}

// The child's part: one search with a new worker, which opens the edition
// and reads every book, its hits taken as they come; success when it ends
// with hits.
int searchOnce(const char* edition, const char* word) {
    TimedWorker worker(edition);
    return worker.search(word).hits > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

constexpr int64_t kWordCount = static_cast<int64_t>(std::size(kWords));

} // namespace

BENCHMARK(BM_RepeatedSearch)->DenseRange(0, kWordCount - 1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepeatedSearchHitsTakenAtTheEnd)
    ->DenseRange(0, kWordCount - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// A rare, a common and the most common word.
BENCHMARK(BM_FirstSearchInAFreshProcess)
    ->Arg(1)
    ->Arg(12)
    ->Arg(kWordCount - 1)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], kSearchOnceFlag) == 0) {
        return searchOnce(argv[2], argv[3]);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
