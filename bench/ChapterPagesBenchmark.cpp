// Writing the page of every chapter of the World English Bible. Each book is
// read before its pages are written and dropped after, so that memory stays
// that of one book; only the writing is timed.
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/parser/sfm/ALSSfmParser.h"
#include "scripture/parser/sfm/SfmLines.h"
#include "scripture/writer/ALSDisplayWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

std::filesystem::path corpusFolder() {
    const char* fromEnvironment = std::getenv("VELLUMRY_CORPUS_DIR");
    return fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment : VELLUMRY_CORPUS_DIR;
}

// Every book file of the corpus, in file-name order; empty when it is missing.
const std::vector<std::string>& corpusTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::filesystem::path> paths;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(corpusFolder(), error)) {
            if (entry.path().extension() == ".usfm") {
                paths.push_back(entry.path());
            }
        }
        std::sort(paths.begin(), paths.end());
        std::vector<std::string> read;
        for (const std::filesystem::path& path : paths) {
            std::ifstream file(path, std::ios::binary);
            read.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
        return read;
    }();
    return texts;
}

void writeAllChapterPages(benchmark::State& state) {
    if (corpusTexts().empty()) {
        state.SkipWithError(("no USFM files in " + corpusFolder().string()).c_str());
        return;
    }
    ALSAppLibrary library("");
    ALSBookCollection& collection = library.addBookCollection("C01");
    const ALSSfmParser parser(library);
    ALSDisplayWriter writer(library, ALCExportType::APP);
    int64_t pages = 0;
    int64_t bytes = 0;
    for (auto _ : state) {
        for (const std::string& text : corpusTexts()) {
            state.PauseTiming();
            ALSBook& book = collection.addBook("");
            parser.loadBookFromStringList(vellumry::splitSfmLines(text), book);
            state.ResumeTiming();
            if (book.hasChapter()) {
                for (ALSChapter& chapter : book.getChapters()) {
                    const std::string page = writer.getHtmlForChapter(&collection, &book, &chapter);
                    bytes += static_cast<int64_t>(page.size());
                    ++pages;
                }
            }
            state.PauseTiming();
            collection.removeBook(&book);
            state.ResumeTiming();
        }
    }
    state.counters["pages"] = benchmark::Counter(static_cast<double>(pages) / static_cast<double>(state.iterations()));
    state.SetBytesProcessed(bytes);
}

} // namespace

BENCHMARK(writeAllChapterPages)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
