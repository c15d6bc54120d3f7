#pragma once

#include "common/utils/Result.h"

#include <vector>

class ALSBook;
class ALSBookCollection;
class ALSChapter;
class ALSDisplayWriter;
class ALSSearchResult;

namespace vellumry::search {
class SearchableChapter;
}

// What a searcher needs of whoever runs it: a writer whose text-cleaning
// operations it uses, the loading of books and chapters, and somewhere to
// send each hit. The searcher calls all of these on its own thread.
class ALSSearchInitiator {
public:
    virtual ~ALSSearchInitiator() = default;

    // One hit, which the initiator may take (move from): the searcher makes
    // it for this call alone. nullptr as each book begins, so that a runner
    // can show progress.
    virtual void onFoundResult(ALSSearchResult* result) = 0;
    virtual ALSDisplayWriter* getDisplayWriter() = 0;
    // Makes sure the book's chapters are loaded; a failure naming the file
    // and the reason when its file could not be read.
    virtual vellumry::Result loadBook(ALSBookCollection& collection, ALSBook& book) = 0;
    // Makes sure the chapter's elements are loaded.
    virtual void loadChapter(ALSBookCollection& collection, ALSBook& book, ALSChapter& chapter) = 0;
    // The searchable text of a book that is not loaded, read straight from
    // its file into `chapters` without making its elements, by an initiator
    // that can; false when it cannot: the book is then loaded and its
    // chapters' elements are searched.
    virtual bool readSearchableText(ALSBookCollection& /*collection*/, ALSBook& /*book*/,
                                    std::vector<vellumry::search::SearchableChapter>& /*chapters*/) {
        return false;
    }
    // A book that was not searched because nothing of it could be read: the
    // failure of its load, or success when its file held no chapter. The
    // search goes on with the next book.
    virtual void onBookNotSearched(const ALSBook& /*book*/, const vellumry::Result& /*why*/) {}
};
