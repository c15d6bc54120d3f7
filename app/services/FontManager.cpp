/*
 * Turns the name of an interface style into a registered font family or a size. style finds the
 * properties, from the configuration alone or merged with a collection's; registerFont follows
 * them to a font definition and its file and hands that to the registry, while fontSize reads just
 * the number. An empty name is the shared answer for "use the system font", and each step of the
 * lookup that finds nothing ends in it.
 */
#include "app/services/FontManager.h"

#include "app/platform/FontRegistry.h"
#include "app/services/BookCollectionPanes.h"
#include "app/services/FeatureSwitches.h"
#include "common/config/font/ALCFont.h"
#include "common/config/font/ALCFonts.h"
#include "common/config/style/ALCStyle.h"
#include "common/config/style/ALCStyles.h"
#include "scripture/config/ALSConfig.h"

namespace vellumry::services {

std::optional<ALCStyle> FontManager::style(std::string_view name, const ShownBookCollection* bookCollection,
                                           const ALSBook* book) const {
    // A shown collection without a core collection is treated like no collection at all, and the
    // book is then ignored.
    const ALSBookCollection* core = bookCollection != nullptr ? bookCollection->alsBookCollection() : nullptr;
    if (core == nullptr) {
        const ALCStyle* own = mConfig.getStyles().getStyle(name);
        return own != nullptr ? std::optional<ALCStyle>(ALCStyle::copyOf(own)) : std::nullopt;
    }
    return mConfig.getMergedStyle(name, *core, book);
}

std::string FontManager::registerFont(std::string_view styleName, const ShownBookCollection* bookCollection,
                                      const ALSBook* book) {
    const std::optional<ALCStyle> found = style(styleName, bookCollection, book);
    if (!found) {
        return {};
    }
    const std::optional<std::string> family = found->getPropertyValue("font-family");
    if (!family || family->empty() || *family == "system") {
        return {};
    }
    // The defaults take part in both the lookup and the registry key: family "Serif" with neither
    // property set is registered as "Serif:normal:".
    const std::string weight = found->getPropertyValue("font-weight").value_or("normal");
    const std::string fontStyle = found->getPropertyValue("font-style").value_or("");
    const ALCFont* font = mConfig.getFonts().getFont(*family, weight, fontStyle);
    if (font == nullptr || font->getFilename().empty()) {
        return {};
    }
    return mRegistry.registerFont(*family + ":" + weight + ":" + fontStyle, font->getFilename());
}

int FontManager::fontSize(std::string_view styleName, int defaultSize, const ShownBookCollection* bookCollection,
                          const ALSBook* book) const {
    const std::optional<ALCStyle> found = style(styleName, bookCollection, book);
    // A missing style is given size 0 here, so it takes the same path to the default as a missing
    // size.
    const int size = found ? found->getPropertyIntegerValue("font-size") : 0;
    return size == 0 ? defaultSize : size;
}

std::string FontManager::bookButtonFontName(const ShownBookCollection* bookCollection) {
    return registerFont(mFeatures.isBookSelectList() ? "ui.button.book-list" : "ui.button.book-grid", bookCollection);
}

std::string FontManager::screenTitleFontName() {
    const ShownBookCollection* current = mPanes.currentBookCollection();
    std::string name = registerFont("ui.screen-title", current);
    // The fallback applies whenever the title style yields no font, including when it names
    // "system".
    return name.empty() ? selectorBookFontName(current) : name;
}

} // namespace vellumry::services
