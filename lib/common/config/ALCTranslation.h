#pragma once

#include <string>
#include <string_view>

// One text in one language. The language is a language code such as "en", or
// the key ALCTranslations::DEFAULT for a text given without a language.
class ALCTranslation {
public:
    ALCTranslation(std::string_view language, std::string_view text);

    const std::string& getLanguage() const { return mLanguage; }
    void setLanguage(std::string_view language) { mLanguage = language; }
    const std::string& getText() const { return mText; }
    void setText(std::string_view text) { mText = text; }

    // Adds `more` to the end of the text, with no separator.
    void append(std::string_view more) { mText += more; }

private:
    std::string mLanguage;
    std::string mText;
};
