#pragma once

#include "common/utils/Result.h"

#include <vector>

class ALSBook;
class ALSBookCollection;
class ALSChapter;

namespace vellumry::search {
class SearchableChapter;
}

// How a search task has books and chapters read: the part of the scripture
// factory it needs. The application's factory can serve it directly; until
// then, and for a search worker that reads an edition into a library of its
// own, EditionSearchLoader does.
class SearchBookLoader {
public:
    virtual ~SearchBookLoader() = default;
    // Reads the book unless it is loaded; a failure naming the file and the
    // reason when its file cannot be read.
    virtual vellumry::Result loadBookIfNotAlready(ALSBookCollection& collection, ALSBook& book) = 0;
    // Reads the chapter's own file when the chapter is still empty; with the
    // flag, also the same chapter of the other shown collections.
    virtual void loadChapterIfNotAlready(ALSBookCollection& collection, ALSBook& book, ALSChapter& chapter,
                                         bool otherCollections) = 0;
    // The searchable text of a book that is not loaded, read straight from
    // its file without making its elements; false when the loader cannot.
    virtual bool readSearchableText(ALSBookCollection& /*collection*/, ALSBook& /*book*/,
                                    std::vector<vellumry::search::SearchableChapter>& /*chapters*/) {
        return false;
    }
};
