#pragma once

#include <array>
#include <string>
#include <string_view>

class ALCTranslationMappings;

// The one place where the whole system looks up interface strings by id, in
// the current interface language of the table it is given. It does not own
// the table; the app configuration does.
//
// A lookup tries the current language, then the string's first text whatever
// its language, then answers the id itself; "\n" written as backslash and n
// becomes a line break. Without a table, or for a blank id, it answers "".
class ALCStringManager {
public:
    // The manager of the process.
    static ALCStringManager INSTANCE;

    ALCStringManager(const ALCStringManager&) = delete;
    ALCStringManager& operator=(const ALCStringManager&) = delete;

    std::string getString(std::string_view id) const;

    ALCTranslationMappings* getMappings() const { return mMappings; }
    // The table to answer from; nullptr for none. The table must stay alive
    // while it is set (a table that goes away unsets itself).
    void setMappings(ALCTranslationMappings* mappings) { mMappings = mappings; }
    // Changes the table's current language; nothing without a table.
    void setLanguage(std::string_view language);

    static std::array<ALCStringManager*, 1> values() { return {&INSTANCE}; }
    // INSTANCE for "INSTANCE"; nullptr for any other name.
    static ALCStringManager* valueOf(std::string_view name);

    // Unsets the table when it is this one.
    void forgetMappings(const ALCTranslationMappings& mappings);
    // Brings INSTANCE back to its first state, without a table, so that each
    // test starts afresh.
    static void resetForTests() { INSTANCE.mMappings = nullptr; }

private:
    constexpr ALCStringManager() = default;

    ALCTranslationMappings* mMappings = nullptr;
};
