#include "app/platform/fakes/FakeWebViewFactory.h"

#include "app/platform/fakes/FakeWebView.h"

#include <QWidget>

namespace vellumry::platform {

class FakeWebViewFactory::FakePageWebView final : public PageWebView {
public:
    explicit FakePageWebView(MainLoop& loop) : fake(loop) {}

    WebView& view() override { return fake; }
    QWidget* widget() override { return mWidget.get(); }
    void setOpacity(double) override {}
    void setScrollHandler(ScrollHandler handler) override { scrollHandler = std::move(handler); }

    FakeWebView fake;
    ScrollHandler scrollHandler;

private:
    std::unique_ptr<QWidget> mWidget = std::make_unique<QWidget>();
};

FakeWebViewFactory::~FakeWebViewFactory() = default;

std::unique_ptr<PageWebView> FakeWebViewFactory::createWebView() {
    auto made = std::make_unique<FakePageWebView>(mLoop);
    mViews.push_back(&made->fake);
    mPages.push_back(made.get());
    return made;
}

void FakeWebViewFactory::reportScroll(const FakeWebView& view, const PaneScrollEvent& event) {
    for (std::size_t i = 0; i < mViews.size(); ++i) {
        if (mViews[i] == &view && mPages[i]->scrollHandler) {
            mPages[i]->scrollHandler(event);
        }
    }
}

} // namespace vellumry::platform
