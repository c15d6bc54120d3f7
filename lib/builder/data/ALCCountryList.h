#pragma once

#include "builder/data/ALCCountry.h"
#include "common/utils/OwnedList.h"

#include <cstddef>
#include <string_view>

// Countries in the order they first appeared.
class ALCCountryList {
public:
    ALCCountryList() = default;

    ALCCountry& add(std::string_view code) { return mCountries.emplace(std::string(code)); }
    // The first country of exactly that code, added when there is none.
    ALCCountry& getOrAdd(std::string_view code) {
        ALCCountry* found = mCountries.findFirst([code](const ALCCountry& c) { return c.getIsoCode() == code; });
        return found != nullptr ? *found : add(code);
    }

    std::size_t size() const { return mCountries.size(); }
    auto begin() const { return mCountries.begin(); }
    auto end() const { return mCountries.end(); }

private:
    vellumry::OwnedList<ALCCountry> mCountries;
};
