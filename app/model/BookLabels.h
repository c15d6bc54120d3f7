#pragma once

#include <cstdint>
#include <string>

class ALSStylesInfo;

namespace vellumry::model {

class Book;
class ScriptureServices;

// What the book pickers and the reading screen's title show of a book: its
// names, its group, its button colours and styles, and the title bar's text.
// Main thread only.
class BookLabels {
public:
    // An opaque colour as 0xAARRGGBB.
    using Colour = uint32_t;

    // `book` owns the labels; `scripture` outlives both.
    BookLabels(const Book& book, ScriptureServices& scripture) : mBook(book), mScripture(scripture) {}
    BookLabels(const BookLabels&) = delete;
    BookLabels& operator=(const BookLabels&) = delete;

    std::string name() const;
    std::string abbreviation() const;
    std::string nameRaw() const;
    std::string abbrevNameRaw() const;
    std::string group() const;
    std::string bookGroupString() const;
    // The book's own styles unless they defer to the collection's.
    const ALSStylesInfo* stylesInfo() const;
    Colour buttonColor() const;
    Colour textColor() const;
    bool showChapterNumber() const;
    std::string appBarTitle() const;

private:
    const Book& mBook;
    ScriptureServices& mScripture;
};

} // namespace vellumry::model
