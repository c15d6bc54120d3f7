#pragma once

#include "app/screens/annotations/EditNoteDelegate.h"
#include "app/screens/annotations/ReadingScreenLink.h"
#include "app/screens/annotations/ScreenTitleFont.h"
#include "app/screens/framework/CommonViewController.h"


#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

class ALSAnnotation;
class ALSAnnotationsDisplayWriter;
class QToolButton;

namespace vellumry::platform {
class PageWebView;
class UrlOpener;
class WebView;
class WebViewFactory;
} // namespace vellumry::platform

namespace vellumry::annotations {

// Every annotation of one kind ("highlight", "note" or "bookmark") as one
// page, in the order the reader chooses (by date modified at first). The
// page's links are commands on its entries by position: "I-" goes to the
// annotation's place, "D-" deletes it, "E-" edits a note, "S-" copies its
// text to share. The bar's buttons sort the list, copy the whole list to
// share (also written to "annotations.txt"), and mail it when the edition
// names an address. Leaving the list rebuilds the reading screen's page.
class AnnotationListViewController final : public screens::CommonViewController, public EditNoteDelegate {
    Q_OBJECT
    // The reading screen names the kind by this property, as it pushes the
    // list by its scene id without knowing the class.
    Q_PROPERTY(QString annotationType READ annotationTypeText WRITE setAnnotationTypeText)
public:
    // The factory and the opener outlive the screen.
    AnnotationListViewController(services::AppContext& context, platform::WebViewFactory& webViews,
                                 platform::UrlOpener& urlOpener, QWidget* parent = nullptr);
    ~AnnotationListViewController() override;
    Q_DISABLE_COPY_MOVE(AnnotationListViewController)

    // Written by the opener before the screen shows; the list loads then.
    void setAnnotationType(std::string annotationType) { mAnnotationType = std::move(annotationType); }
    const std::string& annotationType() const { return mAnnotationType; }
    QString annotationTypeText() const { return QString::fromStdString(mAnnotationType); }
    void setAnnotationTypeText(const QString& annotationType) { mAnnotationType = annotationType.toStdString(); }
    void setScriptureController(screens::Screen* readingScreen) { mReadingScreen.set(readingScreen); }
    const std::string& sortOrder() const { return mSortOrder; }
    // The note of the last edit command, for the note editor.
    const std::shared_ptr<ALSAnnotation>& annotationToEdit() const { return mAnnotationToEdit; }

    platform::WebView& webView();
    QToolButton* sortButton() const { return mSortButton; }
    QToolButton* shareButton() const { return mShareButton; }
    // Hidden when the edition names no address to mail the list to.
    QToolButton* emailButton() const { return mEmailButton; }

    // A load the page asks for: a web link opens outside the application; a
    // command on a listed, undeleted entry runs; anything else changes nothing.
    void openLink(const std::string& address);
    void reloadAnnotations();
    void sortButtonPressed();
    void shareButtonPressed();
    void emailButtonPressed();
    // EditNoteDelegate: the list shows the edited note as it is now; it
    // makes no new notes.
    Result noteAdded(const std::string& /*text*/, const ALSSelectedTextItems& /*items*/) override {
        return Result::failed({}, "The list cannot add a new note");
    }
    void noteUpdated() override { reloadAnnotations(); }
    void noteDeleted() override { reloadAnnotations(); }

    // Writes the text to "annotations.txt" in the support folder
    // "Annotations", replacing it; none (logged) when it cannot be written.
    std::optional<std::filesystem::path> writeShareFile(const std::string& text);

    void prepare(screens::Segue& segue) override;
    bool canPerformUnwind(std::string_view action) const override;
    void performUnwind(std::string_view action, const screens::Segue& segue) override;

protected:
    void willAppear() override;
    void willDisappear() override;

private:
    // What the list says when it lists nothing.
    std::string emptyListText() const;
    void loadViewIfNeeded();
    void updateTitle();
    void goToAnnotation(const ALSAnnotation& annotation);
    void deleteAnnotation(const ALSAnnotation& annotation, std::int32_t position, const std::string& positionText);
    void shareAnnotation(const ALSAnnotation& annotation);
    // The desktop's share sheet over the text, under the edition's subject.
    void openShareDialog(const std::string& text);

    platform::UrlOpener& mUrlOpener;
    std::unique_ptr<platform::PageWebView> mWebView;
    std::unique_ptr<ALSAnnotationsDisplayWriter> mDisplayWriter;
    std::string mAnnotationType;
    std::string mSortOrder;
    std::shared_ptr<ALSAnnotation> mAnnotationToEdit;
    // Positions deleted since the page was loaded: the page keeps them
    // hidden, and a second command on one is refused.
    std::set<std::int32_t> mDeleted;
    bool mViewingAnnotation = false;
    bool mViewLoaded = false;
    // Whether the page shows entries whose change waits to be saved: a save
    // that works later loads the list again, as the files then hold it.
    bool mShowsWaiting = false;
    std::shared_ptr<int> mAlive = std::make_shared<int>(0);
    QToolButton* mSortButton = nullptr;
    QToolButton* mShareButton = nullptr;
    QToolButton* mEmailButton = nullptr;
    ReadingScreenLink mReadingScreen;
    ScreenTitleFont mTitleFont;
};

} // namespace vellumry::annotations
