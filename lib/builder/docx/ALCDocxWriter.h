#pragma once

#include "builder/docx/ALCDocxFont.h"
#include "builder/docx/ALCDocxStyle.h"
#include "builder/docx/ALCDocxStyles.h"
#include "common/utils/OwnedList.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Writes the parts of a minimal one-section word-processor document (DOCX),
// each as a list of lines. The main document part is built up by calls in
// document order; every other part comes whole from one call. Packing the
// parts into the ZIP container is DocxPackageWriter's work.
//
// Every text, style name and font name is escaped for XML here, so callers
// pass plain text.
class ALCDocxWriter {
public:
    // Relative paths of the parts, with "\" as separator.
    static constexpr std::string_view PATH_CONTENT_TYPES_XML = "[Content_Types].xml";
    static constexpr std::string_view PATH_RELS = "_rels\\.rels";
    static constexpr std::string_view PATH_DOCPROPS_APP_XML = "docProps\\app.xml";
    static constexpr std::string_view PATH_DOCPROPS_CORE_XML = "docProps\\core.xml";
    static constexpr std::string_view PATH_WORD_DOCUMENT_XML = "word\\document.xml";
    static constexpr std::string_view PATH_WORD_STYLES_XML = "word\\styles.xml";
    static constexpr std::string_view PATH_WORD_FONT_TABLE_XML = "word\\fontTable.xml";
    static constexpr std::string_view PATH_WORD_RELS = "word\\_rels\\document.xml.rels";
    static constexpr bool BOLD = true;

    ALCDocxWriter() = default;

    // --- Main document part (startDocument first, then in document order) ---
    void startDocument();
    void endDocument();
    void startPara(std::string_view style);
    void endPara();
    void startTextRun(std::string_view style);
    void startTextRun();
    void startTextRun(bool bold);
    void addText(std::string_view text);
    void endTextRun();
    void startTable();
    void addTableGrid(const std::vector<int>& widths);
    void endTable();
    void startTableRow();
    void endTableRow();
    void startTableCell(int width);
    void endTableCell();
    // The final section properties (A4 portrait); once, before endDocument.
    void endSection();
    // The main document part so far; empty before startDocument.
    const std::vector<std::string>& getDocumentXml() const { return mXml; }

    // --- Fonts and styles (kept for the writer's life) ---
    ALCDocxFont& addFont(std::string_view name) { return mFonts.emplace(name); }
    // A paragraph style whose id and name are both `name`.
    ALCDocxStyle& addStyle(std::string_view name);
    const ALCDocxStyles& getStyles() const { return mStyles; }

    // --- Whole parts ---
    std::vector<std::string> getContentTypesXml() const;
    std::vector<std::string> getRelsXml() const;
    std::vector<std::string> getDocumentRelsXml() const;
    std::vector<std::string> getDocPropsAppXml() const;
    std::vector<std::string> getDocPropsCoreXml() const;
    std::vector<std::string> getFontTableXml() const;
    std::vector<std::string> getStylesXml() const;

private:
    void add(std::string_view indent, std::string line) { mXml.push_back(std::string(indent) + line); }

    std::vector<std::string> mXml;
    vellumry::OwnedList<ALCDocxFont> mFonts;
    ALCDocxStyles mStyles;
};
