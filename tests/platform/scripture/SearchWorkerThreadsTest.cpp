// The search worker beside the main thread, as the search screen uses it:
// the worker searches its own copy of the edition while the main thread
// opens and releases books and writes pages. Run under ThreadSanitizer by
// the tsan preset.
#include "platform/scripture/SearchWorker.h"

#include "common/utils/Log.h"
#include "platform/scripture/Edition.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSReference.h"
#include "scripture/writer/ALSDisplayWriter.h"
#include "support/EditionPages.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

const std::filesystem::path kSample = VELLUMRY_SAMPLE_ASSETS;

using Pages = vellumry::test::ChapterPages;

// A hit as text, to compare whole runs.
std::vector<std::string> describe(const std::vector<AISSearchResultIOS>& hits) {
    std::vector<std::string> described;
    for (const AISSearchResultIOS& hit : hits) {
        described.push_back(hit.getBookName() + " " + hit.getReference()->getUsfmReferenceString() + " " +
                            hit.getContext());
    }
    return described;
}

std::vector<std::string> searchAlone(const std::string& text) {
    vellumry::SearchWorker worker(kSample, "C01");
    worker.startSearch(text, true, false);
    worker.waitUntilIdle();
    return describe(worker.takeResults());
}

// Loads the book, writes the page of each of its chapters and releases it.
Pages writeAndRelease(vellumry::Edition& edition, const std::string& bookId) {
    vellumry::test::WrittenBook written = vellumry::test::loadAndWriteBook(edition, bookId);
    if (written.book != nullptr) {
        written.book->clearForReload();
    }
    return written.pages;
}

} // namespace

TEST(SearchWorkerThreads, searchBesideTheReadingScreen_changesNothingTheMainThreadShows) {
    const std::vector<std::string> expected = searchAlone("light");
    ASSERT_GT(expected.size(), 50U);

    vellumry::Expected<std::unique_ptr<vellumry::Edition>> opened = vellumry::Edition::open(kSample);
    ASSERT_TRUE(opened) << opened.error().describe();
    ALSAppLibrary& library = (*opened)->getLibrary();
    const Pages john = writeAndRelease(**opened, "JHN");
    ASSERT_FALSE(john.empty());

    std::atomic<int> notified{0};
    vellumry::SearchWorker worker(kSample, "C01", [&notified] { ++notified; });
    worker.startSearch("light", true, false);
    std::vector<AISSearchResultIOS> taken;
    int rounds = 0;
    int pagesThatDiffered = 0;
    do {
        pagesThatDiffered += writeAndRelease(**opened, "JHN") == john ? 0 : 1;
        writeAndRelease(**opened, "ROM");
        for (AISSearchResultIOS& hit : worker.takeResults()) {
            taken.push_back(std::move(hit));
        }
        ++rounds;
    } while (worker.isSearching() || rounds < 2);
    for (AISSearchResultIOS& hit : worker.takeResults()) {
        taken.push_back(std::move(hit));
    }

    EXPECT_EQ(pagesThatDiffered, 0);
    EXPECT_EQ(describe(taken), expected);
    EXPECT_GT(notified.load(), 0);
    EXPECT_FALSE(library.getFirstBookCollection()->getBook("JHN")->isLoaded());
}

TEST(SearchWorkerThreads, repeatedSearch_readsNoBookAgainAndForgetsEarlierHits) {
    vellumry::SearchWorker worker(kSample, "C01");
    worker.startSearch("light", true, false);
    worker.waitUntilIdle();
    const std::size_t booksRead = worker.getBooksRead();
    const vellumry::Expected<std::unique_ptr<vellumry::Edition>> opened = vellumry::Edition::open(kSample);
    ASSERT_TRUE(opened) << opened.error().describe();
    EXPECT_EQ(booksRead, (*opened)->getLibrary().getBookCollection("C01")->getBooks().size());
    worker.takeResults();

    // A new search replaces one under way: only its own hits arrive.
    worker.startSearch("darkness", true, false);
    worker.startSearch("Levi", true, false);
    worker.waitUntilIdle();
    const std::vector<std::string> hits = describe(worker.takeResults());
    ASSERT_FALSE(hits.empty());
    for (const std::string& hit : hits) {
        EXPECT_NE(hit.find("<b><u>Levi</u></b>"), std::string::npos) << hit;
    }
    EXPECT_EQ(hits, searchAlone("Levi"));
    EXPECT_EQ(worker.getBooksRead(), booksRead);
}

TEST(SearchWorkerThreads, pauseAndLeaving_endTheSearch) {
    {
        // The worker's notice of its first hit waits until the test has
        // paused, so the pause meets a search under way however the threads
        // are scheduled.
        std::mutex mutex;
        std::condition_variable changed;
        bool firstHit = false;
        bool paused = false;
        vellumry::SearchWorker worker(kSample, "C01", [&] {
            std::unique_lock lock(mutex);
            if (!firstHit) {
                firstHit = true;
                changed.notify_all();
                changed.wait(lock, [&paused] { return paused; });
            }
        });
        worker.startSearch("the", false, false);
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&firstHit] { return firstHit; });
        }
        worker.pause();
        {
            std::lock_guard lock(mutex);
            paused = true;
        }
        changed.notify_all();
        worker.waitUntilIdle();
        EXPECT_FALSE(worker.isSearching());
        // The hits before the pause stay; the search stopped before the end.
        const std::size_t kept = worker.takeResults().size();
        EXPECT_GT(kept, 0U);
        EXPECT_LT(kept, searchAlone("the").size());
    }
    // Leaving the screen while a search runs ends the worker.
    vellumry::SearchWorker leaving(kSample, "C01");
    leaving.startSearch("the", false, false);
}

TEST(SearchWorkerThreads, anEditionThatCannotBeOpened_endsTheSearchWithoutHits) {
    const vellumry::log::Capture log;
    vellumry::SearchWorker worker(kSample / "no-such-folder", "C01");
    worker.startSearch("light", true, false);
    worker.waitUntilIdle();
    EXPECT_TRUE(worker.takeResults().empty());
    EXPECT_TRUE(log.contains("no-such-folder: there is no edition folder here"));
}
