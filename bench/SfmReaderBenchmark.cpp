// Reading the whole World English Bible from memory: the books' text is read
// from disk once, then each round splits every book into lines and loads it,
// as the edition does: the text is taken over (here, copied) and split in
// place. The split into one string per line, which the builder's tools use,
// is measured beside it.
#include "Corpus.h"
#include "scripture/library/ALSBook.h"
#include "scripture/parser/sfm/ALSMarkers.h"
#include "scripture/parser/sfm/ALSSfmParser.h"
#include "scripture/parser/sfm/SfmLines.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

using vellumry::bench::corpusFolder;
using vellumry::bench::corpusTexts;

int64_t corpusBytes() {
    int64_t bytes = 0;
    for (const std::string& text : corpusTexts()) {
        bytes += static_cast<int64_t>(text.size());
    }
    return bytes;
}

bool corpusMissing(benchmark::State& state) {
    if (corpusTexts().empty()) {
        state.SkipWithError(("no USFM files in " + corpusFolder().string()).c_str());
        return true;
    }
    return false;
}

void splitAllBooks(benchmark::State& state) {
    if (corpusMissing(state)) {
        return;
    }
    for (auto _ : state) {
        for (const std::string& text : corpusTexts()) {
            benchmark::DoNotOptimize(vellumry::splitSfmLines(text));
        }
    }
    state.SetBytesProcessed(state.iterations() * corpusBytes());
}

void splitAllBooksInPlace(benchmark::State& state) {
    if (corpusMissing(state)) {
        return;
    }
    for (auto _ : state) {
        for (const std::string& text : corpusTexts()) {
            benchmark::DoNotOptimize(vellumry::SfmText(text));
        }
    }
    state.SetBytesProcessed(state.iterations() * corpusBytes());
}

void readAllBooks(benchmark::State& state) {
    if (corpusMissing(state)) {
        return;
    }
    ALSMarkers markers;
    markers.addDefaultUsfmMarkers();
    const ALSSfmParser parser(markers);
    std::vector<std::unique_ptr<ALSBook>> books;
    for (auto _ : state) {
        for (const std::string& text : corpusTexts()) {
            auto book = std::make_unique<ALSBook>();
            parser.loadBookFromText(vellumry::SfmText(text), *book);
            books.push_back(std::move(book));
        }
        // Freeing the books is not part of reading them.
        state.PauseTiming();
        books.clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * corpusBytes());
    state.counters["books"] = static_cast<double>(corpusTexts().size());
}

} // namespace

BENCHMARK(splitAllBooks)->Unit(benchmark::kMillisecond);
BENCHMARK(splitAllBooksInPlace)->Unit(benchmark::kMillisecond);
BENCHMARK(readAllBooks)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
