#include "EditionCheck.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "builder/epub/EditionPictures.h"
#include "common/config/ALCCommonFeatureName.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/Log.h"
#include "platform/scripture/BookTextReadAhead.h"
#include "platform/scripture/Edition.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/parser/sfm/ALSMarkers.h"
#include "scripture/parser/sfm/ALSSfmParser.h"
#include "scripture/parser/sfm/SfmFiguresOfLines.h"
#include "scripture/writer/ALSDisplayWriter.h"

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

// The figures of the text that a page does not show as written: their
// picture is not among the edition's, they name none, their paragraph
// never closes them, their file is no picture, or they stand in another
// figure's caption. They are read as the page reads them
// (`findSfmFigures`, `readSfmFigure`), over as many lines as they take. An
// e-book leaves out, with its reason, a picture of a kind it cannot carry
// (TIFF, WebP, an SVG that runs or loads something or that e-books do not
// take); each file is read and judged once (`EditionPictures`).
void findFiguresWithoutPicture(const SfmText& text, const ALSMarkers& markers, const ALSDisplayWriter& writer,
                               EditionPictures& pictures, const ALSBookCollection& collection, const ALSBook& book,
                               std::vector<SfmReadProblem>& found) {
    for (const SfmFigureOfLines& figure : findSfmFigures(text.lines(), markers)) {
        if (!figure.closed) {
            found.push_back(Result::problem(figure.line, "a figure is not closed by \\fig* in its paragraph, so "
                                                         "its text shows as written and no picture"));
            continue;
        }
        if (figure.insideCaption) {
            found.push_back(Result::problem(figure.line, "a figure stands in another figure's caption, which "
                                                         "cannot hold it, so it is shown after that figure"));
        }
        const std::string name = ALSDisplayWriter::getFigureImageName(figure.text);
        if (name.empty()) {
            found.push_back(Result::problem(figure.line, "a figure names no picture, so it is not shown"));
            continue;
        }
        const vellumry::IllustrationChoice choice = writer.illustrationChoice(name, &collection, &book);
        if (choice.filename.empty()) {
            found.push_back(Result::problem(figure.line, "the picture " + name + " of a figure is not in the " +
                                                             "illustrations folder, so the figure is not shown"));
            continue;
        }
        if (const std::string taken = choice.describe(name); !taken.empty()) {
            found.push_back(Result::problem(figure.line, taken));
        }
        const std::string where = std::string(writer.getIllustrationsFolderName()) + "/" + choice.filename;
        if (const std::string& notShown = pictures.pageRefusal(where); !notShown.empty()) {
            // An e-book may carry what a page does not show (an SVGZ picture, inflated).
            const bool carried = pictures.ebookRefusal(where).empty();
            found.push_back(Result::problem(figure.line, "the file " + where + " of a figure is " + notShown +
                                                             (carried ? ", so the page shows the figure's caption "
                                                                        "without a picture, where an e-book carries it"
                                                                      : ", so the page and an e-book show the figure's "
                                                                        "caption without a picture")));
        } else if (const std::string& why = pictures.ebookRefusal(where); !why.empty()) {
            found.push_back(Result::problem(figure.line, "the picture " + where + " of a figure is " + why +
                                                             ", so an e-book leaves the picture out and keeps "
                                                             "the figure's caption"));
        }
    }
}

} // namespace

std::vector<EditionProblem> checkEdition(Edition& edition) {
    // The file manager logs a file it cannot open; here that file is a
    // problem of its book, named once in the list, not also in the log.
    const log::Capture fileManagerLog;
    std::vector<EditionProblem> problems = edition.getOpeningProblems();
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
    // Figures are looked at only where the pages show them.
    std::optional<ALSDisplayWriter> figures;
    EditionPictures pictures(edition.getAssetsFolder());
    if (library.getConfig().hasFeature(ALCCommonFeatureName::SHOW_ILLUSTRATIONS)) {
        figures.emplace(library, ALCExportType::APP);
        figures->setIllustrationFilenames(
            edition.getFileManager().getIllustrationFilenames().value_or(std::vector<std::string>()));
    }
    // A collection without books shows nothing, and no book of it can be made.
    const auto appDefinitionProblem = [&problems](std::string message) {
        Result problem = Result::problem(0, std::move(message));
        problem.file = "Config.xml";
        problems.push_back(std::move(problem));
    };
    for (const ALSBookCollection& collection : library.getBookCollections()) {
        if (collection.getBooks().empty()) {
            appDefinitionProblem("the book collection " + collection.getId() + " has no books");
        }
    }
    for (ALSBookCollection& collection : library.getBookCollections()) {
        for (ALSBook& book : collection.getBooks()) {
            const Expected<SfmText> text = texts.next();
            if (!text) {
                problems.push_back(text.error());
                continue;
            }
            problems.insert(problems.end(), text->leftOutOfFile().begin(), text->leftOutOfFile().end());
            std::vector<SfmReadProblem> found;
            for (const std::size_t line : text->linesWithInvalidBytes()) {
                found.push_back(Result::problem(line, "invalid UTF-8 bytes, read as U+FFFD"));
            }
            // The reader itself says what it could not read as it should.
            ALSSfmParser parser(library);
            parser.setProblemLog(&found);
            parser.loadBookFromText(*text, book);
            if (figures) {
                findFiguresWithoutPicture(*text, library.getConfig().getMarkers(), *figures, pictures, collection, book,
                                          found);
            }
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
