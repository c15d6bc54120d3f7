// Turning to a chapter in the real web view, offscreen: to the next chapter
// while it was made ahead (its page already loaded beside the shown one),
// and to a chapter that was not, from making its page to its text loaded.
// The chapters are those of the sample edition's start book, John, paged
// through by the reading screen as the reader's Page Down does.

#include "FakePlatform.h"
#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/platform/MemorySettingsStore.h"
#include "app/platform/fakes/FakeFontRegistry.h"
#include "app/platform/qt/PageProfile.h"
#include "app/platform/qt/QtAnimator.h"
#include "app/platform/qt/QtMainLoop.h"
#include "app/platform/qt/QtWebViewFactory.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace {

using vellumry::reading::ScripturePageViewController;

bool runUntil(const std::function<bool()>& condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > 60'000) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

// The application's objects over the sample edition, with the reading
// screen shown in an 800 x 600 window at the start of John.
struct Reading {
    Reading() {
        screen.resize(800, 600);
        // Where a reader left off: John 1, not the contents of a first launch.
        if (vellumry::model::BookCollection* collection = context.scripture().currentBookCollection()) {
            prefs.setInteger("book-number", collection->bookIndex("JHN"));
            prefs.setInteger("chapter-number", 1);
        }
    }

    // Shows the first chapter (again) and waits for its page.
    bool showFirstChapter() {
        if (!screen.isViewLoaded()) {
            screen.show();
            screen.loadViewIfNeeded();
        } else {
            screen.place().goToChapter(1);
        }
        ScripturePageViewController* shown = screen.currentPage();
        return shown != nullptr &&
               runUntil([&] { return screen.pager()->currentPage() == shown && shown->webViewLoaded(); });
    }

    // A page of that chapter of the shown book, as the screen makes them.
    std::unique_ptr<ScripturePageViewController> makePage(int chapter) {
        vellumry::reading::ReadingScreenState& shown = screen.state();
        return screen.paging().makePageViewController(chapter - 1, "", shown.bookNumber, screen.place().shownBook(),
                                                      screen.place().shownPane2Book(), true);
    }

    ScripturePageViewController* page(vellumry::screens::Screen* shown) {
        return dynamic_cast<ScripturePageViewController*>(shown);
    }

    vellumry::platform::QtMainLoop loop;
    vellumry::platform::MemorySettingsStore prefs{loop};
    vellumry::platform::FakeFontRegistry fonts;
    vellumry::platform::FakeReachability reachability;
    vellumry::services::testing::FakePlatformAround platform{loop, prefs, fonts, reachability, VELLUMRY_SAMPLE_ASSETS};
    vellumry::services::AppContext context{platform.platform()};
    bool loaded = context.scripture().loadLibrary().isOk();
    vellumry::platform::QtAnimator animator;
    vellumry::platform::PageProfile profile;
    vellumry::platform::QtWebViewFactory webViews{loop, profile};
    vellumry::reading::ScriptureViewController screen{context, {webViews, animator}};
};

void BM_TurnToChapterMadeAhead(benchmark::State& state) {
    Reading reading;
    if (!reading.loaded || !reading.showFirstChapter()) {
        state.SkipWithError("the first chapter did not load");
        return;
    }
    vellumry::reading::PageViewController& pager = *reading.screen.pager();
    for (auto _ : state) {
        // Out of the timing: the next page is made and has loaded, as it
        // has by the time a reader has read the shown one.
        runUntil([&] { return pager.pageAfter() != nullptr || pager.currentPage() == nullptr; });
        if (pager.pageAfter() == nullptr) {
            reading.showFirstChapter();
            runUntil([&] { return pager.pageAfter() != nullptr; });
        }
        ScripturePageViewController* next = reading.page(pager.pageAfter());
        if (next == nullptr || !runUntil([next] { return next->webViewLoaded(); })) {
            state.SkipWithError("the next chapter did not load");
            break;
        }
        const auto started = std::chrono::steady_clock::now();
        reading.screen.paging().turnToNextChapter();
        // Shown: the page is the current one and on screen, painted.
        runUntil([&] { return pager.currentPage() == next && next->isVisible(); });
        next->repaint();
        QCoreApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    }
}

void BM_TurnToChapterNotMadeAhead(benchmark::State& state) {
    Reading reading;
    if (!reading.loaded || !reading.showFirstChapter()) {
        state.SkipWithError("the first chapter did not load");
        return;
    }
    int chapter = 2;
    double making = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        std::unique_ptr<ScripturePageViewController> page = reading.makePage(chapter);
        making += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        ScripturePageViewController* shown = page.get();
        if (shown == nullptr) {
            state.SkipWithError("no page for the chapter");
            break;
        }
        vellumry::reading::PageViewController::Pages pages;
        pages.push_back(std::move(page));
        reading.screen.pager()->setViewControllers(std::move(pages),
                                                   vellumry::reading::PageViewController::Direction::Forward, false);
        if (!runUntil([shown] { return shown->webViewLoaded(); })) {
            state.SkipWithError("the chapter did not load");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        chapter = chapter % 20 + 2;
        // Out of the timing: its neighbours, made ahead, finish loading.
        state.PauseTiming();
        runUntil([&] {
            vellumry::reading::PageViewController& pager = *reading.screen.pager();
            auto* after = reading.page(pager.pageAfter());
            auto* before = reading.page(pager.pageBefore());
            // They are made as the chapter's load ends.
            return (after == nullptr || after->webViewLoaded()) && (before == nullptr || before->webViewLoaded());
        });
        state.ResumeTiming();
    }
    // Of the time, how much went to writing the page and making its view.
    state.counters["making_ms"] = benchmark::Counter(making * 1000.0 / static_cast<double>(state.iterations()));
}

// For comparison: another chapter into the shown page's own web view, as the
// reading screen does when it reloads the shown page.
void BM_ChapterIntoTheShownView(benchmark::State& state) {
    Reading reading;
    if (!reading.loaded || !reading.showFirstChapter()) {
        state.SkipWithError("the first chapter did not load");
        return;
    }
    ScripturePageViewController* shown = reading.page(reading.screen.pager()->currentPage());
    vellumry::model::BookCollection* collection = reading.context.scripture().currentBookCollection();
    vellumry::model::Book* book = collection != nullptr ? collection->currentBook() : nullptr;
    if (shown == nullptr || book == nullptr) {
        state.SkipWithError("no page shown");
        return;
    }
    int chapter = 2;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        bool done = false;
        const QMetaObject::Connection connection =
            QObject::connect(shown, &ScripturePageViewController::paneLoaded, [&done](bool) { done = true; });
        shown->setHtml(reading.context.scripture().pageText(collection->id(), book, chapter, false));
        runUntil([&done] { return done; });
        QObject::disconnect(connection);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        chapter = chapter % 20 + 2;
    }
}

} // namespace

BENCHMARK(BM_ChapterIntoTheShownView)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurnToChapterMadeAhead)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurnToChapterNotMadeAhead)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    vellumry::platform::PageProfile::prepareEngine();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
