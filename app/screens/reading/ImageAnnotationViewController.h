#pragma once

#include "app/screens/framework/CommonViewController.h"

#include <memory>
#include <string>

class QFrame;

namespace vellumry::services {
class ScriptingEngine;
}

namespace vellumry::reading {

class PageWebView;
class PageWebViewFactory;

// The popup of an illustration: its page, fitted to the popup, zoomed by
// the reader's pinch from that fitted size up to five times it and no
// further. It handles no links and keeps nothing.
class ImageAnnotationViewController final : public screens::CommonViewController {
    Q_OBJECT
public:
    // How far the reader may zoom the illustration, from its fitted size.
    static constexpr double kMinimumScale = 1.0;
    static constexpr double kMaximumScale = 5.0;
    // Rewrites the page's viewport so that it may be zoomed.
    static std::string zoomScript();

    ImageAnnotationViewController(services::AppContext& context, PageWebViewFactory& webViews,
                                  QWidget* parent = nullptr);
    ~ImageAnnotationViewController() override;
    Q_DISABLE_COPY_MOVE(ImageAnnotationViewController)

    const std::string& html() const { return mHtml; }
    // Stores the page; once the view has loaded, loads it again.
    void setHtml(std::string html);

    void loadViewIfNeeded();
    PageWebView* webView() const { return mWebView.get(); }
    QFrame* annotationView() const { return mAnnotationView; }
    services::ScriptingEngine* scriptingEngine() const { return mScriptingEngine.get(); }

    // After each load: the page may be zoomed, from its fitted size.
    void webViewDidFinishLoad();
    // The reader's pinch: the illustration's scale by that factor, kept
    // between its fitted size and five times it.
    void pinch(double factor);
    double zoomScale() const { return mZoomScale; }

protected:
    void willAppear() override;

private:
    void viewDidLoad();
    void loadHtml();

    PageWebViewFactory& mWebViews;
    std::unique_ptr<PageWebView> mWebView;
    // Goes before the view, which it detaches itself from.
    std::unique_ptr<services::ScriptingEngine> mScriptingEngine;
    QFrame* mAnnotationView = nullptr;
    std::string mHtml;
    bool mViewLoaded = false;
    double mZoomScale = kMinimumScale;
};

} // namespace vellumry::reading
