/*
 * Stores one property and value along with the verdict on whether they may go into a page.
 * Construction and both setters end in check, which runs the tests for both reaches and keeps the
 * two answers, so writing a rule can look them up. Text written in place of the stored value is
 * not covered by them and needs refusalOf itself.
 */
#include "common/config/style/ALCStyleDeclaration.h"

#include "common/config/style/CssTokens.h"
#include "common/writer/AssetAddresses.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextHelpers.h"

#include <utility>

ALCStyleDeclaration::ALCStyleDeclaration(std::string property, std::string_view value)
    : mProperty(std::move(property)), mValue(vellumry::text::trimBlanks(value)) {
    check();
}

// The property is kept as given, while a value is trimmed; the new pair is then tested as a whole.
void ALCStyleDeclaration::setProperty(std::string property) {
    mProperty = std::move(property);
    check();
}

void ALCStyleDeclaration::setValue(std::string_view value) {
    mValue = vellumry::text::trimBlanks(value);
    check();
}

std::string_view ALCStyleDeclaration::refusalOf(std::string_view property, std::string_view value,
                                                vellumry::css::StyleReach reach) {
    // The first test that fails gives the reason, so a declaration has one message at most; only
    // the allow-list test depends on the reach.
    if (!vellumry::css::isPropertyName(property) || !vellumry::css::isValue(value)) {
        return "it is no CSS property and value";
    }
    if (const std::string_view refusal = vellumry::css::allowListRefusal(property, value, reach); !refusal.empty()) {
        return refusal;
    }
    if (!vellumry::html::cssLoadsOnlyAssets(value)) {
        return "it loads a file from outside the edition";
    }
    return {};
}

void ALCStyleDeclaration::check() {
    mRefusal = refusalOf(mProperty, mValue, vellumry::css::StyleReach::NoLink);
    // What may stand in no rule may not stand in a link's either; the rest
    // of the checks do not depend on the reach.
    mLinkRefusal = mRefusal.empty()
                       ? vellumry::css::allowListRefusal(mProperty, mValue, vellumry::css::StyleReach::Link)
                       : mRefusal;
}

int32_t ALCStyleDeclaration::getIntegerValue() const {
    return ALCStringUtils::getIntFromString(mValue);
}
