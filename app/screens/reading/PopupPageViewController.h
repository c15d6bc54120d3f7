#pragma once

#include "app/screens/framework/CommonViewController.h"

#include <memory>
#include <string>

class ALSReference;
class QFrame;

namespace vellumry::platform {
class PageWebView;
class WebViewFactory;
} // namespace vellumry::platform

namespace vellumry::reading {

class ScriptureView;

// A popup showing one page in a web view inside a frame: the page is kept
// until the view loads and loaded again whenever it changes after that. The
// view is made when the popup first appears (or when asked), in the footnote
// background; each popup sets up the rest of it and answers each load. A
// Close button the popup adds is titled when the view loads.
class PopupPageViewController : public screens::CommonViewController {
    Q_OBJECT
public:
    ~PopupPageViewController() override;
    Q_DISABLE_COPY_MOVE(PopupPageViewController)

    const std::string& html() const { return mHtml; }
    // Stores the page; once the view has loaded, loads it again.
    void setHtml(std::string html);

    void loadViewIfNeeded();
    QFrame* annotationView() const { return mAnnotationView; }

    // After each successful load of the page.
    virtual void webViewDidFinishLoad() = 0;

protected:
    PopupPageViewController(services::AppContext& context, platform::WebViewFactory& webViews, QWidget* parent);

    void willAppear() override;

    // The rest of the view's set-up, once the web view stands in its frame
    // and before the first page loads.
    virtual void viewDidLoad(platform::PageWebView& webView) = 0;
    // Before each load of the page.
    virtual void pageWillLoad() {}
    // Whether the page is one of the reader's own (a note), which reads
    // whatever the edition's styles say; else the edition's colours are
    // only moved as far as they must to read.
    virtual bool showsReadersList() const { return false; }

    // Puts the Close button, which dismisses the popup, on the bar.
    void addCloseButton();
    // Dismisses the popup with all it has pushed.
    void dismissPopup();
    // A link of the popup led to a place whose text it cannot show: the
    // popup goes, so that what the reading screen (`view`, may be none)
    // then says keeps the keyboard, and the screen says why.
    void showPlaceNotShown(ScriptureView* view, const ALSReference& reference);

    platform::PageWebView* pageWebView() const { return mWebView.get(); }
    // The frame takes a border in a dark theme, except in a compact window.
    bool wantsDarkBorder() const;

private:
    void loadHtml();
    void titleCloseButton();

    platform::WebViewFactory& mWebViews;
    std::unique_ptr<platform::PageWebView> mWebView;
    QFrame* mAnnotationView = nullptr;
    std::string mHtml;
    bool mViewLoaded = false;
};

} // namespace vellumry::reading
