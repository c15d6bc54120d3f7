#pragma once

#include <cstddef>
#include <string_view>

#include "common/ldml/ALCLdmlResetRule.h"
#include "common/ldml/ALCLdmlRule.h"
#include "common/utils/OwnedList.h"

// The rules of a collation in document order; reset rules among them.
class ALCLdmlRules {
public:
    using const_iterator = vellumry::OwnedList<ALCLdmlRule>::const_iterator;

    ALCLdmlRule& add(std::string_view ruleType, std::string_view value);
    ALCLdmlResetRule& addResetRule();

    std::size_t size() const { return mRules.size(); }
    bool isEmpty() const { return mRules.empty(); }
    // The rule at the index; nullptr past the end.
    const ALCLdmlRule* get(std::size_t index) const { return mRules.get(index); }
    const_iterator begin() const { return mRules.begin(); }
    const_iterator end() const { return mRules.end(); }

private:
    vellumry::OwnedList<ALCLdmlRule> mRules;
};
