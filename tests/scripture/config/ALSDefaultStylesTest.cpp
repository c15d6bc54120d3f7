/*
 * Checks the table of default styles and the functions that add its rows to a style sheet or
 * restore a single style from them. A row is either a named style or, when its name is empty, a
 * section heading, and it is copied only if it includes the app kind asked for. After the table's
 * rows come 13 further settings entries, for either kind, which is why expected sizes are written
 * as a row count plus 13. Tests on the QVT sheet can use a table index as a sheet index, because
 * every row is for QVT and order is kept; on a WMX sheet the two drift apart.
 */
#include "scripture/config/ALSDefaultStyles.h"

#include "common/config/color/ALCColorDefs.h"
#include "common/config/color/ALCColorThemes.h"
#include "common/config/style/ALCStyle.h"
#include "common/config/style/ALCStyles.h"
#include "common/utils/Log.h"
#include "scripture/config/ALSDefaultColors.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using vellumry::AppKind;
using vellumry::AppKinds;

namespace {

// Expected level sets, compared whole with getApplicableLevels(), so a level too many fails as
// surely as one missing.
const std::set<ALCStyleLevel> kAllLevels{ALCStyleLevel::APP_LEVEL, ALCStyleLevel::BOOK_COLLECTION_LEVEL,
                                         ALCStyleLevel::BOOK_LEVEL};
const std::set<ALCStyleLevel> kAppLevel{ALCStyleLevel::APP_LEVEL};
const std::set<ALCStyleLevel> kAppAndCollectionLevels{ALCStyleLevel::APP_LEVEL,
                                                      ALCStyleLevel::BOOK_COLLECTION_LEVEL};

// Fills an empty sheet, so any entry found in it came from the defaults and its position is that
// of the adding order.
ALCStyles defaultStyles(AppKind kind) {
    ALCStyles styles;
    ALSDefaultStyles::addDefaultStyles(styles, kind);
    return styles;
}

// Property and value of each declaration, in order.
std::vector<std::pair<std::string, std::string>> declarationsOf(const ALCStyle& style) {
    std::vector<std::pair<std::string, std::string>> declarations;
    for (const ALCStyleDeclaration& declaration : style.getDeclarations()) {
        declarations.emplace_back(declaration.getProperty(), declaration.getValue());
    }
    return declarations;
}

// Compares addresses, not names, so it tells apart entries with equal or empty names. It returns
// size() when the style is not in the sheet or is null; callers that go on to index must check for
// that.
std::size_t indexOf(const ALCStyles& styles, const ALCStyle* style) {
    for (std::size_t index = 0; index < styles.size(); ++index) {
        if (styles.get(index) == style) {
            return index;
        }
    }
    return styles.size();
}

} // namespace

// Tallies the table itself, without building a sheet. The totals must agree with one another: 28
// headings and 271 styles make 299 rows, 221 text and 50 interface styles make 271, and 21
// headings plus 170 styles make the 191 rows that a WMX sheet receives.
TEST(ALSDefaultStyles, table_holdsTheStatedRowsForEachKind) {
    int headings = 0;
    int headingsForBoth = 0;
    int stylesForBoth = 0;
    int textStyles = 0;
    int uiStyles = 0;
    std::set<std::string_view> names;
    const std::set<std::string_view> levelTexts{"A--", "AC-", "ACB"};
    for (const auto& row : ALSDefaultStyles::DEFAULT_STYLES) {
        SCOPED_TRACE(std::string(row.name) + " / " + std::string(row.description));
        EXPECT_TRUE(vellumry::includes(row.kinds, AppKind::QVT));
        EXPECT_TRUE(levelTexts.contains(row.levels));
        const bool forBoth = vellumry::includes(row.kinds, AppKind::WMX);
        // An empty name marks a heading. Headings skip the uniqueness and category checks below,
        // since they all share the empty name, but they need a description because that is what
        // they are looked up by.
        if (row.name.empty()) {
            ++headings;
            headingsForBoth += forBoth ? 1 : 0;
            EXPECT_FALSE(row.description.empty());
            continue;
        }
        stylesForBoth += forBoth ? 1 : 0;
        EXPECT_TRUE(names.insert(row.name).second) << "name stands twice";
        // Interface styles, and only they, have dotted "ui." names.
        EXPECT_EQ(row.category, row.name.starts_with("ui.") ? ALCStyle::SC_UI : ALCStyle::SC_TEXT);
        (row.category == ALCStyle::SC_UI ? uiStyles : textStyles) += 1;
    }
    // A new row changes several of these totals at once, and also the sizes and indexes used in
    // the tests further down.
    EXPECT_EQ(ALSDefaultStyles::DEFAULT_STYLES.size(), 299U);
    EXPECT_EQ(headings, 28);
    EXPECT_EQ(headingsForBoth, 21);
    EXPECT_EQ(names.size(), 271U);
    EXPECT_EQ(stylesForBoth, 170);
    EXPECT_EQ(textStyles, 221);
    EXPECT_EQ(uiStyles, 50);
}

// Walks table and sheet side by side, which works only because no QVT row is skipped and the sheet
// was empty at the start.
TEST(ALSDefaultStyles, addDefaultStyles_forQvtAddsEveryRowThenTheSettingsStyles) {
    const ALCStyles styles = defaultStyles(AppKind::QVT);

    ASSERT_EQ(styles.size(), 299U + 13U);
    for (std::size_t index = 0; index < ALSDefaultStyles::DEFAULT_STYLES.size(); ++index) {
        const auto& row = ALSDefaultStyles::DEFAULT_STYLES[index];
        const ALCStyle& style = *styles.get(index);
        SCOPED_TRACE(std::to_string(index) + " " + std::string(row.name));
        EXPECT_EQ(style.getName(), row.name);
        EXPECT_EQ(style.getDescription(), row.description);
        EXPECT_EQ(style.getCategory(), row.category);
        EXPECT_TRUE(style.isDefault());
    }
    // Index 299 is the first entry after the table's rows and 311 the last of the 13, so this
    // checks that the settings section follows the table and where it ends.
    EXPECT_EQ(styles.get(299)->getDescription(), "Settings");
    EXPECT_EQ(styles.get(311)->getName(), "div.settings-radio-left");
    EXPECT_EQ(styles.getStyle("span.glossary")->getDescription(), "");
    EXPECT_EQ(styles.getStyle("span.footnote")->getDescription(), "");
}

// WMX gets 191 of the 299 rows, then the same number of settings entries as QVT, 204 in all. The
// two name lists sample both sides of the split.
TEST(ALSDefaultStyles, addDefaultStyles_forWmxLeavesOutTheQvtRows) {
    ALCStyles styles = defaultStyles(AppKind::WMX);

    EXPECT_EQ(styles.size(), 191U + 13U);
    for (const std::string_view name : {"body", "div.c", "div.q", "highlighting", "div.hlp1", "ui.bar.text-select"}) {
        EXPECT_TRUE(styles.hasStyle(name)) << name;
    }
    for (const std::string_view name :
         {"span.v", "div.c-drop", "div.q-v", "span.fr", "body.footnote", "span.xo", "div.verse-block",
          "div.annotation-item-block", "div.history-item-reference", "div.search-result-reference", "ui.pane1",
          "ui.layouts.tabs", "ui.button.verse-number", "span.wj"}) {
        EXPECT_FALSE(styles.hasStyle(name)) << name;
    }
    // The heading "Layouts" stays, with no style under it.
    const std::size_t layouts = indexOf(styles, styles.getStyleSectionHeadingFromDescription("Layouts"));
    // A missing heading would make indexOf return size(), so this assertion also stops the test
    // before get() is called with an index past the end.
    ASSERT_LT(layouts + 1, styles.size());
    EXPECT_EQ(styles.get(layouts + 1)->getDescription(), "Selectors");
    EXPECT_TRUE(styles.get(layouts + 1)->isStylesSectionHeading());
}

// Samples styles for each of the three level sets. Neighbouring names may differ, as with the two
// annotation item styles, so levels belong to the row and cannot be inferred from the name's
// prefix.
TEST(ALSDefaultStyles, addDefaultStyles_offersEachStyleAtItsLevels) {
    ALCStyles styles = defaultStyles(AppKind::QVT);
    const std::vector<std::pair<std::string_view, std::set<ALCStyleLevel>>> cases = {
        {"ui.button.book-list", kAppAndCollectionLevels},
        {"ui.search.entry-text", kAppAndCollectionLevels},
        {"ui.search.button", kAppLevel},
        {"body.about", kAppLevel},
        {"body.contents", kAppLevel},
        {"div.contents-image-block", kAppLevel},
        {"body", kAllLevels},
        {"div.annotation-item-reference", kAllLevels},
        {"div.annotation-item-block", kAppLevel},
    };
    for (const auto& [name, levels] : cases) {
        SCOPED_TRACE(std::string(name));
        ASSERT_NE(styles.getStyle(name), nullptr);
        EXPECT_EQ(styles.getStyle(name)->getApplicableLevels(), levels);
    }
    // Headings carry levels too. The Search heading has the wider set although the search button
    // listed above is for the app level only.
    EXPECT_EQ(styles.getStyleSectionHeadingFromDescription("Search")->getApplicableLevels(), kAppAndCollectionLevels);
}

// Compares whole ordered lists, so a lost, extra or reordered declaration fails. Values are kept
// as text with their units: "0%" and "0" stay different.
TEST(ALSDefaultStyles, addDefaultStyles_parsesTheRowsDeclarations) {
    const ALCStyles styles = defaultStyles(AppKind::QVT);

    using Declarations = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(declarationsOf(*styles.getStyle("body")), (Declarations{
                                                             {"font-family", "font1"},
                                                             {"direction", "ltr"},
                                                             {"font-size", "20px"},
                                                             {"font-weight", "normal"},
                                                             {"font-style", "normal"},
                                                             {"color", "TextColor"},
                                                             {"margin-top", "16px"},
                                                             {"margin-bottom", "10px"},
                                                         }));
    EXPECT_EQ(declarationsOf(*styles.getStyle("div.cls")), (Declarations{
                                                                {"padding-left", "0%"},
                                                                {"padding-right", "0%"},
                                                                {"padding-top", "12px"},
                                                                {"text-indent", "0"},
                                                                {"text-align", "right"},
                                                            }));
    EXPECT_EQ(declarationsOf(*styles.getStyle("div.q2-vv")), (Declarations{
                                                                  {"padding-left", "20%"},
                                                                  {"padding-right", "2%"},
                                                                  {"text-indent", "-13%"},
                                                              }));
    // The last declaration of the video block has no closing semicolon.
    EXPECT_EQ(styles.getStyle("div.video-block")->getPropertyValue("padding-bottom"), "0.5em");
    // The styles in the loop below are present but have no declarations, so an empty declaration
    // text must still yield a style.
    EXPECT_EQ(styles.getStyle("ui.search.button")->getDeclarations().size(), 3U);
    for (const std::string_view name : {"span.image", "div.footer-line", "span.glossary"}) {
        EXPECT_TRUE(styles.getStyle(name)->getDeclarations().empty()) << name;
    }
}

// Guards the link between two tables: a style value may name a colour, and that name has to exist
// among the default colour definitions for the same kind. It then renders two rules to see names
// replaced by the theme's hex values.
TEST(ALSDefaultStyles, addDefaultStyles_namesOnlyColoursTheDefaultColoursDefine) {
    const ALCStyles styles = defaultStyles(AppKind::QVT);
    ALCColorDefs colorDefs("main");
    ALCColorThemes themes;
    ALSDefaultColors::addDefaultColors({colorDefs, themes, "", AppKind::QVT});

    // Colour names are the capitalised words of the values.
    int colourNames = 0;
    // Each value is split at white space, because a colour may stand among other words. In "1px
    // 1px 1px" followed by a name, the lengths start with a digit and are passed over, and only
    // the capitalised last word is looked up.
    for (const ALCStyle& style : styles) {
        for (const ALCStyleDeclaration& declaration : style.getDeclarations()) {
            std::istringstream words(declaration.getValue());
            for (std::string word; words >> word;) {
                // The cast to unsigned char is needed because isupper is undefined for negative
                // values other than EOF, which a plain char can hold.
                if (std::isupper(static_cast<unsigned char>(word[0])) != 0) {
                    ++colourNames;
                    EXPECT_TRUE(colorDefs.hasColorDef(word)) << style.getName() << ": " << word;
                }
            }
        }
    }
    // Without this lower bound the loop would pass even if it found no colour names at all.
    EXPECT_GT(colourNames, 100);

    std::string css;
    // The same definitions give different values by theme, so the theme is passed by name with
    // each rule.
    styles.getStyle("div.contents-item-block")->getCssRule(&colorDefs, "Dark", ALCCssRuleStyle::SINGLE_LINE, css);
    EXPECT_NE(css.find("box-shadow: 1px 1px 1px #101010;"), std::string::npos) << css;
    styles.getStyle("span.v")->getCssRule(&colorDefs, "Sepia", ALCCssRuleStyle::SINGLE_LINE, css);
    EXPECT_NE(css.find("color: #8D6E63;"), std::string::npos) << css;
}

// Shows what happens when a sheet already holds a style with a default's name, here in other
// letter case. The existing object is reused, so the sheet still ends at 312 entries. The
// description stays, while declarations, category, levels and the default flag are taken from the
// row.
TEST(ALSDefaultStyles, addDefaultStyles_resetsAStyleTheSheetHasInPlace) {
    ALCStyles styles;
    // This reference is used after more than 300 further additions, so the test also relies on
    // entries keeping their address as the sheet grows.
    ALCStyle& paragraph = styles.addStyle("DIV.P", "Mine", "color: red; padding-top: 1px;", "custom");
    paragraph.setApplicableLevels({ALCStyleLevel::BOOK_LEVEL});
    ALSDefaultStyles::addDefaultStyles(styles, AppKind::QVT);

    EXPECT_EQ(styles.size(), 299U + 13U);
    // The reused style keeps the place it had before the defaults were added; it is not moved to
    // its row's position.
    EXPECT_EQ(styles.get(0), &paragraph);
    EXPECT_EQ(styles.getStyle("div.p"), &paragraph);
    EXPECT_EQ(paragraph.getDescription(), "Mine");
    EXPECT_EQ(paragraph.getDeclarationsString(ALCCssRuleStyle::SINGLE_LINE),
              "padding-left: 0%; padding-right: 0%; padding-top: 12px; text-indent: 3%; ");
    EXPECT_TRUE(paragraph.isDefault());
    EXPECT_EQ(paragraph.getCategory(), "text");
    EXPECT_EQ(paragraph.getApplicableLevels(), kAllLevels);
}

// Tries an index below the table, the first one past its end (299) and one far beyond. Each must
// return false, leave the sheet empty and write a log message.
TEST(ALSDefaultStyles, addDefaultStyle_outsideTheTableChangesNothing) {
    for (const int32_t index : {-1, 299, 100000}) {
        SCOPED_TRACE(index);
        ALCStyles styles;
        // The capture has to exist before the call, or the message would not be in it.
        vellumry::log::Capture log;
        EXPECT_FALSE(ALSDefaultStyles::addDefaultStyle(styles, AppKind::QVT, index));
        EXPECT_TRUE(styles.empty());
        EXPECT_TRUE(log.contains("Invalid default style index"));
    }
    ALCStyles styles;
    // The last valid index is 298, one less than the row count.
    EXPECT_TRUE(ALSDefaultStyles::addDefaultStyle(styles, AppKind::QVT, 298));
    EXPECT_EQ(styles.get(0)->getName(), "div.search-result-context");
    EXPECT_TRUE(ALSDefaultStyles::addDefaultStyle(styles, AppKind::WMX, 297)); // not for this kind
    // The return value says that the index was valid, not that something was added: row 297 is not
    // for WMX, so the call gives true and the sheet keeps its single style.
    EXPECT_EQ(styles.size(), 1U);
}

// Changes a default style in every way the restore should handle, then checks what is reset and
// what is left. The changed font size returns to 20px and the added line-height disappears, which
// brings the count back to the row's 8 declarations. The edited description is kept, as is the
// style's place in the sheet.
TEST(ALSDefaultStyles, restoreToDefaults_givesBackExactlyTheRowsDeclarations) {
    ALCStyles styles = defaultStyles(AppKind::QVT);
    ALCStyle& body = *styles.getStyle("body");
    body.setDescription("Text");
    body.setCategory("custom");
    body.setIsDefault(false);
    body.addOrModifyDeclaration("font-size", "30px");
    body.addOrModifyDeclaration("line-height", "2");
    // Taken before the restore, to show afterwards that the object was altered where it stands and
    // not removed and added again.
    const std::size_t place = indexOf(styles, &body);

    ALSDefaultStyles::restoreToDefaults(styles, AppKind::QVT, body);

    EXPECT_EQ(styles.size(), 312U);
    EXPECT_EQ(indexOf(styles, &body), place);
    EXPECT_EQ(body.getDescription(), "Text");
    EXPECT_EQ(body.getDeclarations().size(), 8U);
    EXPECT_EQ(body.getPropertyValue("font-size"), "20px");
    EXPECT_FALSE(body.hasProperty("line-height"));
    EXPECT_EQ(body.getCategory(), "text");
    EXPECT_TRUE(body.isDefault());
}

// Four styles for which no row applies, each for its own reason: span.v has a row but not for WMX,
// span.own has none, SPAN.BD differs from its row in letter case, and a heading has no name to
// match. None may be changed, and no entry may be added or dropped.
TEST(ALSDefaultStyles, restoreToDefaults_leavesStylesWithoutAnApplicableRowAlone) {
    ALCStyles styles = defaultStyles(AppKind::WMX);
    ALCStyle& verse = styles.addStyle("span.v", "Verse", "color: green;", "text");
    ALCStyle& own = styles.addStyle("span.own", "Own", "color: green;", "text");
    ALCStyle& upper = styles.addStyle("SPAN.BD"); // a second rule: names match rows exactly
    // Restoring is stricter about names than adding is: the add test above finds "DIV.P" for the
    // row div.p, whereas here the upper-case name must not pick up the row's declarations.
    upper.setDeclarations("color: green;");
    ALCStyle& heading = *styles.getStyleSectionHeadingFromDescription("Main");
    const std::size_t size = styles.size();

    for (const ALCStyle* style : {&verse, &own, &upper, &heading}) {
        ALSDefaultStyles::restoreToDefaults(styles, AppKind::WMX, *style);
    }

    EXPECT_EQ(styles.size(), size);
    // The heading is left out here since it was given no declarations of its own; for it only the
    // unchanged sheet size is checked.
    for (const ALCStyle* style : {&verse, &own, &upper}) {
        SCOPED_TRACE(style->getName());
        EXPECT_EQ(style->getDeclarationsString(ALCCssRuleStyle::SINGLE_LINE), "color: green; ");
    }
}
