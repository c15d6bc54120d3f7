#include "ReaderCommands.h"

#include <ostream>

#include "CommandSupport.h"
#include "EditionCheck.h"
#include "OutputFile.h"
#include "builder/epub/EditionPictures.h"
#include "common/utils/AtomicFile.h"
#include "common/utils/Numbers.h"
#include "platform/scripture/Edition.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/writer/ALSDisplayWriter.h"

namespace vellumry::cli {

namespace {

// The application shows a page with the assets folder as its base address,
// so that its style sheet, fonts and pictures resolve there; a page written
// to a file carries that base itself.
std::string withAssetsBase(std::string page, const std::filesystem::path& assetsFolder) {
    const std::string base = "<base href=\"file://" + assetsFolder.generic_string() + "/\" />";
    const std::size_t head = page.find("<head>");
    if (head != std::string::npos) {
        page.insert(head + 6, "\n" + base);
    }
    return page;
}

bool hasText(const ALSChapter& chapter) {
    return chapter.getElements().size() > 0;
}

int runPage(const CommandLine& commandLine, Edition& edition, const OutputFile& output, std::ostream& out,
            std::ostream& err) {
    ALSAppLibrary& library = edition.getLibrary();
    ALSBookCollection* collection = library.getCurrentBookCollection();
    if (collection == nullptr) {
        collection = library.getFirstBookCollection();
    }
    ALSBook* book = loadedBook(edition, collection, commandLine.book, err);
    if (book == nullptr) {
        return kExitProblems;
    }

    const std::optional<int32_t> number = numbers::parseInt32(commandLine.chapter);
    std::string page;
    ALSDisplayWriter writer(library, ALCExportType::APP);
    // Figures show the edition's pictures, as in the application.
    writer.setIllustrationFilenames(
        edition.getFileManager().getIllustrationFilenames().value_or(std::vector<std::string>()));
    EditionPictures pictures(edition.getAssetsFolder());
    writer.setPictureJudge([&pictures](const std::string& where) { return pictures.pageRefusal(where).empty(); });
    if (number == 0 && book->hasIntroduction()) {
        page = writer.getHtmlForIntroduction(*book);
    } else {
        ALSChapter* chapter = number && *number > 0 ? book->getChapter(*number) : nullptr;
        if (chapter == nullptr || !hasText(*chapter)) {
            err << book->getName() << " has no chapter " << commandLine.chapter << ".\n";
            return kExitProblems;
        }
        page = writer.getHtmlForChapter(collection, book, chapter);
    }
    page = withAssetsBase(std::move(page), edition.getAssetsFolder());

    if (const Result written =
            output.standardOutput ? writeStandardOutput(out, page) : writeFileAtomically(output.path, page);
        !written) {
        err << "The page cannot be written: " << written.describe() << ".\n";
        return kExitProblems;
    }
    if (output.standardOutput) {
        return kExitOk;
    }
    err << "Wrote " << book->getName() << " " << commandLine.chapter << " to " << commandLine.output->string() << ".\n";
    return kExitOk;
}

int runCheck(Edition& edition, std::ostream& out, std::ostream& err) {
    const std::vector<EditionProblem> problems = checkEdition(edition);
    for (const EditionProblem& problem : problems) {
        err << describe(problem) << '\n';
    }
    if (!problems.empty()) {
        err << problems.size() << (problems.size() == 1 ? " problem" : " problems") << " found.\n";
        return kExitProblems;
    }
    out << "Every book of the edition loads without problems.\n";
    return kExitOk;
}

} // namespace

bool isBuilderCommand(CommandLine::Command command) {
    switch (command) {
    case CommandLine::Command::Epub:
    case CommandLine::Command::DocxPhrases:
    case CommandLine::Command::WriteConfig:
    case CommandLine::Command::ImportUsx:
    case CommandLine::Command::ImportDocx:
        return true;
    case CommandLine::Command::Page:
    case CommandLine::Command::Check:
    case CommandLine::Command::Help:
    case CommandLine::Command::Version:
        return false;
    }
    return false;
}

int runReaderCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    switch (commandLine.command) {
    case CommandLine::Command::Help:
        out << usage(commandLine.helpTopic);
        return kExitOk;
    case CommandLine::Command::Version:
        out << versionText();
        return kExitOk;
    default:
        break;
    }
    std::optional<EditionCommand> prepared = prepareEditionCommand(commandLine, err);
    if (!prepared) {
        return kExitProblems;
    }
    if (commandLine.command == CommandLine::Command::Check) {
        return runCheck(*prepared->edition, out, err);
    }
    return runPage(commandLine, *prepared->edition, prepared->output, out, err);
}

} // namespace vellumry::cli
