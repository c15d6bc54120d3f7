// The scripts that chapter pages carry: the fade function in the head of the
// application's pages, and at the end of their body the click handler with
// the functions that select, highlight and bookmark text sections, which the
// application calls by name.
#include "scripture/writer/ALSDisplayWriter.h"

#include "common/utils/ALCStringUtils.h"
#include "common/writer/ScriptLiteral.h"
#include "scripture/audio/ALSTiming.h"
#include "scripture/audio/ALSTimings.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSGlossary.h"
#include "scripture/library/ALSLinks.h"
#include "scripture/writer/PageScripts.h"

#include <algorithm>
#include <cstdlib>

void ALSDisplayWriter::writeJavaScript(std::string& builder, ALSBookCollection* bookCollection, ALSBook* book,
                                       ALSChapter* chapter) {
    addLine(builder, "");
    addLine(builder, R"(<script type="text/javascript">)");
    addLine(builder, "");
    switch (getExportType()) {
    case ALCExportType::APP:
        writeJavaScriptForApp(builder);
        break;
    case ALCExportType::HTML:
        if (book != nullptr) {
            writeJavaScriptForAudioHighlighting(builder, book, chapter);
            addLine(builder, "$(document).ready(function() {");
            writeJavaScriptForAudioStart(builder, book);
            if (chapter != nullptr) {
                writeJavaScriptForFootnotes(builder, bookCollection, chapter->getLinks());
            }
            addLine(builder, "});");
            writeJavaScriptForChapters(builder, bookCollection, *book);
        }
        break;
    case ALCExportType::EPUB:
        break;
    }
    addLine(builder, "");
    addLine(builder, "</script>");
}

void ALSDisplayWriter::writeJavaScriptForApp(std::string& builder) {
    writeJavaScriptFadeFunction(builder);
}

void ALSDisplayWriter::writeJavaScriptFadeFunction(std::string& builder) {
    builder += vellumry::page_scripts::kFade;
}

void ALSDisplayWriter::writeJavaScriptToAddClickTextListeners(std::string& builder) {
    addFunctionOnClickText(builder);
    builder += vellumry::page_scripts::kClickListeners;
}

void ALSDisplayWriter::addFunctionOnClickText(std::string& builder) {
    writeClickTextHandler(builder, "            window.location = 'SELECT-' + id;",
                          "            window.location = 'DESELECT-' + id;");
}

void ALSDisplayWriter::writeClickTextHandler(std::string& builder, std::string_view onSelect,
                                             std::string_view onDeselect) {
    static constexpr std::string_view kOnSelect = "@onSelect@";
    static constexpr std::string_view kOnDeselect = "@onDeselect@";
    std::string handler(vellumry::page_scripts::kClickHandler);
    handler.replace(handler.find(kOnSelect), kOnSelect.size(), onSelect);
    handler.replace(handler.find(kOnDeselect), kOnDeselect.size(), onDeselect);
    builder += handler;
}

// --- Scripts of exported web pages -------------------------------------------------------

namespace {

// A page text as the content of a double-quoted script string: on one line,
// a leading plain paragraph without its class, quotes and backslashes
// escaped, and "</" broken so that no text can end the script element.
std::string noteItemText(std::string_view html) {
    std::string text;
    text.reserve(html.size());
    for (std::size_t i = 0; i < html.size(); ++i) {
        if (html[i] == '\r' && i + 1 < html.size() && html[i + 1] == '\n') {
            continue;
        }
        if (html[i] != '\n') {
            text += html[i];
        }
    }
    static constexpr std::string_view kPlainParagraph = R"(<div class="m">)";
    if (text.starts_with(kPlainParagraph)) {
        text.replace(0, kPlainParagraph.size(), "<div>");
    }
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"' || text[i] == '\\') {
            escaped += '\\';
        } else if (text[i] == '/' && i > 0 && text[i - 1] == '<') {
            escaped += '\\';
        }
        escaped += text[i];
    }
    return escaped;
}

// Appends the items as the members of a script object, one line each; the
// texts are blank or not as `texts` gives them, keyed by `keys`.
void addNoteItemLines(std::string& builder, std::string_view variableName, std::string_view prefix,
                      const std::vector<std::pair<std::string, std::string>>& items) {
    if (items.empty()) {
        return;
    }
    ALCBaseWriter::addLine(builder, "var " + std::string(variableName) + " = {");
    std::size_t written = 0;
    for (const auto& [key, html] : items) {
        if (ALCStringUtils::isBlank(html)) {
            continue;
        }
        ++written;
        std::string line = "    \"";
        line += prefix;
        line += '-';
        line += key;
        line += "\": \"";
        line += noteItemText(html);
        line += '"';
        if (written < items.size()) {
            line += ',';
        }
        ALCBaseWriter::addLine(builder, line);
    }
    ALCBaseWriter::addLine(builder, "};");
    ALCBaseWriter::addLine(builder, "");
    ALCBaseWriter::addLine(builder, "initFootnotes(" + std::string(variableName) + ");");
    ALCBaseWriter::addLine(builder, "");
}

} // namespace

std::string ALSDisplayWriter::formatSeconds(int64_t milliseconds) {
    // Hundredths of a second, rounded half to even. Every 32-bit time, and
    // one beyond by the ten seconds of a timing without length, fits.
    const int64_t magnitude = milliseconds < 0 ? -std::max(milliseconds, -INT64_MAX) : milliseconds;
    int64_t hundredths = magnitude / 10;
    const int64_t rest = magnitude % 10;
    if (rest > 5 || (rest == 5 && hundredths % 2 == 1)) {
        ++hundredths;
    }
    std::string text = milliseconds < 0 && hundredths > 0 ? "-" : "";
    text += std::to_string(hundredths / 100);
    const int64_t fraction = hundredths % 100;
    if (fraction != 0) {
        text += '.';
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) {
            text += static_cast<char>('0' + fraction % 10);
        }
    }
    return text;
}

void ALSDisplayWriter::writeJavaScriptForAudioHighlighting(std::string& builder, ALSBook* book, ALSChapter* chapter) {
    const ALSTimings* timings = getTimings(book, chapter);
    if (timings == nullptr || timings->size() == 0) {
        return;
    }
    pageRun().startTime = -1;
    pageRun().stopTime = 0;
    static constexpr std::string_view kStart[] = {
        "// Audio", "$(window).load(function() {", "", "var pop = Popcorn(\"#audio\");", "", "var timings = [",
    };
    addLines(builder, kStart);
    const bool onePage = ALSBook::isSingleAudioFileStoryBook(book);
    const int32_t pageNumber = chapter != nullptr ? chapter->getChapterNumber() : -1;
    std::size_t written = 0;
    for (std::size_t i = 0; i < timings->size(); ++i) {
        const ALSTiming& timing = *timings->get(i);
        if (onePage && timing.getStoryBookPageNumber() != pageNumber) {
            continue;
        }
        // In 64 bits: a timing near the end of the 32-bit range (some 24.8
        // days) still gets its ten seconds without overflowing.
        const int64_t start = timing.getStart();
        // A timing without length lasts ten seconds.
        const int64_t end =
            timing.getEnd() > start ? std::max<int64_t>(int64_t{timing.getEnd()} - 250, start) : start + 10000;
        if (onePage) {
            if (pageRun().startTime < 0) {
                pageRun().startTime = start;
            }
            pageRun().stopTime = end;
        }
        ++written;
        std::string line =
            "    { label: " + vellumry::script::literal(prepareTimingLabelForHtmlExport(timing.getLabel())) +
            ", start: " + formatSeconds(start) + ", end: " + formatSeconds(end) + " }";
        if (written < timings->size()) {
            line += ',';
        }
        addLine(builder, line);
    }
    static constexpr std::string_view kEnd[] = {"];", "", "initAudioTimings(pop, timings);", "});", ""};
    addLines(builder, kEnd);
}

void ALSDisplayWriter::writeJavaScriptForAudioStart(std::string& builder, ALSBook* book) {
    if (pageRun().startTime < 1 && !ALSBook::isSingleAudioFileStoryBook(book)) {
        return;
    }
    addLine(builder, "// Audio start and stop times");
    addLine(builder, "var startTime = " + formatSeconds(pageRun().startTime) + ";");
    addLine(builder, "var stopTime  = " + formatSeconds(pageRun().stopTime) + ";");
    static constexpr std::string_view kListeners[] = {
        "",
        "var audio = document.getElementById('audio');",
        "audio.addEventListener('canplaythrough', function() {",
        "    if (this.currentTime < startTime) {",
        "        this.currentTime = startTime;",
        "    }",
        "});",
        "audio.addEventListener('timeupdate', function() {",
        "    if (this.currentTime > stopTime) {",
        "        this.pause();",
        "        this.currentTime = startTime;",
        "    }",
        "});",
        "",
    };
    addLines(builder, kListeners);
}

void ALSDisplayWriter::writeJavaScriptForFootnotes(std::string& builder, ALSBookCollection* bookCollection,
                                                   ALSLinks& links) {
    if (links.getFootnotes().empty() && links.getExtendedFootnotes().empty() && links.getCrossRefs().empty()) {
        return;
    }
    addLine(builder, "");
    addLine(builder, "// Footnotes and Cross-references");
    // The popup texts, keyed by their position among the texts of their kind.
    const auto noteItems = [&](const auto& notes, bool crossRefs) {
        std::vector<std::pair<std::string, std::string>> items;
        for (const auto& note : notes) {
            const std::string formatted =
                crossRefs ? formatCrossRef(note, &links, bookCollection) : formatFootnote(note, &links, bookCollection);
            std::string html = getFootnoteOrCrossRefHtmlBlock(bookCollection, note, &links, formatted);
            items.emplace_back(std::to_string(items.size()), std::move(html));
        }
        return items;
    };
    addNoteItemLines(builder, "footnotes", "F", noteItems(links.getFootnotes(), false));
    addNoteItemLines(builder, "footnotes", "E", noteItems(links.getExtendedFootnotes(), false));
    addNoteItemLines(builder, "crossrefs", "X", noteItems(links.getCrossRefs(), true));

    std::vector<std::pair<std::string, std::string>> glossary;
    for (const int32_t id : links.getGlossaryEntryIds()) {
        const ALSGlossaryEntry* entry =
            bookCollection != nullptr ? bookCollection->getGlossary().getEntry(id) : nullptr;
        std::string html;
        if (entry != nullptr) {
            ALSLinks entryLinks;
            writeElements(entry->getElements(), bookCollection, nullptr, nullptr, html, &entryLinks);
        }
        glossary.emplace_back(std::to_string(id), std::move(html));
    }
    addNoteItemLines(builder, "glossary", "G", glossary);
}

void ALSDisplayWriter::writeJavaScriptForChapters(std::string& builder, ALSBookCollection* bookCollection,
                                                  ALSBook& book) {
    // Runs of consecutive chapter numbers.
    std::string runs;
    int32_t first = -1;
    int32_t last = -1;
    const auto closeRun = [&] {
        if (first < 0) {
            return;
        }
        if (!runs.empty()) {
            runs += ',';
        }
        runs += " { start: " + std::to_string(first) + ", end: " + std::to_string(last) + " }";
    };
    for (const ALSChapter* chapter : book.getNonEmptyChapters()) {
        const int32_t number = chapter->getChapterNumber();
        if (first >= 0 && number == last + 1) {
            last = number;
            continue;
        }
        closeRun();
        first = number;
        last = number;
    }
    closeRun();

    std::string base;
    if (bookCollection != nullptr) {
        const std::string abbreviation = bookCollection->getAbbrev().getFirstText();
        if (!ALCStringUtils::isBlank(abbreviation)) {
            base += abbreviation + "-";
        }
        base += ALCStringUtils::padWithInitialZeros(bookCollection->getBookIndex(&book) + 1, 2);
    }
    base += "-" + book.getBookId() + "-";

    addLine(builder, "");
    addLine(builder, "// Chapters");
    addLine(builder, "var chapters = [" + runs + "];");
    addLine(builder, std::string("var hasIntro = ") + (book.hasIntroduction() ? "true;" : "false;"));
    addLine(builder, "var baseRef  = " + vellumry::script::literal(base) + ";");
    addLine(builder, "");
}
