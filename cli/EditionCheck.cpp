#include "EditionCheck.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/utils/ALCStringUtils.h"
#include "common/utils/Log.h"
#include "platform/scripture/BookTextReadAhead.h"
#include "platform/scripture/Edition.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/parser/sfm/ALSSfmParser.h"

namespace vellumry::cli {

namespace {

// A book whose file gave neither chapter text nor an introduction or
// titles: the reader would find it empty. A book of introduction text
// alone (a preface, a glossary) is a normal book.
bool hasText(ALSBook& book) {
    if (book.hasIntroduction() || book.getTitles().size() > 0) {
        return true;
    }
    if (!book.hasChapter()) {
        return false;
    }
    for (const ALSChapter& chapter : book.getChapters()) {
        if (chapter.getElements().size() > 0) {
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<EditionProblem> checkEdition(Edition& edition) {
    std::vector<EditionProblem> problems;
    // The file manager logs a file it cannot open; here that file is a
    // problem of its book, named once in the list, not also in the log.
    const log::Capture fileManagerLog;
    ALSAppLibrary& library = edition.getLibrary();
    std::vector<const ALSBook*> books;
    for (ALSBookCollection& collection : library.getBookCollections()) {
        for (const ALSBook& book : collection.getBooks()) {
            books.push_back(&book);
        }
    }
    // The files are read and inflated on other threads while the books
    // before them are checked here.
    BookTextReadAhead texts(edition, books);
    for (ALSBookCollection& collection : library.getBookCollections()) {
        for (ALSBook& book : collection.getBooks()) {
            const Expected<SfmText> text = texts.next();
            if (!text) {
                problems.push_back(text.error());
                continue;
            }
            std::vector<SfmReadProblem> found;
            for (const std::size_t line : text->linesWithInvalidBytes()) {
                found.push_back(Result::problem(line, "invalid UTF-8 bytes, read as U+FFFD"));
            }
            // The reader itself says what it could not read as it should.
            ALSSfmParser parser(library);
            parser.setProblemLog(&found);
            parser.loadBookFromText(*text, book);
            // In the order of the file's lines, as a publisher goes through it.
            std::stable_sort(found.begin(), found.end(),
                             [](const SfmReadProblem& a, const SfmReadProblem& b) { return a.line < b.line; });
            // Each problem once, however many ways it was found.
            found.erase(std::unique(found.begin(), found.end(),
                                    [](const SfmReadProblem& a, const SfmReadProblem& b) {
                                        return a.line == b.line && a.message == b.message;
                                    }),
                        found.end());
            for (SfmReadProblem& problem : found) {
                problem.file = book.getFilename();
                problems.push_back(std::move(problem));
            }
            if (!hasText(book)) {
                Result empty = Result::problem(0, "no text could be read");
                empty.file = book.getFilename();
                problems.push_back(std::move(empty));
            }
            // The book is checked: its text goes now, while its memory is at
            // hand to be used for the next one.
            book.clearForReload();
        }
    }
    return problems;
}

std::string describe(const EditionProblem& problem) {
    return problem.describe();
}

} // namespace vellumry::cli
