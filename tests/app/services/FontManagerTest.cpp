/*
 * Checks which font name and size the font manager hands out for a named style. The fixture puts
 * fonts into the edition's configuration and matching files into the fake registry, and the tests
 * then rewrite style declarations and ask the manager again. A lookup goes from style to family,
 * weight and style, from there to a configured file, and from the file to the name the registry
 * gave it. The registry's read counter shows what the manager remembers between calls.
 */
#include "ServicesFixture.h"

#include "common/config/font/ALCFont.h"
#include "common/config/font/ALCFonts.h"
#include "common/config/style/ALCStyles.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/config/ALSStylesInfo.h"

#include <string>

namespace vellumry::services::testing {
namespace {

class FontManagerTest : public ServicesFixture {
protected:
    // The three fonts share one family name, so only weight and style tell them apart. Their
    // registered names differ, which lets an expected name prove which file was picked.
    void SetUp() override {
        addCollection("C01", "Eng");
        loadCollections();
        addFont("Charis", "normal", "normal", "charis.ttf", "Charis SIL");
        addFont("Charis", "bold", "normal", "charis-bold.ttf", "Charis SIL Bold");
        addFont("Charis", "normal", "italic", "charis-italic.ttf", "Charis SIL Italic");
    }

    // The file name joins the two halves: the configuration points to it and the registry answers
    // for it. Configuring a font without the registry half gives a missing file.
    void addFont(const std::string& family, const std::string& weight, const std::string& style,
                 const std::string& file, const std::string& registeredFamily) {
        ALCFont& font = config().getFonts().add(family);
        font.addOrModifyDeclaration("font-weight", weight);
        font.addOrModifyDeclaration("font-style", style);
        font.setFilename(file);
        fonts.addFontFile(file, registeredFamily);
    }

    // Removes the style first, so that a second call with the same name starts from nothing and no
    // earlier declaration, such as a bold weight, lingers.
    void setStyle(const std::string& name, const std::string& declarations) {
        config().getStyles().removeStyle(name);
        config().getStyles().addStyle(name, declarations);
    }

    FontManager& manager() { return services.fontManager(); }
};

TEST_F(FontManagerTest, registerFont_namesTheEditionsFontOrTheSystemFont) {
    struct Case {
        const char* name;
        std::string declarations;
        std::string expected;
    };
    const Case cases[] = {
        {"family only", "font-family: Charis", "Charis SIL"},
        {"bold", "font-family: Charis; font-weight: bold", "Charis SIL Bold"},
        {"italic", "font-family: Charis; font-style: italic", "Charis SIL Italic"},
        {"system", "font-family: system", ""},
        {"no family", "font-size: 12", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setStyle("ui.menu", c.declarations);
        EXPECT_EQ(manager().menuFontName(), c.expected);
    }
    // A style that does not exist gives the same empty name as one without a family.
    EXPECT_EQ(manager().registerFont("no.such.style"), "");
}

// Two styles that ask for the same family, weight and style share one read. Bold is a different
// key, so the count goes from 1 to 2.
TEST_F(FontManagerTest, eachFontFileIsReadOncePerFamilyWeightAndStyle) {
    setStyle("ui.menu", "font-family: Charis");
    setStyle("ui.message-box", "font-family: Charis");
    EXPECT_EQ(manager().menuFontName(), "Charis SIL");
    EXPECT_EQ(manager().messageBoxFontName(), "Charis SIL");
    EXPECT_EQ(fonts.reads(), 1);
    setStyle("ui.message-box", "font-family: Charis; font-weight: bold");
    EXPECT_EQ(manager().messageBoxFontName(), "Charis SIL Bold");
    EXPECT_EQ(fonts.reads(), 2);
}

// A failed read is not remembered: two requests make two reads, so a file that turns up later can
// still be found.
TEST_F(FontManagerTest, aMissingFontFileIsLookedForAgainEachTime) {
    ALCFont& font = config().getFonts().add("Gone");
    font.setFilename("gone.ttf");
    setStyle("ui.menu", "font-family: Gone");
    EXPECT_EQ(manager().menuFontName(), "");
    EXPECT_EQ(manager().menuFontName(), "");
    EXPECT_EQ(fonts.reads(), 2);
}

TEST_F(FontManagerTest, fontSize_ofTheStyleOrTheDefault) {
    setStyle("ui.selector.book", "font-size: 19");
    EXPECT_EQ(manager().fontSize("ui.selector.book", 15), 19);
    // A size of 0 counts as no size, so the caller's 15 is used.
    setStyle("ui.selector.book", "font-size: 0");
    EXPECT_EQ(manager().fontSize("ui.selector.book", 15), 15);
    EXPECT_EQ(manager().fontSize("no.such.style", 15), 15);
    // The edition's own style still says 0 here, so 23 can only come from the collection passed
    // in.
    library.getBookCollection("C01")->getStylesInfo().getStyles().addStyle("ui.selector.book", "font-size: 23");
    EXPECT_EQ(manager().fontSize("ui.selector.book", 15, &wrapper(0)), 23);
}

TEST_F(FontManagerTest, screenTitleFontName_fallsBackToTheBookSelectorsFont) {
    // A size alone names no family, which is what sends the title to the book selector's style.
    setStyle("ui.screen-title", "font-size: 20");
    setStyle("ui.selector.book", "font-family: Charis; font-style: italic");
    EXPECT_EQ(manager().screenTitleFontName(), "Charis SIL Italic");
    setStyle("ui.screen-title", "font-family: Charis; font-weight: bold");
    EXPECT_EQ(manager().screenTitleFontName(), "Charis SIL Bold");
}

TEST_F(FontManagerTest, bookButtonFontName_followsTheBookSelectorsForm) {
    setStyle("ui.button.book-list", "font-family: Charis; font-weight: bold");
    setStyle("ui.button.book-grid", "font-family: Charis; font-style: italic");
    EXPECT_EQ(manager().bookButtonFontName(), "Charis SIL Bold");
    // Without a value the book selector is a list. The feature is looked up on the call, so the
    // change takes effect on the same manager.
    services.features().setFeatureValue("book-select", "grid");
    EXPECT_EQ(manager().bookButtonFontName(), "Charis SIL Italic");
}

} // namespace
} // namespace vellumry::services::testing
