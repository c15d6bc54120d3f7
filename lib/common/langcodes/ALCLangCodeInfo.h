/*
 * Holds a language's two codes and its name as its own strings, copied from the views passed in,
 * so the caller's buffers need not outlive the row. Codes are stored as given, without checks or
 * case changes; ALCLangCodes ignores case when it compares them.
 */
#pragma once

#include <string>
#include <string_view>

// One row of the language-code table.
class ALCLangCodeInfo {
public:
    ALCLangCodeInfo(std::string_view langCode3Letter, std::string_view langCode2Letter, std::string_view langName)
        : mLangCode3Letter(langCode3Letter), mLangCode2Letter(langCode2Letter), mLangName(langName) {}

    // The three-letter identifier.
    const std::string& getLangCode() const { return mLangCode3Letter; }
    void setLangCode(std::string_view code) { mLangCode3Letter = code; }
    // Often empty.
    const std::string& getLangCode2Letter() const { return mLangCode2Letter; }
    void setLangCode2Letter(std::string_view code) { mLangCode2Letter = code; }
    // The reference name.
    const std::string& getLangName() const { return mLangName; }
    void setLangName(std::string_view name) { mLangName = name; }

private:
    // The getters return references to these strings, so a setter changes what an earlier
    // reference shows.
    std::string mLangCode3Letter;
    std::string mLangCode2Letter;
    std::string mLangName;
};
