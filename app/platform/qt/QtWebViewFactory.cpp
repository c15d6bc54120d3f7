#include "app/platform/qt/QtWebViewFactory.h"

#include "app/platform/qt/FadeCover.h"
#include "app/platform/qt/QtPaneScrollWatcher.h"
#include "app/platform/qt/QtWebView.h"

#include <QWebEngineView>
#include <QWidget>

namespace vellumry::platform {

namespace {

class QtPageWebView final : public PageWebView {
public:
    QtPageWebView(MainLoop& loop, PageProfile& profile)
        : mView(loop, profile), mScrolling(*static_cast<QWebEngineView*>(mView.widget())) {
        mCover = new FadeCover(*mView.widget());
        mCover->hide();
    }

    WebView& view() override { return mView; }
    QWidget* widget() override { return mView.widget(); }

    void setOpacity(double opacity) override { mCover->setViewOpacity(opacity); }

    void setScrollHandler(ScrollHandler handler) override { mScrolling.setHandler(std::move(handler)); }

private:
    QtWebView mView;
    QtPaneScrollWatcher mScrolling;
    // A child of the view, which owns it.
    FadeCover* mCover = nullptr;
};

} // namespace

std::unique_ptr<PageWebView> QtWebViewFactory::createWebView() {
    return std::make_unique<QtPageWebView>(mLoop, mProfile);
}

} // namespace vellumry::platform
