/*
 * Keeps a feature's value as text only: the typed setters write text and the typed getters parse
 * it again at each call.
 */
#include "common/config/ALCFeature.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/Numbers.h"
#include "common/utils/TextHelpers.h"

ALCFeature::ALCFeature(std::string_view name, std::string_view value) : mName(name), mValue(value) {}

bool ALCFeature::getBooleanValue() const {
    // Any other text, such as "1", "yes" or an empty one, is false.
    return vellumry::text::equalsIgnoreAsciiCase(mValue, "true");
}

void ALCFeature::setBooleanValue(bool value) {
    mValue = ALCStringUtils::booleanToString(value);
}

int32_t ALCFeature::getIntegerValue() const {
    // Zero also stands for a text that is no number, so the two cannot be told apart.
    return vellumry::numbers::parseInt32(mValue).value_or(0);
}

void ALCFeature::setIntegerValue(int32_t value) {
    mValue = std::to_string(value);
}

float ALCFeature::getFloatValue() const {
    return vellumry::numbers::parseFloat(mValue).value_or(0.0F);
}

void ALCFeature::setFloatValue(float value) {
    mValue = vellumry::numbers::formatFloat(value);
}
