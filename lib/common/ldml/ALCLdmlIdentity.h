#pragma once

#include <string>
#include <string_view>

// Which locale a locale-data file describes: language, script, territory and
// variant, each "" until read.
class ALCLdmlIdentity {
public:
    const std::string& getLanguage() const { return mLanguage; }
    void setLanguage(std::string_view language) { mLanguage = language; }
    const std::string& getScript() const { return mScript; }
    void setScript(std::string_view script) { mScript = script; }
    const std::string& getTerritory() const { return mTerritory; }
    void setTerritory(std::string_view territory) { mTerritory = territory; }
    const std::string& getVariant() const { return Variant; }
    void setVariant(std::string_view variant) { Variant = variant; }

    // The parts that are not blank joined by "-" after the language: "hi",
    // "Latn" and "IN" give "hi-Latn-IN"; a script without a language gives
    // "-Latn".
    std::string getLocaleIdentifier() const;

private:
    std::string mLanguage;
    std::string mScript;
    std::string mTerritory;
    std::string Variant;
};
