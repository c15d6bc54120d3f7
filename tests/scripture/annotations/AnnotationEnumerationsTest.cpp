/*
 * Checks that both annotation enumerations convert between constant, name and text, and that
 * reading a text back respects its case.
 */
#include "scripture/annotations/ALSAnnotationSortOrder.h"
#include "scripture/annotations/ALSAnnotationType.h"
#include "support/EnumerationTexts.h"

#include <optional>

#include <gtest/gtest.h>

using vellumry::test::expectTextsAndNames;

TEST(AnnotationEnumerations, everyConstantRoundTripsThroughNameAndText) {
    expectTextsAndNames<ALSAnnotationType>(
        {{"none", "NONE"}, {"highlight", "HIGHLIGHT"}, {"note", "NOTE"}, {"bookmark", "BOOKMARK"}});
    expectTextsAndNames<ALSAnnotationSortOrder>(
        {{"none", "NONE"}, {"book", "REFERENCE"}, {"date-modified", "DATE_MODIFIED"}, {"color", "COLOR"}});
    // Lookup takes only the exact text: a capital letter fails, and so does "reference", because
    // the text of that constant is "book".
    EXPECT_EQ(ALSAnnotationType::fromString("Highlight"), std::nullopt);
    EXPECT_EQ(ALSAnnotationSortOrder::fromString("reference"), std::nullopt);
}
