#include "common/config/style/ALCStyleDeclarations.h"

#include "common/config/color/ALCColorDefs.h"
#include "common/config/style/CssTokens.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/Log.h"
#include "common/utils/Regex.h"
#include "common/utils/TextCompare.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

void replaceAllLiteral(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) {
        return;
    }
    std::size_t pos = text.find(from);
    while (pos != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos = text.find(from, pos + to.size());
    }
}

// A colour text may itself hold names of later definitions, so each
// definition replaced can multiply the value's length; a value that would
// grow beyond this keeps the names not yet replaced.
std::size_t colorListSizeLimit(std::size_t size) {
    constexpr std::size_t kMaxGrowthFactor = 16;
    constexpr std::size_t kMaxGrowthSlack = 4096;
    return size * kMaxGrowthFactor + kMaxGrowthSlack;
}

// Replaces every occurrence of `from`, left to right; leaves the text as it
// was and answers false when the result would be longer than `limit`.
bool replaceAllLiteralWithin(std::string& text, std::string_view from, std::string_view to, std::size_t limit) {
    std::size_t count = 0;
    for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + from.size())) {
        ++count;
    }
    if (text.size() - count * from.size() > limit || count * to.size() > limit - (text.size() - count * from.size())) {
        return false;
    }
    std::string replaced;
    replaced.reserve(text.size() - count * from.size() + count * to.size());
    std::size_t copied = 0;
    for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, copied)) {
        replaced.append(text, copied, pos - copied);
        replaced.append(to);
        copied = pos + from.size();
    }
    replaced.append(text, copied);
    text = std::move(replaced);
    return true;
}

bool isColorListProperty(std::string_view property) {
    return property == "box-shadow" || property == "border-top" || property == "border-bottom";
}

// The theme's colour of a definition, following definitions whose colour names
// another definition ("DialogButtonColor" is "PrimaryColor" in most themes):
// a page only understands the final colour. A definition naming itself ends
// the chain with its own text; a longer loop gives "".
std::string themeColor(const ALCColorDefs& colorDefs, const ALCColorDef& first, std::string_view colorTheme) {
    std::vector<const ALCColorDef*> visited{&first};
    std::string color = first.getColorString(colorTheme);
    while (const ALCColorDef* next = colorDefs.getFromName(color)) {
        if (next == visited.back()) {
            break;
        }
        if (std::find(visited.begin(), visited.end(), next) != visited.end()) {
            return {};
        }
        visited.push_back(next);
        color = next->getColorString(colorTheme);
    }
    return color;
}

// The value as it goes into the CSS text: colour names become the theme's
// colours, and a doubled escape before an apostrophe in "content" a single one.
std::string_view cssValue(const ALCStyleDeclaration& declaration, const ALCColorDefs* colorDefs,
                          std::string_view colorTheme, std::string& scratch) {
    const std::string& property = declaration.getProperty();
    std::string_view value = declaration.getValue();
    if (colorDefs != nullptr) {
        if (property.find("color") != std::string::npos) {
            if (const ALCColorDef* colorDef = colorDefs->getFromName(value)) {
                scratch = themeColor(*colorDefs, *colorDef, colorTheme);
                value = scratch;
            }
        } else if (isColorListProperty(property)) {
            scratch = value;
            const std::size_t limit = colorListSizeLimit(value.size());
            for (const ALCColorDef& colorDef : *colorDefs) {
                const std::string& name = colorDef.getName();
                if (ALCStringUtils::isNotBlank(name) && scratch.find(name) != std::string::npos &&
                    !replaceAllLiteralWithin(scratch, name, colorDef.getColorString(colorTheme), limit)) {
                    vellumry::log::write("Colour names make the style value too long: " + property);
                    break;
                }
            }
            value = scratch;
        }
    }
    if (property == "content" && value.find("\\\\'") != std::string_view::npos) {
        std::string unescaped(value);
        replaceAllLiteral(unescaped, "\\'", "'");
        scratch = std::move(unescaped);
        value = scratch;
    }
    return value;
}

} // namespace

ALCStyleDeclarations::ALCStyleDeclarations(std::string_view declarations) { addOrModifyDeclarations(declarations); }

ALCStyleDeclarations::ALCStyleDeclarations(const ALCStyleDeclarations& other) {
    for (const ALCStyleDeclaration& declaration : other) {
        addOrModify(declaration.getProperty(), declaration.getValue());
    }
}

ALCStyleDeclarations& ALCStyleDeclarations::operator=(const ALCStyleDeclarations& other) {
    if (this != &other) {
        ALCStyleDeclarations copy(other);
        mDeclarations = std::move(copy.mDeclarations);
    }
    return *this;
}

const vellumry::Regex& ALCStyleDeclarations::getDeclsPattern() {
    // No flags: "." stops at a line break, and "$" is only the end of the text.
    static const vellumry::Regex kDeclarations(R"(((?:[a-zA-Z]|-)+):(.*?)(?:;|$))");
    return kDeclarations;
}

const vellumry::Regex& ALCStyleDeclarations::getColonReplacePattern() {
    static const vellumry::Regex kQuoted(R"('(.*?)(;|:)(.*?)')", vellumry::RegexFlag::DotAll);
    return kQuoted;
}

void ALCStyleDeclarations::addOrModify(std::string_view property, std::string_view value) {
    if (ALCStyleDeclaration* declaration = getFromProperty(property)) {
        declaration->setValue(value);
    } else {
        mDeclarations.emplace_back(std::string(property), value);
    }
}

void ALCStyleDeclarations::removeDeclaration(std::string_view property) {
    if (const ALCStyleDeclaration* declaration = getFromProperty(property)) {
        remove(declaration);
    }
}

ALCStyleDeclaration* ALCStyleDeclarations::getFromProperty(std::string_view property) {
    return const_cast<ALCStyleDeclaration*>(std::as_const(*this).getFromProperty(property));
}

const ALCStyleDeclaration* ALCStyleDeclarations::getFromProperty(std::string_view property) const {
    const auto found = std::find_if(mDeclarations.begin(), mDeclarations.end(), [property](const auto& declaration) {
        return vellumry::equalsIgnoreCase(declaration.getProperty(), property);
    });
    return found == mDeclarations.end() ? nullptr : &*found;
}

std::optional<std::string> ALCStyleDeclarations::getPropertyValue(std::string_view property) const {
    const ALCStyleDeclaration* declaration = getFromProperty(property);
    return declaration != nullptr ? std::optional<std::string>(declaration->getValue()) : std::nullopt;
}

bool ALCStyleDeclarations::remove(const ALCStyleDeclaration* declaration) {
    const auto held = std::find_if(mDeclarations.begin(), mDeclarations.end(),
                                   [declaration](const auto& candidate) { return &candidate == declaration; });
    if (held == mDeclarations.end()) {
        return false;
    }
    mDeclarations.erase(held);
    return true;
}

void ALCStyleDeclarations::addOrModifyDeclarations(std::string_view declarations) {
    addOrModifyDeclarations(declarations, getDeclsPattern(), getColonReplacePattern());
}

void ALCStyleDeclarations::addOrModifyDeclarations(std::string_view declarations,
                                                   const vellumry::Regex& declsPattern,
                                                   const vellumry::Regex& quotePattern) {
    if (ALCStringUtils::isBlank(declarations)) {
        return;
    }
    // A ";" or ":" inside a quoted value ("content: 'a;b'") would end the
    // declaration early: hide the first one of each quoted stretch.
    bool protectedSeparators = false;
    const std::string text = quotePattern.replaceAll(declarations, [&](const vellumry::RegexMatch& match) {
        protectedSeparators = true;
        std::string replaced = "'";
        replaced += match.group(1);
        replaced += match.group(2) == ";" ? REPLACE_SEMI_COLON : REPLACE_COLON;
        replaced += match.group(3);
        replaced += "'";
        return replaced;
    });
    for (const vellumry::RegexMatch& match : declsPattern.findAll(text)) {
        if (!match.matched(1) || !match.matched(2)) {
            continue;
        }
        std::string value(match.group(2));
        if (protectedSeparators) {
            replaceAllLiteral(value, REPLACE_SEMI_COLON, ";");
            replaceAllLiteral(value, REPLACE_COLON, ":");
        }
        addOrModify(match.group(1), value);
    }
}

std::string ALCStyleDeclarations::getDeclarationsString(ALCCssRuleStyle style) const {
    return getDeclarationsString(nullptr, "", style);
}

std::string ALCStyleDeclarations::getDeclarationsString(const ALCColorDefs* colorDefs, std::string_view colorTheme,
                                                        ALCCssRuleStyle style) const {
    std::string out;
    appendDeclarationsString(out, colorDefs, colorTheme, style, vellumry::css::StyleReach::NoLink);
    return out;
}

void ALCStyleDeclarations::appendDeclarationsString(std::string& out, const ALCColorDefs* colorDefs,
                                                    std::string_view colorTheme, ALCCssRuleStyle style,
                                                    vellumry::css::StyleReach reach) const {
    std::string scratch;
    for (const ALCStyleDeclaration& declaration : mDeclarations) {
        const std::string_view value = cssValue(declaration, colorDefs, colorTheme, scratch);
        // A value that could end its declaration, rule or style element
        // ("red; } </style><script>"), that the edition may not give (one
        // that lifts or grows its element over the page) or that loads from
        // elsewhere never reaches a page. The stored value was checked when
        // it was set; what is written in its place (a colour, an undoubled
        // escape) is checked here.
        const bool replaced = value.data() != declaration.getValue().data();
        const std::string_view refusal = replaced
                                             ? ALCStyleDeclaration::refusalOf(declaration.getProperty(), value, reach)
                                             : declaration.refusal(reach);
        if (!refusal.empty()) {
            vellumry::log::write("Style declaration refused, " + std::string(refusal) + ": " +
                                 declaration.getProperty());
            continue;
        }
        if (style == ALCCssRuleStyle::MULTI_LINE) {
            out += "    ";
            out += declaration.getProperty();
            out += ": ";
            out += value;
            out += ";\r\n";
        } else {
            out += declaration.getProperty();
            out += ": ";
            out += value;
            out += "; ";
        }
    }
}
