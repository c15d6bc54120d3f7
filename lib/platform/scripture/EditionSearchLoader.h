#pragma once

#include "platform/scripture/SearchBookLoader.h"

namespace vellumry {
class Edition;
}

// Reads books and chapters of an edition into the edition's own library,
// for a search that has that library to itself. Only books of SFM text are
// read; a file that cannot be read leaves the book or chapter empty.
class EditionSearchLoader : public SearchBookLoader {
public:
    explicit EditionSearchLoader(vellumry::Edition& edition) : mEdition(&edition) {}

    vellumry::Result loadBookIfNotAlready(ALSBookCollection& collection, ALSBook& book) override;
    // The edition's library shows only the collection searched, so there are
    // no other collections to read.
    void loadChapterIfNotAlready(ALSBookCollection& collection, ALSBook& book, ALSChapter& chapter,
                                 bool otherCollections) override;
    // The book's whole file read for the search alone, when it holds its
    // chapters (see searchableChaptersOfBook); false otherwise, and when the
    // file cannot be read, which loading the book then reports.
    bool readSearchableText(ALSBookCollection& collection, ALSBook& book,
                            std::vector<vellumry::search::SearchableChapter>& chapters) override;

private:
    vellumry::Edition* mEdition;
};
