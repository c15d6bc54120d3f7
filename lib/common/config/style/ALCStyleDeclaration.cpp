#include "common/config/style/ALCStyleDeclaration.h"

#include "common/config/style/CssTokens.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextHelpers.h"

#include <utility>

ALCStyleDeclaration::ALCStyleDeclaration(std::string property, std::string_view value)
    : mProperty(std::move(property)), mValue(vellumry::text::trimBlanks(value)) {
    check();
}

void ALCStyleDeclaration::setProperty(std::string property) {
    mProperty = std::move(property);
    check();
}

void ALCStyleDeclaration::setValue(std::string_view value) {
    mValue = vellumry::text::trimBlanks(value);
    check();
}

void ALCStyleDeclaration::check() {
    mIsCss = vellumry::css::isPropertyName(mProperty) && vellumry::css::isValue(mValue);
}

int32_t ALCStyleDeclaration::getIntegerValue() const {
    return ALCStringUtils::getIntFromString(mValue);
}
