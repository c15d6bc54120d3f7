#pragma once

#include "app/services/ColorThemes.h"

#include <QColor>

#include <string>
#include <string_view>

class ALSConfig;

namespace vellumry::services {

class BookCollectionPanes;
class ShownBookCollection;

// The colours of every screen, read afresh from the edition's styles and
// colour themes on each call, so that a change of theme, collection or book
// shows at once. A collection argument of nullptr means the current one.
class ThemeColors {
public:
    // Neither is owned; both outlive this object.
    ThemeColors(const ALSConfig& config, const BookCollectionPanes& panes)
        : mConfig(config), mPanes(panes), mThemes(config) {}

    // --- Style values as text -------------------------------------------------
    // The property of the style merged from the configuration, the
    // collection and the collection's current book, for the current theme;
    // "" when missing.
    std::string styleColorValue(std::string_view style, std::string_view property,
                                const ShownBookCollection* bookCollection = nullptr) const;
    // "color", "#000000" when missing.
    std::string textColorValue(std::string_view style, const ShownBookCollection* bookCollection = nullptr) const;
    // "background-color", "" when missing.
    std::string backgroundColorValue(std::string_view style,
                                     const ShownBookCollection* bookCollection = nullptr) const;
    // The "background-color" of "highlighting" for the current theme.
    std::string highlightColorValue() const;
    // The "font-size" of the configuration's own style; 0 without one.
    double styleFontSize(std::string_view style) const;

    // --- Bars, from the configuration's own styles ----------------------------
    QColor audioBarBackgroundColor() const;
    QColor textSelectBarBackgroundColor() const;
    QColor textSelectBarIconColor() const;
    QColor actionBarBackgroundColor() const;
    QColor viewerBackgroundColor() const;

    // --- Merged styles -----------------------------------------------------------
    QColor textColor(std::string_view style, const ShownBookCollection* bookCollection = nullptr) const;
    QColor backgroundColor(std::string_view style, const ShownBookCollection* bookCollection = nullptr) const;
    QColor borderColor(std::string_view style, const ShownBookCollection* bookCollection = nullptr) const;
    QColor bookGroupTitleTextColor(const ShownBookCollection* bookCollection = nullptr) const;
    QColor chapterNumberButtonTextColor(const ShownBookCollection* bookCollection = nullptr) const;
    QColor chapterNumberButtonBackgroundColor(const ShownBookCollection* bookCollection = nullptr) const;
    QColor chapterIntroButtonBackgroundColor(const ShownBookCollection* bookCollection = nullptr) const;
    // "ui.background" of the named theme, whatever theme is current.
    QColor backgroundColorForTheme(std::string_view theme) const;
    QColor footnoteBackgroundColor(const ShownBookCollection* bookCollection = nullptr) const;
    QColor searchInfoPanelTextColor(const ShownBookCollection* bookCollection = nullptr) const;
    QColor searchCheckboxTextColor(const ShownBookCollection* bookCollection = nullptr) const;
    QColor searchEntryTextColor(const ShownBookCollection* bookCollection = nullptr) const;
    QColor searchButtonBackgroundColor(const ShownBookCollection* bookCollection = nullptr) const;
    QColor searchButtonTextColor(const ShownBookCollection* bookCollection = nullptr) const;
    QColor layoutsTabsBackgroundColor(const ShownBookCollection* bookCollection = nullptr) const;
    QColor layoutsTabsTextColor(const ShownBookCollection* bookCollection = nullptr) const;
    QColor bodyTextColor(const ShownBookCollection* bookCollection = nullptr) const;
    QColor selectorTabsBackgroundColor(const ShownBookCollection* bookCollection = nullptr) const;
    QColor selectorTabsTextColor(const ShownBookCollection* bookCollection = nullptr) const;
    QColor songTitleTextColor() const;
    QColor songNumberTextColor() const;

    // --- Other colours -------------------------------------------------------------
    // The colour definition "PopupBackgroundColor" for the current theme;
    // black when it is not defined.
    QColor popupBackgroundColor() const;
    // A colour name or "#" code resolved for the current theme.
    QColor replaceColorVars(std::string_view color) const;
    QColor themeGrayColor() const;

    // The theme shown and the themes and styles to choose from.
    const ColorThemes& themes() const { return mThemes; }

private:
    // The configuration's own style value; `fallback` when it is empty.
    QColor configColor(std::string_view style, std::string_view property, const QColor& fallback) const;
    // The merged style value; the default text when it is empty.
    QColor mergedColor(std::string_view style, std::string_view property, std::string_view defaultText,
                       const ShownBookCollection* bookCollection) const;

    const ALSConfig& mConfig;
    const BookCollectionPanes& mPanes;
    ColorThemes mThemes;
};

} // namespace vellumry::services
