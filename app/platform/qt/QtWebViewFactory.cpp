#include "app/platform/qt/QtWebViewFactory.h"

#include "app/platform/qt/QtPaneScrollWatcher.h"
#include "app/platform/qt/QtWebView.h"

#include <QGraphicsOpacityEffect>
#include <QWebEngineView>
#include <QWidget>

namespace vellumry::platform {

namespace {

class QtPageWebView final : public PageWebView {
public:
    QtPageWebView(MainLoop& loop, PageProfile& profile)
        : mView(loop, profile), mScrolling(*static_cast<QWebEngineView*>(mView.widget())) {}

    WebView& view() override { return mView; }
    QWidget* widget() override { return mView.widget(); }

    void setOpacity(double opacity) override {
        QWidget* shown = mView.widget();
        if (opacity >= 1.0) {
            // A fully opaque page draws without the effect's extra pass.
            shown->setGraphicsEffect(nullptr);
            return;
        }
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(shown->graphicsEffect());
        if (effect == nullptr) {
            effect = new QGraphicsOpacityEffect(shown);
            shown->setGraphicsEffect(effect);
        }
        effect->setOpacity(opacity);
    }

    void setScrollHandler(ScrollHandler handler) override { mScrolling.setHandler(std::move(handler)); }

private:
    QtWebView mView;
    QtPaneScrollWatcher mScrolling;
};

} // namespace

std::unique_ptr<PageWebView> QtWebViewFactory::createWebView() {
    return std::make_unique<QtPageWebView>(mLoop, mProfile);
}

} // namespace vellumry::platform
