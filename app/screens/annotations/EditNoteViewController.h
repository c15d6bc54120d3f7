#pragma once

#include "app/screens/annotations/NoteEditor.h"
#include "app/screens/framework/CommonViewController.h"
#include "common/utils/Result.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class ALSAnnotation;
class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace vellumry::screens::alerts {
class AlertController;
}

namespace vellumry::annotations {

class EditNoteDelegate;

// The note editor: the verse the note is for, one text field at the
// reader's text size, and a save and a trash button. A new note goes back to
// the opener, which adds it to its chapter; a change to an existing note, or
// its deletion, goes through the annotation manager, which rewrites the
// note's chapter file. Either way the opener is told and the editor leaves.
// Going back, or closing the window, with the text as it was changes
// nothing; with a text typed since, the reader is asked first whether to
// save it, to leave without it, or to stay, and the window closes after a
// save or a leave. A save that cannot be stored, a new note's as an
// existing one's, leaves the editor (and the window) open with the text and
// the reason. The text is kept exactly as typed: quotes, angle brackets and
// line breaks included. A note of nothing that shows (blanks, zero-width
// spaces) is no note: saved, it is made as trash is pressed (a new one is
// not made, an existing one goes).
class EditNoteViewController final : public screens::CommonViewController, public NoteEditor {
    Q_OBJECT
public:
    explicit EditNoteViewController(services::AppContext& context, QWidget* parent = nullptr);
    ~EditNoteViewController() override;
    Q_DISABLE_COPY_MOVE(EditNoteViewController)

    // NoteEditor. The delegate is the screen under the editor; when it is a
    // widget that goes first, nobody is told.
    void editNewNote(std::optional<ALSSelectedTextItems> items, std::optional<ALSReference> reference,
                     EditNoteDelegate* delegate) override;
    void editNote(std::shared_ptr<ALSAnnotation> annotation, EditNoteDelegate* delegate) override;

    bool isNewNote() const { return mNewNote; }
    const std::string& noteText() const { return mNoteText; }
    const std::optional<ALSSelectedTextItems>& selectedTextItems() const { return mSelectedTextItems; }
    const std::shared_ptr<ALSAnnotation>& annotation() const { return mAnnotation; }

    QPlainTextEdit* noteView() const { return mNoteView; }
    // The verse the note is for, as the reader sees it; empty when unknown.
    QLabel* referenceLabel() const { return mReference; }
    QToolButton* saveButton() const { return mSaveButton; }
    QToolButton* trashButton() const { return mTrashButton; }
    // Says why a changed note could not be saved; hidden otherwise.
    QLabel* saveFailedLabel() const { return mSaveFailed; }

    // A change that cannot be stored leaves the editor open with the text
    // and the reason, and tells nobody.
    void saveButtonPressed();
    void trashButtonPressed();

    // Going back: at once when the text is as the editor showed it; else the
    // question, and the editor stays until the reader answers it.
    bool shouldGoBack() override;
    // Closing the window asks as going back does; the window closes after
    // the editor has left.
    bool shouldCloseWindow(const std::function<void()>& closeAfterAll) override;
    // The question shown, when it is.
    screens::alerts::AlertController* leaveQuestion() const;

protected:
    void willAppear() override;
    void didAppear() override;

private:
    void viewDidLoad();
    void showReference();
    bool textChanged() const;
    // Asks whether to save the text, leave without it, or stay; after a save
    // or a leave, `afterLeaving` runs (when given).
    void askBeforeLeaving(std::function<void()> afterLeaving);
    // What the save and trash buttons do; true when the editor has left.
    bool save();
    // Says in the editor why the note could not be saved.
    void showSaveFailure(const Result& failure);
    bool remove();
    EditNoteDelegate* delegate() const;
    void setDelegate(EditNoteDelegate* delegate);
    void leave();

    // Widgets.
    QPlainTextEdit* mNoteView = nullptr;
    QToolButton* mSaveButton = nullptr;
    QToolButton* mTrashButton = nullptr;
    QLabel* mSaveFailed = nullptr;
    QLabel* mReference = nullptr;
    QPointer<screens::alerts::AlertController> mLeaveQuestion;
    // The window's close, asked while the question is open or with it: it
    // goes on after a save or a leave.
    std::function<void()> mAfterLeaving;

    // State.
    bool mNewNote = true;
    std::string mNoteText;
    // The text as the editor showed it: going back from it loses nothing.
    std::string mShownText;
    std::optional<ALSReference> mNewNoteReference;
    std::optional<ALSSelectedTextItems> mSelectedTextItems;
    std::shared_ptr<ALSAnnotation> mAnnotation;
    EditNoteDelegate* mDelegate = nullptr;
    // Set when the delegate is a widget, to learn that it has gone.
    QPointer<QObject> mDelegateObject;
    bool mDelegateIsObject = false;
    bool mViewLoaded = false;
};

} // namespace vellumry::annotations
