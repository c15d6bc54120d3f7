#pragma once

#include "common/config/style/ALCBaseStyle.h"
#include "common/config/style/ALCStyleLevel.h"
#include "common/config/style/ALCStyleType.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>

class ALCColorDefs;

// One named rule of the style sheet: a CSS selector ("div.settings-item") or
// a user-interface style name ("ui.bar.action") with its declarations. A
// rule without a name is a section heading whose description titles the
// rules that follow it.
class ALCStyle : public ALCBaseStyle {
public:
    static constexpr std::string_view SC_UI = "ui";
    static constexpr std::string_view SC_TEXT = "text";
    static constexpr std::string_view SC_IMPORTED = "imported";
    static constexpr std::string_view SC_CUSTOM = "custom";

    explicit ALCStyle(std::string name);

    // A new rule with the other's name, description, category, type, levels
    // and copies of its declarations; a copy is never a built-in default. An
    // absent rule gives a nameless rule.
    static ALCStyle copyOf(const ALCStyle* other);

    ALCStyle(ALCStyle&&) noexcept = default;
    ALCStyle& operator=(ALCStyle&&) noexcept = default;
    ALCStyle(const ALCStyle&) = delete;
    ALCStyle& operator=(const ALCStyle&) = delete;

    // Same name, same description (blank counting as empty), and the same
    // value for every property in any order. Category, type, levels and the
    // default flag play no part.
    bool isEqual(const ALCStyle& other) const;

    const std::string& getName() const { return mName; }
    void setName(std::string name);
    // Whether the name reads as a CSS selector, so that a rule of this style
    // may go into a page; a name that does not is refused with a log line.
    bool checkSelectorName() const;
    bool hasName() const;
    bool isStylesSectionHeading() const { return !hasName(); }

    const std::optional<std::string>& getDescription() const { return mDescription; }
    void setDescription(std::string description) { mDescription = std::move(description); }
    bool hasDescription() const;

    const std::optional<std::string>& getCategory() const { return mCategory; }
    void setCategory(std::string category) { mCategory = std::move(category); }
    bool hasCategory() const;
    // The category is, ignoring case, "ui", "custom" or "imported".
    bool isUserInterfaceStyle() const { return hasCategoryIgnoringCase(SC_UI); }
    bool isCustomStyle() const { return hasCategoryIgnoringCase(SC_CUSTOM); }
    bool isImportedStyle() const { return hasCategoryIgnoringCase(SC_IMPORTED); }

    ALCStyleType getStyleType() const { return mStyleType; }
    void setStyleType(ALCStyleType styleType) { mStyleType = styleType; }
    bool hasStyleType() const { return mStyleType != ALCStyleType::NONE; }

    const std::set<ALCStyleLevel>& getApplicableLevels() const { return mApplicableLevels; }
    void setApplicableLevels(std::set<ALCStyleLevel> levels) { mApplicableLevels = std::move(levels); }
    bool isApplicableLevel(ALCStyleLevel level) const { return mApplicableLevels.contains(level); }

    // The rule as CSS: "name { p: v; }" on one line, or "name {", one
    // indented line per declaration and "}" each ended by CR LF.
    std::string getCssRule(ALCCssRuleStyle style) const;
    // Writes the rule into `builder` (emptied first) with colour names
    // replaced for the theme, and returns the builder's text; one builder can
    // serve many rules. A name that is no CSS selector gives no rule at all,
    // and a declaration that is no CSS property and value, or that the
    // edition's styles may not give to the elements the selector reaches
    // (`vellumry::css::reachOf`), is left out (each with a log line), so
    // nothing of the edition's styles can end the page's style block or lay
    // an element over the page.
    const std::string& getCssRule(const ALCColorDefs* colorDefs, std::string_view colorTheme, ALCCssRuleStyle style,
                                  std::string& builder) const;

    // Exchanges the left and right paddings, and turns "left" into "right" and
    // back in "text-align" and "float", for text that runs right to left.
    void swapLeftAndRightProperties();

private:
    bool hasCategoryIgnoringCase(std::string_view category) const;

    std::string mName;
    // Whether the name reads as a CSS selector, and which elements it may
    // reach; found whenever it changes.
    bool mNameIsSelector = false;
    vellumry::css::StyleReach mReach = vellumry::css::StyleReach::Link;
    std::optional<std::string> mDescription;
    std::optional<std::string> mCategory;
    ALCStyleType mStyleType = ALCStyleType::NONE;
    std::set<ALCStyleLevel> mApplicableLevels{ALCStyleLevel::APP_LEVEL};
};
