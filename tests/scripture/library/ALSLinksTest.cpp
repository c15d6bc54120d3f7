#include "scripture/library/ALSLinks.h"

#include "scripture/library/ALSBook.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

ALSBook gBook;
ALSBook* const kBook = &gBook;

} // namespace

TEST(ALSLinks, add_numbersEachKindFromZeroInPageOrder) {
    ALSLinks links;
    EXPECT_EQ(links.addFootnote("a", "first", kBook), 0);
    EXPECT_EQ(links.addFootnote("b", "second", kBook), 1);
    EXPECT_EQ(links.addCrossReference("Gen 1:1", kBook), 0);
    EXPECT_EQ(links.addExtendedFootnote("+", "long", kBook), 0);
    EXPECT_EQ(links.addExtendedCrossReference("Ex 2:3", kBook), 0);
    EXPECT_EQ(links.getScriptureRefs().addReference(ALSReference("JHN.3.16")), 0);
    EXPECT_EQ(links.addImage("a.jpg"), 0);
    EXPECT_EQ(links.addImage("b.jpg"), 1);
    EXPECT_EQ(links.addAnnotation(nullptr), 0);

    ASSERT_NE(links.getFootnote(1), nullptr);
    EXPECT_EQ(links.getFootnote(1)->getCaller(), "b");
    EXPECT_EQ(links.getFootnote(1)->getText(), "second");
    EXPECT_EQ(links.getFootnote(1)->getBook(), kBook);
    ASSERT_NE(links.getCrossReference(0), nullptr);
    EXPECT_FALSE(links.getCrossReference(0)->getCaller().has_value());
    EXPECT_EQ(links.getCrossReference(0)->getText(), "Gen 1:1");
    EXPECT_EQ(links.getExtendedFootnoteText(0), "long");
    ASSERT_NE(links.getExtendedCrossReference(0), nullptr);
    EXPECT_EQ(links.getExtendedCrossReference(0)->getText(), "Ex 2:3");
    ASSERT_NE(links.getScriptureReference(0), nullptr);
    EXPECT_EQ(links.getScriptureReference(0)->getUsfmReferenceString(), "JHN.3.16");
    EXPECT_EQ(links.getImage(1), "b.jpg");
    EXPECT_EQ(links.getAnnotations().size(), 1U);
}

TEST(ALSLinks, getByIndexOutsideTheList_answersNothing) {
    ALSLinks links;
    links.addFootnote("a", "one", kBook);
    links.addFootnote("b", "two", kBook);
    for (const int32_t index : {-1, 2, 5}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(links.getFootnote(index), nullptr);
        EXPECT_EQ(links.getFootnoteText(index), "");
        EXPECT_EQ(links.getExtendedFootnote(index), nullptr);
        EXPECT_EQ(links.getExtendedFootnoteText(index), "");
        EXPECT_EQ(links.getCrossReference(index), nullptr);
        EXPECT_EQ(links.getExtendedCrossReference(index), nullptr);
        EXPECT_EQ(links.getScriptureReference(index), nullptr);
        EXPECT_EQ(links.getImage(index), "");
    }
}

TEST(ALSLinks, addGlossaryEntryIdIfNotAlready_keepsEachIdOnce) {
    ALSLinks links;
    EXPECT_FALSE(links.hasGlossaryEntryIds());
    links.addGlossaryEntryIdIfNotAlready(3);
    links.addGlossaryEntryIdIfNotAlready(1);
    links.addGlossaryEntryIdIfNotAlready(3);
    EXPECT_EQ(links.getGlossaryEntryIds(), (std::vector<int32_t>{3, 1}));
    EXPECT_TRUE(links.hasGlossaryEntryIds());
}

TEST(ALSLinks, clear_emptiesEveryKindAndRestartsTheNumbering) {
    ALSLinks links;
    EXPECT_FALSE(links.hasFootnotes());
    links.addFootnote("a", "x", kBook);
    links.addExtendedFootnote("a", "x", kBook);
    links.addCrossReference("x", kBook);
    links.addExtendedCrossReference("x", kBook);
    links.getScriptureRefs().addReference(ALSReference("GEN.1.1"));
    links.addGlossaryEntryIdIfNotAlready(2);
    links.addImage("a.jpg");
    links.addAnnotation(nullptr);
    EXPECT_TRUE(links.hasFootnotes());
    EXPECT_TRUE(links.hasExtendedFootnotes());
    EXPECT_TRUE(links.hasCrossRefs());
    EXPECT_TRUE(links.hasExtendedCrossRefs());

    links.clear();

    EXPECT_FALSE(links.hasFootnotes());
    EXPECT_FALSE(links.hasExtendedFootnotes());
    EXPECT_FALSE(links.hasCrossRefs());
    EXPECT_FALSE(links.hasExtendedCrossRefs());
    EXPECT_FALSE(links.hasGlossaryEntryIds());
    EXPECT_TRUE(links.getScriptureRefs().isEmpty());
    EXPECT_TRUE(links.getImages().empty());
    EXPECT_TRUE(links.getAnnotations().empty());
    EXPECT_EQ(links.addFootnote("a", "again", kBook), 0);
}
