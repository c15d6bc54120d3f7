#include "app/screens/reading/PopupPage.h"

#include "app/model/Constants.h"
#include "app/platform/WebView.h"
#include "app/platform/WebViewFactory.h"
#include "app/screens/framework/Screen.h"
#include "app/screens/framework/ScreenLook.h"
#include "app/services/EditionServices.h"
#include "app/services/Scripture.h"
#include "app/services/ThemeColors.h"
#include "platform/scripture/AISPopupHandlerResult.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace vellumry::reading {

namespace {

// Answers the height of the page's content at the popup's width: where
// the body's content ends, with the space below it, however tall the page's
// style makes the body itself.
constexpr const char* kContentHeightScript =
    "(function () { var body = document.body; if (!body) { return 0; }"
    " var range = document.createRange(); range.selectNodeContents(body);"
    " var style = getComputedStyle(body);"
    " return Math.ceil(range.getBoundingClientRect().bottom + window.scrollY + parseFloat(style.paddingBottom)"
    " + parseFloat(style.marginBottom)); })()";

} // namespace

void applyFootnoteBackground(screens::Screen& popup, platform::PageWebView& webView, services::Scripture& scripture) {
    services::EditionServices* services = scripture.services();
    if (services == nullptr) {
        return;
    }
    const QColor background = services->colors().footnoteBackgroundColor();
    screens::setBackgroundColor(popup, background);
    screens::setWebViewGround(webView, background);
}

void fitPopoverToContent(screens::Screen& popup, platform::PageWebView& webView) {
    webView.view().runScript(
        kContentHeightScript, [shown = QPointer<screens::Screen>(&popup), page = QPointer<QWidget>(webView.widget())](
                                  const platform::WebView::ScriptResult& result) {
            if (!shown || !result.ok) {
                return;
            }
            // The content is the page's: what the popup draws around the page
            // (margins, a border) comes on top, or the page would scroll.
            int around = 0;
            if (page && page->isVisible() && page->height() > 0) {
                around = std::max(0, shown->height() - page->height());
            }
            const int height =
                std::clamp(std::atoi(result.value.c_str()) + around, 1, int{model::Constants::popupMaxHeight});
            shown->setPreferredContentSize(QSize(shown->width(), height));
        });
}

bool leadsToPlaceNotShown(const AISPopupHandlerResult& result) {
    return result.getHtml().empty() && result.getReference().has_value();
}

} // namespace vellumry::reading
