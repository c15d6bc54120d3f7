/*
 * Keeps the data of one language and derives texts, defaults and sort order from it. Alphabet,
 * ignore characters and input buttons share one pair of helpers that turn text into items and
 * back. Sorting goes through ALCStringCompare, which calls back into removeIgnoreChars and compare
 * here, so new ignore characters change the order of a later sort. Asking for the alphabet or the
 * font family may store a default, which is why those getters are not const. Locale data can fill
 * in names and the sort method afterwards.
 */
#include "common/writingsystem/ALCWritingSystem.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/ldml/ALCLdml.h"
#include "common/ldml/LdmlSortRules.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextCompare.h"
#include "common/utils/TextHelpers.h"
#include "common/utils/Utf8.h"
#include "common/writingsystem/ALCStringCompare.h"

namespace {

// An alphabet is one text with its items separated by spaces, the form setAlphabet reads.
struct DefaultAlphabet {
    std::string_view code;
    std::string_view alphabet;
};

// Tried in order; the whole code must match.
constexpr std::array<DefaultAlphabet, 8> kDefaultAlphabets{{
    {"en", ALCWritingSystem::ALPHABET_ENGLISH},
    {"fr", ALCWritingSystem::ALPHABET_FRENCH},
    {"es", ALCWritingSystem::ALPHABET_SPANISH},
    {"de", ALCWritingSystem::ALPHABET_GERMAN},
    {"pt", ALCWritingSystem::ALPHABET_PORTUGUESE},
    {"id", ALCWritingSystem::ALPHABET_INDONESIAN},
    {"bm", ALCWritingSystem::ALPHABET_BAMBARA},
    {"bam", ALCWritingSystem::ALPHABET_BAMBARA},
}};

// Trims, folds runs of spaces into one and cuts at the spaces; an empty text
// gives no items.
std::vector<std::string> itemsFromText(std::string_view text) {
    // The ends are trimmed before the cut, so no empty item arises there: "  a   b " becomes "a b"
    // and then two items.
    const std::string collapsed = ALCStringUtils::removeDoubleSpaces(vellumry::text::trimBlanks(text));
    std::vector<std::string> items;
    if (collapsed.empty()) {
        return items;
    }
    for (const auto& item : ALCStringUtils::split(collapsed, ' ')) {
        items.emplace_back(vellumry::text::trimBlanks(item));
    }
    return items;
}

std::string textFromItems(const std::vector<std::string>& items) {
    return ALCStringUtils::joinStrings(items, " ");
}

std::vector<std::string> codeParts(std::string_view code) {
    return ALCStringUtils::split(code, '-');
}

} // namespace

// The audio flag is worked out from the code here only; setCode leaves it as it is.
ALCWritingSystem::ALCWritingSystem(std::string_view code)
    : mCode(code), mIsAudio(code.find("-audio") != std::string_view::npos) {
    setIgnoreChars(DEFAULT_IGNORE_CHARS);
}

std::string ALCWritingSystem::getCodeForLocale() const {
    const auto parts = codeParts(mCode);
    if (parts.empty()) {
        return {};
    }
    // A second part of four characters is a script subtag.
    if (parts.size() >= 2 && vellumry::utf8::codePointCount(parts[1]) == 4) {
        return parts[0] + "-" + parts[1];
    }
    return parts[0];
}

std::string ALCWritingSystem::getFirstPartOfCode() const {
    const auto parts = codeParts(mCode);
    return parts.empty() ? std::string() : parts[0];
}

std::string ALCWritingSystem::getFirstNameAndCode() const {
    const std::string firstName = mNames.getFirstText();
    if (ALCStringUtils::isBlank(firstName)) {
        return mCode;
    }
    return firstName + " [" + mCode + "]";
}

void ALCWritingSystem::addType(ALCWritingSystemType type) {
    mTypes.insert(type);
    // The test looks at all roles after the insertion, so a further role added to a gloss writing
    // system leaves the flag alone. Nothing here sets it again: starting from true, GLOSS then
    // VERNACULAR keeps it true, while VERNACULAR then GLOSS leaves it false.
    if (!isGloss()) {
        mIndexed = false;
    }
}

void ALCWritingSystem::setType(ALCWritingSystemType type) {
    // Clearing first lets addType judge the new role alone, so a gloss writing system made
    // VERNACULAR loses its indexed flag. setTypes does not touch that flag.
    mTypes.clear();
    addType(type);
}

const std::vector<std::string>& ALCWritingSystem::getAlphabet() {
    // Empty means not filled yet, so after setAlphabet("") the next call brings the default back
    // for a code such as "en". The returned reference is to the member itself and shows later
    // changes.
    if (mAlphabet.empty()) {
        if (const auto alphabet = getDefaultAlphabet()) {
            setAlphabet(*alphabet);
        }
    }
    return mAlphabet;
}

std::optional<std::string_view> ALCWritingSystem::getDefaultAlphabet() const {
    for (const auto& [code, alphabet] : kDefaultAlphabets) {
        if (vellumry::equalsIgnoreCase(mCode, code)) {
            return alphabet;
        }
    }
    return std::nullopt;
}

std::string ALCWritingSystem::getAlphabetAsString() const {
    // Fills in no default, unlike getAlphabet: the text lacks the default alphabet until
    // getAlphabet or hasAlphabet has stored it.
    return textFromItems(mAlphabet);
}

void ALCWritingSystem::setAlphabet(std::string_view text) {
    mAlphabet = itemsFromText(text);
}

bool ALCWritingSystem::hasAlphabet() {
    return !getAlphabet().empty();
}

void ALCWritingSystem::sortAlphabet(const ALCStringCompare* comparer) {
    // An alphabet not yet filled stays empty; the default is not fetched for sorting.
    if (mAlphabet.empty()) {
        return;
    }
    const ALCStringCompare ownComparer(*this);
    const ALCStringCompare& compare = comparer != nullptr ? *comparer : ownComparer;
    // Items that differ only in ignore characters compare equal and keep their order. The built-in
    // comparer goes by code units, so it moves the Spanish "ñ" (U+00F1) behind "z" (U+007A).
    std::stable_sort(mAlphabet.begin(), mAlphabet.end(), compare);
}

std::string ALCWritingSystem::getIgnoreCharsAsString() const {
    return textFromItems(mIgnoreChars);
}

void ALCWritingSystem::setIgnoreChars(std::string_view text) {
    mIgnoreChars = itemsFromText(text);
}

std::string ALCWritingSystem::removeIgnoreChars(std::string_view text) const {
    std::string result(text);
    // Each item works on what the earlier ones left, so the list order can matter: with "b" before
    // "ac", "abc" becomes "ac" and then nothing, but with "ac" first, "ac" remains.
    for (const auto& item : mIgnoreChars) {
        // An item that trimmed to nothing would match everywhere.
        if (item.empty()) {
            continue;
        }
        std::string kept;
        kept.reserve(result.size());
        std::size_t start = 0;
        for (std::size_t pos = result.find(item); pos != std::string::npos; pos = result.find(item, start)) {
            kept.append(result, start, pos - start);
            // The search moves on by the item's length, so an empty item would keep the loop at
            // one place for ever.
            start = pos + item.size();
        }
        kept.append(result, start);
        result = std::move(kept);
    }
    return result;
}

std::string ALCWritingSystem::getInputButtonsAsString() const {
    return textFromItems(mInputButtons);
}

void ALCWritingSystem::setInputButtons(std::string_view text) {
    mInputButtons = itemsFromText(text);
}

int ALCWritingSystem::compare(std::string_view a, std::string_view b) const {
    // UTF-16 order differs from byte order above U+FFFF: U+1F600 starts with the unit D83D and so
    // sorts before U+FF01, though its UTF-8 bytes are higher.
    const int order = vellumry::utf8::compareAsUtf16(a, b);
    // Reduces any positive or negative result to 1 or -1: for -5 this is 0 - 1.
    return (order > 0) - (order < 0);
}

const std::string& ALCWritingSystem::getFontFamily() {
    if (ALCStringUtils::isBlank(mFontFamily)) {
        // Stored at the first call, so a later setCode does not change the name.
        mFontFamily = "font-" + mCode;
    }
    return mFontFamily;
}

bool ALCWritingSystem::hasReversalFilename() const {
    return ALCStringUtils::isNotBlank(mReversalFilename);
}

void ALCWritingSystem::initialiseFromLdml(const ALCLdml& ldml) {
    // A blank name or abbreviation in the file leaves the existing entries untouched.
    if (ALCStringUtils::isNotBlank(ldml.getLanguageName())) {
        mNames.add(ALCTranslations::DEFAULT, ldml.getLanguageName());
    }
    if (ALCStringUtils::isNotBlank(ldml.getAbbreviation())) {
        mAbbrevNames.add(ALCTranslations::DEFAULT, ldml.getAbbreviation());
    }

    const ALCLdmlCollation& collation = ldml.getCollation();
    const std::string& rulesType = collation.getSortRulesType();
    if (ALCStringUtils::isBlank(rulesType)) {
        // Only the type goes back to the default; simple lines and rules already held stay stored.
        mSortMethod.setSortType(ALCSortMethodType::DEFAULT);
    } else if (vellumry::equalsIgnoreCase(rulesType, "OtherLanguage")) {
        mSortMethod.setSortType(ALCSortMethodType::SAME_AS);
        mSortMethod.setSameAsLangCode(collation.getSameAsLangCode());
    } else if (vellumry::equalsIgnoreCase(rulesType, "CustomSimple")) {
        mSortMethod.setSortType(ALCSortMethodType::SIMPLE);
        // The type changes in either case, but lines already present win over those from the file.
        if (mSortMethod.getSimpleLines().empty()) {
            mSortMethod.getSimpleLines() = vellumry::ldml::simpleLinesFromRules(collation.getRules());
        }
    } else if (vellumry::equalsIgnoreCase(rulesType, "CustomICU")) {
        mSortMethod.setSortType(ALCSortMethodType::ICU_RULES);
        if (ALCStringUtils::isBlank(mSortMethod.getRules())) {
            mSortMethod.setRules(vellumry::ldml::icuRulesFromRules(collation.getRules()));
        }
    }
    // Any other kind of rules leaves the sort method as it was.
}
