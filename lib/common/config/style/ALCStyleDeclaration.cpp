#include "common/config/style/ALCStyleDeclaration.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextHelpers.h"

#include <utility>

ALCStyleDeclaration::ALCStyleDeclaration(std::string property, std::string_view value)
    : mProperty(std::move(property)), mValue(vellumry::text::trimBlanks(value)) {}

void ALCStyleDeclaration::setValue(std::string_view value) { mValue = vellumry::text::trimBlanks(value); }

int32_t ALCStyleDeclaration::getIntegerValue() const {
    return ALCStringUtils::getIntFromString(mValue);
}
