#include "ImportCommands.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <sstream>

#include "CommandSupport.h"
#include "OutputFile.h"
#include "builder/docx/DocxImporter.h"
#include "builder/docx/DocxPictures.h"
#include "builder/parser/usx/ALSUsxBook.h"
#include "builder/parser/usx/ALSUsxParser.h"
#include "builder/parser/usx/ALSUsxToUsfmConverter.h"
#include "common/utils/AtomicFile.h"
#include "common/utils/RegularFile.h"
#include "common/utils/TextCompare.h"
#include "scripture/library/ALSElements.h"
#include "scripture/misc/ALSBookCodes.h"
#include "scripture/parser/sfm/ALSMarkers.h"

namespace vellumry::cli {

namespace {

const ALSMarkers& usfmMarkers() {
    static const ALSMarkers markers = [] {
        ALSMarkers table;
        table.addDefaultUsfmMarkers();
        return table;
    }();
    return markers;
}

bool isFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

std::string asciiUpper(std::string text) {
    std::ranges::transform(text, text.begin(), [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    return text;
}

// Letters and digits only, in small letters: "1 John" and "1-john" are "1john".
std::string nameKey(std::string_view name) {
    std::string key;
    for (const char c : name) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            key += c;
        } else if (c >= 'A' && c <= 'Z') {
            key += char(c - 'A' + 'a');
        }
    }
    return key;
}

// The book a document's file name names: its code at the start ("JHN.docx",
// "jhn-draft.docx"), after a number ("43-JHN.docx"), or the book's English
// name ("john.docx", "1-john.docx").
std::optional<std::string> bookCodeOfFileName(const std::filesystem::path& file) {
    const std::string stem = asciiUpper(file.stem().string());
    const auto codeAt = [&stem](std::size_t at) -> std::optional<std::string> {
        if (at + 3 > stem.size() || (at + 3 < stem.size() && stem[at + 3] >= 'A' && stem[at + 3] <= 'Z')) {
            return std::nullopt;
        }
        const std::string code = stem.substr(at, 3);
        return ALSBookCodes::isRecognisedBookId(code) ? std::optional<std::string>(code) : std::nullopt;
    };
    if (auto code = codeAt(0)) {
        return code;
    }
    const std::size_t afterNumber = stem.find_first_not_of("0123456789-_ .");
    if (afterNumber != std::string::npos && afterNumber > 0) {
        if (auto code = codeAt(afterNumber)) {
            return code;
        }
    }
    const std::string key = nameKey(file.stem().string());
    for (const std::string& code : ALSBookCodes::getRecognisedBookCodes()) {
        const std::string name = nameKey(ALSBookCodes::getEnglishBookNameFromBookCode(code));
        if (!name.empty() && name == key) {
            return code;
        }
    }
    return std::nullopt;
}

std::optional<std::string> bookCodeFor(const CommandLine& commandLine, std::ostream& err) {
    if (!commandLine.book.empty()) {
        const std::string code = asciiUpper(commandLine.book);
        if (!ALSBookCodes::isRecognisedBookId(code)) {
            err << commandLine.book << " is not a book code (JHN is John, for example).\n";
            return std::nullopt;
        }
        return code;
    }
    std::optional<std::string> code = bookCodeOfFileName(commandLine.input);
    if (!code) {
        err << "The book's code cannot be told from the name " << commandLine.input.filename().string()
            << ": give it with --book CODE, for example --book JHN.\n";
    }
    return code;
}

bool hasUsxExtension(const std::filesystem::path& path) {
    return equalsIgnoreCase(path.extension().string(), ".usx");
}

std::vector<std::filesystem::path> usxFilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (hasUsxExtension(entry.path()) && entry.is_regular_file(error)) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text.append(line).append("\n");
    }
    return text;
}

// Converts one book; false after saying on `err` why it could not be.
// Adds what USFM could not hold to `leftOut`, each said on `err`.
bool convertUsxBook(const std::filesystem::path& file, const OutputFile& output, const ALSUsxToUsfmConverter& converter,
                    std::size_t& leftOut, std::ostream& err) {
    RegularFileRead read = readRegularFile(file);
    if (!read.isRead()) {
        err << file.string() << ": the file cannot be read: " << read.reason << ".\n";
        return false;
    }
    auto in = std::make_unique<std::istringstream>(std::move(read.bytes));
    ALSUsxBook book;
    ALSUsxParser parser;
    parser.setBook(&book);
    parser.setMarkers(&usfmMarkers());
    parser.setInputStream(std::move(in));
    if (!parser.parse()) {
        err << file.string() << ": " << parser.getErrorMessage().value_or("the file cannot be read") << "\n";
        return false;
    }
    for (Result warning : book.getWarnings()) {
        warning.file = file.string();
        err << warning.describe() << "\n";
    }
    leftOut += book.getWarnings().size();
    if (const Result written = writeFileAtomically(output.path, joinLines(converter.getUsfmFromUsxBook(book)));
        !written) {
        err << written.describe() << "\n";
        return false;
    }
    return true;
}

// Whether the pictures can go into the chosen edition: the sample edition,
// used for want of another, is never written into, and a folder is an
// edition only when its app definition stands in it.
bool editionTakesPictures(const CommandLine& commandLine) {
    std::error_code error;
    return commandLine.editionChosen &&
           std::filesystem::is_regular_file(commandLine.assetsFolder / "Config.xml", error);
}

// Puts the pictures that the book's figures name into the edition's
// pictures folder; false after saying which were not extracted or are not
// shown.
bool extractPictures(const CommandLine& commandLine, const std::vector<DocxPicture>& pictures, std::ostream& err) {
    if (pictures.empty()) {
        return true;
    }
    if (!commandLine.editionChosen) {
        err << "The document's pictures were not extracted, as no edition was chosen (--assets DIR, or the "
               "edition's folder as the current folder):";
        for (const DocxPicture& picture : pictures) {
            err << " " << picture.filename;
        }
        err << ".\n";
        return false;
    }
    if (!editionTakesPictures(commandLine)) {
        err << "The document's pictures were not extracted, as " << commandLine.assetsFolder.string()
            << " holds no Config.xml and so is no edition's folder.\n";
        return false;
    }
    const DocxPictureExtraction extraction =
        extractDocxPictures(commandLine.input, pictures, commandLine.assetsFolder);
    for (const std::vector<std::string>* sentences :
         {&extraction.notExtracted, &extraction.notShown, &extraction.renamed}) {
        for (const std::string& sentence : *sentences) {
            err << sentence << "\n";
        }
    }
    if (!extraction.extracted.empty()) {
        err << "Extracted " << extraction.extracted.size()
            << (extraction.extracted.size() == 1 ? " picture into " : " pictures into ")
            << (commandLine.assetsFolder / kEditionPicturesFolder).string() << ".\n";
    }
    return extraction.notExtracted.empty() && extraction.notShown.empty();
}

} // namespace

int runImportUsx(const CommandLine& commandLine, std::ostream& err) {
    const std::filesystem::path& folder = commandLine.input;
    if (!isFolder(folder)) {
        err << folder.string() << " is not a folder.\n";
        return kExitProblems;
    }
    const std::vector<std::filesystem::path> files = usxFilesIn(folder);
    if (files.empty()) {
        err << "There is no .usx file in " << folder.string() << ".\n";
        return kExitProblems;
    }
    const std::filesystem::path& outputFolder = *commandLine.output;
    if (!prepareOutputFolder(outputFolder, err)) {
        return kExitProblems;
    }
    // Each book's output is checked before any book is converted.
    std::vector<OutputFile> outputs;
    for (const std::filesystem::path& file : files) {
        const std::filesystem::path given = outputFolder / (file.stem().string() + ".usfm");
        std::optional<OutputFile> output = checkOutputFile(given, err);
        if (!output || !leavesInputsAlone(*output, given, files, err)) {
            return kExitProblems;
        }
        outputs.push_back(std::move(*output));
    }
    const ALSUsxToUsfmConverter converter;
    std::size_t failures = 0;
    std::size_t leftOut = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::filesystem::path& file = files[i];
        err << "Converting " << file.filename().string() << " (" << i + 1 << " of " << files.size() << ").\n"
            << std::flush;
        if (!convertUsxBook(file, outputs[i], converter, leftOut, err)) {
            ++failures;
        }
    }
    if (failures > 0) {
        err << failures << " of " << files.size() << " books could not be converted.\n";
        return kExitProblems;
    }
    err << "Converted " << files.size() << (files.size() == 1 ? " book" : " books") << " into "
        << outputFolder.string();
    if (leftOut > 0) {
        err << "; " << leftOut
            << (leftOut == 1 ? " thing that USFM cannot hold was" : " things that USFM cannot hold were")
            << " left out, as said above.\n";
        return kExitLeftOut;
    }
    err << ".\n";
    return kExitOk;
}

int runImportDocx(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    const std::optional<std::string> code = bookCodeFor(commandLine, err);
    if (!code) {
        return kExitProblems;
    }
    const std::optional<OutputFile> output = checkOutputFile(*commandLine.output, err);
    if (!output || !leavesInputsAlone(*output, *commandLine.output, {&commandLine.input, 1}, err)) {
        return kExitProblems;
    }
    ALSElements elements;
    DocxImporter importer;
    importer.setProgress([&err](std::string_view sentence) { err << sentence << ".\n" << std::flush; });
    if (editionTakesPictures(commandLine)) {
        importer.setPicturesFolder(commandLine.assetsFolder / kEditionPicturesFolder);
    }
    if (!importer.importBook(commandLine.input, elements, &usfmMarkers())) {
        err << "The document cannot be imported: " << importer.getErrorMessage() << "\n";
        return kExitProblems;
    }

    // Line by line, so that the book is not held a second time as text;
    // standard output takes it in pieces, each checked.
    constexpr std::size_t kPiece = 64 * 1024;
    AtomicFileWriter file(output->path);
    Result written = output->standardOutput ? Result{} : file.open();
    std::string piece;
    const auto write = [&](std::string_view text) {
        if (!output->standardOutput) {
            file.write(text);
            return;
        }
        if (!written) {
            return;
        }
        piece += text;
        if (piece.size() >= kPiece) {
            written = writeStandardOutput(out, piece);
            piece.clear();
        }
    };
    if (written) {
        write("\\id " + *code + "\n");
        for (const ALSElement& element : elements) {
            write(element.getAsString());
            write("\n");
        }
        written = output->standardOutput ? writeStandardOutput(out, piece) : file.commit();
    }
    if (!written) {
        err << "The book cannot be written: " << written.describe() << ".\n";
        return kExitProblems;
    }
    if (!output->standardOutput) {
        err << "Wrote " << commandLine.output->string() << ".\n";
    }
    for (const std::string& sentence : importer.getNotes()) {
        err << sentence << "\n";
    }
    for (const std::string& sentence : importer.getMissingPictures()) {
        err << sentence << "\n";
    }
    for (const std::string& sentence : importer.getLeftOut()) {
        err << sentence << "\n";
    }
    const bool whole = extractPictures(commandLine, importer.getPictures(), err);
    return whole && importer.getMissingPictures().empty() && importer.getLeftOut().empty() ? kExitOk : kExitLeftOut;
}

} // namespace vellumry::cli
