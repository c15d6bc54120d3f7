#pragma once

#include "app/model/UnreadableBooks.h"

class ALSBook;
class ALSDisplayWriter;

namespace vellumry::model {

class Book;
class BookCollection;
class ScriptureServices;

// Reads a collection's books with the reader's annotations of their
// chapters, and parses the collection's glossary once. A book found with
// nothing to show is read again only once its files change. Main thread
// only.
class BookLoading {
public:
    // `collection` owns the loading; `scripture` outlives both.
    BookLoading(const BookCollection& collection, ScriptureServices& scripture)
        : mCollection(collection), mScripture(scripture) {}
    BookLoading(const BookLoading&) = delete;
    BookLoading& operator=(const BookLoading&) = delete;

    bool loadBook(ALSBook* book);
    bool loadBook(Book* book);
    bool loadBookAndAllChapters(ALSBook* book);
    // Reads the book unless it is read; its annotations are read either way.
    // False when the book has no chapter nor introduction to show even then
    // (its file is missing or cannot be read).
    bool ensureBookLoaded(Book& book);
    // Only the first call parses.
    void parseGlossary(ALSDisplayWriter& displayWriter);

private:
    bool read(ALSBook& book, bool allChapters);
    void loadAnnotations(ALSBook& book);

    const BookCollection& mCollection;
    ScriptureServices& mScripture;
    bool mGlossaryParsed = false;
    UnreadableBooks mUnreadable;
};

} // namespace vellumry::model
