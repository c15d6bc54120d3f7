/*
 * Checks that a new record has no collection, book, chapter or verse and an index of 0, and that
 * setting a verse or an index takes effect.
 */
#include "scripture/library/ALSBookChapterVerse.h"

#include <gtest/gtest.h>

TEST(ALSBookChapterVerse, emptyRecord_pointsAtNothingUntilSet) {
    ALSBookChapterVerse record;
    EXPECT_FALSE(record.hasBookCollection());
    EXPECT_FALSE(record.hasBook());
    EXPECT_FALSE(record.hasChapter());
    EXPECT_EQ(record.getIndex(), 0);
    EXPECT_FALSE(record.hasVerse());

    // An empty verse text still counts as a verse.
    record.setVerse("");
    EXPECT_TRUE(record.hasVerse());
    record.setIndex(4);
    EXPECT_EQ(record.getIndex(), 4);
}
