#include "scripture/parser/wendrick/ALSVersification.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::optional<std::string> usfmOf(const std::optional<ALSReference>& reference) {
    return reference ? std::optional<std::string>(reference->getUsfmReferenceString()) : std::nullopt;
}

} // namespace

TEST(ALSVersificationBook, mappings_translateBothWays) {
    struct Mapping {
        const char* reference1;
        const char* reference2;
    };
    struct Case {
        std::vector<Mapping> mappings;
        const char* reference;
        std::optional<std::string> inOriginal;
        std::optional<std::string> inThis;
    };
    const std::vector<Mapping> genesis = {{"GEN.31.55", "GEN.32.1"}};
    const std::vector<Mapping> psalm = {{"PSA.51.1-19", "PSA.51.3-21"}};
    const Case cases[] = {
        {genesis, "GEN.31.55", "GEN.32.1", std::nullopt},
        {genesis, "GEN.32.1", std::nullopt, "GEN.31.55"},
        {genesis, "GEN.31.54", std::nullopt, std::nullopt},
        {psalm, "PSA.51.5-6", "PSA.51.7-8", "PSA.51.3-4"},
        {psalm, "PSA.51.7-8", "PSA.51.9-10", "PSA.51.5-6"},
        {psalm, "PSA.51.19", "PSA.51.21", "PSA.51.17"},
        {psalm, "PSA.51.20", std::nullopt, "PSA.51.18"},
        {psalm, "PSA.52.5", std::nullopt, std::nullopt},
        // The first mapping that applies wins; book codes are not compared.
        {{{"EXO.8.1-4", "EXO.7.26-29"}, {"EXO.8.1", "EXO.9.1"}}, "EXO.8.1", "EXO.7.26", std::nullopt},
        {{{"MAL.4.1-6", "MAL.3.19-24"}}, "XYZ.4.2", "MAL.3.20", std::nullopt},
        // The collection id stays behind.
        {psalm, "C01|PSA.51.1", "PSA.51.3", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reference);
        ALSVersificationBook book("BK");
        for (const auto& mapping : c.mappings) {
            book.addMapping(mapping.reference1, mapping.reference2);
        }
        const ALSReference reference(c.reference);
        EXPECT_EQ(usfmOf(book.getReferenceInOriginalVersification(reference)), c.inOriginal);
        EXPECT_EQ(usfmOf(book.getReferenceInThisVersification(reference)), c.inThis);
    }
}

TEST(ALSVersificationBook, withoutMappings_translatesNothing) {
    ALSVersificationBook book("GEN");
    EXPECT_EQ(book.getMappings(), nullptr);
    EXPECT_FALSE(book.hasMappings());
    EXPECT_EQ(book.getReferenceInOriginalVersification(ALSReference("GEN.1.1")), std::nullopt);
    EXPECT_EQ(book.getReferenceInThisVersification(ALSReference("GEN.1.1")), std::nullopt);

    book.addMapping(ALSReference("GEN.31.55"), ALSReference("GEN.32.1"));
    ASSERT_NE(book.getMappings(), nullptr);
    EXPECT_EQ(book.getMappings()->size(), 1U);
    EXPECT_TRUE(book.hasMappings());
}

TEST(ALSVersificationBook, chapterRecords_holdTheLastVerse) {
    ALSVersificationBook book("GEN");
    EXPECT_EQ(book.getMaxVerseNumber(3), 0);
    EXPECT_EQ(book.getVersificationForChapter(3), nullptr);

    book.addChapterVersification("3", "24");
    EXPECT_EQ(book.getMaxVerseNumber(3), 24);
    book.addChapterVersification(3, 25);
    EXPECT_EQ(book.getMaxVerseNumber(3), 25);
    book.addChapterVersification("c4", "v26a");
    EXPECT_EQ(book.getMaxVerseNumber(4), 26);
    // A verse count beyond the bound reads as none.
    book.addChapterVersification("5", "2000000000");
    EXPECT_EQ(book.getMaxVerseNumber(5), 0);

    ALSVersificationChapter& added = book.getOrAddVersificationForChapter(9);
    EXPECT_EQ(added.getChapterNumber(), 9);
    EXPECT_EQ(added.getMaxVerseNumber(), 0);
    added.setMaxVerseNumber(12);
    EXPECT_EQ(book.getMaxVerseNumber(9), 12);
    EXPECT_EQ(&book.getOrAddVersificationForChapter(9), &added);
}

TEST(ALSVersification, books_areKeptByExactCode) {
    ALSVersification versification;
    EXPECT_EQ(versification.getVersificationForBook("GEN"), nullptr);
    EXPECT_EQ(versification.getMaxVerseNumber("GEN", 1), 0);
    EXPECT_FALSE(versification.hasMappings());

    versification.addBook("GEN").addChapterVersification(1, 31);
    EXPECT_EQ(versification.getMaxVerseNumber("GEN", 1), 31);
    EXPECT_EQ(versification.getMaxVerseNumber("gen", 1), 0);
    ASSERT_NE(versification.getVersificationForChapter("GEN", 1), nullptr);
    EXPECT_EQ(versification.getVersificationForChapter("GEN", 1)->getMaxVerseNumber(), 31);
    EXPECT_EQ(versification.getVersificationForChapter("GEN", 2), nullptr);

    // Adding the book again starts it afresh; a holder of the old record keeps it.
    const auto previous = versification.getVersificationForBook("GEN");
    versification.addBook("GEN");
    EXPECT_EQ(versification.getMaxVerseNumber("GEN", 1), 0);
    EXPECT_EQ(previous->getMaxVerseNumber(1), 31);

    versification.addMapping(ALSReference("EXO.8.1"), ALSReference("EXO.7.26"));
    ASSERT_NE(versification.getVersificationForBook("EXO"), nullptr);
    EXPECT_TRUE(versification.getVersificationForBook("EXO")->hasMappings());
    EXPECT_TRUE(versification.hasMappings());

    versification.clear();
    EXPECT_EQ(versification.getVersificationForBook("EXO"), nullptr);
    EXPECT_FALSE(versification.hasMappings());
}

TEST(ALSVersificationMappings, add_appendsAnotherListInOrder) {
    ALSVersificationMappings mappings;
    mappings.add(ALSReference("GEN.31.55"), ALSReference("GEN.32.1"));
    ALSVersificationMappings more;
    more.add(ALSReference("EXO.8.1"), ALSReference("EXO.7.26"));
    more.add(ALSReference("MAL.4.1"), ALSReference("MAL.3.19"));

    mappings.add(more);
    mappings.add(mappings);

    std::vector<std::string> firsts;
    for (const auto& mapping : mappings) {
        firsts.push_back(mapping.getReference1().getUsfmReferenceString());
    }
    EXPECT_EQ(firsts, (std::vector<std::string>{"GEN.31.55", "EXO.8.1", "MAL.4.1", "GEN.31.55", "EXO.8.1",
                                                "MAL.4.1"}));
}
