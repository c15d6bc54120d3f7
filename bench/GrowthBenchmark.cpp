// How the time of the text passes grows with their input: each runs on
// inputs four times apart and reports the fitted complexity, which should
// stay O(N). The tests check what these passes compute; the figures are here.
#include "common/writer/AssetAddresses.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/parser/sfm/ALSSfmParser.h"
#include "scripture/parser/sfm/SfmLines.h"

#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

std::string repeated(std::string_view piece, int64_t count) {
    std::string text;
    for (int64_t i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

void filterRepetitiveCss(benchmark::State& state) {
    const std::string page = "<style>" + repeated("url(", state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(vellumry::html::keepAssetAddressesOnly(page));
    }
    state.SetComplexityN(state.range(0));
}

void filterRepetitiveComments(benchmark::State& state) {
    const std::string page = "<!--" + repeated("--", state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(vellumry::html::keepAssetAddressesOnly(page));
    }
    state.SetComplexityN(state.range(0));
}

void loadOneLongVerseLine(benchmark::State& state) {
    const std::vector<std::string> lines =
        vellumry::splitSfmLines("\\c 1\n\\p\n\\v 1 " + repeated("word ", state.range(0)));
    ALSAppLibrary library("");
    const ALSSfmParser parser(library);
    for (auto _ : state) {
        ALSBook book;
        parser.loadBookFromStringList(lines, book);
    }
    state.SetComplexityN(state.range(0));
}

void loadManyVerseLines(benchmark::State& state) {
    const std::vector<std::string> lines =
        vellumry::splitSfmLines("\\c 1\n\\p\n" + repeated("\\v 7 text text\n", state.range(0)));
    ALSAppLibrary library("");
    const ALSSfmParser parser(library);
    for (auto _ : state) {
        ALSBook book;
        parser.loadBookFromStringList(lines, book);
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(filterRepetitiveCss)->RangeMultiplier(4)->Range(10000, 160000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(filterRepetitiveComments)
    ->RangeMultiplier(4)
    ->Range(10000, 160000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(loadOneLongVerseLine)->RangeMultiplier(4)->Range(50000, 800000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(loadManyVerseLines)->RangeMultiplier(4)->Range(25000, 400000)->Complexity()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
