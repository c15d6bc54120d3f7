/*
 * Answers each question about a colour by reading a style property as text and parsing it into a
 * QColor. There are two main paths: styleColorValue merges the styles of the configuration, a
 * collection and its current book, while configColor asks the configuration alone. Getters for
 * parts of the screen choose a style name and hand it to one of these paths. An empty text means
 * that no value was found, and the shared helpers then put in a default. This class stores no
 * colour between calls.
 */
#include "app/services/ThemeColors.h"

#include "app/services/BookCollectionPanes.h"
#include "app/services/ColorHelpers.h"
#include "app/services/HexScanner.h"
#include "common/config/color/ALCColorDefs.h"
#include "common/config/style/ALCStyle.h"
#include "common/config/style/ALCStyles.h"
#include "scripture/config/ALSConfig.h"

namespace vellumry::services {
namespace {

constexpr std::string_view COLOR = "color";
constexpr std::string_view BACKGROUND_COLOR = "background-color";
constexpr std::string_view BLACK_TEXT = "#000000";
// An empty colour text reads as black.
constexpr std::string_view BLACK = "";

} // namespace

std::string ThemeColors::styleColorValue(std::string_view style, std::string_view property,
                                         const ShownBookCollection* bookCollection) const {
    // A collection given by the caller wins over the current one of the panes, and there may be
    // neither.
    const ShownBookCollection* collection = bookCollection != nullptr ? bookCollection : mPanes.currentBookCollection();
    const ALSBookCollection* core = collection != nullptr ? collection->alsBookCollection() : nullptr;
    // Without a collection nothing is merged, not even the configuration's own style; the empty
    // text lets callers apply their defaults.
    if (core == nullptr) {
        return {};
    }
    // The merged style is a local object, so the pointer to it passed below is good for that call
    // only.
    const ALCStyle merged = mConfig.getMergedStyle(style, *core, collection->currentCoreBook());
    return mConfig.getStylePropertyColorValue(&merged, property);
}

// Fills in black itself, so callers that need text rather than a QColor never get an empty value.
std::string ThemeColors::textColorValue(std::string_view style, const ShownBookCollection* bookCollection) const {
    std::string value = styleColorValue(style, COLOR, bookCollection);
    return value.empty() ? std::string(BLACK_TEXT) : value;
}

// Passes an empty value on, so the caller can tell a missing background from a black one.
std::string ThemeColors::backgroundColorValue(std::string_view style,
                                              const ShownBookCollection* bookCollection) const {
    return styleColorValue(style, BACKGROUND_COLOR, bookCollection);
}

std::string ThemeColors::highlightColorValue() const {
    return mConfig.getStylePropertyColorValue("highlighting", BACKGROUND_COLOR);
}

// Reads the configuration alone, so a size set by a collection or book does not count here.
double ThemeColors::styleFontSize(std::string_view style) const {
    return static_cast<double>(mConfig.getStylePropertyIntegerValue(style, "font-size"));
}

QColor ThemeColors::configColor(std::string_view style, std::string_view property, const QColor& fallback) const {
    const std::string value = mConfig.getStylePropertyColorValue(style, property);
    // The fallback is already a QColor and is returned as it is; only a value that was found is
    // parsed.
    return value.empty() ? fallback : colorFromHex(value);
}

QColor ThemeColors::mergedColor(std::string_view style, std::string_view property, std::string_view defaultText,
                                const ShownBookCollection* bookCollection) const {
    const std::string value = styleColorValue(style, property, bookCollection);
    // The view points into `value`, which lives until the colour has been made from it.
    return colorFromHex(value.empty() ? defaultText : std::string_view(value));
}

QColor ThemeColors::audioBarBackgroundColor() const {
    return configColor("ui.bar.audio", BACKGROUND_COLOR, QColor(Qt::black));
}

QColor ThemeColors::textSelectBarBackgroundColor() const {
    return configColor("ui.bar.text-select", BACKGROUND_COLOR, QColor(Qt::white));
}

// With neither style set, the icon is gray on the white bar of textSelectBarBackgroundColor, so it
// still shows.
QColor ThemeColors::textSelectBarIconColor() const {
    return configColor("ui.bar.text-select.icon", COLOR, QColor(Qt::gray));
}

QColor ThemeColors::actionBarBackgroundColor() const {
    return configColor("ui.bar.action", BACKGROUND_COLOR, QColor(Qt::black));
}

// Uses the configuration's own getter for the viewer and adds no fallback, unlike the bars above.
QColor ThemeColors::viewerBackgroundColor() const {
    const std::string value = mConfig.getViewerBackgroundColor();
    return colorFromHex(value);
}

QColor ThemeColors::textColor(std::string_view style, const ShownBookCollection* bookCollection) const {
    return mergedColor(style, COLOR, BLACK_TEXT, bookCollection);
}

// Shares the merging path with textColor, but its default is the empty text instead of a written
// colour code.
QColor ThemeColors::backgroundColor(std::string_view style, const ShownBookCollection* bookCollection) const {
    return mergedColor(style, BACKGROUND_COLOR, BLACK, bookCollection);
}

// A style without a border colour gets a middle gray, not the black that text falls back to.
QColor ThemeColors::borderColor(std::string_view style, const ShownBookCollection* bookCollection) const {
    return mergedColor(style, "border-color", "#808080", bookCollection);
}

QColor ThemeColors::bookGroupTitleTextColor(const ShownBookCollection* bookCollection) const {
    return textColor("ui.text.book-group-title", bookCollection);
}

QColor ThemeColors::chapterNumberButtonTextColor(const ShownBookCollection* bookCollection) const {
    return textColor("ui.button.chapter-number", bookCollection);
}

// Reads the same style as chapterNumberButtonTextColor, so one style entry sets both colours of
// the button.
QColor ThemeColors::chapterNumberButtonBackgroundColor(const ShownBookCollection* bookCollection) const {
    return backgroundColor("ui.button.chapter-number", bookCollection);
}

QColor ThemeColors::chapterIntroButtonBackgroundColor(const ShownBookCollection* bookCollection) const {
    return backgroundColor("ui.button.chapter-intro", bookCollection);
}

// Asks the configuration for the given theme directly; no collection or book is merged in.
QColor ThemeColors::backgroundColorForTheme(std::string_view theme) const {
    return colorFromHex(mConfig.getStylePropertyColorValue("ui.background", BACKGROUND_COLOR, theme));
}

QColor ThemeColors::footnoteBackgroundColor(const ShownBookCollection* bookCollection) const {
    return backgroundColor("body.footnote", bookCollection);
}

QColor ThemeColors::searchInfoPanelTextColor(const ShownBookCollection* bookCollection) const {
    return textColor("ui.search.info-panel", bookCollection);
}

QColor ThemeColors::searchCheckboxTextColor(const ShownBookCollection* bookCollection) const {
    return textColor("ui.search.checkbox", bookCollection);
}

QColor ThemeColors::searchEntryTextColor(const ShownBookCollection* bookCollection) const {
    return textColor("ui.search.entry-text", bookCollection);
}

// Shares its style with searchButtonTextColor; a change of style name has to be made in both.
QColor ThemeColors::searchButtonBackgroundColor(const ShownBookCollection* bookCollection) const {
    return backgroundColor("ui.search.button", bookCollection);
}

QColor ThemeColors::searchButtonTextColor(const ShownBookCollection* bookCollection) const {
    return textColor("ui.search.button", bookCollection);
}

QColor ThemeColors::layoutsTabsBackgroundColor(const ShownBookCollection* bookCollection) const {
    return backgroundColor("ui.layouts.tabs", bookCollection);
}

QColor ThemeColors::layoutsTabsTextColor(const ShownBookCollection* bookCollection) const {
    return textColor("ui.layouts.tabs", bookCollection);
}

QColor ThemeColors::bodyTextColor(const ShownBookCollection* bookCollection) const {
    return textColor("body", bookCollection);
}

QColor ThemeColors::selectorTabsBackgroundColor(const ShownBookCollection* bookCollection) const {
    return backgroundColor("ui.selector.tabs", bookCollection);
}

QColor ThemeColors::selectorTabsTextColor(const ShownBookCollection* bookCollection) const {
    return textColor("ui.selector.tabs", bookCollection);
}

// Takes no collection, so the default nullptr applies and the song title follows the current
// collection.
QColor ThemeColors::songTitleTextColor() const {
    return textColor("ui.song.title");
}

QColor ThemeColors::songNumberTextColor() const {
    return textColor("ui.song.number");
}

QColor ThemeColors::popupBackgroundColor() const {
    const std::string value =
        mConfig.getColorDefs().getColorStringFromName("PopupBackgroundColor", mConfig.getCurrentColorTheme());
    // The mask keeps the lowest six hex digits, red, green and blue: 0x80FFAA00 becomes 0xFFAA00.
    return colorFromRGB(static_cast<int>(scanHexNumber(withoutHashMark(value)) & 0xFFFFFFU));
}

// Names are replaced by hex codes for the current theme first, because the parser is given hex
// text.
QColor ThemeColors::replaceColorVars(std::string_view color) const {
    return colorFromHex(mConfig.replaceColorVarsByHexCode(color, mConfig.getCurrentColorTheme()));
}

// Chosen by the kind of theme and not read from a style: the lighter gray stands out on dark
// themes, the darker one on light themes.
QColor ThemeColors::themeGrayColor() const {
    return QColor(mThemes.isDarkTheme() ? Qt::lightGray : Qt::darkGray);
}

} // namespace vellumry::services
