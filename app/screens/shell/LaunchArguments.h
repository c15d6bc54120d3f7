#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vellumry::platform {
class Folders;
class SettingsStore;
} // namespace vellumry::platform

namespace vellumry::shell {

// What the command line asks of this run.
struct CommandLine {
    // The edition's assets folder; empty for the bundled sample edition.
    std::filesystem::path assetsFolder;
    // Load the edition, show the first page offscreen, then exit: 0 when it
    // showed, 1 with the reason on standard error when it did not.
    bool checkStart = false;
};

// Reads "--assets DIR" and "--check-start"; the launch arguments
// "TestDefaults" and "TestContents" are let through for `applyTestArguments`.
// Anything else is an error, given as a sentence for standard error.
std::variant<CommandLine, std::string> parseCommandLine(const std::vector<std::string>& arguments);

// The line logged at launch: the fixed text and the whole argument list,
// the program path included, each argument in double quotes.
std::string launchLine(const std::vector<std::string>& arguments);

// Whether the test launch arguments may act in this run: only with
// VELLUMRY_TEST_ARGUMENTS=1 in the environment (as test runs set it), so
// that a reader's run never resets its stored state by an argument.
bool testArgumentsAllowed();

// Applies "TestDefaults" (stores the fixed test preferences, removes the
// layout and collection keys and the support folders "Audio",
// "Annotations" and "History") and "TestContents" (contents menu on again)
// when an argument equals one of them exactly. Answers whether the contents
// menu is enabled, which starts true.
bool applyTestArguments(const std::vector<std::string>& arguments, platform::SettingsStore& settings,
                        const platform::Folders& folders);

} // namespace vellumry::shell
