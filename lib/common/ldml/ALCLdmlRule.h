#pragma once

#include <string>
#include <string_view>

// One rule of a collation as the locale-data file gives it: the rule
// element's name ("p", "s", "t", "i", their starred forms "pc", "sc", "tc",
// "ic", or "reset") and the element's text.
class ALCLdmlRule {
public:
    ALCLdmlRule() = default;
    ALCLdmlRule(std::string_view ruleType, std::string_view value) : mRuleType(ruleType), mValue(value) {}
    virtual ~ALCLdmlRule() = default;
    ALCLdmlRule(const ALCLdmlRule&) = delete;
    ALCLdmlRule& operator=(const ALCLdmlRule&) = delete;

    const std::string& getRuleType() const { return mRuleType; }
    void setRuleType(std::string_view ruleType) { mRuleType = ruleType; }
    const std::string& getValue() const { return mValue; }
    void setValue(std::string_view value) { mValue = value; }
    // The value is not blank.
    bool hasValue() const;

private:
    std::string mRuleType;
    std::string mValue;
};
