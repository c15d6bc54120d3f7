#include "BuilderCommands.h"

#include <algorithm>
#include <fstream>
#include <ostream>
#include <sstream>

#include "builder/docx/ALCDocxWriter.h"
#include "builder/docx/DocxImporter.h"
#include "builder/docx/DocxPackageWriter.h"
#include "builder/docx/PhraseListDocx.h"
#include "builder/epub/EditionEpub.h"
#include "builder/parser/usx/ALSUsxBook.h"
#include "builder/parser/usx/ALSUsxParser.h"
#include "builder/parser/usx/ALSUsxToUsfmConverter.h"
#include "builder/writer/ALSScriptureConfigWriter.h"
#include "CommandSupport.h"
#include "common/utils/AtomicFile.h"
#include "platform/scripture/Edition.h"
#include "scripture/config/ALSScriptureFeatureName.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSElements.h"
#include "scripture/parser/sfm/ALSMarkers.h"
#include "scripture/phrases/ALSPhraseListWriter.h"

namespace vellumry::cli {

namespace {

constexpr std::string_view kProgramVersion = "1.0";

const ALSMarkers& usfmMarkers() {
    static const ALSMarkers markers = [] {
        ALSMarkers table;
        table.addDefaultUsfmMarkers();
        return table;
    }();
    return markers;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text.append(line).append("\n");
    }
    return text;
}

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

bool isFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

} // namespace

int runEpub(const CommandLine& commandLine, Edition& edition, std::ostream& err) {
    EditionEpub::Options options;
    options.collectionId = commandLine.collection;
    options.progress = [&err](std::string_view sentence) { err << sentence << ".\n" << std::flush; };
    options.warning = [&err](std::string_view sentence) { err << "Warning: " << sentence << ".\n" << std::flush; };
    const std::filesystem::path& output = *commandLine.output;
    if (const Result written = EditionEpub::write(edition, output, options); !written) {
        err << "The EPUB book cannot be written: " << written.describe() << ".\n";
        return kExitProblems;
    }
    err << "Wrote " << output.string() << ".\n";
    return kExitOk;
}

int runDocxPhrases(const CommandLine& commandLine, Edition& edition, std::ostream& err) {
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
    if (const Result written = DocxPackageWriter::write(docx, *commandLine.output); !written) {
        err << "The document cannot be written: " << written.describe() << ".\n";
        return kExitProblems;
    }
    err << "Wrote the phrases of " << chapters << (chapters == 1 ? " chapter" : " chapters") << " of "
        << book->getName() << " to " << commandLine.output->string() << ".\n";
    return kExitOk;
}

int runWriteConfig(const CommandLine& commandLine, Edition& edition, std::ostream& err) {
    ALSScriptureConfigWriter writer(edition.getLibrary(), kProgramVersion);
    const std::string xml = writer.getConfigXml(ALCConfigWriter::FOR_APP);
    if (const Result written = writeFileAtomically(*commandLine.output, xml); !written) {
        err << "The app definition cannot be written: " << written.describe() << ".\n";
        return kExitProblems;
    }
    err << "Wrote " << commandLine.output->string() << ".\n";
    return kExitOk;
}

int runImportUsx(const CommandLine& commandLine, std::ostream& err) {
    const std::filesystem::path& folder = commandLine.input;
    if (!isFolder(folder)) {
        err << folder.string() << " is not a folder.\n";
        return kExitProblems;
    }
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".usx" && entry.is_regular_file(error)) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        err << "There is no .usx file in " << folder.string() << ".\n";
        return kExitProblems;
    }
    const std::filesystem::path& outputFolder = *commandLine.output;
    std::filesystem::create_directories(outputFolder, error);
    if (!isFolder(outputFolder)) {
        err << "The folder " << outputFolder.string() << " cannot be made.\n";
        return kExitProblems;
    }
    const ALSUsxToUsfmConverter converter;
    std::size_t failures = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::filesystem::path& file = files[i];
        err << "Converting " << file.filename().string() << " (" << i + 1 << " of " << files.size() << ").\n"
            << std::flush;
        auto in = std::make_unique<std::ifstream>(file, std::ios::binary);
        if (!*in) {
            err << file.string() << ": the file cannot be read.\n";
            ++failures;
            continue;
        }
        ALSUsxBook book;
        ALSUsxParser parser;
        parser.setBook(&book);
        parser.setMarkers(&usfmMarkers());
        parser.setInputStream(std::move(in));
        if (!parser.parse()) {
            err << file.string() << ": " << parser.getErrorMessage().value_or("the file cannot be read") << "\n";
            ++failures;
            continue;
        }
        const std::filesystem::path output = outputFolder / (file.stem().string() + ".usfm");
        if (const Result written = writeFileAtomically(output, joinLines(converter.getUsfmFromUsxBook(book)));
            !written) {
            err << written.describe() << "\n";
            ++failures;
        }
    }
    if (failures > 0) {
        err << failures << " of " << files.size() << " books could not be converted.\n";
        return kExitProblems;
    }
    err << "Converted " << files.size() << (files.size() == 1 ? " book" : " books") << " into "
        << outputFolder.string() << ".\n";
    return kExitOk;
}

int runImportDocx(const CommandLine& commandLine, std::ostream& err) {
    ALSElements elements;
    DocxImporter importer;
    if (!importer.importBook(commandLine.input, elements, &usfmMarkers())) {
        err << "The document cannot be imported: " << importer.getErrorMessage() << "\n";
        return kExitProblems;
    }
    std::string usfm;
    for (const ALSElement& element : elements) {
        usfm.append(element.getAsString()).append("\n");
    }
    if (const Result written = writeFileAtomically(*commandLine.output, usfm); !written) {
        err << "The book cannot be written: " << written.describe() << ".\n";
        return kExitProblems;
    }
    err << "Wrote " << commandLine.output->string() << ".\n";
    return kExitOk;
}

} // namespace vellumry::cli
