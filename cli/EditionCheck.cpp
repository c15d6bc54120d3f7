#include "EditionCheck.h"

#include <array>

#include "common/utils/ALCStringUtils.h"
#include "platform/scripture/Edition.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/parser/sfm/SfmLineParts.h"

namespace vellumry::cli {

namespace {

// Markers the reader and the page writer handle by name although the marker
// table has no definition for them.
constexpr std::array<std::string_view, 7> kMarkersKnownByName = {"c", "cp", "cl", "page", "img", "imgms", "imgme"};

bool isKnownByName(std::string_view marker) {
    for (const std::string_view known : kMarkersKnownByName) {
        if (known == marker) {
            return true;
        }
    }
    return false;
}

// The code an "\id" line gives its book: its first word.
std::string_view idCode(std::string_view content) {
    return content.substr(0, content.find(' '));
}

void checkLines(const std::vector<std::string>& lines, const ALSBook& book, const ALSMarkers& markers,
                std::vector<EditionProblem>& problems) {
    const std::string& file = book.getFilename();
    bool markerSeen = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line =
            i == 0 && lines[i].starts_with(ALCStringUtils::UTF8_BOM)
                ? std::string_view(lines[i]).substr(ALCStringUtils::UTF8_BOM.size())
                : std::string_view(lines[i]);
        const SfmLineParts parts = splitSfmLine(line, markers);
        if (line.starts_with('\\')) {
            markerSeen = true;
        } else if (!markerSeen && ALCStringUtils::isNotBlank(line)) {
            problems.push_back({file, i + 1, "text before the first marker is dropped"});
        }
        if (parts.isContinuation()) {
            continue;
        }
        if (parts.definition == nullptr && !isKnownByName(parts.marker)) {
            problems.push_back({file, i + 1, "unknown marker \\" + std::string(parts.marker)});
        }
        if (parts.marker == "id" && ALCStringUtils::isNotBlank(book.getBookId()) &&
            idCode(parts.content) != book.getBookId()) {
            problems.push_back({file, i + 1,
                                "the file is for book " + std::string(idCode(parts.content)) +
                                    " but Config.xml lists it for " + book.getBookId()});
        }
    }
}

bool hasChapterText(ALSBook& book) {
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
    const ALSMarkers& markers = library.getConfig().getMarkers();
    for (ALSBookCollection& collection : library.getBookCollections()) {
        for (ALSBook& book : collection.getBooks()) {
            const std::optional<std::vector<std::string>> lines = edition.readBookLines(book);
            if (!lines) {
                problems.push_back({book.getFilename(), 0, "the file is missing or cannot be read"});
                continue;
            }
            checkLines(*lines, book, markers, problems);
            edition.loadBook(book);
            if (!hasChapterText(book)) {
                problems.push_back({book.getFilename(), 0, "no chapter text could be read"});
            }
        }
    }
    return problems;
}

std::string describe(const EditionProblem& problem) {
    if (problem.line == 0) {
        return problem.file + ": " + problem.what;
    }
    return problem.file + ":" + std::to_string(problem.line) + ": " + problem.what;
}

} // namespace vellumry::cli
