#pragma once

#include <QPoint>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class ALSAnnotation;
class ALSLinks;

namespace vellumry::platform {
class PageWebView;
class UrlOpener;
class WebView;
} // namespace vellumry::platform

namespace vellumry::screens {
struct Segue;
} // namespace vellumry::screens

namespace vellumry::services {
class AppContext;
} // namespace vellumry::services

namespace vellumry::reading {

class ScripturePageViewController;

// The chapter page's links and taps: where a tapped link goes, the pairing
// of a popup link with the tap point that anchors its popup, the
// preparation of the popups, and the note popup's way back to the note
// editor.
class PageLinks final {
public:
    // The page and the context outlive the links; the opener, when there
    // is one, too.
    PageLinks(ScripturePageViewController& page, services::AppContext& context, platform::UrlOpener* urlOpener);

    // Takes the pane's navigations and taps.
    void watch(platform::PageWebView& pane);
    // A link tapped in a pane: an outside address (web, mail, telephone, in
    // any case, one the gate cannot read too) goes to the URL opener, which
    // asks the reader or says why not,
    // a contents item moves the reading screen, anything else goes to the
    // collection's link handling and may open a popup once the tap point is
    // known. True when the address is left to the web view.
    bool handleLink(platform::WebView& webView, const std::string& address);
    // The page's tap (a double click): the reading screen answers it.
    void handlePageTap();
    // The reader's latest press on a pane was the second click of a double
    // click; their next press of a button or a key ends it.
    bool inDoubleClick() const { return mInDoubleClick; }
    // A single tap at that point of the pane's web view; a popup link may be
    // waiting for it, or arrive while the tap can still lead to one.
    void recordTapPoint(QPoint tapPoint, platform::WebView& webView);
    // Opens the popup once both its link and a tap point have come.
    void showPendingPopup(std::string_view segueIdentifier);
    // Plays the edition's audio clip of that file name, when it has one.
    void playAudioClip(const std::string& filename);
    // The popups open anchored at the tap point, with the link's content.
    void prepare(screens::Segue& segue);
    // The note popup's "edit": 0.1 s later the reading screen opens the
    // note editor for savedNoteAnnotation.
    void editNoteSelected();
    // The pairing of a popup link and its tap point.
    bool webLinkOutstanding() const { return mWebLinkOutstanding; }
    bool pointOutstanding() const { return mPointOutstanding; }
    QPoint point() const { return mPoint; }
    // The last link dispatched, read when its popup opens.
    const std::string& annotationHtml() const { return mAnnotationHtml; }
    const std::string& popupType() const { return mPopupType; }
    const std::shared_ptr<ALSAnnotation>& savedNoteAnnotation() const { return mSavedNoteAnnotation; }

private:
    bool handleContentsLink(const std::string& address);

    ScripturePageViewController& mPage;
    services::AppContext& mContext;
    platform::UrlOpener* mUrlOpener;
    std::string mAnnotationHtml;
    std::shared_ptr<ALSLinks> mPopupLinks;
    std::string mPopupType;
    std::shared_ptr<ALSAnnotation> mSavedNoteAnnotation;
    bool mWebLinkOutstanding = false;
    bool mPointOutstanding = false;
    bool mInDoubleClick = false;
    // Counts the taps recorded, so that a tap's deadline clears only its own point.
    std::uint64_t mTapCount = 0;
    QPoint mPoint;
    // Delayed work checks it, so a page gone meanwhile is left alone.
    std::shared_ptr<int> mAlive = std::make_shared<int>(0);
};

} // namespace vellumry::reading
