/*
 * Searches the options from the front, ignoring case. When an option is repeated, the single
 * lookups answer from its first occurrence only.
 */
#include "builder/data/ALCParams.h"

#include "common/utils/TextCompare.h"

const ALCParam* ALCParams::getFromOption(std::string_view option) const {
    return mParams.findFirst(
        [option](const ALCParam& param) { return vellumry::equalsIgnoreCase(param.getOption(), option); });
}

ALCParams ALCParams::getAllFromOption(std::string_view option) const {
    ALCParams found;
    for (const ALCParam& param : mParams) {
        if (vellumry::equalsIgnoreCase(param.getOption(), option)) {
            found.add(param.getOption(), param.getValue());
        }
    }
    return found;
}

std::optional<std::string> ALCParams::getOptionValue(std::string_view option) const {
    const ALCParam* param = getFromOption(option);
    // None covers both a missing option and one without a value; hasOption tells them apart.
    return param != nullptr ? param->getValue() : std::nullopt;
}
