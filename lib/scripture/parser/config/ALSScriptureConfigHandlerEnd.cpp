// The processing at the end of the app definition: fonts of the interface
// styles, markers from custom styles, panes named by collection and the
// settings of older app definitions.
#include "scripture/parser/config/ALSScriptureConfigHandler.h"

// locals
#include "common/config/ALCAudioSources.h"
#include "common/config/ALCFeatures.h"
#include "common/config/font/ALCFont.h"
#include "common/config/font/ALCFonts.h"
#include "common/config/style/ALCStyle.h"
#include "common/config/style/ALCStyles.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextCompare.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/config/ALSLayoutItem.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/parser/sfm/ALSMarkers.h"

// std
#include <string>

namespace {

std::string removeAll(std::string text, std::string_view part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
    return text;
}

} // namespace

void ALSScriptureConfigHandler::endDocument() {
    ALCConfigHandler::endDocument();
    ALSConfig& config = getScriptureConfig();
    ALCAudioSources& sources = config.getAudioSources();
    if (!mHasAudioFiles && sources.size() == 1 && sources.get(0)->getType() == ALCAudioSourceType::NONE) {
        sources.clear();
    }
    mLibrary->ensureBookCollectionsHaveUniqueIds();
    processStylesForFonts();
    processCustomStylesForMarkers();
    for (ALSLayoutItem* item : mLayoutItemsToProcess) {
        if (const ALSBookCollection* collection =
                mLibrary->getBookCollectionFromAbbrevOrName(item->getBookCollectionId())) {
            item->setBookCollectionId(collection->getId());
        }
    }
    processLegacyFeatures();
}

// --- Fonts of the interface styles ----------------------------------------------------------

void ALSScriptureConfigHandler::processStylesForFonts() {
    if (mLibrary->isFolvane()) {
        return;
    }
    ALSConfig& config = getScriptureConfig();
    const ALCFont* firstFont = config.getFonts().getFirst();
    setFontFamilyIfBlankInUiStyles(&config.getStyles(), firstFont ? firstFont->getFamily() : std::string(), nullptr);
    for (ALSBookCollection& collection : mLibrary->getBookCollections()) {
        ALSStylesInfo& collectionInfo = collection.getStylesInfo();
        setFontFamilyIfBlankInUiStyles(&collectionInfo.getStyles(), collectionInfo.getTextFontFamily().value_or(""),
                                       nullptr);
        for (ALSBook& book : collection.getBooks()) {
            ALSStylesInfo& bookInfo = book.getStylesInfo();
            if (!bookInfo.isUseDefaults()) {
                setFontFamilyIfBlankInUiStyles(&bookInfo.getStyles(), bookInfo.getTextFontFamily().value_or(""),
                                               &collectionInfo.getStyles());
            }
        }
    }
}

void ALSScriptureConfigHandler::setFontFamilyIfBlankInUiStyles(ALCStyles* styles, std::string_view family,
                                                               ALCStyles* parentStyles) {
    if (styles == nullptr) {
        return;
    }
    for (const std::string_view name : UI_FONT_STYLE_NAMES) {
        setFontFamilyIfBlank(*styles, name, family, parentStyles);
    }
}

void ALSScriptureConfigHandler::setFontFamilyIfBlank(ALCStyles& styles, std::string_view name,
                                                     std::string_view family, ALCStyles* parentStyles) {
    constexpr std::string_view kFontFamily = "font-family";
    if (ALCStyle* style = styles.getStyle(name)) {
        if (ALCStringUtils::isBlank(style->getPropertyValue(kFontFamily))) {
            style->addOrModifyDeclaration(kFontFamily, family);
        }
        return;
    }
    ALCStyle& added = styles.addStyle(name);
    const ALCStyle* source = parentStyles != nullptr ? parentStyles->getStyle(name) : nullptr;
    if (source == nullptr) {
        source = getScriptureConfig().getStyles().getStyle(name);
    }
    if (source != nullptr) {
        added.setDeclarations(source->getDeclarationsString(ALCCssRuleStyle::SINGLE_LINE));
    }
    added.addOrModifyDeclaration(kFontFamily, family);
}

// --- Markers from custom styles ---------------------------------------------------------------

void ALSScriptureConfigHandler::processCustomStylesForMarkers() {
    ALSConfig& config = getScriptureConfig();
    ALSMarkers& markers = config.getMarkers();
    for (const ALCStyle& style : config.getStyles()) {
        if (!style.isCustomStyle() || style.getName().find(' ') != std::string::npos) {
            continue;
        }
        const std::string marker = removeAll(removeAll(removeAll(style.getName(), "div."), "span."), ".");
        if (markers.hasMarker(marker)) {
            continue;
        }
        if (style.getStyleType() == ALCStyleType::PARAGRAPH_STYLE) {
            markers.add(marker, ALCStyleType::PARAGRAPH_STYLE, {ALSSfmMarkerType::PARAGRAPH});
        } else if (style.getStyleType() == ALCStyleType::CHARACTER_STYLE) {
            markers.add(marker, ALCStyleType::CHARACTER_STYLE,
                        {ALSSfmMarkerType::CHARACTER_STYLING, ALSSfmMarkerType::INLINE});
        }
    }
}

// --- Settings of older app definitions ----------------------------------------------------------

void ALSScriptureConfigHandler::processLegacyFeatures() {
    ALSConfig& config = getScriptureConfig();
    ALSBookCollection* first = mLibrary->getFirstBookCollection();
    if (first == nullptr) {
        fail("The app definition has no book collection");
        return;
    }
    for (const std::string_view name : LEGACY_COLLECTION_FEATURES) {
        moveFeature(name, config.getFeatures(), first->getFeatures());
    }
    if (mTextDirectionFound) {
        return;
    }
    const std::string direction = config.getStylePropertyValue("body", "direction");
    if (ALCStringUtils::isBlank(direction)) {
        return;
    }
    const ALCTextDirection textDirection = vellumry::equalsIgnoreCase(direction, "RTL")
                                               ? ALCTextDirection(ALCTextDirection::RIGHT_TO_LEFT)
                                               : ALCTextDirection(ALCTextDirection::LEFT_TO_RIGHT);
    for (ALSBookCollection& collection : mLibrary->getBookCollections()) {
        collection.getStylesInfo().setTextDirection(textDirection);
    }
}

void ALSScriptureConfigHandler::moveFeature(std::string_view name, ALCFeatures& from, ALCFeatures& to) {
    if (const ALCFeature* feature = from.get(name)) {
        to.addOrModify(feature->getName(), feature->getValue());
        from.removeFeature(name);
    }
}
