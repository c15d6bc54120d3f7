/*
 * Checks song lists: reading them from tab-separated lines, writing them back, sorting them by
 * title, and the text forms of the sort order. The sort takes its rules from a writing system, for
 * which a small substitute is defined here, so the expected order depends on that substitute and
 * not on a locale.
 */
#include "scripture/misc/ALSSongItems.h"

#include "scripture/misc/ALSSongItemCompare.h"
#include "scripture/misc/ALSSongOrder.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Stands in for an edition's writing system: ignores hyphens and apostrophes
// and orders texts by their bytes.
struct PunctuationIgnoringWritingSystem {
    // Removes the ignored characters and keeps the rest, so "O'er" and "O-er" both become "Oer"
    // and compare as equal.
    std::string removeIgnoreChars(std::string_view text) const {
        std::string kept;
        for (const char c : text) {
            if (c != '-' && c != '\'') {
                kept += c;
            }
        }
        return kept;
    }
    int compare(std::string_view a, std::string_view b) const { return a.compare(b); }
};

std::vector<std::string> titlesOf(const ALSSongItems& items) {
    std::vector<std::string> titles;
    for (const auto& item : items) {
        titles.push_back(item.getTitle());
    }
    return titles;
}

} // namespace

TEST(ALSSongItems, addFromStringList_readsNumberAndTitleAtTheLastTab) {
    struct Case {
        const char* line;
        bool added;
        int32_t number;
        const char* title;
    };
    // The last tab splits the line, and the digits before it are joined: "1\t2" gives 12, and
    // "12a" gives 12 as well. Without digits the number is 0, an empty title is allowed, and a
    // line with no tab is skipped.
    const Case cases[] = {
        {"12\tAmazing Grace", true, 12, "Amazing Grace"},
        {"12a\tAmazing Grace", true, 12, "Amazing Grace"},
        {"x\tNo Number", true, 0, "No Number"},
        {"12\tA\tB", true, 12, "B"},
        {"1\t2\tTitle", true, 12, "Title"},
        {"7\t", true, 7, ""},
        {"12 Amazing Grace", false, 0, ""},
        {"", false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ALSSongItems items;
        items.addFromStringList({c.line});
        // Fatal on a wrong count, because get(0) below needs an item.
        ASSERT_EQ(items.size(), c.added ? 1U : 0U);
        if (c.added) {
            EXPECT_EQ(items.get(0)->getNumber(), c.number);
            EXPECT_EQ(items.get(0)->getTitle(), c.title);
        }
    }
}

TEST(ALSSongItems, toStringList_readsBackAsTheSameItems) {
    ALSSongItems items;
    items.addFromStringList({"3\tHoly, Holy, Holy", "not a song", "10\t\u00C9glise"});
    const auto lines = items.toStringList();
    // "not a song" has no tab and is gone, and the other lines come back unchanged.
    EXPECT_EQ(lines, (std::vector<std::string>{"3\tHoly, Holy, Holy", "10\t\u00C9glise"}));

    ALSSongItems again;
    again.addFromStringList(lines);
    EXPECT_EQ(again.toStringList(), lines);
}

TEST(ALSSongItems, sort_ordersByTitleKeepingTiesInOrder) {
    ALSSongItems items;
    items.addFromStringList({"1\tZion", "2\tO'er the hills", "3\tAbide", "4\tOer the hills", "5\tO-er the hills"});
    const PunctuationIgnoringWritingSystem writingSystem;
    items.sort(ALSSongItemCompare(writingSystem));
    // Songs 2, 4 and 5 tie once punctuation is ignored, so they keep their input order. Plain byte
    // order would put "O-er" before "Oer", which tells a stable sort from a comparison of the raw
    // titles.
    EXPECT_EQ(titlesOf(items), (std::vector<std::string>{"Abide", "O'er the hills", "Oer the hills",
                                                         "O-er the hills", "Zion"}));

    ALSSongItems empty;
    empty.sort(ALSSongItemCompare(writingSystem));
    EXPECT_TRUE(empty.isEmpty());
}

TEST(ALSSongOrder, textForms_matchExactly) {
    EXPECT_EQ(ALSSongOrder::fromString("title"), ALSSongOrder(ALSSongOrder::BY_SONG_TITLE));
    EXPECT_EQ(ALSSongOrder::fromString("number"), ALSSongOrder(ALSSongOrder::BY_SONG_NUMBER));
    EXPECT_EQ(ALSSongOrder::fromString("Title"), std::nullopt);
    EXPECT_EQ(ALSSongOrder::fromString(""), std::nullopt);
    EXPECT_EQ(ALSSongOrder(ALSSongOrder::BY_SONG_TITLE).getText(), "title");

    // valueOf takes the name of the constant and fromString its text; neither accepts the other
    // form.
    EXPECT_EQ(ALSSongOrder::valueOf("BY_SONG_NUMBER"), ALSSongOrder(ALSSongOrder::BY_SONG_NUMBER));
    EXPECT_EQ(ALSSongOrder::valueOf("number"), std::nullopt);

    const auto values = ALSSongOrder::values();
    ASSERT_EQ(values.size(), 2U);
    EXPECT_EQ(values[0], ALSSongOrder::BY_SONG_NUMBER);
    EXPECT_EQ(values[1], ALSSongOrder::BY_SONG_TITLE);
}
