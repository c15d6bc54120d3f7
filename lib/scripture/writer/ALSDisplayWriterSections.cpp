// Paragraphs, verses and text sections, and the reader's annotation marks in them.
#include "scripture/writer/ALSDisplayWriter.h"

#include "common/utils/ALCStringUtils.h"
#include "common/writer/HtmlAttribute.h"
#include "scripture/annotations/ALSAnnotation.h"
#include "scripture/audio/ALSTimings.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSLinks.h"

#include <algorithm>

void ALSDisplayWriter::endParagraph(std::string& builder) {
    if (pageRun().inParagraph) {
        endDiv(builder);
        pageRun().inParagraph = false;
    }
}

void ALSDisplayWriter::endVerse(std::string& builder, ALSBook* book, ALSChapter* chapter, std::string_view sectionId,
                                ALSLinks* links) {
    if (!pageRun().inVerse) {
        return;
    }
    pageRun().inVerse = false;
    addAnnotationLinks(builder, links, sectionId);
    if (pageRun().isVerseByVerseLayout) {
        endParagraph(builder);
        writeVerseByVerseContentForVerse(book, chapter, sectionId, builder, links);
        endDiv(builder);
        pageRun().alternatingStyle = pageRun().alternatingStyle % 2 + 1;
    } else if (pageRun().isOneVersePerLine) {
        endParagraph(builder);
        // The verse's own block, opened when the verse started.
        endDiv(builder);
    }
}

void ALSDisplayWriter::startTextSection(std::string& builder, std::string_view id, const ALSAnnotation* highlight) {
    std::string className(CLASSNAME_TEXT_SECTION);
    std::string sectionId(id);
    switch (getExportType()) {
    case ALCExportType::APP:
        if (pageRun().inVerse) {
            className += ' ';
            className += CLASSNAME_SELECTABLE_TEXT;
        }
        if (highlight != nullptr) {
            className += " hlp";
            className += std::to_string(highlight->getColorAsInt());
        }
        break;
    case ALCExportType::EPUB:
        break;
    case ALCExportType::HTML:
        // Exported pages mark only the sections that the audio times.
        if (pageRun().timings == nullptr || pageRun().timings->getTimingFromLabel(id) == nullptr) {
            pageRun().inTextSection = false;
            return;
        }
        sectionId = "T" + prepareTimingLabelForHtmlExport(id);
        break;
    }
    builder += "<div id=\"";
    vellumry::html::appendAttributeValue(builder, sectionId);
    builder += "\" class=\"";
    builder += className;
    builder += "\">";
    pageRun().inTextSection = true;
}

void ALSDisplayWriter::endTextSection(std::string& builder) {
    if (pageRun().inTextSection) {
        endDiv(builder);
        pageRun().inTextSection = false;
    }
}

void ALSDisplayWriter::addAnnotationLinks(std::string& builder, ALSLinks* links, std::string_view sectionId) {
    addAnnotationNotes(builder, links);
    addAnnotationBookmarks(builder, links, sectionId);
}

void ALSDisplayWriter::addAnnotationNotes(std::string& builder, ALSLinks* links) {
    if (!pageRun().annotationNotes) {
        return;
    }
    for (const std::shared_ptr<ALSAnnotation>& note : pageRun().annotationNotes->items()) {
        if (links == nullptr) {
            break;
        }
        const int32_t index = links->addAnnotation(note);
        builder += R"(<span class="note"><a href="N-)";
        builder += std::to_string(index);
        builder += R"("><img src=")";
        builder += getNoteIconFilename();
        builder += R"(" class="annotation-note"/></a></span>)";
    }
    pageRun().annotationNotes.reset();
}

void ALSDisplayWriter::addAnnotationBookmarks(std::string& builder, ALSLinks* links, std::string_view sectionId) {
    // The container is where the application's page script adds a bookmark
    // later; an e-book gets none.
    const bool container = !isEpub() && ALCStringUtils::isNotBlank(sectionId) &&
                           pageRun().bookmarkContainersWritten.emplace(sectionId).second;
    if (container) {
        builder += "<span id=\"bookmarks";
        vellumry::html::appendAttributeValue(builder, sectionId);
        builder += "\">";
    }
    if (pageRun().annotationBookmarks) {
        for (const std::shared_ptr<ALSAnnotation>& bookmark : pageRun().annotationBookmarks->items()) {
            if (links == nullptr) {
                break;
            }
            const std::string index = std::to_string(links->addAnnotation(bookmark));
            builder += "<span id=\"bookmark" + index + "\"><a href=\"B-" + index +
                       R"("><img src="ic_bookmark_24_red.png" class="annotation-bookmark"/></a></span>)";
        }
        pageRun().annotationBookmarks.reset();
    }
    if (container) {
        builder += "</span>";
    }
}

std::string_view ALSDisplayWriter::getNoteIconFilename() const {
    return getConfig().isDarkColorTheme() ? "ic_note_24_white.png" : "ic_note_24_black.png";
}

std::string ALSDisplayWriter::prepareTimingLabelForHtmlExport(std::string_view label) {
    std::string prepared(label);
    std::replace(prepared.begin(), prepared.end(), '=', '-');
    return prepared;
}
