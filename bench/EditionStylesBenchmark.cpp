// What an edition's own styles cost when a chapter is opened: the sample
// edition with 0, 300 and 1,000 extra styles (each a colour rule: a text
// colour, or a background as a highlighter gives one, in turn), opened at
// John 1 in the Normal and in the Dark theme, offscreen. Each opening runs in
// a fresh process of this program, from reading the edition to the page's
// text shown in the theme's colours (the colour rules applied and the page
// laid out with them); the benchmark reports that time and the peak of the
// resident memory of the process and of the web engine's processes under it.

#include "FakePlatform.h"
#include "app/model/BookCollection.h"
#include "app/platform/MemorySettingsStore.h"
#include "app/platform/WebView.h"
#include "app/platform/fakes/FakeFontRegistry.h"
#include "app/platform/qt/PageProfile.h"
#include "app/platform/qt/QtAnimator.h"
#include "app/platform/qt/QtMainLoop.h"
#include "app/platform/qt/QtWebViewFactory.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/services/AppContext.h"
#include "app/services/ReaderPreferences.h"
#include "app/services/Scripture.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kOpenPageFlag = "--open-page";
// The line the opening process prints once the page shows in its colours.
constexpr const char* kShownLine = "shown ";
constexpr int kGiveUpMs = 120'000;

// --- The opening process -------------------------------------------------------------

bool runUntil(const std::function<bool()>& condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > kGiveUpMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

// Opens the edition at John 1 in the theme, as the reading screen does, and
// prints the milliseconds from reading the edition to the page shown in the
// theme's colours. Scripts run in a page in the order they were sent: once a
// script sent after the load's colour rules has answered, the rules are in;
// reading a computed colour and a height makes the engine apply them.
int openPage(const std::filesystem::path& assets, const std::string& theme) {
    const auto started = std::chrono::steady_clock::now();
    vellumry::platform::QtMainLoop loop;
    vellumry::platform::MemorySettingsStore prefs{loop};
    prefs.setText(vellumry::services::ReaderPreferences::THEME_KEY, theme);
    vellumry::platform::FakeFontRegistry fonts;
    vellumry::platform::FakeReachability reachability;
    vellumry::services::testing::FakePlatformAround platform{loop, prefs, fonts, reachability, assets};
    vellumry::services::AppContext context{platform.platform()};
    if (!context.scripture().loadLibrary().isOk()) {
        std::cerr << "the edition did not load\n";
        return 1;
    }
    if (vellumry::model::BookCollection* collection = context.scripture().currentBookCollection()) {
        prefs.setInteger("book-number", collection->bookIndex("JHN"));
        prefs.setInteger("chapter-number", 1);
    }
    vellumry::platform::QtAnimator animator;
    vellumry::platform::PageProfile profile;
    vellumry::platform::QtWebViewFactory webViews{loop, profile};
    vellumry::reading::ScriptureViewController screen{context, {webViews, animator}};
    screen.resize(800, 600);
    screen.show();
    screen.loadViewIfNeeded();
    vellumry::reading::ScripturePageViewController* page = screen.currentPage();
    if (page == nullptr || !runUntil([page] { return page->webViewLoaded(); })) {
        std::cerr << "the page did not load\n";
        return 1;
    }
    bool coloured = false;
    page->webView()->runScript("getComputedStyle(document.body).color + document.body.offsetHeight",
                               [&coloured](const vellumry::platform::WebView::ScriptResult&) { coloured = true; });
    if (!runUntil([&coloured] { return coloured; })) {
        std::cerr << "the page did not answer\n";
        return 1;
    }
    std::cout << kShownLine
              << std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count()
              << std::endl;
    return 0;
}

// --- The benchmark -------------------------------------------------------------------

// The sample edition with `count` extra styles, in a folder of its own
// (made once per run); none when it could not be made.
std::optional<std::filesystem::path> sampleWithExtraStyles(int count) {
    static std::map<int, std::filesystem::path> made;
    if (auto found = made.find(count); found != made.end()) {
        return found->second;
    }
    const std::filesystem::path assets = std::filesystem::temp_directory_path() /
                                         ("vellumry-styles-" + std::to_string(getpid())) / std::to_string(count);
    std::error_code error;
    std::filesystem::remove_all(assets, error);
    std::filesystem::create_directories(assets.parent_path(), error);
    std::filesystem::copy(VELLUMRY_SAMPLE_ASSETS, assets, std::filesystem::copy_options::recursive, error);
    std::ifstream in(assets / "Config.xml");
    std::string config((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t books = config.find("<books ");
    if (error || books == std::string::npos) {
        return std::nullopt;
    }
    std::ostringstream styles;
    styles << "<styles>\n";
    for (int i = 0; i < count; ++i) {
        char colour[8];
        std::snprintf(colour, sizeof colour, "#%02X%02X%02X", (i * 37) % 256, (i * 91) % 256, (i * 53) % 256);
        styles << "    <style name=\"span.extra" << i << "\" category=\"custom\" type=\"character\">"
               << "<style-decl property=\"" << (i % 2 == 0 ? "color" : "background-color") << "\" value=\"" << colour
               << "\"/></style>\n";
    }
    styles << "  </styles>\n  ";
    config.insert(books, styles.str());
    std::ofstream(assets / "Config.xml", std::ios::trunc) << config;
    made[count] = assets;
    return assets;
}

// The process and every process under it.
std::vector<pid_t> processTree(pid_t root) {
    std::multimap<pid_t, pid_t> children;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            continue;
        }
        std::ifstream stat(entry.path() / "stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        // "pid (name) state ppid ...": the name may hold spaces and brackets.
        const std::size_t nameEnd = text.rfind(')');
        if (nameEnd == std::string::npos) {
            continue;
        }
        std::istringstream fields(text.substr(nameEnd + 2));
        std::string state;
        pid_t parent = 0;
        if (fields >> state >> parent) {
            children.emplace(parent, static_cast<pid_t>(std::stoi(name)));
        }
    }
    std::vector<pid_t> tree{root};
    for (std::size_t i = 0; i < tree.size(); ++i) {
        const auto [first, last] = children.equal_range(tree[i]);
        for (auto child = first; child != last; ++child) {
            tree.push_back(child->second);
        }
    }
    return tree;
}

// The resident memory of the processes, in kilobytes.
long residentKilobytes(const std::vector<pid_t>& processes) {
    long total = 0;
    for (const pid_t process : processes) {
        std::ifstream status("/proc/" + std::to_string(process) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmRSS:")) {
                total += std::stol(line.substr(6));
                break;
            }
        }
    }
    return total;
}

struct Opening {
    double milliseconds = -1;
    double peakMegabytes = 0;
};

// Runs the opening in a process of this program, sampling the memory of its
// process tree until it ends.
Opening openInFreshProcess(const std::filesystem::path& assets, const char* theme) {
    Opening opening;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return opening;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string flag = kOpenPageFlag;
    std::string folder = assets.string();
    std::string themeName = theme;
    std::vector<char*> argv{self.data(), flag.data(), folder.data(), themeName.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return opening;
    }
    long peak = 0;
    std::string output;
    for (bool open = true; open;) {
        peak = std::max(peak, residentKilobytes(processTree(child)));
        pollfd ready{pipeEnds[0], POLLIN, 0};
        if (poll(&ready, 1, 10) > 0) {
            char buffer[256];
            const ssize_t read = ::read(pipeEnds[0], buffer, sizeof buffer);
            open = read > 0;
            if (read > 0) {
                output.append(buffer, static_cast<std::size_t>(read));
            }
        }
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (const std::size_t at = output.find(kShownLine);
        WIFEXITED(status) && WEXITSTATUS(status) == 0 && at != std::string::npos) {
        opening.milliseconds = std::stod(output.substr(at + std::strlen(kShownLine)));
    }
    opening.peakMegabytes = static_cast<double>(peak) / 1024.0;
    return opening;
}

void openWithExtraStyles(benchmark::State& state, const char* theme) {
    const std::optional<std::filesystem::path> assets = sampleWithExtraStyles(static_cast<int>(state.range(0)));
    if (!assets) {
        state.SkipWithError("the edition could not be made");
        return;
    }
    double peak = 0;
    for (auto _ : state) {
        const Opening opening = openInFreshProcess(*assets, theme);
        if (opening.milliseconds < 0) {
            state.SkipWithError("the page did not show");
            break;
        }
        state.SetIterationTime(opening.milliseconds / 1000.0);
        peak = std::max(peak, opening.peakMegabytes);
    }
    state.counters["peak_MB"] = peak;
}

void BM_OpenChapterWithExtraStyles_Normal(benchmark::State& state) {
    openWithExtraStyles(state, "Normal");
}

void BM_OpenChapterWithExtraStyles_Dark(benchmark::State& state) {
    openWithExtraStyles(state, "Dark");
}

// Each theme's openings: with 0, 300 and 1,000 extra styles, twice each,
// timed as the openings report.
void extraStylesOpenings(benchmark::internal::Benchmark* opening) {
    opening->Arg(0)->Arg(300)->Arg(1000)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_OpenChapterWithExtraStyles_Normal)->Apply(extraStylesOpenings);
BENCHMARK(BM_OpenChapterWithExtraStyles_Dark)->Apply(extraStylesOpenings);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (argc == 4 && std::strcmp(argv[1], kOpenPageFlag) == 0) {
        vellumry::platform::PageProfile::prepareEngine();
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        int qtArgc = 1;
        QApplication application(qtArgc, argv);
        return openPage(argv[2], argv[3]);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code error;
    std::filesystem::remove_all(
        std::filesystem::temp_directory_path() / ("vellumry-styles-" + std::to_string(getpid())), error);
    return 0;
}
