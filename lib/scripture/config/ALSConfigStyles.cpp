// What the scripture configuration knows about styles beyond the common
// configuration: the properties worth editing for its own style names, and
// a style merged over app, book collection and book.

#include "scripture/config/ALSConfig.h"

#include "common/config/style/ALCStyles.h"
#include "scripture/config/ALSStyleName.h"
#include "scripture/config/ALSStylesInfo.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"

#include <array>

namespace {

// Styles whose relevant properties are a fixed list rather than the common
// choice by name prefix.
struct StylePropertiesRow {
    std::string_view name;
    // Replaces the common list as a whole, so a row has to name each property that is to stay
    // editable for its style.
    std::vector<std::string_view> properties;
};

// The table is built on the first call and kept, because vectors cannot form a constexpr table
// like those of the settings. Keep the array size in step with the rows: too many rows do not
// compile, while too few leave rows with an empty name and no properties at the end.
const std::array<StylePropertiesRow, 14>& stylePropertiesTable() {
    static const std::array<StylePropertiesRow, 14> kTable{{
        {"div.contents-item-block",
         {"clear", "overflow", "margin-top", "margin-bottom", "padding-top", "padding-bottom", "padding-left",
          "padding-right", "box-shadow"}},
        {ALSStyleName::CONTENTS_IMAGE_BLOCK,
         {"float", "overflow", "box-sizing", "margin-left", "margin-right", "width", "height"}},
        {"img.contents-image", {"width", "height"}},
        {ALSStyleName::UI_PANE1, {"background-color"}},
        {ALSStyleName::UI_PANE2, {"background-color"}},
        {ALSStyleName::UI_PANE1_NAME, {"background-color", "color", "border-color"}},
        {ALSStyleName::UI_PANE2_NAME, {"background-color", "color", "border-color"}},
        {ALSStyleName::UI_PANE_SEPARATOR_LINE, {"color", "width"}},
        {ALSStyleName::UI_PANE_SEPARATOR_HANDLE, {"color", "width", "height"}},
        {ALSStyleName::UI_PANE_SEPARATOR_HANDLE_GRIP, {"color"}},
        {ALSStyleName::UI_LAYOUTS_TABS, {"color", "background-color"}},
        {ALSStyleName::UI_LAYOUTS_TITLE, {"font-family", "font-size", "font-weight", "font-style", "color"}},
        {ALSStyleName::UI_LAYOUTS_NUMBER, {"font-family", "font-size", "font-weight", "font-style", "color"}},
        {ALSStyleName::UI_LAYOUTS_SELECTOR, {"font-family", "font-size", "font-weight", "font-style", "color"}},
    }};
    return kTable;
}

// Null stands for "nothing to overlay", whether the whole styles info is absent or just the style.
// The pointer refers to a style owned by the styles info.
const ALCStyle* styleIn(const ALSStylesInfo* stylesInfo, std::string_view name) {
    return stylesInfo != nullptr ? stylesInfo->getStyles().getStyle(name) : nullptr;
}

} // namespace

std::vector<std::string> ALSConfig::getRelevantStyleProperties(const ALCStyle& style) const {
    std::vector<std::string> properties = ALCAppConfig::getRelevantStyleProperties(style);
    // Exact names, case counting: a style named otherwise keeps the common list.
    for (const StylePropertiesRow& row : stylePropertiesTable()) {
        // "img.contents-image" ends up with exactly "width" and "height", while
        // "IMG.contents-image" matches no row.
        if (row.name == style.getName()) {
            // assign discards the common properties fetched above; nothing is merged.
            properties.assign(row.properties.begin(), row.properties.end());
            break;
        }
    }
    return properties;
}

ALCStyle ALSConfig::getMergedStyle(std::string_view name, const ALSStylesInfo* collectionStyles,
                                   const ALSStylesInfo* bookStyles) const {
    // Only the book's styles are asked for isUseDefaults; the collection's take part whenever they
    // are given. The null test comes first because the call behind it needs an object.
    const ALCStyle* bookStyle =
        bookStyles != nullptr && !bookStyles->isUseDefaults() ? styleIn(bookStyles, name) : nullptr;
    // The argument order is the precedence, weakest first. If the app's style has color black and
    // width 10, the collection's has color red and the book adds nothing, the result has color red
    // and width 10.
    return ALCStyles::mergeStyles(getStyles().getStyle(name), styleIn(collectionStyles, name), bookStyle);
}

ALCStyle ALSConfig::getMergedStyle(std::string_view name, const ALSBookCollection& collection,
                                   const ALSBook* book) const {
    // The collection is a reference and so takes part in each call made this way; a null book
    // simply drops the last layer.
    return getMergedStyle(name, &collection.getStylesInfo(), book != nullptr ? &book->getStylesInfo() : nullptr);
}

std::string ALSConfig::getViewerBackgroundColor() const {
    return getStylePropertyColorValue(ALSStyleName::UI_BACKGROUND, "background-color");
}
