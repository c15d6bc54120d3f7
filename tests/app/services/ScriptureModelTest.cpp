/*
 * Drives the model object over the sample edition from the loaded library down to the HTML of a
 * page. Most of the tests load the library, take its current collection, make John the current
 * book and load it, and then ask for pages, labels, audio, links or annotations. Several of those
 * answers depend on the book's current chapter, which has to be set first. Annotations go to a
 * temporary folder, so a highlight can be saved and read back by a second context. The picture
 * test builds its own altered copy of the edition.
 */
#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/services/AppContext.h"
#include "app/services/ChapterAudioAdapter.h"
#include "app/services/Scripture.h"
#include "common/config/ALCAudioFileInfo.h"
#include "common/config/ALCAudioSource.h"
#include "common/utils/Gzip.h"
#include "platform/scripture/AISAnnotationsManagerIOS.h"
#include "scripture/audio/ALSAudioInfo.h"
#include "scripture/audio/ALSTimings.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSSelectedTextItems.h"
#include "support/TestData.h"

#include "FakePlatform.h"
#include "SampleEditionCopy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vellumry::services::testing {
namespace {

// The sample edition opened the way the application opens it: the model
// object with the real factory, display writer and link dispatchers.
class ScriptureModelTest : public ::testing::Test {
protected:
    Scripture& scripture() { return context.scripture(); }

    // Loads the library as well as returning the collection, so a test calls it before anything
    // that needs loaded books. The collection belongs to the model object.
    model::BookCollection& loadedCollection() {
        EXPECT_TRUE(scripture().loadLibrary().isOk());
        model::BookCollection* collection = scripture().currentBookCollection();
        EXPECT_NE(collection, nullptr);
        return *collection;
    }

    // The book is made current before it is loaded. Both steps are needed by tests that go on to
    // ask for pages or for the current chapter.
    model::Book& john(model::BookCollection& collection) {
        model::Book* book = collection.flattenedBook(collection.bookIndex("JHN"));
        EXPECT_NE(book, nullptr);
        collection.setCurrentBook(book);
        collection.loading().ensureBookLoaded(*book);
        return *book;
    }

    vellumry::test::TemporaryFolder temporary;
    FakePlatform fakes{VELLUMRY_SAMPLE_ASSETS};
    // Uses the platform and the temporary folder in its initializer, so both must be declared
    // above it. The separate annotations folder keeps the tests from writing into the sample
    // edition.
    AppContext context{fakes.platform(), temporary.path() / "Annotations"};
};

TEST_F(ScriptureModelTest, johnThreesAudioHasItsSourceAndItsTimingsOnDemand) {
    Scripture& model = scripture();
    ALCAudioFileInfo stray;
    // The same id that is found further down once the library is loaded; here it fails because
    // there is no library to look it up in.
    stray.setAudioSourceId("s1");
    EXPECT_EQ(model.audioSource(stray), nullptr) << "no source before the library is loaded";

    model::Book& book = john(loadedCollection());
    ALSChapter* chapter = book.getBook()->getChapter(3);
    ASSERT_NE(chapter, nullptr);
    ALSAudioInfo* audio = chapter->getAudioInfo();
    ASSERT_NE(audio, nullptr);
    // The chapter knows its audio file from the start, but its timings are not there until
    // loadAudioTimings() is called.
    EXPECT_FALSE(audio->hasTimings());
    model.loadAudioTimings(book, *chapter);
    ASSERT_TRUE(audio->hasTimings());
    const std::size_t timings = audio->getTimings().size();
    // A second read that added to the list would change the count.
    model.loadAudioTimings(book, *chapter);
    EXPECT_EQ(audio->getTimings().size(), timings) << "timings read once are kept";

    // The file information carries just the id of its source; audioSource() finds the source with
    // that id in the loaded library.
    const ALCAudioSource* source = model.audioSource(audio->getAudioFile());
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->getId(), "s1");
    EXPECT_EQ(source->getType(), ALCAudioSourceType::ASSETS);
    stray.setAudioSourceId("unknown");
    EXPECT_EQ(model.audioSource(stray), nullptr);
}

TEST_F(ScriptureModelTest, opensJohnOneOfTheSampleEdition) {
    model::BookCollection& collection = loadedCollection();
    EXPECT_EQ(collection.id(), "C01");
    EXPECT_EQ(collection.name(), "World English Bible");
    EXPECT_EQ(collection.firstBookIndex(), collection.bookIndex("JHN")) << "the edition starts at John";
    // The current collection is C01, so this asks for one that is not current.
    ASSERT_NE(scripture().bookCollection("C02"), nullptr) << "every collection is wrapped";

    model::Book& book = john(collection);
    EXPECT_TRUE(book.getBook()->isLoaded()) << "the first book is loaded with the library";
    EXPECT_EQ(book.chapters().size(), 21U);
    // chapterHtml() answers with a flag and an optional page. The flag is checked first, then the
    // page, before it is dereferenced.
    const auto [flag, page] = book.chapterHtml(1);
    ASSERT_TRUE(flag);
    ASSERT_TRUE(page.has_value());
    EXPECT_NE(page->find("In the beginning was the Word"), std::string::npos);
    // The title takes its number from the current chapter, so that has to be set before the labels
    // are asked.
    book.setCurrentChapter(1);
    EXPECT_EQ(book.labels().appBarTitle(), "John 1");
    // The configuration's default book-button colours: the sample sets none.
    EXPECT_EQ(book.labels().buttonColor(), 0xFFDDDDEDU);
    EXPECT_EQ(book.labels().textColor(), 0xFF000000U);
}

TEST_F(ScriptureModelTest, bookGroupsAreTheTestamentsUnlessTitlesAreTurnedOff) {
    model::BookCollection& collection = loadedCollection();
    const model::BookCollection::BookGroups& groups = collection.bookArray();
    ASSERT_EQ(groups.size(), 2U);
    // Gathers the ids group by group, so one comparison covers the number of groups, their members
    // and the order within them. GLO, which is no biblical book, falls into the second group.
    std::vector<std::vector<std::string>> ids;
    for (const auto& group : groups) {
        ids.emplace_back();
        for (const auto& book : group) {
            ids.back().push_back(book->bookId());
        }
    }
    EXPECT_EQ(ids, (std::vector<std::vector<std::string>>{{"GEN", "PSA"}, {"JHN", "ROM", "REV", "GLO"}}));
    EXPECT_EQ(collection.oldTestamentName(), "Old Testament");
    EXPECT_EQ(collection.newTestamentName(), "New Testament");
    EXPECT_EQ(groups[0][0]->labels().bookGroupString(), "Old Testament");
    // The third book of the second group, REV: the group name holds for later members as well as
    // for the first.
    EXPECT_EQ(groups[1][2]->labels().bookGroupString(), "New Testament");

    // Changes the loaded configuration in memory. The groups are then built again to take it up,
    // and bookArray() is asked afresh for the result.
    scripture().library().getConfig().getFeatures().setBooleanValue("book-group-titles", false);
    collection.buildBookGroups();
    EXPECT_EQ(collection.bookArray().size(), 1U) << "without titles the books are one group";
}

TEST_F(ScriptureModelTest, aHighlightReachesTheAnnotationFileAndThePageAfterAReload) {
    model::BookCollection& collection = loadedCollection();
    model::Book& book = john(collection);
    book.chapter(3);
    book.setCurrentChapter(3);
    // The two strings differ by the class "hlp2", which ends in the colour "2" handed to
    // addHighlight(). Both include the closing quote of the class list, so the plain form cannot
    // match a highlighted verse.
    const std::string plainVerse = R"(<div id="16" class="txs seltxt">)";
    const std::string highlightedVerse = R"(<div id="16" class="txs seltxt hlp2">)";
    // Makes sure that the verse starts out plain; otherwise finding the highlighted form later
    // would prove nothing.
    ASSERT_NE(book.chapterHtml(3).second->find(plainVerse), std::string::npos);

    ALSSelectedTextItems items;
    // The selection is held as ids of page elements: this is the id of the div above.
    items.add("16");
    book.annotations().addHighlight(items, "2");
    AISAnnotationsManagerIOS* annotations = scripture().annotationsManager();
    ASSERT_NE(annotations, nullptr);
    // The highlight has to be on disk before the second context is made, as the annotation file is
    // the one way it can get there.
    ASSERT_TRUE(annotations->saveAnnotationsForChapter(*collection.alsBookCollection(), *book.getBook(),
                                                       *book.currentCoreChapter()));
    // The name is put together from the collection, the book and the chapter, with the chapter
    // filled up to three digits: 3 becomes 003.
    EXPECT_TRUE(std::filesystem::exists(temporary.path() / "Annotations" / "a-C01-JHN-003.xml"));

    // A fresh model object over the same folders reads the highlight back.
    AppContext again{fakes.platform(), temporary.path() / "Annotations"};
    ASSERT_TRUE(again.scripture().loadLibrary().isOk());
    model::BookCollection& reloaded = *again.scripture().currentBookCollection();
    model::Book& reloadedJohn = *reloaded.flattenedBook(reloaded.bookIndex("JHN"));
    reloaded.setCurrentBook(&reloadedJohn);
    reloaded.loading().ensureBookLoaded(reloadedJohn);
    reloadedJohn.chapter(3);
    const auto [flag, page] = reloadedJohn.chapterHtml(3);
    ASSERT_TRUE(flag);
    EXPECT_NE(page->find(highlightedVerse), std::string::npos);
}

TEST_F(ScriptureModelTest, linksOfAPageGoThroughTheCollectionsDispatcher) {
    model::BookCollection& collection = loadedCollection();
    model::Book& book = john(collection);
    book.setCurrentChapter(1);
    // The page is built before a link of it is followed. The chapter's links are then handed over
    // together with the address, and F-0 answers with its footnote text.
    ASSERT_TRUE(book.chapterHtml(1).first);
    ALSChapter& chapter = *book.currentCoreChapter();
    auto [footnote, popupLinks] = collection.handlePageLink("vellumry://edition/F-0", &chapter.getLinks());
    EXPECT_EQ(footnote.getAnnotationType(), "footnote");
    EXPECT_FALSE(footnote.getHtml().empty());
    ASSERT_NE(popupLinks, nullptr);

    // An address of a kind the dispatcher does not know gives an empty type. That differs from the
    // type "unknown", which the contents link below gets.
    auto [unknown, unused] = collection.handlePageLink("vellumry://edition/Q-1", &chapter.getLinks());
    EXPECT_EQ(unknown.getAnnotationType(), "");
    EXPECT_EQ(collection.contentsLinkUrl("I-0", nullptr).getAnnotationType(), "unknown")
        << "no contents screen is shown";
}

TEST_F(ScriptureModelTest, chapterAudioComesWithItsFileAndTimings) {
    model::BookCollection& collection = loadedCollection();
    model::Book& book = john(collection);
    book.setCurrentChapter(1);
    EXPECT_EQ(book.media().audioInfo(), nullptr) << "John 1 has no audio";

    // audioInfo() follows the current chapter: the same call that gave null for John 1 now gives
    // the audio of John 3.
    book.setCurrentChapter(3);
    model::ChapterAudio* audio = book.media().audioInfo();
    ASSERT_NE(audio, nullptr);
    EXPECT_TRUE(audio->hasFilename());
    ASSERT_TRUE(audio->hasTimings()) << "the timing file is read on first use";
    EXPECT_NE(audio->timings(), nullptr);
    // No time of earlier files has to be added to this chapter's timings.
    EXPECT_EQ(audio->precedingFilesDuration(), 0);
    // The model's interface does not give the file name in this test's terms, so the cast goes to
    // the concrete adapter, whose audioInfo() names the file and the chapter.
    auto* adapter = dynamic_cast<ChapterAudioAdapter*>(audio);
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(adapter->audioInfo().filename(), "JHN-003.ogg");
    EXPECT_EQ(adapter->audioInfo().chapterNumber(), 3);
}

TEST_F(ScriptureModelTest, aNewDisplayWriterReachesEveryCollection) {
    model::BookCollection& collection = loadedCollection();
    model::Book& book = john(collection);
    // Kept for comparing addresses and not used to reach the writer, which createDisplayWriter()
    // replaces.
    const ALSDisplayWriter* before = &scripture().displayWriter();
    scripture().createDisplayWriter();
    EXPECT_NE(&scripture().displayWriter(), before);
    // The collection and the book were fetched before the writer was replaced. Chapter 2 has not
    // been asked for earlier in this test, so its page shows that they work with the new writer.
    const auto [flag, page] = book.chapterHtml(2);
    ASSERT_TRUE(flag);
    EXPECT_NE(page->find("Cana"), std::string::npos);
}

// The application's page shows a picture only of a file that is one: an
// empty file, a text file and a Windows metafile named as pictures keep
// their captions and get no broken picture, next to a real picture that
// shows.
TEST(ScriptureModelPictures, aFigureWhoseFileIsNoPictureKeepsOnlyItsCaption) {
    vellumry::test::TemporaryFolder temporary;
    const std::filesystem::path assets = copySampleEdition(temporary);
    // Switches illustrations on for this copy, so that a missing picture is due to its file and
    // not to the setting.
    insertIntoConfig(assets, "    <feature name=\"show-footnotes\"",
                     "    <feature name=\"show-illustrations\" value=\"true\"/>\n");
    // The book file is gzip data, so it has to be inflated before text can be inserted. It is
    // written back as plain text, which the loader accepts too.
    Expected<std::string> john = gzip::inflate(vellumry::test::readFile(assets / "JHN.usfm"));
    ASSERT_TRUE(john) << john.error().describe();
    // The space at the end keeps the search from stopping at verse 10 or later. The figures go in
    // right behind the marker and so become part of the verse.
    const std::string firstVerse = "\\v 1 ";
    const std::size_t at = john->find(firstVerse);
    ASSERT_NE(at, std::string::npos);
    john->insert(at + firstVerse.size(), "\\fig Caption empty|src=\"empty.png\"\\fig* "
                                         "\\fig Caption text|src=\"text.png\"\\fig* "
                                         "\\fig Caption drawing|src=\"drawing.png\"\\fig* "
                                         "\\fig Caption vine|src=\"vine.png\"\\fig* ");
    temporary.write("assets/JHN.usfm", *john);
    temporary.write("assets/illustrations/empty.png", "");
    temporary.write("assets/illustrations/text.png", "Not a picture.\n");
    // The length is given because the text holds zero bytes: without it the string would end after
    // four bytes instead of eight.
    temporary.write("assets/illustrations/drawing.png", std::string("\xD7\xCD\xC6\x9A\0\0\0\0", 8));
    temporary.write("assets/illustrations/vine.png",
                    vellumry::test::readFile(vellumry::test::dataPath("editions/varied/illustrations/vine.png")));

    // Built after the book and the pictures are written, so that the library loads the altered
    // files.
    FakePlatform fakes{assets};
    AppContext context{fakes.platform(), temporary.path() / "Annotations"};
    ASSERT_TRUE(context.scripture().loadLibrary().isOk());
    model::BookCollection* collection = context.scripture().currentBookCollection();
    ASSERT_NE(collection, nullptr);
    model::Book* book = collection->flattenedBook(collection->bookIndex("JHN"));
    ASSERT_NE(book, nullptr);
    collection->setCurrentBook(book);
    collection->loading().ensureBookLoaded(*book);
    const auto [flag, page] = book->chapterHtml(1);
    ASSERT_TRUE(flag);
    ASSERT_TRUE(page.has_value());
    for (const char* caption : {"Caption empty", "Caption text", "Caption drawing", "Caption vine"}) {
        EXPECT_NE(page->find(caption), std::string::npos) << caption;
    }
    // The whole page is searched for the bare file name, so any mention of it fails the test, not
    // just one in an image tag.
    for (const char* file : {"empty.png", "text.png", "drawing.png"}) {
        EXPECT_EQ(page->find(file), std::string::npos) << file << " is on the page";
    }
    // The counterpart to the three refusals: a page that showed no pictures at all would pass the
    // checks above but fail here.
    EXPECT_NE(page->find(R"(<img src="illustrations/vine.png" />)"), std::string::npos);
}

} // namespace
} // namespace vellumry::services::testing
