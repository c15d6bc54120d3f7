#include "app/screens/reading/PopupPage.h"

#include "app/model/Constants.h"
#include "app/platform/WebView.h"
#include "app/screens/framework/Screen.h"
#include "app/screens/framework/ScreenLook.h"
#include "app/screens/reading/PageWebView.h"
#include "app/services/EditionServices.h"
#include "app/services/Scripture.h"
#include "app/services/ThemeColors.h"

#include <QPointer>

#include <algorithm>
#include <cstdlib>

namespace vellumry::reading {

namespace {

// Answers the page's height as laid out at the popup's width.
constexpr const char* kContentHeightScript =
    "Math.ceil(Math.max(document.documentElement.scrollHeight, document.body ? document.body.scrollHeight : 0))";

} // namespace

void applyFootnoteBackground(screens::Screen& popup, PageWebView& webView, services::Scripture& scripture) {
    services::EditionServices* services = scripture.services();
    if (services == nullptr) {
        return;
    }
    const QColor background = services->colors().footnoteBackgroundColor();
    screens::setBackgroundColor(popup, background);
    webView.view().setBackgroundColor(static_cast<std::uint8_t>(background.red()),
                                      static_cast<std::uint8_t>(background.green()),
                                      static_cast<std::uint8_t>(background.blue()));
}

void fitPopoverToContent(screens::Screen& popup, PageWebView& webView) {
    webView.view().runScript(kContentHeightScript, [shown = QPointer<screens::Screen>(&popup)](
                                                       const platform::WebView::ScriptResult& result) {
        if (!shown || !result.ok) {
            return;
        }
        const int height = std::clamp(std::atoi(result.value.c_str()), 1, int{model::Constants::popupMaxHeight});
        shown->setPreferredContentSize(QSize(shown->width(), height));
    });
}

} // namespace vellumry::reading
