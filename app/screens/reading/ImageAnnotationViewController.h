#pragma once

#include "app/screens/reading/PopupPageViewController.h"

#include <memory>
#include <string>

namespace vellumry::services {
class ScriptingEngine;
}

namespace vellumry::reading {

// The popup of an illustration: its page, fitted to the popup, zoomed by
// the reader's pinch from that fitted size up to five times it and no
// further. It handles no links and keeps nothing.
class ImageAnnotationViewController final : public PopupPageViewController {
    Q_OBJECT
public:
    // How far the reader may zoom the illustration, from its fitted size.
    static constexpr double kMinimumScale = 1.0;
    static constexpr double kMaximumScale = 5.0;
    // Rewrites the page's viewport so that it may be zoomed.
    static std::string zoomScript();

    ImageAnnotationViewController(services::AppContext& context, platform::WebViewFactory& webViews,
                                  QWidget* parent = nullptr);
    ~ImageAnnotationViewController() override;
    Q_DISABLE_COPY_MOVE(ImageAnnotationViewController)

    platform::PageWebView* webView() const { return pageWebView(); }
    services::ScriptingEngine* scriptingEngine() const { return mScriptingEngine.get(); }

    // After each load: the page may be zoomed, from its fitted size.
    void webViewDidFinishLoad() override;
    // The reader's pinch: the illustration's scale by that factor, kept
    // between its fitted size and five times it.
    void pinch(double factor);
    double zoomScale() const { return mZoomScale; }

protected:
    void viewDidLoad(platform::PageWebView& webView) override;
    // A new page starts at its fitted size.
    void pageWillLoad() override { mZoomScale = kMinimumScale; }

private:
    // A pinch from the desktop's gestures: each change of its scale zooms
    // by that change.
    void pinchChanged(Qt::GestureState state, double scale);

    // Goes before the view (the base's), which it detaches itself from.
    std::unique_ptr<services::ScriptingEngine> mScriptingEngine;
    double mZoomScale = kMinimumScale;
    // The scale the pinch under way has reached.
    double mPinchScale = 1.0;
};

} // namespace vellumry::reading
