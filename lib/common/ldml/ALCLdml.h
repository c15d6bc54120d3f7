#pragma once

#include <string>
#include <string_view>

#include "common/ldml/ALCLdmlCollation.h"
#include "common/ldml/ALCLdmlIdentity.h"

// What a locale-data (LDML) file says about one writing system: its identity,
// its collation, and the display name and abbreviation that writing-system
// tools keep in extension elements.
class ALCLdml {
public:
    ALCLdmlIdentity& getIdentity() { return mIdentity; }
    const ALCLdmlIdentity& getIdentity() const { return mIdentity; }
    ALCLdmlCollation& getCollation() { return mCollation; }
    const ALCLdmlCollation& getCollation() const { return mCollation; }

    const std::string& getLanguageName() const { return mLanguageName; }
    void setLanguageName(std::string_view name) { mLanguageName = name; }
    const std::string& getAbbreviation() const { return mAbbreviation; }
    void setAbbreviation(std::string_view abbreviation) { mAbbreviation = abbreviation; }

private:
    ALCLdmlIdentity mIdentity;
    ALCLdmlCollation mCollation;
    std::string mLanguageName;
    std::string mAbbreviation;
};
