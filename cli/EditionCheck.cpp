#include "EditionCheck.h"

#include <array>
#include <utility>

#include "common/utils/ALCStringUtils.h"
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
    ALSAppLibrary& library = edition.getLibrary();
    for (ALSBookCollection& collection : library.getBookCollections()) {
        for (ALSBook& book : collection.getBooks()) {
            const Expected<std::vector<std::string>> lines = edition.readBookLines(book);
            if (!lines) {
                problems.push_back(lines.error());
                continue;
            }
            // The reader itself says what it could not read as it should.
            std::vector<SfmReadProblem> found;
            ALSSfmParser parser(library);
            parser.setProblemLog(&found);
            parser.loadBookFromStringList(*lines, book);
            for (SfmReadProblem& problem : found) {
                problem.file = book.getFilename();
                problems.push_back(std::move(problem));
            }
            if (!hasText(book)) {
                Result empty = Result::problem(0, "no text could be read");
                empty.file = book.getFilename();
                problems.push_back(std::move(empty));
            }
        }
    }
    return problems;
}

std::string describe(const EditionProblem& problem) {
    return problem.describe();
}

} // namespace vellumry::cli
