#include "scripture/annotations/ALSAnnotationsWriter.h"

#include "scripture/annotations/ALSAnnotation.h"
#include "scripture/annotations/ALSAnnotations.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"

namespace {

constexpr std::size_t kChapterDigits = 3;

std::string attribute(std::string_view name, std::string_view value) {
    return " " + std::string(name) + "=\"" + ALCXmlWriter::encodeAttributeForXml(value) + "\"";
}

std::string element(std::string_view name, std::string_view text) {
    return "<" + std::string(name) + ">" + ALSAnnotationsWriter::encodeText(text) + "</" + std::string(name) + ">";
}

} // namespace

std::string ALSAnnotationsWriter::getAnnotationsXml(const ALSBookCollection& bookCollection, const ALSBook& book,
                                                    ALSChapter& chapter) {
    return getAnnotationsXml(bookCollection.getId(), book.getBookId(), chapter.getChapterNumberAsString(),
                             chapter.getAnnotations());
}

std::string ALSAnnotationsWriter::getAnnotationsXml(std::string_view bookCollectionId, std::string_view bookId,
                                                    std::string_view chapterNumber,
                                                    const ALSAnnotations& annotations) {
    clear();
    addLine(R"(<?xml version="1.0" encoding="utf-8"?>)");
    addLine("<annotations" + attribute("bc", bookCollectionId) + attribute("book", bookId) +
            attribute("chapter", chapterNumber) + ">");
    for (const ALSAnnotation& annotation : annotations) {
        const ALSAnnotationType type = annotation.getType();
        if (type == ALSAnnotationType::NONE) {
            continue;
        }
        std::string start = "<annotation" + attribute("type", type.getText()) +
                            attribute("section", annotation.getSectionId().value_or(""));
        if (type == ALSAnnotationType::HIGHLIGHT && annotation.getColor()) {
            start += attribute("color", *annotation.getColor());
        }
        if (annotation.hasDateModified()) {
            start += attribute("date", ALCDateUtils::formatDate(*annotation.getDateModified(),
                                                                ALSAnnotation::DATE_FORMAT, "en_US"));
        }
        addLine(1, start + ">");
        if (type == ALSAnnotationType::BOOKMARK && annotation.hasTitle()) {
            addLine(2, element("title", *annotation.getTitle()));
        }
        if (annotation.hasText()) {
            addLine(2, element("text", *annotation.getText()));
        }
        addLine(1, "</annotation>");
    }
    addLine("</annotations>");
    return getXmlAsString();
}

std::string ALSAnnotationsWriter::encodeText(std::string_view text) {
    std::string oneLine;
    oneLine.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') {
            oneLine += "\\\\";
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue; // CR LF is one line break, written at its LF
        } else if (c == '\n') {
            oneLine += "\\n";
        } else {
            oneLine += c;
        }
    }
    return encodeAttributeForXml(oneLine);
}

std::string ALSAnnotationsWriter::getAnnotationsFilename(const ALSBookCollection& bookCollection,
                                                         const ALSBook& book, const ALSChapter& chapter) {
    return "a-" + bookCollection.getId() + "-" + book.getBookId() + "-" +
           chapter.getChapterNumberAsString(kChapterDigits) + ".xml";
}
