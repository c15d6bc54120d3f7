#include "common/parser/ALCStringsParser.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/config/ALCTranslationMappings.h"
#include "common/utils/ALCStringUtils.h"
#include "support/TestData.h"
#include "support/TranslationEntries.h"

namespace {

using Lines = std::vector<std::string>;

constexpr const char* kOpener =
    "<table style='padding:0; border-spacing:0;'><tr><td valign='top'>&nbsp;&nbsp;&bull;&nbsp;</td><td>";
constexpr const char* kCloser = "</td></tr></table>";

void read(ALCTranslationMappings& mappings, const Lines& lines) {
    ALCStringsParser parser;
    parser.setMappings(mappings);
    parser.readFromLines(lines);
}

Lines fileLines(const std::string& name) {
    return ALCStringUtils::splitByNewLine(vellumry::test::readFile(vellumry::test::dataPath("strings/" + name)));
}

using vellumry::test::entriesOf;

Lines languagesOf(const ALCTranslationMappings& mappings) {
    Lines languages;
    for (const auto& language : mappings.getLanguages()) {
        languages.push_back(language.getLanguage() + "=" + language.getText());
    }
    return languages;
}

} // namespace

TEST(ALCStringsParser, annotatedFile_readsLanguagesStringsAndContinuations) {
    ALCTranslationMappings mappings;
    read(mappings, fileLines("annotated.txt"));

    EXPECT_EQ(languagesOf(mappings),
              (Lines{"en=English", "es=Espa\xC3\xB1ol", "de-CH=Schweizerdeutsch (\xC3\x84\xC3\x84)"}));
    EXPECT_EQ(entriesOf(mappings),
              (Lines{"Menu_About: en=About fr=\xC3\x80 propos",
                     std::string("About_Text: en=This app shows the text") + kOpener + "one " + kOpener + "two" +
                         kCloser + " fr=Texte",
                     "Path_Hint: en=Type C:\\users here"}));
}

TEST(ALCStringsParser, writtenFile_readsAndWritesBackTheSameLines) {
    const std::string text = vellumry::test::readFile(vellumry::test::dataPath("strings/written.txt"));
    ALCTranslationMappings mappings;
    read(mappings, ALCStringUtils::splitByNewLine(text));
    EXPECT_EQ(mappings.size(), 3U);

    std::string written;
    for (const auto& line : mappings.getLinesForWritingStringsToFile()) {
        written += line + "\n";
    }
    EXPECT_EQ(written, text);
}

TEST(ALCStringsParser, tableWrittenAndReadBack_keepsIdsAndTexts) {
    ALCTranslationMappings original;
    original.addLanguage("fr", "Fran\xC3\xA7" "ais");
    original.addOrModifyTranslation("en", "Menu_About", "About: this app");
    original.addOrModifyTranslation("fr", "Menu_About", "\xC3\x80 propos");
    original.addOrModifyTranslation("en", "Share_Via", "Share via\\n...");
    original.add("No_Texts");

    ALCTranslationMappings copy;
    read(copy, original.getLinesForWritingStringsToFile());
    EXPECT_EQ(entriesOf(copy), entriesOf(original));
    EXPECT_TRUE(copy.getLanguages().isEmpty()) << "the language list is not written";
}

TEST(ALCStringsParser, lines_areClassifiedInOrder) {
    struct Case {
        const char* name;
        Lines lines;
        Lines languages;
        Lines entries;
    };
    const Case cases[] = {
        {"no section line reads as languages", {"en: English", "$ Menu_About", "en: About"}, {"en=About"},
         {"Menu_About:"}},
        {"language codes are not trimmed", {"  en:  English  ", "x"}, {"  en=English"}, {}},
        {"one character before the colon continues",
         {"[Translations]", "$ A", "en: Start", "x: text"},
         {},
         {"A: en=Startx: text"}},
        {"a space before the colon continues",
         {"[Translations]", "$ A", "en: Start", "en text: more", "  en: About"},
         {},
         {"A: en=Starten text: more  en: About"}},
        {"any code without spaces is a language", {"[Translations]", "$ A", "Note: more"}, {}, {"A: Note=more"}},
        {"continuations join without separator",
         {"[Translations]", "$ A", "en: Start", "first", " second"},
         {},
         {"A: en=Startfirst second"}},
        {"a string line keeps the previous text current",
         {"[Translations]", "$ A", "en: Start", "$ B", "more"},
         {},
         {"A: en=Startmore", "B:"}},
        {"ids ignore case, a language's second text replaces the first",
         {"[Translations]", "$ menu_about", "en: About", "$ Menu_About", "en: Info"},
         {},
         {"menu_about: en=Info"}},
        {"lines before any string or text do nothing", {"[Translations]", "en: lost", "lost too"}, {}, {}},
        {"blank lines and comments are skipped",
         {"[Translations]", "$ A", "en: a", "   ", "", "#en: b"},
         {},
         {"A: en=a"}},
        {"section lines ignore the rest of the line",
         {"[Translations] for the app", "$ A", "en: a", "[Languages]:", "fr: French"},
         {"fr=French"},
         {"A: en=a"}},
        {"a second name replaces the first", {"es: Spanish", "es: Espa\\u00F1ol"}, {"es=Espa\xC3\xB1ol"}, {}},
        // Hexadecimal digits run on: "\u00E7a" is one character.
        {"codes take every hexadecimal digit", {"fr: Fran\\u00E7ais"}, {"fr=Fran\xE0\xB9\xBAis"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ALCTranslationMappings mappings;
        read(mappings, c.lines);
        EXPECT_EQ(languagesOf(mappings), c.languages);
        EXPECT_EQ(entriesOf(mappings), c.entries);
    }
}

TEST(ALCStringsParser, textsAndNames_convertCharacterCodes_continuationsDoNot) {
    struct Case {
        const char* line;
        const char* text;
    };
    const Case cases[] = {
        {"en: x\\u0042y U+0044", "xBy D"},
        {"en: \\\\u0042", "\\u0042"},
        {"en: \\u", "u"},
        {"en:   padded  ", "padded"},
        {"en: a\\nb", "a\\nb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ALCTranslationMappings mappings;
        read(mappings, {"[Translations]", "$ A", c.line});
        EXPECT_EQ(mappings.getTranslatedString("A", "en"), c.text);
    }
    ALCTranslationMappings mappings;
    read(mappings, {"[Translations]", "$ A", "en: a", "\\u0042 U+0043"});
    EXPECT_EQ(mappings.getTranslatedString("A", "en"), "a\\u0042 U+0043");
}

TEST(ALCStringsParser, readingAddsToTheTable_andNeedsOne) {
    ALCTranslationMappings mappings;
    mappings.addOrModifyTranslation("en", "Menu_About", "About");
    read(mappings, {"[Translations]", "$ Menu_About", "fr: \xC3\x80 propos", "$ Menu_Home", "en: Home"});
    EXPECT_EQ(entriesOf(mappings), (Lines{"Menu_About: en=About fr=\xC3\x80 propos", "Menu_Home: en=Home"}));

    ALCStringsParser withoutTable;
    EXPECT_EQ(withoutTable.getMappings(), nullptr);
    withoutTable.readFromLines({"[Translations]", "$ A", "en: a"});
}
