#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

class ALSBook;

namespace vellumry {
class Edition;
}

namespace vellumry::test {

// A book's chapter pages by chapter number.
using ChapterPages = std::map<int32_t, std::string>;

struct WrittenBook {
    // Null when the first collection has no such book or it did not load.
    ALSBook* book = nullptr;
    ChapterPages pages;
};

// Loads the book of that id in the edition's first collection and writes the
// page of each of its chapters that has elements, with a writer of its own,
// as a screen of the application does.
WrittenBook loadAndWriteBook(Edition& edition, std::string_view bookId);

} // namespace vellumry::test
