#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ALSBook;
class ALSBookCollection;
class ALSChapter;
class ALSDisplayWriter;

namespace vellumry::model {

// What the book model asks of the application's scripture factory: loading
// books and chapters from the edition and writing their pages. The
// application's factory implements it; tests give a small one of their own.
// Every operation takes what it is given as it stands (a null collection is
// allowed where the factory can work without one).
class ScriptureFactory {
public:
    virtual ~ScriptureFactory() = default;

    // Reads the book's text; false when it cannot be read.
    virtual bool loadBook(ALSBookCollection* collection, ALSBook* book) = 0;
    // The same, then every chapter of the book.
    virtual bool loadBookAndAllChapters(ALSBookCollection* collection, ALSBook* book) = 0;
    // The files the book's text is read from (its own file and its first
    // chapter's), to tell when they change; none when it reads no files.
    virtual std::vector<std::string> bookFilePaths(const ALSBook& /*book*/) const { return {}; }
    // Reads the chapter's text when it is still empty (and the same chapter
    // of the other shown collections).
    virtual void loadChapterIfNotAlready(ALSBookCollection* collection, ALSBook* book, int32_t chapterNumber) = 0;
    // The page of a loaded chapter; "" when the book has no such chapter.
    virtual std::string getChapter(ALSDisplayWriter& displayWriter, ALSBook& book, int32_t chapterNumber,
                                   ALSBookCollection* collection) = 0;
    // The introduction's page; "" when the book has none.
    virtual std::string getIntroduction(ALSDisplayWriter& displayWriter, ALSBook& book) = 0;
    // Makes the chapter current in the library; the chapter, or nullptr for
    // the introduction (0) and for a chapter the book does not have.
    virtual ALSChapter* setCurrentChapter(ALSBook& book, int32_t chapterNumber) = 0;
    // A picture book answers for the whole book, any other for the chapter.
    virtual bool hasAudio(const ALSBook* book, const ALSChapter* chapter) = 0;
    virtual bool hasBorder(ALSBook* book, ALSChapter* chapter) = 0;
};

} // namespace vellumry::model
