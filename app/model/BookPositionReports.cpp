#include "app/model/BookPositionReports.h"

#include "app/model/Book.h"

namespace vellumry::model {

void BookPositionReports::addVersePositionYTopYBottom(const std::string& id, const std::string& top,
                                                      const std::string&) {
    if (Book* book = mCurrentBook ? mCurrentBook() : nullptr) {
        book->addVersePosition(id, top);
    }
}

void BookPositionReports::addSectionHeadingPositionYTopYBottom(const std::string& id, const std::string& top,
                                                               const std::string&) {
    if (Book* book = mCurrentBook ? mCurrentBook() : nullptr) {
        book->addSectionHeadingPosition(id, top);
    }
}

void BookPositionReports::finishedUpdatingVersePositions() {
    if (Book* book = mCurrentBook ? mCurrentBook() : nullptr) {
        book->finishedUpdatingVersePositions();
    }
}

} // namespace vellumry::model
