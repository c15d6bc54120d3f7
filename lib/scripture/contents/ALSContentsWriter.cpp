/*
 * Turns a menu into XML by adding indented lines to the inherited writer's buffer and returning
 * them as one string at the end. Tiles are written in full first; screens then name them by id
 * alone, so a tile's details have one place in the file. The indent levels are fixed numbers in
 * each method and follow the nesting laid out in getContentsXml. Attribute values and element text
 * go through separate encoders in the small helpers at the top, while element and attribute names
 * are written as given.
 */
#include "scripture/contents/ALSContentsWriter.h"

#include "common/config/ALCFeatures.h"
#include "common/config/ALCTranslations.h"
#include "common/utils/ALCStringUtils.h"
#include "scripture/config/ALSLayoutConfig.h"
#include "scripture/contents/ALSContents.h"

#include <optional>

namespace {

// ` name="value"`, the value encoded; an absent value is written empty.
std::string attribute(std::string_view name, std::optional<std::string_view> value) {
    // The leading space lets several results be strung together straight after an element name, as
    // the link line does with type and target.
    std::string text = " ";
    text.append(name).append("=\"").append(ALCXmlWriter::encodeAttributeForXml(value.value_or(""))).append("\"");
    return text;
}

// Copies nothing: the view points into the caller's string, which must live until the view has
// been used.
std::optional<std::string_view> viewOf(const std::optional<std::string>& text) {
    return text ? std::optional<std::string_view>(*text) : std::nullopt;
}

// `<element attributes>text</element>`.
std::string elementWithText(std::string_view element, const std::string& attributes, std::string_view text) {
    std::string line = "<";
    // Only the text is encoded here. The attributes must arrive ready-made from attribute(), or be
    // empty, because they go into the tag unchanged.
    line.append(element).append(attributes).append(">");
    line.append(ALCXmlWriter::encodeForXml(text));
    line.append("</").append(element).append(">");
    return line;
}

} // namespace

std::string ALSContentsWriter::getContentsXml() {
    // Drops the lines of an earlier call, so that one writer can produce the file repeatedly
    // without joining two documents.
    clear();
    addLine(R"(<?xml version="1.0" encoding="utf-8"?>)");
    addLine("<contents>");
    if (mContents.hasTitle()) {
        writeTranslations(1, "title", mContents.getTitle(), false);
        addLine("");
    }
    writeFeatures(1, mContents.getFeatures());
    addLine("");

    addLine(1, "<contents-items>");
    // The flag puts blank lines between tiles but not before the first or after the last: three
    // tiles get two blank lines. It is set again for the screens.
    bool first = true;
    for (const ALSContentsItem& item : mContents.getItems()) {
        if (!first) {
            addLine("");
        }
        first = false;
        writeItem(item);
    }
    addLine(1, "</contents-items>");
    addLine("");

    addLine(1, "<contents-screens>");
    first = true;
    for (const ALSContentsScreen& screen : mContents.getScreens()) {
        if (!first) {
            addLine("");
        }
        first = false;
        writeScreen(screen);
    }
    addLine(1, "</contents-screens>");
    addLine("</contents>");
    return getXmlAsString();
}

void ALSContentsWriter::writeItem(const ALSContentsItem& item) {
    addLine(2, "<contents-item" + attribute("id", item.getId()) + ">");
    writeTranslations(3, "title", item.getTitle(), false);
    writeTranslations(3, "subtitle", item.getSubtitle(), true);
    if (item.hasImage()) {
        addLine(3, elementWithText("image-filename", "", *item.getImageFilename()));
    }
    // A tile without link type (one read from a type text that names none)
    // is written with an empty type, which reads back as no link type.
    const std::optional<ALSLinkType> linkType = item.getLinkType();
    addLine(3, "<link" + attribute("type", linkType ? std::optional(linkType->getText()) : std::nullopt) +
                   attribute("target", viewOf(item.getLinkTarget())) + " />");
    // The pointer is null for a tile without a layout of its own, and then no layout element is
    // written.
    if (const ALSLayoutConfig* layout = item.getTargetLayout()) {
        addLine(3, "<layout" + attribute("mode", layout->getLayoutMode().getText()) + ">");
        for (const ALSLayoutItem& pane : layout->getItems()) {
            std::string line = "<layout-collection" + attribute("id", pane.getBookCollectionId());
            // The main pane is written with its id only; a pane of another type also names that
            // type.
            if (pane.getType() != ALSLayoutItemType::MAIN) {
                line += attribute("type", pane.getType().getText());
            }
            addLine(4, line + "/>");
        }
        addLine(3, "</layout>");
    }
    addLine(2, "</contents-item>");
}

void ALSContentsWriter::writeScreen(const ALSContentsScreen& screen) {
    addLine(2, "<contents-screen" + attribute("id", screen.getId()) + ">");
    writeTranslations(3, "title", screen.getTitle(), false);
    writeFeatures(3, screen.getFeatures());
    addLine(3, "<items>");
    // A tile shown on two screens is named in both lists, each time by id only. The order of these
    // lines is the order of the screen's own list.
    for (const ALSContentsItem& item : screen.getItems()) {
        addLine(4, "<item" + attribute("id", item.getId()) + " />");
    }
    addLine(3, "</items>");
    addLine(2, "</contents-screen>");
}

void ALSContentsWriter::writeTranslations(int32_t level, std::string_view element,
                                          const ALCTranslations& translations, bool skipBlank) {
    for (const ALCTranslation& translation : translations) {
        // Blank text is dropped for subtitles only. Titles pass false, so a blank title keeps its
        // line and its language.
        if (skipBlank && ALCStringUtils::isBlank(translation.getText())) {
            continue;
        }
        addLine(level, elementWithText(element, attribute("lang", translation.getLanguage()), translation.getText()));
    }
}

void ALSContentsWriter::writeFeatures(int32_t level, const ALCFeatures& features) {
    for (const ALCFeature& feature : features) {
        addLine(level, "<feature" + attribute("name", feature.getName()) + attribute("value", feature.getValue()) +
                           " />");
    }
}
