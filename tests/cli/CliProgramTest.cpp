// The programs as a publisher runs them: vellumry-cli answers page and check
// itself without the builder's libraries, and hands the builder's commands
// to vellumry-builder beside it, whose words and exit status come back.

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "builder/ExternalTools.h"
#include "builder/HandMadeDocx.h"
#include "support/TestData.h"

namespace {

using vellumry::test::runTool;

const std::vector<std::string> kCli = {VELLUMRY_CLI_PROGRAM};

namespace fs = std::filesystem;

// The shared libraries the program names to be loaded at its start.
std::string neededLibraries(const std::string& program) {
    return runTool({"ldd"}, {program}).output;
}

} // namespace

TEST(CliProgram, pageAndCheckStartWithoutTheBuildersLibraries) {
    const std::string needed = neededLibraries(VELLUMRY_CLI_PROGRAM);
    ASSERT_NE(needed.find("libc.so"), std::string::npos) << needed;
    for (const char* library : {"libzip", "libcrypto", "libbz2"}) {
        EXPECT_EQ(needed.find(library), std::string::npos) << needed;
    }
    EXPECT_NE(neededLibraries(VELLUMRY_BUILDER_PROGRAM).find("libzip"), std::string::npos);

    const vellumry::test::ToolRun page =
        runTool(kCli, {"--assets", VELLUMRY_SAMPLE_ASSETS, "page", "JHN", "3", "--output", "-"});
    EXPECT_EQ(page.exitCode, 0) << page.output;
    EXPECT_NE(page.output.find("For God so loved the world"), std::string::npos);
}

TEST(CliProgram, theBuildersCommandsRunThroughTheBuilderProgram) {
    vellumry::test::TemporaryFolder folder;
    const vellumry::test::ToolRun imported =
        runTool(kCli, {"import-usx", vellumry::test::dataPath("builder/usx/round-trip").string(),
                       (folder.path() / "usfm").string()});
    EXPECT_EQ(imported.exitCode, 3) << imported.output;
    EXPECT_NE(imported.output.find("2 things that USFM cannot hold were left out"), std::string::npos)
        << imported.output;
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "usfm" / "numbers.usfm"));

    const vellumry::test::ToolRun usage = runTool(kCli, {"import-usx"});
    EXPECT_EQ(usage.exitCode, 2);
}

// Standard output on /dev/full, which takes nothing: each command that writes
// there fails with the reason, through either program, and so does the help.
TEST(CliProgram, aStandardOutputThatTakesNothingFailsTheCommand) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "this system has no /dev/full";
    }
    vellumry::test::TemporaryFolder folder;
    const std::string docx = vellumry::test::writeHandMadeDocx(folder.path()).string();
    // The program with its standard output on /dev/full, its errors kept.
    const std::vector<std::string> toFull = {"sh", "-c", "exec \"$0\" \"$@\" >/dev/full", VELLUMRY_CLI_PROGRAM};
    const std::string sample = VELLUMRY_SAMPLE_ASSETS;
    const std::vector<std::vector<std::string>> cases = {
        {"--assets", sample, "page", "JHN", "3"},    {"--assets", sample, "write-config", "-"},
        {"--assets", sample, "epub", "-"},           {"--assets", sample, "docx-phrases", "JHN", "-"},
        {"import-docx", docx, "-", "--book", "JHN"}, {"page", "--help"},
    };
    for (const std::vector<std::string>& arguments : cases) {
        SCOPED_TRACE(arguments[arguments.size() - 2] + " " + arguments.back());
        const vellumry::test::ToolRun run = runTool(toFull, arguments);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find(std::string("standard output: ") + std::strerror(ENOSPC) + "."), std::string::npos)
            << run.output;
    }
}

namespace {

// How a program started with its standard output on a pipe ended.
struct PipedRun {
    int exitCode = -1; // -1 when a signal ended it
    int signal = 0;    // the signal that ended it, or 0
    std::string err;
};

// A program run as a publisher's shell runs it: stop signals and broken
// pipes at their default actions, its temporary files in `temporaryFolder`
// (TMPDIR), its standard output on `output` and its errors into a file.
class PipedProgram {
public:
    PipedProgram(const std::vector<std::string>& arguments, int output, const fs::path& temporaryFolder)
        : mErrFile(temporaryFolder.parent_path() / (temporaryFolder.filename().string() + ".err")) {
        std::vector<std::string> words = {VELLUMRY_CLI_PROGRAM};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        std::vector<std::string> environment = {"TMPDIR=" + temporaryFolder.string()};
        for (char** entry = environ; *entry != nullptr; ++entry) {
            if (!std::string_view(*entry).starts_with("TMPDIR=")) {
                environment.emplace_back(*entry);
            }
        }
        std::vector<char*> envp;
        for (std::string& entry : environment) {
            envp.push_back(entry.data());
        }
        envp.push_back(nullptr);

        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, output, STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, mErrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults;
        sigemptyset(&defaults);
        for (const int signal : {SIGPIPE, SIGINT, SIGTERM, SIGHUP}) {
            sigaddset(&defaults, signal);
        }
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        EXPECT_EQ(posix_spawn(&mPid, argv[0], &files, &attributes, argv.data(), envp.data()), 0);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&files);
    }

    void signal(int which) const { ::kill(mPid, which); }

    PipedRun wait() const {
        int status = 0;
        PipedRun run;
        if (::waitpid(mPid, &status, 0) == mPid) {
            run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        }
        std::ifstream in(mErrFile);
        std::ostringstream text;
        text << in.rdbuf();
        run.err = text.str();
        return run;
    }

private:
    fs::path mErrFile;
    pid_t mPid = -1;
};

const std::string kSample = VELLUMRY_SAMPLE_ASSETS;

const std::vector<std::vector<std::string>> kCommandsToStandardOutput = {
    {"--assets", kSample, "page", "PSA", "119"},
    {"--assets", kSample, "epub", "-"},
    {"--assets", kSample, "docx-phrases", "JHN", "-"},
};

} // namespace

// Standard output on a pipe whose reader is gone (`... | head -c 100` once
// head has read enough): the command fails with the reason and exit status
// 1, and leaves no temporary file behind.
TEST(CliProgram, aClosedPipeFailsTheCommandAndLeavesNothingBehind) {
    for (const std::vector<std::string>& arguments : kCommandsToStandardOutput) {
        SCOPED_TRACE(arguments[2]);
        vellumry::test::TemporaryFolder folder;
        fs::create_directory(folder.path() / "tmp");
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        ::close(ends[0]);
        const PipedProgram program(arguments, ends[1], folder.path() / "tmp");
        ::close(ends[1]);
        const PipedRun run = program.wait();
        EXPECT_EQ(run.signal, 0) << "killed by signal " << run.signal;
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find(std::string("standard output: ") + std::strerror(EPIPE) + ".\n"), std::string::npos)
            << run.err;
        EXPECT_TRUE(fs::is_empty(folder.path() / "tmp"));
    }
}

// Stopped while its output waits in a pipe nobody reads (SIGTERM, as Ctrl+C
// sends SIGINT): the command removes what it was writing, says so, and ends
// by the signal.
TEST(CliProgram, aStopSignalRemovesWhatTheCommandWasWriting) {
    for (const std::vector<std::string>& arguments : {kCommandsToStandardOutput[1], kCommandsToStandardOutput[2]}) {
        SCOPED_TRACE(arguments[2]);
        vellumry::test::TemporaryFolder folder;
        fs::create_directory(folder.path() / "tmp");
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        const PipedProgram program(arguments, ends[1], folder.path() / "tmp");
        ::close(ends[1]);
        // Its first bytes are out: the rest waits for room in the pipe.
        std::string start(4, '\0');
        EXPECT_EQ(::read(ends[0], start.data(), start.size()), 4);
        EXPECT_EQ(start, "PK\x03\x04");
        EXPECT_FALSE(fs::is_empty(folder.path() / "tmp"));
        program.signal(SIGTERM);
        const PipedRun run = program.wait();
        ::close(ends[0]);
        EXPECT_EQ(run.signal, SIGTERM) << run.err;
        EXPECT_NE(run.err.find("Stopped before the end; no file was left half written.\n"), std::string::npos)
            << run.err;
        EXPECT_TRUE(fs::is_empty(folder.path() / "tmp"));
    }
}

namespace {

constexpr std::string_view kEditionWithAbout = R"(<?xml version="1.0" encoding="utf-8"?>
<app-definition type="QVT"><app-name>Test</app-name><compression enabled="false"/>
<about enabled="true"><filename>about.txt</filename></about>
<books id="C01"><book id="JHN"><name>John</name><filename>JHN.usfm</filename></book></books></app-definition>
)";

// What stands in the place of an edition's file.
enum class Stand { FIFO, FOLDER, DEVICE, HUGE_FILE };

// Puts it there; false when this system does not let the test make it.
bool putInPlace(const fs::path& path, Stand stand) {
    fs::remove(path);
    switch (stand) {
    case Stand::FIFO:
        return ::mkfifo(path.c_str(), 0600) == 0;
    case Stand::FOLDER:
        return fs::create_directory(path);
    case Stand::DEVICE:
        // The device that never ends, as /dev/zero; making one takes root.
        return ::mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0;
    case Stand::HUGE_FILE:
        // Sparse: it takes no room on the disk.
        std::ofstream(path).close();
        fs::resize_file(path, std::uintmax_t{300} * 1024 * 1024);
        return true;
    }
    return false;
}

} // namespace

// A FIFO, a folder, a device or a file too large to be text where the
// edition names a book file, its about file or its app definition: each
// command says so with the file's name at once (a FIFO would keep it waiting
// for ever, a device would feed it without end; the timeout only guards the
// test against that).
TEST(CliProgram, whatIsNoFileWhereTheEditionNamesOneIsSaidAtOnce) {
    struct Case {
        std::string file;
        Stand stand;
        std::vector<std::string> command;
        int exitCode;
        std::string said;
    };
    const std::string fifoBook = "JHN.usfm: a FIFO, not a file";
    const std::string fifoAbout = "about.txt: a FIFO, not a file";
    const std::vector<Case> cases = {
        {"JHN.usfm", Stand::FIFO, {"check"}, 1, fifoBook + "\n1 problem found.\n"},
        {"JHN.usfm",
         Stand::FIFO,
         {"page", "JHN", "1"},
         1,
         "The file JHN.usfm of John cannot be read: a FIFO, not a file.\n"},
        {"JHN.usfm",
         Stand::FIFO,
         {"epub", "-"},
         1,
         "The EPUB book cannot be written: JHN.usfm: the book's file cannot be read: a FIFO, not a file.\n"},
        {"JHN.usfm",
         Stand::FIFO,
         {"docx-phrases", "JHN", "-"},
         1,
         "The file JHN.usfm of John cannot be read: a FIFO, not a file.\n"},
        {"about.txt", Stand::FIFO, {"check"}, 1, fifoAbout + "\n1 problem found.\n"},
        {"about.txt", Stand::FIFO, {"page", "JHN", "1"}, 0, "Warning: " + fifoAbout + ".\n"},
        {"about.txt", Stand::FIFO, {"write-config", "-"}, 0, "Warning: " + fifoAbout + ".\n"},
        {"about.txt", Stand::FOLDER, {"check"}, 1, "about.txt: a folder, not a file\n1 problem found.\n"},
        {"JHN.usfm", Stand::FOLDER, {"check"}, 1, "JHN.usfm: a folder, not a file\n1 problem found.\n"},
        {"JHN.usfm", Stand::DEVICE, {"check"}, 1, "JHN.usfm: a device, not a file\n1 problem found.\n"},
        {"JHN.usfm",
         Stand::HUGE_FILE,
         {"check"},
         1,
         "JHN.usfm: larger than 256 MB, more than a file here may hold\n1 problem found.\n"},
        {"Config.xml", Stand::FIFO, {"check"}, 1, "Config.xml: a FIFO, not a file\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + " for " + c.command.front() + " (stand " + std::to_string(static_cast<int>(c.stand)) +
                     ")");
        vellumry::test::TemporaryFolder edition;
        edition.write("Config.xml", std::string(kEditionWithAbout));
        edition.write("JHN.usfm", "\\id JHN\n\\c 1\n\\p\n\\v 1 In the beginning was the Word.\n");
        edition.write("about.txt", "About this edition.\n");
        if (!putInPlace(edition.path() / c.file, c.stand)) {
            std::cout << "Skipped: this system does not let the test make a device.\n";
            continue;
        }
        std::vector<std::string> arguments = {"--assets", edition.path().string()};
        arguments.insert(arguments.end(), c.command.begin(), c.command.end());
        // Standard output is left out: what is said goes to standard error.
        const vellumry::test::ToolRun run =
            runTool({"sh", "-c", "exec timeout 60 \"$0\" \"$@\" >/dev/null", VELLUMRY_CLI_PROGRAM}, arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_TRUE(run.output.ends_with(c.said)) << run.output;
    }
}
