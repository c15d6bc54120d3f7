// The plain text of the whole World English Bible, as each road makes it:
// every chapter cut into its labelled phrases (docx-phrases, audio
// synchronisation), every verse copied at once, and every chapter prepared
// for the search. The books are read once before the rounds; only the
// making of plain text is timed.
#include "Corpus.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSSelectedTextItems.h"
#include "scripture/parser/sfm/ALSSfmParser.h"
#include "scripture/parser/sfm/SfmLines.h"
#include "scripture/phrases/ALSPhraseListWriter.h"
#include "scripture/phrases/ALSPhrasesInfo.h"
#include "scripture/search/SearchableText.h"
#include "scripture/writer/ALSDisplayWriter.h"

#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

namespace {

using vellumry::bench::corpusFolder;
using vellumry::bench::corpusTexts;

// Every book of the corpus, read into one collection once per process.
struct LoadedCorpus {
    // Reads the texts in the order corpusTexts gives them and names the books by a running number:
    // B1, B2 and so on.
    LoadedCorpus() : collection(library.addBookCollection("C01")) {
        const ALSSfmParser parser(library);
        int32_t number = 0;
        for (const std::string& text : corpusTexts()) {
            ALSBook& book = collection.addBook("B" + std::to_string(++number));
            parser.loadBookFromStringList(vellumry::splitSfmLines(text), book);
        }
    }

    // Passes over books without chapters, then hands the visitor each chapter with its book, by
    // reference and in the collection's order.
    template <typename Visit>
    void forEachChapter(Visit&& visit) {
        for (ALSBook& book : collection.getBooks()) {
            if (book.hasChapter()) {
                for (ALSChapter& chapter : book.getChapters()) {
                    visit(book, chapter);
                }
            }
        }
    }

    // Must stay declared before collection: members are built in the order of their declaration,
    // and the reference is bound to what this library returns.
    ALSAppLibrary library{""};
    ALSBookCollection& collection;
};

// Returns null once it has marked the benchmark as skipped, and the caller must then leave before
// its loop.
LoadedCorpus* loadedCorpus(benchmark::State& state) {
    if (corpusTexts().empty()) {
        state.SkipWithError(("no USFM files in " + corpusFolder().string()).c_str());
        return nullptr;
    }
    // Built at the first call that gets this far and shared by all three benchmarks, so whichever
    // runs first waits for the reading, but before its timed rounds.
    static LoadedCorpus corpus;
    return &corpus;
}

void phrasesOfEveryChapter(benchmark::State& state) {
    LoadedCorpus* corpus = loadedCorpus(state);
    if (corpus == nullptr) {
        return;
    }
    ALSPhrasesInfo info;
    info.setPhraseEndingChars(".,;:!?");
    info.setIncludeAbcInPhraseMarkers(true);
    ALSPhraseListWriter writer(info, corpus->library.getConfig().getMarkers());
    int64_t phrases = 0;
    for (auto _ : state) {
        corpus->forEachChapter([&](ALSBook&, ALSChapter& chapter) {
            phrases += static_cast<int64_t>(writer.getLabeledPhrasesForChapter(chapter).size());
        });
    }
    // The sum runs over all rounds, so it is divided by their number: 3 rounds of 500 phrases
    // report 500.
    state.counters["phrases"] = benchmark::Counter(static_cast<double>(phrases) / static_cast<double>(state.iterations()));
}

void everyVerseCopied(benchmark::State& state) {
    LoadedCorpus* corpus = loadedCorpus(state);
    if (corpus == nullptr) {
        return;
    }
    ALSDisplayWriter writer(corpus->library, ALCExportType::APP);
    int64_t bytes = 0;
    for (auto _ : state) {
        corpus->forEachChapter([&](ALSBook&, ALSChapter& chapter) {
            // A new selection for each chapter, since the indexes put in it are those of that
            // chapter's elements. A chapter without verses is still passed to the writer, with
            // nothing selected.
            ALSSelectedTextItems items;
            for (const ALSElement& element : chapter.getElements()) {
                if (element.getMarker() == "v") {
                    items.add(element.getIndex());
                }
            }
            bytes += static_cast<int64_t>(writer.getSelectedText(chapter, items).size());
        });
    }
    // The total of all rounds, not divided as the phrases are, because the library sets it against
    // the time of all rounds. The rate is in bytes of text made, not of the files read.
    state.SetBytesProcessed(bytes);
}

void everyChapterPreparedForSearch(benchmark::State& state) {
    LoadedCorpus* corpus = loadedCorpus(state);
    if (corpus == nullptr) {
        return;
    }
    const ALSMarkers& markers = corpus->library.getConfig().getMarkers();
    int64_t bytes = 0;
    for (auto _ : state) {
        corpus->forEachChapter([&](ALSBook& book, ALSChapter& chapter) {
            // Makes the searchable text from the chapter's elements in every round; its size goes
            // into the total, so the rate again counts text made.
            bytes += static_cast<int64_t>(
                vellumry::search::SearchableChapter::fromElements(book, chapter, markers).getText().size());
        });
    }
    state.SetBytesProcessed(bytes);
}

} // namespace

BENCHMARK(phrasesOfEveryChapter)->Unit(benchmark::kMillisecond);
BENCHMARK(everyVerseCopied)->Unit(benchmark::kMillisecond);
BENCHMARK(everyChapterPreparedForSearch)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
