// From process start to the first chapter's page loaded in the web view,
// offscreen: the program started with --check-start on the sample edition,
// timed until it reports the page shown. "Cold" is the first start in fresh
// data and configuration folders; "warm" starts again over the same ones.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Seconds from spawning the program to its "first page shown" line; a
// negative value when it never came.
double timeToFirstPage() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = VELLUMRY_PROGRAM;
    std::string flag = "--check-start";
    std::vector<char*> arguments{program.data(), flag.data(), nullptr};

    const auto started = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    double seconds = -1;
    if (spawned == 0) {
        FILE* output = fdopen(pipeEnds[0], "r");
        char line[4096];
        while (std::fgets(line, sizeof line, output) != nullptr) {
            if (std::string(line).starts_with("first page shown")) {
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

std::filesystem::path freshHome(const char* name) {
    const std::filesystem::path home = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    return home;
}

void recordStart(benchmark::State& state, bool cold) {
    const std::filesystem::path home = freshHome(cold ? "vellumry-bench-cold" : "vellumry-bench-warm");
    if (!cold && timeToFirstPage() < 0) {
        state.SkipWithError("the program did not show its first page");
        return;
    }
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            freshHome("vellumry-bench-cold");
            state.ResumeTiming();
        }
        const double seconds = timeToFirstPage();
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

} // namespace

BENCHMARK(BM_StartToFirstPageCold)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToFirstPageWarm)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
