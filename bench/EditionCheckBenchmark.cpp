// `vellumry-cli check` over the whole World English Bible as a publisher
// runs it: wall time from spawning the program to its exit, start-up,
// reading, decompression and every check included.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Corpus.h"

extern char** environ;

namespace {

// The program's exit status, or -1 when it could not be run.
int runCheck(const std::filesystem::path& edition) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = VELLUMRY_CLI;
    std::string assetsFlag = "--assets";
    std::string folder = edition.string();
    std::string command = "check";
    std::vector<char*> arguments{program.data(), assetsFlag.data(), folder.data(), command.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_CheckWholeWorldEnglishBible(benchmark::State& state) {
    const std::optional<std::filesystem::path> edition = vellumry::bench::corpusEdition();
    if (!edition) {
        state.SkipWithError("no USFM files in the corpus folder");
        return;
    }
    for (auto _ : state) {
        if (runCheck(*edition) != 0) {
            state.SkipWithError("check did not pass the corpus");
            return;
        }
    }
}

} // namespace

BENCHMARK(BM_CheckWholeWorldEnglishBible)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
