/*
 * Checks the HTML page that lists the reader's history. A fixture pins the clock, time zone and
 * locale and builds a small library. Each test adds items at offsets from the pinned moment, has
 * the writer make the page, and looks for exact fragments in it. An item's position in the history
 * serves as its id in the page, and the page's script sends that id back when the item is tapped.
 * The tests cover order, dates, places the library lacks, text direction and the marks on unsaved
 * items.
 */
#include "scripture/history/ALSHistoryDisplayWriter.h"

#include "common/ALCAppConfig.h"
#include "common/config/ALCTranslationMapping.h"
#include "common/config/ALCTranslationMappings.h"
#include "common/config/style/ALCStyles.h"
#include "common/utils/Device.h"
#include "scripture/history/ALSHistory.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSFactoryCommon.h"
#include "support/HtmlStructure.h"

#include <chrono>
#include <string>

#include <gtest/gtest.h>

using namespace std::chrono;
using Date = ALSHistory::Date;
using vellumry::device::Override;

namespace {

// 2024-05-10 10:00:00 UTC.
constexpr int64_t kNowSeconds = 1715335200;

// Takes an offset in seconds from the pinned moment, so negative values lie in the past: at(-3600)
// is 09:00 on the same day.
Date at(int64_t secondsFromNow) {
    return Date(std::chrono::seconds(kNowSeconds + secondsFromNow));
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t found = 0;
    // Resumes one character after each match, so overlapping matches count too: "aa" is found
    // twice in "aaa".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++found;
    }
    return found;
}

// A library with John in "C01" ("Good News") and the interface strings
// installed, at a fixed moment in UTC.
class HistoryPage : public ::testing::Test {
protected:
    // Members are built in the order of their declaration, so the clock is pinned before the
    // library exists and released only after it is gone.
    HistoryPage() : mClock(pinned()) {
        ALSBookCollection& collection = library.addBookCollection("C01");
        collection.getName().add("en", "Good News");
        ALSBook& john = collection.addBook("JHN");
        john.setName("John");
        // Chapters 1 to 21 count as present. The tests for missing places depend on this number.
        john.setChapterCount(21);
        // Drops the styles that come with a new library, so the two added next are the ones the
        // page is checked against.
        library.getConfig().getStyles().clear();
        library.getConfig().getStyles().addStyle("div.history-item-date", "font-size:80%;");
        library.getConfig().getStyles().addStyle("ui.dialog", "color:red;");
        // Installs the strings behind "Today", "Yesterday" and the notice for missing places,
        // which the tests expect in English.
        ALSFactoryCommon::setMappings(library);
    }

    // Static because the constructor calls it while initialising its first member, before the rest
    // of the object exists.
    static Override::Values pinned() {
        Override::Values values;
        values.now = time_point_cast<vellumry::device::Clock::duration>(at(0));
        values.timeZoneId = "UTC";
        values.localeId = "en_US";
        return values;
    }

    std::string pageOf(const ALSHistory& history) {
        // A new writer for each page, so changes that a test makes to the library beforehand are
        // picked up.
        ALSHistoryDisplayWriter writer(library);
        return writer.getHtmlForHistory(history);
    }

    Override mClock;
    ALSAppLibrary library{""};
};

} // namespace

TEST_F(HistoryPage, emptyHistory_givesABodyWithOnlyTheScript) {
    // With no items and no text for an empty list, the script follows the body tag directly.
    const std::string page = pageOf(ALSHistory());
    EXPECT_TRUE(vellumry::test::isWellFormedPage(page));
    EXPECT_TRUE(
        page.starts_with("<html>\n<head>\n<meta charset=\"utf-8\" />\n<meta http-equiv=\"Content-Security-Policy\""));
    EXPECT_TRUE(contains(page, " />\n<meta name=\"viewport\""));
    EXPECT_TRUE(contains(page, "</head>\n<body class=\"history\">\n<script>\n"));
    // The edition's text styles come in, their sizes held in pixel bounds.
    EXPECT_TRUE(contains(page, "div.history-item-date { font-size: clamp(9px, 80%, 60px); }"));
    // Dates and figures are the program's, whatever font the edition names.
    EXPECT_TRUE(contains(page, ".list-number, .history-item-date { font-family: sans-serif !important; }"));
    // A style for the application's dialogs has no place in this page and is left out.
    EXPECT_FALSE(contains(page, "ui.dialog"));
    // A collection without a font of its own gets its text direction only.
    EXPECT_TRUE(contains(page, "div.history-item-reference-bcC01 { text-align: left; }"));
    EXPECT_TRUE(page.ends_with("</script>\n</body>\n</html>\n"));
}

TEST_F(HistoryPage, items_newestFirstWithTheirPositionsAsIds) {
    ALSHistory history;
    // Added oldest first, so the positions are 0, 1 and 2 while the page shows them as 2, 1, 0.
    // The ids must follow the history and not the display order, or a tap would open the wrong
    // item.
    history.addItem(at(-3 * 86400), ALSReference("C01|JHN.1"));
    history.addItem(at(-86400), ALSReference("C01|JHN.2"));
    history.addItem(at(-3600), ALSReference("C01|JHN.3.16"));

    const std::string page = pageOf(history);
    EXPECT_TRUE(vellumry::test::isWellFormedPage(page));
    // The whole block for the newest item. Its reference carries a class for the collection and
    // one for the book within it, so that either can be styled. One hour before 10:00 gives "Today
    // | 09:00".
    const std::string newest = "<div id=\"2\" class=\"history-item-block\">\n"
                               "<div class=\"history-item-reference history-item-reference-bcC01 "
                               "history-item-reference-bcC01-bkJHN\">\n"
                               "John <span class=\"list-number\">3:16</span>\n"
                               "</div>\n"
                               "<div class=\"history-item-date history-align-right\">\n"
                               "Today | 09:00\n"
                               "</div>\n"
                               "</div>\n";
    EXPECT_TRUE(contains(page, newest)) << page;
    // Compares positions in the text, so a smaller offset means higher on the page.
    EXPECT_LT(page.find("id=\"2\""), page.find("id=\"1\""));
    EXPECT_LT(page.find("id=\"1\""), page.find("id=\"0\""));
    EXPECT_TRUE(contains(page, "Yesterday | 10:00"));
    EXPECT_TRUE(contains(page, "07 May 2024 | 10:00"));
    // With one collection its name is not shown.
    EXPECT_FALSE(contains(page, "Good News"));
}

// A place the edition lacks (its book, or its whole collection) is named by
// the book's standard name, or its code when it has none, and said to be
// missing; ids from the reader's file are shown as text.
TEST_F(HistoryPage, placesTheEditionLacks_showTheBooksNameAndThatItIsNotHere) {
    const struct {
        const char* reference;
        const char* shown;
    } cases[] = {
        // The chapter and verse are drawn in the program's font.
        {"C01|MAT.5.3", "Matthew <span class=\"list-number\">5:3</span> (not in this edition)"},
        {"C09|JHN.30", "John <span class=\"list-number\">30</span> (not in this edition)"},
        {"C01|XYZ.2", "XYZ <span class=\"list-number\">2</span> (not in this edition)"},
        // A chapter beyond the book's, as the app definition counts them.
        {"C01|JHN.30.1", "John <span class=\"list-number\">30:1</span> (not in this edition)"},
        {"C01|JHN.22", "John <span class=\"list-number\">22</span> (not in this edition)"},
        {"C01|JHN.3.16", "John <span class=\"list-number\">3:16</span>"},
        {"C01|JHN.21", "John <span class=\"list-number\">21</span>"},
    };
    for (const auto& [reference, shown] : cases) {
        SCOPED_TRACE(reference);
        ALSHistory history;
        history.addItem(at(-60), ALSReference(reference));
        const std::string page = pageOf(history);
        // The line breaks on both sides make the text match a whole line, so something extra
        // before or after it would fail.
        EXPECT_TRUE(contains(page, std::string("\n") + shown + "\n")) << page;
        // Checks both directions: the notice must appear for the rows that end in it and must be
        // absent from the two places that exist.
        EXPECT_EQ(contains(page, "not in this edition"), std::string_view(shown).ends_with("(not in this edition)"));
    }
}

TEST_F(HistoryPage, dates_useTheInterfaceStringsAndTheInterfaceLanguage) {
    struct Case {
        int64_t secondsFromNow;
        const char* expected;
    };
    // Day changes follow the calendar, not a span of 24 hours. From 10:00, going back ten hours
    // and one minute is already yesterday at 23:59. Going back 34 hours reaches yesterday's first
    // moment, and one second more falls on 8 May. The first row is 00:05:01, shown without its
    // seconds. The last crosses 29 February 2024, so 400 days back is 6 April 2023.
    const Case cases[] = {
        {-(10 * 3600) + 5 * 60 + 1, "Today | 00:05"},
        {-(10 * 3600) - 60, "Yesterday | 23:59"},
        {-(34 * 3600), "Yesterday | 00:00"},
        {-(34 * 3600) - 1, "08 May 2024 | 23:59"},
        {-400 * 86400, "06 Apr 2023 | 10:00"},
    };
    ALSHistoryDisplayWriter writer(library);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(writer.formatDateAndTime(at(c.secondsFromNow)), c.expected);
    }

    // Only the word for today gets a French text here. The month name below is not among the
    // strings added, so it has to come from the language's own date format.
    library.getConfig().getTranslationMappings().getOrAdd("Date_Today").addTranslation("fr", "Aujourd'hui");
    library.getConfig().addInterfaceLanguage("fr");
    // The pinned locale stays en_US, so a French month shows that the interface language decides
    // and not the device.
    library.getConfig().getTranslationMappings().setLanguage("fr");
    // Made after the switch of language, as the earlier writer was set up under English.
    ALSHistoryDisplayWriter french(library);
    EXPECT_EQ(french.formatDateAndTime(at(-3600)), "Aujourd'hui | 09:00");
    EXPECT_EQ(french.formatDateAndTime(at(-400 * 86400)), "06 avr. 2023 | 10:00");
}

TEST_F(HistoryPage, severalCollections_showTheNameOfAKnownOne) {
    // A second collection is what makes the page show collection names.
    library.addBookCollection("C02").getName().add("en", "Old Words");
    ALSHistory history;
    history.addItem(at(-60), ALSReference("C02|JHN.1"));
    history.addItem(at(-30), ALSReference("C09|JHN.2"));

    const std::string page = pageOf(history);
    EXPECT_TRUE(vellumry::test::isWellFormedPage(page));
    // The older item, at position 0, is in the collection just added, so its name stands above the
    // reference.
    EXPECT_TRUE(contains(page, "<div id=\"0\" class=\"history-item-block\">\n\n"
                               "<div class=\"history-item-book-collection\">Old Words</div>\n"));
    // An unknown collection: no name, and no class of the collection or of
    // its book.
    EXPECT_TRUE(contains(page, "<div id=\"1\" class=\"history-item-block\">\n"
                               "<div class=\"history-item-reference\">\n"));
    EXPECT_FALSE(contains(page, "bcC09"));
    // The class that would result from joining an empty collection id to the book. It must not
    // appear either.
    EXPECT_FALSE(contains(page, "-bc-bkJHN"));
}

TEST_F(HistoryPage, rightToLeftLayout_alignsTheDateLeft) {
    // The value 1 stands for right to left here, and the date moves to the opposite side from the
    // default seen in the other tests.
    library.getConfig().getRuntimeValues().putInteger(ALCAppConfig::RUNTIME_LAYOUT_DIRECTION, 1);
    ALSHistory history;
    history.addItem(at(-60), ALSReference("C01|JHN.1"));
    EXPECT_TRUE(contains(pageOf(history), "<div class=\"history-item-date history-align-left\">"));
}

TEST_F(HistoryPage, script_listensOnBlocksOnlySoATapNavigatesOnce) {
    const std::string page = pageOf(ALSHistory());
    // A tap may land on an inner element without an id, so the script climbs to the nearest
    // ancestor that has one, which is the item's block. A tap on item 2 then goes to "I-2".
    EXPECT_TRUE(contains(page, "    while (target.id == '') { target = target.parentNode; }\n"
                               "    window.location.href = 'I-' + target.id;\n"));
    EXPECT_TRUE(contains(page, "els = document.getElementsByTagName('div');"));
    EXPECT_EQ(count(page, "addEventListener('click', onClickItem, false);"), 1U);
    EXPECT_TRUE(contains(page, "indexOf('history-item-block')"));
    // A click on the reference bubbles up to its block. A listener on both would run the handler
    // twice for one tap.
    EXPECT_FALSE(contains(page, "indexOf('history-item-reference')"));
}

// The application's page marks the items whose change is not stored yet,
// and an empty list says so in words of its own.
TEST_F(HistoryPage, itemsThatWaitAreMarkedAndAnEmptyListSaysSo) {
    ALSHistory history;
    history.addItem(at(-7200), ALSReference("C01|JHN.1"));
    history.addItem(at(-3600), ALSReference("C01|JHN.2"));
    history.addItem(at(-60), ALSReference("C01|JHN.3"));
    // The writer is given pointers into the history, so the history must stay alive and unchanged
    // until the page is made.
    std::vector<const ALSHistoryItem*> items;
    for (const ALSHistoryItem& item : history) {
        items.push_back(&item);
    }
    ALSHistoryDisplayWriter writer(library);
    // The numbers are positions in the list passed in, the same ones used as ids. Item 0 gets the
    // notice for a cleared entry, item 2 the one for an entry just read, and item 1 stays plain.
    const std::string page = writer.getHtmlForHistory(items, {.changed = {0}, .added = {2}, .emptyText = "None"});
    EXPECT_TRUE(vellumry::test::isWellFormedPage(page));
    EXPECT_EQ(count(page, "class=\"history-item-block history-unsaved\""), 2U);
    EXPECT_TRUE(contains(page, "<div id=\"1\" class=\"history-item-block\">"));
    EXPECT_TRUE(contains(page, "Cleared in this window, but not saved yet"));
    EXPECT_TRUE(contains(page, "Read in this window, but not saved yet"));
    EXPECT_LT(page.find("Read in this window"), page.find("Cleared in this window")) << "newest first";
    // The text for an empty list is ignored as long as there are items.
    EXPECT_FALSE(contains(page, "None"));

    ALSHistoryDisplayWriter empty(library);
    const std::string nothing = empty.getHtmlForHistory({}, {.changed = {}, .added = {}, .emptyText = "Your reading history is empty."});
    EXPECT_TRUE(vellumry::test::isWellFormedPage(nothing));
    // The message takes the place of the items and the script still follows it, so the page keeps
    // its usual shape.
    EXPECT_TRUE(contains(nothing, "<div class=\"list-empty\">\nYour reading history is empty.\n</div>\n<script>"));
}
