// Each edition keeps its reader data in folders of its own, on the real
// services: two editions whose collections have the same id (the sample
// edition and a copy of it in another folder, both "C01") never see or
// replace each other's bookmarks or history; the data kept before editions
// had folders of their own is found by the first edition opened afterwards.
#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/platform/EarlierReaderData.h"
#include "app/platform/EditionFolders.h"
#include "app/services/AnnotationManager.h"
#include "app/services/History.h"
#include "app/services/Scripture.h"
#include "scripture/annotations/ALSAnnotationsDisplayWriter.h"
#include "scripture/library/ALSSelectedTextItems.h"
#include "support/TestData.h"

#include "FakePlatform.h"
#include "SampleEditionCopy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vellumry::services::testing {
namespace {

namespace fs = std::filesystem;

// One run of the application on an edition, its reader data in the
// edition's own folders under the shared data and configuration roots.
struct EditionRun {
    EditionRun(const fs::path& assets, const fs::path& roots)
        : fakes(platform::editionFolders(assets, roots / "data", roots / "config")),
          context(fakes.platform(), fakes.folders.supportFolder("Annotations").value_or(fs::path())) {
        EXPECT_TRUE(context.scripture().loadLibrary().isOk());
    }

    model::BookCollection& collection() { return *context.scripture().currentBookCollection(); }

    // John's chapter as the reading screen shows it.
    model::Book& john(int chapter) {
        model::Book& book = *collection().flattenedBook(collection().bookIndex("JHN"));
        collection().setCurrentBook(&book);
        collection().loading().ensureBookLoaded(book);
        book.setCurrentChapter(chapter);
        return book;
    }

    void bookmark(int chapter, const std::string& verse) {
        model::Book& book = john(chapter);
        ALSSelectedTextItem item(verse);
        ALSSelectedTextItems items;
        items.add(verse);
        book.annotations().addBookmark(item, items);
        ASSERT_TRUE(context.annotationManager().saveAnnotationsForChapter(collection()));
        context.history().addItem(book, chapter, verse);
    }

    // Every bookmark the list screen shows, as "JHN.3.16".
    std::vector<std::string> bookmarks() {
        ALSAnnotationsDisplayWriter writer(*context.scripture().loadedLibrary());
        std::vector<std::string> places;
        for (const ALSAnnotation& annotation :
             context.annotationManager().loadAllAnnotations(writer, "bookmark", "book")) {
            places.push_back(annotation.getReference()->getUsfmReferenceString());
        }
        return places;
    }

    // The history's chapters, oldest first, as "C01|JHN.3".
    std::vector<std::string> history() {
        History& history = context.history();
        history.loadHistory();
        std::vector<std::string> items;
        for (std::size_t i = 0; const ALSHistoryItem* item = history.item(i); ++i) {
            items.push_back(item->getReference() ? item->getReference()->getUsfmReferenceString() : "?");
        }
        return items;
    }

    FakePlatform fakes;
    AppContext context;
};

class EditionReaderDataTest : public ::testing::Test {
protected:
    test::TemporaryFolder roots;
    test::TemporaryFolder copy;
    const fs::path sample = VELLUMRY_SAMPLE_ASSETS;
    const fs::path twin = copySampleEdition(copy);
};

TEST_F(EditionReaderDataTest, twoEditionsWithTheSameCollectionId_keepTheirBookmarksAndHistoryApart) {
    {
        EditionRun first(sample, roots.path());
        first.bookmark(3, "16");
    }
    {
        EditionRun second(twin, roots.path());
        EXPECT_TRUE(second.bookmarks().empty()) << "the other edition's bookmark shows";
        EXPECT_TRUE(second.history().empty());
        // A bookmark in the same chapter leaves the other edition's file whole.
        second.bookmark(3, "1");
        EXPECT_EQ(second.bookmarks(), std::vector<std::string>{"C01|JHN.3.1"});
    }
    EditionRun firstAgain(sample, roots.path());
    EXPECT_EQ(firstAgain.bookmarks(), std::vector<std::string>{"C01|JHN.3.16"});
    EXPECT_EQ(firstAgain.history(), std::vector<std::string>{"C01|JHN.3.16"});
}

TEST_F(EditionReaderDataTest, dataKeptBeforeEditionsHadFoldersOfTheirOwn_isFoundByTheFirstEditionOpened) {
    roots.write("data/Annotations/a-C01-JHN-003.xml",
                "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<annotations bc=\"C01\" book=\"JHN\" chapter=\"3\">\r\n"
                "  <annotation type=\"bookmark\" section=\"1\" date=\"2024-01-01 08:00:00\"><title>Nicodemus</title>"
                "<text>Now there was a man</text></annotation>\r\n</annotations>\r\n");
    roots.write("data/History/history.xml",
                "<history>\r\n  <history-item date=\"2024-01-01 08:00:00\" ref=\"C01|JHN.3\"/>\r\n</history>\r\n");
    const platform::EarlierReaderData earlier(roots.path() / "data", roots.path() / "config", {});

    earlier.takeOver(platform::editionFolders(sample, roots.path() / "data", roots.path() / "config"));
    EditionRun first(sample, roots.path());
    EXPECT_EQ(first.bookmarks(), std::vector<std::string>{"C01|JHN.3.1"});
    EXPECT_EQ(first.history(), std::vector<std::string>{"C01|JHN.3"});

    earlier.takeOver(platform::editionFolders(twin, roots.path() / "data", roots.path() / "config"));
    EditionRun second(twin, roots.path());
    EXPECT_TRUE(second.bookmarks().empty());
    EXPECT_TRUE(second.history().empty());
}

} // namespace
} // namespace vellumry::services::testing
