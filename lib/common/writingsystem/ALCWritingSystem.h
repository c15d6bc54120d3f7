#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/config/ALCCharacterInventory.h"
#include "common/config/ALCTextDirection.h"
#include "common/config/ALCTranslations.h"
#include "common/writingsystem/ALCSortMethod.h"
#include "common/writingsystem/ALCWritingSystemType.h"

class ALCLdml;
class ALCStringCompare;

// One language as the edition writes it: the text of a book collection, a
// language of glosses or a language of the interface. It carries the
// language's names, roles, direction, alphabet, the characters that sorting
// ignores, input-button characters, font family, sort method and the
// characters seen in its texts.
//
// The alphabet, ignore characters and input buttons are lists of items that
// are also written as one text with the items separated by single spaces.
class ALCWritingSystem {
public:
    static constexpr std::string_view ALPHABET_ENGLISH = "a b c d e f g h i j k l m n o p q r s t u v w x y z";
    static constexpr std::string_view ALPHABET_FRENCH = ALPHABET_ENGLISH;
    static constexpr std::string_view ALPHABET_GERMAN = ALPHABET_ENGLISH;
    static constexpr std::string_view ALPHABET_PORTUGUESE = ALPHABET_ENGLISH;
    static constexpr std::string_view ALPHABET_INDONESIAN = ALPHABET_ENGLISH;
    // ñ between n and o.
    static constexpr std::string_view ALPHABET_SPANISH = "a b c d e f g h i j k l m n \xC3\xB1 o p q r s t u v w x y z";
    // ɛ after e, ɲ and ŋ after n, ɔ after o; no q, v or x.
    static constexpr std::string_view ALPHABET_BAMBARA =
        "a b c d e \xC9\x9B f g h i j k l m n \xC9\xB2 \xC5\x8B o \xC9\x94 p r s t u w y z";
    // Hyphen-minus, equals, tilde, asterisk, parentheses, square brackets, ¡ and ¿.
    static constexpr std::string_view DEFAULT_IGNORE_CHARS = "- = ~ * ( ) [ ] \xC2\xA1 \xC2\xBF";
    static constexpr std::string_view TRAIT_INDEXED = "indexed";
    static constexpr std::string_view TRAIT_TEXT_DIRECTION = "text-direction";
    // The font family of interface-language writing systems.
    static constexpr std::string_view SYSTEM_FONT = "system";

    using Types = std::set<ALCWritingSystemType>;

    explicit ALCWritingSystem(std::string_view code);

    const std::string& getCode() const { return mCode; }
    void setCode(std::string_view code) { mCode = code; }
    // Language and script only: "hi-Latn-IN" gives "hi-Latn", "en-US" "en".
    std::string getCodeForLocale() const;
    // The code up to its first "-".
    std::string getFirstPartOfCode() const;

    ALCTranslations& getNames() { return mNames; }
    const ALCTranslations& getNames() const { return mNames; }
    bool hasDisplayNames() const { return mNames.hasText(); }
    ALCTranslations& getAbbrevNames() { return mAbbrevNames; }
    const ALCTranslations& getAbbrevNames() const { return mAbbrevNames; }
    bool hasAbbrevNames() const { return mAbbrevNames.hasText(); }
    // "Hindi [hi]", or the code alone while no name has text.
    std::string getFirstNameAndCode() const;

    bool isIndexed() const { return mIndexed; }
    void setIndexed(bool indexed) { mIndexed = indexed; }
    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled) { mEnabled = enabled; }
    bool isUsedForGloss() const { return mIsUsedForGloss; }
    void setIsUsedForGloss(bool usedForGloss) { mIsUsedForGloss = usedForGloss; }
    bool isAudio() const { return mIsAudio; }
    void setIsAudio(bool audio) { mIsAudio = audio; }
    bool isFirstVernacular() const { return mIsFirstVernacular; }
    void setFirstVernacular(bool firstVernacular) { mIsFirstVernacular = firstVernacular; }

    const Types& getTypes() const { return mTypes; }
    bool hasType() const { return !mTypes.empty(); }
    // Only gloss writing systems are indexed once they have a role: any other
    // role clears the indexed flag.
    void addType(ALCWritingSystemType type);
    // Makes the type the only role.
    void setType(ALCWritingSystemType type);
    void setTypes(Types types) { mTypes = std::move(types); }
    bool isVernacular() const { return mTypes.contains(ALCWritingSystemType::VERNACULAR); }
    bool isGloss() const { return mTypes.contains(ALCWritingSystemType::GLOSS); }
    bool isInterfaceLanguage() const { return mTypes.contains(ALCWritingSystemType::INTERFACE); }

    // The alphabet; an empty one is first filled with the language's default
    // alphabet when it has one.
    const std::vector<std::string>& getAlphabet();
    bool hasDefaultAlphabet() const { return getDefaultAlphabet().has_value(); }
    // The built-in alphabet of the code ("en", "fr", "es", "de", "pt", "id",
    // "bm" or "bam", ignoring case); none for any other code, "en-US" too.
    std::optional<std::string_view> getDefaultAlphabet() const;
    std::string getAlphabetAsString() const;
    void setAlphabet(std::string_view text);
    void setAlphabet(std::vector<std::string> alphabet) { mAlphabet = std::move(alphabet); }
    // Fills the default alphabet as getAlphabet does.
    bool hasAlphabet();
    // Stable sort with the given comparer, or with one over this writing
    // system when none is given.
    void sortAlphabet(const ALCStringCompare* comparer = nullptr);

    const std::vector<std::string>& getIgnoreChars() const { return mIgnoreChars; }
    std::string getIgnoreCharsAsString() const;
    void setIgnoreChars(std::string_view text);
    // The text without any occurrence of any ignore item, the items removed
    // in list order: "(1) x-y" gives "1 xy" with the default items.
    std::string removeIgnoreChars(std::string_view text) const;

    const std::vector<std::string>& getInputButtons() const { return mInputButtons; }
    std::string getInputButtonsAsString() const;
    void setInputButtons(std::string_view text);
    bool hasInputButtons() const { return !mInputButtons.empty(); }

    // -1, 0 or 1 by the texts' UTF-16 code units, a prefix first. Neither the
    // alphabet nor the sort method takes part.
    int compare(std::string_view a, std::string_view b) const;

    // "font-" and the code while no family is set; that name is then kept.
    const std::string& getFontFamily();
    void setFontFamily(std::string_view fontFamily) { mFontFamily = fontFamily; }

    ALCCharacterInventory& getCharacterInventory() { return mCharacterInventory; }
    const ALCCharacterInventory& getCharacterInventory() const { return mCharacterInventory; }
    void setCharacterInventory(ALCCharacterInventory inventory) { mCharacterInventory = std::move(inventory); }

    ALCSortMethod& getSortMethod() { return mSortMethod; }
    const ALCSortMethod& getSortMethod() const { return mSortMethod; }

    ALCTextDirection getTextDirection() const { return mTextDirection; }
    void setTextDirection(ALCTextDirection direction) { mTextDirection = direction; }

    const std::string& getReversalFilename() const { return mReversalFilename; }
    void setReversalFilename(std::string_view filename) { mReversalFilename = filename; }
    bool hasReversalFilename() const;

    // Takes the display name, abbreviation and sort method of a locale-data
    // file. Names are added under the language key "default"; simple lines
    // or rules the sort method already holds are kept.
    void initialiseFromLdml(const ALCLdml& ldml);

private:
    std::string mCode;
    ALCTranslations mNames;
    ALCTranslations mAbbrevNames;
    Types mTypes;
    ALCSortMethod mSortMethod;
    bool mIndexed = true;
    bool mEnabled = true;
    bool mIsUsedForGloss = false;
    bool mIsAudio = false;
    bool mIsFirstVernacular = false;
    ALCTextDirection mTextDirection = ALCTextDirection::LEFT_TO_RIGHT;
    // An empty list stands for an absent one: no operation tells them apart.
    std::vector<std::string> mAlphabet;
    std::vector<std::string> mIgnoreChars;
    std::vector<std::string> mInputButtons;
    ALCCharacterInventory mCharacterInventory;
    std::string mFontFamily;
    std::string mReversalFilename;
};
