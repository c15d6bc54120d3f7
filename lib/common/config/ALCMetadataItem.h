#pragma once

#include <optional>
#include <string>
#include <string_view>

// One named text about a publication (a copyright or licence line, a
// copy-and-share message), in a language or without one.
class ALCMetadataItem {
public:
    ALCMetadataItem(std::string_view name, std::string_view content);
    ALCMetadataItem(std::string_view name, std::optional<std::string_view> language, std::string_view content);

    const std::string& getName() const { return mName; }
    void setName(std::string_view name) { mName = name; }
    // None for an item without language, which differs from an empty language.
    const std::optional<std::string>& getLanguage() const { return mLanguage; }
    void setLanguage(std::optional<std::string_view> language);
    // The language is present and not blank.
    bool hasLanguage() const;
    const std::string& getContent() const { return mContent; }
    void setContent(std::string_view content) { mContent = content; }

private:
    std::string mName;
    std::optional<std::string> mLanguage;
    std::string mContent;
};
