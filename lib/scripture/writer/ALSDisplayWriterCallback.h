#pragma once

class ALSBook;
class ALSBookCollection;
class ALSChapter;

// Loads books and chapters on a display writer's behalf, for the pages that
// need text the caller did not load first (the verses of the other
// collections of the verse-by-verse layout, a search). Whoever owns the
// edition's files implements it; a writer without one loads nothing.
class ALSDisplayWriterCallback {
public:
    virtual ~ALSDisplayWriterCallback() = default;

    virtual void loadBookForWriter(ALSBookCollection* bookCollection, ALSBook* book) = 0;
    virtual void loadChapterForWriter(ALSBookCollection* bookCollection, ALSBook* book, ALSChapter* chapter) = 0;

protected:
    ALSDisplayWriterCallback() = default;
    ALSDisplayWriterCallback(const ALSDisplayWriterCallback&) = default;
    ALSDisplayWriterCallback& operator=(const ALSDisplayWriterCallback&) = default;
};
