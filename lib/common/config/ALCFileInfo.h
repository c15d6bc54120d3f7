#pragma once

#include "common/config/ALCFileType.h"

#include <optional>
#include <string>
#include <string_view>

// A file that the app definition names, with the index under which it
// belongs (for a book's HTML file, the chapter it fills) and, once read, its
// text. Every field is absent until set.
class ALCFileInfo {
public:
    ALCFileInfo() = default;

    const std::optional<std::string>& getFilename() const { return mFilename; }
    void setFilename(std::string_view filename) { mFilename = std::string(filename); }

    // Absent until the file has been read.
    const std::optional<std::string>& getContents() const { return mContents; }
    void setContents(std::string_view contents) { mContents = std::string(contents); }
    void clearContents() { mContents.reset(); }
    bool hasContents() const;

    ALCFileType getFileType() const;
    bool isAudio() const;
    bool isImage() const;

    const std::optional<std::string>& getIndex() const { return mIndex; }
    void setIndex(std::string_view index) { mIndex = std::string(index); }
    bool hasIndex() const;

private:
    std::optional<std::string> mFilename;
    std::optional<std::string> mContents;
    std::optional<std::string> mIndex;
};
