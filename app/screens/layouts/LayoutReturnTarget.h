#pragma once

namespace vellumry::layouts {

// What the layout configuration screen asks of the reading screen once a new
// layout is applied: the same book and chapter shown again on a page built
// for the new panes, and the layout direction of the new first collection.
class LayoutReturnTarget {
public:
    virtual ~LayoutReturnTarget();

    // The page built next for the book and chapter shown opens where the
    // reader is now, at the same verse in the new layout. Asked before the
    // layout changes.
    virtual void keepPlace() = 0;
    // The next assignment of the book number prepares its pages afresh.
    virtual void setForceReload(bool forceReload) = 0;
    // False: the next assignment of the book number leaves the chapter to
    // the caller instead of showing the book's first chapter.
    virtual void setInitialChapter(bool setInitialChapter) = 0;
    virtual int bookNumber() const = 0;
    // Makes the book at that position of the current collection current.
    virtual void setBookNumber(int bookNumber) = 0;
    virtual int chapterNumber() const = 0;
    // Shows that chapter (0: the introduction) of the current book.
    virtual void setChapterNumber(int chapterNumber) = 0;
    virtual void applyLayoutDirection() = 0;
};

} // namespace vellumry::layouts
