#pragma once

#include "common/writer/ALCBaseWriter.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ALSAppLibrary;
class ALSBook;
class ALSBookCollection;
class ALSContents;
class ALSContentsItem;
class ALSContentsScreen;

// Writes the page of one contents screen: a column of tiles, each a link
// with its picture, title, subtitle and, for a link into the Scripture, the
// reference in words. A tile links to "I-" and its position on the screen,
// which the page's link handler turns back into the tile.
//
// The page is loaded with the assets folder as its base address, so picture
// paths are relative to it. The tiles' texts keep the inline formatting the
// menu gives them and no other markup, their picture names are attribute
// values, and whatever would load from outside the assets folder is taken
// out of the page. The page runs no script: a pressed tile takes the touch
// colour by a style rule.
class ALSContentsDisplayWriter : public ALCBaseWriter {
public:
    static constexpr std::string_view TOUCH_COLOR_NAME = "ContentsItemTouchColor";

    ALSContentsDisplayWriter(ALSAppLibrary& library, ALCExportType exportType);

    // The whole page; each call starts a new page.
    std::string getHtmlForContentsScreen(const ALSContentsScreen& screen);

    // The file names of the illustrations folder of the assets; until they
    // are given, picture names are never prefixed.
    void setIllustrationFilenames(std::vector<std::string> filenames) { mIllustrationFilenames = std::move(filenames); }

    // The picture's path from the page: the illustrations folder and the
    // name, the name taking the collection's and book's prefix when the
    // illustrations hold a picture of that prefixed name.
    std::string getFullImageFilename(std::string_view imageFilename, const ALSBookCollection* collection,
                                     const ALSBook* book) const;

    // Every "~" becomes the writer's non-breaking space.
    std::string formatText(std::string_view text) const;

    ALSContents& getContents() const;

    // The steps of the page's head.
    void writeHead(const ALSContentsScreen& screen);
    void writeStyles();
    void writeCssElements();

private:
    void writeItem(const ALSContentsItem& item, std::size_t position, bool showTitles, bool showSubtitles,
                   bool showReferences);

    ALSAppLibrary* mLibrary;
    std::optional<std::vector<std::string>> mIllustrationFilenames;
};
