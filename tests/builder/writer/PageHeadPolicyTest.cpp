#include "builder/writer/ALCSettingsScreenWriter.h"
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
#include "support/OpenedSampleEdition.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace {

std::size_t occurrences(std::string_view text, std::string_view part) {
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) {
        ++found;
    }
    return found;
}

// Every writer of a whole page, on the sample edition.
class PageHeadPolicy : public ::testing::Test, protected vellumry::test::OpenedSampleEdition {
protected:
    PageHeadPolicy() : OpenedSampleEdition(VELLUMRY_SAMPLE_ASSETS) {}
};

TEST_F(PageHeadPolicy, everyPageCarriesTheSharedPolicyOnceInItsHead) {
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
    const std::string sharedPolicy = "<meta http-equiv=\"Content-Security-Policy\" content=\"" +
                                     ALCBaseWriter::contentSecurityPolicy() + "\" />\n";
    for (const auto& page : pages) {
        SCOPED_TRACE(page.page);
        const std::string html = page.write();
        // The results page runs only its own script, named by its hash: its
        // policy is the shared one with that in place of inline scripts.
        const std::string expected =
            std::string_view(page.page) == "search results"
                ? "<meta http-equiv=\"Content-Security-Policy\" content=\"" +
                      ALCBaseWriter::contentSecurityPolicyWithScriptHashes(
                          std::array<std::string_view, 1>{"sha256-G8CHUI5MXt0UdiIhwyHIBwFqJXLvOeEOFuxa4ocNu8E="}) +
                      "\" />\n"
                : sharedPolicy;
        const std::size_t headStart = html.find("<head");
        const std::size_t headEnd = html.find("</head>");
        ASSERT_NE(headStart, std::string::npos);
        ASSERT_NE(headEnd, std::string::npos);
        const std::string_view head = std::string_view(html).substr(headStart, headEnd - headStart);
        EXPECT_EQ(occurrences(head, "Content-Security-Policy"), 1U) << head;
        EXPECT_EQ(occurrences(head, expected), 1U) << head;
        EXPECT_EQ(occurrences(html, "Content-Security-Policy"), 1U) << "nothing outside the head sets a policy";
    }
}

} // namespace
