/*
 * Edits the text of one note, new or existing, and ends in a save, a removal or leaving without
 * either. The opener calls editNewNote() or editNote() first; the first appearance then loads the
 * text, colours and reference. An existing note is stored here through the annotation manager and
 * the opener told afterwards, while a new one is handed to the opener to store. Going back or
 * closing the window with changed text is held up by a question, whose answer finishes what was
 * held up.
 */
#include "app/screens/annotations/EditNoteViewController.h"

#include "app/screens/alerts/AlertController.h"
#include "app/screens/alerts/AlertOverScreen.h"
#include "app/screens/annotations/BarButton.h"
#include "app/screens/annotations/EditNoteDelegate.h"
#include "app/screens/common/ButtonNames.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/ScreenLook.h"
#include "app/services/AnnotationManager.h"
#include "app/services/AppContext.h"
#include "app/services/EditionServices.h"
#include "app/services/InterfaceTexts.h"
#include "app/services/ReaderDataSaves.h"
#include "app/services/Scripture.h"
#include "common/utils/Log.h"
#include "common/utils/VisibleText.h"
#include "scripture/annotations/ALSAnnotation.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace vellumry::annotations {

namespace {

using screens::alerts::AlertAction;
using screens::alerts::AlertController;

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// Only the empty widgets are made here; the note, the edition's title and the colours are filled
// in by viewDidLoad(). The failure message stands first in the layout, above the text, and stays
// hidden until a save fails.
EditNoteViewController::EditNoteViewController(services::AppContext& context, QWidget* parent)
    : screens::CommonViewController(context, parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mSaveFailed = new QLabel(this);
    mSaveFailed->setObjectName(QStringLiteral("saveFailed"));
    mSaveFailed->setWordWrap(true);
    mSaveFailed->hide();
    layout->addWidget(mSaveFailed);
    mReference = new QLabel(this);
    mReference->setObjectName(QStringLiteral("noteReference"));
    // The edition's book names are shown as they are written.
    mReference->setTextFormat(Qt::PlainText);
    mReference->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(mReference);
    mNoteView = new QPlainTextEdit(this);
    mNoteView->setObjectName(QStringLiteral("noteView"));
    layout->addWidget(mNoteView, 1);

    // Save, then trash, from the left.
    auto* buttons = new QWidget(this);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    mSaveButton = barButton(*buttons, "saveButton", tr("Save"), "dialog-ok-apply", QStyle::SP_DialogApplyButton);
    mTrashButton = barButton(*buttons, "trashButton", tr("Delete"), "edit-delete", QStyle::SP_TrashIcon);
    row->addWidget(mSaveButton);
    row->addWidget(mTrashButton);
    buttons->hide();
    setRightBarButton(buttons);
    connect(mSaveButton, &QToolButton::clicked, this, &EditNoteViewController::saveButtonPressed);
    connect(mTrashButton, &QToolButton::clicked, this, &EditNoteViewController::trashButtonPressed);
}

EditNoteViewController::~EditNoteViewController() = default;

// The verses are kept untouched until save() passes them to the opener. The reference serves the
// line above the text.
void EditNoteViewController::editNewNote(std::optional<ALSSelectedTextItems> items,
                                         std::optional<ALSReference> reference, EditNoteDelegate* delegate) {
    mNewNote = true;
    mNoteText.clear();
    mSelectedTextItems = std::move(items);
    mNewNoteReference = std::move(reference);
    setDelegate(delegate);
}

void EditNoteViewController::editNote(std::shared_ptr<ALSAnnotation> annotation, EditNoteDelegate* delegate) {
    mNewNote = false;
    mAnnotation = std::move(annotation);
    setDelegate(delegate);
}

// The opener is known by an interface that is no QObject, so the cast looks for the QObject behind
// it, whose destruction can be noticed. The flag remembers whether there was one, since a null
// pointer alone could mean either "never a QObject" or "destroyed since".
void EditNoteViewController::setDelegate(EditNoteDelegate* delegate) {
    mDelegate = delegate;
    mDelegateObject = dynamic_cast<QObject*>(delegate);
    mDelegateIsObject = mDelegateObject != nullptr;
}

// Gives null once an opener that is a QObject has been destroyed. One that is not a QObject cannot
// be watched and is returned as it was set, so it must outlive the editor. Callers ask here each
// time instead of using mDelegate.
EditNoteDelegate* EditNoteViewController::delegate() const {
    return mDelegateIsObject && mDelegateObject.isNull() ? nullptr : mDelegate;
}

void EditNoteViewController::willAppear() {
    screens::CommonViewController::willAppear();
    // Loads once only: a second load when the screen appears again would replace what the reader
    // has typed with the stored text.
    if (!mViewLoaded) {
        mViewLoaded = true;
        viewDidLoad();
    }
}

void EditNoteViewController::viewDidLoad() {
    services::EditionServices* services = scripture().services();
    if (services != nullptr) {
        setNavigationTitle(QString::fromStdString(services->texts().localizedString("Annotation_Note_Edit")));
        screens::nameInWords(*mTrashButton,
                             QString::fromStdString(services->texts().localizedString("Annotation_Menu_Delete")));
        const QColor background = services->colors().viewerBackgroundColor();
        screens::setBackgroundColor(*this, background);
        QPalette palette = mNoteView->palette();
        palette.setColor(QPalette::Base, background);
        palette.setColor(QPalette::Text, services->colors().searchEntryTextColor());
        // A label draws its text in the window's text colour.
        palette.setColor(QPalette::WindowText, services->colors().searchEntryTextColor());
        mNoteView->setPalette(palette);
        mReference->setPalette(palette);
        // The reader's text size, as on the page; an empty name keeps the
        // desktop's family.
        QFont font = mNoteView->font();
        if (const std::string family = services->fontManager().searchEntryFontName(); !family.empty()) {
            font.setFamily(QString::fromStdString(family));
        }
        // Qt takes pixel sizes above zero only, so without a usable size in the configuration the
        // field keeps the font size it has.
        if (config() != nullptr && config()->getFontSize() > 0) {
            font.setPixelSize(config()->getFontSize());
        }
        mNoteView->setFont(font);
        mReference->setFont(font);
    }
    // An annotation without text opens as an empty note. For a new note mNoteText was already
    // emptied by editNewNote().
    if (mAnnotation) {
        mNoteText = mAnnotation->getText().value_or(std::string());
    }
    // The text to compare with when the reader leaves. A save does not move it, so after a failed
    // save the typed text still counts as changed and leaving asks again.
    mShownText = mNoteText;
    mNoteView->setPlainText(QString::fromStdString(mNoteText));
    showReference();
}

// The annotation's own reference goes before the one given for a new note. The line is hidden when
// there is no reference, no loaded library or nothing to display, so that no empty strip stands
// above the text.
void EditNoteViewController::showReference() {
    const std::optional<ALSReference>& reference =
        mAnnotation ? mAnnotation->getReference() : mNewNoteReference;
    ALSAppLibrary* library = scripture().loadedLibrary();
    if (!reference || library == nullptr) {
        mReference->hide();
        return;
    }
    ALSBookCollection* collection =
        library->getBookCollectionFromId(reference->getBookCollectionId().value_or(std::string()));
    const std::string shown = library->getReferenceDisplayString(collection, &*reference);
    mReference->setText(qText(shown));
    mReference->setVisible(!shown.empty());
}

// Compares the contents, not whether a key was pressed: typing a letter and deleting it again
// counts as unchanged, and no question is asked. Before the view has loaded nothing can have
// changed.
bool EditNoteViewController::textChanged() const {
    return mViewLoaded && mNoteView->toPlainText().toStdString() != mShownText;
}

// False stops the step back for now; the answer to the question then leaves the screen through
// leave(). There is nothing further to do afterwards, hence the null function.
bool EditNoteViewController::shouldGoBack() {
    if (!textChanged()) {
        return true;
    }
    askBeforeLeaving(nullptr);
    return false;
}

// False holds the window open. The function given is kept and runs after "Yes" with a successful
// save or after "No"; "Cancel" drops it.
bool EditNoteViewController::shouldCloseWindow(const std::function<void()>& closeAfterAll) {
    if (!textChanged()) {
        return true;
    }
    askBeforeLeaving(closeAfterAll);
    return false;
}

AlertController* EditNoteViewController::leaveQuestion() const {
    return mLeaveQuestion.data();
}

void EditNoteViewController::askBeforeLeaving(std::function<void()> afterLeaving) {
    // A close asked while the question is open goes on after its answer, as
    // one asked before it.
    if (afterLeaving) {
        // Only a real function replaces the stored one, so a step back asked while a window close
        // is waiting does not cancel that close.
        mAfterLeaving = std::move(afterLeaving);
    }
    if (mLeaveQuestion && mLeaveQuestion->isVisible()) {
        return;
    }
    // An answered question may still exist, hidden; it goes before a new one is made. Deleting
    // null does nothing, which covers the first time.
    delete mLeaveQuestion.data();
    const services::InterfaceTexts* texts =
        scripture().services() != nullptr ? &scripture().services()->texts() : nullptr;
    const auto text = [texts](const char* id, const char* fallback) {
        return qText(texts != nullptr ? texts->localizedString(id) : fallback);
    };
    mLeaveQuestion = new AlertController(
        context().animator(), std::nullopt,
        mNewNote ? tr("Save this note?") : tr("Save your changes to this note?"), AlertController::Style::Alert);
    // Handlers run once the question has gone; the editor may have gone by
    // then too, and with it the question and its handlers: what runs after
    // leaving is taken first. A save that fails keeps the editor, and the
    // window, open with the reason.
    const QPointer<EditNoteViewController> self(this);
    const auto saveAction =
        std::make_shared<AlertAction>(text("Button_Yes", "Yes"), AlertAction::Style::Default, [self](AlertAction&) {
            if (!self) {
                return;
            }
            // Taking the function also clears the member, so after a failed save no old close is
            // left waiting to run with a later answer.
            const std::function<void()> then = std::exchange(self->mAfterLeaving, nullptr);
            if (self->save() && then) {
                then();
            }
        });
    mLeaveQuestion->addAction(saveAction);
    // Return answers "Yes", so "Yes" is the one drawn as the default.
    mLeaveQuestion->setPreferredAction(saveAction.get());
    mLeaveQuestion->addAction(
        std::make_shared<AlertAction>(text("Button_No", "No"), AlertAction::Style::Destructive, [self](AlertAction&) {
            if (!self) {
                return;
            }
            // Nothing is stored and the opener is not told: the typed text is given up. The
            // function is held in a local because leave() may end the editor.
            const std::function<void()> then = std::exchange(self->mAfterLeaving, nullptr);
            self->leave();
            if (then) {
                then();
            }
        }));
    mLeaveQuestion->addAction(std::make_shared<AlertAction>(text("Button_Cancel", "Cancel"),
                                                            AlertAction::Style::Cancel, [self](AlertAction&) {
                                                                // The reader stays: the waiting close is forgotten,
                                                                // and typing can go on at once.
                                                                if (self) {
                                                                    self->mAfterLeaving = nullptr;
                                                                    self->mNoteView->setFocus();
                                                                }
                                                            }));
    screens::alerts::presentAlertOver(*this, *mLeaveQuestion);
}

void EditNoteViewController::didAppear() {
    // A new note opens ready to type; an existing one opens to be read.
    if (mNewNote) {
        mNoteView->setFocus();
    } else if (mNoteView->hasFocus()) {
        // Focus handed over from the screen before lands on the first field
        // that takes it: the screen holds it instead.
        setFocus();
    }
}

void EditNoteViewController::saveButtonPressed() {
    save();
}

// True means the note was dealt with and leave() was called; false means it was not stored and the
// editor stays. The question's "Yes" relies on this to decide whether the window may close.
bool EditNoteViewController::save() {
    const std::string typed = mNoteView->toPlainText().toStdString();
    // Text with nothing visible in it, such as an emptied field, is not stored as a blank note:
    // saving it counts as deleting the note.
    if (!text::hasVisibleCharacter(typed)) {
        return remove();
    }
    mNoteText = typed;
    if (mNewNote) {
        // The opener adds the note to its chapter and stores it; without the
        // opener there is nowhere to add it.
        EditNoteDelegate* told = delegate();
        const Result added = told != nullptr
                                 ? told->noteAdded(mNoteText, mSelectedTextItems.value_or(ALSSelectedTextItems()))
                                 : Result::failed({}, "The page the note was written for is no longer open");
        if (!added.isOk()) {
            showSaveFailure(added);
            return false;
        }
        leave();
        return true;
    }
    // The manager stores an existing note, so this works even when the opener has gone. The opener
    // is told only after the success, as it may answer by loading the list again.
    if (const Result updated = context().annotationManager().updateNote(mNoteText, mAnnotation.get());
        !updated.isOk()) {
        showSaveFailure(updated);
        return false;
    }
    if (EditNoteDelegate* told = delegate()) {
        told->noteUpdated();
    }
    leave();
    return true;
}

void EditNoteViewController::showSaveFailure(const Result& failure) {
    // Leaving would lose what the reader typed.
    log::write("Note not saved: " + failure.describe());
    // The reason stands on the screen next to the text it concerns, while the log keeps the full
    // description.
    mSaveFailed->setText(QString::fromStdString("This note could not be saved (" +
                                                services::ReaderDataSaves::reasonInWords(failure) +
                                                "). It stays here with what you typed: save again once that is put "
                                                "right, or leave without it."));
    mSaveFailed->show();
}

void EditNoteViewController::trashButtonPressed() {
    remove();
}

// Reached from the trash button and from save() with empty text. A new note has no annotation, so
// there is nothing to take out of storage; the opener is told in both cases.
bool EditNoteViewController::remove() {
    if (mAnnotation) {
        // A note already gone from its chapter is gone all the same.
        if (const Result removed = context().annotationManager().removeAnnotation(*mAnnotation); !removed.isOk()) {
            log::write("Note not deleted: " + removed.describe());
        }
    }
    if (EditNoteDelegate* told = delegate()) {
        told->noteDeleted();
    }
    leave();
    return true;
}

// Callers touch no member after this, since the editor may be gone once it is popped; telling the
// opener therefore comes before it. Without a navigator it does nothing.
void EditNoteViewController::leave() {
    if (screens::Navigator* shown = navigator()) {
        shown->pop(*this);
    }
}

} // namespace vellumry::annotations
