#pragma once

#include "common/config/style/ALCCssRuleStyle.h"
#include "common/config/style/ALCStyleDeclaration.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ALCColorDefs;

namespace vellumry {
class Regex;
}

// The CSS declarations of a style or a font, in the order their properties
// were first given. Properties are matched ignoring case, and adding one that
// exists changes its value in place.
class ALCStyleDeclarations {
public:
    // Stand-ins for ";" and ":" inside single-quoted values while parsing.
    static constexpr std::string_view REPLACE_SEMI_COLON = "\xC2\xA3\xC2\xA3\xC2\xA3"; // "£££"
    static constexpr std::string_view REPLACE_COLON = "@@@";

    ALCStyleDeclarations() = default;
    explicit ALCStyleDeclarations(std::string_view declarations);
    // New declarations with the same properties and values, in the same order.
    ALCStyleDeclarations(const ALCStyleDeclarations& other);
    ALCStyleDeclarations& operator=(const ALCStyleDeclarations& other);
    ALCStyleDeclarations(ALCStyleDeclarations&&) noexcept = default;
    ALCStyleDeclarations& operator=(ALCStyleDeclarations&&) noexcept = default;

    // The pattern that finds "property: value;" and the pattern that finds a
    // ";" or ":" inside single quotes; made once, shared by every user.
    static const vellumry::Regex& getDeclsPattern();
    static const vellumry::Regex& getColonReplacePattern();

    void addOrModify(std::string_view property, std::string_view value);
    void removeDeclaration(std::string_view property);
    // The first declaration of the property (ignoring case), or nullptr. The
    // pointer stays valid until the list changes.
    ALCStyleDeclaration* getFromProperty(std::string_view property);
    const ALCStyleDeclaration* getFromProperty(std::string_view property) const;
    // None when the property has no declaration; "" when its value is empty.
    std::optional<std::string> getPropertyValue(std::string_view property) const;

    // Parses text such as "color: TitlesColor; font-weight:bold;" and adds or
    // changes each declaration found; a blank text changes nothing.
    void addOrModifyDeclarations(std::string_view declarations);
    void addOrModifyDeclarations(std::string_view declarations, const vellumry::Regex& declsPattern,
                                 const vellumry::Regex& quotePattern);

    // The declarations as CSS text. With colour definitions, colour names in
    // colour properties (and in "box-shadow", "border-top", "border-bottom")
    // become the colours of the theme; the stored values do not change. A
    // declaration that is no CSS property and value ("color: red; } x {"),
    // or that no rule of a page may hold (ALCStyleDeclaration::refusal), is
    // left out with a log line.
    std::string getDeclarationsString(ALCCssRuleStyle style) const;
    std::string getDeclarationsString(const ALCColorDefs* colorDefs, std::string_view colorTheme,
                                      ALCCssRuleStyle style) const;
    // The same text appended to `out`, for writers that build one buffer,
    // for a rule of that reach: one that may style a link out of the page
    // leaves out what would grow or move its box beyond its words.
    void appendDeclarationsString(std::string& out, const ALCColorDefs* colorDefs, std::string_view colorTheme,
                                  ALCCssRuleStyle style, vellumry::css::StyleReach reach) const;

    // List operations.
    std::size_t size() const { return mDeclarations.size(); }
    bool empty() const { return mDeclarations.empty(); }
    // The declaration at the index, or nullptr past the end.
    ALCStyleDeclaration* get(std::size_t index) {
        return index < mDeclarations.size() ? &mDeclarations[index] : nullptr;
    }
    const ALCStyleDeclaration* get(std::size_t index) const {
        return index < mDeclarations.size() ? &mDeclarations[index] : nullptr;
    }
    // Appends without looking for a declaration of the same property.
    void append(ALCStyleDeclaration declaration) { mDeclarations.push_back(std::move(declaration)); }
    // Removes that very declaration object; false when the list does not hold it.
    bool remove(const ALCStyleDeclaration* declaration);
    void clear() { mDeclarations.clear(); }
    auto begin() { return mDeclarations.begin(); }
    auto end() { return mDeclarations.end(); }
    auto begin() const { return mDeclarations.begin(); }
    auto end() const { return mDeclarations.end(); }

private:
    std::vector<ALCStyleDeclaration> mDeclarations;
};
