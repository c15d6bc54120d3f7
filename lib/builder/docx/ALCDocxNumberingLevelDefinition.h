#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// One level of an abstract numbering definition.
class ALCDocxNumberingLevelDefinition {
public:
    explicit ALCDocxNumberingLevelDefinition(int32_t level) : mLevel(level) {}

    int32_t getLevel() const { return mLevel; }
    void setLevel(int32_t level) { mLevel = level; }
    int32_t getStart() const { return mStart; }
    void setStart(int32_t start) { mStart = start; }
    const std::string& getNumFormat() const { return mNumFormat; }
    void setNumFormat(std::string_view format) { mNumFormat = format; }
    // Every format but exactly "bullet" and "none" counts (the empty one too).
    bool isOrderedFormat() const { return mNumFormat != "bullet" && mNumFormat != "none"; }

private:
    int32_t mLevel;
    int32_t mStart = 1;
    std::string mNumFormat;
};
