/*
 * Reads app definitions with ALSConfigParser::readAppDefinition and checks the library that it
 * fills, from collections and books down to audio, layouts, markers, features and styles. The
 * tests on ConfigFixture each parse the same Config.xml into a library of their own, so a change
 * made by one, such as the layout mode, does not reach another. The last two tests use short
 * inline documents instead, one for the defaults of the declared kind and one for the error
 * message. Expected values repeat what Config.xml declares, so the two must be changed together.
 */
#include "scripture/parser/config/ALSConfigParser.h"

#include "common/config/ALCAudioFileInfo.h"
#include "common/config/ALCAudioSources.h"
#include "scripture/audio/ALSAudioInfo.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/config/ALSLayoutConfig.h"
#include "scripture/config/ALSLayoutsConfig.h"
#include "scripture/contents/ALSContents.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/parser/sfm/ALSMarkers.h"
#include "support/TestData.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The hand-written app definition of two collections, read as the
// application reads it at start-up.
class ConfigFixture : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp makes GoogleTest skip the test body, so the tests never run against
    // a half-filled library, and the parser's message is shown once.
    void SetUp() override {
        const std::string text = vellumry::test::readFile(vellumry::test::dataPath("scripture/config/Config.xml"));
        std::string error;
        ASSERT_TRUE(ALSConfigParser::readAppDefinition(library, text, &error)) << error;
    }

    // Needs both ids because a book id is unique only within its collection: JHN occurs in C01 and
    // in C02. The checks are EXPECT, since ASSERT returns without a value and cannot be used in a
    // function that returns a reference.
    ALSBook& book(const char* collectionId, const char* bookId) {
        ALSBookCollection* collection = library.getBookCollectionFromId(collectionId);
        EXPECT_NE(collection, nullptr) << collectionId;
        ALSBook* found = collection != nullptr ? collection->getBook(bookId) : nullptr;
        EXPECT_NE(found, nullptr) << collectionId << " " << bookId;
        return *found;
    }

    // Built anew for every test, as GoogleTest creates one fixture object per test. References
    // handed out by book() should not outlive it.
    ALSAppLibrary library{""};
};

// Keeps the order of the collections, so comparing the ids also checks which pane comes first.
std::vector<std::string> collectionIds(const std::vector<ALSBookCollection*>& collections) {
    std::vector<std::string> ids;
    for (const ALSBookCollection* collection : collections) {
        ids.push_back(collection->getId());
    }
    return ids;
}

} // namespace

TEST_F(ConfigFixture, readAppDefinition_fillsCollectionsWithTheirNamesAndSettings) {
    // Fatal on purpose: the lines below dereference the collections found by id without checking
    // them again.
    ASSERT_EQ(library.getBookCollections().size(), 2U);
    ALSBookCollection& web = *library.getBookCollectionFromId("C01");
    EXPECT_EQ(web.getName().getString("default"), "World English Bible");
    EXPECT_EQ(web.getName().getString("fr"), "Bible anglaise");
    EXPECT_EQ(web.getAbbrev().getString("default"), "WEB");
    EXPECT_EQ(web.getStylesInfo().getTextFontFamily(), "Charis SIL");
    EXPECT_EQ(web.getStylesInfo().getDefaultTextSize(), 22);
    EXPECT_FALSE(web.getStylesInfo().isUseDefaults());
    // Feature values are text, so the flag is compared with the string "true" and not with a bool.
    EXPECT_EQ(web.getFeatures().getValue("show-verse-numbers"), "true");
    // The footer keeps its markup as written, and its line break arrives as a newline character.
    EXPECT_EQ(web.getFooter().getString("en"),
              "World English Bible, <b>public domain</b>. <a href=\"https://worldenglish.bible\">More</a>\nThank you.");
    // Genesis: 50 chapters and an introduction; John: 21 chapters.
    EXPECT_EQ(web.getPageCount(), 72);

    ALSBookCollection& british = *library.getBookCollectionFromId("C02");
    EXPECT_EQ(british.getAbbrev().getString("default"), "WEBBE");
    EXPECT_EQ(book("C02", "LSH").getFooter().getString("en"), "Pictures used with permission.");
    // The footer read above belongs to one book of this collection; it must not show up on the
    // collection itself.
    EXPECT_FALSE(british.hasFooter());
}

TEST_F(ConfigFixture, readAppDefinition_givesBooksTheirNamesGroupsAndFiles) {
    struct Case {
        const char* collection;
        const char* id;
        const char* name;
        const char* group;
        const char* subGroup;
        const char* filename;
        ALSBookType type;
        ALSBookContentFormat format;
        int32_t chapterCount;
    };
    // The two JHN rows share an id but differ in subgroup and file, which shows that the
    // collections do not overwrite each other's books. The picture story has no filename of its
    // own, since its HTML is listed among the associated files, and its chapter count is -1 rather
    // than 0.
    const Case cases[] = {
        {"C01", "GEN", "Genesis", "OT", "Pentateuch", "01-GEN.usfm", ALSBookType::DEFAULT, ALSBookContentFormat::SFM, 50},
        {"C01", "JHN", "John", "Gospels", "Gospel", "43-JHN.usfm", ALSBookType::DEFAULT, ALSBookContentFormat::SFM, 21},
        {"C02", "JHN", "John", "Gospels", "John", "43-JHN-BE.usfm", ALSBookType::DEFAULT, ALSBookContentFormat::SFM, 21},
        {"C02", "LSH", "The Lost Sheep", "", "", "", ALSBookType::PICTURE_STORY, ALSBookContentFormat::HTML, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.collection) + " " + c.id);
        ALSBook& b = book(c.collection, c.id);
        EXPECT_EQ(b.getName(), c.name);
        EXPECT_EQ(b.getGroup(), c.group);
        EXPECT_EQ(b.getSubGroup(), c.subGroup);
        EXPECT_EQ(b.getFilename(), c.filename);
        EXPECT_EQ(b.getBookType(), c.type);
        EXPECT_EQ(b.getContentFormat(), c.format);
        EXPECT_EQ(b.getChapterCount(), c.chapterCount);
    }
    EXPECT_EQ(book("C01", "GEN").getAbbrevName(), "Gen");
    // The introduction is counted apart from the 50 chapters, while the page count of the
    // collection includes it.
    EXPECT_EQ(book("C01", "GEN").getIntroCount(), 1);
}

TEST_F(ConfigFixture, readAppDefinition_givesEachChapterItsAudio) {
    struct Case {
        const char* collection;
        const char* book;
        int32_t chapter;
        const char* filename;
        const char* sourceId;
        int32_t duration;
        int32_t volume;
    };
    // The rows differ in source, duration and volume, so a value carried over from a neighbouring
    // chapter shows. GEN 1 and 2, for example, have volumes 100 and 80.
    const Case cases[] = {
        {"C01", "GEN", 1, "GEN-001.mp3", "a1", 300000, 100},
        {"C01", "GEN", 2, "GEN-002.mp3", "a1", 240000, 80},
        {"C01", "JHN", 3, "JHN-003.mp3", "d1", 0, 100},
        {"C02", "JHN", 1, "JHN-BE-001.mp3", "a1", 0, 100},
        {"C02", "LSH", 1, "LSH.mp3", "a1", 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.collection) + " " + c.book + " " + std::to_string(c.chapter));
        ALSAudioInfo* audio = book(c.collection, c.book).getAudioForChapter(c.chapter);
        // Ends the test at the first chapter without audio, because the next line dereferences the
        // pointer.
        ASSERT_NE(audio, nullptr);
        const ALCAudioFileInfo& file = audio->getAudioFile();
        EXPECT_EQ(file.getFilename(), c.filename);
        EXPECT_EQ(file.getAudioSourceId(), c.sourceId);
        EXPECT_EQ(file.getDuration(), c.duration);
        EXPECT_EQ(file.getVolume(), c.volume);
    }
    // Genesis has 50 chapters but only two audio entries, so the list is sparse. Audio has to be
    // looked up by chapter number, not by position in the list.
    EXPECT_EQ(book("C01", "GEN").getAudioInfoList().size(), 2U);
    EXPECT_EQ(book("C01", "GEN").getAudioForChapter(1)->getTimingFilename(), "GEN-001-timing.txt");
    // Background audio is a second file with its own settings: it plays at 30 here, while the main
    // recording of the same chapter has volume 100.
    ALSAudioInfo& rain = *book("C02", "JHN").getAudioForChapter(1);
    EXPECT_EQ(rain.getBackgroundAudioFile().getFilename(), "rain.mp3");
    EXPECT_EQ(rain.getBackgroundAudioFile().getVolume(), 30);
    EXPECT_EQ(rain.getBackgroundAudioFile().getAudioSourceId(), "a1");
    EXPECT_EQ(library.getConfig().getAudioSources().size(), 2U);
}

TEST_F(ConfigFixture, readAppDefinition_keepsThePicturesAndMotionOfEachPage) {
    ALSBook& story = book("C02", "LSH");
    ASSERT_NE(story.getChapterConfig(1), nullptr);
    EXPECT_EQ(story.getChapterConfig(1)->getImageFilename(), "sheep1.jpg");
    // The motion is an optional value, so its presence is settled before the arrow on the next
    // line reads through it.
    ASSERT_TRUE(story.getChapterConfig(1)->getImageMotion().has_value());
    // The F suffix matters in an exact comparison: the float nearest to 0.6 and the double nearest
    // to 0.6 are different numbers.
    EXPECT_EQ(story.getChapterConfig(1)->getImageMotion()->getEndRect()->getWidth(), 0.6F);
    EXPECT_EQ(story.getChapterConfig(2)->getImageFilename(), "sheep2.jpg");
    EXPECT_TRUE(story.getAssociatedHtmlFiles().hasFilename("lost-sheep.html"));
    // The index is kept as text, hence "1" in quotes.
    EXPECT_EQ(story.getAssociatedHtmlFiles().getFromFilename("lost-sheep.html")->getIndex(), "1");
    // One audio file for the whole picture book.
    EXPECT_EQ(story.getStoryBookAudioMode(), ALSStoryBookAudioMode::SINGLE_FILE);
}

TEST_F(ConfigFixture, readAppDefinition_setsLayoutsMarkersAndTheContentsFile) {
    ALSConfig& config = library.getConfig();
    ALSLayoutsConfig& layouts = config.getLayoutsConfig();
    EXPECT_EQ(layouts.getDefaultLayoutMode(), ALSLayoutMode::TWO_PANE);
    // A layout that is switched off still has its configuration object; only its enabled flag is
    // false.
    EXPECT_FALSE(layouts.getLayoutConfig(ALSLayoutMode::VERSE_BY_VERSE)->isEnabled());
    ALSLayoutConfig& twoPanes = *layouts.getLayoutConfig(ALSLayoutMode::TWO_PANE);
    EXPECT_EQ(twoPanes.getFeatures().getValue("link"), "false");

    // The pane named by its abbreviation now carries the collection's id.
    config.setLayoutMode(ALSLayoutMode::TWO_PANE);
    // Works from the layout mode set on the line before, so the two calls cannot change places.
    library.initCurrentBookCollectionsForLayout();
    // The panes come out as C02, then C01, which is the order of the layout and not that of the
    // ids. The parentheses around the vector are needed because the preprocessor would otherwise
    // split the macro's arguments at the comma inside the braces.
    EXPECT_EQ(collectionIds(library.getCurrentBookCollections()), (std::vector<std::string>{"C02", "C01"}));

    const ALSMarkers& markers = config.getMarkers();
    // Checked first, and fatally, because the markers are then dereferenced straight from the
    // lookup by name.
    ASSERT_TRUE(markers.hasMarker("zq"));
    EXPECT_TRUE(markers.getFromName("zq")->hasMarkerType(ALSSfmMarkerType::INLINE));
    EXPECT_TRUE(markers.getFromName("zp")->hasMarkerType(ALSSfmMarkerType::PARAGRAPH));
    // From the custom style "span.zred".
    ASSERT_TRUE(markers.hasMarker("zred"));
    EXPECT_TRUE(markers.getFromName("zred")->hasMarkerType(ALSSfmMarkerType::CHARACTER_STYLING));

    EXPECT_EQ(library.getContents().getFilename(), "contents.xml");
}

// The features are moved, not copied: each must be gone from the app's own settings, present in
// C01, and not spread to C02.
TEST_F(ConfigFixture, readAppDefinition_movesLegacyFeaturesToTheFirstCollection) {
    struct Case {
        const char* name;
        const char* value;
    };
    const Case cases[] = {{"ref-chapter-verse-separator", "."}, {"ref-verse-range-separator", "\xE2\x80\x93"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(library.getConfig().getFeatures().featureExists(c.name));
        EXPECT_EQ(library.getBookCollectionFromId("C01")->getFeatures().getValue(c.name), c.value);
        // Asks only for a different value, so C02 may still hold a setting of its own under the
        // same name.
        EXPECT_NE(library.getBookCollectionFromId("C02")->getFeatures().getValue(c.name), c.value);
    }
    // A feature that is not one of the legacy ones stays at the level of the app.
    EXPECT_TRUE(library.getConfig().hasFeature("search"));
}

// The same style name is looked up at two levels, the app and the collection C01, and each must
// answer with a real font family or size. The family expected is also the text font of C01.
TEST_F(ConfigFixture, readAppDefinition_givesInterfaceStylesTheirFonts) {
    const ALCStyles& appStyles = library.getConfig().getStyles();
    EXPECT_EQ(appStyles.getStyle("ui.song.title")->getPropertyValue("font-family"), "Charis SIL");
    EXPECT_EQ(appStyles.getStyle("ui.song.title")->getPropertyValue("font-size"), "20px");
    const ALCStyles& webStyles = library.getBookCollectionFromId("C01")->getStylesInfo().getStyles();
    ASSERT_NE(webStyles.getStyle("ui.song.title"), nullptr);
    EXPECT_EQ(webStyles.getStyle("ui.song.title")->getPropertyValue("font-size"), "20px");
    EXPECT_EQ(webStyles.getStyle("ui.selector.book")->getPropertyValue("font-family"), "Charis SIL");
}

TEST(ALSConfigParser, readAppDefinition_appliesTheDefaultsOfTheDeclaredKind) {
    struct Case {
        const char* type;
        bool wmx;
    };
    // The kind is compared ignoring case, so "WMX" and "wmx" both count. Another kind and an empty
    // one both give an app that is not WMX.
    const Case cases[] = {{"WMX", true}, {"wmx", true}, {"QVT", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // A new library for each row, so that the history setting left by one kind cannot carry
        // over into the next.
        ALSAppLibrary library("");
        const std::string text = std::string("<app-definition type=\"") + c.type + "\"><books id=\"C01\"/></app-definition>";
        // The error argument is left out here; a caller that needs only the result may do so.
        ASSERT_TRUE(ALSConfigParser::readAppDefinition(library, text));
        EXPECT_EQ(library.getConfig().isWmx(), c.wmx);
        // The kind's own default: history starts switched off in WMX apps.
        EXPECT_EQ(library.getConfig().hasFeature("history"), !c.wmx);
    }
}

TEST(ALSConfigParser, readAppDefinition_reportsAFaultWithItsPlace) {
    ALSAppLibrary library("");
    std::string error;
    EXPECT_FALSE(ALSConfigParser::readAppDefinition(library, "<app-definition><books id=\"C01\"></app-definition>", &error));
    // Looks for the place alone, leaving the rest of the message free to change.
    EXPECT_NE(error.find("Line 1"), std::string::npos) << error;
}
