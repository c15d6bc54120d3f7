#include "StopSignals.h"

#include <csignal>
#include <string_view>
#include <thread>

#include <pthread.h>
#include <unistd.h>

#include "common/utils/TemporaryFiles.h"

namespace vellumry::cli {

namespace {

// The stop signals the program was not told to ignore (a shell starts a
// background command with SIGINT ignored, and that stays so).
sigset_t stopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int stop : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction current {};
        if (sigaction(stop, nullptr, &current) == 0 && current.sa_handler != SIG_IGN) {
            sigaddset(&signals, stop);
        }
    }
    return signals;
}

// Waits for a stop signal, then does what a handler could not safely do
// (remove folders), and ends the program by the same signal, as the shell
// expects of a program that was stopped.
void watch(sigset_t signals) {
    int stop = 0;
    if (sigwait(&signals, &stop) != 0) {
        return;
    }
    removeTemporaryFiles();
    constexpr std::string_view kNote = "Stopped before the end; no file was left half written.\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, kNote.data(), kNote.size());
    std::signal(stop, SIG_DFL);
    pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
    std::raise(stop);
}

} // namespace

void stopCleanlyOnSignals() {
    std::signal(SIGPIPE, SIG_IGN);
    const sigset_t signals = stopSignals();
    // Every thread started from here on keeps these signals blocked, so
    // they all reach the watcher.
    if (pthread_sigmask(SIG_BLOCK, &signals, nullptr) != 0) {
        return;
    }
    std::thread(watch, signals).detach();
}

} // namespace vellumry::cli
