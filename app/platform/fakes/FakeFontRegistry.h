#pragma once

#include "app/platform/FontRegistry.h"

#include <map>
#include <string>

namespace vellumry::platform {

// A font registry for tests: the files it knows are fonts whose family is the
// name it was given; it counts how often a file was read.
class FakeFontRegistry final : public FontRegistry {
public:
    void addFontFile(std::string fileName, std::string family) { mFonts[std::move(fileName)] = std::move(family); }
    int reads() const { return mReads; }

protected:
    std::string loadFont(std::string_view fileName) override {
        ++mReads;
        const auto found = mFonts.find(std::string(fileName));
        return found != mFonts.end() ? found->second : std::string();
    }

private:
    std::map<std::string, std::string> mFonts;
    int mReads = 0;
};

} // namespace vellumry::platform
