/*
 * Decides whether a book, and where the layout calls for it the same book in other collections,
 * has text to show, and puts up one alert when it has not. The checks all rest on opensQuietly(),
 * which reads a book that is not loaded yet, so even a silent check can cost file access.
 * booksBeside() supplies the further books from the stored layout mode and the current collection
 * ids. The first failure is worded by whyNotOpened() and handed to tell(), which owns the alert
 * and replaces it the next time one is needed.
 */
#include "app/screens/navigation/BookOpenCheck.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/screens/alerts/AlertController.h"
#include "app/screens/alerts/AlertOverScreen.h"
#include "app/services/AppContext.h"
#include "app/services/EditionServices.h"
#include "app/services/InterfaceTexts.h"
#include "app/services/LayoutSettings.h"
#include "app/services/Scripture.h"
#include "common/utils/Log.h"
#include "scripture/library/ALSBook.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <string>

namespace vellumry::navigation {

// The pointer is a QPointer, so an alert already destroyed elsewhere reads as null here and the
// delete does nothing.
BookOpenCheck::~BookOpenCheck() {
    delete mAlert.data();
}

screens::alerts::AlertController* BookOpenCheck::alert() const {
    return mAlert.data();
}

// A loaded book passes without another read. One that is not loaded needs its collection to read
// it, so a book without a collection fails.
bool BookOpenCheck::opensQuietly(model::Book& book) {
    const ALSBook* core = book.getBook();
    model::BookCollection* collection = book.bookCollection();
    return core != nullptr &&
           (core->isLoaded() || (collection != nullptr && collection->loading().ensureBookLoaded(book)));
}

bool BookOpenCheck::opens(model::Book& book) {
    if (model::Book* failing = bookNotOpening(book)) {
        // The collection is named only when the failing book is not the one asked for; otherwise
        // the reader would see the same book name with no hint of which collection lacks it.
        tell(whyNotOpened(*failing, failing != &book));
        return false;
    }
    return true;
}

bool BookOpenCheck::opensInItsPane(model::Book& book) {
    if (opensQuietly(book)) {
        return true;
    }
    tell(whyNotOpened(book, false));
    return false;
}

bool BookOpenCheck::tellRowsNotOpening(model::Book& book) {
    services::EditionServices* services = mContext.scripture().services();
    if (services == nullptr || services->layoutSettings().storedLayoutMode() != model::Constants::layoutVerseByVerse) {
        return false;
    }
    // Stops at the first book that fails, as one alert is shown at a time; later ones are not
    // read.
    for (model::Book* beside : booksBeside(book)) {
        if (!opensQuietly(*beside)) {
            tell(whyNotOpened(*beside, true));
            return true;
        }
    }
    return false;
}

// The book itself is tried before those beside it, so its own failure is the one reported when
// several fail.
model::Book* BookOpenCheck::bookNotOpening(model::Book& book) const {
    if (!opensQuietly(book)) {
        return &book;
    }
    for (model::Book* beside : booksBeside(book)) {
        if (!opensQuietly(*beside)) {
            return beside;
        }
    }
    return nullptr;
}

std::vector<model::Book*> BookOpenCheck::booksBeside(const model::Book& book) const {
    services::Scripture& scripture = mContext.scripture();
    services::EditionServices* services = scripture.services();
    if (services == nullptr) {
        return {};
    }
    const std::string layout = services->layoutSettings().storedLayoutMode();
    if (layout != model::Constants::layoutTwo && layout != model::Constants::layoutVerseByVerse) {
        return {};
    }
    // The book's own collection is recognised by pointer, wherever its id stands in the list. For
    // a book in A, the ids A, B, B, C give the books of B and C: A is skipped as its own, and the
    // second B is dropped as a duplicate.
    const model::BookCollection* own = book.bookCollection();
    std::vector<model::Book*> beside;
    for (const std::string& id : services->bookCollections().currentBookCollectionIds()) {
        model::BookCollection* other = scripture.bookCollection(id);
        if (other == nullptr || other == own) {
            continue;
        }
        // Matching goes by book id, not by position, since collections may order their books
        // differently. A negative index means the collection lacks the book, which is no failure:
        // it is left out and not checked.
        const int index = other->bookIndex(book.bookId());
        if (model::Book* same = index >= 0 ? other->flattenedBook(index) : nullptr;
            same != nullptr && std::ranges::find(beside, same) == beside.end()) {
            beside.push_back(same);
        }
    }
    return beside;
}

QString BookOpenCheck::whyNotOpened(const model::Book& book, bool withCollection) {
    const std::string file = book.getBook() != nullptr ? book.getBook()->getFilename() : std::string();
    QString name = QString::fromStdString(book.labels().name());
    const model::BookCollection* collection = book.bookCollection();
    if (withCollection && collection != nullptr && !collection->name().empty()) {
        name = QCoreApplication::translate("BookOpenCheck", "%1 (%2)")
                   .arg(name, QString::fromStdString(collection->name()));
    }
    // Name and file are filled in by one arg() call, so a "%2" inside a book name is not taken for
    // a placeholder. Without a core book or a file name, the shorter text is used.
    return file.empty() ? QCoreApplication::translate("BookOpenCheck", "%1 cannot be opened: its text cannot be read.")
                              .arg(name)
                        : QCoreApplication::translate("BookOpenCheck",
                                                      "%1 cannot be opened: its file \u201c%2\u201d is missing or "
                                                      "cannot be read.")
                              .arg(name, QString::fromStdString(file));
}

// The message is logged before the check for a visible alert, so repeated tries leave a trace even
// when the screen does not change.
void BookOpenCheck::tell(const QString& message) {
    log::write(message.toStdString());
    // One at a time: a second try while the reader reads the first changes
    // nothing.
    if (mAlert != nullptr && mAlert->isVisible()) {
        return;
    }
    // Any alert left here is no longer visible; it is deleted before its pointer is overwritten,
    // or it would linger.
    delete mAlert.data();
    mAlert = new screens::alerts::AlertController(mContext.animator(), std::nullopt, message,
                                                  screens::alerts::AlertController::Style::Alert);
    services::EditionServices* services = mContext.scripture().services();
    mAlert->addAction(std::make_shared<screens::alerts::AlertAction>(
        QString::fromStdString(services != nullptr ? services->texts().buttonOKText() : "OK"),
        screens::alerts::AlertAction::Style::Default));
    screens::alerts::presentAlertOver(mPresenter, *mAlert);
    // A list or a popup over the screen leaves for it in the same turn of
    // the loop and hands the keyboard back to the page: the alert takes it
    // once that is done.
    QTimer::singleShot(0, mAlert.data(), [alert = mAlert.data()] {
        // The alert is also the timer's context object, so the call is dropped if the alert is
        // destroyed first. The test covers one closed in the meantime but still existing.
        if (alert->isVisible()) {
            alert->setFocus();
        }
    });
}

} // namespace vellumry::navigation
