/*
 * Turns the line lists of a finished document into zip entries held by a ZipWriter, then has it
 * write them to the path in one go. The target path is handed over only after all the parts have
 * been added.
 */
#include "builder/docx/DocxPackageWriter.h"

#include "builder/docx/ALCDocxWriter.h"
#include "builder/zip/ZipWriter.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vellumry {

namespace {

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        // The last line gets its CR LF too, and an empty list gives an empty part.
        text.append(line).append("\r\n");
    }
    return text;
}

std::string entryName(std::string_view path) {
    std::string name(path);
    // Zip entry names separate folders with "/", whatever separator the path constants use.
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

} // namespace

Result DocxPackageWriter::write(const ALCDocxWriter& writer, const std::filesystem::path& path) {
    ZipWriter zip;
    // The chain stops at the first entry that cannot be added, and the function then returns
    // before zip.write.
    const bool added =
        zip.addEntry(entryName(ALCDocxWriter::PATH_CONTENT_TYPES_XML), joinLines(writer.getContentTypesXml())) &&
        zip.addEntry(entryName(ALCDocxWriter::PATH_RELS), joinLines(writer.getRelsXml())) &&
        zip.addEntry(entryName(ALCDocxWriter::PATH_DOCPROPS_APP_XML), joinLines(writer.getDocPropsAppXml())) &&
        zip.addEntry(entryName(ALCDocxWriter::PATH_DOCPROPS_CORE_XML), joinLines(writer.getDocPropsCoreXml())) &&
        zip.addEntry(entryName(ALCDocxWriter::PATH_WORD_DOCUMENT_XML), joinLines(writer.getDocumentXml())) &&
        zip.addEntry(entryName(ALCDocxWriter::PATH_WORD_STYLES_XML), joinLines(writer.getStylesXml())) &&
        zip.addEntry(entryName(ALCDocxWriter::PATH_WORD_FONT_TABLE_XML), joinLines(writer.getFontTableXml())) &&
        zip.addEntry(entryName(ALCDocxWriter::PATH_WORD_RELS), joinLines(writer.getDocumentRelsXml()));
    if (!added) {
        return Result::failed(path.string(), "cannot assemble its parts");
    }
    return zip.write(path);
}

} // namespace vellumry
