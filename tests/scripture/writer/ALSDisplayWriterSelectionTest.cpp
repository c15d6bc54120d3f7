#include "PageTestLibrary.h"

#include "scripture/library/ALSSelectedTextItems.h"

#include <gtest/gtest.h>

namespace vellumry::test {
namespace {

constexpr std::string_view kGenesis = "\\id GEN\n\\c 1\n\\s The creation\n\\p\n\\v 1 In the beginning.\n"
                                      "\\v 2 The earth\\f + \\fr 1:2 \\ft note\\f* was empty.\n"
                                      "\\s Light\n\\p\n\\v 3 God said, \\wj Let there be light\\wj*.\n"
                                      "\\v 4 God saw.\n\\q1\n\\v 5 He called\n\\q2 the light Day.\n";

ALSSelectedTextItems itemsOf(const std::vector<std::string>& ids) {
    ALSSelectedTextItems items;
    for (const std::string& id : ids) {
        items.add(id);
    }
    return items;
}

TEST(ALSDisplayWriterSelection, copiedTextOfVersesOneToThreeAndFive) {
    PageTestLibrary lib;
    ALSBook& book = lib.addBook("GEN", kGenesis);
    book.setName("Genesis");
    lib.collection().getFeatures().setValue("ref-chapter-verse-separator", ":");
    EXPECT_EQ(lib.writer().getSelectedTextAndReference(&lib.collection(), &book, *book.getChapter(1),
                                                       itemsOf({"1", "2", "3", "5"})),
              "In the beginning. The earth was empty. God said, Let there be light. He called the light Day.\n"
              "Genesis 1:1-3, 5");
}

TEST(ALSDisplayWriterSelection, referenceMergesVersesIntoRuns) {
    PageTestLibrary lib;
    ALSBook& book = lib.addBook("GEN", kGenesis);
    book.setName("Genesis");
    struct Case {
        std::vector<std::string> ids;
        std::string reference;
    };
    const std::vector<Case> cases = {
        {{"3"}, "Genesis 1:3"},
        {{"3", "4-6"}, "Genesis 1:3-6"},
        {{"5", "1", "2"}, "Genesis 1:1-2, 5"},
        {{"1-4", "2"}, "Genesis 1:1-4"},
        {{}, "Genesis 1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lib.writer().getSelectedTextReference(&lib.collection(), &book, *book.getChapter(1), itemsOf(c.ids)),
                  c.reference);
    }
}

TEST(ALSDisplayWriterSelection, songTitleAndNumber) {
    EXPECT_EQ(ALSDisplayWriter::formatSongTitle("Amazing~Grace"), "Amazing Grace");
    EXPECT_EQ(ALSDisplayWriter::formatNumber(nullptr, 42), "42");
}

} // namespace
} // namespace vellumry::test
