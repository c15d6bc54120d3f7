// The command-line program from start to exit: writing John 3 of the sample
// edition, its usage, a check of the sample, and a builder command (which
// vellumry-cli hands to vellumry-builder). Standard output and error go to
// /dev/null; the time is the wall time until the program has exited.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Seconds from spawning the program to its exit; negative when it failed.
double timeToExit(std::vector<std::string> arguments) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    arguments.insert(arguments.begin(), {VELLUMRY_CLI_PROGRAM, "--assets", VELLUMRY_SAMPLE_ASSETS});
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    const auto started = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    waitpid(child, &status, 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

void recordRun(benchmark::State& state, const std::vector<std::string>& arguments) {
    for (auto _ : state) {
        const double seconds = timeToExit(arguments);
        if (seconds < 0) {
            state.SkipWithError("the program failed");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_CliPageJohn3(benchmark::State& state) {
    recordRun(state, {"page", "JHN", "3"});
}
void BM_CliHelp(benchmark::State& state) {
    recordRun(state, {"--help"});
}
void BM_CliCheck(benchmark::State& state) {
    recordRun(state, {"check"});
}
void BM_CliWriteConfig(benchmark::State& state) {
    const std::filesystem::path output = std::filesystem::temp_directory_path() / "vellumry-bench-config.xml";
    recordRun(state, {"write-config", output.string()});
    std::filesystem::remove(output);
}

} // namespace

BENCHMARK(BM_CliPageJohn3)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliHelp)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliCheck)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliWriteConfig)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
