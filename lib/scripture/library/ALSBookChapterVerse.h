#pragma once

#include "scripture/library/ALSBookChapter.h"

#include <optional>
#include <string>
#include <utility>

// A book chapter record with a verse number or range as written.
class ALSBookChapterVerse : public ALSBookChapter {
public:
    ALSBookChapterVerse() = default;

    const std::optional<std::string>& getVerse() const { return mVerse; }
    void setVerse(std::optional<std::string> verse) { mVerse = std::move(verse); }
    // True once a verse text is set, even an empty one.
    bool hasVerse() const { return mVerse.has_value(); }

private:
    std::optional<std::string> mVerse;
};
