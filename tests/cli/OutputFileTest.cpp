// Where the commands write: through a symbolic link to the file it names,
// never over a FIFO, a device, a socket or a folder, to standard output for
// "-", and never after work that a missing folder makes useless.
#include "OutputFile.h"
#include "Commands.h"

#include <sstream>

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "support/TestData.h"

namespace fs = std::filesystem;
using vellumry::cli::CommandLine;
using vellumry::test::readFile;
using vellumry::test::TemporaryFolder;

namespace {

struct CommandRun {
    int exitCode;
    std::string out;
    std::string err;
};

CommandRun run(CommandLine::Command which, const fs::path& output, std::string book = {}) {
    CommandLine commandLine;
    commandLine.command = which;
    commandLine.assetsFolder = VELLUMRY_SAMPLE_ASSETS;
    commandLine.output = output;
    commandLine.book = std::move(book);
    commandLine.chapter = "1";
    std::ostringstream out;
    std::ostringstream err;
    const int exitCode = vellumry::cli::runCommand(commandLine, out, err);
    return {exitCode, out.str(), err.str()};
}

// A listening socket file at `path` (sockets have no other way to be made).
int bindSocket(const fs::path& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = path.string();
    name.copy(address.sun_path, sizeof(address.sun_path) - 1);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    return fd;
}

} // namespace

TEST(OutputFile, aSymbolicLinkIsWrittenThroughToTheFileItNames) {
    TemporaryFolder folder;
    const fs::path target = folder.write("pages/john.html", "old");
    const fs::path link = folder.path() / "latest.html";
    fs::create_symlink("pages/john.html", link);
    const fs::path chained = folder.path() / "chained.html";
    fs::create_symlink(link, chained);
    const fs::path dangling = folder.path() / "new.html";
    fs::create_symlink("pages/new.html", dangling);

    for (const fs::path& given : {link, chained, dangling}) {
        SCOPED_TRACE(given.string());
        const CommandRun result = run(CommandLine::Command::Page, given, "JHN");
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_TRUE(fs::is_symlink(given));
    }
    EXPECT_NE(readFile(target).find("In the beginning was the Word"), std::string::npos);
    EXPECT_NE(readFile(folder.path() / "pages/new.html").find("In the beginning was the Word"), std::string::npos);
}

// A FIFO, a device, a socket or a folder is no file to replace: the
// command says so before any work and leaves the thing as it was.
TEST(OutputFile, whatIsNotARegularFileIsRefusedAndKept) {
    TemporaryFolder folder;
    const fs::path fifo = folder.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path linkToFifo = folder.path() / "to-fifo";
    fs::create_symlink(fifo, linkToFifo);
    const fs::path socket = folder.path() / "socket";
    const int socketFd = bindSocket(socket);
    const fs::path loop = folder.path() / "loop";
    fs::create_symlink("loop", loop);
    const fs::path sub = folder.path() / "sub";
    fs::create_directory(sub);

    struct Case {
        fs::path output;
        fs::file_type type;
        std::string error;
    };
    const std::vector<Case> cases = {
        {fifo, fs::file_type::fifo, "The output " + fifo.string() + " is a FIFO"},
        {linkToFifo, fs::file_type::symlink,
         "The output " + linkToFifo.string() + " (a link to " + fifo.string() + ") is a FIFO"},
        {"/dev/full", fs::file_type::character, "The output /dev/full is a device"},
        {socket, fs::file_type::socket, "The output " + socket.string() + " is a socket"},
        {sub, fs::file_type::directory, "The output " + sub.string() + " is a folder"},
        {loop, fs::file_type::symlink, "The output " + loop.string() + " is a loop of symbolic links"},
    };
    for (const CommandLine::Command command : {CommandLine::Command::Page, CommandLine::Command::Epub,
                                               CommandLine::Command::WriteConfig, CommandLine::Command::DocxPhrases}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.output.string() + " for command " + std::to_string(static_cast<int>(command)));
            const CommandRun result = run(command, c.output, "JHN");
            EXPECT_EQ(result.exitCode, 1);
            EXPECT_TRUE(result.err.starts_with(c.error)) << result.err;
            EXPECT_TRUE(result.err.ends_with("; nothing was written.\n")) << result.err;
            EXPECT_EQ(fs::symlink_status(c.output).type(), c.type);
        }
    }
    ::close(socketFd);
    EXPECT_TRUE(fs::is_empty(sub));
    EXPECT_EQ(fs::status(linkToFifo).type(), fs::file_type::fifo);
}

TEST(OutputFile, aDashIsStandardOutput) {
    struct Case {
        CommandLine::Command command;
        std::string start; // what standard output begins with
    };
    const std::vector<Case> cases = {
        {CommandLine::Command::Page, "<html>"},
        {CommandLine::Command::WriteConfig, "<?xml"},
        {CommandLine::Command::Epub, "PK\x03\x04"},
        {CommandLine::Command::DocxPhrases, "PK\x03\x04"},
    };
    TemporaryFolder folder;
    const fs::path current = fs::current_path();
    fs::current_path(folder.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.command));
        const CommandRun result = run(c.command, "-", "JHN");
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_TRUE(result.out.starts_with(c.start)) << result.out.substr(0, 40);
    }
    EXPECT_TRUE(fs::is_empty(folder.path())) << "a file named - was written";
    fs::current_path(current);
}

TEST(OutputFile, foldersAreCheckedBeforeTheWork) {
    TemporaryFolder folder;
    const fs::path file = folder.write("file.txt", "x");
    std::ostringstream err;
    EXPECT_FALSE(vellumry::cli::checkOutputFile(file / "out.epub", err));
    EXPECT_EQ(err.str(), "The folder " + file.string() + " for the output " + (file / "out.epub").string() +
                             " does not exist; nothing was written.\n");
    err.str("");
    EXPECT_FALSE(vellumry::cli::prepareOutputFolder(file, err));
    EXPECT_EQ(err.str(), "The output " + file.string() + " is not a folder; nothing was written.\n");
    err.str("");
    EXPECT_FALSE(vellumry::cli::prepareOutputFolder("-", err));
    EXPECT_NE(err.str().find("which standard output cannot take"), std::string::npos);
    EXPECT_TRUE(vellumry::cli::prepareOutputFolder(folder.path() / "a" / "b", err));
    EXPECT_TRUE(fs::is_directory(folder.path() / "a" / "b"));
}
