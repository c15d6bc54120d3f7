/*
 * Turns the program's argument list into what a run does. parseCommandLine reads the options and
 * stops at the first argument it does not know, launchLine words the list for the log, and
 * applyTestArguments resets stored settings and support folders. The last does not ask
 * testArgumentsAllowed itself, so its caller has to. Parsing lets the two test words through
 * without recording them, so applyTestArguments needs the raw list again.
 */
#include "app/screens/shell/LaunchArguments.h"

#include "app/platform/Folders.h"
#include "app/platform/SettingsStore.h"
#include "common/utils/Log.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <utility>

namespace vellumry::shell {

namespace {

constexpr std::string_view kTestDefaults = "TestDefaults";
constexpr std::string_view kTestContents = "TestContents";

bool hasArgument(const std::vector<std::string>& arguments, std::string_view wanted) {
    return std::find(arguments.begin(), arguments.end(), wanted) != arguments.end();
}

void storeTestDefaults(platform::SettingsStore& settings) {
    settings.setInteger("book-number", 2);
    settings.setInteger("chapter-number", 1);
    settings.setInteger("font-size", 20);
    settings.setText("audio-auto-download", "prompt");
    settings.setText("book-selection", "list");
    settings.setText("verse-numbers", "true");
    settings.setText("verse-selection", "false");
    settings.setText("verse-layout", "paragraphs");
    settings.setText("theme", "Normal");
    // Removed, not set, so that no layout or collection of an earlier run is found.
    for (std::string_view key : {"lastLayout", "vvID1", "vvID2", "vvID3", "splitID1", "splitID2", "book-collection"}) {
        settings.remove(key);
    }
    // The verses kept with the place belong to the place replaced.
    for (std::string_view key : {"verse-number", "pane2-verse-number"}) {
        settings.remove(key);
    }
}

void removeSupportFolders(const platform::Folders& folders) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 3> supportFolders{{
        {"Audio", "Error on application Support Directory"},
        {"Annotations", "Error on annotations Support Directory"},
        {"History", "Error on history Support Directory"},
    }};
    for (const auto& [name, errorText] : supportFolders) {
        const std::optional<std::filesystem::path> folder = folders.supportFolder(name);
        if (!folder) {
            log::write(std::string(errorText) + "the folder cannot be made");
            continue;
        }
        // Given an error code, remove_all reports a failure in place of throwing: a folder that
        // cannot be removed is logged and the next still gets its turn. One that does not exist is
        // no error.
        std::error_code error;
        std::filesystem::remove_all(*folder, error);
        if (error) {
            log::write(std::string(errorText) + error.message());
        }
    }
}

} // namespace

std::variant<CommandLine, std::string> parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine commandLine;
    // Index 0 is the program path; a list with nothing after it gives the defaults.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--assets") {
            if (i + 1 == arguments.size() || arguments[i + 1].empty()) {
                return std::string("--assets needs a folder");
            }
            // The index moves past the folder, so the loop does not read it as an argument of its
            // own; given twice, the last folder holds.
            commandLine.assetsFolder = arguments[++i];
        } else if (argument == "--check-start") {
            commandLine.checkStart = true;
        } else if (argument != kTestDefaults && argument != kTestContents) {
            return "unknown argument: " + argument;
        }
    }
    return commandLine;
}

std::string launchLine(const std::vector<std::string>& arguments) {
    std::string line = "App launching with the following arguments: [";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) {
            line += ", ";
        }
        line += '"' + arguments[i] + '"';
    }
    return line + ']';
}

bool testArgumentsAllowed() {
    // Unset, or any text but "1", such as "true", answers no. Null is ruled out first, since a
    // string_view cannot be made from it.
    const char* allowed = std::getenv("VELLUMRY_TEST_ARGUMENTS");
    return allowed != nullptr && std::string_view(allowed) == "1";
}

bool applyTestArguments(const std::vector<std::string>& arguments, platform::SettingsStore& settings,
                        const platform::Folders& folders) {
    bool contentsMenuEnabled = true;
    if (hasArgument(arguments, kTestDefaults)) {
        contentsMenuEnabled = false;
        storeTestDefaults(settings);
        removeSupportFolders(folders);
    }
    // Looked for after TestDefaults so that it wins: with both given, the stored state is reset
    // and the answer is still true.
    if (hasArgument(arguments, kTestContents)) {
        contentsMenuEnabled = true;
    }
    return contentsMenuEnabled;
}

} // namespace vellumry::shell
