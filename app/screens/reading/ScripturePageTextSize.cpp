// The chapter page's colours and text size, changed in the loaded page by
// script without loading it again: colour rules added on top of the page's
// style sheet for the current theme, the body's font size, and the pinch
// (and its desktop stand-ins) that changes the size.

#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/SettingsStore.h"
#include "app/platform/WebView.h"
#include "app/platform/WebViewFactory.h"
#include "app/screens/reading/PinchZoomFilter.h"
#include "app/screens/reading/ReadingScreenState.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureView.h"
#include "app/services/AppContext.h"
#include "app/services/EditionServices.h"
#include "app/services/Scripture.h"
#include "common/config/style/ALCCommonStyleName.h"
#include "common/config/style/ALCStyle.h"
#include "scripture/config/ALSConfig.h"

#include <QKeySequence>
#include <QShortcut>

#include <cmath>
#include <cstdint>

namespace vellumry::reading {

namespace {

std::string bodyBackgroundRules(const std::string& background) {
    return "ss.addRule('body.single', 'background-color: " + background + "');" +
           "ss.addRule('body.verse-by-verse', 'background-color: " + background + "');";
}

std::string changeColorsScript(const std::string& rules) {
    return "(function changeColors() { ss = document.styleSheets[0]; " + rules + " })()";
}

} // namespace

void ScripturePageViewController::applyColorTheme() {
    ALSConfig* configuration = config();
    services::EditionServices* services = scripture().services();
    if (configuration == nullptr || services == nullptr || !mWebView) {
        return;
    }
    const services::Setting* redLettersSetting = scripture().settings().setting("red-letters");
    const bool redLetters = redLettersSetting == nullptr || redLettersSetting->boolValue();
    const services::ThemeColors& colors = services->colors();
    model::BookCollection* collection = currentBookCollection();

    std::string rules;
    for (const ALCStyle& style : configuration->getStyles()) {
        const std::string& name = style.getName();
        if ((name == "span.wj" && !redLetters) || ALCCommonStyleName::isUserInterfaceStyle(name)) {
            continue;
        }
        if (style.hasProperty("color")) {
            rules += "ss.addRule('" + name + "', 'color: " + colors.textColorValue(name, collection) + "');";
        }
        if (style.hasProperty("background-color")) {
            rules += "ss.addRule('" + name + "', 'background-color: " + colors.backgroundColorValue(name, collection) +
                     "');";
        }
    }
    const std::string pane2Rules = rules;
    // A pane still loading gets the rules when its load ends.
    if (mPaneShowing[0]) {
        mWebView->view().runScript(
            changeColorsScript(rules + bodyBackgroundRules(configuration->getViewerBackgroundColor())), nullptr);
    }
    if (scripture().isTwoPaneLayout() && mPane2WebView && mPaneShowing[1]) {
        const std::string background = colors.backgroundColorValue("ui.pane2", pane2BookCollection());
        mPane2WebView->view().runScript(changeColorsScript(pane2Rules + bodyBackgroundRules(background)), nullptr);
    }
}

void ScripturePageViewController::applyFontSize() {
    if (config() == nullptr || !mWebView) {
        return;
    }
    const std::string script = "(function changeFontSize() { var el = "
                               "document.getElementsByTagName('body')[0].style.fontSize = '" +
                               std::to_string(config()->getFontSize()) + "px'; })()";
    mWebView->view().runScript(script, nullptr);
    if (scripture().isTwoPaneLayout() && mPane2WebView) {
        mPane2WebView->view().runScript(script, nullptr);
    }
    mSectionHeadingsStale = true;
    markVersePositionsStale();
}

void ScripturePageViewController::updateFontSize() {
    if (mWebViewLoaded) {
        applyFontSize();
    } else {
        mResizeHtml = true;
    }
}

void ScripturePageViewController::handlePinch(Qt::GestureState state, double scale) {
    services::EditionServices* services = scripture().services();
    if (config() == nullptr || services == nullptr || !services->features().hasFeature("pinch-zoom")) {
        return;
    }
    if (state == Qt::GestureStarted) {
        mPinchBeginFontSize = config()->getFontSize();
    }
    // Every report starts from the size the pinch began with, so they do
    // not add up: twice the distance is half as large again.
    const auto size = static_cast<int32_t>(std::trunc(mPinchBeginFontSize * (scale * 0.5 + 0.5)));
    // The configuration keeps the size within the edition's limits; the
    // stored choice is the size shown.
    config()->setFontSize(size);
    context().settings().setInteger(model::Constants::fontSizeKey, config()->getFontSize());
    applyFontSize();
    if (ScriptureView* view = resolveScriptureView()) {
        view->readingState().fontSizeChanged = true;
    }
}

void ScripturePageViewController::handlePinch2(Qt::GestureState state, double scale) {
    handlePinch(state, scale);
}

void ScripturePageViewController::watchPinch(platform::PageWebView& pane, bool pane1) {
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
        auto* action = new QShortcut(keys, this, this, [this, larger] {
            PinchZoomFilter::step([this](Qt::GestureState state, double scale) { handlePinch(state, scale); }, larger);
        }, Qt::WidgetWithChildrenShortcut);
        action->setAutoRepeat(true);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Plus), true);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), true);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus), false);
}

} // namespace vellumry::reading
