#pragma once

#include "common/langcodes/ALCLangCodeInfo.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The language-code table, in the order of its lines; several rows may share
// a code.
class ALCLangCodes {
public:
    using const_iterator = std::vector<ALCLangCodeInfo>::const_iterator;

    ALCLangCodes() = default;

    void addLangCode(std::string_view langCode3Letter, std::string_view langCode2Letter, std::string_view langName);

    // The reference name for a code such as "eng", "en-US" or "hi-Latn": its
    // first three characters against the three-letter codes (the last row
    // that matches wins), then, when that finds no name, its first two
    // against the two-letter codes. Case is ignored; "" when nothing matches.
    std::string getLangNameFromCode(std::string_view code) const;

    std::size_t size() const { return mLangCodes.size(); }
    bool empty() const { return mLangCodes.empty(); }
    void clear() { mLangCodes.clear(); }
    const_iterator begin() const { return mLangCodes.begin(); }
    const_iterator end() const { return mLangCodes.end(); }

private:
    std::vector<ALCLangCodeInfo> mLangCodes;
};
