#pragma once

#include "common/config/style/ALCStyle.h"
#include "common/writer/ALCBaseWriter.h"

#include <cstdint>
#include <string>
#include <string_view>

class ALSAppLibrary;
class ALSBook;
class ALSBookCollection;
class ALSConfig;

// Writes the two small pages of a host that draws its book and chapter
// selectors as web pages: the app bar (the book's name and chapter number,
// each with a drop-down arrow) and the book selector (every book of a
// collection as a grid of buttons or as a list, optionally under group
// titles), and reports the size the book selector needs.
//
// The pages link to "B" (the book), "C" (the chapter) and "B-" with a book's
// index in its collection; the host acts on them. Sizes are whole device
// pixels, the same numbers as CSS pixels inside the page.
class ALSSelectorDisplayWriter : public ALCBaseWriter {
public:
    static constexpr int32_t DEFAULT_BUTTON_WIDTH = 50;
    static constexpr int32_t DEFAULT_BUTTON_HEIGHT = 50;
    // On every side of each button; also the table's border.
    static constexpr int32_t BUTTON_SPACING = 2;
    static constexpr int32_t TABLE_BORDER = 4;
    static constexpr int32_t GRID_BUTTON_PADDING = 3;
    static constexpr int32_t LIST_BUTTON_PADDING = 6;
    // Taken from the maximum width for the page's own margins.
    static constexpr int32_t MARGIN = 20;
    static constexpr int32_t START_HEIGHT = 48;

    // The flags come from the edition's features and stay as they are. The
    // library must outlive the writer.
    explicit ALSSelectorDisplayWriter(ALSAppLibrary& library);

    std::string getHtmlForAppBarBookAndChapter(ALSBookCollection& bookCollection, ALSBook& book,
                                               std::string_view chapterText);
    std::string getHtmlForBookSelector(ALSBookCollection& bookCollection, int32_t maxWidth);
    // The size the last book selector needs.
    int32_t getUsedWidthDp() const { return mUsedWidth; }
    int32_t getUsedHeightDp() const { return mUsedHeight; }

    void writeCssElementsForAppBar(ALSBookCollection& bookCollection, ALSBook& book);
    void writeCssElementsForPopup(ALSBookCollection& bookCollection);
    void addBooks(ALSBookCollection& bookCollection);

    static std::string_view getDropDownArrowFilename() { return "ic_arrow_drop_down_24_white.png"; }
    // The configuration's run-time "layout-direction" is 1.
    bool isAppLayoutDirectionRtl() const;
    // Every "sp" unit after a number becomes "px" ("14sp" gives "14px");
    // property names that hold the letters ("letter-spacing") stay as they are.
    static std::string spToPx(std::string_view text);
    ALCStyle getBookButtonStyle(const ALSBookCollection& bookCollection) const;
    // The first digits of the property's value; the default when that is
    // below 1 or there is no value.
    static int32_t getButtonDimensionInPixels(const ALCStyle& style, std::string_view property, int32_t defaultValue);
    // The interface text of the book's group; "" for a book without one.
    std::string getGroupDisplayName(const ALSBook& book) const;
    bool isBookShown(const ALSBook& book) const;
    static std::string addButtonToRow(std::string_view row, std::string_view button, bool rtl);
    static std::string addEmptyButtonToRow(std::string_view row, bool rtl) {
        return addButtonToRow(row, "<td></td>", rtl);
    }

    bool isShowGlossary() const { return mShowGlossary; }
    bool isShowBookGroups() const { return mShowBookGroups; }
    bool isBookList() const { return mIsBookList; }
    int32_t getMaxWidth() const { return mMaxWidth; }

private:
    ALSConfig& getConfig() const;
    // Page start to the style element's start tag.
    void startPageWithStyle();
    void writeFontFaces();
    // Declarations in one line, colour names resolved for the current theme.
    std::string resolvedDeclarations(const ALCStyle& style) const;

    ALSAppLibrary* mLibrary;
    bool mShowGlossary = false;
    bool mShowBookGroups = false;
    bool mIsBookList = true;
    int32_t mMaxWidth = 0;
    int32_t mUsedWidth = 0;
    int32_t mUsedHeight = 0;
};
