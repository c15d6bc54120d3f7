/*
 * Checks how colours and font sizes are looked up from style rules, which default applies when a
 * rule lacks the property, and how the current colour theme changes the answer. Each test edits
 * the configuration, a collection or a book and then asks ThemeColors again, so the answers must
 * follow the edits. Overrides are layered: configuration first, then the collection, then its
 * current book.
 */
#include "ServicesFixture.h"

#include "common/config/color/ALCColorDef.h"
#include "common/config/color/ALCColorDefs.h"
#include "common/config/style/ALCStyle.h"
#include "common/config/style/ALCStyles.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/config/ALSStylesInfo.h"

#include <QColor>

#include <functional>
#include <string>
#include <vector>

namespace vellumry::services::testing {
namespace {

class ThemeColorsTest : public ServicesFixture {
protected:
    // Both collections must be added before loadCollections(), as the tests later take wrapper(0)
    // for C01 and wrapper(1) for C02. C01 is the current one afterwards.
    void SetUp() override {
        addCollection("C01", "Eng");
        addCollection("C02", "Fra");
        loadCollections();
    }

    // Replaces every rule of that name with one of these declarations.
    void setStyle(const std::string& name, const std::string& declarations) {
        // Removing first leaves the new declarations as the only ones under that name. The default
        // cases depend on it: a colour left over from an older "body" rule would hide the fallback
        // they look for.
        config().getStyles().removeStyle(name);
        config().getStyles().addStyle(name, declarations);
    }

    const ThemeColors& colors() { return services.colors(); }
};

// The accessor is a std::function so that member pointers and lambdas fit in one column. A lambda
// is needed where the call takes an argument, as borderColor("div.box") does.
struct ColorCase {
    const char* name;
    std::string style;
    std::string declarations; // of a fresh rule of the style
    std::function<QColor(const ThemeColors&)> accessor;
    QColor expected;
};

TEST_F(ThemeColorsTest, accessors_giveTheStyleColourOrTheirDefault) {
    const QColor black(Qt::black);
    // The cases marked "none" declare some other property, so the rule exists but the colour asked
    // for does not. The fallback depends on the accessor: black for the audio bar, white for the
    // text-select bar, gray for its icon and 0x80 in each channel for a border.
    const ColorCase cases[] = {
        {"audio bar", "ui.bar.audio", "background-color: #102030", &ThemeColors::audioBarBackgroundColor,
         QColor(0x10, 0x20, 0x30)},
        {"audio bar, none", "ui.bar.audio", "color: #102030", &ThemeColors::audioBarBackgroundColor, black},
        {"text-select bar, none", "ui.bar.text-select", "color: #102030",
         &ThemeColors::textSelectBarBackgroundColor, QColor(Qt::white)},
        {"text-select icon, none", "ui.bar.text-select.icon", "background-color: #102030",
         &ThemeColors::textSelectBarIconColor, QColor(Qt::gray)},
        {"action bar", "ui.bar.action", "background-color: #ABCDEF", &ThemeColors::actionBarBackgroundColor,
         QColor(0xAB, 0xCD, 0xEF)},
        {"viewer, none", "ui.background", "color: #ABCDEF", &ThemeColors::viewerBackgroundColor, black},
        {"body text, none", "body", "font-size: 12",
         [](const ThemeColors& c) { return c.bodyTextColor(); }, black},
        {"body text", "body", "color: #334455", [](const ThemeColors& c) { return c.bodyTextColor(); },
         QColor(0x33, 0x44, 0x55)},
        {"border, none", "div.box", "color: #334455",
         [](const ThemeColors& c) { return c.borderColor("div.box"); }, QColor(0x80, 0x80, 0x80)},
        {"chapter button background, none", "ui.button.chapter-number", "color: #334455",
         [](const ThemeColors& c) { return c.chapterNumberButtonBackgroundColor(); }, black},
        {"chapter button text", "ui.button.chapter-number", "color: #334455",
         [](const ThemeColors& c) { return c.chapterNumberButtonTextColor(); }, QColor(0x33, 0x44, 0x55)},
        {"song title", "ui.song.title", "color: #010203",
         [](const ThemeColors& c) { return c.songTitleTextColor(); }, QColor(1, 2, 3)},
        {"search button background", "ui.search.button", "background-color: #0A0B0C",
         [](const ThemeColors& c) { return c.searchButtonBackgroundColor(); }, QColor(10, 11, 12)},
    };
    for (const ColorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Rules set by earlier cases stay in place, so a case must replace its own style rather
        // than count on a fresh configuration.
        setStyle(c.style, c.declarations);
        EXPECT_EQ(c.accessor(colors()), c.expected);
    }
}

TEST_F(ThemeColorsTest, textValues_defaultOnlyWhenEmpty) {
    setStyle("body", "font-size: 12");
    // Without a declared colour the text value falls back to "#000000" while the background value
    // stays empty, so callers can tell that no background was set.
    EXPECT_EQ(colors().textColorValue("body"), "#000000");
    EXPECT_EQ(colors().backgroundColorValue("body"), "");
    setStyle("body", "color: #123456; background-color: #654321");
    EXPECT_EQ(colors().textColorValue("body"), "#123456");
    EXPECT_EQ(colors().backgroundColorValue("body"), "#654321");
    setStyle("highlighting", "background-color: #FFFF00");
    EXPECT_EQ(colors().highlightColorValue(), "#FFFF00");
    setStyle("ui.menu", "font-size: 21");
    EXPECT_EQ(colors().styleFontSize("ui.menu"), 21.0);
    // An unknown style gives the size 0.0, not an error.
    EXPECT_EQ(colors().styleFontSize("no.such.style"), 0.0);
}

TEST_F(ThemeColorsTest, mergedStyles_takeTheCollectionsAndItsCurrentBooksOverrides) {
    setStyle("ui.layouts.tabs", "background-color: #111111");
    ALSBookCollection& second = *library.getBookCollection("C02");
    second.getStylesInfo().getStyles().addStyle("ui.layouts.tabs", "background-color: #222222");

    // Three layers are tried in turn: #111111 from the configuration, #222222 from C02 and #333333
    // from the book. Without an argument the current collection C01 counts, which has no override
    // and so shows the configuration's colour.
    EXPECT_EQ(colors().layoutsTabsBackgroundColor(&wrapper(1)), QColor(0x22, 0x22, 0x22));
    EXPECT_EQ(colors().layoutsTabsBackgroundColor(), QColor(0x11, 0x11, 0x11)); // C01 is current
    EXPECT_EQ(colors().layoutsTabsBackgroundColor(&wrapper(0)), QColor(0x11, 0x11, 0x11));

    ALSBook& book = second.addBook("JHN");
    book.getStylesInfo().setUseDefaults(false);
    book.getStylesInfo().getStyles().addStyle("ui.layouts.tabs", "background-color: #333333");
    // The book's colour is looked for through the wrapper's currentBook, so the pointer has to be
    // set before the last check. The book belongs to the collection, and the wrapper only points
    // at it.
    wrapper(1).currentBook = &book;
    EXPECT_EQ(colors().layoutsTabsBackgroundColor(&wrapper(1)), QColor(0x33, 0x33, 0x33));
}

TEST_F(ThemeColorsTest, themes_areReadForTheCurrentOrTheNamedTheme) {
    // The definition gives one colour name a value per theme, and the style refers to that name.
    // The same rule thus yields #FAFAFA under "Normal" and #050505 under "Dark".
    ALCColorDef& background = config().getColorDefs().add("ViewerTestColor");
    background.addColorMapping("Normal", "#FAFAFA");
    background.addColorMapping("Dark", "#050505");
    setStyle("ui.background", "background-color: ViewerTestColor");

    config().setCurrentColorTheme("Normal");
    // Asking for a named theme must not switch the current one, so the viewer colour on the next
    // line is still the "Normal" value.
    EXPECT_EQ(colors().backgroundColorForTheme("Dark"), QColor(5, 5, 5));
    EXPECT_EQ(colors().viewerBackgroundColor(), QColor(0xFA, 0xFA, 0xFA));
    EXPECT_EQ(colors().replaceColorVars("ViewerTestColor"), QColor(0xFA, 0xFA, 0xFA));
    EXPECT_EQ(colors().replaceColorVars("#010203"), QColor(1, 2, 3));
    EXPECT_EQ(colors().popupBackgroundColor(), QColor(0xE6, 0xE6, 0xE6));
    EXPECT_FALSE(colors().themes().isDarkTheme());
    EXPECT_EQ(colors().themeGrayColor(), QColor(Qt::darkGray));

    config().setCurrentColorTheme("Dark");
    EXPECT_TRUE(colors().themes().isDarkTheme());
    EXPECT_EQ(colors().themeGrayColor(), QColor(Qt::lightGray));
    EXPECT_EQ(colors().popupBackgroundColor(), QColor(0x20, 0x20, 0x20));

    // Theme names are compared with regard to case, so "dark" does not count as the dark theme.
    config().setCurrentColorTheme("dark");
    EXPECT_FALSE(colors().themes().isDarkTheme());
    config().setCurrentColorTheme("Sepia");
    EXPECT_TRUE(colors().themes().isSepiaTheme());

    // With its definition gone the popup background has no value left in any theme and falls back
    // to black.
    config().getColorDefs().remove(config().getColorDefs().getFromName("PopupBackgroundColor"));
    EXPECT_EQ(colors().popupBackgroundColor(), QColor(Qt::black));
}

TEST_F(ThemeColorsTest, highlightPenStyles_areTheNumberedPensInOrder) {
    // Starting from an empty style list makes the five names below the whole content, so the lists
    // can be compared exactly.
    config().getStyles() = ALCStyles();
    for (const char* name : {"div.hlp", "div.hlp1", "body", "div.hlp2", "div.hlpx"}) {
        config().getStyles().addStyle(name, "color: #000000");
    }
    std::vector<std::string> pens;
    for (const ALCStyle* style : colors().themes().highlightPenStyles()) {
        pens.push_back(style->getName());
    }
    // "div.hlp" is left out because nothing follows the prefix, while "div.hlpx" shows that the
    // suffix need not be a digit. The order is that of adding, not an alphabetical one.
    EXPECT_EQ(pens, (std::vector<std::string>{"div.hlp1", "div.hlp2", "div.hlpx"}));
    EXPECT_EQ(colors().themes().styles(),
              (std::vector<std::string>{"div.hlp", "div.hlp1", "body", "div.hlp2", "div.hlpx"}));
}

TEST_F(ThemeColorsTest, availableColorThemes_areTheEnabledOnesInOrder) {
    const std::vector<std::string> themes = colors().themes().availableColorThemes();
    // The assertion has to stop the test here, since front() on an empty vector is undefined
    // behaviour.
    ASSERT_FALSE(themes.empty());
    EXPECT_EQ(themes.front(), "Normal");
}

} // namespace
} // namespace vellumry::services::testing
