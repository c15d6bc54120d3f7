// Where the commands write: through a symbolic link to the file it names,
// never over a FIFO, a device, a socket or a folder, to standard output for
// "-", and never after work that a missing folder makes useless.
#include "OutputFile.h"
#include "Commands.h"
#include "CommandRun.h"

#include <cerrno>
#include <cstring>
#include <sstream>

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "builder/HandMadeDocx.h"
#include "support/TestData.h"

namespace fs = std::filesystem;
using vellumry::cli::CommandLine;
using vellumry::test::CommandRun;
using vellumry::test::readFile;
using vellumry::test::TemporaryFolder;

namespace {

// Builds the parsed command line by hand, so no argument text is involved. The chapter is fixed at
// "1", which is the chapter the sample verse is in. A command that needs no book or input leaves
// them empty, and assets default to the sample edition; pass `assets` when a test must own the
// edition's files.
CommandLine commandFor(CommandLine::Command which, const fs::path& output, std::string book = {}, fs::path input = {},
                       fs::path assets = VELLUMRY_SAMPLE_ASSETS) {
    CommandLine commandLine;
    commandLine.command = which;
    commandLine.assetsFolder = std::move(assets);
    commandLine.output = output;
    commandLine.book = std::move(book);
    commandLine.chapter = "1";
    commandLine.input = std::move(input);
    return commandLine;
}

// The command's run, its standard output going to `out` when given.
CommandRun run(const CommandLine& commandLine, std::ostream* out = nullptr) {
    // Filled only when no `out` is given. With a stream of the caller's own, the returned standard
    // output is empty and the caller has to look at that stream instead.
    std::ostringstream captured;
    std::ostringstream err;
    const int exitCode = vellumry::cli::runCommand(commandLine, out != nullptr ? *out : captured, err);
    return {exitCode, captured.str(), err.str()};
}

// The short form for tests that need neither an input nor an edition of their own: it goes through
// commandFor, so the sample edition is read.
CommandRun run(CommandLine::Command which, const fs::path& output, std::string book = {}) {
    return run(commandFor(which, output, std::move(book)));
}

// A listening socket file at `path` (sockets have no other way to be made).
int bindSocket(const fs::path& path) {
    // The caller owns the returned descriptor and must close it. Closing does not remove the
    // socket file, which stays in the folder until that is deleted.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = path.string();
    // std::string::copy adds no terminating zero. The zeroed address supplies it, because the copy
    // stops one byte short of the array; a longer path would be cut, and the socket would be bound
    // under another name.
    name.copy(address.sun_path, sizeof(address.sun_path) - 1);
    // An ASSERT_ macro returns without a value and so cannot stand in a function that returns int;
    // a failed bind is recorded and the test goes on.
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    return fd;
}

} // namespace

TEST(OutputFile, aSymbolicLinkIsWrittenThroughToTheFileItNames) {
    TemporaryFolder folder;
    const fs::path target = folder.write("pages/john.html", "old");
    const fs::path link = folder.path() / "latest.html";
    // A relative target is resolved from the folder the link is in, not from the current one, so
    // this names the same file as `target`.
    fs::create_symlink("pages/john.html", link);
    const fs::path chained = folder.path() / "chained.html";
    fs::create_symlink(link, chained);
    const fs::path dangling = folder.path() / "new.html";
    // The folder "pages" already exists, made for john.html, but new.html does not: the link names
    // a file that the command has to create.
    fs::create_symlink("pages/new.html", dangling);

    for (const fs::path& given : {link, chained, dangling}) {
        SCOPED_TRACE(given.string());
        const CommandRun result = run(CommandLine::Command::Page, given, "JHN");
        ASSERT_EQ(result.exitCode, 0) << result.err;
        // Writing a new file and renaming it over the given path would turn the link into a
        // regular file and leave its target old; this check would catch that.
        EXPECT_TRUE(fs::is_symlink(given));
    }
    // `link` and `chained` both end at this file, so it shows the page after two runs; "old" must
    // be gone. The next check reads the file made through the dangling link.
    EXPECT_NE(readFile(target).find("In the beginning was the Word"), std::string::npos);
    EXPECT_NE(readFile(folder.path() / "pages/new.html").find("In the beginning was the Word"), std::string::npos);
}

// A FIFO, a device, a socket or a folder is no file to replace: the
// command says so before any work and leaves the thing as it was.
TEST(OutputFile, whatIsNotARegularFileIsRefusedAndKept) {
    TemporaryFolder folder;
    const fs::path fifo = folder.path() / "fifo";
    // Opening a FIFO for writing waits until something reads from it, so a command that failed to
    // refuse it could hang here instead of failing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path linkToFifo = folder.path() / "to-fifo";
    fs::create_symlink(fifo, linkToFifo);
    const fs::path socket = folder.path() / "socket";
    const int socketFd = bindSocket(socket);
    const fs::path loop = folder.path() / "loop";
    // The link names itself, so following it never reaches a file and the system gives up with an
    // error.
    fs::create_symlink("loop", loop);
    const fs::path sub = folder.path() / "sub";
    fs::create_directory(sub);

    struct Case {
        fs::path output;
        // The type of the path itself, with links not followed: `linkToFifo` and `loop` are
        // therefore listed as symlink, although the message for the first speaks of a FIFO.
        fs::file_type type;
        // Only the beginning of the message; the common ending is checked apart in the loop.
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
    // Four commands by six outputs make 24 runs over the same things, so anything replaced by one
    // run would also show in the later ones.
    for (const CommandLine::Command command : {CommandLine::Command::Page, CommandLine::Command::Epub,
                                               CommandLine::Command::WriteConfig, CommandLine::Command::DocxPhrases}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.output.string() + " for command " + std::to_string(static_cast<int>(command)));
            const CommandRun result = run(command, c.output, "JHN");
            EXPECT_EQ(result.exitCode, 1);
            EXPECT_TRUE(result.err.starts_with(c.error)) << result.err;
            EXPECT_TRUE(result.err.ends_with("; nothing was written.\n")) << result.err;
            // symlink_status looks at the path without following it, so a link replaced by a
            // regular file is noticed even if its target is intact.
            EXPECT_EQ(fs::symlink_status(c.output).type(), c.type);
        }
    }
    ::close(socketFd);
    EXPECT_TRUE(fs::is_empty(sub));
    // Here status does follow the link, to show that the FIFO behind it is still one; the loop
    // above saw only the link.
    EXPECT_EQ(fs::status(linkToFifo).type(), fs::file_type::fifo);
}

TEST(OutputFile, aDashIsStandardOutput) {
    struct Case {
        CommandLine::Command command;
        std::string start; // what standard output begins with
    };
    // "PK\x03\x04" is the signature that opens a ZIP entry; EPUB and DOCX files are both ZIP
    // archives. It holds no zero byte, so the string keeps all four bytes.
    const std::vector<Case> cases = {
        {CommandLine::Command::Page, "<html>"},
        {CommandLine::Command::WriteConfig, "<?xml"},
        {CommandLine::Command::Epub, "PK\x03\x04"},
        {CommandLine::Command::DocxPhrases, "PK\x03\x04"},
    };
    TemporaryFolder folder;
    const fs::path current = fs::current_path();
    // A command that took "-" for a file name would create it in the current folder. Moving into
    // an empty one makes such a file visible to the check after the loop.
    fs::current_path(folder.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.command));
        const CommandRun result = run(c.command, "-", "JHN");
        // EXPECT rather than ASSERT: an early return would skip restoring the current folder,
        // which the whole process shares.
        EXPECT_EQ(result.exitCode, 0) << result.err;
        // A failure prints at most 40 bytes, since two of these outputs are binary archives.
        EXPECT_TRUE(result.out.starts_with(c.start)) << result.out.substr(0, 40);
    }
    EXPECT_TRUE(fs::is_empty(folder.path())) << "a file named - was written";
    // Restored before `folder` goes out of scope, so later tests do not start in a folder that has
    // been deleted.
    fs::current_path(current);
}

TEST(OutputFile, foldersAreCheckedBeforeTheWork) {
    TemporaryFolder folder;
    const fs::path file = folder.write("file.txt", "x");
    std::ostringstream err;
    // The parent of this output is a regular file, so something has that name but no folder does;
    // the message is the one for a folder that does not exist.
    EXPECT_FALSE(vellumry::cli::checkOutputFile(file / "out.epub", err));
    EXPECT_EQ(err.str(), "The folder " + file.string() + " for the output " + (file / "out.epub").string() +
                             " does not exist; nothing was written.\n");
    // Empties the stream, so that the next comparison sees one message and not both.
    err.str("");
    EXPECT_FALSE(vellumry::cli::prepareOutputFolder(file, err));
    EXPECT_EQ(err.str(), "The output " + file.string() + " is not a folder; nothing was written.\n");
    err.str("");
    EXPECT_FALSE(vellumry::cli::prepareOutputFolder("-", err));
    EXPECT_NE(err.str().find("which standard output cannot take"), std::string::npos);
    // Neither "a" nor "b" exists yet: missing parents are created too, unlike the folder of a
    // single output file, which must be there already.
    EXPECT_TRUE(vellumry::cli::prepareOutputFolder(folder.path() / "a" / "b", err));
    EXPECT_TRUE(fs::is_directory(folder.path() / "a" / "b"));
}

namespace {

// A device that takes nothing, as /dev/full: every write fails for want of
// space.
class FullDevice : public std::streambuf {
protected:
    // The buffer has no put area, so each single character arrives here. Returning eof makes the
    // stream go bad, and errno supplies the reason that the command's message ends with.
    int_type overflow(int_type) override {
        errno = ENOSPC;
        return traits_type::eof();
    }
    // Blocks of characters come this way. Reporting 0 taken, fewer than were offered, is how a
    // stream buffer signals a failed write.
    std::streamsize xsputn(const char*, std::streamsize) override {
        errno = ENOSPC;
        return 0;
    }
};

} // namespace

// Every command that writes to standard output fails when its bytes cannot
// go out, and says why; none reports success having written nothing.
TEST(OutputFile, aStandardOutputThatTakesNothingFailsTheCommand) {
    TemporaryFolder folder;
    const fs::path docx = vellumry::test::writeHandMadeDocx(folder.path());
    struct Case {
        CommandLine commandLine;
        std::string error;
    };
    const std::vector<Case> cases = {
        {commandFor(CommandLine::Command::Page, "-", "JHN"), "The page cannot be written"},
        {commandFor(CommandLine::Command::WriteConfig, "-"), "The app definition cannot be written"},
        {commandFor(CommandLine::Command::Epub, "-"), "The EPUB book cannot be written"},
        {commandFor(CommandLine::Command::DocxPhrases, "-", "JHN"), "The document cannot be written"},
        {commandFor(CommandLine::Command::ImportDocx, "-", "JHN", docx), "The book cannot be written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // A new device and stream for each case, since a stream that has gone bad stays so and
        // would fail the next command for the wrong reason. The stream does not own the device,
        // which is declared first so that it outlives it.
        FullDevice device;
        std::ostream full(&device);
        const CommandRun result = run(c.commandLine, &full);
        EXPECT_EQ(result.exitCode, 1);
        // The reason is compared with the text the C library gives for ENOSPC, so the test does
        // not depend on its wording.
        EXPECT_TRUE(result.err.ends_with(c.error + ": standard output: " + std::strerror(ENOSPC) + ".\n"))
            << result.err;
    }
}

namespace {

// The file names must match those the test writes beside it. GEN is listed with an .html name so
// that a page, itself HTML, can be aimed at a book.
constexpr std::string_view kOneBookEdition = R"(<?xml version="1.0" encoding="utf-8"?>
<app-definition type="QVT"><app-name>Test</app-name><compression enabled="false"/>
<books id="C01"><book id="JHN"><name>John</name><filename>JHN.usfm</filename></book>
<book id="GEN"><name>Genesis</name><filename>GEN.html</filename></book></books></app-definition>
)";
// Chapter 1 is the one commandFor asks for, and the verse is the text later looked for in the
// written page.
constexpr std::string_view kJohn = "\\id JHN\n\\c 1\n\\p\n\\v 1 In the beginning was the Word.\n";

} // namespace

// An output that is one of the command's inputs is refused before any work,
// however it reaches that file (by its name, another path, a link, a hard
// link): the imported document, a USX book, a file of the edition. A file of
// the command's own kind in the edition's folder may be replaced, and a new
// file written there.
TEST(OutputFile, anInputIsNeverTheOutput) {
    TemporaryFolder folder;
    const fs::path edition = folder.path() / "edition";
    const fs::path config = folder.write("edition/Config.xml", std::string(kOneBookEdition));
    const fs::path john = folder.write("edition/JHN.usfm", std::string(kJohn));
    // HTML like GEN.html but not named in the app definition; that difference is why this one may
    // be replaced.
    const fs::path oldPage = folder.write("edition/john.html", "an old page");
    // A book whose file is of the kind a page is, and a recording.
    const fs::path htmlBook = folder.write("edition/GEN.html", "\\id GEN\n\\c 1\n\\p\n\\v 1 In the beginning.\n");
    // The app definition does not mention the recording, yet it counts as a file of the edition
    // and must be kept.
    const fs::path audio = folder.write("edition/JHN-003.mp3", "ID3 a recording");
    // A hard link has no target to follow: its path lies outside the edition and its extension
    // suits a page, so only the identity of the file itself gives it away.
    const fs::path configHardLink = folder.path() / "config-hard.html";
    fs::create_hard_link(config, configHardLink);
    const fs::path audioHardLink = folder.path() / "audio-hard.epub";
    fs::create_hard_link(audio, audioHardLink);
    const fs::path editionLink = folder.path() / "edition-link";
    fs::create_directory_symlink(edition, editionLink);
    const fs::path configLink = folder.path() / "config-link.xml";
    fs::create_symlink(config, configLink);

    const fs::path docx = vellumry::test::writeHandMadeDocx(folder.path());
    const fs::path docxLink = folder.path() / "JHN.usfm";
    fs::create_symlink(docx, docxLink);
    const fs::path docxHardLink = folder.path() / "hard.usfm";
    fs::create_hard_link(docx, docxHardLink);

    const fs::path usx = folder.write("usx/JHN.usx", "<usx version=\"3.0\"><book code=\"JHN\" style=\"id\"/></usx>");
    fs::create_directory(folder.path() / "usfm");
    // The USX import is given a folder and names the book's file in it. For JHN that is
    // usfm/JHN.usfm, which here leads back to the input usx/JHN.usx.
    const fs::path usxLink = folder.path() / "usfm" / "JHN.usfm";
    fs::create_symlink(usx, usxLink);

    // `given` is the output as typed, `file` where its links lead, and `name` the file as the
    // edition knows it. Paths compare by spelling, so edition/../edition/JHN.usfm passed twice
    // adds no link remark. For a hard link `given` equals `file`, while `name` is still
    // Config.xml. The folder is always spelled as `edition`, so the case that uses `editionLink`
    // writes its message out.
    const auto editionFile = [&](const fs::path& given, const fs::path& file, const std::string& name) {
        return "The output " + given.string() + (given != file ? " (a link to " + file.string() + ")" : "") +
               " would replace " + name + ", a file of the edition in " + edition.string() + "; nothing was written.\n";
    };
    // `file` and `replaced` differ only for a hard link: hard.usfm is given with no link remark,
    // yet the message names the document as the input it would replace.
    const auto input = [](const fs::path& given, const fs::path& file, const fs::path& replaced) {
        return "The output " + given.string() + (given != file ? " (a link to " + file.string() + ")" : "") +
               " is the input " + replaced.string() + ", which it would replace; nothing was written.\n";
    };
    using Command = CommandLine::Command;
    struct Case {
        std::string name;
        CommandLine commandLine;
        std::string error; // empty when the command writes its output
    };
    // The refusals come first and the two cases that do write come last. Both of those write in
    // the edition's folder, but neither touches a file that the refusals check.
    const std::vector<Case> cases = {
        {"a page over the app definition", commandFor(Command::Page, config, "JHN", {}, edition),
         editionFile(config, config, "Config.xml")},
        {"a page through a link to the app definition", commandFor(Command::Page, configLink, "JHN", {}, edition),
         editionFile(configLink, config, "Config.xml")},
        {"a page over a book, by another path",
         commandFor(Command::Page, edition / ".." / "edition" / "JHN.usfm", "JHN", {}, edition),
         editionFile(edition / ".." / "edition" / "JHN.usfm", edition / ".." / "edition" / "JHN.usfm", "JHN.usfm")},
        {"the app definition over itself", commandFor(Command::WriteConfig, config, {}, {}, edition),
         editionFile(config, config, "Config.xml")},
        {"the app definition over itself, the edition named by a link",
         commandFor(Command::WriteConfig, config, {}, {}, editionLink),
         "The output " + config.string() + " would replace Config.xml, a file of the edition in " +
             editionLink.string() + "; nothing was written.\n"},
        {"an EPUB over a book", commandFor(Command::Epub, john, {}, {}, edition), editionFile(john, john, "JHN.usfm")},
        {"a page over a book of the edition that is HTML", commandFor(Command::Page, htmlBook, "JHN", {}, edition),
         editionFile(htmlBook, htmlBook, "GEN.html")},
        {"a page over a hard link to the app definition", commandFor(Command::Page, configHardLink, "JHN", {}, edition),
         editionFile(configHardLink, configHardLink, "Config.xml")},
        {"an EPUB over a hard link to a recording", commandFor(Command::Epub, audioHardLink, {}, {}, edition),
         editionFile(audioHardLink, audioHardLink, "JHN-003.mp3")},
        {"phrases over the app definition", commandFor(Command::DocxPhrases, config, "JHN", {}, edition),
         editionFile(config, config, "Config.xml")},
        {"a document imported over itself", commandFor(Command::ImportDocx, docx, "JHN", docx),
         input(docx, docx, docx)},
        {"a document imported through a link to itself", commandFor(Command::ImportDocx, docxLink, "JHN", docx),
         input(docxLink, docx, docx)},
        {"a document imported over a hard link to itself", commandFor(Command::ImportDocx, docxHardLink, "JHN", docx),
         input(docxHardLink, docxHardLink, docx)},
        {"a USX book converted over itself",
         commandFor(Command::ImportUsx, folder.path() / "usfm", {}, usx.parent_path()), input(usxLink, usx, usx)},
        {"a page over an old page", commandFor(Command::Page, oldPage, "JHN", {}, edition), ""},
        {"an app definition new to the edition's folder",
         commandFor(Command::WriteConfig, edition / "Config-copy.xml", {}, {}, edition), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read again for each case, so a change is reported under the case that made it and not
        // under those after it.
        const std::string configBefore = readFile(config);
        const std::string docxBefore = readFile(docx);
        const CommandRun result = run(c.commandLine);
        if (c.error.empty()) {
            EXPECT_EQ(result.exitCode, 0) << result.err;
            // A case that writes has no message to compare, and what the old page became is
            // checked after the loop.
            continue;
        }
        // The whole message is compared, then the contents of the files at risk: a command that
        // truncated its input first and refused afterwards would still fail here.
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, c.error);
        EXPECT_EQ(readFile(config), configBefore);
        EXPECT_EQ(readFile(john), kJohn);
        EXPECT_EQ(readFile(docx), docxBefore);
        EXPECT_EQ(readFile(usx).find("<usx"), 0U);
        EXPECT_EQ(readFile(htmlBook).find("\\id GEN"), 0U);
        EXPECT_EQ(readFile(audio), "ID3 a recording");
    }
    // The refused page must leave the link itself in place too, not just the app definition behind
    // it.
    EXPECT_TRUE(fs::is_symlink(configLink));
    // Success alone would not show that the page was replaced; the verse can only come from the
    // new one, as the old text was "an old page".
    EXPECT_NE(readFile(oldPage).find("In the beginning was the Word"), std::string::npos);
}
