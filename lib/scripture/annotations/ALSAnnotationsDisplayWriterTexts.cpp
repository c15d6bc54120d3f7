// Sharing texts, filtering and sorting, and the chapter text of selected items.
#include "scripture/annotations/ALSAnnotationsDisplayWriter.h"

#include "common/utils/ALCStringUtils.h"
#include "scripture/annotations/ALSAnnotationCompare.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSElement.h"
#include "scripture/library/ALSSelectedTextItems.h"
#include "scripture/library/ALSVerseRange.h"
#include "scripture/parser/sfm/ALSMarkers.h"
#include "scripture/parser/sfm/SfmPlainText.h"

#include <algorithm>
#include <memory>
#include <optional>

// --- Sharing texts ------------------------------------------------------------------------------

std::vector<std::string> ALSAnnotationsDisplayWriter::getStringsForSharingAnnotations(
    const ALSAnnotations& annotations, bool withDate) const {
    std::vector<std::string> lines;
    for (const ALSAnnotation& annotation : annotations) {
        lines.emplace_back();
        addStringForSharingAnnotation(lines, annotation, withDate);
    }
    return lines;
}

std::string ALSAnnotationsDisplayWriter::getStringForSharingAnnotation(const ALSAnnotation& annotation,
                                                                       bool withDate) const {
    std::vector<std::string> lines;
    addStringForSharingAnnotation(lines, annotation, withDate);
    return ALCStringUtils::joinStrings(lines, "\n");
}

void ALSAnnotationsDisplayWriter::addStringForSharingAnnotation(std::vector<std::string>& lines,
                                                                const ALSAnnotation& annotation,
                                                                bool withDate) const {
    if (annotation.hasReference()) {
        lines.push_back(formatReference(*annotation.getReference()));
    }
    if (annotation.hasTitle()) {
        lines.push_back(*annotation.getTitle());
    }
    if (annotation.hasText()) {
        lines.push_back(*annotation.getText());
    }
    if (withDate && annotation.hasDateModified()) {
        lines.push_back(formatDate(*annotation.getDateModified()));
    }
}

// --- Filtering and sorting ---------------------------------------------------------------------------

ALSAnnotations ALSAnnotationsDisplayWriter::filterAnnotations(const ALSAnnotations& annotations,
                                                              ALSAnnotationType type) {
    ALSAnnotations filtered;
    for (const std::shared_ptr<ALSAnnotation>& annotation : annotations.items()) {
        if (annotation->getType() == type) {
            filtered.add(annotation);
        }
    }
    return filtered;
}

void ALSAnnotationsDisplayWriter::sortAnnotations(ALSAnnotations& annotations,
                                                  ALSAnnotationSortOrder sortOrder) const {
    ALSAppLibrary& library = getLibrary();
    const ALSAnnotationCompare compare(
        [&library](std::string_view bookCollectionId, std::string_view bookId) -> int32_t {
            ALSBookCollection* collection = library.getBookCollectionFromId(bookCollectionId);
            return collection != nullptr ? collection->getBookIndex(bookId) : -1;
        },
        sortOrder);
    std::vector<std::shared_ptr<ALSAnnotation>> sorted = annotations.items();
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&compare](const auto& a, const auto& b) { return compare(*a, *b); });
    annotations.clear();
    for (std::shared_ptr<ALSAnnotation>& annotation : sorted) {
        annotations.add(std::move(annotation));
    }
}

ALSAnnotations ALSAnnotationsDisplayWriter::filterAndSortAnnotations(const ALSAnnotations& annotations,
                                                                     ALSAnnotationType type,
                                                                     ALSAnnotationSortOrder sortOrder) const {
    ALSAnnotations filtered = filterAnnotations(annotations, type);
    sortAnnotations(filtered, sortOrder);
    return filtered;
}

// --- Text of selected items -------------------------------------------------------------------------

void ALSAnnotationsDisplayWriter::addTextToSelectedItems(const ALSChapter& chapter, ALSSelectedTextItems& items) {
    for (ALSSelectedTextItem& item : items) {
        item.setText(getTextFromChapter(chapter, ALSVerseRange(item.getId())));
    }
}

std::string ALSAnnotationsDisplayWriter::getTextFromChapter(const ALSChapter& chapter, const ALSVerseRange& range) {
    const ALSMarkers& markers = getLibrary().getConfig().getMarkers();
    std::optional<ALSVerseRange> current;
    std::string text;
    for (const ALSElement& element : chapter.getElements()) {
        if (element.getMarker() == "v") {
            current.emplace(element.getIndex());
        }
        if (!current || !current->isInsideOfRange(range) || !element.hasContent()) {
            continue;
        }
        if (!vellumry::isSfmVerseText(markers.getMarkerTypes(element.getMarker()))) {
            continue;
        }
        if (!text.empty()) {
            text += ' ';
        }
        text += removeAllInlineMarkup(element.getContent(), markers);
    }
    return text;
}
