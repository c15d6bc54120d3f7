/*
 * Checks what an annotation holds when new, how its colour text turns into a number, and when its
 * text, title, reference and date count as present.
 */
#include "scripture/annotations/ALSAnnotation.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

TEST(ALSAnnotation, newAnnotation_hasOnlyItsTypeAndColour) {
    const ALSAnnotation note(ALSAnnotationType::NOTE);
    EXPECT_EQ(note.getType(), ALSAnnotationType::NOTE);
    EXPECT_FALSE(note.hasReference());
    EXPECT_FALSE(note.hasDateModified());
    EXPECT_FALSE(note.hasText());
    EXPECT_FALSE(note.hasTitle());
    EXPECT_EQ(note.getSectionId(), std::nullopt);
    EXPECT_EQ(note.getColor(), std::nullopt);

    const ALSAnnotation highlight(ALSAnnotationType::HIGHLIGHT, " 3");
    // The getter keeps the leading space; only the conversion to a number passes over it.
    EXPECT_EQ(highlight.getColor(), " 3") << "stored as given";
    EXPECT_EQ(highlight.getColorAsInt(), 3);
}

TEST(ALSAnnotation, getColorAsInt_joinsAllTheColoursDigits) {
    struct Case {
        std::optional<std::string> color;
        int32_t number;
    };
    // Other characters are skipped and the digits read as one number, so "x7y3" gives 73. No
    // digits, no colour, or a number too large for int32_t, such as 99999999999, gives 0.
    const std::vector<Case> cases = {
        {"2", 2}, {"x7y3", 73}, {"red", 0}, {"", 0}, {std::nullopt, 0}, {"99999999999", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.color.value_or("(none)"));
        ALSAnnotation annotation(ALSAnnotationType::HIGHLIGHT);
        annotation.setColor(c.color);
        EXPECT_EQ(annotation.getColorAsInt(), c.number);
    }
}

TEST(ALSAnnotation, textAndTitle_countOnlyWhenNotBlank) {
    ALSAnnotation bookmark(ALSAnnotationType::BOOKMARK);
    // Set but blank: whitespace alone counts as no text, just as the empty title counts as none.
    bookmark.setText(" \t");
    bookmark.setTitle("");
    EXPECT_FALSE(bookmark.hasText());
    EXPECT_FALSE(bookmark.hasTitle());
    bookmark.setText("Jesus wept.");
    bookmark.setTitle("Short");
    EXPECT_TRUE(bookmark.hasText());
    EXPECT_TRUE(bookmark.hasTitle());

    bookmark.setReference(ALSReference(std::string("C01"), std::string("JHN"), 11, "35"));
    bookmark.setDateModified(ALSAnnotation::Date(std::chrono::milliseconds(1'700'000'000'000)));
    EXPECT_TRUE(bookmark.hasReference());
    EXPECT_TRUE(bookmark.hasDateModified());
    // The verse goes in as the text "35" and comes back as a number.
    EXPECT_EQ(bookmark.getReference()->getFromVerse(), 35);
}
