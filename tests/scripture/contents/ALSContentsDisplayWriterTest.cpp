#include "scripture/contents/ALSContentsDisplayWriter.h"

#include "common/config/style/ALCStyle.h"
#include "common/config/style/ALCStyles.h"
#include "platform/common/AICFileManagerIOS.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/contents/ALSContents.h"
#include "scripture/contents/ALSContentsItem.h"
#include "scripture/contents/ALSContentsScreen.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSFactoryCommon.h"
#include "support/TestData.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A library with one collection holding Genesis and John, and a style sheet
// small enough to read in a page.
class ContentsPage : public ::testing::Test {
protected:
    ContentsPage() {
        ALSBookCollection& collection = library.addBookCollection("C01");
        collection.addBook("GEN").setName("Genesis");
        collection.addBook("JHN").setName("John");
        ALCStyles& styles = library.getConfig().getStyles();
        styles.clear();
        styles.addStyle("body.contents", "font-size:18px; background-color:ContentsBackgroundColor;");
        styles.addStyle("div.contents-title", "font-weight:bold;");
        styles.addStyle("ui.dialog", "color:red;");
        library.getConfig().setContentsFontSize(20);
    }

    // A screen of the menu with tiles made by `fill`.
    template <typename Fill>
    std::string pageOf(Fill&& fill, ALCExportType exportType = ALCExportType::APP) {
        ALSContents& contents = library.getContents();
        ALSContentsScreen& screen = contents.getScreens().add("s");
        fill(contents, screen);
        ALSContentsDisplayWriter writer(library, exportType);
        return writer.getHtmlForContentsScreen(screen);
    }

    static ALSContentsItem& addTile(ALSContents& contents, ALSContentsScreen& screen, const char* title) {
        ALSContentsItem& item = contents.getItems().add();
        item.getTitle().add("en", title);
        screen.getItems().add(item);
        return item;
    }

    ALSAppLibrary library{""};
};

} // namespace

TEST_F(ContentsPage, firstScreenOfAContentsFile_matchesItsPage) {
    AICFileManagerIOS fileManager;
    fileManager.setAssetsPath(vellumry::test::dataPath("scripture/contents").string());
    library.setDataCompressed(false);
    library.getContents().setFilename("contents.xml");
    ASSERT_TRUE(ALSFactoryCommon::loadContentsFromAssetsFile(fileManager, library).getSuccess());

    ALSContentsDisplayWriter writer(library, ALCExportType::APP);
    writer.setIllustrationFilenames({"lion.jpg", "C01-GEN-creation.jpg"});
    const std::string page = writer.getHtmlForContentsScreen(*library.getContents().getFirstScreen());
    EXPECT_EQ(page, vellumry::test::readFile(vellumry::test::dataPath("scripture/contents/contents-home-page.html")));
}

TEST_F(ContentsPage, tiles_followTheMenuSwitchesAndTheirOwnTexts) {
    const std::string page = pageOf([](ALSContents& contents, ALSContentsScreen& screen) {
        addTile(contents, screen, "Psalm~23").getSubtitle().add("en", "  ");
        ALSContentsItem& blank = contents.getItems().add("blank");
        blank.getTitle().add("en", " ");
        blank.getSubtitle().add("fr", "Sous-titre");
        screen.getItems().add(blank);
        addTile(contents, screen, "Reference").setLinkType(ALSLinkType::LINK_TO_REFERENCE);
        screen.getItems().at(2)->setLinkTarget("JHN.3.16");
        screen.getItems().add(contents.getItems().add("last"));
    });
    EXPECT_TRUE(contains(page, "<div class=\"contents-title\">Psalm&nbsp;23</div>"));
    EXPECT_TRUE(contains(page, "<div class=\"contents-title\"></div>"));
    EXPECT_TRUE(contains(page, "<div class=\"contents-subtitle\">Sous-titre</div>"));
    EXPECT_EQ(page.find("contents-subtitle\">  "), std::string::npos);
    EXPECT_TRUE(contains(page, "<a href=\"I-2\" class=\"contents-link contents-link-ref\""));
    EXPECT_TRUE(contains(page, "<div class=\"contents-ref\">John 3:16</div>"));
    EXPECT_TRUE(contains(page, "<a href=\"I-3\" class=\"contents-link contents-link-screen\""));
    EXPECT_TRUE(contains(page, "<div class=\"contents-item-block\" id=\"last\">"));

    library.getContents().getFeatures().setBooleanValue(ALSContents::SHOW_TITLES, false);
    library.getContents().getFeatures().setBooleanValue(ALSContents::SHOW_REFERENCES, false);
    const std::string withoutTitles = pageOf([](ALSContents&, ALSContentsScreen& screen) {
        screen.getFeatures().setBooleanValue(ALSContents::SHOW_TITLES, true);
    });
    EXPECT_FALSE(contains(withoutTitles, "contents-title\">"));
    EXPECT_FALSE(contains(withoutTitles, "contents-ref\">"));
}

TEST_F(ContentsPage, emptyScreen_givesAnEmptyColumn) {
    const std::string page = pageOf([](ALSContents&, ALSContentsScreen&) {});
    EXPECT_TRUE(contains(page, "<body class=\"contents\">\n<div id=\"content\">\n</div>\n</body>\n</html>"));
    EXPECT_TRUE(contains(page, "<title>Contents - </title>"));
}

TEST_F(ContentsPage, getFullImageFilename_prefixesTheBooksOwnPicture) {
    ALSBookCollection* collection = library.getFirstBookCollection();
    ALSBook* genesis = collection->getBook("GEN");
    struct Case {
        const char* name;
        ALCExportType exportType;
        bool withList;
        const ALSBook* book;
        const char* path;
    };
    const Case cases[] = {
        {"prefixed", ALCExportType::APP, true, genesis, "illustrations/C01-GEN-lion.jpg"},
        {"not in the list", ALCExportType::APP, true, collection->getBook("JHN"), "illustrations/lion.jpg"},
        {"no book", ALCExportType::APP, true, nullptr, "illustrations/lion.jpg"},
        {"no list yet", ALCExportType::APP, false, genesis, "illustrations/lion.jpg"},
        {"e-book", ALCExportType::EPUB, true, genesis, "../Images/C01-GEN-lion.jpg"},
        {"web page", ALCExportType::HTML, true, nullptr, "images/lion.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ALSContentsDisplayWriter writer(library, c.exportType);
        if (c.withList) {
            writer.setIllustrationFilenames({"C01-GEN-lion.jpg"});
        }
        EXPECT_EQ(writer.getFullImageFilename("lion.jpg", collection, c.book), c.path);
    }
}

TEST_F(ContentsPage, contentsFontSize_setsTheBodyStyleBeforeTheStylesAreWritten) {
    library.getConfig().setContentsFontSize(22);
    const std::string page = pageOf([](ALSContents&, ALSContentsScreen&) {});
    EXPECT_TRUE(contains(page, "body.contents { font-size: 22px; background-color: #F4F4F4; }"));
    EXPECT_EQ(library.getConfig().getStyles().getStyle("body.contents")->getPropertyValue("font-size"), "22px");

    library.getConfig().getStyles().clear();
    pageOf([](ALSContents&, ALSContentsScreen&) {});
    ASSERT_NE(library.getConfig().getStyles().getStyle("body.contents"), nullptr);
}

TEST_F(ContentsPage, htmlDocument_writesRulesOnSeveralLinesAndLimitsTheColumn) {
    const std::string page = pageOf([](ALSContents&, ALSContentsScreen&) {}, ALCExportType::HTML);
    EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html>\n", 0), 0U);
    EXPECT_TRUE(contains(page, "body.contents {\r\n"));
    EXPECT_TRUE(contains(page, "#content {\n    max-width: 500px;\n}"));
    EXPECT_FALSE(contains(page, "ui.dialog"));
}

TEST_F(ContentsPage, tilesFromTheMenu_loadNothingFromOutsideTheAssets) {
    const std::string page = pageOf([](ALSContents& contents, ALSContentsScreen& screen) {
        addTile(contents, screen, "A <img src=\"https://x.example/track.png\"> title").setImageFilename("../../secret.jpg");
        addTile(contents, screen, "Local <b>bold</b>").setImageFilename("a b.jpg");
        addTile(contents, screen, "Cover").setImageFilename("c.png\" onerror=\"go()\" style=\"position:fixed");
        addTile(contents, screen, "Linked <a href=\"https://example.org/\">title</a>")
            .getSubtitle()
            .add("en", "<A HREF=\"mailto:x@example.org\">mail</A> us");
    });
    EXPECT_FALSE(contains(page, "x.example"));
    EXPECT_FALSE(contains(page, "secret.jpg"));
    EXPECT_TRUE(contains(page, "<div class=\"contents-title\">A  title</div>"));
    EXPECT_TRUE(contains(page, "<div class=\"contents-title\">Local <b>bold</b></div>"));
    EXPECT_TRUE(contains(page, "<img class=\"contents-image\" src=\"illustrations/a b.jpg\"/>"));
    // The tile is a link: its texts hold none of their own.
    EXPECT_TRUE(contains(page, "<div class=\"contents-title\">Linked title</div>"));
    EXPECT_TRUE(contains(page, "<div class=\"contents-subtitle\">mail us</div>"));
    // A picture's name is one attribute value, whatever it holds.
    EXPECT_TRUE(contains(page, "src=\"illustrations/c.png&quot; onerror=&quot;go()&quot; "
                               "style=&quot;position:fixed\"/>"));
}

// The page's policy runs no script, so a tile shows its touch by a rule of
// the page's style sheet, in the theme's colour, not by a handler.
TEST_F(ContentsPage, tiles_takeTheTouchColourByAStyleRuleAndCarryNoHandler) {
    const std::string page = pageOf([](ALSContents& contents, ALSContentsScreen& screen) {
        addTile(contents, screen, "One");
        addTile(contents, screen, "Two").setLinkType(ALSLinkType::LINK_TO_REFERENCE);
    });
    EXPECT_FALSE(contains(page, "onclick"));
    EXPECT_TRUE(contains(page, "script-src 'none';"));
    EXPECT_TRUE(contains(page, "a.contents-link:active {\n    background-color: #EEEEEE;\n}"));

    library.getConfig().setCurrentColorTheme("Dark");
    EXPECT_TRUE(contains(pageOf([](ALSContents&, ALSContentsScreen&) {}),
                         "a.contents-link:active {\n    background-color: #151515;\n}"));
}
