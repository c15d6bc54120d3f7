#pragma once

#include "app/screens/annotations/NoteEditor.h"
#include "app/screens/framework/CommonViewController.h"

#include <QPointer>

#include <memory>
#include <optional>
#include <string>

class ALSAnnotation;
class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace vellumry::annotations {

class EditNoteDelegate;

// The note editor: one text field with a save and a trash button. A new
// note goes back to the opener, which adds it to its chapter; a change to
// an existing note, or its deletion, goes through the annotation manager,
// which rewrites the note's chapter file. Either way the opener is told and
// the editor leaves; going back changes nothing. The text is kept exactly as
// typed: quotes, angle brackets and line breaks included.
class EditNoteViewController final : public screens::CommonViewController, public NoteEditor {
    Q_OBJECT
public:
    explicit EditNoteViewController(services::AppContext& context, QWidget* parent = nullptr);
    ~EditNoteViewController() override;
    Q_DISABLE_COPY_MOVE(EditNoteViewController)

    // NoteEditor. The delegate is the screen under the editor; when it is a
    // widget that goes first, nobody is told.
    void editNewNote(std::optional<ALSSelectedTextItems> items, EditNoteDelegate* delegate) override;
    void editNote(std::shared_ptr<ALSAnnotation> annotation, EditNoteDelegate* delegate) override;

    bool isNewNote() const { return mNewNote; }
    const std::string& noteText() const { return mNoteText; }
    const std::optional<ALSSelectedTextItems>& selectedTextItems() const { return mSelectedTextItems; }
    const std::shared_ptr<ALSAnnotation>& annotation() const { return mAnnotation; }

    QPlainTextEdit* noteView() const { return mNoteView; }
    QToolButton* saveButton() const { return mSaveButton; }
    QToolButton* trashButton() const { return mTrashButton; }
    // Says why a changed note could not be saved; hidden otherwise.
    QLabel* saveFailedLabel() const { return mSaveFailed; }

    // A change that cannot be stored leaves the editor open with the text
    // and the reason, and tells nobody.
    void saveButtonPressed();
    void trashButtonPressed();

protected:
    void willAppear() override;
    void didAppear() override;

private:
    void viewDidLoad();
    EditNoteDelegate* delegate() const;
    void setDelegate(EditNoteDelegate* delegate);
    void leave();

    // Widgets.
    QPlainTextEdit* mNoteView = nullptr;
    QToolButton* mSaveButton = nullptr;
    QToolButton* mTrashButton = nullptr;
    QLabel* mSaveFailed = nullptr;

    // State.
    bool mNewNote = true;
    std::string mNoteText;
    std::optional<ALSSelectedTextItems> mSelectedTextItems;
    std::shared_ptr<ALSAnnotation> mAnnotation;
    EditNoteDelegate* mDelegate = nullptr;
    // Set when the delegate is a widget, to learn that it has gone.
    QPointer<QObject> mDelegateObject;
    bool mDelegateIsObject = false;
    bool mViewLoaded = false;
};

} // namespace vellumry::annotations
