#pragma once

#include "app/screens/reading/PopupPageViewController.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <string>

class ALSLinks;
class ALSReference;

namespace vellumry::reading {

class ScripturePageViewController;

// A popup below the first one: the content of a link tapped inside a popup
// (a cross-reference in a footnote, a glossary word in a note) pushed onto
// the popup's own navigation stack. Its links work the same way: a further
// popup of its kind, a move of the reading screen to a reference, or a web
// address opened outside the application. In a popover it takes the size of
// its content; full screen it has a Close button.
class AnnotationViewController2 final : public PopupPageViewController {
    Q_OBJECT
public:
    using OpenExternal = std::function<void(const std::string& address)>;

    AnnotationViewController2(services::AppContext& context, platform::WebViewFactory& webViews,
                              QWidget* parent = nullptr);
    ~AnnotationViewController2() override;
    Q_DISABLE_COPY_MOVE(AnnotationViewController2)

    bool popoverPresentation() const { return mPopoverPresentation; }
    void setPopoverPresentation(bool popover) { mPopoverPresentation = popover; }
    // The page whose link opened the first popup; not kept alive.
    ScripturePageViewController* pageViewController() const;
    void setPageViewController(ScripturePageViewController* page);
    // The links of the popup's content, handed to the dispatcher with a link.
    const std::shared_ptr<ALSLinks>& links() const { return mLinks; }
    void setLinks(std::shared_ptr<ALSLinks> links) { mLinks = std::move(links); }
    const std::string& annotationType() const { return mAnnotationType; }
    void setAnnotationType(std::string type) { mAnnotationType = std::move(type); }
    // Opens web addresses outside the application: through the context's
    // gate, which asks the reader first, unless the page (or a test) gives
    // its own way.
    void setOpenExternal(OpenExternal open) { mOpenExternal = std::move(open); }

    platform::PageWebView* annotationWebView() const { return pageWebView(); }
    bool scalesPageToFit() const { return mScalesPageToFit; }

    // The Close button's action: dismisses the whole popup.
    void barButtonItemClicked();
    // A link tapped in the popup; answers whether the web view may go on
    // (with nothing to show, the link is left to the view).
    bool shouldStartLoad(const std::string& address);
    // Fits a popover to the content once it has loaded.
    void webViewDidFinishLoad() override;

protected:
    void viewDidLoad(platform::PageWebView& webView) override;

private:
    void navigate(const ALSReference& reference);

    bool mPopoverPresentation = false;
    QPointer<ScripturePageViewController> mPageViewController;
    std::shared_ptr<ALSLinks> mLinks;
    std::string mAnnotationType;
    bool mScalesPageToFit = false;
    OpenExternal mOpenExternal;
};

} // namespace vellumry::reading
