#pragma once

#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"

#include <string>
#include <string_view>

namespace vellumry::model::test {

// A book made in memory: `chapters` chapters that each hold a verse, and an
// introduction when asked for.
inline ALSBook& addBook(ALSBookCollection& collection, std::string_view id, std::string_view name,
                        std::string_view abbreviation, int32_t chapters, bool withIntroduction,
                        std::string_view group = "") {
    ALSBook& book = collection.addBook(id);
    book.setName(name);
    book.setAbbrevName(abbreviation);
    book.setGroup(group);
    book.setChapterCount(chapters);
    if (withIntroduction) {
        book.getIntroduction().addElement("ip", "", "About the book.");
    }
    for (int32_t number = 1; number <= chapters; ++number) {
        ALSChapter& chapter = book.getOrAddChapter(number);
        chapter.addElement("c", "", std::to_string(number));
        chapter.addElement("v", "", "1");
        chapter.addElement("p", "", "Text.");
    }
    return book;
}

} // namespace vellumry::model::test
