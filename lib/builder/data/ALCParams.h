#pragma once

#include "builder/data/ALCParam.h"
#include "common/utils/OwnedList.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Command-line style options in the order given; options are found ignoring case.
class ALCParams {
public:
    ALCParams() = default;

    ALCParam& add(std::string_view option) { return mParams.emplace(option); }
    ALCParam& add(std::string_view option, std::optional<std::string> value) {
        return mParams.emplace(option, std::move(value));
    }

    // `option` is compared as given: "-o" finds no option stored as "o".
    const ALCParam* getFromOption(std::string_view option) const;
    // A new list of every parameter of that option, in order.
    ALCParams getAllFromOption(std::string_view option) const;
    // None when there is no such option, or when it has no value.
    std::optional<std::string> getOptionValue(std::string_view option) const;
    bool hasOption(std::string_view option) const { return getFromOption(option) != nullptr; }

    std::size_t size() const { return mParams.size(); }
    auto begin() const { return mParams.begin(); }
    auto end() const { return mParams.end(); }

private:
    vellumry::OwnedList<ALCParam> mParams;
};
