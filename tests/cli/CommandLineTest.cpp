/*
 * Feeds argument lists to parseCommandLine and compares the CommandLine or the error text that
 * comes back; some tests go on to runCommand, with string streams in place of standard output and
 * standard error. The parser's second argument is the edition folder to fall back on, and its
 * optional third is the folder to take as current, so no test has to change the working directory.
 * Problems with the arguments show up at parsing, while an edition that cannot be read is reported
 * only when the command runs.
 */
#include "CommandLine.h"
#include "Commands.h"

#include <functional>
#include <sstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/TestData.h"

using vellumry::cli::CommandLine;
using vellumry::cli::parseCommandLine;

TEST(CommandLine, parse_readsCommandsAndOptions) {
    struct Case {
        // The words after the program name. An empty list stands for a call without arguments,
        // which gives the help.
        std::vector<std::string> arguments;
        CommandLine::Command command;
        // "sample" is the fallback passed to the parser below, so it means that no --assets was
        // given; "ed" shows that the option was read.
        std::string assets;
        std::string book;
        std::string chapter;
        std::string output;
    };
    // Options may stand before or after the command and its operands. A lone "-" is taken as a
    // value and not as an unknown option, both as an operand and after --output. Help wins over
    // operands that are lacking: "epub --help" names no file and still parses.
    const Case cases[] = {
        {{}, CommandLine::Command::Help, "sample", "", "", ""},
        {{"--help"}, CommandLine::Command::Help, "sample", "", "", ""},
        {{"check"}, CommandLine::Command::Check, "sample", "", "", ""},
        {{"--assets", "ed", "check"}, CommandLine::Command::Check, "ed", "", "", ""},
        {{"page", "JHN", "3"}, CommandLine::Command::Page, "sample", "JHN", "3", ""},
        {{"page", "JHN", "3", "-o", "j.html", "--assets", "ed"},
         CommandLine::Command::Page,
         "ed",
         "JHN",
         "3",
         "j.html"},
        {{"epub", "web.epub"}, CommandLine::Command::Epub, "sample", "", "", "web.epub"},
        {{"docx-phrases", "JHN", "j.docx"}, CommandLine::Command::DocxPhrases, "sample", "JHN", "", "j.docx"},
        {{"write-config", "c.xml", "--assets", "ed"}, CommandLine::Command::WriteConfig, "ed", "", "", "c.xml"},
        {{"import-usx", "usx", "usfm"}, CommandLine::Command::ImportUsx, "sample", "", "", "usfm"},
        {{"import-docx", "b.docx", "b.usfm"}, CommandLine::Command::ImportDocx, "sample", "", "", "b.usfm"},
        {{"epub", "--help"}, CommandLine::Command::Help, "sample", "", "", ""},
        {{"epub", "-"}, CommandLine::Command::Epub, "sample", "", "", "-"},
        {{"page", "JHN", "3", "--output", "-"}, CommandLine::Command::Page, "sample", "JHN", "3", "-"},
        {{"import-docx", "b.docx", "b.usfm", "--book", "JHN"},
         CommandLine::Command::ImportDocx,
         "sample",
         "JHN",
         "",
         "b.usfm"},
    };
    for (const auto& c : cases) {
        const auto parsed = parseCommandLine(c.arguments, "sample");
        ASSERT_TRUE(parsed.commandLine.has_value()) << parsed.error;
        EXPECT_EQ(parsed.commandLine->command, c.command);
        EXPECT_EQ(parsed.commandLine->assetsFolder, c.assets);
        EXPECT_EQ(parsed.commandLine->book, c.book);
        EXPECT_EQ(parsed.commandLine->chapter, c.chapter);
        // The output is optional. An output that is not set and an empty one compare alike here,
        // so "" in the table covers commands that write no file.
        EXPECT_EQ(parsed.commandLine->output.value_or("").string(), c.output);
    }
}

TEST(CommandLine, parse_explainsWhatIsWrong) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    // Some cases fix which rule wins. "print --help" is an unknown command, not a request for
    // help, and "page JHN 3 --book JHN" has all its operands but fails because the option belongs
    // to another command.
    const Case cases[] = {
        {{"page", "JHN"}, "The page command needs a book and a chapter, for example: page JHN 3."},
        {{"check", "more"}, "The check command takes no arguments."},
        {{"print"}, "Unknown command print."},
        {{"--assets"}, "The option --assets needs a value."},
        {{"--verbose", "check"}, "Unknown option --verbose."},
        {{"epub"}, "The epub command needs the EPUB file to write, for example: epub bible.epub."},
        {{"docx-phrases", "JHN"},
         "The docx-phrases command needs a book and the DOCX file to write, for example: docx-phrases JHN john.docx."},
        {{"import-usx", "usx"},
         "The import-usx command needs a folder of USX books and an output folder, for example: import-usx usx/ "
         "usfm/."},
        {{"import-docx", "a", "b", "c"},
         "The import-docx command needs a DOCX document and the USFM file to write, for example: "
         "import-docx john.docx john.usfm."},
        {{"page", "JHN", "3", "--book", "JHN"}, "The option --book is for the import-docx command."},
        {{"write-config"}, "The write-config command needs the file to write, for example: write-config app.xml."},
        {{"print", "--help"}, "Unknown command print."},
        {{"epub", "--collection"}, "The option --collection needs a value."},
    };
    for (const auto& c : cases) {
        const auto parsed = parseCommandLine(c.arguments, "sample");
        EXPECT_FALSE(parsed.commandLine.has_value());
        // The whole message is compared, so a change of wording in the parser has to be made here
        // too.
        EXPECT_EQ(parsed.error, c.error);
    }
}

TEST(CommandLine, helpOfACommandTellsWhatItDoes) {
    for (const char* command : {"page", "check", "epub", "docx-phrases", "import-usx", "import-docx", "write-config"}) {
        SCOPED_TRACE(command);
        // No operands are given, so this passes only if --help is answered before the operands are
        // counted.
        const auto parsed = parseCommandLine({command, "--help"}, "sample");
        ASSERT_TRUE(parsed.commandLine.has_value()) << parsed.error;
        EXPECT_EQ(parsed.commandLine->helpTopic, command);
        const std::string help = vellumry::cli::usage(command);
        EXPECT_TRUE(help.starts_with("Usage: vellumry-cli [--assets DIR] " + std::string(command))) << help;
        // The two blanks look for the command as an indented entry of the general help, not just
        // for its name somewhere in a sentence.
        EXPECT_NE(vellumry::cli::usage().find("  " + std::string(command)), std::string::npos);
    }
    EXPECT_EQ(parseCommandLine({"epub", "b.epub", "--collection", "C02"}, "sample").commandLine->collection, "C02");
}

// Without --assets, the edition is the current folder when it holds a
// Config.xml, else the sample; either way standard error says which.
TEST(CommandLine, theEditionInUseIsAlwaysNamed) {
    // Parsing needs Config.xml only to be there, so a bare root element is enough. The other
    // folder stays empty and stands for a current folder without an edition.
    vellumry::test::TemporaryFolder edition;
    edition.write("Config.xml", "<app-definition/>");
    vellumry::test::TemporaryFolder elsewhere;
    struct Case {
        std::vector<std::string> arguments;
        std::filesystem::path current;
        std::filesystem::path assets;
        // Empty when --assets names the folder, since the user then knows which edition is in use.
        std::string note;
    };
    // The last case has a Config.xml in the current folder as well, which shows that --assets goes
    // before it.
    const Case cases[] = {
        {{"check"},
         edition.path(),
         edition.path(),
         "Using the edition in the current folder, " + edition.path().string() + "."},
        {{"check"}, elsewhere.path(), "sample", "Using the sample edition in sample; --assets DIR chooses another."},
        {{"--assets", "ed", "check"}, edition.path(), "ed", ""},
    };
    for (const auto& c : cases) {
        const auto parsed = parseCommandLine(c.arguments, "sample", c.current);
        ASSERT_TRUE(parsed.commandLine.has_value()) << parsed.error;
        EXPECT_EQ(parsed.commandLine->assetsFolder, c.assets);
        EXPECT_EQ(parsed.commandLine->editionNote, c.note);
    }

    // The note comes first on standard error, before the command's own words.
    auto parsed = parseCommandLine({"check"}, VELLUMRY_SAMPLE_ASSETS, elsewhere.path());
    std::ostringstream out;
    std::ostringstream err;
    // The sample passes the check, so standard error holds the note and nothing else. The note
    // itself has no line end; runCommand adds it.
    EXPECT_EQ(vellumry::cli::runCommand(*parsed.commandLine, out, err), 0);
    EXPECT_EQ(err.str(), "Using the sample edition in " + std::string(VELLUMRY_SAMPLE_ASSETS) +
                             "; --assets DIR chooses another.\n");
}

// A Config.xml in the current folder that is there but cannot be read is
// the edition the publisher meant: every command fails naming it, and none
// works on the sample instead.
TEST(CommandLine, aConfigXmlHereThatCannotBeReadFailsEveryCommandNamingIt) {
    struct Case {
        const char* name;
        // Puts something at the given path that is not a readable file. It returns void because
        // ASSERT_EQ needs that, and a failed assertion leaves only the lambda, not the test.
        std::function<void(const std::filesystem::path&)> make;
        std::string reason;
    };
    // Each kind defeats a simple test for the file. Opening a FIFO that has no writer blocks, so a
    // careless read would hang here, and std::filesystem::exists follows links and says false for
    // a dangling one, which would look like a folder without an edition.
    const Case cases[] = {
        {"a FIFO", [](const std::filesystem::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         "a FIFO, not a file"},
        {"a dangling link",
         [](const std::filesystem::path& path) { std::filesystem::create_symlink("elsewhere.xml", path); },
         "a link to elsewhere.xml, which is not there"},
        {"a folder", [](const std::filesystem::path& path) { std::filesystem::create_directory(path); },
         "a folder, not a file"},
    };
    const std::vector<std::vector<std::string>> commands = {{"check"}, {"page", "JHN", "3"}, {"epub", "out.epub"}};
    for (const Case& c : cases) {
        vellumry::test::TemporaryFolder here;
        const std::filesystem::path config = here.path() / "Config.xml";
        c.make(config);
        // A copy, because the output name is rewritten below and the next case must start from
        // "out.epub" again.
        for (std::vector<std::string> arguments : commands) {
            SCOPED_TRACE(std::string(c.name) + " for " + arguments.front());
            if (arguments.front() == "epub") {
                // Keeps the output inside the temporary folder, so a command that wrongly succeeds
                // leaves no file in the working directory.
                arguments.back() = (here.path() / arguments.back()).string();
            }
            // The fallback is the real sample, not a made-up name: a command that wrongly turned
            // to it would succeed and be caught by the exit code.
            const auto parsed = parseCommandLine(arguments, VELLUMRY_SAMPLE_ASSETS, here.path());
            ASSERT_TRUE(parsed.commandLine.has_value()) << parsed.error;
            EXPECT_EQ(parsed.commandLine->assetsFolder, here.path());
            std::ostringstream out;
            std::ostringstream err;
            EXPECT_EQ(vellumry::cli::runCommand(*parsed.commandLine, out, err), 1);
            EXPECT_EQ(err.str(), "Using the edition in the current folder, " + here.path().string() + ".\n" +
                                     config.string() + ": " + c.reason + "\n");
            EXPECT_TRUE(out.str().empty());
        }
    }
}

// As with help, --version after a command replaces that command.
TEST(CommandLine, versionNamesTheProgram) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--version"}, std::vector<std::string>{"check", "--version"}}) {
        const auto parsed = parseCommandLine(arguments, "sample");
        ASSERT_TRUE(parsed.commandLine.has_value()) << parsed.error;
        EXPECT_EQ(parsed.commandLine->command, CommandLine::Command::Version);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(vellumry::cli::runCommand(*parsed.commandLine, out, err), 0);
        EXPECT_TRUE(out.str().starts_with("vellumry-cli ")) << out.str();
        // No --assets is given, yet no note about the edition appears, since the version needs no
        // edition.
        EXPECT_TRUE(err.str().empty());
    }
}
