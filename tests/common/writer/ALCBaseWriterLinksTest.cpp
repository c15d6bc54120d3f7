/*
 * Checks how ALCBaseWriter turns markdown links into HTML and fonts into CSS rules. A link's
 * target decides its form: web, e-mail, telephone, picture, audio or plain link, an answer from
 * the subclass hook, or unchanged text when the target is refused. Audio links in an EPUB also add
 * to the writer's clip list, which startHtml empties. The font tests append to a string of the
 * caller and look in the captured log for what was refused. The last test compares the link pass
 * with a regular expression on random texts.
 */
#include "common/config/font/ALCFonts.h"
#include "common/writer/ALCBaseWriter.h"

#include "common/utils/Log.h"
#include "common/utils/Regex.h"
#include "support/FuzzInput.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Answers for targets written as "JHN:3:16" the way a scripture writer
// answers for references, and for nothing else.
class ReferenceWriter : public ALCBaseWriter {
public:
    using ALCBaseWriter::ALCBaseWriter;

protected:
    std::optional<std::string> getLinkHtmlFromMarkdownLink(std::string_view linkText,
                                                           std::string_view target) override {
        // Searching back from position 0 can match at the start only, so this is a prefix test:
        // JHN 3 passes as well as JHN:3:16. With nullopt the writer goes on with its own handling.
        if (target.rfind("JHN", 0) != 0) {
            return std::nullopt;
        }
        return "<a href=\"R-0\">" + std::string(linkText) + "</a>";
    }
};

// Each text comes out of the link pass as it went in.
void expectStaysText(std::initializer_list<const char*> texts) {
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // A new writer for each text keeps the state of one case out of the next.
        ALCBaseWriter writer(ALCExportType::HTML);
        EXPECT_EQ(writer.processMarkdownLinks(text, ""), text);
    }
}

} // namespace

// The target is cut at the first closing parenthesis, as the last case shows: it ends with evil(
// and the remaining parenthesis follows the link as text. A bare picture name gets the
// illustrations folder in front, while a name with a folder keeps its path. A web address stays a
// web link even if it ends in .mp3 or has a bang before it.
TEST(MarkdownLinks, eachKindOfTarget_becomesItsHtml) {
    struct Case {
        const char* label;
        const char* text;
        const char* html;
    };
    const Case cases[] = {
        {"no link", "Plain [text] and (more) $1", "Plain [text] and (more) $1"},
        {"web", "See [site](https://example.org).", R"(See <a href="https://example.org" class="web-link" dir="ltr"><span>site</span></a>.)"},
        {"web audio is a web link", "[a](HTTP://x.org/a.mp3)", R"(<a href="HTTP://x.org/a.mp3" class="web-link" dir="ltr"><span>a</span></a>)"},
        {"e-mail", "[us](mailto:a@b.org)", R"(<a href="mailto:a@b.org" class="email-link" dir="ltr"><span>us</span></a>)"},
        {"telephone in capitals", "[call](TEL:123)", R"(<a href="TEL:123" class="tel-link" dir="ltr"><span>call</span></a>)"},
        {"other target", "[x](y)", R"(<a href="y" class="link" dir="ltr"><span>x</span></a>)"},
        {"relative page", "[x](pages/a.html#top)", R"(<a href="pages/a.html#top" class="link" dir="ltr"><span>x</span></a>)"},
        {"picture", "![Map](map.png)",
         R"(<div class="image-block"><img class="image" src="illustrations/map.png"/></div>)"},
        {"picture in folder", "![Map](pics/map.png)",
         R"(<div class="image-block"><img class="image" src="pics/map.png"/></div>)"},
        {"bang before no picture", "![x](https://a.org)", R"(<a href="https://a.org" class="web-link" dir="ltr"><span>x</span></a>)"},
        {"picture without bang", "[Map](map.png)", R"(<a href="map.png" class="link" dir="ltr"><span>Map</span></a>)"},
        {"dollar and backslash kept", "[$1 \\1](y)", R"(<a href="y" class="link" dir="ltr"><span>$1 </span><span>\1</span></a>)"},
        {"link text is its words, without their markup", "[<b>x</b>](y)", R"(<a href="y" class="link" dir="ltr"><span>x</span></a>)"},
        {"shortest text and target", "[a](b) and [c](d)",
         R"(<a href="b" class="link" dir="ltr"><span>a</span></a> and <a href="d" class="link" dir="ltr"><span>c</span></a>)"},
        {"no match across a line break", "[a\n](b)", "[a\n](b)"},
        {"quote in target escaped", R"([x](a" onclick="evil()))",
         R"(<a href="a&quot; onclick=&quot;evil(" class="link" dir="ltr"><span>x</span></a>))"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ALCBaseWriter writer(ALCExportType::HTML);
        EXPECT_EQ(writer.processMarkdownLinks(c.text, ""), c.html);
    }
}

// A refused link keeps its whole source text, brackets and bang included. The scheme is judged the
// way a browser reads it, whatever its case and despite a leading blank or a tab inside, and an
// unknown one such as httpx is refused too.
TEST(MarkdownLinks, scriptAndUnknownSchemes_stayText) {
    expectStaysText({
        "[x](javascript:alert(1)",      // the target ends at the first ")"
        "[x](JavaScript:alert('a'))",   //
        "[x]( javascript:alert('a'))",  // a browser skips the blank
        "[x](java\tscript:alert('a'))", // and ignores the tab
        "[x](data:text/html;base64,PHNjcmlwdD4=)",
        "[x](vbscript:msgbox)",
        "![x](javascript:alert/a.png)",
        "[x](httpx:y)",
    });
    // A character reference in the target cannot spell a scheme: its "&" is escaped.
    ALCBaseWriter writer(ALCExportType::HTML);
    // An ampersand cannot stand in a scheme, so this target becomes a plain link and needs its own
    // assertion instead of expectStaysText.
    EXPECT_EQ(writer.processMarkdownLinks("[x](&#106;avascript:alert)", ""),
              R"(<a href="&amp;#106;avascript:alert" class="link" dir="ltr"><span>x</span></a>)");
}

// Percent escapes count as the dots they stand for: a/%2e%2e/%2E%2E/b.png enters one folder and
// goes up two, which ends above the start. A leading slash leaves the folder at once, and a double
// slash or backslash names another host.
TEST(MarkdownLinks, pathsOutOfTheEditionsFolder_stayText) {
    expectStaysText({
        "[x](../secret.html)",
        "![x](../../pictures/a.png)",
        "![x](illustrations/../../a.png)",
        "[x](/etc/passwd)",
        "![x](//example.com/a.png)",
        "[x](\\\\server\\share\\a.html)",
        "![x](a/%2e%2e/%2E%2E/b.png)",
    });
    // Paths inside stay links and pictures; the hook still answers for its own.
    ReferenceWriter writer(ALCExportType::HTML);
    EXPECT_EQ(writer.processMarkdownLinks("[a](notes/a.html) ![b](maps/b.png) [c](JHN 3) [d](../x)", ""),
              R"(<a href="notes/a.html" class="link" dir="ltr"><span>a</span></a> )"
              R"(<div class="image-block"><img class="image" src="maps/b.png"/></div> <a href="R-0">c</a> [d](../x))");
}

// The target JHN:3:16 reads like a scheme, yet the hook's answer is used. For y and the web
// address the hook returns nullopt, and the writer's own links come out in their usual form.
TEST(MarkdownLinks, hook_answersForOtherTargetsBeforeThePlainLink) {
    ReferenceWriter writer;
    EXPECT_EQ(writer.processMarkdownLinks("[John 3:16](JHN:3:16) [x](y) [w](https://a.org)", ""),
              R"(<a href="R-0">John 3:16</a> <a href="y" class="link" dir="ltr"><span>x</span></a> )"
              R"(<a href="https://a.org" class="web-link" dir="ltr"><span>w</span></a>)");
}

TEST(MarkdownLinks, classPrefix_namesTheImageBlockClasses) {
    ALCBaseWriter writer;
    // Both class names take the prefix. The extension is recognised in capitals, and the file name
    // keeps them.
    EXPECT_EQ(writer.processMarkdownLinks("![Map](map.JPG)", "intro-"),
              R"(<div class="intro-image-block"><img class="intro-image" src="illustrations/map.JPG"/></div>)");
}

TEST(MarkdownLinks, audioLinks_outsideTheApp_becomeNumberedClips) {
    ALCBaseWriter writer(ALCExportType::EPUB);
    writer.startHtml();
    EXPECT_FALSE(writer.hasAudioClipFilenames());
    // Clips are numbered in order of appearance, and the id ties the audio element to the play
    // call in its link. The folder of the target gives way to audio/, while the list keeps the
    // bare name, so media/song.mp3 is recorded as song.mp3.
    EXPECT_EQ(writer.processMarkdownLinks("[Song](media/song.mp3) [Psalm](psalm.OGG)", ""),
              R"(<audio id="audio001" src="audio/song.mp3" preload="auto"></audio>)"
              R"(<a href="#" onClick="document.getElementById('audio001').play();" class="audio-link">Song</a> )"
              R"(<audio id="audio002" src="audio/psalm.OGG" preload="auto"></audio>)"
              R"(<a href="#" onClick="document.getElementById('audio002').play();" class="audio-link">Psalm</a>)");
    EXPECT_TRUE(writer.hasAudioClipFilenames());
    EXPECT_EQ(writer.getAudioClipFilenames(), (std::vector<std::string>{"song.mp3", "psalm.OGG"}));

    // A new page forgets the clips of the one before, so the list has to be read before startHtml
    // is called again.
    writer.startHtml();
    EXPECT_TRUE(writer.getAudioClipFilenames().empty());
    EXPECT_EQ(writer.processMarkdownLinks("[a](a.wav)", "").substr(0, 17), R"(<audio id="audio0)");
    EXPECT_EQ(writer.getAudioClipFilenames(), (std::vector<std::string>{"a.wav"}));
}

TEST(MarkdownLinks, audioLinksInTheApp_goToTheClipAddressWithoutFolder) {
    ALCBaseWriter writer;
    // In the app just the name behind the last slash or backslash is used, with A- in front. That
    // also removes the scheme: javascript:x/b.wav becomes A-b.wav. No clip is recorded, since no
    // audio element is written.
    EXPECT_EQ(writer.processMarkdownLinks("[Song](media\\song.mp3) [b](javascript:x/b.wav)", ""),
              R"(<a href="A-song.mp3" class="audio-link">Song</a> <a href="A-b.wav" class="audio-link">b</a>)");
    EXPECT_FALSE(writer.hasAudioClipFilenames());
}

TEST(MarkdownLinks, targetTests_readPrefixesAndExtensionsIgnoringCase) {
    struct Case {
        const char* target;
        bool web;
        bool email;
        bool tel;
        bool audio;
    };
    // A web address ending in .mp3 is no local file, and an extension counts only at the very end,
    // so dir.mp3/a is no audio.
    const Case cases[] = {
        {"https://a.org/x.mp3", true, false, false, false},
        {"HTTP://a.org", true, false, false, false},
        {"MailTo:a@b.org", false, true, false, false},
        {"Tel:+1", false, false, true, false},
        {"clips/a.MP3", false, false, false, true},
        {"a.ogg", false, false, false, true},
        {"a.wav", false, false, false, true},
        {"a.m4a", false, false, false, false},
        {"dir.mp3/a", false, false, false, false},
        {"", false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(ALCBaseWriter::isWebLink(c.target), c.web);
        EXPECT_EQ(ALCBaseWriter::isEmailLink(c.target), c.email);
        EXPECT_EQ(ALCBaseWriter::isTelephoneNumberLink(c.target), c.tel);
        EXPECT_EQ(ALCBaseWriter::isLocalAudioFile(c.target), c.audio);
    }
}

TEST(MarkdownLinks, pattern_isCompiledOnceAndKept) {
    ALCBaseWriter writer;
    // The address is compared, not the pattern text. It has to stay the same when the export type
    // changes, so a reference taken earlier remains usable.
    const vellumry::Regex* first = &writer.getMarkdownLinkPattern();
    writer.setExportType(ALCExportType::EPUB);
    EXPECT_EQ(&writer.getMarkdownLinkPattern(), first);
    EXPECT_TRUE(first->isValid());
}

TEST(FontFaces, writeFontsToCss_writesOneRulePerFontThenAnEmptyLine) {
    ALCFonts fonts;
    // serif is used again after the second add, so add must leave fonts handed out earlier where
    // they are.
    ALCFont& serif = fonts.add("Plain Serif");
    serif.setFilename("plain.ttf");
    serif.setFormat("truetype");
    // Of these three only font-weight reaches the rule. For Sans nothing is left, so its rule ends
    // after src.
    serif.setDeclarations("font-weight: bold; font-language: ENG; font-features: smcp=1;");
    ALCFont& sans = fonts.add("Sans");
    sans.setFilename("sans\\sans.woff2");
    sans.setDeclarations("font-features: liga=0;");

    struct Case {
        const char* fontDir;
        const char* css;
    };
    // A blank folder puts no slash in front of the file name, and a backslash inside the name is
    // written as a slash. The format part is left out when the font has none.
    const Case cases[] = {
        {"fonts",
         "@font-face {\n"
         "    font-family: Plain Serif;\n"
         "    src: url('fonts/plain.ttf')  format('truetype');\n"
         "    font-weight: bold; \n"
         "}\n"
         "@font-face {\n"
         "    font-family: Sans;\n"
         "    src: url('fonts/sans/sans.woff2');\n"
         "}\n"
         "\n"},
        {" ",
         "@font-face {\n"
         "    font-family: Plain Serif;\n"
         "    src: url('plain.ttf')  format('truetype');\n"
         "    font-weight: bold; \n"
         "}\n"
         "@font-face {\n"
         "    font-family: Sans;\n"
         "    src: url('sans/sans.woff2');\n"
         "}\n"
         "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fontDir);
        std::string css = "x\n";
        ALCBaseWriter::writeFontsToCss(fonts, c.fontDir, false, css);
        EXPECT_EQ(css, std::string("x\n") + c.css);
    }
    // The font keeps the declarations the rule leaves out.
    EXPECT_TRUE(serif.hasLanguage());
    EXPECT_TRUE(sans.hasSlatewickFeatures());

    // A WOFF font keeps its stored format name but gets the hint browsers know.
    ALCFonts woffFonts;
    ALCFont& woff = woffFonts.add("Web");
    woff.setFilename("web.woff");
    woff.setFormat("font-woff");
    std::string woffCss;
    ALCBaseWriter::writeFontsToCss(woffFonts, "fonts", false, woffCss);
    EXPECT_NE(woffCss.find("src: url('fonts/web.woff')  format('woff');"), std::string::npos) << woffCss;
    EXPECT_EQ(*woff.getFormat(), "font-woff");

    std::string none;
    // Without fonts the closing empty line is still written; with the flag set to true nothing is,
    // not even that line.
    ALCBaseWriter::writeFontsToCss(ALCFonts(), "fonts", false, none);
    EXPECT_EQ(none, "\n");
    std::string quillmere;
    ALCBaseWriter::writeFontsToCss(fonts, "fonts", true, quillmere);
    EXPECT_EQ(quillmere, "");
}

// A font whose family or file name would end its rule or the style block is
// left out with a log line; the others are written.
TEST(FontFaces, writeFontsToCss_refusesAFontThatIsNoCss) {
    const vellumry::log::Capture log;
    ALCFonts fonts;
    // Here the family would close the rule and the style block; in the next font the file name
    // would close the url. Either one refuses the whole font, and the log names it by its file.
    fonts.add("X; } </style><script>alert(1)</script>").setFilename("x.ttf");
    fonts.add("Y").setFilename("y.ttf'); } body { background: url('z");
    fonts.add("Plain").setFilename("plain.ttf");
    std::string css;
    ALCBaseWriter::writeFontsToCss(fonts, "", false, css);
    EXPECT_EQ(css, "@font-face {\n    font-family: Plain;\n    src: url('plain.ttf');\n}\n\n");
    EXPECT_TRUE(log.contains("Font refused, its family or file name is no CSS text: x.ttf"));
    EXPECT_TRUE(log.contains("Font refused, its family or file name is no CSS text: y.ttf"));
}

// A page loads fonts from the edition's own files: a font whose file is
// elsewhere is left out, and so is a declaration of a font that names one.
TEST(FontFaces, writeFontsToCss_loadsOnlyTheEditionsFiles) {
    const vellumry::log::Capture log;
    ALCFonts fonts;
    // A refused file drops the whole font, whereas a refused src declaration is dropped alone:
    // Declared still gets its own file and its weight.
    fonts.add("Web").setFilename("https://x.example/web.ttf");
    fonts.add("Up").setFilename("../../up.ttf");
    ALCFont& declared = fonts.add("Declared");
    declared.setFilename("declared.ttf");
    declared.addOrModifyDeclaration("src", "url(https://x.example/declared.ttf)");
    declared.addOrModifyDeclaration("font-weight", "bold");
    std::string css;
    ALCBaseWriter::writeFontsToCss(fonts, "fonts", false, css);
    EXPECT_EQ(css, "@font-face {\n    font-family: Declared;\n    src: url('fonts/declared.ttf');\n"
                   "    font-weight: bold; \n}\n\n");
    EXPECT_TRUE(log.contains("Font refused, its file is not one of the edition's: https://x.example/web.ttf"));
    EXPECT_TRUE(log.contains("Font refused, its file is not one of the edition's: ../../up.ttf"));
    EXPECT_TRUE(log.contains("Style declaration refused, it loads a file from outside the edition: src"));
}

namespace {

// Shows every markdown link as "{text|target}".
class EchoWriter : public ALCBaseWriter {
public:
    using ALCBaseWriter::ALCBaseWriter;

protected:
    // Answering for every target keeps the writer's own link rules out of the result, so what was
    // found can be compared as plain text and target. The bang is matched but not shown.
    std::optional<std::string> getLinkHtmlFromMarkdownLink(std::string_view linkText,
                                                           std::string_view target) override {
        return "{" + std::string(linkText) + "|" + std::string(target) + "}";
    }
};

} // namespace

TEST(MarkdownLinks, linksFoundInOnePass_areThoseOfTheLinkPattern) {
    // What the pattern "(!?)\[(.*?)\]\((.*?)\)" finds, checked on random
    // texts of brackets, parentheses and line ends.
    const vellumry::Regex pattern(R"((!?)\[(.*?)\]\((.*?)\))");
    vellumry::test::FuzzInput fuzz(15);
    EchoWriter writer;
    for (int i = 0; i < 3000; ++i) {
        // Line ends are in the alphabet because a dot does not match them, so a link must not run
        // across one.
        const std::string text = fuzz.randomText("[]()!a \n\r", 30);
        SCOPED_TRACE(text);
        const std::string expected = pattern.replaceAll(text, [](const vellumry::RegexMatch& match) {
            return "{" + std::string(match.group(2)) + "|" + std::string(match.group(3)) + "}";
        });
        ASSERT_EQ(writer.processMarkdownLinks(text, ""), expected);
    }
}
