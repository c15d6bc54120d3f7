#pragma once

#include <optional>
#include <string>
#include <utility>

// The language of a DBL bundle; every field is none until set.
class ALSDblLanguage {
public:
    ALSDblLanguage() = default;

    const std::optional<std::string>& getIso() const { return mIso; }
    void setIso(std::string iso) { mIso = std::move(iso); }
    const std::optional<std::string>& getName() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }
    const std::optional<std::string>& getScript() const { return mScript; }
    void setScript(std::string script) { mScript = std::move(script); }
    const std::optional<std::string>& getScriptDirection() const { return mScriptDirection; }
    void setScriptDirection(std::string direction) { mScriptDirection = std::move(direction); }
    const std::optional<std::string>& getNumerals() const { return mNumerals; }
    void setNumerals(std::string numerals) { mNumerals = std::move(numerals); }

private:
    std::optional<std::string> mIso;
    std::optional<std::string> mName;
    std::optional<std::string> mScript;
    std::optional<std::string> mScriptDirection;
    std::optional<std::string> mNumerals;
};
