#include "common/ldml/ALCLdmlHandler.h"

#include <array>
#include <string_view>

#include "common/ldml/ALCLdml.h"

namespace {

using Setter = void (*)(ALCLdml&, const std::string&);

struct AttributeElement {
    std::string_view element;
    std::string_view attribute;
    Setter set;
};

// Elements that carry their value in an attribute; a missing attribute
// leaves the model as it was.
const std::array<AttributeElement, 8> kAttributeElements{{
    {"language", "type", [](ALCLdml& ldml, const std::string& v) { ldml.getIdentity().setLanguage(v); }},
    {"script", "type", [](ALCLdml& ldml, const std::string& v) { ldml.getIdentity().setScript(v); }},
    {"territory", "type", [](ALCLdml& ldml, const std::string& v) { ldml.getIdentity().setTerritory(v); }},
    {"variant", "type", [](ALCLdml& ldml, const std::string& v) { ldml.getIdentity().setVariant(v); }},
    {"morvel:languageName", "value", [](ALCLdml& ldml, const std::string& v) { ldml.setLanguageName(v); }},
    {"morvel:abbreviation", "value", [](ALCLdml& ldml, const std::string& v) { ldml.setAbbreviation(v); }},
    {"morvel:sortRulesType", "value",
     [](ALCLdml& ldml, const std::string& v) { ldml.getCollation().setSortRulesType(v); }},
    {"alias", "source", [](ALCLdml& ldml, const std::string& v) { ldml.getCollation().setSameAsLangCode(v); }},
}};

constexpr std::array<std::string_view, 8> kRuleElements{"p", "s", "t", "i", "pc", "sc", "tc", "ic"};

constexpr std::string_view kRules = "rules";
constexpr std::string_view kReset = "reset";

bool isRuleElement(std::string_view name) {
    for (const auto rule : kRuleElements) {
        if (rule == name) {
            return true;
        }
    }
    return false;
}

// An apostrophe quotes text in the collation rule syntax; a rule's own
// apostrophe must stand as a character.
std::string escapeApostrophes(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (c == '\'') {
            escaped += '\\';
        }
        escaped += c;
    }
    return escaped;
}

} // namespace

void ALCLdmlHandler::onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) {
    if (mLdml == nullptr) {
        return;
    }
    for (const auto& element : kAttributeElements) {
        if (element.element == name) {
            if (const auto value = attributes.getValue(element.attribute)) {
                element.set(*mLdml, *value);
            }
            return;
        }
    }
    if (name == kReset && getParentTag() == kRules) {
        mCurrentResetRule = &mLdml->getCollation().getRules().addResetRule();
    } else if (getParentTag() == kReset && mCurrentResetRule != nullptr) {
        mCurrentResetRule->setResetPosition(name);
    }
}

void ALCLdmlHandler::onEndElement(const std::string& name, const std::string& text) {
    if (mLdml == nullptr || getParentTag() != kRules) {
        return;
    }
    if (isRuleElement(name)) {
        mLdml->getCollation().getRules().add(name, escapeApostrophes(text));
    } else if (name == kReset && mCurrentResetRule != nullptr) {
        mCurrentResetRule->setValue(text);
        mCurrentResetRule = nullptr;
    }
}
