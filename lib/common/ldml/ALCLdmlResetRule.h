#pragma once

#include <string>
#include <string_view>

#include "common/ldml/ALCLdmlRule.h"

// A reset rule: the point after which the following rules place their
// characters. It resets either to its text or to a named position of the
// collation order, given as a child element such as last_variable.
class ALCLdmlResetRule : public ALCLdmlRule {
public:
    static constexpr std::string_view RULE_TYPE = "reset";

    ALCLdmlResetRule() : ALCLdmlRule(RULE_TYPE, "") {}

    const std::string& getResetPosition() const { return mResetPosition; }
    void setResetPosition(std::string_view position) { mResetPosition = position; }
    // The position is not blank.
    bool hasResetPosition() const;

private:
    std::string mResetPosition;
};
