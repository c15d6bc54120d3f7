#pragma once

namespace vellumry::cli {

// How the program ends when it is stopped before it is done. Writing to a
// closed pipe (`vellumry-cli page PSA 119 | head`) fails the write, which
// the command reports as any failed output, instead of killing the program
// without a word. Ctrl+C and a request to stop (SIGINT, SIGTERM, SIGHUP)
// remove the files the command was writing in passing, say so, and end the
// program by that signal. Called first thing, before any other thread starts,
// since only threads started afterwards leave these signals to one watcher.
void stopCleanlyOnSignals();

} // namespace vellumry::cli
