#pragma once

#include <string>
#include <string_view>

#include "common/config/ALCTranslations.h"

// One interface string: its id ("Menu_About") and its text in each interface
// language.
class ALCTranslationMapping {
public:
    explicit ALCTranslationMapping(std::string_view id) : mId(id) {}

    // Replaces the language's text, or adds the language.
    ALCTranslation& addTranslation(std::string_view language, std::string_view text);
    // The text under the language key "default".
    ALCTranslation& addTranslation(std::string_view text);

    const std::string& getId() const { return mId; }
    void setId(std::string_view id) { mId = id; }
    ALCTranslations& getTranslations() { return mTranslations; }
    const ALCTranslations& getTranslations() const { return mTranslations; }
    // Kept for the app definition's reader and writer; lookups do not consult it.
    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled) { mEnabled = enabled; }

private:
    std::string mId;
    bool mEnabled = true;
    ALCTranslations mTranslations;
};
