#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/config/ALCCharacterInfo.h"

// Which characters a body of text uses and how often, so that a language's
// characters can be listed with their Unicode properties. Every list it gives
// is sorted.
class ALCCharacterInventory {
public:
    // Counts every character of the text; a blank text (only characters
    // U+0000 to U+0020) adds nothing.
    void addCharsFromString(std::string_view text);
    // Counts one occurrence of the code point, whose text is given.
    void addChar(int32_t codePoint, std::string_view text);
    // Adds the other inventory's characters and counts; `other` is unchanged.
    void addFromCharacterInventory(const ALCCharacterInventory& other);

    // The texts of all characters, in the order of their UTF-16 forms.
    std::vector<std::string> getAllCharacters() const;
    // The texts of the lower-case characters (Unicode's Lowercase property:
    // the Ll letters and a few more, such as modifier letters), in the same order.
    std::vector<std::string> getLowerCaseCharacters() const;
    // Every entry, by code point.
    std::vector<ALCCharacterInfo> getCharacterInfoList() const;
    bool hasCharacter(int32_t codePoint) const { return mCharacters.contains(codePoint); }

    // The entry of the code point; nullptr when the character was not seen.
    const ALCCharacterInfo* get(int32_t codePoint) const;
    std::size_t size() const { return mCharacters.size(); }
    bool isEmpty() const { return mCharacters.empty(); }
    void clear() { mCharacters.clear(); }

private:
    std::vector<std::string> sortedTexts(bool lowerCaseOnly) const;

    std::unordered_map<int32_t, ALCCharacterInfo> mCharacters;
};
