#pragma once

#include <QPointer>
#include <QString>

namespace vellumry::model {
class Book;
}

namespace vellumry::screens {
class Screen;
}

namespace vellumry::screens::alerts {
class AlertController;
}

namespace vellumry::services {
class AppContext;
}

namespace vellumry::navigation {

// Whether a book can be opened, and the reader told which book and why when
// it cannot: the one check on every way to a book (the book picker, the
// reading screen's moves and page turns, and the lists and links that lead
// to a place), made before anything of the place changes. A book opens when
// it has a chapter or an introduction to show once it is read; a book whose
// file is missing, empty, a folder or holds no text it can read does not.
// In the two-pane layout the same book of the second pane's collection must
// open too: no way leads to a place with a pane that has nothing to show.
class BookOpenCheck {
public:
    // The alert shows over `presenter`; both outlive the check.
    BookOpenCheck(services::AppContext& context, screens::Screen& presenter)
        : mContext(context), mPresenter(presenter) {}
    ~BookOpenCheck();
    BookOpenCheck(const BookOpenCheck&) = delete;
    BookOpenCheck& operator=(const BookOpenCheck&) = delete;

    // Reads the book, and its twin in the second pane, when they are not
    // read yet; false, with the alert naming the one that cannot be read,
    // when either has nothing to show.
    bool opens(model::Book& book);
    // The book alone, in its own pane: for the place shown again in a new
    // layout, whose second pane says itself what it cannot show.
    bool opensInItsPane(model::Book& book);
    // The book alone, telling nothing: for pages made ahead of the reader.
    static bool opensQuietly(model::Book& book);
    // Of the book and its twin in the second pane, the one that does not
    // open, telling nothing; none when both open.
    model::Book* bookNotOpening(model::Book& book);
    // The same book in the second pane of the two-pane layout; none in any
    // other layout, or when that pane shows the book's own collection or one
    // without the book.
    model::Book* secondPaneBook(const model::Book& book);
    // Why the book cannot be opened, naming it, and with `withCollection`
    // its collection too (for the second pane's book).
    static QString whyNotOpened(const model::Book& book, bool withCollection);
    // Tells the reader over the screen, as a failed check does.
    void tell(const QString& message);
    // Why the book checked last cannot open, while that is shown.
    screens::alerts::AlertController* alert() const;

private:
    services::AppContext& mContext;
    screens::Screen& mPresenter;
    QPointer<screens::alerts::AlertController> mAlert;
};

} // namespace vellumry::navigation
