#include "app/screens/reading/ThemedTextStyles.h"

#include "app/model/BookCollection.h"
#include "app/platform/WebView.h"
#include "app/screens/reading/PageClassNames.h"
#include "app/screens/reading/PaneCollections.h"
#include "app/services/EditionServices.h"
#include "app/services/Scripture.h"
#include "app/services/Setting.h"
#include "app/services/ThemeColors.h"
#include "common/config/style/ALCCommonStyleName.h"
#include "common/config/style/ALCStyle.h"
#include "common/config/style/CssTokens.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"

#include <string>

namespace vellumry::reading {

ThemedTextStyles themedTextStyles(services::Scripture& scripture, model::BookCollection* collection) {
    ThemedTextStyles styles;
    services::EditionServices* services = scripture.services();
    ALSAppLibrary* library = scripture.loadedLibrary();
    if (services == nullptr || library == nullptr) {
        return styles;
    }
    const services::Setting* redLettersSetting = scripture.settings().setting("red-letters");
    const bool redLetters = redLettersSetting == nullptr || redLettersSetting->boolValue();
    const services::ThemeColors& colors = services->colors();
    // A style the page's style sheet refuses is refused here too, and a
    // colour that is no plain colour leaves its rule empty.
    for (const ALCStyle& style : library->getConfig().getStyles()) {
        const std::string& name = style.getName();
        if ((name == "span.wj" && !redLetters) || ALCCommonStyleName::isUserInterfaceStyle(name)) {
            continue;
        }
        const bool color = style.hasProperty("color");
        const bool background = style.hasProperty("background-color");
        if ((!color && !background) || !style.checkSelectorName()) {
            continue;
        }
        PageStyleColours& colours = styles.colours.emplace_back(
            PageStyleColours{name, std::nullopt, std::nullopt, isSmallerThanItsSurroundings(style.getPropertyValue("font-size"))});
        if (color) {
            colours.color = css::plainColor(colors.textColorValue(name, collection), name);
            styles.rules.push_back({name, "color: " + *colours.color});
        }
        if (background) {
            colours.backgroundColor = css::plainColor(colors.backgroundColorValue(name, collection), name);
            styles.rules.push_back({name, "background-color: " + *colours.backgroundColor});
        }
    }
    return styles;
}

void showReadableText(platform::WebView& view, services::Scripture& scripture, const QColor& ground,
                      std::string_view html) {
    if (ground.isValid() && ground.alpha() == 255) {
        const ThemedTextStyles styles = themedTextStyles(scripture, paneCollection(scripture, true));
        const PageClassNames classes(html);
        const auto onPage = [&classes](std::string_view selector) { return classes.mayMatch(selector); };
        const std::vector<services::StyleRule> readable =
            readableTextRules(styles.colours, ground.name().toStdString(), "", onPage);
        if (!readable.empty()) {
            view.runScript(services::changeColorsScript(readable, ""), nullptr);
        }
    }
    view.showContent();
}

} // namespace vellumry::reading
