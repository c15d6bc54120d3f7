#include "platform/scripture/EditionPlaces.h"

#include "platform/scripture/Edition.h"
#include "scripture/annotations/ALSAnnotation.h"
#include "scripture/library/ALSReference.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace vellumry {
namespace {

// A note on that section of a chapter, as an annotation file gives it.
std::unique_ptr<ALSAnnotation> noteOn(const char* collection, const char* book, int chapter, const char* section) {
    auto note = std::make_unique<ALSAnnotation>(ALSAnnotationType::NOTE);
    note->setReference(ALSReference(std::string(collection), std::string(book), chapter));
    note->setSectionId(std::string(section));
    note->setText("a note");
    return note;
}

// The places of the sample edition, as its own books give them: two
// collections, John of 21 chapters, John 3 of 36 verses.
TEST(EditionPlaces, lacks_namesWhatTheSampleEditionDoesNotHave) {
    Expected<std::unique_ptr<Edition>> opened = Edition::open(VELLUMRY_SAMPLE_ASSETS);
    ASSERT_TRUE(opened) << opened.error().describe();
    EditionPlaces places(**opened);
    struct Case {
        const char* collection;
        const char* book;
        int chapter;
        const char* section;
        std::optional<std::string> lack;
    };
    const Case cases[] = {
        {"C01", "JHN", 3, "16", std::nullopt},
        {"C01", "JHN", 3, "36", std::nullopt},
        {"C02", "ROM", 8, "28", std::nullopt},
        // A range of verses the chapter has part of.
        {"C01", "JHN", 3, "35-37", std::nullopt},
        {"C01", "JHN", 3, "37", "verse 37 of John 3"},
        {"C01", "JHN", 22, "1", "chapter 22 of John"},
        {"C01", "JUD", 1, "3", "book JUD of book collection C01"},
        {"C09", "JHN", 3, "16", "book collection C09"},
        // Sections that are no verse cannot be looked for: taken as there.
        {"C01", "JHN", 3, "s1", std::nullopt},
        {"C01", "JHN", 3, "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.collection) + " " + c.book + " " + std::to_string(c.chapter) + ":" + c.section);
        EXPECT_EQ(places.lacks(*noteOn(c.collection, c.book, c.chapter, c.section)), c.lack);
    }
}

// A book whose file cannot be read tells nothing of its chapters and verses:
// its annotations are taken to be on places it has, and nothing is lost.
TEST(EditionPlaces, lacks_takesThePlacesOfABookThatDoesNotReadAsThere) {
    const test::TemporaryFolder copy;
    const std::filesystem::path folder = copy.path() / "assets";
    std::filesystem::copy(VELLUMRY_SAMPLE_ASSETS, folder, std::filesystem::copy_options::recursive);
    copy.write("assets/JHN.usfm", "\x1f\x8b not gzip data");
    Expected<std::unique_ptr<Edition>> opened = Edition::open(folder);
    ASSERT_TRUE(opened) << opened.error().describe();
    EditionPlaces places(**opened);
    EXPECT_EQ(places.lacks(*noteOn("C01", "JHN", 99, "99")), std::nullopt);
    EXPECT_EQ(places.lacks(*noteOn("C01", "ROM", 99, "1")), "chapter 99 of Romans");
}

} // namespace
} // namespace vellumry
