// The style properties an editor of the style sheet offers: which properties
// matter for a style, and which values make sense for a property. Both are
// fixed choices keyed on names; all tests respect case.

#include "common/ALCAppConfig.h"

#include "common/config/color/ALCColorDefs.h"
#include "common/config/font/ALCFonts.h"
#include "common/config/style/ALCStyle.h"
#include "common/utils/ALCStringUtils.h"

#include <algorithm>
#include <initializer_list>

namespace {

using Names = std::vector<std::string_view>;

// The list is built on the first call and shared afterwards, so callers copy from it. Its views
// refer to string literals and stay valid for the whole run.
const Names& fontProperties() {
    static const Names kNames{
        "font-family", "font-size", "font-weight", "font-style", "text-decoration", "color", "background-color",
    };
    return kNames;
}

// The same order as fontProperties, without text-decoration and background-color.
const Names& fiveFontProperties() {
    static const Names kNames{"font-family", "font-size", "font-weight", "font-style", "color"};
    return kNames;
}

// Colours offered after the names of the colour definitions.
const Names& colorNames() {
    static const Names kNames{"white", "black", "silver", "green", "blue", "navy", "cyan", "red", "yellow", "magenta"};
    return kNames;
}

// Fixed values by property name.
struct PropertyValues {
    std::string_view property;
    Names values;
};

// Tried before the colour properties.
const std::vector<PropertyValues>& fixedValues() {
    static const std::vector<PropertyValues> kTable{
        {"font-weight", {"normal", "bold"}},
        {"font-style", {"normal", "italic"}},
        {"position", {"absolute", "fixed", "relative"}},
        {"text-align", {"left", "center", "right", "justify"}},
        {"text-decoration", {"none", "underline"}},
        {"text-transform", {"none", "capitalize", "lowercase", "uppercase"}},
    };
    return kTable;
}

// Tried after the colour properties.
const std::vector<PropertyValues>& fixedValuesAfterColors() {
    // Line heights run downwards in steps of 2 percent, and the direction values are upper case;
    // lists are offered in the order written here.
    static const std::vector<PropertyValues> kTable{
        {"direction", {"LTR", "RTL"}},
        {"display", {"inline", "block"}},
        {"float", {"left", "right"}},
        {"line-height", {"112%", "110%", "108%", "106%", "104%", "102%", "100%", "98%", "96%", "94%", "92%", "90%"}},
        {"vertical-align", {"baseline", "sub", "super", "top", "text-top", "middle", "bottom", "text-bottom"}},
    };
    return kTable;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// A plain prefix test: "ui.menu" accepts "ui.menu" itself as well as any longer name that begins
// with it. An empty prefix list matches nothing.
bool startsWithAny(std::string_view text, std::initializer_list<std::string_view> prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [text](std::string_view prefix) { return startsWith(text, prefix); });
}

// Each view is copied into a string of its own, so the result does not depend on the tables. A
// braced list of literals at a call picks this overload over the one taking Names.
void append(std::vector<std::string>& list, std::initializer_list<std::string_view> items) {
    list.insert(list.end(), items.begin(), items.end());
}

void append(std::vector<std::string>& list, const Names& items) {
    list.insert(list.end(), items.begin(), items.end());
}

// "<from><unit>" to "<to><unit>" in steps.
void appendRange(std::vector<std::string>& list, int from, int to, int step, std::string_view unit) {
    // The upper bound is included when the steps land on it: 18 to 30 by 2 gives seven entries, 18
    // through 30. The step must be positive, or the loop would not move towards its end.
    for (int value = from; value <= to; value += step) {
        list.push_back(std::to_string(value) + std::string(unit));
    }
}

// Offers a bare zero, then pixels, then percentages. Both scales are fine up to 16 and coarser
// above: 16px is followed by 18px, and after 30px come only 40, 50 and 60.
void appendSpacings(std::vector<std::string>& list) {
    list.emplace_back("0");
    appendRange(list, 1, 16, 1, "px");
    appendRange(list, 18, 30, 2, "px");
    append(list, {"40px", "50px", "60px"});
    appendRange(list, 1, 16, 1, "%");
    append(list, {"18%", "20%"});
}

// The pointer leads into a static table, so it stays valid after the call. A null result lets the
// chain in getPossiblePropertyValues go on to its next test.
const PropertyValues* findFixed(const std::vector<PropertyValues>& table, std::string_view property) {
    const auto found = std::find_if(table.begin(), table.end(),
                                    [property](const PropertyValues& row) { return row.property == property; });
    return found != table.end() ? &*found : nullptr;
}

} // namespace

std::vector<std::string> ALCAppConfig::getRelevantStyleProperties(const ALCStyle& style) const {
    return getRelevantStyleProperties(std::string_view(style.getName()));
}

// The first matching branch decides, so the order of the tests matters wherever two of them could
// accept the same name. A name that no branch accepts gives an empty list.
std::vector<std::string> ALCAppConfig::getRelevantStyleProperties(std::string_view name) const {
    std::vector<std::string> list;
    // The dot is part of the prefix: "div.footer" matches, a bare "div" does not. "table" and
    // "body" below are tested without a dot and so match on their own too.
    if (startsWith(name, "div.")) {
        append(list, {"padding-top", "padding-bottom", "padding-left", "padding-right"});
        if (name == "div.footer") {
            append(list, {"margin-top"});
        }
        append(list, {"text-align", "text-indent", "line-height"});
        addFontProperties(list);
    } else if (startsWith(name, "span.")) {
        addFontProperties(list);
        append(list, {"position", "top", "bottom"});
    } else if (startsWith(name, "table")) {
        append(list, {"font-family", "font-size", "padding-left", "padding-right"});
    } else if (startsWith(name, "td.")) {
        addFontProperties(list);
        append(list, {"text-align", "padding-left", "padding-right"});
    } else if (startsWith(name, "body")) {
        append(list, {"direction"});
        addFontProperties(list);
        append(list, {"line-height", "margin-top", "margin-bottom", "margin-left", "margin-right"});
    } else if (startsWith(name, "a:link")) {
        append(list, {"color", "text-decoration"});
    } else if (startsWith(name, "a.")) {
        addFontProperties(list);
    } else if (startsWith(name, "ui.bar.")) {
        append(list, {"color-top", "color-bottom"});
    } else if (startsWithAny(name, {"ui.background", "ui.footnote-popup"}) || contains(name, "highlighting") ||
               name == "ui.dialog") {
        // "highlighting" may stand anywhere in the name, but only names that passed the earlier
        // tests get here: "span.highlighting" has already been taken by the "span." branch.
        // "ui.dialog" is compared whole, which leaves "ui.dialog.button" to the next branch.
        append(list, {"background-color"});
    } else if (name == "ui.dialog.button" || startsWithAny(name, {"ui.selector.", "ui.menu", "ui.message-box"})) {
        append(list, fiveFontProperties());
    } else if (startsWith(name, "ui.button.")) {
        addFontProperties(list);
        // The words are searched for in the whole name. "ui.button.list" gets a height but no
        // width, "ui.button.about" gets neither, and a name with none of the three words gets
        // both.
        if (!contains(name, "list") && !contains(name, "intro") && !contains(name, "about")) {
            append(list, {"width"});
        }
        if (!contains(name, "about")) {
            append(list, {"height"});
        }
    } else if (startsWith(name, "ui.text.")) {
        addFontProperties(list);
        if (name == "ui.text.book-group-title") {
            append(list, {"height"});
        }
    } else if (name == "ui.search.button") {
        // Compared whole, because "ui.search.buttons" begins with the same text and needs width
        // and height as well.
        addFontProperties(list);
    } else if (name == "ui.search.buttons") {
        addFontProperties(list);
        append(list, {"width", "height"});
    } else if (name == "ui.search.checkbox" ||
               startsWithAny(name, {"ui.search.entry-text", "ui.search.results", "ui.search.progress-label",
                                    "ui.search.info-panel"})) {
        append(list, fiveFontProperties());
    } else if (startsWithAny(name, {"ui.search.progress-button", "ui.tabs", "ui.search-title", "ui.list-item",
                                    "ui.viewer-title", "ui.alphabet-button"})) {
        addFontProperties(list);
    }
    return list;
}

// Appends without looking for duplicates, so a branch above calls it once and does not list any of
// these properties itself.
void ALCAppConfig::addFontProperties(std::vector<std::string>& properties) {
    append(properties, fontProperties());
}

std::vector<std::string> ALCAppConfig::getPossiblePropertyValues(const ALCStyle& style,
                                                                 std::string_view property) const {
    // The list starts with one entry, so the result has at least one element even for a property
    // without known values, such as "width" or "top".
    std::vector<std::string> list{""};
    const std::string_view styleName = style.getName();
    if (property == "font-family") {
        for (const ALCFont& font : getFonts()) {
            const std::string& family = font.getFamily();
            // Several fonts can share a family, for instance a regular and a bold one; the family
            // is listed once, at the place of its first font. Blank families are skipped.
            if (ALCStringUtils::isNotBlank(family) && std::find(list.begin(), list.end(), family) == list.end()) {
                list.push_back(family);
            }
        }
        list.emplace_back("system");
    } else if (property == "font-size") {
        // The unit follows the kind of style: text spans get 21 relative sizes from 60% to 160%,
        // interface styles get 31 sizes from 10sp to 40sp. Other styles get no sizes.
        if (startsWith(styleName, "span.")) {
            appendRange(list, 60, 160, 5, "%");
        } else if (startsWith(styleName, "ui.")) {
            appendRange(list, 10, 40, 1, "sp");
        }
    } else if (const PropertyValues* fixed = findFixed(fixedValues(), property)) {
        append(list, fixed->values);
    } else if (startsWithAny(property, {"color", "background-color"})) {
        // The prefix test also brings "color-top" and "color-bottom" here, the properties offered
        // for "ui.bar." styles.
        for (const ALCColorDef& colorDef : getColorDefs()) {
            list.push_back(colorDef.getName());
        }
        append(list, colorNames());
    } else if (const PropertyValues* fixedAfter = findFixed(fixedValuesAfterColors(), property)) {
        append(list, fixedAfter->values);
    } else if (startsWithAny(property, {"padding-", "margin-"}) || property == "text-indent") {
        // The hyphen limits this to one-sided properties such as "padding-top"; a plain "padding"
        // or "margin" gets no values.
        appendSpacings(list);
    }
    return list;
}
