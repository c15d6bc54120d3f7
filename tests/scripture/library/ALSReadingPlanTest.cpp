/*
 * Checks that a reading plan keeps its readings in the order of adding, and that a reading turns
 * reference texts into parsed references.
 */
#include "scripture/library/ALSReadingPlan.h"

#include <gtest/gtest.h>

TEST(ALSReadingPlan, addReading_keepsTheOrderOfAdding) {
    ALSReadingPlan plan("Gospels in a month");
    EXPECT_EQ(plan.getTitle(), "Gospels in a month");
    EXPECT_TRUE(plan.getReadings().empty());

    // Days are neither sorted nor made unique: 3, 1, 3 stays as it is.
    plan.addReading(3);
    ALSReading& first = plan.addReading(1);
    plan.addReading(3);
    // Writing through the reference after a further add requires that adding does not move the
    // stored readings; otherwise the reference would dangle.
    first.setDevotionalContent("Begin at the beginning.");

    ASSERT_EQ(plan.getReadings().size(), 3U);
    EXPECT_EQ(plan.getReadings().get(0)->getDay(), 3);
    EXPECT_EQ(plan.getReadings().get(1)->getDay(), 1);
    EXPECT_EQ(plan.getReadings().get(1)->getDevotionalContent(), "Begin at the beginning.");
    EXPECT_EQ(plan.getReadings().get(2)->getDay(), 3);
}

TEST(ALSReading, addReference_parsesTheReferenceText) {
    ALSReading reading(1);
    reading.addReference("GEN.1.1-5");
    reading.addReference("C01|MAT.5");
    ASSERT_EQ(reading.getReferences().size(), 2U);
    const ALSReference& genesis = reading.getReferences()[0];
    EXPECT_EQ(genesis.getBookId(), "GEN");
    EXPECT_EQ(genesis.getChapterNumber(), 1);
    EXPECT_EQ(genesis.getFromVerse(), 1);
    EXPECT_EQ(genesis.getToVerse(), 5);
    // The collection prefix survives parsing and is written out again.
    EXPECT_EQ(reading.getReferences()[1].getUsfmReferenceString(), "C01|MAT.5");
}
