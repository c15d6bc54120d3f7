// Layouts, marker definitions, the contents file name and footers.
#include "scripture/parser/config/ALSScriptureConfigHandler.h"

// locals
#include "common/config/style/ALCStyleType.h"
#include "common/utils/ALCStringUtils.h"
#include "common/writer/HtmlAttribute.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/config/ALSLayoutConfig.h"
#include "scripture/config/ALSLayoutItem.h"
#include "scripture/config/ALSLayoutItemType.h"
#include "scripture/config/ALSLayoutItems.h"
#include "scripture/config/ALSLayoutsConfig.h"
#include "scripture/contents/ALSContents.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/parser/sfm/ALSMarkers.h"
#include "scripture/writer/ALSLayoutMode.h"

// std
#include <string>

// --- Layouts --------------------------------------------------------------------------------

void ALSScriptureConfigHandler::startLayouts(const vellumry::XmlAttributes& attributes) {
    if (const std::optional<std::string> mode = attributes.getValue("default")) {
        // A text that names no layout leaves the default as it was.
        if (const std::optional<ALSLayoutMode> layoutMode = ALSLayoutMode::fromString(*mode)) {
            getScriptureConfig().getLayoutsConfig().setDefaultLayoutMode(*layoutMode);
        }
    }
}

void ALSScriptureConfigHandler::startLayout(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> mode = attributes.getValue("mode");
    if (!mode) {
        return;
    }
    mCurrentLayout = getScriptureConfig().getLayoutsConfig().getLayoutConfig(ALSLayoutMode::fromString(*mode));
    if (mCurrentLayout != nullptr) {
        if (const std::optional<std::string> enabled = attributes.getValue("enabled")) {
            mCurrentLayout->setEnabled(toBoolean(enabled));
        }
    }
}

void ALSScriptureConfigHandler::startLayoutCollection(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> id = attributes.getValue("id");
    const std::optional<std::string> name = attributes.getValue("name");
    if (!id && !name) {
        return;
    }
    if (mCurrentLayout == nullptr) {
        failOutside("layout-collection", "a layout");
        return;
    }
    // A pane always has a type: one the reader does not know counts as main.
    const std::optional<std::string> typeText = attributes.getValue("type");
    const ALSLayoutItemType type =
        typeText ? ALSLayoutItemType::fromString(*typeText).value_or(ALSLayoutItemType::MAIN) : ALSLayoutItemType(ALSLayoutItemType::MAIN);
    if (id) {
        mCurrentLayout->getItems().add(type, *id);
    } else {
        mLayoutItemsToProcess.push_back(&mCurrentLayout->getItems().add(type, *name));
    }
}

void ALSScriptureConfigHandler::endLayout(const std::string& /*text*/) { mCurrentLayout = nullptr; }

// --- Markers and the contents file ------------------------------------------------------------

void ALSScriptureConfigHandler::startMarker(const vellumry::XmlAttributes& attributes) {
    const std::optional<std::string> name = attributes.getValue("name");
    const std::optional<std::string> type = attributes.getValue("type");
    if (!name || !type) {
        return;
    }
    ALSMarkers& markers = getScriptureConfig().getMarkers();
    const std::optional<ALCStyleType> styleType = ALCStyleType::fromString(*type);
    if (!styleType) {
        markers.add(*name);
    } else if (*styleType == ALCStyleType::PARAGRAPH_STYLE) {
        markers.add(*name, *styleType, {ALSSfmMarkerType::PARAGRAPH});
    } else if (*styleType == ALCStyleType::CHARACTER_STYLE) {
        markers.add(*name, *styleType, {ALSSfmMarkerType::CHARACTER_STYLING, ALSSfmMarkerType::INLINE});
    } else {
        markers.add(*name, *styleType);
    }
}

void ALSScriptureConfigHandler::endContentsFilename(const std::string& text) {
    mLibrary->getContents().setFilename(text);
}

// --- Footers ----------------------------------------------------------------------------------

void ALSScriptureConfigHandler::startFooter(const vellumry::XmlAttributes& attributes) {
    mCurrentLang = attributes.getValue("lang").value_or(std::string());
    mTextValue.clear();
}

void ALSScriptureConfigHandler::startInlineMarkup(const vellumry::XmlAttributes& attributes) {
    const std::string& element = getCurrentTag();
    mTextValue += getElementValue();
    if (element == "a") {
        // The address goes into a page: it is escaped so that it cannot close
        // its quotes.
        mTextValue += "<a href=\"";
        vellumry::html::appendAttributeValue(mTextValue, attributes.getValue("href").value_or(std::string()));
        mTextValue += "\">";
    } else {
        mTextValue += "<" + element + ">";
    }
}

void ALSScriptureConfigHandler::endInlineMarkup(const std::string& text) {
    mTextValue += text;
    mTextValue += "</" + getCurrentTag() + ">";
    clearElementValue();
}

void ALSScriptureConfigHandler::endFooter(const std::string& text) {
    if (!mCurrentLang) {
        return;
    }
    std::string value = mTextValue + text;
    for (std::size_t at = value.find("\\n"); at != std::string::npos; at = value.find("\\n", at + 1)) {
        value.replace(at, 2, "\n");
    }
    if (mCurrentBook != nullptr) {
        mCurrentBook->getFooter().add(*mCurrentLang, value);
    } else if (mCurrentBookCollection != nullptr) {
        mCurrentBookCollection->getFooter().add(*mCurrentLang, value);
    }
}
