#pragma once

#include <string>
#include <string_view>

class ALCTranslationMappings;

// Looks up interface strings by id, in the current interface language of the
// table it is given. It does not own the table; the app configuration does.
// Each app definition hands out a manager over its own table, so that two
// editions open in one process answer from their own strings.
//
// A lookup tries the current language, then the string's first text whatever
// its language, then answers the id itself; "\n" written as backslash and n
// becomes a line break. Without a table, or for a blank id, it answers "".
class ALCStringManager {
public:
    // nullptr for a manager without a table.
    explicit ALCStringManager(ALCTranslationMappings* mappings = nullptr) : mMappings(mappings) {}

    std::string getString(std::string_view id) const;
    // The same lookup in the given table.
    static std::string getString(const ALCTranslationMappings& mappings, std::string_view id);

    ALCTranslationMappings* getMappings() const { return mMappings; }
    // The table to answer from; nullptr for none. The table must stay alive
    // while the manager answers from it.
    void setMappings(ALCTranslationMappings* mappings) { mMappings = mappings; }
    // Changes the table's current language; nothing without a table.
    void setLanguage(std::string_view language);

private:
    ALCTranslationMappings* mMappings = nullptr;
};
