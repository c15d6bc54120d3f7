// The styles an edition starts from, and those the sample and the test
// editions give, go into pages as they are: an edition that states them
// looks as it did before the edition's styles were read by an allow-list.
#include "common/config/color/ALCColorTheme.h"
#include "common/config/color/ALCColorThemes.h"
#include "common/config/style/ALCCommonStyleName.h"
#include "common/config/style/ALCStyle.h"
#include "common/config/style/ALCStyles.h"
#include "common/utils/Log.h"
#include "platform/scripture/Edition.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/config/ALSDefaultStyles.h"
#include "scripture/config/ALSStylesInfo.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace vellumry {
namespace {

// The rule as its declarations say it, every one of them kept.
std::string wholeRule(const ALCStyle& style) {
    std::string rule = style.getName() + " { ";
    for (const ALCStyleDeclaration& declaration : style.getDeclarations()) {
        rule += declaration.getProperty() + ": " + declaration.getValue() + "; ";
    }
    return rule + "}";
}

// An interface style ("ui." names, and those of that category): its
// declarations go into the application's own rules, never a rule of its name.
bool isInterfaceStyle(const ALCStyle& style) {
    return style.isUserInterfaceStyle() || ALCCommonStyleName::isUserInterfaceStyle(style.getName());
}

// Each style of the sheet is written whole: a rule of the page with every
// declaration; an interface style's declarations, each of them.
void expectWrittenWhole(const ALCStyles& styles) {
    for (const ALCStyle& style : styles) {
        if (!style.hasName()) {
            continue;
        }
        SCOPED_TRACE(style.getName());
        if (isInterfaceStyle(style)) {
            std::string declarations;
            for (const ALCStyleDeclaration& declaration : style.getDeclarations()) {
                declarations += declaration.getProperty() + ": " + declaration.getValue() + "; ";
            }
            EXPECT_EQ(style.getDeclarationsString(ALCCssRuleStyle::SINGLE_LINE), declarations);
        } else {
            EXPECT_EQ(style.getCssRule(ALCCssRuleStyle::SINGLE_LINE), wholeRule(style));
        }
    }
}

// With the colours of each theme in their places, nothing is refused either.
void expectNothingRefusedInAnyTheme(const ALSConfig& config, const ALCStyles& styles) {
    const log::Capture log;
    std::string rule;
    for (const ALCColorTheme& theme : config.getColorThemes()) {
        for (const ALCStyle& style : styles) {
            if (isInterfaceStyle(style)) {
                style.getDeclarationsString(&config.getColorDefs(), theme.getName(), ALCCssRuleStyle::SINGLE_LINE);
            } else if (style.hasName()) {
                style.getCssRule(&config.getColorDefs(), theme.getName(), ALCCssRuleStyle::SINGLE_LINE, rule);
            }
        }
    }
    EXPECT_EQ(log.lines(), std::vector<std::string>{});
}

TEST(EditionStylesWritten, everyDefaultStyleOfBothKindsIsWrittenWhole) {
    for (const AppKind kind : {AppKind::QVT, AppKind::WMX}) {
        SCOPED_TRACE(kind == AppKind::QVT ? "QVT" : "WMX");
        ALCStyles styles;
        ALSDefaultStyles::addDefaultStyles(styles, kind);
        ASSERT_GT(styles.size(), 100U);
        expectWrittenWhole(styles);
    }
}

// The sample and the test editions (but the hostile one, whose styles are
// there to be refused), with the styles of their collections and books.
TEST(EditionStylesWritten, everyStyleOfTheSampleAndTheTestEditionsIsWrittenWhole) {
    const std::filesystem::path editions[] = {
        VELLUMRY_SAMPLE_ASSETS,
        test::dataPath("editions/varied"),
        test::dataPath("editions/listening"),
        test::dataPath("editions/songbook"),
        test::dataPath("editions/broken"),
    };
    for (const std::filesystem::path& folder : editions) {
        SCOPED_TRACE(folder.string());
        Expected<std::unique_ptr<Edition>> edition = Edition::open(folder);
        ASSERT_TRUE(edition) << edition.error().describe();
        const ALSConfig& config = (*edition)->getLibrary().getConfig();
        expectWrittenWhole(config.getStyles());
        expectNothingRefusedInAnyTheme(config, config.getStyles());
        for (const ALSBookCollection& collection : (*edition)->getLibrary().getBookCollections()) {
            expectWrittenWhole(collection.getStylesInfo().getStyles());
            for (const ALSBook& book : collection.getBooks()) {
                expectWrittenWhole(book.getStylesInfo().getStyles());
            }
        }
    }
}

} // namespace
} // namespace vellumry
