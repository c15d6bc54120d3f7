#pragma once

#include <string>
#include <string_view>

#include "common/ldml/ALCLdmlRules.h"

// The collation of a locale-data file: what kind of sort rules it holds
// ("CustomSimple", "CustomICU", "OtherLanguage" or others, as written), the
// language it follows, and its rules.
class ALCLdmlCollation {
public:
    const std::string& getSortRulesType() const { return mSortRulesType; }
    void setSortRulesType(std::string_view type) { mSortRulesType = type; }
    const std::string& getSameAsLangCode() const { return mSameAsLangCode; }
    void setSameAsLangCode(std::string_view code) { mSameAsLangCode = code; }
    ALCLdmlRules& getRules() { return mRules; }
    const ALCLdmlRules& getRules() const { return mRules; }

private:
    std::string mSortRulesType;
    std::string mSameAsLangCode;
    ALCLdmlRules mRules;
};
