#pragma once

#include <optional>
#include <string>
#include <string_view>

class ALCStyle;
class ALSBook;
class ALSConfig;

namespace vellumry::platform {
class FontRegistry;
}

namespace vellumry::services {

class BookCollectionPanes;
class FeatureSwitches;
class ShownBookCollection;

// The fonts of the native screens: for a style of the interface, the family
// name of the edition's font to use (registered with the platform the first
// time, once per family, weight and style) or "" for the system font, and
// its size. Sizes are read afresh on every call.
class FontManager {
public:
    // None is owned; all outlive this object.
    FontManager(const ALSConfig& config, platform::FontRegistry& registry, const BookCollectionPanes& panes,
                const FeatureSwitches& features)
        : mConfig(config), mRegistry(registry), mPanes(panes), mFeatures(features) {}

    // The configuration's own style without a collection; merged with the
    // collection's (and the book's, when given) style otherwise.
    std::optional<ALCStyle> style(std::string_view name, const ShownBookCollection* bookCollection = nullptr,
                                  const ALSBook* book = nullptr) const;
    // "" for no style, no family, the family "system", no font definition
    // or a font file that cannot be registered.
    std::string registerFont(std::string_view styleName, const ShownBookCollection* bookCollection = nullptr,
                             const ALSBook* book = nullptr);
    // The style's "font-size"; the default when it is absent or 0.
    int fontSize(std::string_view styleName, int defaultSize, const ShownBookCollection* bookCollection = nullptr,
                 const ALSBook* book = nullptr) const;

    std::string searchEntryFontName() { return registerFont("ui.search.entry-text"); }
    std::string searchResultsReferenceFontName(const ShownBookCollection* bookCollection = nullptr) {
        return registerFont("ui.search.results-reference", bookCollection);
    }
    std::string searchResultsContextFontName(const ShownBookCollection* bookCollection = nullptr) {
        return registerFont("ui.search.results-context", bookCollection);
    }
    // The list form's or the grid form's button, as the book picker shows it.
    std::string bookButtonFontName(const ShownBookCollection* bookCollection = nullptr);
    std::string bookGroupTitleFontName(const ShownBookCollection* bookCollection = nullptr) {
        return registerFont("ui.text.book-group-title", bookCollection);
    }
    std::string selectorBookFontName(const ShownBookCollection* bookCollection = nullptr) {
        return registerFont("ui.selector.book", bookCollection);
    }
    std::string chapterSelectorFontName(const ShownBookCollection* bookCollection = nullptr) {
        return registerFont("ui.selector.chapter", bookCollection);
    }
    std::string chapterNumberButtonFontName(const ShownBookCollection* bookCollection = nullptr) {
        return registerFont("ui.button.chapter-number", bookCollection);
    }
    std::string pane1NameFontName(const ShownBookCollection* bookCollection = nullptr) {
        return registerFont("ui.pane1.name", bookCollection);
    }
    std::string pane2NameFontName(const ShownBookCollection* bookCollection = nullptr) {
        return registerFont("ui.pane2.name", bookCollection);
    }
    // Always the configuration's own menu style.
    std::string menuFontName(const ShownBookCollection* /*bookCollection*/ = nullptr) {
        return registerFont("ui.menu");
    }
    std::string messageBoxFontName(const ShownBookCollection* bookCollection = nullptr) {
        return registerFont("ui.message-box", bookCollection);
    }
    std::string songTitleFontName(const ShownBookCollection* bookCollection, const ALSBook* book) {
        return registerFont("ui.song.title", bookCollection, book);
    }
    std::string songNumberFontName(const ShownBookCollection* bookCollection, const ALSBook* book) {
        return registerFont("ui.song.number", bookCollection, book);
    }
    std::string songTabsFontName(const ShownBookCollection* bookCollection, const ALSBook* book) {
        return registerFont("ui.song.tabs", bookCollection, book);
    }
    // The current collection's screen-title font, else its book selector's.
    std::string screenTitleFontName();

private:
    const ALSConfig& mConfig;
    platform::FontRegistry& mRegistry;
    const BookCollectionPanes& mPanes;
    const FeatureSwitches& mFeatures;
};

} // namespace vellumry::services
