#include "scripture/search/ALSSearchDisplayWriter.h"

#include "common/ALCAppConfig.h"
#include "common/config/ALCFeatures.h"
#include "common/config/style/ALCStyle.h"
#include "common/config/style/ALCStyles.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSReference.h"
#include "scripture/search/ALSSearchResult.h"

#include <string>

#include <gtest/gtest.h>

namespace {

class SearchPages : public ::testing::Test {
protected:
    SearchPages() : library("") {
        library.addBookCollection("C01").addBook("JHN").setName("John");
        library.getConfig().getFeatures().setValue("search-whole-words-show", "true");
        library.getConfig().getFeatures().setValue("search-accents-show", "true");
    }

    std::string entryPage() {
        ALSSearchDisplayWriter writer(library);
        return writer.getHtmlForSearchEntryScreen(library.getFirstBookCollection());
    }
    std::string resultsPage() {
        ALSSearchDisplayWriter writer(library);
        return writer.getHtmlForSearchResults(library.getFirstBookCollection());
    }
    static bool has(const std::string& page, std::string_view text) { return page.find(text) != std::string::npos; }

    ALSAppLibrary library;
};

} // namespace

TEST_F(SearchPages, entryPage_showsTheOptionsTheFeaturesAskFor) {
    struct Case {
        const char* wholeWordsShow; // nullptr: no such feature
        const char* accentsShow;
        bool wholeWordsBlock;
        bool accentsBlock;
    };
    const Case cases[] = {
        {"true", "true", true, true},
        {"false", "true", false, true},
        {nullptr, "true", false, true},
        {"true", "false", true, false},
        {"false", "false", false, false},
    };
    for (const Case& c : cases) {
        ALCFeatures& features = library.getConfig().getFeatures();
        for (const auto& [name, value] : {std::pair{"search-whole-words-show", c.wholeWordsShow},
                                          std::pair{"search-accents-show", c.accentsShow}}) {
            if (value != nullptr) {
                features.setValue(name, value);
            } else {
                features.removeFeature(name);
            }
        }
        const std::string page = entryPage();
        EXPECT_EQ(has(page, "<a href='C-chk-whole-words'>"), c.wholeWordsBlock);
        EXPECT_EQ(has(page, "<a href='C-chk-accents'>"), c.accentsBlock);
        EXPECT_TRUE(has(page, R"(<input type="text" name="id" id="search-phrase" class="search-input" autofocus>)"));
        EXPECT_TRUE(has(page, "<div class='search-button' onClick='onSearchClick()'>"));
    }
}

TEST_F(SearchPages, entryPage_checkboxImagesFollowTheThemeAndDefaults) {
    library.getConfig().getFeatures().setValue("search-accents-default", "true");
    library.getConfig().getFeatures().setValue("search-whole-words-default", "false");
    struct Case {
        bool dark;
        const char* accentsImage;
        const char* wholeWordsImage;
        const char* scriptSwitch;
    };
    const Case cases[] = {
        {true, "ic_checkbox_24_white.png", "ic_checkbox_outline_24_white.png",
         "image.src = value ? 'ic_checkbox_24_white.png' : 'ic_checkbox_outline_24_white.png';"},
        {false, "ic_checkbox_24_black.png", "ic_checkbox_outline_24_black.png",
         "image.src = value ? 'ic_checkbox_24_black.png' : 'ic_checkbox_outline_24_black.png';"},
    };
    for (const Case& c : cases) {
        library.getConfig().setCurrentColorTheme(c.dark ? "Dark" : "Normal");
        ASSERT_EQ(library.getConfig().isDarkColorTheme(), c.dark);
        const std::string page = entryPage();
        EXPECT_TRUE(has(page, std::string(R"(<img id="chk-accents" src=")") + c.accentsImage + "\""));
        EXPECT_TRUE(has(page, std::string(R"(<img id="chk-whole-words" src=")") + c.wholeWordsImage + "\""));
        EXPECT_TRUE(has(page, c.scriptSwitch));
    }
}

TEST_F(SearchPages, entryPage_encodesThePhraseItNavigatesTo) {
    const std::string page = entryPage();
    EXPECT_TRUE(has(page, "window.location.href = 'S-' + encodeURIComponent(phrase);"));
    EXPECT_TRUE(has(page, "function onMatchWholeWordsClick() {"));
    EXPECT_TRUE(has(page, "Content-Security-Policy"));
}

TEST_F(SearchPages, entryStyles_alignByLayoutDirectionAndWritePixels) {
    library.getConfig().getStyles().getOrAddStyle("ui.search.button").getDeclarations().addOrModify("font-size",
                                                                                                     "18sp");
    EXPECT_TRUE(has(entryPage(), "font-size: 18px;"));
    EXPECT_TRUE(has(entryPage(), "text-align: left;"));
    library.getConfig().getRuntimeValues().putInteger(ALCAppConfig::RUNTIME_LAYOUT_DIRECTION,
                                                      ALCAppConfig::LAYOUT_DIRECTION_RTL);
    EXPECT_TRUE(has(entryPage(), "text-align: right;"));
    EXPECT_EQ(ALSSearchDisplayWriter::spToPx("12sp 3sp"), "12px 3px");
}

TEST_F(SearchPages, resultsPage_linksEachResultByItsPosition) {
    const std::string empty = resultsPage();
    EXPECT_FALSE(has(empty, "search-result-link\" href"));
    EXPECT_TRUE(has(empty, "<body class=\"search-results\">\n\n<script>\nfunction addSearchResult(element) {"));

    for (const char* verse : {"1", "2", "3"}) {
        library.addSearchResult(ALSSearchResult(ALSReference("JHN", 3, verse), "the <b><u>light</u></b>"));
    }
    const std::string page = resultsPage();
    EXPECT_TRUE(has(page, R"(<a class="search-result-link" href="R-2">)"));
    EXPECT_FALSE(has(page, "href=\"R-3\""));
    ALSSearchDisplayWriter writer(library);
    EXPECT_EQ(writer.getHtmlForSearchResult(library.getSearchResults()[2], library.getFirstBookCollection(), 2),
              "<a class=\"search-result-link\" href=\"R-2\"><div class=\"search-result-block\">\n"
              "<div class=\"search-result-reference search-result-reference-bcC01\">John 3:3</div>\n"
              "<div class=\"search-result-context search-result-context-bcC01 search-result-context-bcC01-bkJHN\">"
              "the <b><u>light</u></b></div></div></a>");
    EXPECT_TRUE(has(page, "a.search-result-link { text-decoration: none; color: inherit; }"));
}

TEST_F(SearchPages, resultsPage_showsMarkupInTheTextAsText) {
    // The edition's text may hold anything; only the match marks are markup.
    library.addSearchResult(
        ALSSearchResult(ALSReference("JHN", 3, "1"), "a <img src=x onerror=alert(1)> and <b><u>light</u></b> </b> <b"));
    const std::string page = resultsPage();
    EXPECT_TRUE(has(page, "a &lt;img src=x onerror=alert(1)> and <b><u>light</u></b> &lt;/b> &lt;b</div>"));
    EXPECT_FALSE(has(page, "<img"));
}

TEST_F(SearchPages, resultsPage_showsABookNameOnlyWithTheFormattingItsLinkMayHold) {
    library.getFirstBookCollection()->getBook("JHN")->setName(
        "<i>John</i><a href=\"https://x.example/\" style=\"position:fixed\">x</a><script>alert(1)</script>");
    library.addSearchResult(ALSSearchResult(ALSReference("JHN", 3, "1"), "light"));
    const std::string page = resultsPage();
    EXPECT_TRUE(has(page, "search-result-reference-bcC01\"><i>John</i>x 3:1</div>")) << page;
    EXPECT_FALSE(has(page, "x.example"));
    EXPECT_FALSE(has(page, "alert(1)"));
}

TEST_F(SearchPages, resultsPage_runsItsOwnScriptAndNoHandler) {
    // The policy names the page's one script by its hash instead of letting
    // every inline script run, so that no handler attribute runs either.
    const std::string page = resultsPage();
    const std::size_t policy = page.find("Content-Security-Policy\" content=\"");
    ASSERT_NE(policy, std::string::npos);
    const std::string head = page.substr(policy, page.find('>', policy) - policy);
    EXPECT_TRUE(has(head, "script-src 'sha256-")) << head;
    EXPECT_FALSE(has(head, "unsafe-inline'; style-src")) << head;
    EXPECT_TRUE(has(head, "style-src 'self' 'unsafe-inline'")) << head;
    EXPECT_EQ(page.find("<script>"), page.rfind("<script>")) << "one inline script";
}
