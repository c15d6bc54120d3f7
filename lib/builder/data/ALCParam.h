#pragma once

#include "common/utils/ALCStringUtils.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

// One command-line style option with an optional value. The option is kept
// without one leading "-" or "/" ("-o", "/o" and "o" are all "o"; "--o"
// keeps one hyphen).
class ALCParam {
public:
    explicit ALCParam(std::string_view option) { setOption(option); }
    ALCParam(std::string_view option, std::optional<std::string> value) : mValue(std::move(value)) {
        setOption(option);
    }

    const std::string& getOption() const { return mOption; }
    void setOption(std::string_view option) {
        if (option.starts_with('-') || option.starts_with('/')) {
            option.remove_prefix(1);
        }
        mOption = std::string(option);
    }
    const std::optional<std::string>& getValue() const { return mValue; }
    void setValue(std::optional<std::string> value) { mValue = std::move(value); }
    bool hasValue() const { return ALCStringUtils::isNotBlank(mValue); }

private:
    std::string mOption;
    std::optional<std::string> mValue;
};
