// The search screens over the whole World English Bible, offscreen, as a
// reader uses them: from pressing Search to the first result row in the
// list, and to the end of the screen's search (its pause beyond 2000
// matches, or the end of the Bible), for a rare word, a common one and the
// most common. The worker keeps the text of what it read for the run, so
// the first search of the run, which reads every book, is timed apart.

#include "FakePlatform.h"
#include "app/model/Constants.h"
#include "app/platform/MemorySettingsStore.h"
#include "app/platform/fakes/FakeFontRegistry.h"
#include "app/platform/qt/QtMainLoop.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/SceneRegistry.h"
#include "app/screens/search/SearchResultsViewController.h"
#include "app/screens/search/SearchScenes.h"
#include "app/screens/search/SearchSelectViewController.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"
#include "support/CorpusEdition.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

bool runUntil(const std::function<bool()>& condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > 120'000) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The application's objects over the corpus made an edition, with the
// search entry screen shown in a 1000 x 700 window.
struct Searching {
    Searching()
        : edition(vellumry::test::makeCorpusEdition(vellumry::test::corpusFolder(), "World English Bible")),
          platform(loop, prefs, fonts, reachability, edition ? edition->path() : std::filesystem::path()) {
        if (!edition) {
            return;
        }
        context = std::make_unique<vellumry::services::AppContext>(platform.platform());
        if (!context->scripture().loadLibrary().isOk()) {
            return;
        }
        vellumry::search::registerSearchScenes(registry, *context);
        window.resize(1000, 700);
        auto root = std::make_unique<vellumry::screens::Screen>();
        vellumry::screens::Screen* below = root.get();
        navigator.setRoot(std::make_unique<vellumry::screens::NavigationController>(std::move(root)));
        window.show();
        std::unique_ptr<vellumry::screens::Screen> made =
            navigator.instantiate(vellumry::model::Constants::searchSelectViewControllerId);
        entry = dynamic_cast<vellumry::search::SearchSelectViewController*>(made.get());
        navigator.push(std::move(made), *below);
        QCoreApplication::processEvents();
    }

    // Presses Search for the text; the milliseconds to the first row shown
    // and to the end of the screen's search. False when the search failed.
    bool search(const QString& text, double& firstRow, double& whole) {
        entry->searchTextField()->setText(text);
        const Clock::time_point pressed = Clock::now();
        entry->searchButtonPress();
        auto* results = dynamic_cast<vellumry::search::SearchResultsViewController*>(navigator.topScreen());
        if (results == nullptr) {
            return false;
        }
        QTreeView& list = *results->searchTableView();
        if (!runUntil([&] { return list.model()->rowCount() > 0; })) {
            return false;
        }
        list.viewport()->repaint();
        firstRow = millisecondsSince(pressed);
        if (!runUntil([&] { return !results->isSearchRunning(); })) {
            return false;
        }
        list.viewport()->repaint();
        whole = millisecondsSince(pressed);
        navigator.pop(*results);
        QCoreApplication::processEvents();
        return true;
    }

    std::unique_ptr<vellumry::test::TemporaryFolder> edition;
    vellumry::platform::QtMainLoop loop;
    vellumry::platform::MemorySettingsStore prefs{loop};
    vellumry::platform::FakeFontRegistry fonts;
    vellumry::platform::FakeReachability reachability;
    vellumry::services::testing::FakePlatformAround platform;
    std::unique_ptr<vellumry::services::AppContext> context;
    vellumry::screens::SceneRegistry registry;
    QStackedWidget window;
    vellumry::screens::Navigator navigator{window, registry};
    vellumry::search::SearchSelectViewController* entry = nullptr;
};

// One for the run, so that the worker keeps what it read; gone before the
// application object.
std::unique_ptr<Searching> gSearching;

Searching& searching() {
    if (!gSearching) {
        gSearching = std::make_unique<Searching>();
    }
    return *gSearching;
}

void runSearches(benchmark::State& state, const QString& text) {
    Searching& screens = searching();
    if (screens.entry == nullptr) {
        state.SkipWithError("the corpus could not be opened as an edition");
        return;
    }
    double firstRows = 0;
    for (auto _ : state) {
        double firstRow = 0;
        double whole = 0;
        if (!screens.search(text, firstRow, whole)) {
            state.SkipWithError("the search did not end");
            return;
        }
        firstRows += firstRow;
        state.SetIterationTime(whole / 1000.0);
    }
    state.counters["first_row_ms"] = benchmark::Counter(firstRows / static_cast<double>(state.iterations()));
}

void BM_FirstSearchOfTheRun(benchmark::State& state) {
    runSearches(state, QStringLiteral("Laodicea"));
}
void BM_SearchRareWord(benchmark::State& state) {
    runSearches(state, QStringLiteral("Laodicea"));
}
void BM_SearchCommonWord(benchmark::State& state) {
    runSearches(state, QStringLiteral("God"));
}
void BM_SearchMostCommonWord(benchmark::State& state) {
    runSearches(state, QStringLiteral("the"));
}

} // namespace

// Registered in this order: the first reads the Bible.
BENCHMARK(BM_FirstSearchOfTheRun)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchRareWord)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchCommonWord)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchMostCommonWord)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    gSearching.reset();
    benchmark::Shutdown();
    return 0;
}
