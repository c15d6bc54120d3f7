#pragma once

#include <QPointer>
#include <QString>

#include <vector>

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
// Every other collection the layout shows beside the book's own (the second
// pane, the further collections of the verse by verse layout) must open its
// same book too: no way leads to a place with a pane, or rows, that have
// nothing to show and say nothing.
class BookOpenCheck {
public:
    // The alert shows over `presenter`; both outlive the check.
    BookOpenCheck(services::AppContext& context, screens::Screen& presenter)
        : mContext(context), mPresenter(presenter) {}
    ~BookOpenCheck();
    BookOpenCheck(const BookOpenCheck&) = delete;
    BookOpenCheck& operator=(const BookOpenCheck&) = delete;

    // Reads the book, and its twins beside it, when they are not read yet;
    // false, with the alert naming the one that cannot be read, when one has
    // nothing to show.
    bool opens(model::Book& book);
    // The book alone, in its own pane: for the place shown again in a new
    // layout, whose second pane says itself what it cannot show.
    bool opensInItsPane(model::Book& book);
    // In the verse by verse layout, tells the reader why the rows of a
    // collection whose same book does not open are missing from the pages of
    // the book: shown again in a new layout, its place may be far from the
    // top of the page, where the rows say it. False when nothing was told.
    bool tellRowsNotOpening(model::Book& book);
    // The book alone, telling nothing: for pages made ahead of the reader.
    static bool opensQuietly(model::Book& book);
    // Of the book and its twins beside it, the first that does not open,
    // telling nothing; none when all open.
    model::Book* bookNotOpening(model::Book& book) const;
    // The same book in each other collection the layout shows beside the
    // book's own, in the layout's order: the second pane's in the two-pane
    // layout, the further collections' in the verse by verse layout; none in
    // the single-pane layout. A collection without the book has none.
    std::vector<model::Book*> booksBeside(const model::Book& book) const;
    // Why the book cannot be opened, naming it, and with `withCollection`
    // its collection too (for a book of a collection beside the first).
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
