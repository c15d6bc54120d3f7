/*
 * Checks the text that the scripture config writer produces by searching it for literal fragments,
 * line ends and indentation included, without parsing the XML. A fixture holds a library with one
 * collection and one book; its tests change that model, ask for the collection's document or the
 * whole document for a target, and look for what should and should not be there. The model lives
 * as long as one test, so within a test the later checks see the earlier changes, while the next
 * test starts from a fresh library.
 */
#include "builder/writer/ALSScriptureConfigWriter.h"

#include "common/config/ALCImageMotion.h"
#include "scripture/audio/ALSAudioInfo.h"
#include "scripture/config/ALSChapterConfig.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/parser/sfm/ALSMarkers.h"

#include <string>

#include <gtest/gtest.h>

namespace {

constexpr int kApp = ALCConfigWriter::FOR_APP;
constexpr int kBuilder = ALCConfigWriter::FOR_FOLVANE;

// One collection "C01" with one book, written alone or in the whole document.
class ScriptureWriter : public ::testing::Test {
protected:
    // The members are initialised in the order they are declared below, not in the order written
    // here. library must therefore stay declared before collection, and collection before book, or
    // a reference would be bound through an object that does not exist yet.
    ScriptureWriter() : collection(library.addBookCollection("C01")), book(collection.addBook("GEN")) {
        book.setFilename("GEN.usfm");
        book.setName("Genesis");
    }

    // The collection's document, written after a document for the target so
    // that the writer's target is set.
    std::string collectionXml(int target) {
        ALSScriptureConfigWriter writer(library, "");
        writer.getConfigXml(target);
        return writer.getBookCollectionXml(collection);
    }

    std::string documentXml(int target) { return ALSScriptureConfigWriter(library, "").getConfigXml(target); }

    // A plain substring search. Fragments that begin and end with CR LF therefore match whole
    // lines only, while a short one such as "<count" matches wherever it stands.
    static bool contains(const std::string& xml, const std::string& text) {
        return xml.find(text) != std::string::npos;
    }

    ALSAppLibrary library{"QVT"};
    ALSBookCollection& collection;
    ALSBook& book;
};

// The one text element keeps the chapter from being empty. Adding such chapters is all it takes
// for the writer to give the book's chapter count when it writes for the app.
void addLoadedChapter(ALSBook& book, int32_t number) {
    book.getOrAddChapter(number).addElement("p", "", "In the beginning");
}

} // namespace

TEST(ALSScriptureConfigWriter, formatDurationSeconds_writesAtMostThreeDecimalsWithAFullStop) {
    struct Case {
        int32_t milliseconds;
        const char* text;
    };
    // Trailing zeros of the fraction go, and with them the full stop when nothing is left: 3000
    // gives "3". A whole part of zero is left out, so 500 gives ".5", but zeros inside the
    // fraction stay: 1 gives ".001" and 10 gives ".01". Thousands are not grouped, as 3600250
    // shows.
    const Case cases[] = {{61500, "61.5"}, {3000, "3"}, {500, ".5"}, {1, ".001"},
                          {1234, "1.234"}, {10, ".01"}, {60000, "60"}, {3600250, "3600.25"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ALSScriptureConfigWriter::formatDurationSeconds(c.milliseconds), c.text) << c.milliseconds;
    }
}

TEST_F(ScriptureWriter, getBookCollectionXml_startsWithAnEmptySecondLineAndTheCollectionAtLevelZero) {
    const std::string xml = collectionXml(kBuilder);
    EXPECT_TRUE(xml.starts_with("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n\r\n<books id=\"C01\">\r\n"));
    EXPECT_TRUE(contains(xml, "\r\n\r\n  <book id=\"GEN\">\r\n    <filename>GEN.usfm</filename>\r\n"));
    EXPECT_TRUE(xml.ends_with("  </book>\r\n</books>\r\n"));
}

TEST_F(ScriptureWriter, theBookHeadNamesItsTypeAndAnHtmlSource) {
    struct Case {
        ALSBookType type;
        const char* filename;
        const char* head;
    };
    // The type attribute comes from the book type and is left out for DEFAULT and UNDEFINED. The
    // format attribute comes from the file extension alone: html, xhtml and epub give "html", in
    // capitals too, while usfm, sfm and usx give none.
    const Case cases[] = {
        {ALSBookType::DEFAULT, "GEN.usfm", R"(<book id="GEN">)"},
        {ALSBookType::UNDEFINED, "GEN.usx", R"(<book id="GEN">)"},
        {ALSBookType::SONG_BOOK, "GEN.sfm", R"(<book id="GEN" type="songs">)"},
        {ALSBookType::GLOSSARY, "GEN.HTML", R"(<book id="GEN" type="glossary" format="html">)"},
        {ALSBookType::PICTURE_STORY, "GEN.epub", R"(<book id="GEN" type="story" format="html">)"},
        {ALSBookType::AUDIO_ONLY, "GEN.xhtml", R"(<book id="GEN" type="audio-only" format="html">)"},
    };
    for (const Case& c : cases) {
        book.setBookType(c.type);
        book.setFilename(c.filename);
        // The line ends on both sides make the head match as a complete line, so an attribute too
        // many fails as surely as a missing one.
        EXPECT_TRUE(contains(collectionXml(kApp), std::string("\r\n  ") + c.head + "\r\n")) << c.head;
    }
}

TEST_F(ScriptureWriter, onlyALoadedBookWrittenForTheAppCarriesItsChapterCountAndNumbers) {
    EXPECT_FALSE(contains(collectionXml(kApp), "<count"));
    addLoadedChapter(book, 1);
    addLoadedChapter(book, 2);
    addLoadedChapter(book, 3);
    const std::string forApp = collectionXml(kApp);
    // Three chapters in a row are written as the range "1-3", not as a list.
    EXPECT_TRUE(contains(forApp, "    <count chapters=\"3\" intro=\"0\"/>\r\n"
                                 "    <chapter-numbers value=\"1-3\"/>\r\n"));
    // The book is still loaded here, so it is the target alone that keeps both elements out.
    EXPECT_FALSE(contains(collectionXml(kBuilder), "<count"));
    EXPECT_FALSE(contains(collectionXml(kBuilder), "<chapter-numbers"));
}

TEST_F(ScriptureWriter, audioInformationIsWrittenOnlyWhenItHoldsMoreThanTheDefaults) {
    // An audio entry with nothing but its chapter number set leaves no element behind.
    book.addAudio(1);
    EXPECT_FALSE(contains(collectionXml(kApp), "<audio"));
    book.addAudio(2).setBackgroundAudioMode(ALSBackgroundAudioMode::PLAY_FILE);
    EXPECT_TRUE(contains(collectionXml(kApp), "\r\n\r\n    <audio chapter=\"2\" background=\"play\">\r\n"
                                              "    </audio>\r\n"));
}

TEST_F(ScriptureWriter, theTimingFileKeepsItsFolderForTheBuilderOnly) {
    ALSAudioInfo& audio = book.addAudio(1);
    audio.setTimingFilename("timings/GEN-01.txt");
    // Milliseconds in the model become seconds in the attribute, so 500 is written as ".5".
    audio.setDuration(500);
    EXPECT_TRUE(contains(collectionXml(kBuilder), "    <audio chapter=\"1\" duration=\".5\">\r\n"
                                                  "      <timing-filename>timings/GEN-01.txt</timing-filename>\r\n"));
    // The opening tag is part of the fragment, so a folder left in front of the name would break
    // the match.
    EXPECT_TRUE(contains(collectionXml(kApp), "      <timing-filename>GEN-01.txt</timing-filename>\r\n"));
}

// The footer's markup is escaped like every other text, so that a "<br>" or a
// lone "<" cannot break the document; the reader gives the text back.
TEST_F(ScriptureWriter, aFooterIsWrittenOnOneLineWithItsLineBreaksAndMarkupEscaped) {
    collection.getFooter().add("en", "Public domain & free\nSee <b>here</b><br>");
    // The line break in the footer becomes the two characters backslash and n, which keeps the
    // element on one line. The doubled backslash here is only how C++ spells the single one in the
    // document.
    EXPECT_TRUE(contains(collectionXml(kApp),
                         "\r\n\r\n  <footer lang=\"en\">Public domain &amp; free\\nSee &lt;b&gt;here&lt;/b&gt;&lt;br&gt;"
                         "</footer>\r\n"));
}

TEST_F(ScriptureWriter, anUnloadedStoryBooksPagesStopAtTheFirstNumberWithNeitherAudioNorAConfiguration) {
    book.setBookType(ALSBookType::PICTURE_STORY);
    book.addAudio(1).getAudioFile().setFilename("p1.mp3");
    ALSChapterConfig& page2 = book.getOrAddChapterConfig(2);
    page2.setImageFilename("p2.jpg");
    page2.setImageMotion(ALCImageMotion("0 0 100 100", "10 10 50 50"));
    // Page 4 has audio but lies behind the gap at page 3, so the walk over the page numbers ends
    // before it. Without this entry the test could not tell stopping at the gap from simply
    // running out of pages.
    book.addAudio(4).getAudioFile().setFilename("p4.mp3");
    const std::string xml = collectionXml(kApp);
    EXPECT_TRUE(contains(xml, "\r\n\r\n    <audio-story-book mode=\"none\" />\r\n"
                              "    <page num=\"1\">\r\n"
                              "      <audio>\r\n"
                              "        <filename src=\"\">p1.mp3</filename>\r\n"
                              "      </audio>\r\n"
                              "    </page>\r\n"
                              "    <page num=\"2\">\r\n"
                              "      <image-filename>p2.jpg</image-filename>\r\n"
                              "      <image-motion start=\"0 0 100 100\" end=\"10 10 50 50\" />\r\n"
                              "    </page>\r\n"));
    EXPECT_FALSE(contains(xml, "num=\"3\""));
    EXPECT_FALSE(contains(xml, "p4.mp3"));
}

TEST_F(ScriptureWriter, customMarkersAreWrittenSortedAndTheBlockAlwaysStands) {
    ALSMarkers& markers = library.getConfig().getMarkers();
    // Taken before any custom marker is added, to show that the block is written even when it has
    // nothing to hold.
    const std::string withoutCustom = documentXml(kApp);
    EXPECT_TRUE(contains(withoutCustom, "\r\n\r\n  <markers>\r\n  </markers>\r\n"));
    // The names go in backwards, so a writer that kept the order of insertion would fail.
    for (const char* name : {"zz", "qa", "mm"}) {
        markers.add(name, ALCStyleType::CHARACTER_STYLE).setCustom(true);
    }
    EXPECT_TRUE(contains(documentXml(kApp), "  <markers>\r\n"
                                            "    <marker name=\"mm\" type=\"character\"/>\r\n"
                                            "    <marker name=\"qa\" type=\"character\"/>\r\n"
                                            "    <marker name=\"zz\" type=\"character\"/>\r\n"
                                            "  </markers>\r\n"));
}

TEST_F(ScriptureWriter, aCollectionOffTheDefaultBookshelfNamesItsShelf) {
    EXPECT_FALSE(contains(collectionXml(kApp), "<bookshelf"));
    collection.setBookshelfId("shelf2");
    // The shelf comes directly after the opening tag, with no empty line between them.
    EXPECT_TRUE(contains(collectionXml(kApp), "\r\n<books id=\"C01\">\r\n  <bookshelf id=\"shelf2\"/>\r\n"));
}
