// Numbering the chapters of an imported document as the document numbers
// them, once all of it has been read.
#include "builder/docx/ALSDocxHandler.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/Numbers.h"
#include "scripture/library/ALSElements.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Verse markers in imported content are the handler's own: a backslash the
// writer typed is a character reference there.
bool holdsVerse(const ALSElement& element) {
    return element.getContent().find("\\v ") != std::string::npos;
}

// The number a chapter-number paragraph gave the chapter element just
// before it (kept as its content).
std::optional<int32_t> numberGivenTo(const ALSElement& chapter) {
    return ALCStringUtils::isPositiveInteger(chapter.getContent()) ? vellumry::numbers::parseInt32(chapter.getContent())
                                                                   : std::nullopt;
}

} // namespace

void ALSDocxHandler::numberChaptersAsTheDocumentDoes() {
    struct Chapter {
        std::size_t at;
        ChapterStart how;
        std::optional<int32_t> number;
        bool hasContent = false;
        bool hasVerse = false;
        // None: the element goes, and its text joins the chapter before.
        std::optional<int32_t> newNumber;
    };
    std::vector<std::unique_ptr<ALSElement>> elements = data().releaseAll();
    std::vector<Chapter> chapters;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const ALSElement& element = *elements[i];
        const auto start = mChapterStarts.find(&element);
        if (element.getMarker() == "c" && start != mChapterStarts.end()) {
            Chapter chapter{i, start->second, vellumry::numbers::parseInt32(element.getIndex()), false, false, {}};
            if (chapter.how != ChapterStart::NUMBER && numberGivenTo(element)) {
                chapter.how = ChapterStart::NUMBER;
                chapter.number = numberGivenTo(element);
            }
            chapters.push_back(chapter);
        } else if (!chapters.empty()) {
            chapters.back().hasContent = chapters.back().hasContent || element.hasContent();
            chapters.back().hasVerse = chapters.back().hasVerse || holdsVerse(element);
        }
    }

    // With chapter-number paragraphs, the document's numbers make the
    // chapters, a page break after them the next chapter (as a page break
    // always does), and what comes before the first number is front matter,
    // unless it holds verses that a chapter before that number can take.
    // Without them, each page is a chapter, numbered in order, and a first
    // page without verses in a book with verses is its title page. A page
    // without text is no chapter (unless it is the only one).
    const auto firstNumbered = std::ranges::find(chapters, ChapterStart::NUMBER, &Chapter::how);
    int32_t previous = 0;
    bool numberSeen = false;
    for (Chapter& chapter : chapters) {
        if (chapter.how == ChapterStart::NUMBER) {
            chapter.newNumber = chapter.number;
            previous = chapter.number.value_or(previous);
            numberSeen = true;
            continue;
        }
        if (!chapter.hasContent && chapters.size() > 1) {
            continue;
        }
        if (firstNumbered != chapters.end() && !numberSeen) {
            if (chapter.hasVerse && firstNumbered->number.value_or(1) > previous + 1) {
                chapter.newNumber = ++previous;
            }
            continue;
        }
        const bool titlePage = firstNumbered == chapters.end() && &chapter == &chapters.front() &&
                               chapters.size() > 1 && chapter.how == ChapterStart::FIRST_PARAGRAPH && mVerseSeen &&
                               !chapter.hasVerse;
        if (!titlePage) {
            chapter.newNumber = ++previous;
        }
    }

    ALSElements& data = this->data();
    auto chapter = chapters.begin();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (chapter != chapters.end() && chapter->at == i) {
            if (chapter->newNumber) {
                data.add(ALSElement("c", *chapter->newNumber, ""));
            }
            ++chapter;
        } else {
            data.add(std::move(elements[i]));
        }
    }
    mChapterStarts.clear();
}
