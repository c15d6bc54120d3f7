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

// The popup of a link tapped on a chapter page: a footnote, a
// cross-reference, a glossary entry, a note, whatever the link dispatcher
// writes a popup page for. In a popover (a pad-like window) it takes the
// height of its content and has no Close button; otherwise it keeps its
// size and has one. Links inside it are dispatched again: a web address
// opens outside the application, a reference moves the reading screen or
// opens a further popup, a clip plays, the edit link of a note goes to the
// note editor, and anything else opens a further popup on the popup's own
// navigation stack.
class AnnotationViewController final : public PopupPageViewController {
    Q_OBJECT
public:
    using OpenExternal = std::function<void(const std::string& address)>;

    AnnotationViewController(services::AppContext& context, platform::WebViewFactory& webViews,
                             QWidget* parent = nullptr);
    ~AnnotationViewController() override;
    Q_DISABLE_COPY_MOVE(AnnotationViewController)

    // Set when the popup shows as a popover: it then fits its content.
    bool popoverPresentation() const { return mPopoverPresentation; }
    void setPopoverPresentation(bool popover) { mPopoverPresentation = popover; }
    // The page whose link opened the popup; not kept alive.
    ScripturePageViewController* pageViewController() const;
    void setPageViewController(ScripturePageViewController* page);
    // The collection of the tapped link's pane.
    const std::string& bcId() const { return mBcId; }
    void setBcId(std::string bcId) { mBcId = std::move(bcId); }
    // The links of the popup's page, handed to the dispatcher with a link.
    const std::shared_ptr<ALSLinks>& links() const { return mLinks; }
    void setLinks(std::shared_ptr<ALSLinks> links) { mLinks = std::move(links); }
    // The result kind that opened the popup ("noteAnnotation" for a note).
    const std::string& annotationType() const { return mAnnotationType; }
    void setAnnotationType(std::string type) { mAnnotationType = std::move(type); }
    // Opens web addresses outside the application: through the context's
    // gate, which asks the reader first, unless the page (or a test) gives
    // its own way.
    void setOpenExternal(OpenExternal open) { mOpenExternal = std::move(open); }

    platform::PageWebView* annotationWebView() const { return pageWebView(); }

    // The Close button's action: dismisses the popup.
    void donePushed();
    // A link tapped in the popup; answers whether the web view may follow it
    // itself (it may when the dispatcher has nothing to show for it).
    bool shouldStartLoad(const std::string& address);
    // After each load: a popover fits itself to the page.
    void webViewDidFinishLoad() override;

protected:
    void willAppear() override;
    void viewDidLoad(platform::PageWebView& webView) override;
    bool showsReadersList() const override;

private:
    void jump(const ALSReference& reference);
    // False, pushing nothing, without a navigation controller.
    bool pushNestedPopup(std::string kind, std::string html, std::unique_ptr<ALSLinks> nestedLinks);
    void editNote();

    bool mPopoverPresentation = false;
    QPointer<ScripturePageViewController> mPageViewController;
    std::string mBcId;
    std::shared_ptr<ALSLinks> mLinks;
    std::string mAnnotationType;
    OpenExternal mOpenExternal;
};

} // namespace vellumry::reading
