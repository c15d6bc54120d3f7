#include "app/screens/annotations/EditNoteViewController.h"

#include "app/screens/annotations/BarButton.h"
#include "app/screens/annotations/EditNoteDelegate.h"
#include "app/screens/common/ButtonNames.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/ScreenLook.h"
#include "app/services/AnnotationManager.h"
#include "app/services/AppContext.h"
#include "app/services/EditionServices.h"
#include "app/services/Scripture.h"
#include "common/utils/Log.h"
#include "scripture/annotations/ALSAnnotation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace vellumry::annotations {

namespace {

constexpr int kNoteFontSize = 18;

} // namespace

EditNoteViewController::EditNoteViewController(services::AppContext& context, QWidget* parent)
    : screens::CommonViewController(context, parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mSaveFailed = new QLabel(this);
    mSaveFailed->setObjectName(QStringLiteral("saveFailed"));
    mSaveFailed->setWordWrap(true);
    mSaveFailed->hide();
    layout->addWidget(mSaveFailed);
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

void EditNoteViewController::editNewNote(std::optional<ALSSelectedTextItems> items, EditNoteDelegate* delegate) {
    mNewNote = true;
    mNoteText.clear();
    mSelectedTextItems = std::move(items);
    setDelegate(delegate);
}

void EditNoteViewController::editNote(std::shared_ptr<ALSAnnotation> annotation, EditNoteDelegate* delegate) {
    mNewNote = false;
    mAnnotation = std::move(annotation);
    setDelegate(delegate);
}

void EditNoteViewController::setDelegate(EditNoteDelegate* delegate) {
    mDelegate = delegate;
    mDelegateObject = dynamic_cast<QObject*>(delegate);
    mDelegateIsObject = mDelegateObject != nullptr;
}

EditNoteDelegate* EditNoteViewController::delegate() const {
    return mDelegateIsObject && mDelegateObject.isNull() ? nullptr : mDelegate;
}

void EditNoteViewController::willAppear() {
    screens::CommonViewController::willAppear();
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
        mNoteView->setPalette(palette);
        // An empty name keeps the desktop's font.
        const std::string font = services->fontManager().searchEntryFontName();
        if (!font.empty()) {
            mNoteView->setFont(QFont(QString::fromStdString(font), kNoteFontSize));
        }
    }
    if (mAnnotation) {
        mNoteText = mAnnotation->getText().value_or(std::string());
    }
    mNoteView->setPlainText(QString::fromStdString(mNoteText));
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
    mNoteText = mNoteView->toPlainText().toStdString();
    if (mNewNote) {
        if (EditNoteDelegate* told = delegate()) {
            told->noteAdded(mNoteText, mSelectedTextItems.value_or(ALSSelectedTextItems()));
        }
        leave();
        return;
    }
    if (const Result updated = context().annotationManager().updateNote(mNoteText, mAnnotation.get());
        !updated.isOk()) {
        // Leaving would lose what the reader typed.
        log::write("Note not saved: " + updated.describe());
        mSaveFailed->setText(QString::fromStdString(updated.describe()));
        mSaveFailed->show();
        return;
    }
    if (EditNoteDelegate* told = delegate()) {
        told->noteUpdated();
    }
    leave();
}

void EditNoteViewController::trashButtonPressed() {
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
}

void EditNoteViewController::leave() {
    if (screens::Navigator* shown = navigator()) {
        shown->pop(*this);
    }
}

} // namespace vellumry::annotations
