#pragma once

#include "common/writer/ALCXmlWriter.h"

#include <string>
#include <string_view>

class ALCFeatures;
class ALCTranslations;
class ALSContents;
class ALSContentsItem;
class ALSContentsScreen;

// Writes a contents menu as a contents file, the form ALSContentsParser
// reads back: the menu's title and settings, every tile, then every screen,
// so that the screens' tile references meet tiles already read.
class ALSContentsWriter : public ALCXmlWriter {
public:
    // The menu must outlive the writer.
    explicit ALSContentsWriter(const ALSContents& contents) : mContents(contents) {}

    // The whole file, every line ending with CR LF.
    std::string getContentsXml();

private:
    void writeItem(const ALSContentsItem& item);
    void writeScreen(const ALSContentsScreen& screen);
    // One element per translation, with its language as "lang".
    void writeTranslations(int32_t level, std::string_view element, const ALCTranslations& translations,
                           bool skipBlank);
    void writeFeatures(int32_t level, const ALCFeatures& features);

    const ALSContents& mContents;
};
