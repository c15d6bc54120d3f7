#include "app/screens/reading/PageTextStyle.h"

#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/SettingsStore.h"
#include "app/platform/WebView.h"
#include "app/platform/WebViewFactory.h"
#include "app/screens/reading/PageClassNames.h"
#include "app/screens/reading/PageLoading.h"
#include "app/screens/reading/PagePanes.h"
#include "app/screens/reading/PageScrolling.h"
#include "app/screens/reading/PaneCollections.h"
#include "app/screens/reading/PinchZoomFilter.h"
#include "app/screens/reading/ReadableTextRules.h"
#include "app/screens/reading/ReadingScreenState.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureView.h"
#include "app/screens/reading/ThemedPageRules.h"
#include "app/screens/reading/ThemedTextStyles.h"
#include "app/services/AppContext.h"
#include "app/services/EditionServices.h"
#include "app/services/PageScripts.h"
#include "app/services/Scripture.h"
#include "common/config/style/CssTokens.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/writer/ALSDisplayWriter.h"

#include <QKeySequence>
#include <QShortcut>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vellumry::reading {

namespace {

using services::StyleRule;

// The rule giving the selector's property the colour, which is plain.
void addColorRule(std::vector<StyleRule>& rules, std::string selector, std::string_view property,
                  std::string_view color) {
    std::string declaration(property);
    declaration += ": ";
    declaration += color;
    rules.push_back({std::move(selector), std::move(declaration)});
}

void append(std::vector<StyleRule>& rules, std::vector<StyleRule> more) {
    std::move(more.begin(), more.end(), std::back_inserter(rules));
}

// The page's background, a plain colour, behind both of the page writer's bodies.
void addBodyBackgroundRules(std::vector<StyleRule>& rules, std::string_view background) {
    addColorRule(rules, "body.single", "background-color", background);
    addColorRule(rules, "body.verse-by-verse", "background-color", background);
}

} // namespace

PageTextStyle::PageTextStyle(ScripturePageViewController& page, services::AppContext& context)
    : mPage(page), mContext(context) {}

void PageTextStyle::applyColorTheme() {
    ALSConfig* configuration = mPage.config();
    services::Scripture& scripture = mPage.scripture();
    services::EditionServices* services = scripture.services();
    platform::WebView* pane1 = mPage.panes().webView();
    if (configuration == nullptr || services == nullptr || pane1 == nullptr) {
        return;
    }
    const services::ThemeColors& colors = services->colors();
    const ThemedTextStyles styles = themedTextStyles(scripture, paneCollection(scripture, true));
    // After the edition's rules, those that let each of its colours read on
    // the pane's background, on a highlighter pen and on the read-along;
    // then the theme's pictures. (The panes' scroll bars take the theme with
    // the panes' views.)
    const std::string readAlongBackground = css::plainColor(colors.highlightColorValue(), "read-along");
    const std::vector<StyleRule> imageRules = themedImageRules(scripture.displayWriter().getNoteIconFilename());
    const auto paneRules = [&](std::string_view background, std::string_view what, std::string_view html) {
        const std::string plainBackground = css::plainColor(background, what);
        std::vector<StyleRule> withBackground = styles.rules;
        addBodyBackgroundRules(withBackground, plainBackground);
        const PageClassNames classes(html);
        const auto onPage = [&classes](std::string_view selector) { return classes.mayMatch(selector); };
        append(withBackground, readableTextRules(styles.colours, plainBackground, readAlongBackground, onPage));
        append(withBackground, imageRules);
        return services::changeColorsScript(withBackground, readAlongBackground);
    };
    // The links take the program's colours of the theme, never the edition's,
    // in the same script as the theme's rules.
    const std::string linkPaint = services::changeLinkPaintScript(configuration->getCurrentColorTheme());
    // A pane still loading gets the rules when its load ends.
    const PageLoading& loading = mPage.loading();
    if (loading.paneShowing(true)) {
        const std::optional<std::string>& html = mPage.html();
        pane1->runScript(paneRules(configuration->getViewerBackgroundColor(), "viewer background",
                                   html ? std::string_view(*html) : std::string_view()) +
                             ";\n" + linkPaint,
                         nullptr);
    }
    platform::WebView* pane2 = mPage.panes().pane2WebView();
    if (scripture.isTwoPaneLayout() && pane2 != nullptr && loading.paneShowing(false)) {
        const std::string background = colors.backgroundColorValue("ui.pane2", paneCollection(scripture, false));
        pane2->runScript(paneRules(background, "pane 2 background", mPage.html2()) + ";\n" + linkPaint, nullptr);
    }
}

void PageTextStyle::applyFontSize() {
    ALSConfig* configuration = mPage.config();
    platform::WebView* pane1 = mPage.panes().webView();
    if (configuration == nullptr || pane1 == nullptr) {
        return;
    }
    const std::string script = services::changeFontSizeScript(configuration->getFontSize());
    const std::string links = services::changeLinkFontSizeScript(configuration->getFontSize());
    pane1->runScript(script, nullptr);
    pane1->runScript(links, nullptr);
    if (platform::WebView* pane2 = mPage.panes().pane2WebView(); mPage.scripture().isTwoPaneLayout() && pane2) {
        pane2->runScript(script, nullptr);
        pane2->runScript(links, nullptr);
    }
    mPage.scrolling().markPositionsStale();
}

void PageTextStyle::updateFontSize() {
    if (mPage.loading().webViewLoaded()) {
        applyFontSize();
    } else {
        mResizeHtml = true;
    }
}

void PageTextStyle::handlePinch(Qt::GestureState state, double scale) {
    ALSConfig* configuration = mPage.config();
    services::EditionServices* services = mPage.scripture().services();
    if (configuration == nullptr || services == nullptr || !services->features().hasFeature("pinch-zoom")) {
        return;
    }
    if (state == Qt::GestureStarted) {
        mPinchBeginFontSize = configuration->getFontSize();
    }
    // Every report starts from the size the pinch began with, so they do
    // not add up: twice the distance is half as large again.
    const auto size = static_cast<int32_t>(std::trunc(mPinchBeginFontSize * (scale * 0.5 + 0.5)));
    // The configuration keeps the size within the edition's limits; the
    // stored choice is the size shown.
    configuration->setFontSize(size);
    mContext.settings().setInteger(model::Constants::fontSizeKey, configuration->getFontSize());
    applyFontSize();
    if (ScriptureView* view = mPage.scriptureView()) {
        view->readingState().fontSizeChanged = true;
    }
}

void PageTextStyle::handlePinch2(Qt::GestureState state, double scale) {
    handlePinch(state, scale);
}

void PageTextStyle::watchPinch(platform::PageWebView& pane, bool pane1) {
    const PinchZoomFilter::Pinch pinch = [this, pane1](Qt::GestureState state, double scale) {
        if (pane1) {
            handlePinch(state, scale);
        } else {
            handlePinch2(state, scale);
        }
    };
    new PinchZoomFilter(*pane.widget(), pinch);
    if (!pane1) {
        return;
    }
    // Ctrl and + or - is one step of the wheel.
    const auto shortcut = [this](QKeySequence keys, bool larger) {
        auto* action = new QShortcut(
            keys, &mPage, &mPage,
            [this, larger] {
                PinchZoomFilter::step([this](Qt::GestureState state, double scale) { handlePinch(state, scale); },
                                      larger);
            },
            Qt::WidgetWithChildrenShortcut);
        action->setAutoRepeat(true);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Plus), true);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), true);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus), false);
}

} // namespace vellumry::reading
