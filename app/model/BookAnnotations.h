#pragma once

#include "scripture/library/ALSReference.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

class ALSAnnotation;
class ALSAnnotations;
class ALSSelectedTextItem;
class ALSSelectedTextItems;

namespace vellumry::model {

class Book;
class ScriptureServices;

// The reader's highlights, bookmarks and notes in a book's current chapter.
// Saving them is the caller's next step. Main thread only.
class BookAnnotations {
public:
    // `book` owns the annotations; `scripture` outlives both.
    BookAnnotations(Book& book, ScriptureServices& scripture) : mBook(book), mScripture(scripture) {}
    BookAnnotations(const BookAnnotations&) = delete;
    BookAnnotations& operator=(const BookAnnotations&) = delete;

    // `color` is the pen's number as decimal text; other text adds nothing.
    void addHighlight(ALSSelectedTextItems& items, std::string_view color);
    void removeHighlight(const ALSSelectedTextItems& items);
    std::optional<ALSAnnotations> bookmarks(std::string_view id) const;
    // The bookmark's index in the chapter's link list; -1 when none is added.
    int32_t addBookmark(ALSSelectedTextItem& item, ALSSelectedTextItems& items);
    void removeAnnotation(std::string_view id);
    // The note added; nullptr without a current chapter.
    std::shared_ptr<ALSAnnotation> addNote(ALSSelectedTextItem& item, std::string_view text);
    // Takes that very note out of the current chapter again.
    void removeNote(const ALSAnnotation& note);
    // The place a note on that verse of the current chapter goes to; none
    // without a current chapter.
    std::optional<ALSReference> noteReference(const ALSSelectedTextItem& item) const;

private:
    Book& mBook;
    ScriptureServices& mScripture;
};

} // namespace vellumry::model
