#include "builder/writer/ALCSettingsScreenWriter.h"
#include "common/config/ALCFileInfo.h"
#include "common/config/ALCFileInfoList.h"
#include "common/config/settings/ALCUserPreferenceSetting.h"
#include "common/config/settings/ALCUserPreferenceSettings.h"
#include "platform/scripture/AISDisplayWriterIOS.h"
#include "platform/scripture/Edition.h"
#include "scripture/annotations/ALSAnnotation.h"
#include "scripture/annotations/ALSAnnotations.h"
#include "scripture/annotations/ALSAnnotationsDisplayWriter.h"
#include "scripture/contents/ALSContents.h"
#include "scripture/contents/ALSContentsDisplayWriter.h"
#include "scripture/contents/ALSContentsScreen.h"
#include "scripture/history/ALSHistory.h"
#include "scripture/history/ALSHistoryDisplayWriter.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSGlossaryEntry.h"
#include "scripture/library/ALSLinks.h"
#include "scripture/library/ALSNote.h"
#include "scripture/library/ALSReference.h"
#include "scripture/search/ALSSearchDisplayWriter.h"
#include "scripture/writer/ALSSelectorDisplayWriter.h"
#include "support/HtmlStructure.h"
#include "support/OpenedSampleEdition.h"

#include <array>
#include <cctype>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::size_t occurrences(std::string_view text, std::string_view part) {
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) {
        ++found;
    }
    return found;
}

// The policy's list of what may run, "script-src ...".
std::string scriptList(std::string_view policy) {
    const std::size_t start = policy.find("script-src");
    return std::string(policy.substr(start, policy.find(';', start) - start));
}

// The text of every inline script element of the page.
std::vector<std::string> inlineScripts(std::string_view html) {
    std::vector<std::string> scripts;
    for (std::size_t at = html.find("<script"); at != std::string_view::npos; at = html.find("<script", at + 1)) {
        const std::size_t tagEnd = html.find('>', at);
        const std::size_t end = html.find("</script>", tagEnd);
        if (html.substr(at, tagEnd - at).find("src=") == std::string_view::npos) {
            scripts.emplace_back(html.substr(tagEnd + 1, end - tagEnd - 1));
        }
    }
    return scripts;
}

// The value of every handler attribute ("onclick=...") of the page.
std::vector<std::string> handlerAttributes(std::string_view html) {
    std::vector<std::string> handlers;
    for (std::size_t at = html.find(" on"); at != std::string_view::npos; at = html.find(" on", at + 1)) {
        std::size_t nameEnd = at + 3;
        while (nameEnd < html.size() && std::isalpha(static_cast<unsigned char>(html[nameEnd])) != 0) {
            ++nameEnd;
        }
        if (nameEnd + 1 >= html.size() || html[nameEnd] != '=' ||
            (html[nameEnd + 1] != '"' && html[nameEnd + 1] != '\'')) {
            continue;
        }
        const std::size_t end = html.find(html[nameEnd + 1], nameEnd + 2);
        handlers.emplace_back(html.substr(nameEnd + 2, end - nameEnd - 2));
    }
    return handlers;
}

// Every writer of a whole page, on the sample edition.
class PageHeadPolicy : public ::testing::Test, protected vellumry::test::OpenedSampleEdition {
protected:
    PageHeadPolicy() : OpenedSampleEdition(VELLUMRY_SAMPLE_ASSETS) {}
};

TEST_F(PageHeadPolicy, everyPageCarriesOnePolicyThatRunsOnlyItsOwnScripts) {
    ASSERT_NE(john, nullptr);
    ASSERT_TRUE(edition->loadBook(*john));
    ASSERT_NE(john->getChapter(3), nullptr);
    ALSChapter& chapter = *john->getChapter(3);
    AISDisplayWriterIOS display(*library, ALCExportType::APP);
    ALSSelectorDisplayWriter selector(*library);
    ALSContentsDisplayWriter contents(*library, ALCExportType::APP);
    ALSSearchDisplayWriter search(*library);
    ALSHistoryDisplayWriter history(*library);
    ALSAnnotationsDisplayWriter annotations(*library);
    ALCSettingsScreenWriter settings(*library);

    // A page the edition wrote itself, such as a picture book's.
    ALSChapter editionPage(1, 1);
    editionPage.setContentHtml(
        "<html>\n<head lang=\"en\">\n<title>Story</title>\n</head>\n<body>Story</body>\n</html>");
    ALSLinks links;
    ALSNote note;
    note.setText("A note.");
    note.setBook(john);
    const ALSGlossaryEntry entry("word");
    ALSContentsScreen screen("home");
    ALSHistory places;
    places.addItem(ALSReference("JHN 3.16"));
    ALSAnnotations marks;
    const ALSAnnotation typedNote(ALSAnnotationType::NOTE);
    ALCUserPreferenceSetting& list =
        library->getConfig().getUserPreferenceSettings().add(ALCUserPreferenceSettingType::LIST);
    list.setEntries({"Slow"});
    list.setValues({"0.5"});

    const struct {
        const char* page;
        std::function<std::string()> write;
    } pages[] = {
        {"chapter", [&] { return display.getHtmlForChapter(collection, john, &chapter); }},
        {"edition's own page", [&] { return display.getHtmlForChapter(collection, john, &editionPage); }},
        {"introduction", [&] { return display.getHtmlForIntroduction(*john); }},
        {"blank", [&] { return display.getHtmlForBlank(collection); }},
        {"footnote popup", [&] { return display.getHtmlForFootnote(collection, note, &links); }},
        {"cross-reference popup", [&] { return display.getHtmlForCrossRef(collection, note, &links); }},
        {"glossary popup", [&] { return display.getHtmlForGlossaryEntry(collection, entry, &links); }},
        {"verse popup", [&] { return display.getHtmlForVerseRange(collection, ALSReference("JHN 3.16"), &links); }},
        {"image popup", [&] { return display.getHtmlForImage(0, &links); }},
        {"about box", [&] { return display.getHtmlForAboutBox("About this edition."); }},
        {"app bar", [&] { return selector.getHtmlForAppBarBookAndChapter(*collection, *john, "3"); }},
        {"book selector", [&] { return selector.getHtmlForBookSelector(*collection, 400); }},
        {"contents", [&] { return contents.getHtmlForContentsScreen(screen); }},
        {"search entry", [&] { return search.getHtmlForSearchEntryScreen(collection); }},
        {"search results", [&] { return search.getHtmlForSearchResults(collection); }},
        {"history list", [&] { return history.getHtmlForHistory(places); }},
        {"annotation list", [&] { return annotations.getHtmlForAnnotations(marks); }},
        {"note", [&] { return annotations.getHtmlForNote(typedNote); }},
        {"settings", [&] { return settings.writeSettingsScreen(); }},
        {"settings list selector", [&] { return settings.writeListSelector(list); }},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.page);
        const std::string html = page.write();
        const std::size_t headStart = html.find("<head");
        const std::size_t headEnd = html.find("</head>");
        ASSERT_NE(headStart, std::string::npos);
        ASSERT_NE(headEnd, std::string::npos);
        const std::string_view head = std::string_view(html).substr(headStart, headEnd - headStart);
        EXPECT_EQ(occurrences(head, "Content-Security-Policy"), 1U) << head;
        EXPECT_EQ(occurrences(html, "Content-Security-Policy"), 1U) << "nothing outside the head sets a policy";

        const std::string policy = vellumry::test::contentSecurityPolicyOf(html);
        // The shared policy, with the page's own scripts in its script list.
        const std::string& shared = ALCBaseWriter::contentSecurityPolicy();
        const std::string noScripts = "script-src 'none'";
        const std::size_t listAt = shared.find(noScripts);
        ASSERT_NE(listAt, std::string::npos);
        EXPECT_TRUE(policy.starts_with(shared.substr(0, listAt + 10))) << policy;
        EXPECT_TRUE(policy.ends_with(shared.substr(listAt + noScripts.size()))) << policy;
        const std::string scripts = scriptList(policy);
        EXPECT_EQ(scripts.find("'unsafe-inline'"), std::string::npos) << scripts;
        EXPECT_EQ(scripts.find("'self'"), std::string::npos) << "no page runs a file: " << scripts;
        for (const std::string& script : inlineScripts(html)) {
            EXPECT_NE(scripts.find(ALCBaseWriter::scriptHash(script)), std::string::npos) << script;
        }
        const std::vector<std::string> handlers = handlerAttributes(html);
        for (const std::string& handler : handlers) {
            EXPECT_NE(scripts.find(ALCBaseWriter::scriptHash(handler)), std::string::npos) << handler;
        }
        if (!handlers.empty()) {
            EXPECT_NE(scripts.find("'unsafe-hashes'"), std::string::npos) << scripts;
        }
    }
}

// A page the edition wrote runs the script files its book names for its
// pages, which the writer puts into the page, and no script of its own text.
TEST_F(PageHeadPolicy, anEditionsOwnPageRunsItsBooksScriptFilesButNoInlineScriptOfItsText) {
    ASSERT_NE(john, nullptr);
    ALCFileInfo& file = john->getAssociatedHtmlFiles().add("story.js");
    file.setContents("var story = 1;\n");
    ALSChapter page(1, 1);
    page.setContentHtml("<html><head><script src=\"story.js\"></script></head><body>"
                        "<script>alert(1)</script><b onclick=\"alert(2)\">Story</b></body></html>");
    AISDisplayWriterIOS display(*library, ALCExportType::APP);
    const std::string html = display.getHtmlForChapter(collection, john, &page);
    const std::string policy = scriptList(vellumry::test::contentSecurityPolicyOf(html));
    EXPECT_NE(html.find("<script>\nvar story = 1;\n</script>"), std::string::npos) << html;
    EXPECT_NE(policy.find(ALCBaseWriter::scriptHash("\nvar story = 1;\n")), std::string::npos) << policy;
    EXPECT_EQ(policy.find(ALCBaseWriter::scriptHash("alert(1)")), std::string::npos) << policy;
    EXPECT_EQ(policy.find("'unsafe-hashes'"), std::string::npos) << policy;
    EXPECT_EQ(policy.find("'unsafe-inline'"), std::string::npos) << policy;
}

} // namespace
