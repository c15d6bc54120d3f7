// Book collections, books, pages and audio as the app definition gives them.
#include "scripture/parser/config/ALSScriptureConfigHandler.h"

#include "common/config/ALCAudioFileInfo.h"
#include "common/config/ALCAudioSources.h"
#include "scripture/audio/ALSAudioInfo.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/parser/config/ConfigTestSupport.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using vellumry::test::readConfigBody;

// Chapter numbers are copied in stored order with repeats kept, so comparing with a list such as
// {0, 3, 3, 4, 4} checks the order of the entries and how many there are at once.
std::vector<int32_t> audioChaptersOf(ALSBook& book) {
    std::vector<int32_t> chapters;
    for (const ALSAudioInfo& entry : book.getAudioInfoList()) {
        chapters.push_back(entry.getChapterNumber());
    }
    return chapters;
}

// The one book of the one collection "C01" of a library read from the
// book element's content.
struct OneBook {
    // The attributes are pasted into the tag as raw XML, so callers pass them with their own
    // quotes. A failed read is reported with EXPECT because a fatal assertion returns from its
    // function, which GoogleTest does not support in a constructor; the test body therefore still
    // runs after a failure.
    explicit OneBook(const std::string& bookContent, const std::string& bookAttributes = "id=\"GEN\"") {
        const auto reading = readConfigBody(
            library, "<books id=\"C01\"><book " + bookAttributes + ">" + bookContent + "</book></books>");
        EXPECT_TRUE(reading.read) << reading.error;
    }
    // Neither pointer is checked, so the content must have produced a book. That needs an id among
    // the attributes, since a book element without one adds no book. The reference points into
    // this object's library, so the OneBook must outlive it.
    ALSBook& book() { return *library.getFirstBookCollection()->getFirstBook(); }

    // Its initializer runs before the constructor body, so the library exists by the time the
    // reading fills it.
    ALSAppLibrary library{""};
};

} // namespace

// A blank lang attribute counts as no language: the name with lang=" " is stored under "default",
// next to the French one. The language of the collection itself, "WEB", is not handed down to its
// abbreviation.
TEST(ScriptureConfigBooks, collectionNames_takeTheirLanguageOrDefault) {
    ALSAppLibrary library("");
    ASSERT_TRUE(readConfigBody(library, R"(<books id="C01" lang="WEB">
        <book-collection-abbrev>WEBUS</book-collection-abbrev>
        <book-collection-name lang="fr">Bible anglaise</book-collection-name>
        <book-collection-name lang=" ">World English Bible</book-collection-name>
        <book-order><canon-name>Protestant</canon-name></book-order>
        <bookshelf id="shelf-2"/>
      </books>)")
                    .read);
    ALSBookCollection& collection = *library.getFirstBookCollection();
    EXPECT_EQ(collection.getAbbrev().getString("default"), "WEBUS");
    // One entry means that the abbreviation was filed under "default" alone, with no second copy
    // under the collection's "WEB".
    EXPECT_EQ(collection.getAbbrev().size(), 1U);
    EXPECT_EQ(collection.getName().getString("fr"), "Bible anglaise");
    EXPECT_EQ(collection.getName().getString("default"), "World English Bible");
    ASSERT_NE(collection.getCanon(), nullptr);
    EXPECT_EQ(collection.getCanon()->getName(), "Protestant");
    EXPECT_EQ(collection.getBookshelfId(), "shelf-2");
}

// The type comes from the attribute and not from the id: "GLO" without a type stays DEFAULT. A
// missing type and an unknown one differ, as the first gives DEFAULT and the second UNDEFINED. For
// the format, "usfm" and a missing attribute both lead to SFM.
TEST(ScriptureConfigBooks, bookAttributes_setTypeGroupAndFormat) {
    struct Case {
        const char* attributes;
        ALSBookType type;
        ALSBookContentFormat format;
        const char* group;
    };
    const Case cases[] = {
        {R"(id="GLO")", ALSBookType::DEFAULT, ALSBookContentFormat::SFM, "OT"},
        {R"(id="GLO" type="glossary")", ALSBookType::GLOSSARY, ALSBookContentFormat::SFM, ""},
        {R"(id="GEN" type="no-such-type")", ALSBookType::UNDEFINED, ALSBookContentFormat::SFM, "OT"},
        {R"(id="GEN" format="HTML")", ALSBookType::DEFAULT, ALSBookContentFormat::HTML, "OT"},
        {R"(id="GEN" format="usfm" group="")", ALSBookType::DEFAULT, ALSBookContentFormat::SFM, ""},
        {R"(id="GEN" group="Law" subgroup="Torah")", ALSBookType::DEFAULT, ALSBookContentFormat::SFM, "Law"},
    };
    for (const Case& c : cases) {
        // The rows share the same assertions, so the trace is what tells in a failure message
        // which attributes were being read.
        SCOPED_TRACE(c.attributes);
        OneBook one("", c.attributes);
        EXPECT_EQ(one.book().getBookType(), c.type);
        EXPECT_EQ(one.book().getContentFormat(), c.format);
        // The group is compared just for rows whose attributes contain the text "group", including
        // the one with group="", which must give an empty group. The search also matches
        // "subgroup", so a row with that attribute alone would be compared too.
        if (std::string(c.attributes).find("group") != std::string::npos) {
            EXPECT_EQ(one.book().getGroup(), c.group);
        }
    }
}

// One book gets its child elements in a single reading, so this also shows that they do not
// disturb each other: the names inside additional-names, for example, must not replace "Genesis".
TEST(ScriptureConfigBooks, bookChildren_fillTheBook) {
    OneBook one(R"(<name>Genesis</name><abbrev>Gen</abbrev><group>Law</group><sub-group>Torah</sub-group>
        <source>/builder/GEN.sfm</source><filename>01GEN.SFM</filename>
        <additional-names><name>Bereshit</name><name>First Moses</name></additional-names>
        <count chapters="50" intro="0"/><chapter-numbers value="1-3 5"/>
        <audio-image-filename>gen.png</audio-image-filename>
        <files><file name="a.html" index="2"/><file name="A.HTML" index="3"/><file name=" "/></files>
        <verse-mapping from="GEN 31:55" to="GEN 32:1"/>
        <epub><cover-filename>cover.jpg</cover-filename></epub>
        <features type="book"><feature name="show-titles" value="false"/></features>)");
    ALSBook& book = one.book();
    EXPECT_EQ(book.getName(), "Genesis");
    EXPECT_EQ(book.getAbbrevName(), "Gen");
    EXPECT_EQ(book.getGroup(), "Law");
    EXPECT_EQ(book.getSubGroup(), "Torah");
    EXPECT_EQ(book.getSourcePath(), "/builder/GEN.sfm");
    EXPECT_EQ(book.getFilename(), "01GEN.SFM");
    EXPECT_EQ(book.getAdditionalNames(), (std::vector<std::string>{"Bereshit", "First Moses"}));
    // The count element decides here: the list "1-3 5" names four chapters, yet the chapter count
    // stays at 50.
    EXPECT_EQ(book.getChapterCount(), 50);
    EXPECT_EQ(book.getIntroCount(), 0);
    // With a single book in the collection, the pages are its 50 chapters plus 0 introductions.
    EXPECT_EQ(one.library.getFirstBookCollection()->getPageCount(), 50);
    EXPECT_EQ(book.getAudioOnlyImageFilename(), "gen.png");
    // Three file elements leave one entry. "a.html" and "A.HTML" are the same name when case is
    // ignored, and the blank name adds nothing. The surviving entry has the later index, 3, which
    // is kept as text.
    ASSERT_EQ(book.getAssociatedHtmlFiles().size(), 1U);
    EXPECT_EQ(book.getAssociatedHtmlFiles().get(0)->getIndex(), "3");
    // A single verse-mapping element is enough to give the book a versification.
    EXPECT_TRUE(book.hasVersification());
    EXPECT_EQ(book.getEpubSettings().getCoverImageFilename(), "cover.jpg");
    EXPECT_EQ(book.getFeatures().getValue("show-titles"), "false");
}

// Reading must stop with a message that lets the author of a definition find the place, so the
// quoted name and the line are both checked. Some rows fail by position, such as a count directly
// in a collection, others by value, such as chapters="" inside a book.
TEST(ScriptureConfigBooks, misplacedElements_endTheReadingWithTheirName) {
    struct Case {
        const char* body;
        // Text expected in the message, with its quotes. It is the element's name except in the
        // row with intro="one", where the message must name the attribute whose value is not a
        // number.
        const char* element;
    };
    const Case cases[] = {
        {R"(<book id="GEN"/>)", "\"book\""},
        {R"(<books id="C01"><count chapters="3"/></books>)", "\"count\""},
        {R"(<books id="C01"><book id="GEN"><count chapters=""/></book></books>)", "\"count\""},
        {R"(<books id="C01"><book id="GEN"><count chapters="3" intro="one"/></book></books>)", "\"intro\""},
        {R"(<books id="C01"><chapter-numbers value="1-3"/></books>)", "\"chapter-numbers\""},
        {R"(<books id="C01"><audio-chapters value=""/></books>)", "\"audio-chapters\""},
        {R"(<books id="C01"><book><image-filename>a.jpg</image-filename></book></books>)", "\"image-filename\""},
        {R"(<books id="C01"><image-motion start="0 0 1 1" end="0 0 1 1"/></books>)", "\"image-motion\""},
        {R"(<books id="C01"><additional-names><name>A</name></additional-names></books>)", "\"name\""},
        {R"(<layouts><layout mode="none"><layout-collection id="C01"/></layout></layouts>)", "\"layout-collection\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // A refused reading may leave a library partly filled, so each row starts with its own.
        ALSAppLibrary library("");
        const auto reading = readConfigBody(library, c.body);
        EXPECT_FALSE(reading.read);
        EXPECT_NE(reading.error.find(c.element), std::string::npos) << reading.error;
        EXPECT_NE(reading.error.find("Line 1"), std::string::npos) << reading.error;
    }
}

// These are the harmless counterparts of the refused elements: a count without attributes, a blank
// chapter list and an image motion that lacks its end are skipped even where no book is open.
// Giving them usable values in the same place would end the reading.
TEST(ScriptureConfigBooks, elementsWithoutTheirContext_areIgnored) {
    ALSAppLibrary library("");
    const auto reading = readConfigBody(library, R"(<book/><chapter-numbers value=" "/><count/>
        <text-direction value="RTL"/><feature name="x"/><books id="C01"><book>
          <audio chapter="2"><filename>a.mp3</filename></audio>
          <background-filename>b.mp3</background-filename>
          <image-motion start="0 0 1 1"/>
        </book></books>)");
    ASSERT_TRUE(reading.read) << reading.error;
    ALSBookCollection& collection = *library.getFirstBookCollection();
    // The book element has no id, so it is read through without a book being added to C01.
    EXPECT_FALSE(collection.hasBooks());
    // The text direction stood before the collection was opened, so it must not be remembered and
    // applied to the next collection.
    EXPECT_FALSE(collection.getStylesInfo().isTextDirectionRTL());
    // An audio element inside a book without id is an app-level clip.
    ASSERT_EQ(library.getAudioClips().size(), 1U);
    EXPECT_EQ(library.getAudioClips().get(0)->getFilename(), "a.mp3");
}

// An entry takes its chapter from the audio element or, failing that, from the page. The first
// audio has neither and makes no entry. Page 4 lends its number to four.mp3, and since num="x"
// cannot be read, the number stays 4 and still-four.mp3 joins the same chapter. Chapter 0 is a
// valid number, used for the introduction.
TEST(ScriptureConfigBooks, audioElements_makeEntriesForTheirChapters) {
    OneBook one(R"(<audio><filename>none.mp3</filename></audio>
        <audio chapter="0"><filename>intro.mp3</filename></audio>
        <audio chapter="3" background="play" duration="12,5"><filename>a.mp3</filename></audio>
        <audio chapter="3"><filename>b.mp3</filename><timing-filename>b.txt</timing-filename></audio>
        <page num="4">
          <image-filename>four.jpg</image-filename>
          <image-motion start="0 0 1 1" end="0.5 0.5 0.5 0.5"/>
          <audio><filename>four.mp3</filename></audio>
        </page>
        <image-filename>four-again.jpg</image-filename>
        <page num="x"><audio><filename>still-four.mp3</filename></audio></page>)");
    ALSBook& book = one.book();
    EXPECT_EQ(audioChaptersOf(book), (std::vector<int32_t>{0, 3, 3, 4, 4}));
    EXPECT_EQ(book.getAudioForChapter(0)->getAudioFile().getFilename(), "intro.mp3");
    // Entries of the same chapter keep the order of the document, so index 1 is a.mp3 and index 2
    // is b.mp3, both for chapter 3.
    ALSAudioInfo& first = *book.getAudioInfoList().get(1);
    EXPECT_EQ(first.getBackgroundAudioMode(), ALSBackgroundAudioMode::PLAY_FILE);
    // The attribute is in seconds and may have a decimal comma: "12,5" is read as 12.5 and stored
    // as 12500 milliseconds.
    EXPECT_EQ(first.getDuration(), 12500);
    EXPECT_EQ(book.getAudioInfoList().get(2)->getTimingFilename(), "b.txt");
    EXPECT_EQ(book.getAudioInfoList().get(4)->getAudioFile().getFilename(), "still-four.mp3");
    ASSERT_NE(book.getChapterConfig(4), nullptr);
    // The image filename after the closed page still belongs to chapter 4 and replaces four.jpg.
    // The image motion set earlier on the page survives that replacement.
    EXPECT_EQ(book.getChapterConfig(4)->getImageFilename(), "four-again.jpg");
    EXPECT_TRUE(book.getChapterConfig(4)->getImageMotion().has_value());
}

// Values that cannot be used fall back to defaults without ending the reading. A length of "abc"
// or "-5" gives 0, and a volume that is empty or too high, such as 150, gives 100. A missing or
// blank src gives the source marked as default, a1, although d1 is declared before it.
TEST(ScriptureConfigBooks, filenameAttributes_fillTheAudioFile) {
    struct Case {
        const char* attributes;
        int32_t duration;
        int32_t volume;
        const char* sourceId;
    };
    const Case cases[] = {
        {R"(len="4500" volume="60" src="d1")", 4500, 60, "d1"},
        {R"(len="abc" volume="")", 0, 100, "a1"},
        {R"(len="-5" volume="150")", 0, 100, "a1"},
        {R"(src=" ")", 0, 100, "a1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        ALSAppLibrary library("");
        // The sources precede the books here, and d1 comes first on purpose of the check: picking
        // the first source instead of the default one would give d1 in the last three rows.
        const std::string body = std::string(R"(<audio-source id="d1" type="download"/>
            <audio-source id="a1" type="assets" default="true"/>
            <books id="C01"><book id="GEN"><audio chapter="1"><filename )") +
                                 c.attributes + ">GEN-001.mp3</filename></audio></book></books>";
        ASSERT_TRUE(readConfigBody(library, body).read);
        const ALCAudioFileInfo& file =
            library.getFirstBookCollection()->getFirstBook()->getAudioForChapter(1)->getAudioFile();
        EXPECT_EQ(file.getFilename(), "GEN-001.mp3");
        EXPECT_EQ(file.getDuration(), c.duration);
        EXPECT_EQ(file.getVolume(), c.volume);
        EXPECT_EQ(file.getAudioSourceId(), c.sourceId);
    }
}

// The document states no audio mode; the filenames with an id bring about FILE_PER_PHRASE. Such
// files are added to the list of their entry, while a filename with an empty id is treated as
// having none and becomes the entry's main file.
TEST(ScriptureConfigBooks, filenameWithId_addsAFileAndSwitchesToOneFilePerPhrase) {
    OneBook one(R"(<audio chapter="1"><filename id="p1">p1.mp3</filename><filename id="p2">p2.mp3</filename></audio>
        <audio chapter="2"><filename id="">whole.mp3</filename></audio>)",
                R"(id="LSH" type="story")");
    ALSBook& book = one.book();
    EXPECT_EQ(book.getStoryBookAudioMode(), ALSStoryBookAudioMode::FILE_PER_PHRASE);
    ALSAudioInfo& phrases = *book.getAudioForChapter(1);
    ASSERT_EQ(phrases.getAudioFiles().size(), 2U);
    EXPECT_EQ(phrases.getAudioFiles().get(1)->getId(), "p2");
    EXPECT_EQ(phrases.getAudioFiles().get(1)->getFilename(), "p2.mp3");
    // Files with an id go to the list alone, so the main file of this entry stays unnamed.
    EXPECT_FALSE(phrases.getAudioFile().hasFilename());
    EXPECT_EQ(book.getAudioForChapter(2)->getAudioFile().getFilename(), "whole.mp3");
}

// An audio element outside the collections makes a clip of the library instead of a book entry.
// The clip takes its name, source and length from the filename element, but not the volume: 5 is
// given and 100 is expected.
TEST(ScriptureConfigBooks, appLevelAudio_makesAClip) {
    ALSAppLibrary library("");
    ASSERT_TRUE(readConfigBody(library, R"(<audio-source id="a1" type="assets"/>
        <audio-files><audio><filename src="a1" len="1200" id="ignored" volume="5">ding.mp3</filename></audio></audio-files>
        <books id="C01"/>)")
                    .read);
    ASSERT_EQ(library.getAudioClips().size(), 1U);
    const ALCAudioFileInfo& clip = *library.getAudioClips().get(0);
    EXPECT_EQ(clip.getFilename(), "ding.mp3");
    EXPECT_EQ(clip.getAudioSourceId(), "a1");
    EXPECT_EQ(clip.getDuration(), 1200);
    EXPECT_EQ(clip.getVolume(), 100);
}

// The mode is inferred when the document gives none: one audio entry means SINGLE_FILE, two mean
// NONE. A stated mode wins over that inference, so a single file with "file-per-page" stays
// FILE_PER_PAGE. An unknown mode also switches the inference off, and it overrides a known mode
// stated before it.
TEST(ScriptureConfigBooks, pictureBookWithOneAudioFile_playsItForEveryPage) {
    struct Case {
        const char* content;
        ALSStoryBookAudioMode mode;
    };
    const Case cases[] = {
        {R"(<audio chapter="1"><filename>all.mp3</filename></audio>)", ALSStoryBookAudioMode::SINGLE_FILE},
        {R"(<audio chapter="1"><filename>1.mp3</filename></audio><audio chapter="2"><filename>2.mp3</filename></audio>)",
         ALSStoryBookAudioMode::NONE},
        {R"(<audio-story-book mode="file-per-page"/><audio chapter="1"><filename>all.mp3</filename></audio>)",
         ALSStoryBookAudioMode::FILE_PER_PAGE},
        // A mode the reader does not know leaves the book with none.
        {R"(<audio-story-book mode="per-verse"/><audio chapter="1"><filename>all.mp3</filename></audio>)",
         ALSStoryBookAudioMode::NONE},
        {R"(<audio-story-book mode="file-per-page"/><audio-story-book mode="per-verse"/>)",
         ALSStoryBookAudioMode::NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        OneBook one(c.content, R"(id="LSH" type="story")");
        EXPECT_EQ(one.book().getStoryBookAudioMode(), c.mode);
    }
}

// With an fcbh source as the default, the reading adds the missing chapters of a New Testament
// book. MRK declares chapter 2 and ends with 1 to 16, while GEN, from the Old Testament, gets no
// audio.
TEST(ScriptureConfigBooks, outsideAudioServiceAsDefault_givesNewTestamentBooksEveryChapter) {
    const std::string sources = R"(<audio-source id="h1" type="fcbh" default="true"/>)";
    const std::string books = R"(<books id="C01">
        <book id="MRK"><audio chapter="2"><filename src="h1">own.mp3</filename></audio></book>
        <book id="GEN"/></books>)";
    {
        ALSAppLibrary library("");
        ASSERT_TRUE(readConfigBody(library, sources + books).read);
        ALSBook& mark = *library.getFirstBookCollection()->getBook("MRK");
        std::vector<int32_t> expected;
        for (int32_t chapter = 1; chapter <= 16; ++chapter) {
            expected.push_back(chapter);
        }
        // Equality with 1 to 16 also proves that chapter 2 was not added a second time next to the
        // entry the document gave it.
        EXPECT_EQ(audioChaptersOf(mark), expected);
        EXPECT_EQ(mark.getAudioForChapter(2)->getAudioFile().getFilename(), "own.mp3");
        // The added entries refer to the default source by its id, as no filename element exists
        // that could name one.
        EXPECT_EQ(mark.getAudioForChapter(5)->getAudioFile().getAudioSourceId(), "h1");
        EXPECT_FALSE(library.getFirstBookCollection()->getBook("GEN")->hasAudioFiles());
    }
    {
        ALSAppLibrary builder("");
        // The flag is set before the reading and must survive it. The same input then leaves MRK
        // with its declared chapter 2 and no added entries.
        builder.setIsFolvane(true);
        ASSERT_TRUE(readConfigBody(builder, sources + books).read);
        EXPECT_EQ(audioChaptersOf(*builder.getFirstBookCollection()->getBook("MRK")), (std::vector<int32_t>{2}));
    }
}

// The type decides the target together with the elements that are open. A "bc" block inside a book
// still goes to the collection, whereas a "layout" block inside a book goes to that book. A "book"
// block with no book open is dropped and must not end up among the application's features.
TEST(ScriptureConfigBooks, featureBlocks_goWhereTheirTypeSays) {
    ALSAppLibrary library("");
    ASSERT_TRUE(readConfigBody(library, R"(
        <features type="main"><feature name="input-buttons" value="a b"/><feature name="search" value="false"/></features>
        <features type="epub"><feature name="epub-one" value="1"/></features>
        <books id="C01">
          <features type="bc"><feature name="bc-one" value="1"/></features>
          <book id="GEN">
            <features type="layout"><feature name="in-book" value="1"/></features>
            <features type="bc"><feature name="bc-two" value="2"/></features>
          </book>
        </books>
        <features type="book"><feature name="nowhere" value="1"/></features>)")
                    .read);
    ALSConfig& config = library.getConfig();
    EXPECT_EQ(config.getFeatures().getValue("input-buttons"), "a b");
    EXPECT_FALSE(config.hasFeature("search"));
    EXPECT_EQ(config.getEpubFeatures().getValue("epub-one"), "1");
    ALSBookCollection& collection = *library.getFirstBookCollection();
    EXPECT_EQ(collection.getFeatures().getValue("bc-one"), "1");
    EXPECT_EQ(collection.getFeatures().getValue("bc-two"), "2");
    ALSBook& book = *collection.getFirstBook();
    EXPECT_EQ(book.getFeatures().getValue("in-book"), "1");
    // Checks the other side of the routing: the block written inside GEN reached the collection
    // without leaving a copy in the book.
    EXPECT_FALSE(book.getFeatures().featureExists("bc-two"));
    EXPECT_FALSE(config.getFeatures().featureExists("nowhere"));
}

// A collection takes style values directly until a book has been read. After GEN the bare
// text-font reaches nothing, so the family stays "Andika", and it takes a styles-info element to
// open the collection's styles again for the size 18.
TEST(ScriptureConfigBooks, stylesInfoValues_goToTheOpenStylesInfo) {
    ALSAppLibrary library("");
    ASSERT_TRUE(readConfigBody(library, R"(<books id="C01">
          <text-font family="Andika"/>
          <book id="GEN"><styles-info><text-size value="x24px"/><numeral-system value="Bengali"/>
            <language-code value="en"/></styles-info></book>
          <text-font family="Ignored"/>
          <book id="EXO"/>
          <styles-info><text-size value="18"/></styles-info>
        </books>)")
                    .read);
    ALSBookCollection& collection = *library.getFirstBookCollection();
    EXPECT_EQ(collection.getStylesInfo().getTextFontFamily(), "Andika");
    EXPECT_EQ(collection.getStylesInfo().getDefaultTextSize(), 18);
    EXPECT_FALSE(collection.getStylesInfo().isUseDefaults());
    ALSStylesInfo& genesis = collection.getBook("GEN")->getStylesInfo();
    // The number is picked out of the surrounding letters: "x24px" gives 24.
    EXPECT_EQ(genesis.getDefaultTextSize(), 24);
    EXPECT_EQ(genesis.getLanguageCode(), "en");
    EXPECT_EQ(genesis.getNumeralSystem(), ALCNumeralSystem(ALCNumeralSystem::BENGALI));
    EXPECT_FALSE(genesis.isUseDefaults());
    // EXO follows the ignored font and has no styles of its own, so it must still use the
    // defaults. Setting a value is what turns them off for C01 and GEN.
    EXPECT_TRUE(collection.getBook("EXO")->getStylesInfo().isUseDefaults());
}

// The reader keeps state between elements, such as the current page number and the open EPUB
// settings, and this input is arranged so that stale state would show. A page number left over
// from LSH would turn GEN's audio without a chapter into an entry for chapter 4.
TEST(ScriptureConfigBooks, oneBooksSettings_doNotLeakIntoTheNext) {
    ALSAppLibrary library("");
    ASSERT_TRUE(readConfigBody(library, R"(<books id="C01">
          <book id="LSH" type="story"><page num="4"><image-filename>p4.jpg</image-filename></page>
            <epub><cover-filename>lsh.jpg</cover-filename></epub></book>
          <book id="GEN"><audio><filename>which.mp3</filename></audio>
            <cover-filename>gen.jpg</cover-filename></book>
        </books>
        <books id="C02"><cover-filename>c02.jpg</cover-filename><book id="EXO"><audio/></book></books>)")
                    .read);
    ALSBookCollection& first = *library.getFirstBookCollection();
    // GEN's cover-filename stands outside an epub element. Had the settings of LSH stayed open,
    // gen.jpg would have replaced this value.
    EXPECT_EQ(first.getBook("LSH")->getEpubSettings().getCoverImageFilename(), "lsh.jpg");
    // The page number and EPUB settings of the picture book stay with it.
    EXPECT_FALSE(first.getBook("GEN")->hasAudioFiles());
    // Stricter than the check for audio files, as an entry without a file would also be wrong
    // here.
    EXPECT_TRUE(first.getBook("GEN")->getAudioInfoList().empty());
    EXPECT_FALSE(first.getBook("GEN")->hasEpubSettings());
    // The same rule holds for a collection: a cover-filename that is not inside an epub element
    // sets no cover.
    EXPECT_FALSE(library.getBookCollectionFromId("C02")->getEpubSettings().getCoverImageFilename().has_value());
    EXPECT_TRUE(library.getBookCollectionFromId("C02")->getBook("EXO")->getAudioInfoList().empty());
}
