/*
 * Joins a Qt web view and a scroll watcher on its widget into one page view, which the factory
 * makes on its loop. Loading and scripts go through the web view, scroll reports through the
 * watcher, and opacity through a graphics effect on the widget.
 */
#include "app/screens/reading/QtPageWebView.h"

#include "app/platform/qt/QtWebView.h"
#include "app/screens/reading/QtPaneScrollWatcher.h"

#include <QGraphicsOpacityEffect>
#include <QWebEngineView>
#include <QWidget>

namespace vellumry::reading {

namespace {

class QtPageWebView final : public PageWebView {
public:
    // The cast is unchecked: it relies on the web view's widget being a QWebEngineView.
    explicit QtPageWebView(platform::MainLoop& loop)
        : mView(loop), mScrolling(*static_cast<QWebEngineView*>(mView.widget())) {}

    platform::WebView& view() override { return mView; }
    QWidget* widget() override { return mView.widget(); }

    void setOpacity(double opacity) override {
        QWidget* shown = mView.widget();
        if (opacity >= 1.0) {
            // A fully opaque page draws without the effect's extra pass.
            shown->setGraphicsEffect(nullptr);
            return;
        }
        // The widget owns its effect and deletes it when it is replaced or cleared, so it is
        // looked up each time rather than kept.
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(shown->graphicsEffect());
        if (effect == nullptr) {
            effect = new QGraphicsOpacityEffect(shown);
            shown->setGraphicsEffect(effect);
        }
        effect->setOpacity(opacity);
    }

    void setScrollHandler(ScrollHandler handler) override { mScrolling.setHandler(std::move(handler)); }

private:
    // Must stay declared before mScrolling, which is built from this view's widget and is
    // destroyed before it.
    platform::QtWebView mView;
    QtPaneScrollWatcher mScrolling;
};

} // namespace

std::unique_ptr<PageWebView> QtPageWebViewFactory::createPageWebView() {
    return std::make_unique<QtPageWebView>(mLoop);
}

} // namespace vellumry::reading
