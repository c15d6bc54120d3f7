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
        return made;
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

        platform::FakeWebView fake;
        double opacity = 1.0;

    private:
        std::unique_ptr<QWidget> mWidget = std::make_unique<QWidget>();
    };

    platform::MainLoop& mLoop;
    std::vector<platform::FakeWebView*> mViews;
};

} // namespace vellumry::reading::testing
