#pragma once

#include <cstdint>

class ALSBook;
class ALSBookCollection;
class ALSChapter;

// Points at a book collection, one of its books and one of its chapters (or
// the book's introduction), which the library owns. The index is a cursor
// into the chapter's elements that the record's user moves as it walks the
// chapter.
class ALSBookChapter {
public:
    ALSBookChapter() = default;
    ALSBookChapter(ALSBookCollection* bookCollection, ALSBook* book, ALSChapter* chapter)
        : mBookCollection(bookCollection), mBook(book), mChapter(chapter) {}

    ALSBookCollection* getBookCollection() const { return mBookCollection; }
    void setBookCollection(ALSBookCollection* bookCollection) { mBookCollection = bookCollection; }
    bool hasBookCollection() const { return mBookCollection != nullptr; }

    ALSBook* getBook() const { return mBook; }
    void setBook(ALSBook* book) { mBook = book; }
    bool hasBook() const { return mBook != nullptr; }

    ALSChapter* getChapter() const { return mChapter; }
    void setChapter(ALSChapter* chapter) { mChapter = chapter; }
    bool hasChapter() const { return mChapter != nullptr; }

    int32_t getIndex() const { return mIndex; }
    void setIndex(int32_t index) { mIndex = index; }

private:
    ALSBookCollection* mBookCollection = nullptr;
    ALSBook* mBook = nullptr;
    ALSChapter* mChapter = nullptr;
    int32_t mIndex = 0;
};
