#pragma once

#include "common/config/ALCTranslations.h"

#include <string>
#include <utility>

// One country: its ISO code and its name in each language read so far.
class ALCCountry {
public:
    explicit ALCCountry(std::string isoCode) : mIsoCode(std::move(isoCode)) {}

    const std::string& getIsoCode() const { return mIsoCode; }
    void setIsoCode(std::string isoCode) { mIsoCode = std::move(isoCode); }
    ALCTranslations& getTranslations() { return mTranslations; }
    const ALCTranslations& getTranslations() const { return mTranslations; }
    void setTranslations(ALCTranslations translations) { mTranslations = std::move(translations); }

private:
    std::string mIsoCode;
    ALCTranslations mTranslations;
};
