/*
 * Passes a page's reports on to the positions of the book that is current when each one arrives,
 * and reads the reported tops as whole pixels. The current book is asked for anew each time;
 * without one the report is dropped. Bottom edges are not used.
 */
#include "app/model/BookPositionReports.h"

#include "app/model/Book.h"

#include "common/utils/Numbers.h"

#include <cmath>
#include <limits>

namespace vellumry::model {

std::optional<int32_t> readReportedPosition(std::string_view text) {
    std::optional<double> value = numbers::parseDouble(text);
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    const double rounded = std::round(*value);
    // Checked before the cast, because converting a double outside the range of int32_t is
    // undefined behaviour.
    if (rounded < std::numeric_limits<int32_t>::min() || rounded > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(rounded);
}

void BookPositionReports::addVersePositionYTopYBottom(const std::string& id, const std::string& top,
                                                      const std::string&) {
    if (Book* book = mCurrentBook ? mCurrentBook() : nullptr) {
        book->positions().addVersePosition(id, top);
    }
}

void BookPositionReports::addSectionHeadingPositionYTopYBottom(const std::string& id, const std::string& top,
                                                               const std::string&) {
    if (Book* book = mCurrentBook ? mCurrentBook() : nullptr) {
        book->positions().addSectionHeadingPosition(id, top);
    }
}

void BookPositionReports::finishedUpdatingVersePositions() {
    if (Book* book = mCurrentBook ? mCurrentBook() : nullptr) {
        book->positions().finishedUpdatingVersePositions();
    }
}

} // namespace vellumry::model
