#include "PageTestLibrary.h"

#include "scripture/audio/ALSAudioInfo.h"
#include "scripture/audio/ALSTiming.h"
#include "scripture/library/ALSGlossary.h"

#include <string>

#include <gtest/gtest.h>

using vellumry::test::between;
using vellumry::test::PageTestLibrary;

namespace {

// The head script block of the chapter's exported web page.
std::string exportedScript(PageTestLibrary& pages, ALSBook& book, int32_t chapter) {
    ALSDisplayWriter writer(pages.library(), ALCExportType::HTML);
    const std::string page = writer.getHtmlForChapter(&pages.collection(), &book, book.getChapter(chapter));
    return between(page, "<script type=\"text/javascript\">\n", "</script>");
}

constexpr std::string_view kNotes = R"(\id TST
\mt1 Test Book
\c 1
\p
\v 1 In the beginning\f + \fr 1:1 \ft A "quoted" note </script>\f* was the Word.\x - \xo 1:1 \xt John 1:1\x*
\v 2 He was.
)";

} // namespace

TEST(ALSDisplayWriterScripts, secondsHaveAtMostTwoDecimalsAndAPointWhateverTheLocale) {
    const std::pair<int32_t, const char*> cases[] = {
        {1500, "1.5"},  {1234, "1.23"}, {2000, "2"}, {0, "0"},  {10, "0.01"},
        {1235, "1.24"}, {1225, "1.22"}, {999, "1"},  {-1, "0"}, {-1500, "-1.5"},
    };
    for (const auto& [milliseconds, text] : cases) {
        EXPECT_EQ(ALSDisplayWriter::formatSeconds(milliseconds), text) << milliseconds;
    }
}

TEST(ALSDisplayWriterScripts, applicationPagesCarryTheFadeFunctionAndEbooksNothing) {
    PageTestLibrary pages;
    ALSBook& book = pages.addBook("TST", kNotes);
    const std::string appScript = between(pages.page(book, 1), "<script type=\"text/javascript\">\n", "</script>");
    EXPECT_TRUE(appScript.starts_with("\nfunction fade(element, startcolor, endcolor, finalcolor, time_elapsed) {\n"));

    ALSDisplayWriter epub(pages.library(), ALCExportType::EPUB);
    std::string script;
    epub.writeJavaScript(script, &pages.collection(), &book, book.getChapter(1));
    EXPECT_EQ(script, "\n<script type=\"text/javascript\">\n\n\n</script>\n");
}

TEST(ALSDisplayWriterScripts, exportedPageCarriesItsNoteTextsEscapedForTheScript) {
    PageTestLibrary pages;
    ALSBook& book = pages.addBook("TST", kNotes);
    const std::string script = exportedScript(pages, book, 1);

    EXPECT_NE(script.find("\n// Footnotes and Cross-references\nvar footnotes = {\n    \"F-0\": \""), std::string::npos)
        << script;
    // Quotes escaped, and no note text can end the script element.
    EXPECT_NE(script.find(R"(A \"quoted\" note &lt;/script><\/span>)"), std::string::npos) << script;
    EXPECT_EQ(script.find("</script"), std::string::npos);
    EXPECT_NE(script.find("\"\n};\n\ninitFootnotes(footnotes);\n\n"), std::string::npos) << script;
    EXPECT_EQ(script.find("var glossary"), std::string::npos);
    // One line per item.
    EXPECT_EQ(between(script, "var footnotes = {\n", "};").find('\n'),
              between(script, "var footnotes = {\n", "};").size() - 1);
}

TEST(ALSDisplayWriterScripts, chapterWithOnlyGlossaryWordsGetsNoNoteScript) {
    PageTestLibrary pages;
    ALSBook& book = pages.addBook("TST", R"(\id TST
\c 1
\p
\v 1 Full of \w grace\w*.
)");
    ALSGlossaryEntry& entry = pages.collection().getGlossary().addEntry("grace");
    entry.getElements().add(ALSElement("p", "", "Favour not earned."));
    const std::string script = exportedScript(pages, book, 1);
    EXPECT_EQ(script.find("Footnotes"), std::string::npos) << script;
    EXPECT_NE(script.find("$(document).ready(function() {\n});\n"), std::string::npos) << script;
}

TEST(ALSDisplayWriterScripts, chapterListGivesRunsOfChaptersAndTheBaseOfThePageNames) {
    PageTestLibrary pages;
    pages.addBook("MAT", "\\id MAT\n\\c 1\n\\p\n\\v 1 One.\n");
    ALSBook& mark = pages.addBook("MRK", R"(\id MRK
\ip An introduction.
\c 1
\p
\v 1 One.
\c 2
\p
\v 1 Two.
\c 3
\p
\v 1 Three.
\c 5
\p
\v 1 Five.
\c 6
\p
\v 1 Six.
)");
    struct Case {
        const char* abbreviation;
        const char* base;
    };
    // The edition's abbreviation goes into the script as a string literal.
    for (const Case c : {Case{"", "\"02-MRK-\""}, Case{"WEB", "\"WEB-02-MRK-\""},
                         Case{"W\"; alert(1); \"", "\"W\\\"; alert(1); \\\"-02-MRK-\""}}) {
        SCOPED_TRACE(c.abbreviation);
        pages.collection().setAbbrev(c.abbreviation);
        const std::string script = exportedScript(pages, mark, 1);
        EXPECT_NE(script.find("\n// Chapters\nvar chapters = [ { start: 1, end: 3 }, { start: 5, end: 6 }];\n"
                              "var hasIntro = true;\nvar baseRef  = " +
                              std::string(c.base) + ";\n"),
                  std::string::npos)
            << script;
    }
}

TEST(ALSDisplayWriterScripts, audioTimingsBecomeTheTimingListAndAZeroLengthTimingLastsTenSeconds) {
    PageTestLibrary pages;
    ALSBook& book = pages.addBook("TST", kNotes);
    ALSAudioInfo& audio = book.addAudio(1);
    audio.addAudioFile("TST-001.mp3");
    ALSTimings& timings = audio.getTimings();
    ALSTiming& first = timings.add(0, 1500);
    first.setVerse("1");
    first.setLevel(ALSTimingLevel::VERSE_LEVEL);
    ALSTiming& second = timings.add(1500, 1500);
    // A label is the edition's text: it goes into the script as a string literal.
    second.setVerse("2\"");
    second.setLevel(ALSTimingLevel::VERSE_LEVEL);
    book.getChapter(1)->setAudioInfo(book.getAudioForChapter(1));

    const std::string script = exportedScript(pages, book, 1);
    EXPECT_NE(script.find("// Audio\n$(window).load(function() {\n\nvar pop = Popcorn(\"#audio\");\n\n"
                          "var timings = [\n"
                          "    { label: \"1\", start: 0, end: 1.25 },\n"
                          "    { label: \"2\\\"\", start: 1.5, end: 11.5 }\n"
                          "];\n\ninitAudioTimings(pop, timings);\n});\n"),
              std::string::npos)
        << script;
    // Not a picture book: no start and stop times.
    EXPECT_EQ(script.find("startTime"), std::string::npos);
}

// Times at and beyond the end of the 32-bit millisecond range (2,147,483.648 s)
// are held at its end when read, and written with their ten seconds without
// overflowing.
TEST(ALSDisplayWriterScripts, timingsAtTheEndOfTheRangeAreWrittenWithoutOverflow) {
    PageTestLibrary pages;
    ALSBook& book = pages.addBook("TST", kNotes);
    ALSAudioInfo& audio = book.addAudio(1);
    audio.addAudioFile("TST-001.mp3");
    ALSTimings& timings = audio.getTimings();
    timings.add(INT32_MAX - 100, INT32_MAX);
    timings.add("2147483.648", "2147483.648");
    timings.add("99999999999", "1e30");
    int verse = 0;
    for (ALSTiming& timing : timings) {
        timing.setVerse(std::to_string(++verse));
        timing.setLevel(ALSTimingLevel::VERSE_LEVEL);
    }
    book.getChapter(1)->setAudioInfo(book.getAudioForChapter(1));

    const std::string script = exportedScript(pages, book, 1);
    EXPECT_NE(script.find("var timings = [\n"
                          "    { label: \"1\", start: 2147483.55, end: 2147483.55 },\n"
                          "    { label: \"2\", start: 2147483.65, end: 2147493.65 },\n"
                          "    { label: \"3\", start: 2147483.65, end: 2147493.65 }\n"
                          "];"),
              std::string::npos)
        << script;
    EXPECT_EQ(ALSDisplayWriter::formatSeconds(INT64_MIN), "-9223372036854775.81");
}

TEST(ALSDisplayWriterScripts, pictureBookFromOneAudioFilePlaysOnlyItsPagesStretch) {
    PageTestLibrary pages;
    ALSBook& book = pages.addBook("TST", kNotes);
    book.setBookType(ALSBookType::PICTURE_STORY);
    book.setStoryBookAudioMode(ALSStoryBookAudioMode::SINGLE_FILE);
    ALSAudioInfo& audio = book.addAudio(1);
    audio.addAudioFile("story.mp3");
    // The verse of a picture book's timing is its page.
    const struct {
        int32_t start;
        int32_t end;
        const char* page;
    } stretches[] = {{0, 1000, "1"}, {1000, 2500, "1"}, {2500, 4000, "2"}};
    for (const auto& stretch : stretches) {
        ALSTiming& timing = audio.getTimings().add(stretch.start, stretch.end);
        timing.setVerse(stretch.page);
        timing.setLevel(ALSTimingLevel::VERSE_LEVEL);
    }

    const std::string script = exportedScript(pages, book, 1);
    EXPECT_NE(script.find("var timings = [\n"
                          "    { label: \"1\", start: 0, end: 0.75 },\n"
                          "    { label: \"1\", start: 1, end: 2.25 },\n"
                          "];\n"),
              std::string::npos)
        << script;
    EXPECT_NE(script.find("// Audio start and stop times\nvar startTime = 0;\nvar stopTime  = 2.25;\n"),
              std::string::npos)
        << script;
}
