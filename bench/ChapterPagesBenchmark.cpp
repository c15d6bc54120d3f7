// Writing the page of every chapter of the World English Bible, as it is laid
// out and rewritten one paragraph per line. Each book is read before its
// pages are written and dropped after, so that memory stays that of one
// book; only the writing is timed. Then one chapter of a single paragraph
// line of growing length, well formed and damaged, whose time must grow in
// step with the length.
#include "Corpus.h"
#include "common/config/ALCFeatures.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/parser/sfm/ALSSfmParser.h"
#include "scripture/parser/sfm/SfmLines.h"
#include "scripture/writer/ALSDisplayWriter.h"
#include "scripture/writer/ALSLayoutMode.h"
#include "support/UsfmLayouts.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

using vellumry::bench::corpusFolder;
using vellumry::bench::corpusTexts;
using vellumry::bench::readUsfmFolder;

// The Berean Standard Bible beside the corpus, by book code.
const std::map<std::string, std::string>& secondTranslationByBook() {
    static const std::map<std::string, std::string> books = [] {
        std::map<std::string, std::string> byCode;
        for (std::string& text : readUsfmFolder(corpusFolder().parent_path() / "bsb-usfm")) {
            const std::size_t id = text.find("\\id ");
            if (id != std::string::npos) {
                std::string code = text.substr(id + 4, 3);
                byCode.emplace(std::move(code), std::move(text));
            }
        }
        return byCode;
    }();
    return books;
}

// The corpus rewritten one paragraph per line.
const std::vector<std::string>& corpusTextsOneParagraphPerLine() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> rewritten;
        for (const std::string& text : corpusTexts()) {
            rewritten.push_back(vellumry::test::rewriteUsfm(text, vellumry::test::UsfmLayout::OneParagraphPerLine));
        }
        return rewritten;
    }();
    return texts;
}

// The pages written and their size, reported per round.
struct WrittenPages {
    int64_t pages = 0;
    int64_t bytes = 0;

    // Writes the page of every chapter of the book.
    void writeChaptersOf(ALSDisplayWriter& writer, ALSBookCollection& collection, ALSBook& book) {
        if (!book.hasChapter()) {
            return;
        }
        for (ALSChapter& chapter : book.getChapters()) {
            const std::string page = writer.getHtmlForChapter(&collection, &book, &chapter);
            bytes += static_cast<int64_t>(page.size());
            ++pages;
        }
    }

    void report(benchmark::State& state) const {
        state.counters["pages"] =
            benchmark::Counter(static_cast<double>(pages) / static_cast<double>(state.iterations()));
        state.SetBytesProcessed(bytes);
    }
};

// Reference links in the collection's pages, read as "3:16" and "3:16,18".
void showReferenceLinks(ALSBookCollection& collection) {
    collection.getFeatures().setValue("show-scripture-refs", "true");
    collection.getFeatures().setValue("ref-chapter-verse-separator", ":");
    collection.getFeatures().setValue("ref-verse-list-separator", ",");
}

void writeAllChapterPagesOf(benchmark::State& state, const std::vector<std::string>& texts,
                            bool withLinks = false) {
    if (texts.empty()) {
        state.SkipWithError(("no USFM files in " + corpusFolder().string()).c_str());
        return;
    }
    ALSAppLibrary library("");
    ALSBookCollection& collection = library.addBookCollection("C01");
    if (withLinks) {
        // Note callers, their popups' links and reference links in every page.
        library.getConfig().getFeatures().setValue("show-footnotes", "true");
        library.getConfig().getFeatures().setValue("show-cross-refs", "true");
        showReferenceLinks(collection);
    }
    const ALSSfmParser parser(library);
    ALSDisplayWriter writer(library, ALCExportType::APP);
    WrittenPages written;
    for (auto _ : state) {
        for (const std::string& text : texts) {
            state.PauseTiming();
            ALSBook& book = collection.addBook("");
            parser.loadBookFromStringList(vellumry::splitSfmLines(text), book);
            state.ResumeTiming();
            written.writeChaptersOf(writer, collection, book);
            state.PauseTiming();
            collection.removeBook(&book);
            state.ResumeTiming();
        }
    }
    written.report(state);
}

void writeAllChapterPages(benchmark::State& state) {
    writeAllChapterPagesOf(state, corpusTexts());
}

void writeAllChapterPagesWithNotesAndReferenceLinks(benchmark::State& state) {
    writeAllChapterPagesOf(state, corpusTexts(), true);
}

void writeAllChapterPagesOneParagraphPerLine(benchmark::State& state) {
    writeAllChapterPagesOf(state, corpusTextsOneParagraphPerLine());
}

// Verse by verse with the second translation under each verse, notes,
// reference links and illustrations on: every chapter of the corpus with the
// same chapter of the second translation.
void writeAllChapterPagesVerseByVerseWithEverything(benchmark::State& state) {
    const std::vector<std::string>& texts = corpusTexts();
    if (texts.empty() || secondTranslationByBook().empty()) {
        state.SkipWithError(("no USFM files in " + corpusFolder().string() + " or beside it").c_str());
        return;
    }
    ALSAppLibrary library("");
    ALSBookCollection& collection = library.addBookCollection("C01");
    ALSBookCollection& second = library.addBookCollection("C02");
    library.getCurrentBookCollections() = {&collection, &second};
    library.getConfig().setLayoutMode(ALSLayoutMode::VERSE_BY_VERSE);
    for (const std::string_view feature : {"show-footnotes", "show-cross-refs", "show-illustrations"}) {
        library.getConfig().getFeatures().setValue(feature, "true");
    }
    showReferenceLinks(collection);
    showReferenceLinks(second);
    const ALSSfmParser parser(library);
    ALSDisplayWriter writer(library, ALCExportType::APP);
    writer.setIllustrationFilenames({"map.png", "C01-GEN-eden.jpg"});
    WrittenPages written;
    for (auto _ : state) {
        for (const std::string& text : texts) {
            state.PauseTiming();
            ALSBook& book = collection.addBook("");
            parser.loadBookFromStringList(vellumry::splitSfmLines(text), book);
            book.setFilename("first");
            ALSBook* other = nullptr;
            const auto found = secondTranslationByBook().find(book.getBookId());
            if (found != secondTranslationByBook().end()) {
                other = &second.addBook("");
                parser.loadBookFromStringList(vellumry::splitSfmLines(found->second), *other);
                other->setFilename("second");
            }
            state.ResumeTiming();
            written.writeChaptersOf(writer, collection, book);
            state.PauseTiming();
            collection.removeBook(&book);
            if (other != nullptr) {
                second.removeBook(other);
            }
            state.ResumeTiming();
        }
    }
    written.report(state);
}

// One chapter whose only paragraph is one line of about `bytes` bytes, made
// of the piece repeated.
std::string longLineChapter(std::string_view piece, int64_t bytes) {
    std::string text = "\\id TST\n\\c 1\n\\p \\v 1 ";
    while (static_cast<int64_t>(text.size()) < bytes) {
        text += piece;
    }
    return text + "\n";
}

// Well-formed text with styles, notes and words with attributes, and
// damaged text: notes and styles never closed, brackets never closed.
constexpr std::string_view kLongLinePieces[] = {
    "In the beginning \\nd God\\nd* created\\f + \\fr 1:1 \\ft a note\\f* the \\w heavens|strong=\"H8064\"\\w* ",
    "and the earth \\f + \\ft a note that never closes ",
    "was formless \\nd and \\+add empty ",
    "darkness [was on the surface (of the deep ",
};

void writeOneLongLine(benchmark::State& state) {
    const std::string_view piece = kLongLinePieces[static_cast<std::size_t>(state.range(0))];
    const std::string text = longLineChapter(piece, state.range(1));
    ALSAppLibrary library("");
    ALSBookCollection& collection = library.addBookCollection("C01");
    ALSBook& book = collection.addBook("TST");
    ALSSfmParser(library).loadBookFromStringList(vellumry::splitSfmLines(text), book);
    ALSDisplayWriter writer(library, ALCExportType::APP);
    ALSChapter& chapter = *book.getChapter(1);
    for (auto _ : state) {
        // The body is written afresh each time; the whole page would come from the chapter's cache.
        benchmark::DoNotOptimize(writer.getBodyHtmlForChapter(book, chapter));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

} // namespace

BENCHMARK(writeAllChapterPages)->Unit(benchmark::kMillisecond);
BENCHMARK(writeAllChapterPagesWithNotesAndReferenceLinks)->Unit(benchmark::kMillisecond);
BENCHMARK(writeAllChapterPagesOneParagraphPerLine)->Unit(benchmark::kMillisecond);
BENCHMARK(writeAllChapterPagesVerseByVerseWithEverything)->Unit(benchmark::kMillisecond);
BENCHMARK(writeOneLongLine)
    ->ArgsProduct({{0, 1, 2, 3}, {1 << 18, 1 << 20}})
    ->ArgNames({"kind", "bytes"})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
