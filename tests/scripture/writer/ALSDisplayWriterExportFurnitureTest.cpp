#include "PageTestLibrary.h"

#include "common/config/ALCFeatures.h"
#include "common/config/ALCTranslationMappings.h"
#include "scripture/config/ALSConfig.h"
#include "support/HtmlStructure.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vellumry::test {
namespace {

constexpr std::string_view kJohn = "\\id JHN\n\\c 3\n\\p\n\\v 16 For God so loved\\f + \\fr 3:16 \\ft Or only\\f*.\n"
                                   "\\v 17 For God sent\\f + \\ft Literally sent out\\f*.\n";

class ExportFurniture : public ::testing::Test {
protected:
    void SetUp() override {
        ALCTranslationMappings& strings = pages.config().getTranslationMappings();
        for (const char* id : {"Navigation_Previous_Book", "Navigation_Previous_Chapter", "Navigation_Next_Chapter",
                               "Navigation_Next_Book"}) {
            strings.addOrModifyTranslation("en", id, std::string(id).substr(11));
        }
        strings.setLanguage("en");
        pages.library().installInterfaceStrings();
        john = &pages.addBook("JHN", kJohn);
        john->setName("John");
    }

    ALSDisplayWriter& writer(ALCExportType type) {
        mWriter = std::make_unique<ALSDisplayWriter>(pages.library(), type);
        return *mWriter;
    }

    PageTestLibrary pages;
    ALSBook* john = nullptr;

private:
    std::unique_ptr<ALSDisplayWriter> mWriter;
};

TEST_F(ExportFurniture, theNavigationBarHasButtonsOnlyForTheKindsOfTargetGiven) {
    struct Case {
        const char* name;
        std::vector<const char*> targets; // previous book, previous chapter, next book, next chapter
        std::vector<std::string> lines;
    };
    const std::string prevBook = "  <span class=\"button\"><a href='";
    const std::vector<Case> cases{
        {"no targets",
         {"", "", "", ""},
         {"<div class=\"navigation-top\">", "  <span id=\"book-selector\">&nbsp;&nbsp;John&nbsp;&nbsp;</span>",
          "<span id=\"chapter-selector\">&nbsp;&nbsp;3&nbsp;&nbsp;</span>", "</div>"}},
        {"all targets",
         {"MRK-16.html", "JHN-2.html", "ACT-1.html", "JHN-4.html"},
         {"<div class=\"navigation-top\">",
          "  <span class=\"button\"><a href='MRK-16.html' title='Previous_Book'>&nbsp;&lt;&lt;&nbsp;</a></span>",
          "  <span class=\"button\"><a href='JHN-2.html' title='Previous_Chapter'>&nbsp;&nbsp;&lt;&nbsp;&nbsp;</a>"
          "</span>",
          "  <span id=\"book-selector\"><a href=\"#\" onclick=\"toggleBookMenu(); return false;\">&nbsp;&nbsp;John"
          "&nbsp;&nbsp;</a></span>",
          "<span id=\"chapter-selector\"><a href=\"#\" onclick=\"toggleChapterMenu(chapters, hasIntro, baseRef); "
          "return false;\">&nbsp;&nbsp;3&nbsp;&nbsp;</a></span>",
          "  <span class=\"button\"><a href='JHN-4.html' title='Next_Chapter'>&nbsp;&nbsp;&gt;&nbsp;&nbsp;</a></span>",
          "  <span class=\"button\"><a href='ACT-1.html' title='Next_Book'>&nbsp;&gt;&gt;&nbsp;</a></span>", "</div>"}},
        // The previous-book button is there, empty, when only the next book is set.
        {"next book only",
         {"", "", "ACT-1.html", ""},
         {"<div class=\"navigation-top\">",
          "  <span class=\"button\"><a href='' title='Previous_Book'>&nbsp;&lt;&lt;&nbsp;</a></span>",
          "  <span id=\"book-selector\"><a href=\"#\" onclick=\"toggleBookMenu(); return false;\">&nbsp;&nbsp;John"
          "&nbsp;&nbsp;</a></span>",
          "<span id=\"chapter-selector\">&nbsp;&nbsp;3&nbsp;&nbsp;</span>",
          "  <span class=\"button\"><a href='ACT-1.html' title='Next_Book'>&nbsp;&gt;&gt;&nbsp;</a></span>", "</div>"}},
        // A target cannot leave its quotes.
        {"quoted target",
         {"", "a'b.html", "", ""},
         {"<div class=\"navigation-top\">",
          "  <span class=\"button\"><a href='a&apos;b.html' title='Previous_Chapter'>&nbsp;&nbsp;&lt;&nbsp;&nbsp;</a>"
          "</span>",
          "  <span id=\"book-selector\">&nbsp;&nbsp;John&nbsp;&nbsp;</span>",
          "<span id=\"chapter-selector\"><a href=\"#\" onclick=\"toggleChapterMenu(chapters, hasIntro, baseRef); "
          "return false;\">&nbsp;&nbsp;3&nbsp;&nbsp;</a></span>",
          "  <span class=\"button\"><a href='' title='Next_Chapter'>&nbsp;&nbsp;&gt;&nbsp;&nbsp;</a></span>",
          "</div>"}},
    };
    for (const Case& c : cases) {
        std::string bar;
        writer(ALCExportType::HTML)
            .writeNavigationBar(bar, *john, *john->getChapter(3), "navigation-top", c.targets[0], c.targets[1],
                                c.targets[2], c.targets[3]);
        std::string expected;
        for (const std::string& line : c.lines) {
            expected += line + "\n";
        }
        EXPECT_EQ(bar, expected) << c.name;
    }
}

TEST_F(ExportFurniture, theTopToolbarUsesTheWritersTargetsAndShowsAnIntroductionAsI) {
    ALSDisplayWriter& html = writer(ALCExportType::HTML);
    html.setNavNextChapter("JHN-4.html");
    std::string toolbar;
    html.writeTopToolbar(toolbar, john, &john->getIntroduction());
    EXPECT_TRUE(toolbar.starts_with("<div id=\"book-menu\"></div>\n<div id=\"chapter-menu\"></div>\n\n"
                                    "<div id=\"toolbar-top\">\n<div class=\"navigation-top\">\n"))
        << toolbar;
    EXPECT_NE(toolbar.find(">&nbsp;&nbsp;i&nbsp;&nbsp;</a></span>\n"), std::string::npos) << toolbar;
    EXPECT_NE(toolbar.find("href='JHN-4.html'"), std::string::npos) << toolbar;
    EXPECT_TRUE(toolbar.ends_with("</div>\n</div>\n\n")) << toolbar;

    html.setTopHtmlToolbarDisplayed(false);
    std::string hidden;
    html.writeTopToolbar(hidden, john, john->getChapter(3));
    EXPECT_EQ(hidden, "");
}

TEST_F(ExportFurniture, theAudioPlayerPointsAtTheChaptersFile) {
    struct Case {
        const char* name;
        const char* file; // "" for a chapter without audio
        const char* pathType;
        const char* audioPath;
        const char* expected; // "" for no bottom toolbar
    };
    const std::vector<Case> cases{
        {"no audio", "", "", "", ""},
        {"path feature", "C:\\rec\\B01___01.mp3", "path", "", "audio/B01___01.mp3"},
        {"local file", "C:\\rec\\B01___01.mp3", "", "/media", "file://C:/rec/B01___01.mp3"},
        {"bare name in the audio folder", "B01___01.mp3", "", "/media/audio", "file:///media/audio/B01___01.mp3"},
        {"bare name", "B01___01.mp3", "", "", "file://B01___01.mp3"},
        {"quoted", "a\"b.mp3", "path", "", "audio/a&quot;b.mp3"},
    };
    for (const Case& c : cases) {
        john->getAudioInfoList().clear();
        john->getChapter(3)->removeAudioInfo();
        if (*c.file != '\0') {
            john->addAudio(3).addAudioFile(c.file);
        }
        pages.config().getFeatures().setValue("export-html-audio-path-type", c.pathType);
        pages.config().getFeatures().setValue("export-html-audio-path", "audio");
        ALSDisplayWriter& html = writer(ALCExportType::HTML);
        html.setAudioPath(c.audioPath);
        std::string toolbar;
        html.writeBottomToolbar(toolbar, john, john->getChapter(3));
        if (*c.expected == '\0') {
            EXPECT_EQ(toolbar, "") << c.name;
            continue;
        }
        EXPECT_EQ(toolbar, "\n<div id=\"toolbar-bottom\">\n<div class=\"audio-player\">\n  <audio id=\"audio\" "
                           "controls>\n    <source id=\"audio1\" src=\"" +
                               std::string(c.expected) + "\" />\n  </audio>\n</div>\n</div>\n\n")
            << c.name;
        html.setBottomHtmlToolbarDisplayed(false);
        std::string hidden;
        html.writeBottomToolbar(hidden, john, john->getChapter(3));
        EXPECT_EQ(hidden, "") << c.name;
    }
}

TEST_F(ExportFurniture, aWebPageCarriesItsDependenciesToolbarsAndIsWellFormed) {
    john->addAudio(3).addAudioFile("B04___03_John.mp3");
    ALSDisplayWriter& html = writer(ALCExportType::HTML);
    html.setNavPrevChapter("JHN-2.html");
    html.setAudioPath("audio");
    const std::string page = html.getHtmlForChapter(&pages.collection(), john, john->getChapter(3));
    EXPECT_TRUE(isWellFormedPage(page)) << page;
    const std::string head = between(page, "<head>", "</head>");
    EXPECT_NE(head.find("<script type='text/javascript' src='js/jquery-1.11.3.min.js'></script>\n"), std::string::npos);
    EXPECT_NE(head.find("<script type='text/javascript' src='js/book-names.js'></script>\n\n<link rel=\"stylesheet\" "
                        "type=\"text/css\" href=\"css/tooltipster.css\" />\n<link rel=\"stylesheet\" "
                        "type=\"text/css\" href=\"css/themes/tooltipster-shadow.css\" />\n"),
              std::string::npos)
        << head;
    const std::string body = between(page, "<body", "</body>");
    const std::size_t top = body.find("<div id=\"toolbar-top\">");
    const std::size_t content = body.find("<div id=\"content\">");
    const std::size_t bottom = body.find("<div id=\"toolbar-bottom\">");
    ASSERT_NE(top, std::string::npos) << body;
    ASSERT_NE(bottom, std::string::npos) << body;
    EXPECT_LT(top, content);
    EXPECT_LT(content, bottom);
    EXPECT_NE(body.find("src=\"file://audio/B04___03_John.mp3\""), std::string::npos) << body;
    // The application's pages get none of it.
    const std::string app =
        writer(ALCExportType::APP).getHtmlForChapter(&pages.collection(), john, john->getChapter(3));
    EXPECT_EQ(app.find("toolbar"), std::string::npos);
    EXPECT_EQ(app.find("js/"), std::string::npos);
}

TEST_F(ExportFurniture, anEbookChapterEndsWithItsFootnotesAsAsides) {
    ALSDisplayWriter& epub = writer(ALCExportType::EPUB);
    const std::string body = epub.getBodyHtmlForChapter(*john, *john->getChapter(3));
    const std::string asides = between(body, "<div>&#160;</div>\n", "\n</body>");
    ASSERT_FALSE(asides.empty()) << body;
    std::vector<std::string> ids;
    for (std::size_t at = asides.find("<aside epub:type=\"footnote\" id=\""); at != std::string::npos;
         at = asides.find("<aside epub:type=\"footnote\" id=\"", at + 1)) {
        ids.push_back(between(asides.substr(at), "id=\"", "\""));
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"f0", "f1"})) << asides;
    EXPECT_NE(asides.find("\n<aside epub:type=\"footnote\" id=\"f1\"><div><sup>"), std::string::npos) << asides;
    EXPECT_NE(asides.find("<span class=\"vsp\">&nbsp;</span>"), std::string::npos) << asides;
    EXPECT_NE(asides.find("Literally sent out</span></div></aside>"), std::string::npos) << asides;
    // Each aside answers a caller link of the page.
    EXPECT_NE(body.find("#f0"), std::string::npos) << body;
    EXPECT_NE(body.find("#f1"), std::string::npos) << body;
}

} // namespace
} // namespace vellumry::test
