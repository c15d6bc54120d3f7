#include "platform/scripture/AISDisplayWriterIOS.h"

#include "common/xml/XmlEscaping.h"
#include "platform/scripture/PageScripts.h"

#include <string_view>

std::string AISDisplayWriterIOS::getHtmlForBlank(ALSBookCollection* bookCollection) {
    startHtml();
    writeHead(bookCollection);
    // Left to right whatever the collection's direction: there is no text.
    addLine(R"(<body class="single" dir="LTR">)");
    endBody();
    endHtml();
    return getHtml();
}

std::string AISDisplayWriterIOS::getHtmlForMessage(ALSBookCollection* bookCollection, std::string_view message) {
    startHtml();
    writeHead(bookCollection);
    // The message is in the interface's language, not the collection's.
    addLine(R"(<body class="single" dir="LTR">)");
    addLine("<p class=\"p\">" + vellumry::xml::escapeText(message) + "</p>");
    endBody();
    endHtml();
    return getHtml();
}

std::string AISDisplayWriterIOS::withRowNotes(std::string page, const std::vector<RowNote>& notes) {
    if (notes.empty()) {
        return page;
    }
    // The body's start tag follows the head; its attribute values are
    // escaped, so its first '>' ends it.
    const std::size_t headEnd = page.find("</head>");
    const std::size_t body = page.find("<body", headEnd == std::string::npos ? 0 : headEnd);
    const std::size_t bodyEnd = body == std::string::npos ? body : page.find('>', body);
    if (bodyEnd == std::string::npos) {
        return page;
    }
    // In the interface's language, whichever way the collection's text runs.
    std::string block = "\n<div class=\"verse-by-verse-block verse-by-verse-note\" dir=\"auto\">";
    for (const RowNote& note : notes) {
        block += "<div class=\"verse-by-verse-verse verse-by-verse-" + std::to_string(note.row) + "\">";
        block += vellumry::xml::escapeText(note.text);
        block += "</div>";
    }
    block += "</div>";
    page.insert(bodyEnd + 1, block);
    return page;
}

void AISDisplayWriterIOS::writeJavaScriptForApp(std::string& builder) {
    ALSDisplayWriter::writeJavaScriptForApp(builder);
    // Positions are in page coordinates; the visible band leaves out the
    // bottom tenth of the view. A page resized keeps the reader's place.
    builder += vellumry::platform_page_scripts::kVisibleArea;
    builder += vellumry::platform_page_scripts::kKeepPlace;
}

void AISDisplayWriterIOS::addFunctionOnClickText(std::string& builder) {
    // The reading screen records the selection and marks it by script; the
    // handler changes no class itself.
    writeClickTextHandler(builder, "           addSelectedText(id);", "           removeSelectedText(id);");
}
