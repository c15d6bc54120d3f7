/*
 * Turns a Scripture app library into app-definition XML, line by line at explicit indentation
 * levels, on top of the common config writer. The override of writeAppSpecificConfigSection2 fixes
 * the order of the edition's sections, while getBookCollectionXml starts a fresh document for a
 * single collection. Both paths meet in writeBookCollection, which writes the collection's own
 * settings and then passes each book to writeBook. The helpers append to the same inherited
 * output, and several write nothing at all when their data is empty or default, so a missing
 * element is a normal result.
 */
#include "builder/writer/ALSScriptureConfigWriter.h"

#include "common/config/ALCChanges.h"
#include "common/config/ALCFeatures.h"
#include "common/config/color/ALCColorDefs.h"
#include "common/config/font/ALCFonts.h"
#include "common/utils/ALCStringUtils.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/config/ALSLayoutsConfig.h"
#include "scripture/config/ALSStylesInfo.h"
#include "scripture/contents/ALSContents.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/misc/ALSCanon.h"
#include "scripture/parser/sfm/ALSMarkers.h"

#include <algorithm>
#include <vector>

// The library goes to the base class and is also kept here under its Scripture type, so that
// getLibrary and getConfig can return the Scripture classes without a cast.
ALSScriptureConfigWriter::ALSScriptureConfigWriter(ALSAppLibrary& library, std::string_view programVersion)
    : ALCConfigWriter(library, programVersion), mLibrary(library) {}

ALSConfig& ALSScriptureConfigWriter::getConfig() {
    return mLibrary.getConfig();
}

std::string ALSScriptureConfigWriter::formatDurationSeconds(int32_t milliseconds) {
    const bool negative = milliseconds < 0;
    // Widened to 64 bits before the sign is changed, because the lowest int32_t value has no
    // positive counterpart in 32 bits.
    const int64_t magnitude = negative ? -static_cast<int64_t>(milliseconds) : milliseconds;
    const int64_t whole = magnitude / 1000;
    int64_t fraction = magnitude % 1000;
    std::string text = negative ? "-" : "";
    if (whole > 0) {
        text += std::to_string(whole);
    }
    if (fraction > 0) {
        // Drops trailing zeros while width keeps track of the leading ones. For 1050 the fraction
        // 50 becomes 5 with width 2, is padded to "05" and gives "1.05". The check for a fraction
        // above zero is needed, since zero would keep this loop running forever.
        int width = 3;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --width;
        }
        text += '.';
        text += ALCStringUtils::padWithInitialZeros(fraction, static_cast<std::size_t>(width));
    }
    // Zero milliseconds add neither a whole part nor a fraction, so the empty text becomes "0". A
    // negative value keeps its sign, and -500 gives "-.5".
    return text.empty() || text == "-" ? "0" : text;
}

std::string ALSScriptureConfigWriter::getBookCollectionXml(ALSBookCollection& collection) {
    // Drops whatever document the writer held before. The declaration must then be the first line,
    // as XML allows nothing ahead of it; the blank line that writeBookCollection starts with comes
    // after it.
    clear();
    addLine(0, R"(<?xml version="1.0" encoding="utf-8"?>)");
    writeBookCollection(0, collection);
    return getXmlAsString();
}

void ALSScriptureConfigWriter::writeAppSpecificConfigSection2() {
    ALSConfig& config = getConfig();
    writeChanges(config.getSyncChanges(), "sync");
    writeCustomMarkers();
    writeColors(config.getBookColorDefs());
    writeBookCollections();
    writeEpubFeatures();
    writeContentsFilename();
    writeLayoutsConfig();
}

// --- Markers, EPUB features, contents, layouts ---------------------------------------------------

void ALSScriptureConfigWriter::writeCustomMarkers() {
    // The marker table is a hash map: sorted by name, the same table always
    // gives the same lines.
    std::vector<const ALSMarker*> custom;
    for (const auto& [name, marker] : getConfig().getMarkers()) {
        if (marker.isCustom()) {
            // Keeps addresses, not copies, so the marker table has to stay unchanged until the
            // lines below are written.
            custom.push_back(&marker);
        }
    }
    std::sort(custom.begin(), custom.end(),
              [](const ALSMarker* a, const ALSMarker* b) { return a->getMarker() < b->getMarker(); });
    addLine("");
    // Written even when there are no custom markers, which leaves an empty pair of tags.
    addLine(1, "<markers>");
    for (const ALSMarker* marker : custom) {
        const auto styleType = marker->getStyleType();
        addLine(2, "<marker" + attribute("name", marker->getMarker()) +
                       attribute("type", styleType ? styleType->getText() : "") + "/>");
    }
    addLine(1, "</markers>");
}

void ALSScriptureConfigWriter::writeEpubFeatures() {
    writeFeatures(1, getConfig().getEpubFeatures(), "epub");
}

void ALSScriptureConfigWriter::writeContentsFilename() {
    const ALSContents& contents = getLibrary().getContents();
    // A file name alone is not enough: without a screen that has items, the element is left out.
    if (contents.hasScreenWithItems() && ALCStringUtils::isNotBlank(contents.getFilename())) {
        addLine("");
        addLine(1, element("contents-filename", contents.getFilename()));
    }
}

void ALSScriptureConfigWriter::writeLayoutsConfig() {
    const ALSLayoutsConfig& layouts = getConfig().getLayoutsConfig();
    addLine("");
    addLine(1, "<layouts" + attribute("default", layouts.getDefaultLayoutMode().getText()) + ">");
    // Disabled layouts are written too, with their collections and features, so switching a layout
    // off does not lose its setup.
    for (const ALSLayoutConfig& layout : layouts) {
        addLine(2, "<layout" + attribute("mode", layout.getLayoutMode().getText()) +
                       attribute("enabled", booleanToString(layout.isEnabled())) + ">");
        for (const ALSLayoutItem& item : layout.getItems()) {
            std::string line = "<layout-collection" + attribute("id", item.getBookCollectionId());
            // MAIN is the unmarked case: a layout-collection without a type stands for it.
            if (item.getType() != ALSLayoutItemType::MAIN) {
                line += attribute("type", item.getType().getText());
            }
            addLine(3, line + "/>");
        }
        writeFeatures(3, layout.getFeatures(), "layout");
        addLine(2, "</layout>");
    }
    addLine(1, "</layouts>");
}

// --- Book collections ------------------------------------------------------------------------------

void ALSScriptureConfigWriter::writeBookCollections() {
    for (ALSBookCollection& collection : getLibrary().getBookCollections()) {
        writeBookCollection(1, collection);
    }
}

void ALSScriptureConfigWriter::writeTranslationLines(int32_t level, std::string_view tag,
                                                     const ALCTranslations& translations) {
    for (const ALCTranslation& translation : translations) {
        std::string line = "<" + std::string(tag);
        // The default language is written without a lang attribute. The text is encoded for XML
        // but the tag is inserted as it stands, so callers must pass a valid element name.
        if (translation.getLanguage() != ALCTranslations::DEFAULT) {
            line += attribute("lang", translation.getLanguage());
        }
        addLine(level, line + ">" + encodeForXml(translation.getText()) + "</" + std::string(tag) + ">");
    }
}

void ALSScriptureConfigWriter::writeBookCollection(int32_t level, ALSBookCollection& collection) {
    // Children sit one level below the books element: at 1 in a document of its own, at 2 inside
    // the full app definition.
    const int32_t inner = level + 1;
    addLine("");
    addLine(level, "<books" + attribute("id", collection.getId()) + ">");
    writeTranslationLines(inner, "book-collection-name", collection.getName());
    writeTranslationLines(inner, "book-collection-abbrev", collection.getAbbrev());
    // Only a collection on another shelf names its bookshelf; a missing element means the default
    // one.
    if (!collection.isDefaultBookshelf()) {
        addLine(inner, "<bookshelf" + attribute("id", collection.getBookshelfId().value_or("")) + "/>");
    }
    writeFeatures(inner, collection.getFeatures(), "bc");
    writeEpubSettings(inner, collection.getEpubSettings());
    writeFooter(inner, collection.getFooter());
    writeMetadata(inner, &collection.getMetadata());
    writeStylesInfo(inner, collection.getStylesInfo());
    // Only the canon's name is written, not the order of its books.
    if (const ALSCanon* canon = collection.getCanon()) {
        addLine(inner, "<book-order>");
        addLine(inner + 1, element("canon-name", canon->getName()));
        addLine(inner, "</book-order>");
    }
    for (ALSBook& book : collection.getBooks()) {
        addLine("");
        writeBook(inner, book);
    }
    addLine(level, "</books>");
}

void ALSScriptureConfigWriter::writeFooter(int32_t level, const ALCTranslations& footer) {
    if (footer.isEmpty()) {
        return;
    }
    addLine("");
    for (const ALCTranslation& translation : footer) {
        std::string text = translation.getText();
        // Each line break becomes the two characters backslash and n, which keeps a footer on one
        // line of the document. The search resumes two places on, past the replacement: a break at
        // position 3 is replaced and the search goes on from 5.
        for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) {
            text.replace(at, 1, "\\n");
        }
        // Unlike writeTranslationLines, this passes on the language of every translation, the
        // default one included.
        addLine(level, "<footer" + attribute("lang", translation.getLanguage()) + ">" + encodeForXml(text) +
                           "</footer>");
    }
}

void ALSScriptureConfigWriter::writeEpubSettings(int32_t level, const ALSEpubSettings& settings) {
    // A missing cover and a blank one are treated alike, and since the cover is the element's only
    // content, the whole element is dropped. Collections and books both use this.
    const std::string cover = settings.getCoverImageFilename().value_or("");
    if (ALCStringUtils::isBlank(cover)) {
        return;
    }
    addLine("");
    addLine(level, "<epub>");
    addLine(level + 1, element("cover-filename", cover));
    addLine(level, "</epub>");
}

void ALSScriptureConfigWriter::writeStylesInfo(int32_t level, const ALSStylesInfo& stylesInfo) {
    if (stylesInfo.isUseDefaults()) {
        return;
    }
    addLine("");
    addLine(level, "<styles-info>");
    std::string family = stylesInfo.getTextFontFamily().value_or("");
    // Without a font of its own, the section names the first font of the configuration. hasFonts
    // guards the access to that first font; if there is none either, the text-font line is left
    // out.
    if (ALCStringUtils::isBlank(family) && getConfig().hasFonts()) {
        family = getConfig().getFonts().getFirst()->getFamily();
    }
    if (ALCStringUtils::isNotBlank(family)) {
        addLine(level + 1, "<text-font" + attribute("family", family) + "/>");
    }
    // Size, direction and numeral system are written whenever the section is, whereas the font and
    // the language code appear only when there is one.
    addLine(level + 1, "<text-size" + attribute("value", std::to_string(stylesInfo.getDefaultTextSize())) + "/>");
    addLine(level + 1, "<text-direction" + attribute("value", stylesInfo.getTextDirection().getText()) + "/>");
    addLine(level + 1, "<numeral-system" + attribute("value", stylesInfo.getNumeralSystem().getText()) + "/>");
    if (stylesInfo.hasLanguageCode()) {
        addLine(level + 1, "<language-code" + attribute("value", stylesInfo.getLanguageCode()) + "/>");
    }
    writeStyles(level + 1, stylesInfo.getStyles());
    addLine(level, "</styles-info>");
}
