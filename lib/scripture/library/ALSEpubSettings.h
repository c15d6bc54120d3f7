#pragma once

#include <optional>
#include <string>
#include <string_view>

// What an EPUB export of a book collection or a book takes from the app
// definition.
class ALSEpubSettings {
public:
    ALSEpubSettings() = default;

    const std::optional<std::string>& getCoverImageFilename() const { return mCoverImageFilename; }
    void setCoverImageFilename(std::string_view filename) { mCoverImageFilename = std::string(filename); }
    void clear() { mCoverImageFilename.reset(); }

private:
    std::optional<std::string> mCoverImageFilename;
};
