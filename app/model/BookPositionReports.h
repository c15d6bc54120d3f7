#pragma once

#include "app/platform/ScriptingEngineExports.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vellumry::model {

class Book;

// A number a page script reported as text: a decimal number, possibly with a
// sign and a fraction ("120.5", "-5"), rounded to whole page pixels; none
// when the text is no finite number that fits ("", "12a", "3+1").
std::optional<int32_t> readReportedPosition(std::string_view text);

// Hands a pane's position reports to the book its collection shows now (the
// page reports to whichever book is current when the report arrives). The
// other bridge calls are not about positions and are left to the page screen.
class BookPositionReports final : public platform::ScriptingEngineExports {
public:
    // Answers the current book of the pane's collection; none drops reports.
    using CurrentBook = std::function<Book*()>;

    explicit BookPositionReports(CurrentBook currentBook) : mCurrentBook(std::move(currentBook)) {}

    void addVersePositionYTopYBottom(const std::string& id, const std::string& top,
                                     const std::string& bottom) override;
    void addSectionHeadingPositionYTopYBottom(const std::string& id, const std::string& top,
                                              const std::string& bottom) override;
    void finishedUpdatingVersePositions() override;
    void returnElementBottom(const std::string&) override {}
    void addSelectedText(const std::string&) override {}
    void removeSelectedText(const std::string&) override {}

private:
    CurrentBook mCurrentBook;
};

} // namespace vellumry::model
