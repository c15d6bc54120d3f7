/*
 * Checks how the verse a reading pane stood at is kept in the settings and found again. A verse
 * goes through storeVerse() into a key of its pane and comes back through storedVerse(), which
 * answers none for a value that is no positive 32-bit whole number. The other way in is a verse id
 * from the page, which verseNumberOf() turns into a number, and placeAtVerse() makes a number into
 * a place to open at. The stores live in memory, and their observers are counted after the loop
 * has run.
 */
#include "app/screens/reading/KeptVerse.h"

#include "app/model/Constants.h"
#include "app/platform/MemorySettingsStore.h"
#include "app/platform/fakes/FakeMainLoop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace vellumry::reading {
namespace {

using model::Constants;

// What a store holds for the verse, and the verse it gives: only a whole
// number of a verse, else none (the chapter opens at its top).
struct StoredVerseCase {
    const char* what;
    std::optional<platform::SettingValue> stored;
    // None both for a missing value and for one that is refused; the caller cannot tell them
    // apart.
    std::optional<int32_t> verse;
};

TEST(KeptVerseTest, aStoredVerseIsReadOnlyAsAVerseNumber) {
    // The large values catch a plain cut to 32 bits: INT32_MAX + 1 would turn negative, and 1 <<
    // 62 would become 0.
    const StoredVerseCase cases[] = {
        {"a store of an earlier run, without the verse", std::nullopt, std::nullopt},
        {"verse 16", platform::SettingValue(std::int64_t{16}), 16},
        {"the first verse", platform::SettingValue(std::int64_t{1}), 1},
        {"the largest verse number", platform::SettingValue(std::int64_t{INT32_MAX}), INT32_MAX},
        {"zero", platform::SettingValue(std::int64_t{0}), std::nullopt},
        {"negative", platform::SettingValue(std::int64_t{-16}), std::nullopt},
        {"past 32 bits", platform::SettingValue(std::int64_t{INT32_MAX} + 1), std::nullopt},
        {"huge", platform::SettingValue(std::int64_t{1} << 62), std::nullopt},
        {"text", platform::SettingValue(std::string("16")), std::nullopt},
        {"a number with a fraction", platform::SettingValue(16.5), std::nullopt},
        {"a flag", platform::SettingValue(true), std::nullopt},
    };
    for (const StoredVerseCase& c : cases) {
        SCOPED_TRACE(c.what);
        platform::FakeMainLoop loop;
        // A new store for each case, so the case without a value cannot find one left by the case
        // before.
        platform::MemorySettingsStore store(loop);
        for (const bool pane1 : {true, false}) {
            const std::string_view key = pane1 ? Constants::verseNumberKey : Constants::pane2VerseNumberKey;
            if (c.stored) {
                store.set(key, *c.stored);
            }
            EXPECT_EQ(storedVerse(store, pane1), c.verse) << (pane1 ? "pane 1" : "pane 2");
        }
    }
}

TEST(KeptVerseTest, eachPaneKeepsItsOwnVerseAndAVerseKeptAgainIsNotWritten) {
    platform::FakeMainLoop loop;
    platform::MemorySettingsStore store(loop);
    int changes = 0;
    store.addObserver([&changes](const std::string&) { ++changes; });
    storeVerse(store, true, 16);
    storeVerse(store, false, 20);
    // Runs what is pending on the loop, so that the count includes notices the store may have put
    // off.
    loop.runPending();
    EXPECT_EQ(storedVerse(store, true), 16);
    EXPECT_EQ(storedVerse(store, false), 20);
    EXPECT_EQ(changes, 2);
    // The same verse again changes nothing; none forgets the pane's verse
    // only, once.
    storeVerse(store, true, 16);
    // Only this call adds a change, the third: the verse 16 above was already kept, and the next
    // call finds nothing to forget.
    storeVerse(store, false, std::nullopt);
    storeVerse(store, false, std::nullopt);
    loop.runPending();
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(storedVerse(store, true), 16);
    // The key itself is gone, rather than holding a 0 or an empty value.
    EXPECT_FALSE(store.value(Constants::pane2VerseNumberKey));
}

TEST(KeptVerseTest, onlyAVerseIdOfDigitsIsAVerseNumber) {
    EXPECT_EQ(verseNumberOf("16"), 16);
    EXPECT_EQ(verseNumberOf("1"), 1);
    // Reading just the leading digits would wrongly take "16a" and "16-17" as 16; the last id has
    // only digits but is past 32 bits.
    for (const char* id : {"", "0", "-3", "+3", "16a", "16-17", "s1", "99999999999"}) {
        EXPECT_FALSE(verseNumberOf(id)) << id;
    }
    // The number goes back to a verse id as text, with no offset from that verse.
    const KeptPanePlace place = placeAtVerse(16);
    ASSERT_TRUE(place.anchor);
    EXPECT_EQ(place.anchor->verse, "16");
    EXPECT_EQ(place.offset, 0.0);
}

} // namespace
} // namespace vellumry::reading
