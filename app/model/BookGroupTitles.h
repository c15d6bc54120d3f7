#pragma once

#include <string>
#include <string_view>

class ALSBook;
class ALSDisplayWriter;

namespace vellumry::model {

// What a book collection asks of its link dispatcher while it builds its book
// groups. The application's dispatcher implements it; tests give a small one.
class BookGroupTitles {
public:
    virtual ~BookGroupTitles() = default;

    // Called once after the dispatcher is made.
    virtual void initBookPopup() = 0;
    // Forgets the group of the books asked about so far.
    virtual void setCurrentBookGroup(std::string_view group) = 0;
    // A non-empty title exactly when the book begins a run of a new,
    // non-blank group and titles are wanted; "" otherwise.
    virtual std::string getBookGroupString(const ALSBook& book, bool listingGroups) = 0;
    virtual void replaceDisplayWriter(ALSDisplayWriter& displayWriter) = 0;
};

} // namespace vellumry::model
