// An edition's fonts as the commands take them: each font's file is found
// by the rule the page's engine follows, measured by FreeType whatever its
// form and name, and a font that cannot be measured or draws far larger than
// text is left out of every page and every book, with a warning naming it.
#include "Commands.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "builder/zip/ZipReader.h"
#include "common/utils/Log.h"
#include "support/FontFixtures.h"
#include "support/TestData.h"

using vellumry::cli::CommandLine;

namespace {

struct CommandRun {
    int exitCode;
    std::string out;
    std::string err;
    std::vector<std::string> log;

    bool logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
};

// A one-chapter edition whose one font, of the family Named, has the file
// name `name` in the app definition.
struct FontEdition {
    vellumry::test::TemporaryFolder folder;

    explicit FontEdition(const std::string& name) {
        folder.write("JUD.usfm", "\\id JUD\n\\c 1\n\\p\n\\v 1 Jude, a servant.\n");
        folder.write("Config.xml", R"xml(<?xml version="1.0" encoding="utf-8"?>
<app-definition type="QVT"><app-name>Fonts</app-name><compression enabled="false"/>
<font family="Named"><filename format="truetype">)xml" +
                                       name + R"xml(</filename></font>
<books id="C01"><book-collection-name>Fonts</book-collection-name>
<styles-info><language-code value="eng"/></styles-info>
<book id="JUD"><name>Jude</name><filename>JUD.usfm</filename></book></books></app-definition>
)xml");
    }

    CommandRun run(CommandLine::Command command) const {
        CommandLine commandLine;
        commandLine.command = command;
        commandLine.assetsFolder = folder.path();
        if (command == CommandLine::Command::Page) {
            commandLine.book = "JUD";
            commandLine.chapter = "1";
        } else {
            commandLine.output = folder.path() / "book.epub";
        }
        std::ostringstream out;
        std::ostringstream err;
        const vellumry::log::Capture capture;
        const int exitCode = vellumry::cli::runCommand(commandLine, out, err);
        return {exitCode, out.str(), err.str(), capture.lines()};
    }

    // Every entry of the book the epub command makes, with its bytes.
    std::map<std::string, std::string> book() const {
        const CommandRun made = run(CommandLine::Command::Epub);
        EXPECT_EQ(made.exitCode, 0) << made.err;
        vellumry::ZipReader reader;
        EXPECT_TRUE(reader.open(folder.path() / "book.epub")) << reader.getErrorMessage();
        std::map<std::string, std::string> entries;
        for (const std::string& entry : reader.getEntryNames()) {
            entries[entry] = reader.read(entry).value_or("");
        }
        return entries;
    }
};

bool holds(const std::map<std::string, std::string>& book, const std::string& bytes) {
    return std::any_of(book.begin(), book.end(), [&bytes](const auto& entry) { return entry.second == bytes; });
}

std::string tallFont() {
    return vellumry::test::resizedTestFont(16000, 200, 300);
}

const std::string kTallRefusal = "its lines are far taller than those of any text font";

} // namespace

// A font named as an address ("t%61ll.ttf", "tall.ttf?v=1", "tall.ttf#v1")
// is measured as the file "tall.ttf" that the page's engine loads and the
// book carries, though a file of the name as written stands beside it: when
// tall.ttf is far taller than text, no page names the font and no book
// carries it; when it is a text font, the page names it and the book carries
// tall.ttf.
TEST(EditionFonts, aFontNamedAsAnAddressIsMeasuredAsTheFileThePageAndTheBookLoad) {
    const std::string plain = vellumry::test::plainTestFont();
    for (const std::string name : {"t%61ll.ttf", "tall.ttf?v=1", "tall.ttf#v1"}) {
        for (const bool tall : {true, false}) {
            SCOPED_TRACE(name + (tall ? " tall" : " plain"));
            FontEdition edition(name);
            edition.folder.write("tall.ttf", tall ? tallFont() : plain);
            edition.folder.write(name, tall ? plain : tallFont());

            const CommandRun page = edition.run(CommandLine::Command::Page);
            ASSERT_EQ(page.exitCode, 0) << page.err;
            const std::string warning = "Warning: font Named (" + name + ") refused, " + kTallRefusal;
            EXPECT_EQ(page.logged(warning), tall);
            EXPECT_EQ(page.out.find("url('" + name + "')") != std::string::npos, !tall);

            const std::map<std::string, std::string> book = edition.book();
            EXPECT_EQ(holds(book, plain), !tall);
            EXPECT_FALSE(holds(book, tallFont()));
        }
    }
}

// Every form of font, each under a name that says TrueType, is measured:
// one far larger than text is left out, one of text is kept. What is no
// font, or a font made to take the program's time, is left out too.
TEST(EditionFonts, everyFormOfFontIsMeasuredWhateverItsName) {
    using vellumry::test::FontTable;
    const std::vector<FontTable> plain = vellumry::test::fontTables(vellumry::test::plainTestFont());
    const std::vector<FontTable> tall = vellumry::test::fontTables(tallFont());
    const std::vector<FontTable> cff = vellumry::test::fontTables(
        vellumry::test::readFile(vellumry::test::dataPath("editions/varied/fonts/VellumTest-Bold.otf")));
    const std::vector<FontTable> metricsLast = vellumry::test::withTableLast(plain, "hmtx", 0);
    struct Case {
        const char* form;
        std::function<std::string()> bytes;
        std::string refusal;
    };
    const Case cases[] = {
        {"TrueType", [&] { return vellumry::test::sfntFont(plain); }, ""},
        {"tall TrueType", [&] { return vellumry::test::sfntFont(tall); }, kTallRefusal},
        {"OpenType", [&] { return vellumry::test::sfntFont(cff, "OTTO"); }, ""},
        {"collection",
         [&] {
             return vellumry::test::fontCollection({plain, plain});
         },
         ""},
        {"collection with a tall face",
         [&] {
             return vellumry::test::fontCollection({plain, tall});
         },
         kTallRefusal},
        {"WOFF", [&] { return vellumry::test::woffFont(plain); }, ""},
        {"tall WOFF", [&] { return vellumry::test::woffFont(tall); }, kTallRefusal},
        {"WOFF2", [&] { return vellumry::test::woff2Font(plain); }, ""},
        {"tall WOFF2", [&] { return vellumry::test::woff2Font(tall); }, kTallRefusal},
        {"WOFF2 collection with a tall face",
         [&] {
             return vellumry::test::woff2Collection({plain, tall});
         },
         kTallRefusal},
        {"a picture", [] { return vellumry::test::readFile(vellumry::test::dataPath("builder/docx/picture.png")); },
         "it is no TrueType, OpenType, WOFF or WOFF2 font"},
        {"WOFF naming its metrics as often as a directory can",
         [&] { return vellumry::test::woffFont(metricsLast, 0xFFFF - plain.size()); },
         "its table directory names a table twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        FontEdition edition("fonts/named.ttf");
        edition.folder.write("fonts/named.ttf", c.bytes());
        const CommandRun page = edition.run(CommandLine::Command::Page);
        ASSERT_EQ(page.exitCode, 0) << page.err;
        EXPECT_EQ(page.out.find("url('fonts/named.ttf')") == std::string::npos, !c.refusal.empty());
        if (!c.refusal.empty()) {
            EXPECT_TRUE(page.logged("Warning: font Named (fonts/named.ttf) refused, " + c.refusal)) << page.log.size();
        }
    }
}

// A font whose file cannot be read (a FIFO stands in its place) is left out
// with a warning, and the edition opens at once; a font without a file is
// kept, as there is nothing for a page to load.
TEST(EditionFonts, aFontFileThatCannotBeReadIsLeftOut) {
    FontEdition fifo("fonts/named.ttf");
    std::filesystem::create_directories(fifo.folder.path() / "fonts");
    ASSERT_EQ(mkfifo((fifo.folder.path() / "fonts/named.ttf").c_str(), 0600), 0);
    const CommandRun withFifo = fifo.run(CommandLine::Command::Page);
    ASSERT_EQ(withFifo.exitCode, 0) << withFifo.err;
    EXPECT_EQ(withFifo.out.find("url('fonts/named.ttf')"), std::string::npos);
    EXPECT_TRUE(std::any_of(withFifo.log.begin(), withFifo.log.end(), [](const std::string& line) {
        return line.starts_with("Warning: font Named (fonts/named.ttf) refused, its file cannot be read: ");
    }));

    const FontEdition missing("fonts/named.ttf");
    const CommandRun withoutFile = missing.run(CommandLine::Command::Page);
    ASSERT_EQ(withoutFile.exitCode, 0) << withoutFile.err;
    EXPECT_NE(withoutFile.out.find("url('fonts/named.ttf')"), std::string::npos);
}
