// From process start to the first chapter's page loaded in the web view,
// offscreen: the program started with --check-start on the sample edition,
// timed until it reports the page shown. "Cold" is the first start in fresh
// data and configuration folders; "warm" starts again over the same ones,
// on the sample as it is (no splash screen of its own: the splash duration
// only bounds the wait for the page) and on a copy that has a splash screen,
// which asks for the duration (800 ms by default) at least.
//
// Against it, in the same run: this program started again as a bare web
// view that shows the page of the sample's start chapter (John 1, as the
// writer makes it) from a file and reports when it has loaded. The warm
// start and the bare view take turns, so that both meet the same load of
// the machine, and the ratio of their times is reported.

#include "common/utils/Expected.h"
#include "platform/scripture/Edition.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/writer/ALSDisplayWriter.h"

#include <QApplication>
#include <QUrl>
#include <QWebEngineView>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kBareWebViewFlag = "--bare-web-view";
// The line both programs print once the page has loaded.
constexpr const char* kShownLine = "first page shown";

// Seconds from spawning the program with the arguments to its "first page
// shown" line; a negative value when it never came.
double timeToFirstPage(const std::string& program, const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    const auto started = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    double seconds = -1;
    if (spawned == 0) {
        FILE* output = fdopen(pipeEnds[0], "r");
        char line[4096];
        while (std::fgets(line, sizeof line, output) != nullptr) {
            if (seconds < 0 && std::string(line).starts_with(kShownLine)) {
                seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            }
        }
        std::fclose(output);
        int status = 0;
        waitpid(child, &status, 0);
    } else {
        close(pipeEnds[0]);
    }
    return seconds;
}

// The program started: the VELLUMRY_PROGRAM environment variable when it is
// set (to time another build of it), else the one built beside.
std::string program() {
    const char* chosen = std::getenv("VELLUMRY_PROGRAM");
    return chosen != nullptr && *chosen != '\0' ? chosen : VELLUMRY_PROGRAM;
}

std::filesystem::path freshHome(const char* name) {
    const std::filesystem::path home = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    return home;
}

// A copy of the sample edition in the folder whose app definition turns its
// splash screen on; none when it could not be made.
std::optional<std::filesystem::path> sampleWithSplashScreen(const std::filesystem::path& folder) {
    const std::filesystem::path assets = folder / "assets";
    std::error_code error;
    std::filesystem::copy(VELLUMRY_SAMPLE_ASSETS, assets, std::filesystem::copy_options::recursive, error);
    std::ifstream in(assets / "Config.xml");
    std::string config((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t end = config.find("</features>");
    if (error || end == std::string::npos) {
        return std::nullopt;
    }
    config.insert(end, "  <feature name=\"splash-screen-ios\" value=\"true\"/>\n  ");
    std::ofstream(assets / "Config.xml", std::ios::trunc) << config;
    return assets;
}

// The page of the sample's start chapter, John 1, written into a copy of
// the sample edition so that its style sheets and scripts load beside it;
// none when it could not be written.
std::optional<std::filesystem::path> startChapterPage(const std::filesystem::path& folder) {
    const std::filesystem::path assets = folder / "page";
    std::error_code error;
    std::filesystem::copy(VELLUMRY_SAMPLE_ASSETS, assets, std::filesystem::copy_options::recursive, error);
    vellumry::Expected<std::unique_ptr<vellumry::Edition>> edition = vellumry::Edition::open(assets);
    if (error || !edition) {
        return std::nullopt;
    }
    ALSAppLibrary& library = (*edition)->getLibrary();
    ALSBookCollection* collection = library.getFirstBookCollection();
    ALSBook* book = collection != nullptr ? collection->getBook("JHN") : nullptr;
    if (book == nullptr || !(*edition)->loadBook(*book) || !book->hasChapter()) {
        return std::nullopt;
    }
    ALSDisplayWriter writer(library, ALCExportType::APP);
    const std::string html = writer.getHtmlForChapter(collection, book, book->getChapters().get(0));
    const std::filesystem::path page = assets / "start-chapter.html";
    std::ofstream(page, std::ios::trunc) << html;
    return page;
}

void recordStart(benchmark::State& state, bool cold) {
    const std::filesystem::path home = freshHome(cold ? "vellumry-bench-cold" : "vellumry-bench-warm");
    const std::vector<std::string> arguments{"--check-start"};
    if (!cold && timeToFirstPage(program(), arguments) < 0) {
        state.SkipWithError("the program did not show its first page");
        return;
    }
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            freshHome("vellumry-bench-cold");
            state.ResumeTiming();
        }
        const double seconds = timeToFirstPage(program(), arguments);
        if (seconds < 0) {
            state.SkipWithError("the program did not show its first page");
            break;
        }
        state.SetIterationTime(seconds);
    }
    std::filesystem::remove_all(home);
}

void BM_StartToFirstPageCold(benchmark::State& state) {
    recordStart(state, true);
}
void BM_StartToFirstPageWarm(benchmark::State& state) {
    recordStart(state, false);
}

// A warm start and a bare web view in turns: the start's time per
// iteration, the bare view's mean and the ratio of the means as counters.
void warmStartAgainstBareWebView(benchmark::State& state, bool splashScreen) {
    const std::filesystem::path home = freshHome("vellumry-bench-against-bare");
    std::vector<std::string> arguments{"--check-start"};
    if (splashScreen) {
        const std::optional<std::filesystem::path> assets = sampleWithSplashScreen(home);
        if (!assets) {
            state.SkipWithError("the sample edition could not be copied");
            return;
        }
        arguments.insert(arguments.end(), {"--assets", assets->string()});
    }
    const std::optional<std::filesystem::path> page = startChapterPage(home);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::vector<std::string> bareArguments{kBareWebViewFlag, page ? page->string() : std::string()};
    // Once each before timing, so that the timed starts find the files in the caches.
    if (!page || timeToFirstPage(program(), arguments) < 0 || timeToFirstPage(self, bareArguments) < 0) {
        state.SkipWithError("the program or the bare web view did not show its page");
        return;
    }
    double startSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        const double start = timeToFirstPage(program(), arguments);
        state.PauseTiming();
        const double bare = timeToFirstPage(self, bareArguments);
        state.ResumeTiming();
        if (start < 0 || bare < 0) {
            state.SkipWithError("the program or the bare web view did not show its page");
            break;
        }
        state.SetIterationTime(start);
        startSeconds += start;
        bareSeconds += bare;
    }
    if (state.iterations() > 0 && bareSeconds > 0) {
        state.counters["bare_ms"] = bareSeconds * 1000.0 / static_cast<double>(state.iterations());
        state.counters["ratio"] = startSeconds / bareSeconds;
    }
    std::filesystem::remove_all(home);
}

void BM_WarmStartAgainstBareWebView(benchmark::State& state) {
    warmStartAgainstBareWebView(state, false);
}
void BM_WarmStartWithSplashScreenAgainstBareWebView(benchmark::State& state) {
    warmStartAgainstBareWebView(state, true);
}

// The child's part: a window with nothing but a web view, which shows the
// page and says so once it has loaded, as the program does with its
// --check-start.
int showBareWebView(int argc, char** argv, const char* page) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (geteuid() == 0) {
        setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QWebEngineView view;
    view.resize(1024, 768);
    int status = 1;
    QObject::connect(&view, &QWebEngineView::loadFinished, &application, [&status](bool ok) {
        if (ok) {
            std::cout << kShownLine << std::endl;
        }
        status = ok ? 0 : 1;
        QCoreApplication::quit();
    });
    view.load(QUrl::fromLocalFile(QString::fromStdString(page)));
    view.show();
    QApplication::exec();
    return status;
}

} // namespace

BENCHMARK(BM_StartToFirstPageCold)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToFirstPageWarm)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WarmStartAgainstBareWebView)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WarmStartWithSplashScreenAgainstBareWebView)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], kBareWebViewFlag) == 0) {
        return showBareWebView(argc, argv, argv[2]);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
