#pragma once

#include <QPointer>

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
class BookOpenCheck {
public:
    // The alert shows over `presenter`; both outlive the check.
    BookOpenCheck(services::AppContext& context, screens::Screen& presenter)
        : mContext(context), mPresenter(presenter) {}
    ~BookOpenCheck();
    BookOpenCheck(const BookOpenCheck&) = delete;
    BookOpenCheck& operator=(const BookOpenCheck&) = delete;

    // Reads the book when it is not read yet; false, with the alert shown,
    // when it has nothing to show.
    bool opens(model::Book& book);
    // The same, telling nothing: for pages made ahead of the reader.
    static bool opensQuietly(model::Book& book);
    // Why the book checked last cannot open, while that is shown.
    screens::alerts::AlertController* alert() const;

private:
    void tell(const model::Book& book);

    services::AppContext& mContext;
    screens::Screen& mPresenter;
    QPointer<screens::alerts::AlertController> mAlert;
};

} // namespace vellumry::navigation
