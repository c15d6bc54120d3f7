/*
 * Checks how a history takes in places as a reader moves about: when a new place is appended, when
 * it replaces the latest one, and when it is ignored. For items added without a date the tests set
 * a scoped clock before each call, so the elapsed time is exact and nothing has to wait. The
 * remaining tests pass dates directly, or work on an empty history, to cover the cap on its size
 * and removal from its end.
 */
#include "scripture/history/ALSHistory.h"

#include "common/utils/Device.h"

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace std::chrono;
using Date = ALSHistory::Date;
using vellumry::device::Override;

namespace {

// 2024-05-01 12:00:00 UTC.
constexpr int64_t kNoonMs = 1714564800000;

Date noonPlus(int64_t milliseconds) {
    return Date(std::chrono::milliseconds(kNoonMs + milliseconds));
}

// The time, the zone and the locale are all fixed, so nothing depends on the host. The date is
// cast because the device clock may count in another unit.
Override::Values clockAt(Date date) {
    Override::Values values;
    values.now = time_point_cast<vellumry::device::Clock::duration>(date);
    values.timeZoneId = "UTC";
    values.localeId = "en_US";
    return values;
}

std::vector<std::string> referencesOf(const ALSHistory& history) {
    std::vector<std::string> references;
    for (const ALSHistoryItem& item : history) {
        references.push_back(item.getReference()->getUsfmReferenceString());
    }
    return references;
}

} // namespace

TEST(ALSHistory, addItem_followsTheDuplicateAndFiveSecondRules) {
    struct Step {
        int64_t atMs;
        const char* reference;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> expected;
        int64_t latestDateMs;
    };
    // The five seconds run from the date of the latest item, not from the first. In the quick-step
    // case JHN.4 replaces JHN.3 at 3000 and is itself replaced at 6000, only 3 seconds later, so
    // one item dated 6000 remains. A repeat of the latest place adds nothing and leaves its date
    // alone.
    const Case cases[] = {
        {"the same place twice keeps the first date", {{0, "C01|JHN.3"}, {60000, "C01|JHN.3"}}, {"C01|JHN.3"}, 0},
        {"a place shown 4.9 s is replaced", {{0, "C01|JHN.3"}, {4900, "C01|JHN.4"}}, {"C01|JHN.4"}, 4900},
        {"a place shown 5.0 s stays", {{0, "C01|JHN.3"}, {5000, "C01|JHN.4"}}, {"C01|JHN.3", "C01|JHN.4"}, 5000},
        {"each quick step replaces the one before",
         {{0, "C01|JHN.3"}, {3000, "C01|JHN.4"}, {6000, "C01|JHN.3"}},
         {"C01|JHN.3"},
         6000},
        {"another collection is another place",
         {{0, "C01|JHN.3"}, {10000, "C02|JHN.3"}},
         {"C01|JHN.3", "C02|JHN.3"},
         10000},
        {"another verse is another place",
         {{0, "C01|JHN.3.16"}, {10000, "C01|JHN.3.17"}, {20000, "C01|JHN.3.17"}},
         {"C01|JHN.3.16", "C01|JHN.3.17"},
         10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ALSHistory history;
        for (const Step& step : c.steps) {
            // The override must be in place before the call, since this form of addItem takes its
            // date from the clock. It ends with each step, before the next one is set.
            const Override clock(clockAt(noonPlus(step.atMs)));
            history.addItem(ALSReference(step.reference));
        }
        EXPECT_EQ(referencesOf(history), c.expected);
        EXPECT_EQ(history.getLatestDate(), noonPlus(c.latestDateMs));
    }
}

TEST(ALSHistory, addItem_keepsTheNewestHundred) {
    ALSHistory history;
    EXPECT_EQ(history.getMaxItems(), 100);
    for (int chapter = 1; chapter <= 101; ++chapter) {
        // Items one second apart all stay here, so the five-second rule does not apply when the
        // date is passed in. Item 101 pushes out chapter 1.
        history.addItem(noonPlus(chapter * 1000), ALSReference("PSA." + std::to_string(chapter)));
    }
    ASSERT_EQ(history.size(), 100U);
    EXPECT_EQ(history.get(0)->getReference()->getChapterNumber(), 2);
    EXPECT_EQ(history.getLatest()->getReference()->getChapterNumber(), 101);

    history.setMaxItems(3);
    // Removal starts at the oldest end: of chapters 2 to 101, a limit of 3 leaves 99, 100 and 101.
    history.removeOlderItems();
    EXPECT_EQ(referencesOf(history), (std::vector<std::string>{"PSA.99", "PSA.100", "PSA.101"}));
}

TEST(ALSHistory, emptyHistory_hasNoLatestAndRemovesNothing) {
    ALSHistory history;
    EXPECT_EQ(history.getLatest(), nullptr);
    EXPECT_EQ(history.getLatestDate(), std::nullopt);
    // Removing from an empty history must do nothing, not fail.
    history.removeLatestItem();
    EXPECT_TRUE(history.isEmpty());

    const Override clock(clockAt(noonPlus(0)));
    history.addItem(ALSReference("GEN.1"));
    history.removeLatestItem();
    EXPECT_TRUE(history.isEmpty());
}
