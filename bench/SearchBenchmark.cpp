// Searching the whole World English Bible as the search screen does: the
// first search of a collection, which reads every book, and repeated
// searches of a common and of a rare word over the books it kept, each also
// timed to its first hit.
#include "Corpus.h"
#include "common/config/ALCSearchParameters.h"
#include "platform/scripture/AISOnIOSSearch.h"
#include "platform/scripture/AISSearchResultIOS.h"
#include "platform/scripture/AISSearchTaskIOS.h"
#include "platform/scripture/SearchBookLoader.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/parser/sfm/ALSSfmParser.h"
#include "scripture/parser/sfm/SfmLines.h"
#include "scripture/search/SearchableText.h"
#include "scripture/writer/ALSDisplayWriter.h"

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

using Clock = std::chrono::steady_clock;

using vellumry::bench::corpusFolder;

// Every book of the corpus by its id, in file-name order; empty when it is missing.
const std::vector<std::pair<std::string, std::string>>& corpusBooks() {
    static const std::vector<std::pair<std::string, std::string>> books = [] {
        std::vector<std::pair<std::string, std::string>> read;
        for (const std::string& text : vellumry::bench::corpusTexts()) {
            if (text.starts_with("\\id ") && text.size() >= 7) {
                read.emplace_back(text.substr(4, 3), text);
            }
        }
        return read;
    }();
    return books;
}

// Reads a book from the corpus text held in memory.
class CorpusLoader : public SearchBookLoader {
public:
    explicit CorpusLoader(ALSAppLibrary& library) : mLibrary(&library) {
        for (const auto& [id, text] : corpusBooks()) {
            mTexts[id] = &text;
        }
    }
    void loadBookIfNotAlready(ALSBookCollection& /*collection*/, ALSBook& book) override {
        if (!book.isLoaded()) {
            ALSSfmParser(*mLibrary).loadBookFromStringList(vellumry::splitSfmLines(*mTexts.at(book.getBookId())),
                                                           book);
        }
    }
    void loadChapterIfNotAlready(ALSBookCollection& /*collection*/, ALSBook& /*book*/, ALSChapter& /*chapter*/,
                                 bool /*otherCollections*/) override {}

private:
    ALSAppLibrary* mLibrary;
    std::map<std::string, const std::string*> mTexts;
};

// Counts the hits and notes when the first one came.
class HitClock : public AISOnIOSSearch {
public:
    void onSearchResult(const AISSearchResultIOS& /*result*/) override {
        if (hits++ == 0) {
            firstHit = Clock::now();
        }
    }
    std::size_t hits = 0;
    std::optional<Clock::time_point> firstHit;
};

// A library of one collection holding every book of the corpus, none read yet.
struct SearchScreen {
    SearchScreen() : library(""), writer(library, ALCExportType::APP), loader(library) {
        ALSBookCollection& collection = library.addBookCollection("C01");
        for (const auto& entry : corpusBooks()) {
            collection.addBook(entry.first);
        }
    }

    // One search with a task of its own, as the screen starts each one; the
    // books stay read, as the worker's own copy keeps them.
    HitClock search(const std::string& text) {
        HitClock clock;
        AISSearchTaskIOS task(library, writer, loader, clock);
        task.getSearcher().setKeepLoadedBooks(true);
        task.getSearcher().setSearchTextCache(&texts);
        task.startSearch(text, true, false);
        return clock;
    }

    ALSAppLibrary library;
    ALSDisplayWriter writer;
    CorpusLoader loader;
    vellumry::search::SearchTextCache texts;
};

void report(benchmark::State& state, const HitClock& clock, Clock::time_point start, Clock::time_point end) {
    state.counters["hits"] = static_cast<double>(clock.hits);
    state.counters["first_hit_ms"] =
        clock.firstHit ? std::chrono::duration<double, std::milli>(*clock.firstHit - start).count() : -1.0;
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
}

void BM_FirstSearchOfACollection(benchmark::State& state, const char* word) {
    if (corpusBooks().empty()) {
        state.SkipWithError(("no USFM files in " + corpusFolder().string()).c_str());
        return;
    }
    for (auto _ : state) {
        SearchScreen screen;
        const Clock::time_point start = Clock::now();
        const HitClock clock = screen.search(word);
        report(state, clock, start, Clock::now());
    }
    state.counters["books"] = static_cast<double>(corpusBooks().size());
}

void BM_RepeatedSearch(benchmark::State& state, const char* word) {
    if (corpusBooks().empty()) {
        state.SkipWithError(("no USFM files in " + corpusFolder().string()).c_str());
        return;
    }
    SearchScreen screen;
    screen.search(word);
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const HitClock clock = screen.search(word);
        report(state, clock, start, Clock::now());
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_FirstSearchOfACollection, common_word, "God")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RepeatedSearch, common_word, "God")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RepeatedSearch, the, "the")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RepeatedSearch, rare_word, "Laodicea")->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
