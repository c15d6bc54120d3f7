#include "PageTestLibrary.h"

#include "scripture/library/ALSLinks.h"

#include <gtest/gtest.h>

namespace vellumry::test {
namespace {

// A collection whose references use ":" and "," and whose books carry full
// names and abbreviations, with John's name ending three others.
class ReferenceLinks : public ::testing::Test {
protected:
    void SetUp() override {
        ALCFeatures& features = lib.collection().getFeatures();
        features.setValue("show-scripture-refs", "true");
        features.setValue("ref-chapter-verse-separator", ":");
        features.setValue("ref-verse-list-separator", ",");
        for (const auto& [code, name, abbrev] : std::vector<std::tuple<std::string, std::string, std::string>>{
                 {"GEN", "Genesis", "Gen"},
                 {"PSA", "Psalms", "Ps"},
                 {"JHN", "John", "Jn"},
                 {"1JN", "1 John", "1 Jn"},
                 {"2JN", "2 John", "2 Jn"},
                 {"3JN", "3 John", "3 Jn"},
                 {"JUD", "Jude", "Jud"}}) {
            ALSBook& book = lib.addBook(code, "\\id " + code + "\n\\c 1\n\\p\n\\v 1 a\n");
            book.setName(name);
            book.setAbbrevName(abbrev);
        }
        lib.writer().readBookCollectionFeatures(&lib.collection());
    }

    std::string link(std::string_view text) {
        return lib.writer().processScriptureRefLinks(text, &links, &lib.collection(),
                                                     lib.collection().getBook("GEN"));
    }

    PageTestLibrary lib;
    ALSLinks links;
};

std::string span(int index, std::string_view text) {
    return R"(<span class="reflink"><a href="R-)" + std::to_string(index) + "\">" + std::string(text) + "</a></span>";
}

TEST_F(ReferenceLinks, eachFormBecomesItsLinks) {
    struct Case {
        std::string text;
        std::string html;
        std::vector<std::string> references;
    };
    const std::vector<Case> cases = {
        {"in 12 days", "in 12 days", {}},
        {"Gen 1:1-2:3", span(0, "Gen 1:1-2:3"), {"GEN.1.1"}},
        {"Gen 1:1, 3-5", span(0, "Gen 1:1") + ", " + span(1, "3-5"), {"GEN.1.1", "GEN.1.3-5"}},
        {"Ps 23-25", span(0, "Ps 23-25"), {"PSA.23"}},
        {"Jude 5", span(0, "Jude 5"), {"JUD.1.5"}},
        {"Jude 1:5", span(0, "Jude 5"), {"JUD.1.5"}},
        {"(3:16)", "(" + span(0, "3:16") + ")", {"GEN.3.16"}},
        {"Ps 23; 24:2", span(0, "Ps 23") + "; " + span(1, "24:2"), {"PSA.23", "PSA.24.2"}},
        {"Psalms 23:1\u20134", span(0, "Psalms 23:1\u20134"), {"PSA.23.1-4"}},
        {R"(<a href="x">Gen 1:1</a>)", R"(<a href="x">Gen 1:1</a>)", {}},
        {"1 John 3:16", span(0, "1 John 3:16"), {"1JN.3.16"}},
        {"John 3:16", span(0, "John 3:16"), {"JHN.3.16"}},
        {"Nowhere 3:16", "Nowhere 3:16", {}},
    };
    for (const Case& c : cases) {
        links.getScriptureRefs().clear();
        EXPECT_EQ(link(c.text), c.html) << c.text;
        ASSERT_EQ(links.getScriptureRefs().size(), c.references.size()) << c.text;
        for (std::size_t i = 0; i < c.references.size(); ++i) {
            EXPECT_EQ(links.getScriptureRefs().get(i)->getUsfmReferenceString(), c.references[i]) << c.text;
        }
    }
}

TEST_F(ReferenceLinks, crossChapterRangeKeepsBothEnds) {
    link("Gen 1:1-2:3");
    const ALSReference* reference = links.getScriptureRefs().get(0);
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->getChapterNumber(), 1);
    EXPECT_EQ(reference->getToChapter(), 2);
    EXPECT_EQ(reference->getToVerse(), 3);
}

TEST_F(ReferenceLinks, withLinksOffOrNoLinksTheTextStays) {
    EXPECT_EQ(lib.writer().processScriptureRefLinks("Gen 1:1", nullptr, &lib.collection(), nullptr), "Gen 1:1");
    lib.collection().getFeatures().setValue("show-scripture-refs", "false");
    lib.writer().readBookCollectionFeatures(&lib.collection());
    EXPECT_EQ(link("Gen 1:1"), "Gen 1:1");
    EXPECT_TRUE(links.getScriptureRefs().isEmpty());
}

// Each collection's references are found with its own separators, whichever
// collection the writer served first.
TEST_F(ReferenceLinks, eachCollectionUsesItsOwnSeparators) {
    EXPECT_EQ(link("Gen 1:2"), span(0, "Gen 1:2"));
    ALSBookCollection& other = lib.library().addBookCollection("C02");
    other.getFeatures().setValue("show-scripture-refs", "true");
    other.getFeatures().setValue("ref-chapter-verse-separator", ".");
    other.getFeatures().setValue("ref-verse-list-separator", ";");
    ALSBook& genesis = lib.addBook(other, "GEN", "\\id GEN\n\\c 1\n\\p\n\\v 1 a\n");
    genesis.setAbbrevName("Gn");
    lib.writer().readBookCollectionFeatures(&other);
    links.getScriptureRefs().clear();
    EXPECT_EQ(lib.writer().processScriptureRefLinks("Gn 1.2; 4", &links, &other, &genesis),
              span(0, "Gn 1.2") + ", " + span(1, "4"));
}

} // namespace
} // namespace vellumry::test
