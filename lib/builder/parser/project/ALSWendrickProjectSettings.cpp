#include "builder/parser/project/ALSWendrickProjectSettings.h"

#include "common/utils/TextCompare.h"

std::optional<std::string> ALSWendrickProjectSettings::getValue(std::string_view key) const {
    const auto found = mValues.find(vellumry::foldCase(key));
    return found != mValues.end() ? std::optional<std::string>(found->second) : std::nullopt;
}

void ALSWendrickProjectSettings::setValue(std::string_view key, std::string value) {
    mValues.insert_or_assign(vellumry::foldCase(key), std::move(value));
}
