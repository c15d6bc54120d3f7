/*
 * Splits UTF-8 text into code points and keeps one counted entry for each distinct one in a hash
 * map. Text and single characters both pass through addChar, while a merge works on the entries
 * directly. The map has no useful order, so the list methods copy and sort what they return.
 */
#include "common/config/ALCCharacterInventory.h"

#include <algorithm>
#include <limits>

#include <unicode/uchar.h>

#include "common/utils/ALCStringUtils.h"
#include "common/utils/Utf8.h"

void ALCCharacterInventory::addCharsFromString(std::string_view text) {
    // Only a wholly blank text is skipped; in "a b" the space is counted like the letters.
    if (ALCStringUtils::isBlank(text)) {
        return;
    }
    static const std::string kReplacement = vellumry::utf8::encode(vellumry::utf8::kReplacementCharacter);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        // The call moves pos past the character, so start to pos spans exactly its bytes.
        const char32_t codePoint = vellumry::utf8::next(text, pos);
        std::string_view character = text.substr(start, pos - start);
        if (codePoint == vellumry::utf8::kReplacementCharacter) {
            // A broken byte sequence is counted as the replacement character.
            character = kReplacement;
        }
        addChar(static_cast<int32_t>(codePoint), character);
    }
}

void ALCCharacterInventory::addChar(int32_t codePoint, std::string_view text) {
    const auto found = mCharacters.find(codePoint);
    if (found != mCharacters.end()) {
        found->second.incCount();
    } else {
        // The text of the first occurrence stays; later ones only raise the count.
        mCharacters.emplace(codePoint, ALCCharacterInfo(codePoint, text));
    }
}

void ALCCharacterInventory::addFromCharacterInventory(const ALCCharacterInventory& other) {
    // Only counts change for code points both hold, so merging an inventory
    // into itself is safe and doubles every count.
    for (const auto& [codePoint, theirs] : other.mCharacters) {
        const auto found = mCharacters.find(codePoint);
        if (found != mCharacters.end()) {
            // Added in 64 bits, as two int32_t counts can exceed the range: 2147483647 plus 1 is
            // held at 2147483647.
            const int64_t sum = int64_t{found->second.getCount()} + theirs.getCount();
            found->second.setCount(static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max())));
        } else {
            ALCCharacterInfo info(theirs.getCodePoint(), theirs.getChar());
            info.setCount(theirs.getCount());
            mCharacters.emplace(codePoint, std::move(info));
        }
    }
}

std::vector<std::string> ALCCharacterInventory::getAllCharacters() const {
    return sortedTexts(false);
}

std::vector<std::string> ALCCharacterInventory::getLowerCaseCharacters() const {
    return sortedTexts(true);
}

std::vector<std::string> ALCCharacterInventory::sortedTexts(bool lowerCaseOnly) const {
    std::vector<std::string> texts;
    texts.reserve(mCharacters.size());
    for (const auto& [codePoint, info] : mCharacters) {
        // Wider than ALCCharacterInfo::isLowerCase: U+02B0, a modifier letter, passes here but is
        // not Ll.
        if (!lowerCaseOnly || u_hasBinaryProperty(codePoint, UCHAR_LOWERCASE)) {
            texts.push_back(info.getChar());
        }
    }
    // In UTF-16 order U+1F600, which begins with the surrogate D83D, comes before U+FF01; by code
    // point it comes after.
    std::sort(texts.begin(), texts.end(),
              [](const std::string& a, const std::string& b) { return vellumry::utf8::compareAsUtf16(a, b) < 0; });
    return texts;
}

std::vector<ALCCharacterInfo> ALCCharacterInventory::getCharacterInfoList() const {
    std::vector<ALCCharacterInfo> list;
    list.reserve(mCharacters.size());
    for (const auto& [codePoint, info] : mCharacters) {
        list.push_back(info);
    }
    std::sort(list.begin(), list.end(), [](const ALCCharacterInfo& a, const ALCCharacterInfo& b) {
        return a.getCodePoint() < b.getCodePoint();
    });
    return list;
}

const ALCCharacterInfo* ALCCharacterInventory::get(int32_t codePoint) const {
    const auto found = mCharacters.find(codePoint);
    // The pointer outlives later additions, since a rehash does not move the map's elements, but
    // it does not outlive clear().
    return found != mCharacters.end() ? &found->second : nullptr;
}
