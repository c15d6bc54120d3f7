// How the time of the text passes grows with their input: each runs on
// inputs four times apart and reports the fitted complexity, which should
// stay O(N). The tests check what these passes compute; the figures are here.
#include "common/writer/AssetAddresses.h"
#include "platform/common/AICFileManagerIOS.h"
#include "platform/scripture/AISHistoryManagerIOS.h"
#include "scripture/history/ALSHistory.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/parser/brisel/ALSBriselBookParser.h"
#include "scripture/parser/sfm/ALSSfmParser.h"
#include "scripture/parser/sfm/SfmLines.h"
#include "support/FuzzInput.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

// `start`, then `piece` as many times as the benchmark's argument.
std::string grownInput(benchmark::State& state, std::string_view start, std::string_view piece) {
    return std::string(start) + vellumry::test::FuzzInput::repeated(piece, static_cast<std::size_t>(state.range(0)));
}

void filterPage(benchmark::State& state, const std::string& page) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(vellumry::html::keepAssetAddressesOnly(page));
    }
    state.SetComplexityN(state.range(0));
}

void loadBook(benchmark::State& state, const std::string& text) {
    const std::vector<std::string> lines = vellumry::splitSfmLines(text);
    ALSAppLibrary library("");
    const ALSSfmParser parser(library);
    for (auto _ : state) {
        ALSBook book;
        parser.loadBookFromStringList(lines, book);
    }
    state.SetComplexityN(state.range(0));
}

void filterRepetitiveCss(benchmark::State& state) {
    filterPage(state, grownInput(state, "<style>", "url("));
}

void filterRepetitiveComments(benchmark::State& state) {
    filterPage(state, grownInput(state, "<!--", "--"));
}

// A picture book's style sheet whose rules and declarations never close: the
// argument is the number of pieces, and each piece is 16 bytes.
void cleanHostileStyleSheet(benchmark::State& state) {
    const std::string sheet = grownInput(state, "", "p { a: b\n c d {") + "}";
    for (auto _ : state) {
        benchmark::DoNotOptimize(ALSBriselBookParser::processCss("", sheet));
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(sheet.size()));
}

void loadOneLongVerseLine(benchmark::State& state) {
    loadBook(state, grownInput(state, "\\c 1\n\\p\n\\v 1 ", "word "));
}

void loadManyVerseLines(benchmark::State& state) {
    loadBook(state, grownInput(state, "\\c 1\n\\p\n", "\\v 7 text text\n"));
}

// A history file of as many items as the argument (about 64 bytes each: a
// 20 MB file holds some 330,000), read as at start-up: the history keeps the
// newest hundred.
void readLongHistoryFile(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vellumry-bench-history";
    std::filesystem::create_directories(folder);
    {
        std::ofstream file(folder / "history.xml", std::ios::binary);
        file << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<history>\r\n";
        for (int64_t item = 0; item < state.range(0); ++item) {
            file << "  <history-item date=\"2024-01-02 10:00:00\" ref=\"C01|JHN." << item % 21 + 1 << "\"/>\r\n";
        }
        file << "</history>\r\n";
    }
    ALSAppLibrary library("");
    AICFileManagerIOS fileManager;
    AISHistoryManagerIOS manager(library, fileManager, "", folder.string());
    for (auto _ : state) {
        ALSHistory history;
        benchmark::DoNotOptimize(manager.readHistoryFromFile("history.xml", history));
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(std::filesystem::file_size(folder / "history.xml")));
    std::filesystem::remove_all(folder);
}

} // namespace

BENCHMARK(readLongHistoryFile)->RangeMultiplier(4)->Range(5000, 320000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(filterRepetitiveCss)->RangeMultiplier(4)->Range(10000, 160000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(filterRepetitiveComments)
    ->RangeMultiplier(4)
    ->Range(10000, 160000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(cleanHostileStyleSheet)->RangeMultiplier(4)->Range(4096, 65536)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(loadOneLongVerseLine)->RangeMultiplier(4)->Range(50000, 800000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(loadManyVerseLines)->RangeMultiplier(4)->Range(25000, 400000)->Complexity()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
