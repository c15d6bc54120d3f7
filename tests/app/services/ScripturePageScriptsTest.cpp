// The model object's chapter pages and page scripts, on the sample edition
// and the fake web view.
#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/platform/fakes/FakeFontRegistry.h"
#include "app/platform/fakes/FakeMainLoop.h"
#include "app/platform/fakes/FakeWebView.h"
#include "app/platform/MemorySettingsStore.h"
#include "app/platform/Reachability.h"
#include "FakePlatform.h"
#include "app/services/AppContext.h"
#include "app/services/PageScripts.h"
#include "app/services/Scripture.h"
#include "common/utils/Expected.h"
#include "common/config/style/ALCStyles.h"
#include "common/utils/Gzip.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "support/TestData.h"

#include "SampleEditionCopy.h"

#include <fstream>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vellumry::services::testing {
namespace {

// The exact text expected from the scrolling code: "smooth" is for an animated call and "instant"
// for one that is not. The left value repeats the page's own offset, so a scroll moves the page up
// or down and not sideways.
constexpr const char* kScrollTo1700 = "window.scrollTo({left: window.pageXOffset, top: 1700, behavior: 'smooth'})";
constexpr const char* kScrollTo2000 = "window.scrollTo({left: window.pageXOffset, top: 2000, behavior: 'instant'})";

class ScripturePageScriptsTest : public ::testing::Test {
protected:
    // The members are ready by the time this body runs, so the library can be loaded here. EXPECT
    // is used because an ASSERT cannot return from a constructor.
    ScripturePageScriptsTest() {
        EXPECT_TRUE(scripture().loadLibrary().isOk());
        collection = scripture().currentBookCollection();
        EXPECT_NE(collection, nullptr);
    }

    Scripture& scripture() { return context.scripture(); }
    ALSConfig& config() { return scripture().loadedLibrary()->getConfig(); }

    model::Book& book(const std::string& id) {
        model::Book* found = collection->flattenedBook(collection->bookIndex(id));
        EXPECT_NE(found, nullptr) << id;
        return *found;
    }

    void setStyle(const std::string& name, const std::string& declarations) {
        // The old style is removed first, so that just the given declarations count. Setting
        // "font-size: 12" thus leaves the style without a background colour.
        config().getStyles().removeStyle(name);
        config().getStyles().addStyle(name, declarations);
    }

    platform::FakeMainLoop loop;
    platform::MemorySettingsStore prefs{loop};
    platform::FakeFontRegistry fonts;
    platform::FakeReachability reachability;
    services::testing::FakePlatformAround contextPlatform{loop, prefs, fonts, reachability, VELLUMRY_SAMPLE_ASSETS};
    AppContext context{contextPlatform.platform()};
    model::BookCollection* collection = nullptr;
    // Shares the loop with the rest of the fixture. Answers to scripts arrive when a test calls
    // loop.runPending(), not while the script is being sent.
    platform::FakeWebView view{loop};
};

TEST_F(ScripturePageScriptsTest, pageText_givesTheChapterAndMakesItsBookCurrent) {
    model::Book& romans = book("ROM");
    // The last argument asks for the book to be made current. That has to reach both the
    // collection and the library below it, so the two are checked separately.
    const std::string page = scripture().pageText("C01", &romans, 8, true);
    EXPECT_NE(page.find("no condemnation"), std::string::npos);
    EXPECT_EQ(collection->currentBook(), &romans);
    EXPECT_EQ(scripture().loadedLibrary()->getCurrentBook(), romans.getBook());

    model::Book& genesis = book("GEN");
    // With false, a page of another book is fetched and Romans stays current in both places.
    EXPECT_NE(scripture().pageText("C01", &genesis, 1, false).find("In the beginning"), std::string::npos);
    EXPECT_EQ(collection->currentBook(), &romans) << "not made current";
    EXPECT_EQ(scripture().loadedLibrary()->getCurrentBook(), romans.getBook());
}

TEST_F(ScripturePageScriptsTest, pageText_isEmptyWithoutSuchCollectionBookOrPage) {
    model::Book& john = book("JHN");
    EXPECT_EQ(scripture().pageText("C99", &john, 1, true), "");
    EXPECT_EQ(scripture().pageText("C01", nullptr, 1, true), "");
    EXPECT_EQ(scripture().pageText("C01", &john, 0, false), "") << "John has no introduction";
    EXPECT_EQ(scripture().pageText("C01", &john, -1, false), "");
    // John has 21 chapters, so 22 is the first number past the end.
    EXPECT_EQ(scripture().pageText("C01", &john, 22, false), "");
}

TEST(ScripturePageText, chapterZeroIsTheIntroductionWhenTheBookHasOne) {
    vellumry::test::TemporaryFolder temporary;
    const std::filesystem::path assets = copySampleEdition(temporary);
    const Expected<std::string> inflated = gzip::inflate(vellumry::test::readFile(assets / "JHN.usfm"));
    ASSERT_TRUE(inflated) << inflated.error().describe();
    std::string john = *inflated;
    // The first match is chapter 1, since chapters 10 to 19 come later in the file. Text inserted
    // in front of it belongs to no chapter and so becomes the introduction.
    const std::size_t firstChapter = john.find("\\c 1");
    ASSERT_NE(firstChapter, std::string::npos);
    john.insert(firstChapter, "\\ip The fourth account of the good news.\n");
    // The stream is a temporary that closes at the end of the statement, so the whole text is on
    // disk before the library is loaded. Opening with trunc drops the compressed content.
    std::ofstream(assets / "JHN.usfm", std::ios::binary | std::ios::trunc) << john;

    platform::FakeMainLoop loop;
    platform::MemorySettingsStore prefs{loop};
    platform::FakeFontRegistry fonts;
    platform::FakeReachability reachability;
    services::testing::FakePlatformAround contextPlatform{loop, prefs, fonts, reachability, assets};
    AppContext context{contextPlatform.platform()};
    ASSERT_TRUE(context.scripture().loadLibrary().isOk());
    model::BookCollection& collection = *context.scripture().currentBookCollection();
    model::Book* book = collection.flattenedBook(collection.bookIndex("JHN"));
    ASSERT_NE(book, nullptr);
    const std::string introduction = context.scripture().pageText("C01", book, 0, true);
    EXPECT_NE(introduction.find("The fourth account of the good news."), std::string::npos);
    // The introduction must stop before chapter 1 and not run on into its text.
    EXPECT_EQ(introduction.find("In the beginning was the Word"), std::string::npos);
}

TEST_F(ScripturePageScriptsTest, scrollToElement_followsThePagesAnswers) {
    model::Book& john = book("JHN");
    collection->setCurrentBook(&john);
    john.positions().updateSectionHeadingPositions(view);
    // Two headings above the element at 2000. The nearer one, at 1700, is the one that may be
    // scrolled to in its place.
    john.positions().addSectionHeadingPosition("s1", "300");
    john.positions().addSectionHeadingPosition("s2", "1700");
    struct Case {
        const char* name;
        const char* collectionId;
        std::string located;
        std::string height;
        int bottom; // what the page reports while the element is located
        bool animated;
        std::vector<std::string> scripts;
    };
    const std::string locate = locateElementScript("16");
    const std::string height = windowHeightScript();
    // In the first case the verse ends at 2100, 400 below the heading at 1700, which fits a window
    // of 600, so the page goes to the heading. In the second it ends at 2400, 700 below, which
    // does not fit, so the page goes to the verse at 2000. An offset of "0" or an empty answer
    // ends the matter before the height is asked, and a height that is no number ends it before
    // the scroll.
    const Case cases[] = {
        {"heading comes along", "C01", "2000", "600.9", 2100, true, {locate, height, kScrollTo1700}},
        {"verse too tall for its heading", "C01", "2000", "600", 2400, false, {locate, height, kScrollTo2000}},
        {"in view", "C01", "0", "600", 0, false, {locate}},
        {"missing", "C01", "", "600", 0, false, {locate}},
        {"view height no number", "C01", "2000", "NaN", 2100, false, {locate, height}},
        {"no page script", "C01", "2000", "", 2100, false, {locate, height}},
        {"unknown collection", "C99", "2000", "600", 2100, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.loadHtml("<html></html>", VELLUMRY_SAMPLE_ASSETS, nullptr);
        int32_t reportedBottom = 0;
        // Stands in for the page: it answers the locate script with the case's offset and the
        // height script with its height. The bottom is set before the offset is returned, so it is
        // known by the time the answer is handled.
        view.setScriptHandler([&](const std::string& script) {
            if (script == locate) {
                reportedBottom = c.bottom; // as the bridge does
                return platform::WebView::ScriptResult{true, c.located, ""};
            }
            return platform::WebView::ScriptResult{true, script == height ? c.height : "", ""};
        });
        // Told once, whichever way it ends, when every script has been sent.
        std::vector<std::size_t> askedAfter;
        // The bottom is passed as a function because it is still 0 when this call is made; the
        // value becomes known with the answer to the locate script.
        scripture().elements().scrollToElement(
            c.collectionId, "16", view, c.animated, [&reportedBottom] { return reportedBottom; },
            [&] { askedAfter.push_back(view.scripts().size()); });
        // Two rounds, because the answer to the locate script leads to the height script, whose
        // own answer has to be delivered as well.
        loop.runPending();
        loop.runPending();
        EXPECT_EQ(view.scripts(), c.scripts);
        // One entry means that the callback came once, and its value is the number of scripts sent
        // by then: 3 when the page scrolls, 0 for the unknown collection.
        EXPECT_EQ(askedAfter, std::vector<std::size_t>{c.scripts.size()});
    }
}

TEST_F(ScripturePageScriptsTest, locateAndWindowHeight_answerThroughTheirCallbacks) {
    view.setScriptHandler([](const std::string& script) {
        return platform::WebView::ScriptResult{true, script == windowHeightScript() ? "540.9" : "1234", ""};
    });
    std::optional<int32_t> offset;
    // The outer optional tells whether the callback has run, the inner one whether the page gave a
    // usable number.
    std::optional<std::optional<int32_t>> height;
    scripture().elements().locateElement("3", view, [&offset](int32_t value) { offset = value; });
    scripture().elements().windowHeight(view, [&height](std::optional<int32_t> value) { height = value; });
    EXPECT_FALSE(offset || height) << "answers come on the loop";
    loop.runPending();
    EXPECT_EQ(offset, 1234);
    // The fraction is cut off, not rounded: "540.9" gives 540.
    EXPECT_EQ(height, std::optional<int32_t>(540));
}

TEST_F(ScripturePageScriptsTest, colourClearAndFade_sendTheirScriptsWithTheThemesColours) {
    // The fade goes from the highlight colour to the page background, so both styles are set to
    // known values. The fade script wants them as decimal triples: #102030 becomes [16,32,48].
    setStyle("highlighting", "background-color: #FFFF00");
    setStyle("ui.background", "background-color: #102030");
    view.setScriptHandler([](const std::string&) { return platform::WebView::ScriptResult{true, "done", ""}; });
    std::vector<std::string> answers;
    const auto keep = [&answers](const std::string& value) { answers.push_back(value); };

    scripture().elements().colorElement("3", view, "#FFFF00", keep);
    scripture().elements().clearElementColor("3", view, keep);
    scripture().elements().fadeElement("3", view, keep);
    // The fade needs hex codes: an empty highlight colour clears at once.
    setStyle("highlighting", "font-size: 12");
    // Called without a callback, which is allowed. The style was changed before the loop ran, yet
    // the earlier fade still has its colours, so they are read when the fade is called.
    scripture().elements().fadeElement("3", view);
    loop.runPending();

    EXPECT_EQ(view.scripts(), (std::vector<std::string>{
                                  colorElementScript("3", "#FFFF00"),
                                  colorElementScript("3", ""),
                                  fadeElementScript("3", "[255,255,0]", "[16,32,48]"),
                                  colorElementScript("3", ""),
                              }));
    // Four scripts but three answers, as the last fade had no callback to tell.
    EXPECT_EQ(answers, (std::vector<std::string>{"done", "done", "done"}));
}

TEST_F(ScripturePageScriptsTest, contentsLinkUrl_withoutAContentsScreenIsUnknown) {
    const AISPopupHandlerResult result = scripture().contentsLinkUrl("I-0", nullptr);
    EXPECT_EQ(result.getAnnotationType(), "unknown");
}

} // namespace
} // namespace vellumry::services::testing
