#pragma once

#include "common/config/font/ALCFonts.h"

#include <string>
#include <string_view>

// A font family shown under a display name, with fonts of its own.
class ALCFontGroup {
public:
    // Family name and display name both start as the name.
    explicit ALCFontGroup(std::string_view name) : mFamilyName(name), mDisplayName(name) {}

    const std::string& getFamilyName() const { return mFamilyName; }
    const std::string& getDisplayName() const { return mDisplayName; }
    void setDisplayName(std::string_view displayName) { mDisplayName = displayName; }

    ALCFonts& getFonts() { return mFonts; }
    const ALCFonts& getFonts() const { return mFonts; }

private:
    std::string mFamilyName;
    std::string mDisplayName;
    ALCFonts mFonts;
};
