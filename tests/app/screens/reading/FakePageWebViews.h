#pragma once

#include "app/platform/fakes/FakeWebView.h"
#include "app/screens/reading/PageWebView.h"

#include <QWidget>

#include <memory>
#include <vector>

namespace vellumry::reading::testing {

// Scripted page views over plain widgets; keeps track of the views it made
// so that a test can act as their pages.
class FakePageWebViewFactory final : public PageWebViewFactory {
public:
    explicit FakePageWebViewFactory(platform::MainLoop& loop) : mLoop(loop) {}

    std::unique_ptr<PageWebView> createPageWebView() override {
        auto made = std::make_unique<FakePageWebView>(mLoop);
        mViews.push_back(&made->fake);
        mPages.push_back(made.get());
        return made;
    }

    // The pane of that view reports a scroll event, as its page would; the
    // view must still live.
    void reportScroll(const platform::FakeWebView& view, const PaneScrollEvent& event) {
        for (std::size_t i = 0; i < mViews.size(); ++i) {
            if (mViews[i] == &view && mPages[i]->scrollHandler) {
                mPages[i]->scrollHandler(event);
            }
        }
    }

    // Oldest first; each valid only while its owner keeps it.
    const std::vector<platform::FakeWebView*>& views() const { return mViews; }

private:
    class FakePageWebView final : public PageWebView {
    public:
        explicit FakePageWebView(platform::MainLoop& loop) : fake(loop) {}

        platform::WebView& view() override { return fake; }
        QWidget* widget() override { return mWidget.get(); }
        void setOpacity(double value) override { opacity = value; }
        void setScrollHandler(ScrollHandler handler) override { scrollHandler = std::move(handler); }

        platform::FakeWebView fake;
        double opacity = 1.0;
        ScrollHandler scrollHandler;

    private:
        std::unique_ptr<QWidget> mWidget = std::make_unique<QWidget>();
    };

    platform::MainLoop& mLoop;
    std::vector<platform::FakeWebView*> mViews;
    std::vector<FakePageWebView*> mPages;
};

} // namespace vellumry::reading::testing
