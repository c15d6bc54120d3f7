#include "BuilderCommands.h"

#include <ostream>

#include "CommandSupport.h"
#include "OutputFile.h"
#include "builder/docx/ALCDocxWriter.h"
#include "builder/docx/DocxPackageWriter.h"
#include "builder/docx/PhraseListDocx.h"
#include "builder/epub/EditionEpub.h"
#include "builder/writer/ALSScriptureConfigWriter.h"
#include "common/utils/AtomicFile.h"
#include "platform/scripture/Edition.h"
#include "scripture/config/ALSScriptureFeatureName.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/phrases/ALSPhraseListWriter.h"

namespace vellumry::cli {

namespace {

constexpr std::string_view kProgramVersion = "1.0";

ALSBookCollection* chosenCollection(const CommandLine& commandLine, Edition& edition, std::ostream& err) {
    ALSAppLibrary& library = edition.getLibrary();
    ALSBookCollection* collection = commandLine.collection.empty() ? library.getFirstBookCollection()
                                                                   : library.getBookCollection(commandLine.collection);
    if (collection == nullptr) {
        err << (commandLine.collection.empty() ? std::string("The edition has no book collection.\n")
                                               : "The edition has no book collection " + commandLine.collection +
                                                     ".\n");
    }
    return collection;
}

std::string outputName(const CommandLine& commandLine, const OutputFile& output) {
    return output.standardOutput ? std::string("standard output") : commandLine.output->string();
}

} // namespace

int runEpub(const CommandLine& commandLine, Edition& edition, const OutputFile& output, std::ostream& out,
            std::ostream& err) {
    EditionEpub::Options options;
    options.collectionId = commandLine.collection;
    options.progress = [&err](std::string_view sentence) { err << sentence << ".\n" << std::flush; };
    options.warning = [&err](std::string_view sentence) { err << "Warning: " << sentence << ".\n" << std::flush; };
    const Result written = writeOutput(
        output, out, [&](const std::filesystem::path& path) { return EditionEpub::write(edition, path, options); });
    if (!written) {
        err << "The EPUB book cannot be written: " << written.describe() << ".\n";
        return kExitProblems;
    }
    err << "Wrote " << outputName(commandLine, output) << ".\n";
    return kExitOk;
}

int runDocxPhrases(const CommandLine& commandLine, Edition& edition, const OutputFile& output, std::ostream& out,
                   std::ostream& err) {
    ALSBookCollection* collection = chosenCollection(commandLine, edition, err);
    if (collection == nullptr) {
        return kExitProblems;
    }
    ALSBook* book = loadedBook(edition, collection, commandLine.book, err);
    if (book == nullptr) {
        return kExitProblems;
    }
    ALSAppLibrary& library = edition.getLibrary();
    ALSPhrasesInfo info;
    info.setPhraseEndingChars(library.getFeatureValue(nullptr, book, ALSScriptureFeatureName::AUDIO_PHRASE_END_CHARS));
    info.setLibrary(&library);
    info.setBookCollection(collection);
    info.setBook(book);
    info.setIncludeAbcInPhraseMarkers(true);
    ALSPhraseListWriter phrases(info, library.getConfig().getMarkers());

    ALCDocxWriter docx;
    docx.startDocument();
    std::size_t chapters = 0;
    for (ALSChapter& chapter : book->getChapters()) {
        if (chapter.getElements().size() > 0 && !chapter.isIntroduction()) {
            addPhraseListToDocx(docx, phrases, *book, chapter);
            ++chapters;
        }
    }
    docx.endSection();
    docx.endDocument();
    if (chapters == 0) {
        err << book->getName() << " has no chapter with text.\n";
        return kExitProblems;
    }
    const Result written = writeOutput(
        output, out, [&](const std::filesystem::path& path) { return DocxPackageWriter::write(docx, path); });
    if (!written) {
        err << "The document cannot be written: " << written.describe() << ".\n";
        return kExitProblems;
    }
    err << "Wrote the phrases of " << chapters << (chapters == 1 ? " chapter" : " chapters") << " of "
        << book->getName() << " to " << outputName(commandLine, output) << ".\n";
    return kExitOk;
}

int runWriteConfig(Edition& edition, const OutputFile& output, std::ostream& out, std::ostream& err) {
    ALSScriptureConfigWriter writer(edition.getLibrary(), kProgramVersion);
    const std::string xml = writer.getConfigXml(ALCConfigWriter::FOR_APP);
    if (const Result written =
            output.standardOutput ? writeStandardOutput(out, xml) : writeFileAtomically(output.path, xml);
        !written) {
        err << "The app definition cannot be written: " << written.describe() << ".\n";
        return kExitProblems;
    }
    if (output.standardOutput) {
        return kExitOk;
    }
    err << "Wrote " << output.path.string() << ".\n";
    return kExitOk;
}

} // namespace vellumry::cli
