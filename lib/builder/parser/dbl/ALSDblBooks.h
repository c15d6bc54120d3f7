#pragma once

#include "builder/parser/dbl/ALSDblBook.h"
#include "common/utils/OwnedList.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Book names by book code, in the order the books were added. The same code
// may be added twice; lookups find the first.
class ALSDblBooks {
public:
    ALSDblBooks() = default;

    ALSDblBook& addBook(std::optional<std::string> code) { return mBooks.emplace(std::move(code)); }
    // Codes compare exactly ("gen" does not find "GEN"); nullptr when none.
    const ALSDblBook* getBook(std::string_view code) const {
        return mBooks.findFirst([code](const ALSDblBook& book) { return book.getCode() == code; });
    }

    std::size_t size() const { return mBooks.size(); }
    bool empty() const { return mBooks.empty(); }
    auto begin() const { return mBooks.begin(); }
    auto end() const { return mBooks.end(); }

private:
    vellumry::OwnedList<ALSDblBook> mBooks;
};
