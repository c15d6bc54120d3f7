#pragma once

#include <string>

namespace vellumry::settings {

// What the settings screen asks of the reading screen when the reader goes
// back to it: pages built afresh for the same book and chapter, and the
// layout direction taken up again.
class SettingsReturnTarget {
public:
    virtual ~SettingsReturnTarget() = default;

    // The page built next for the book and chapter shown opens where the
    // reader is now, at the same verse when it is laid out anew.
    virtual void keepPlace() = 0;
    // The next assignment of the book number prepares its pages afresh.
    virtual void setForceReload(bool forceReload) = 0;
    // False: the next assignment of the book number leaves the chapter to
    // the caller instead of showing the book's first chapter.
    virtual void setInitialChapter(bool setInitialChapter) = 0;
    virtual int bookNumber() const = 0;
    // Makes that book current (also when it already is).
    virtual void setBookNumber(int bookNumber) = 0;
    virtual int chapterNumber() const = 0;
    // Shows that chapter of the current book in a new page.
    virtual void setChapterNumber(int chapterNumber) = 0;
    virtual void applyLayoutDirection() = 0;
};

// What the text size and theme popover asks of the reading screen.
class TextAppearanceTarget {
public:
    virtual ~TextAppearanceTarget() = default;

    // The page shown runs its script that sets the configuration's font size.
    virtual void applyFontSizeToCurrentPage() = 0;
    // Pages that come into view later refresh their size.
    virtual void setFontSizeChanged(bool changed) = 0;
    // Makes the theme current and recolours the reading screen and its page.
    virtual void changeColorTheme(const std::string& theme) = 0;
};

} // namespace vellumry::settings
