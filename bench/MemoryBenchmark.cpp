// The memory of the whole World English Bible in use, as the application
// holds it: every book read from its file and kept, and the page of every
// chapter written, its body kept in the chapter as the application's writer
// keeps it. One round in a fresh process; it reports the process's peak
// resident size, what it held before, and the heap in use (malloc's own
// count) once the books are read and once every page is written.
#include "Corpus.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/parser/sfm/ALSSfmParser.h"
#include "scripture/parser/sfm/SfmLines.h"
#include "scripture/writer/ALSDisplayWriter.h"

#include <malloc.h>
#include <sys/resource.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

using vellumry::bench::corpusFolder;

constexpr double kMegabyte = 1024.0 * 1024.0;

double heapInUseMegabytes() {
    return static_cast<double>(mallinfo2().uordblks) / kMegabyte;
}

double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024.0 / kMegabyte;
}

void wholeBibleLoadedAndEveryPageWritten(benchmark::State& state) {
    const std::vector<std::filesystem::path> files = vellumry::bench::usfmFilesIn(corpusFolder());
    if (files.empty()) {
        state.SkipWithError(("no USFM files in " + corpusFolder().string()).c_str());
        return;
    }
    // What the process holds before the edition: code, ICU's data, the framework.
    state.counters["rss_before_MB"] = peakResidentMegabytes();
    int64_t pages = 0;
    for (auto _ : state) {
        ALSAppLibrary library("");
        ALSBookCollection& collection = library.addBookCollection("C01");
        const ALSSfmParser parser(library);
        // The file's text lives only while its book is read, as in the application.
        for (const std::filesystem::path& file : files) {
            ALSBook& book = collection.addBook("");
            parser.loadBookFromText(vellumry::SfmText(vellumry::bench::readWholeFile(file)), book);
        }
        state.counters["heap_books_MB"] = heapInUseMegabytes();
        ALSDisplayWriter writer(library, ALCExportType::APP);
        for (ALSBook& book : collection.getBooks()) {
            if (!book.hasChapter()) {
                continue;
            }
            for (ALSChapter& chapter : book.getChapters()) {
                benchmark::DoNotOptimize(writer.getHtmlForChapter(&collection, &book, &chapter));
                ++pages;
            }
        }
        state.counters["peak_rss_MB"] = peakResidentMegabytes();
        state.counters["heap_pages_MB"] = heapInUseMegabytes();
    }
    state.counters["pages"] = static_cast<double>(pages);
}

} // namespace

// One round: a second would find the pages already written.
BENCHMARK(wholeBibleLoadedAndEveryPageWritten)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
