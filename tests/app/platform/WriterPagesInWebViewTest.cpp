// Pages that the core's writers make for other hosts (exported web pages, the
// builder's settings screen) run in the real engine: they load, their scripts
// run, and a tap asks for its action once, with no script error on the way.

#include "PageTaps.h"
#include "QtTestLoop.h"
#include "app/platform/qt/PageProfile.h"
#include "app/platform/qt/QtMainLoop.h"
#include "app/platform/qt/QtWebView.h"
#include "builder/writer/ALCSettingsScreenWriter.h"
#include "common/config/ALCFeatures.h"
#include "common/config/ALCTranslationMappings.h"
#include "common/config/settings/ALCUserPreferenceSetting.h"
#include "common/config/settings/ALCUserPreferenceSettings.h"
#include "common/utils/Log.h"
#include "platform/scripture/Edition.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSReference.h"
#include "scripture/search/ALSSearchDisplayWriter.h"
#include "scripture/search/ALSSearchResult.h"
#include "scripture/writer/ALSDisplayWriter.h"
#include "support/TestAppModel.h"
#include "support/TestData.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vellumry::platform {
namespace {

using test::runUntil;

// Script errors reach the log as "JS Error: " lines.
std::vector<std::string> scriptErrors(const log::Capture& capture) {
    std::vector<std::string> errors;
    for (const std::string& line : capture.lines()) {
        if (line.starts_with("JS Error")) {
            errors.push_back(line);
        }
    }
    return errors;
}

class WriterPagesInWebView : public testing::Test {
protected:
    WriterPagesInWebView() {
        view.widget()->resize(800, 600);
        view.widget()->show();
        view.setNavigationHandler([this](const std::string& address) { navigations.push_back(address); });
    }

    bool load(const std::string& html, const std::filesystem::path& base) { return test::loadPage(view, html, base); }

    WebView::ScriptResult run(const std::string& script) { return test::runScript(view, script); }

    // Lets the page's pending timers run: a page timer of that many
    // milliseconds sets a flag, which the test waits for.
    void settle(int milliseconds) {
        run("window.settled = false; setTimeout(function() { window.settled = true; }, " +
            std::to_string(milliseconds) + ");");
        EXPECT_TRUE(runUntil([this] { return run("window.settled").value == "true"; }));
    }

    log::Capture capture;
    QtMainLoop loop;
    PageProfile profile;
    QtWebView view{loop, profile};
    std::vector<std::string> navigations;
};

// Stand-ins for the script libraries an exported page loads: each records
// that it ran; the library objects answer every call without doing anything.
void writeStubScripts(const test::TemporaryFolder& folder) {
    const std::string inert = "(function() { var inert = new Proxy(function() {}, { get: function(t, k) { "
                              "return k === 'then' ? undefined : inert; }, apply: function() { return inert; } });"
                              " window.inert = inert; })();\n";
    const auto stub = [](const std::string& name, const std::string& body) {
        return "window.loadedScripts = (window.loadedScripts || []).concat(['" + name + "']);\n" + body;
    };
    folder.write("js/jquery-1.11.3.min.js", stub("jquery", inert + "window.jQuery = window.$ = window.inert;\n"));
    folder.write("js/popcorn-complete.min.js", stub("popcorn", "window.Popcorn = window.inert;\n"));
    folder.write("js/jquery.tooltipster.min.js", stub("tooltipster", ""));
    folder.write("js/folvane-audio.js", stub("audio", ""));
    folder.write("js/folvane-footnotes.js", stub("footnotes", ""));
    folder.write("js/folvane-menus.js",
                 stub("menus", "window.menuCalls = [];\n"
                               "function toggleBookMenu() { menuCalls.push('book'); }\n"
                               "function toggleChapterMenu(chapters, hasIntro, baseRef) {\n"
                               "  menuCalls.push('chapter ' + JSON.stringify(chapters) + ' ' + hasIntro + ' ' + baseRef); }\n"));
    folder.write("js/book-names.js",
                 stub("book-names", ""));
    folder.write("css/tooltipster.css", ".tooltipster-base { display: none; }\n");
    folder.write("css/themes/tooltipster-shadow.css", ".tooltipster-shadow { display: none; }\n");
}

TEST_F(WriterPagesInWebView, anExportedChapterPageLoadsItsScriptsAndItsToolbarsWork) {
    auto opened = vellumry::Edition::open(VELLUMRY_SAMPLE_ASSETS);
    ASSERT_TRUE(opened) << opened.error().describe();
    ALSAppLibrary& library = (*opened)->getLibrary();
    ALSBookCollection* collection = library.getFirstBookCollection();
    ALSBook* john = collection->getBook("JHN");
    ASSERT_TRUE((*opened)->loadBook(*john));
    // The recording beside the page, in its audio folder.
    library.getConfig().getFeatures().setValue("export-html-audio-path-type", "path");
    library.getConfig().getFeatures().setValue("export-html-audio-path", "audio");
    ALSDisplayWriter writer(library, ALCExportType::HTML);
    writer.setNavPrevChapter("JHN-2.html");
    writer.setNavNextChapter("JHN-4.html");
    writer.setNavNextBook("ROM-1.html");
    const std::string page = writer.getHtmlForChapter(collection, john, john->getChapter(3));

    test::TemporaryFolder folder;
    writeStubScripts(folder);
    std::filesystem::create_directories(folder.path() / "audio");
    std::filesystem::copy_file(std::filesystem::path(VELLUMRY_SAMPLE_ASSETS) / "JHN-003.ogg",
                               folder.path() / "audio" / "JHN-003.ogg");
    ASSERT_TRUE(load(page, folder.path()));

    EXPECT_EQ(run("window.loadedScripts.join(' ')").value,
              "jquery popcorn tooltipster audio footnotes menus book-names");
    EXPECT_EQ(run("document.querySelectorAll('#toolbar-top .button').length").value, "4");
    EXPECT_EQ(run("document.querySelector('#audio1').getAttribute('src')").value, "audio/JHN-003.ogg");

    // The selectors open their menus and stay on the page.
    ASSERT_TRUE(run("document.querySelector('#book-selector a').click()").ok);
    ASSERT_TRUE(run("document.querySelector('#chapter-selector a').click()").ok);
    // The chapter menu gets the page's own chapter runs and file name base.
    EXPECT_EQ(run("menuCalls.join('|')").value, "book|chapter [{\"start\":1,\"end\":21}] false WEB-03-JHN-");
    // A navigation button the reader taps asks for its page, which the host opens.
    ASSERT_TRUE(test::tapElement(view, "a[href='JHN-4.html']"));
    ASSERT_TRUE(runUntil([this] { return !navigations.empty(); }));
    settle(100);
    EXPECT_EQ(navigations, std::vector<std::string>{"vellumry://edition/JHN-4.html"});

    EXPECT_EQ(scriptErrors(capture), std::vector<std::string>{});
}

TEST_F(WriterPagesInWebView, searchResultsShowMarkupInTheTextAsTextAndRunNoHandler) {
    ALSAppLibrary library("");
    library.addBookCollection("C01").addBook("JHN").setName("John");
    library.addSearchResult(ALSSearchResult(ALSReference("JHN", 3, "3"),
                                            "<img src=x onerror=\"window.ran = 'context'\"> the <b><u>light</u></b>"));
    ALSSearchDisplayWriter writer(library);
    test::TemporaryFolder folder;
    ASSERT_TRUE(load(writer.getHtmlForSearchResults(library.getFirstBookCollection()), folder.path()));

    // The context shows its markup as text; the match is marked.
    EXPECT_EQ(run("document.querySelectorAll('img').length").value, "0");
    EXPECT_NE(run("document.body.textContent").value.find("<img src=x onerror="), std::string::npos);
    EXPECT_EQ(run("document.querySelector('.search-result-context u').textContent").value, "light");
    // The page's own script runs: its policy names it. A handler in markup
    // that reaches the page later does not.
    EXPECT_EQ(run("typeof addSearchResult").value, "function");
    ASSERT_TRUE(run("addSearchResult('<img src=x onerror=\"window.ran = 1\"><a id=added>added</a>')").ok);
    EXPECT_TRUE(runUntil([this] { return run("document.querySelectorAll('img').length").value == "1"; }));
    settle(200);
    EXPECT_EQ(run("typeof window.ran").value, "undefined");
    EXPECT_EQ(run("document.getElementById('added').textContent").value, "added");
}

// The builder's settings screen with a checkbox and a list, and interface
// texts in English.
class SettingsScreenInWebView : public WriterPagesInWebView {
protected:
    SettingsScreenInWebView() {
        ALCTranslationMappings& strings = app.getConfig().getTranslationMappings();
        for (const char* id : {"Cat_Text", "Cat_Audio", "Title_Verses", "Title_Speed", "Entry_Slow", "Entry_Fast"}) {
            strings.addOrModifyTranslation("en", id, id);
        }
        app.installInterfaceStrings();
        ALCUserPreferenceSettings& settings = app.getConfig().getUserPreferenceSettings();
        ALCUserPreferenceSetting& checkbox = settings.add(ALCUserPreferenceSettingType::CHECKBOX);
        checkbox.setCategory("Cat_Text");
        checkbox.setTitle("Title_Verses");
        checkbox.setDefaultValue("false");
        list = &settings.add(ALCUserPreferenceSettingType::LIST);
        list->setCategory("Cat_Audio");
        list->setTitle("Title_Speed");
        list->setEntries({"Entry_Slow", "Entry_Fast"});
        list->setValues({"0.5", "2.0"});
        list->setDefaultValue("2.0");
    }

    test::TestAppDefinition app;
    ALCUserPreferenceSetting* list = nullptr;
    test::TemporaryFolder folder;
};

TEST_F(SettingsScreenInWebView, aTappedEntryAsksForItsActionOnce) {
    const std::string html = ALCSettingsScreenWriter(app).writeSettingsScreen();
    struct Case {
        const char* tap; // what the reader taps
        const char* request;
    };
    for (const Case& c : {Case{"#I-0", "vellumry://edition/I-0"}, Case{"#C-0", "vellumry://edition/I-0"},
                          Case{"#I-1 .settings-title", "vellumry://edition/I-1"}}) {
        navigations.clear();
        ASSERT_TRUE(load(html, folder.path()));
        ASSERT_TRUE(test::tapElement(view, c.tap)) << c.tap;
        ASSERT_TRUE(runUntil([this] { return !navigations.empty(); })) << c.tap;
        settle(100);
        EXPECT_EQ(navigations, std::vector<std::string>{c.request}) << c.tap;
    }
    // The page functions the host calls change what they name.
    const std::string checkboxImage = "document.getElementById('C-0').getAttribute('src')";
    ASSERT_TRUE(run("changeCheckbox(0, true)").ok);
    const std::string checked = run(checkboxImage).value;
    ASSERT_TRUE(run("changeCheckbox(0, false)").ok);
    EXPECT_NE(run(checkboxImage).value, checked);
    EXPECT_EQ(scriptErrors(capture), std::vector<std::string>{});
}

TEST_F(SettingsScreenInWebView, aTappedListEntryIsMarkedAndSelectedOnce) {
    const std::string html = ALCSettingsScreenWriter(app).writeListSelector(*list);
    ASSERT_TRUE(load(html, folder.path()));
    ASSERT_TRUE(test::tapElement(view, "#R-0"));
    ASSERT_TRUE(runUntil([this] { return !navigations.empty(); }));
    // The selection is asked for after a short delay; nothing follows it.
    settle(300);
    EXPECT_EQ(navigations, std::vector<std::string>{"vellumry://edition/L-0"});
    EXPECT_NE(run("document.getElementById('R-0').getAttribute('src')").value.find("radio_button_checked"),
              std::string::npos);
    EXPECT_EQ(scriptErrors(capture), std::vector<std::string>{});
}

} // namespace
} // namespace vellumry::platform
