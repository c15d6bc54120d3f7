/*
 * Keeps a rule's name together with what was found out about it, compares and copies rules, and
 * writes them as CSS. The constructor and setName work out whether the name is a selector and
 * which elements it may reach. Writing a rule then reads those two results: the first can refuse
 * the whole rule, the second goes to the declarations, which leave out what that reach may not
 * have. Code that changes the name must therefore renew both results with it.
 */
#include "common/config/style/ALCStyle.h"

#include "common/config/style/CssTokens.h"
#include "common/config/style/StyleAllowList.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/Log.h"
#include "common/utils/TextCompare.h"

#include <utility>

namespace {

// Makes an absent description, an empty one and one of blanks compare alike; any other text
// compares as stored.
std::string_view descriptionForComparison(const std::optional<std::string>& description) {
    return ALCStringUtils::isNotBlank(description) ? std::string_view(*description) : std::string_view();
}

void swapLeftAndRightValue(ALCStyle& style, std::string_view property) {
    ALCStyleDeclaration* declaration = style.getDeclaration(property);
    if (declaration == nullptr) {
        return;
    }
    // The "else if" matters: setValue changes the value at once, so a second plain "if" would turn
    // the new "right" back into "left". Other values, such as "center", stay.
    if (declaration->getValue() == "left") {
        declaration->setValue("right");
    } else if (declaration->getValue() == "right") {
        declaration->setValue("left");
    }
}

} // namespace

// Members are initialised in the order they are declared, mName first, so both tests read the
// stored name and not the moved-from parameter.
ALCStyle::ALCStyle(std::string name)
    : mName(std::move(name)), mNameIsSelector(vellumry::css::isSelector(mName)),
      mReach(vellumry::css::reachOf(mName)) {}

void ALCStyle::setName(std::string name) {
    mName = std::move(name);
    mNameIsSelector = vellumry::css::isSelector(mName);
    mReach = vellumry::css::reachOf(mName);
}

ALCStyle ALCStyle::copyOf(const ALCStyle* other) {
    if (other == nullptr) {
        return ALCStyle(std::string());
    }
    // The copy constructor is deleted, so the fields are copied one by one; a field added to the
    // class needs its own line here.
    ALCStyle copy(std::string{});
    copy.mName = other->mName;
    copy.mNameIsSelector = other->mNameIsSelector;
    copy.mReach = other->mReach;
    copy.mDescription = other->mDescription;
    copy.mCategory = other->mCategory;
    copy.mStyleType = other->mStyleType;
    copy.mApplicableLevels = other->mApplicableLevels;
    copy.getDeclarations() = other->getDeclarations();
    return copy;
}

bool ALCStyle::isEqual(const ALCStyle& other) const {
    if (mName != other.mName ||
        descriptionForComparison(mDescription) != descriptionForComparison(other.mDescription)) {
        return false;
    }
    const ALCStyleDeclarations& declarations = getDeclarations();
    if (declarations.size() != other.getDeclarations().size()) {
        return false;
    }
    // One direction is enough: addOrModify keeps one entry per property, ignoring case, so with
    // equal counts an extra property in the other rule leaves one here unmatched. "Color: red"
    // equals "color: red", but the value "Red" differs from "red".
    for (const ALCStyleDeclaration& declaration : declarations) {
        const ALCStyleDeclaration* match = other.getDeclaration(declaration.getProperty());
        if (match == nullptr || match->getValue() != declaration.getValue()) {
            return false;
        }
    }
    return true;
}

bool ALCStyle::checkSelectorName() const {
    if (!mNameIsSelector) {
        vellumry::log::write("Style refused, its name is no CSS selector: " + mName);
    }
    return mNameIsSelector;
}

bool ALCStyle::hasName() const { return ALCStringUtils::isNotBlank(mName); }

bool ALCStyle::hasDescription() const { return ALCStringUtils::isNotBlank(mDescription); }

bool ALCStyle::hasCategory() const { return ALCStringUtils::isNotBlank(mCategory); }

bool ALCStyle::hasCategoryIgnoringCase(std::string_view category) const {
    return hasCategory() && vellumry::equalsIgnoreCase(*mCategory, category);
}

std::string ALCStyle::getCssRule(ALCCssRuleStyle style) const {
    std::string builder;
    getCssRule(nullptr, "", style, builder);
    return builder;
}

const std::string& ALCStyle::getCssRule(const ALCColorDefs* colorDefs, std::string_view colorTheme,
                                        ALCCssRuleStyle style, std::string& builder) const {
    builder.clear();
    if (!checkSelectorName()) {
        return builder;
    }
    builder += mName;
    builder += style == ALCCssRuleStyle::MULTI_LINE ? " {\r\n" : " { ";
    // The braces are written even when every declaration is refused, so "p" can give "p { }" on a
    // single line.
    getDeclarations().appendDeclarationsString(builder, colorDefs, colorTheme, style, mReach);
    builder += style == ALCCssRuleStyle::MULTI_LINE ? "}\r\n" : "}";
    return builder;
}

void ALCStyle::swapLeftAndRightProperties() {
    // Both values are read before either changes.
    const std::optional<std::string> paddingLeft = getPropertyValue("padding-left");
    const std::optional<std::string> paddingRight = getPropertyValue("padding-right");
    // A missing side is exchanged as well: "padding-left: 10px" alone becomes "padding-right:
    // 10px" alone, the left one being removed and the right one added.
    if (paddingRight) {
        addOrModifyDeclaration("padding-left", *paddingRight);
    } else {
        removeDeclaration("padding-left");
    }
    if (paddingLeft) {
        addOrModifyDeclaration("padding-right", *paddingLeft);
    } else {
        removeDeclaration("padding-right");
    }
    swapLeftAndRightValue(*this, "text-align");
    swapLeftAndRightValue(*this, "float");
}
