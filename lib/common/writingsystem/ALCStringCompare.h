#pragma once

#include <string_view>

class ALCWritingSystem;

// Orders texts of one writing system: its ignore characters are removed from
// both texts, then the rest compares code unit by code unit. Texts that differ
// only in ignore characters sort together. Usable as the comparison of a
// standard sort.
class ALCStringCompare {
public:
    // The writing system must outlive the comparer.
    explicit ALCStringCompare(const ALCWritingSystem& writingSystem) : mWritingSystem(&writingSystem) {}

    // -1, 0 or 1.
    int compare(std::string_view a, std::string_view b) const;
    bool operator()(std::string_view a, std::string_view b) const { return compare(a, b) < 0; }

private:
    const ALCWritingSystem* mWritingSystem;
};
