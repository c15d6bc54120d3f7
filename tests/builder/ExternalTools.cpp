#include "builder/ExternalTools.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>

namespace vellumry::test {

namespace {

std::string shellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

bool isExecutable(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

std::optional<std::vector<std::string>> pandocCommand() {
    for (const char* path : {"/usr/bin/pandoc", "/usr/local/bin/pandoc"}) {
        if (isExecutable(path)) {
            return std::vector<std::string>{path};
        }
    }
    return std::nullopt;
}

std::optional<std::vector<std::string>> epubcheckCommand() {
    // Debian's epubcheck is a jar; running it through java works whether or
    // not the system runs jars directly.
    const std::filesystem::path jar = "/usr/share/java/epubcheck.jar";
    if (!isExecutable(jar) || !isExecutable("/usr/bin/java")) {
        return std::nullopt;
    }
    // The checks are short runs: the quick compiler tier and the serial
    // collector save about a third of each run, and change no message.
    return std::vector<std::string>{
        "/usr/bin/java", "-XX:TieredStopAtLevel=1", "-XX:+UseSerialGC", "-Xshare:auto", "-jar", jar.string()};
}

ToolRun runTool(const std::vector<std::string>& command, const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& part : command) {
        line += shellQuoted(part) + " ";
    }
    for (const std::string& argument : arguments) {
        line += shellQuoted(argument) + " ";
    }
    line += "2>&1";
    ToolRun run;
    FILE* pipe = popen(line.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> buffer{};
    std::size_t count = 0;
    while ((count = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.output.append(buffer.data(), count);
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace vellumry::test
