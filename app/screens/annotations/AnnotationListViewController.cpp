/*
 * Shows the reader's highlights, notes or bookmarks as an HTML page in a web view and acts on the
 * links followed in it. The first willAppear with a loaded edition creates the display writer;
 * reloadAnnotations then has the manager load the sorted list and turns it into the page. Links
 * carry list positions, which openLink looks up in the manager, so page and list must stay in step
 * between loads. mDeleted covers entries that are removed but still numbered on the page. The bar
 * buttons share, e-mail or re-sort the list.
 */
#include "app/screens/annotations/AnnotationListViewController.h"

#include "app/model/Constants.h"
#include "app/platform/Folders.h"
#include "app/platform/UrlOpener.h"
#include "app/platform/WebView.h"
#include "app/platform/WebViewFactory.h"
#include "app/screens/annotations/AnnotationSortOrderViewController.h"
#include "app/screens/annotations/BarButton.h"
#include "app/screens/annotations/ListCommand.h"
#include "app/screens/annotations/ListedReference.h"
#include "app/screens/annotations/NoteEditor.h"
#include "app/screens/common/ButtonNames.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/ScreenLook.h"
#include "app/screens/framework/Segue.h"
#include "app/screens/reading/ShareAppDialog.h"
#include "app/services/AnnotationManager.h"
#include "app/services/AppContext.h"
#include "app/services/EditionServices.h"
#include "app/services/PageScripts.h"
#include "app/services/ReadableListText.h"
#include "app/services/Scripture.h"
#include "common/utils/Log.h"
#include "scripture/annotations/ALSAnnotation.h"
#include "scripture/annotations/ALSAnnotationsDisplayWriter.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <fstream>
#include <system_error>

namespace vellumry::annotations {

namespace {

// Prefixes of the commands in the page's links. openLink hands these four to parseListCommand and
// then chooses the action by the one that was found.
constexpr std::string_view kGoTo = "I-";
constexpr std::string_view kDelete = "D-";
constexpr std::string_view kEdit = "E-";
constexpr std::string_view kShare = "S-";
constexpr std::string_view kSortOrderSelected = "sortOrderSelected:";

// Leaves letters, digits and - . _ ~ as they are and encodes the UTF-8 bytes of the rest, so "a&b"
// becomes "a%26b".
std::string percentEncoded(const std::string& text) {
    return QUrl::toPercentEncoding(QString::fromStdString(text)).toStdString();
}

} // namespace

// Builds the widgets without a list: the writer, the title and the first page need the loaded
// edition and wait for loadViewIfNeeded. Until the reader picks another order, the list is sorted
// by date modified.
AnnotationListViewController::AnnotationListViewController(services::AppContext& context,
                                                           platform::WebViewFactory& webViews,
                                                           platform::UrlOpener& urlOpener, QWidget* parent)
    : screens::CommonViewController(context, parent), mUrlOpener(urlOpener), mWebView(webViews.createWebView()),
      mSortOrder(model::Constants::sortOrderDateModified) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mWebView->widget(), 1);
    // Loaded again on the next turn of the loop, not inside the command
    // whose save this is: that command may still act on the page it knows.
    // The context may go before the screen: the observer stays, and does
    // nothing once the screen is gone.
    context.annotationManager().addSaveObserver([this, alive = std::weak_ptr<int>(mAlive)] {
        if (!alive.expired() && mShowsWaiting) {
            // Reached when the last load found changes or additions waiting, whose marks the save
            // may have put out of date. With this as the context object, Qt drops the queued call
            // if the screen is destroyed first.
            QMetaObject::invokeMethod(this, [this] { reloadAnnotations(); }, Qt::QueuedConnection);
        }
    });

    // From the right edge inwards: sort, e-mail, share.
    auto* buttons = new QWidget(this);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    // The program's own pictures: a desktop without an icon theme has none to lend.
    mShareButton = barButton(*buttons, "shareButton", tr("Share"), "ic_share");
    mEmailButton = barButton(*buttons, "emailButton", tr("Send by e-mail"), "ic_mail");
    mSortButton = barButton(*buttons, "sortButton", tr("Sort order"), "ic_sort");
    row->addWidget(mShareButton);
    row->addWidget(mEmailButton);
    row->addWidget(mSortButton);
    buttons->hide();
    setRightBarButton(buttons);
    connect(mSortButton, &QToolButton::clicked, this, &AnnotationListViewController::sortButtonPressed);
    connect(mShareButton, &QToolButton::clicked, this, &AnnotationListViewController::shareButtonPressed);
    connect(mEmailButton, &QToolButton::clicked, this, &AnnotationListViewController::emailButtonPressed);

    mWebView->view().setNavigationHandler([this](const std::string& address) { openLink(address); });
    // Each list shows once its text reads, whatever the edition's styles say.
    mWebView->view().hideContentOfEachPage();
}

AnnotationListViewController::~AnnotationListViewController() = default;

platform::WebView& AnnotationListViewController::webView() {
    return mWebView->view();
}

// Does its work once, at the first appearance where both the edition's services and its library
// are present. Until then mViewLoaded stays false, so the next willAppear tries again.
void AnnotationListViewController::loadViewIfNeeded() {
    services::EditionServices* services = scripture().services();
    ALSAppLibrary* library = scripture().loadedLibrary();
    if (mViewLoaded || services == nullptr || library == nullptr) {
        return;
    }
    mViewLoaded = true;
    // Must exist before reloadAnnotations below, which returns at once without a writer. The share
    // and e-mail actions check for it too.
    mDisplayWriter = std::make_unique<ALSAnnotationsDisplayWriter>(*library);
    const auto [email, subject] = services->features().annotationShareFeatures();
    // An edition that names no e-mail address gets no e-mail button.
    mEmailButton->setVisible(!email.empty());
    updateTitle();
    reloadAnnotations();
    const QColor background = services->colors().viewerBackgroundColor();
    screens::setWebViewGround(*mWebView, background);
    screens::setBackgroundColor(*this, background);
}

// Sets the screen's title from the annotation type and puts the share button's name into the
// edition's words. A type that is none of the three is logged and leaves the id empty, which gives
// an empty title.
void AnnotationListViewController::updateTitle() {
    using model::Constants;
    std::string id;
    if (mAnnotationType == Constants::annotationTypeHighlight) {
        id = "Annotation_Highlights";
    } else if (mAnnotationType == Constants::annotationTypeNote) {
        id = "Annotation_Notes";
    } else if (mAnnotationType == Constants::annotationTypeBookmark) {
        id = "Annotation_Bookmarks";
    } else {
        log::write("Bad annotation type");
    }
    services::EditionServices* services = scripture().services();
    if (services != nullptr) {
        screens::nameInWords(*mShareButton,
                             QString::fromStdString(services->texts().localizedString("Annotation_Menu_Share")));
    }
    setNavigationTitle(id.empty() || services == nullptr ? QString()
                                                         : QString::fromStdString(services->texts().localizedString(id)));
}

// Renews the list and the page together, for the current type and sort order. Because openLink
// resolves positions through the manager, a change to the list's order has to come through here.
void AnnotationListViewController::reloadAnnotations() {
    if (!mDisplayWriter) {
        return;
    }
    services::AnnotationManager& manager = context().annotationManager();
    const ALSAnnotations& list = manager.loadAllAnnotations(*mDisplayWriter, mAnnotationType, mSortOrder);
    // These positions belong to the page being replaced; kept, they would block links to other
    // entries of the new one.
    mDeleted.clear();
    // Remembered for the save observer, which reloads the page just when this is true.
    mShowsWaiting = !manager.changesWaiting().empty() || !manager.additionsWaiting().empty();
    const ALSAnnotationsDisplayWriter::ListMarks marks{
        .changed = manager.changesWaiting(), .added = manager.additionsWaiting(), .emptyText = emptyListText()};
    mWebView->view().loadHtml(mDisplayWriter->getHtmlForAnnotations(list, marks), scripture().assetsFolder(),
                              [this](bool /*loaded*/) {
                                  // Also where the load reports a failure:
                                  // whatever the view holds shows, checked,
                                  // so the list never stays blank.
                                  services::EditionServices* services = scripture().services();
                                  // Looked up again instead of captured, since the callback may
                                  // run after this method has returned.
                                  if (services != nullptr) {
                                      services::showReadableList(mWebView->view(), services->colors(),
                                                                 services->colors().viewerBackgroundColor());
                                  }
                              });
}

// Goes into the page as the writer's emptyText. A type that is none of the three gives an empty
// string, as it gives an empty title in updateTitle.
std::string AnnotationListViewController::emptyListText() const {
    using model::Constants;
    if (mAnnotationType == Constants::annotationTypeHighlight) {
        return "You have no highlights yet.";
    }
    if (mAnnotationType == Constants::annotationTypeNote) {
        return "You have no notes yet.";
    }
    return mAnnotationType == Constants::annotationTypeBookmark ? "You have no bookmarks yet." : std::string();
}

// Setup comes before the title font, which willDisappear takes back. The reading screen is looked
// up at each appearance, for goToAnnotation and willDisappear to use.
void AnnotationListViewController::willAppear() {
    screens::CommonViewController::willAppear();
    loadViewIfNeeded();
    mReadingScreen.findBelow(*this);
    mTitleFont.apply(*this, scripture());
}

void AnnotationListViewController::willDisappear() {
    mTitleFont.restore();
    // Nothing is rebuilt when another screen, such as the note editor, merely covers the list, nor
    // when goToAnnotation has already sent the reader to a reference.
    if (!isMovingFromParent() || mViewingAnnotation) {
        return;
    }
    // Deleted and changed annotations show on the reader's page at once.
    if (ListReturnTarget* reading = mReadingScreen.target()) {
        reading->rebuildCurrentChapter();
    }
}

// Sends web links to the opener and treats other addresses as list commands. An address that does
// not parse, or whose position has no annotation, is dropped without a message.
void AnnotationListViewController::openLink(const std::string& address) {
    if (isWebLink(address)) {
        mUrlOpener.openUrl(address);
        return;
    }
    const std::optional<ListCommand> command = parseListCommand(address, {kGoTo, kDelete, kEdit, kShare});
    // Tested before the cast, which would otherwise change the value: 2147483647 still fits in 32
    // bits, 2147483648 does not.
    if (!command || command->position > static_cast<std::size_t>(INT32_MAX)) {
        return;
    }
    const auto position = static_cast<std::int32_t>(command->position);
    const std::shared_ptr<ALSAnnotation> annotation = context().annotationManager().sortedAnnotation(position);
    // The page may still hold links to an entry deleted since the last load; these stop here.
    if (annotation == nullptr || mDeleted.contains(position)) {
        return;
    }
    if (command->prefix == kGoTo) {
        goToAnnotation(*annotation);
    } else if (command->prefix == kDelete) {
        deleteAnnotation(*annotation, position, command->positionText);
    } else if (command->prefix == kEdit) {
        // Set before the segue, because prepare reads it to fill the editor.
        mAnnotationToEdit = annotation;
        if (screens::Navigator* shown = navigator()) {
            shown->performSegue(model::Constants::editNoteFromListSegue, *this);
        }
    } else {
        // With three of the four accepted prefixes handled above, kShare is what remains.
        shareAnnotation(*annotation);
    }
}

// Moves the reading screen to the annotation's reference, then returns to it. An annotation
// without a reference leaves the list as it stands.
void AnnotationListViewController::goToAnnotation(const ALSAnnotation& annotation) {
    const std::optional<ALSReference>& reference = annotation.getReference();
    if (!reference) {
        return;
    }
    // Set before the segue, so that willDisappear does not rebuild the chapter on the way out.
    mViewingAnnotation = true;
    goToListedReference(scripture(), mReadingScreen.target(), *reference);
    if (screens::Navigator* shown = navigator()) {
        shown->performSegue(model::Constants::referenceReturnSegue, *this);
    }
}

// Removes the annotation through the manager first and touches the page according to the result: a
// failure loads the list anew, a success hides the one entry. positionText is the position as the
// link wrote it, which the hiding script takes.
void AnnotationListViewController::deleteAnnotation(const ALSAnnotation& annotation, std::int32_t position,
                                                    const std::string& positionText) {
    if (const Result removed = context().annotationManager().removeAnnotation(annotation); !removed.isOk()) {
        // The entry stays as the files hold it, saying that its deletion
        // waits (or as it was, when it could not be deleted at all).
        log::write("Annotation not deleted: " + removed.describe());
        reloadAnnotations();
        return;
    }
    // The page keeps its positions until the next load.
    mDeleted.insert(position);
    // Hiding by script spares a reload, so the other entries keep their numbers: after 2 is
    // deleted, 3 is still 3, and a further link to 2 stops in openLink.
    mWebView->view().runScript(services::hideAnnotationScript(positionText),
                               [](const platform::WebView::ScriptResult&) {});
}

// Shares the text of a single entry. No dialog opens for an empty text, and unlike
// shareButtonPressed this writes no file.
void AnnotationListViewController::shareAnnotation(const ALSAnnotation& annotation) {
    if (!mDisplayWriter) {
        return;
    }
    const std::string text = context().annotationManager().annotationText(annotation, *mDisplayWriter);
    if (text.empty()) {
        return;
    }
    openShareDialog(text);
}

void AnnotationListViewController::sortButtonPressed() {
    if (screens::Navigator* shown = navigator()) {
        shown->performSegue(model::Constants::sortOrderSegue, *this);
    }
}

// Shares the text of the whole list. The file has to be written before the dialog opens; the
// dialog itself receives the text, not the path.
void AnnotationListViewController::shareButtonPressed() {
    if (!mDisplayWriter) {
        return;
    }
    const std::string text = context().annotationManager().annotationStrings(*mDisplayWriter);
    if (!writeShareFile(text)) {
        return;
    }
    openShareDialog(text);
}

void AnnotationListViewController::openShareDialog(const std::string& text) {
    services::EditionServices* services = scripture().services();
    // The second part of the pair is the subject; without services it stays empty and the dialog
    // opens all the same.
    const QString subject =
        services != nullptr ? QString::fromStdString(services->features().annotationShareFeatures().second) : QString();
    auto* dialog = new reading::ShareAppDialog(QString::fromStdString(text), subject, &mUrlOpener, this);
    dialog->setObjectName(QStringLiteral("shareAnnotationsDialog"));
    dialog->openOver(*this);
}

// Replaces the share file with the text and answers its path. A missing folder, a failed removal
// or a failed write is logged and answers nullopt, which keeps shareButtonPressed from opening the
// dialog.
std::optional<std::filesystem::path> AnnotationListViewController::writeShareFile(const std::string& text) {
    const std::optional<std::filesystem::path> folder =
        context().folders().supportFolder(model::Constants::annotationsDirectory);
    if (!folder) {
        log::write("Error on application Support Directory");
        return std::nullopt;
    }
    const std::filesystem::path file = *folder / model::Constants::annotationsShareFileName;
    std::error_code error;
    std::filesystem::remove(file, error);
    // Removing a file that does not exist is no error, so the first share gets past this as well.
    if (error) {
        log::write("Failed to remove " + file.string() + "(Error: " + error.message() + ")");
        return std::nullopt;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closed before the check: buffered text may reach the disk just now, and a failure then shows
    // in the stream's state. A file that could not be opened is caught by the same test.
    out.close();
    if (!out) {
        log::write("Error writing file");
        return std::nullopt;
    }
    return file;
}

// Hands the whole list to the system's mail program as a mailto address, with the edition's
// recipient and subject. If the opener refuses it, that is logged.
void AnnotationListViewController::emailButtonPressed() {
    services::EditionServices* services = scripture().services();
    if (services == nullptr || !mDisplayWriter) {
        return;
    }
    const auto [email, subject] = services->features().annotationShareFeatures();
    const std::string body = context().annotationManager().annotationStrings(*mDisplayWriter);
    // Every part is encoded whole, so that no text of the edition or the
    // reader adds a recipient or a header.
    const std::string address = "mailto:" + percentEncoded(email) + "?subject=" + percentEncoded(subject) +
                                "&body=" + percentEncoded(body);
    if (!mUrlOpener.openUrl(address)) {
        log::write("Cannot send email");
    }
}

// Fills the destination of a segue that leaves this screen: the editor gets the annotation chosen
// in openLink, the sort order screen gets the annotation type. The destination may be a container,
// hence the look at its visible controller; one of another class is left as it is.
void AnnotationListViewController::prepare(screens::Segue& segue) {
    if (segue.destination == nullptr) {
        return;
    }
    if (segue.identifier == model::Constants::editNoteFromListSegue) {
        if (auto* editor = dynamic_cast<NoteEditor*>(&screens::visibleControllerOrSelf(*segue.destination))) {
            editor->editNote(mAnnotationToEdit, this);
        }
        return;
    }
    if (segue.identifier != model::Constants::sortOrderSegue) {
        return;
    }
    // Ties the sort order screen to the button that asks for it.
    segue.anchor.view = mSortButton;
    if (auto* sortOrder =
            dynamic_cast<AnnotationSortOrderViewController*>(&screens::visibleControllerOrSelf(*segue.destination))) {
        sortOrder->setAnnotationType(mAnnotationType);
    }
}

// Accepts the return from the sort order screen and no other action.
bool AnnotationListViewController::canPerformUnwind(std::string_view action) const {
    return action == kSortOrderSelected;
}

// Takes the chosen order from the screen being left, which is the segue's source, and loads the
// list anew. The reload is needed even though the annotations are the same, because a new order
// gives them new positions.
void AnnotationListViewController::performUnwind(std::string_view action, const screens::Segue& segue) {
    const auto* sortOrder = dynamic_cast<const AnnotationSortOrderViewController*>(segue.source);
    if (action != kSortOrderSelected || sortOrder == nullptr) {
        return;
    }
    mSortOrder = sortOrder->sortOrder();
    reloadAnnotations();
}

} // namespace vellumry::annotations
