/*
 * Checks the page and element side of ALCBaseWriter for its three export types: how a page is
 * framed, which defaults a type brings, and how divs, spans and the security policy are written.
 * The writer holds the page in a buffer that startHtml empties and later calls fill. startDiv and
 * span return text, which reaches the page when addLine is given it. writePage runs a page through
 * the usual order of calls, and its result is compared as text for the app and parsed as XML for
 * each type.
 */
#include "common/config/font/ALCFonts.h"
#include "common/writer/ALCBaseWriter.h"

#include "common/config/ALCTranslationMappings.h"
#include "support/XmlRecorder.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Opens the settings that only subclasses see.
class ProbeWriter : public ALCBaseWriter {
public:
    using ALCBaseWriter::ALCBaseWriter;
    using ALCBaseWriter::getNbsp;
    using ALCBaseWriter::getPreviousDivStyle;
};

// A page in the usual order of calls, with a font face, divs, a span and
// links of several kinds in the body.
std::string writePage(ALCBaseWriter& writer) {
    ALCFonts fonts;
    ALCFont& font = fonts.add("Plain Serif");
    font.setFilename("plain.ttf");
    font.setFormat("truetype");

    // Has to come first, since it discards the page and the clips gathered so far.
    writer.startHtml();
    writer.startHead();
    writer.addMetaCharsetUtf8();
    writer.addMetaTurnOffZoom();
    writer.startStyle();
    // Writes straight into the page buffer, so the call has to stand between startStyle and
    // endStyle for the rules to land in the style block.
    ALCBaseWriter::writeFontsToCss(fonts, "fonts", false, writer.getHtmlStringBuilder());
    writer.endStyle();
    writer.endHead();
    writer.startBody("chapter");
    writer.addLine(writer.startDiv("p", "v1"));
    writer.addLine(writer.span("v", "1") + "In the beginning");
    writer.addLine(ALCBaseWriter::endDiv());
    // The links are made while the argument is evaluated; in the EPUB page this also records
    // song.mp3 as a clip.
    writer.addLine(writer.div("about", writer.processMarkdownLinks(
                                           "[Site](https://example.org/?a=1&b=2) [Song](song.mp3) ![Map](map.png)",
                                           "about-")));
    writer.endBody();
    writer.endHtml();
    return writer.getHtml();
}

} // namespace

// The lookup is exact: epub in small letters finds nothing. An unknown or empty name gives
// nullopt, so a caller has to check before use.
TEST(ExportType, textsAndLookups_useTheConstantNames) {
    const std::vector<ALCExportType> values = ALCExportType::values();
    ASSERT_EQ(values.size(), 3U);
    EXPECT_EQ(values[0], ALCExportType::APP);
    EXPECT_EQ(values[1], ALCExportType::EPUB);
    EXPECT_EQ(values[2], ALCExportType::HTML);
    for (const ALCExportType type : values) {
        EXPECT_EQ(ALCExportType::valueOf(type.getText()), type);
    }
    EXPECT_EQ(ALCExportType(ALCExportType::EPUB).getText(), "EPUB");
    EXPECT_EQ(ALCExportType::valueOf("epub"), std::nullopt);
    EXPECT_EQ(ALCExportType::valueOf(""), std::nullopt);
}

TEST(BaseWriter, exportTypeSettings_followTheTarget) {
    struct Case {
        ALCExportType type;
        const char* frame; // startHtml then endHtml
        const char* nbsp;
        bool stylesInHead;
        const char* illustrations;
    };
    // The name nbsp is an HTML entity that plain XML does not define, so the XHTML of an EPUB
    // needs the numeric form.
    const Case cases[] = {
        {ALCExportType::APP, "<html>\n</html>\n", "&nbsp;", true, "illustrations"},
        {ALCExportType::EPUB,
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\" "
         "xml:lang=\"en\" lang=\"en\">\n</html>\n",
         "&#160;", false, "../Images"},
        {ALCExportType::HTML, "<!DOCTYPE html>\n<html>\n</html>\n", "&nbsp;", false, "images"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type.getText()));
        ProbeWriter writer(c.type);
        writer.startHtml();
        writer.endHtml();
        EXPECT_EQ(writer.getHtml(), c.frame);
        EXPECT_EQ(writer.getNbsp(), c.nbsp);
        EXPECT_EQ(writer.isIncludeStylesInHead(), c.stylesInHead);
        EXPECT_EQ(writer.getIllustrationsFolderName(), c.illustrations);
        EXPECT_EQ(writer.isApp(), c.type == ALCExportType::APP);
        EXPECT_EQ(writer.isEpub(), c.type == ALCExportType::EPUB);

        // A later change of target takes the settings of the new one.
        writer.setExportType(ALCExportType::EPUB);
        EXPECT_FALSE(writer.isIncludeStylesInHead());
        EXPECT_EQ(writer.getNbsp(), "&#160;");
        // Changing the type has just turned the flag of an app writer from true to false, so a
        // choice of one's own has to be set after the type.
        writer.setStylesInHead(true);
        EXPECT_TRUE(writer.isIncludeStylesInHead());
    }
    EXPECT_EQ(ProbeWriter().getExportType(), ALCExportType::APP);
    EXPECT_EQ(ProbeWriter().getFontDir(), "");
}

TEST(BaseWriter, startHtmlTwice_keepsOnlyTheSecondPage) {
    ALCBaseWriter writer(ALCExportType::HTML);
    writer.startHtml();
    writer.addLine("<p>old</p>");
    // Discards the old paragraph together with the first frame; otherwise the page would carry two
    // html start tags.
    writer.startHtml();
    writer.endHtml();
    EXPECT_EQ(writer.getHtml(), "<!DOCTYPE html>\n<html>\n</html>\n");
}

TEST(BaseWriter, appPage_isWrittenLineByLineInTheUsualOrder) {
    ALCBaseWriter writer;
    // The empty line before the about block comes from div, which puts a line break in front of
    // its tag; startDiv returns its tag without one.
    EXPECT_EQ(writePage(writer),
              "<html>\n"
              "<head>\n"
              "<meta charset=\"utf-8\" />\n"
              "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1, maximum-scale=1.0, "
              "user-scalable=0\" />\n"
              "<style type=\"text/css\">\n"
              "@font-face {\n"
              "    font-family: Plain Serif;\n"
              "    src: url('fonts/plain.ttf')  format('truetype');\n"
              "}\n"
              "\n"
              "</style>\n"
              "</head>\n"
              "<body class=\"chapter\">\n"
              "<div class=\"p\" id=\"v1\">\n"
              "<span class=\"v\">1</span>In the beginning\n"
              "</div>\n"
              "\n"
              "<div class=\"about\">"
              "<a href=\"https://example.org/?a=1&amp;b=2\" class=\"web-link\" dir=\"ltr\"><span>Site</span></a> "
              "<a href=\"A-song.mp3\" class=\"audio-link\">Song</a> "
              "<div class=\"about-image-block\"><img class=\"about-image\" src=\"illustrations/map.png\"/></div>"
              "</div>\n"
              "</body>\n"
              "</html>\n");
}

TEST(BaseWriter, pageOfEveryTarget_readsAsWellFormedXml) {
    for (const ALCExportType type : ALCExportType::values()) {
        SCOPED_TRACE(std::string(type.getText()));
        ALCBaseWriter writer(type);
        // The page contains an address with an ampersand, and meta and img elements without end
        // tags, so one missing escape or closing slash makes the parse fail.
        const vellumry::test::XmlRead read = vellumry::test::readXml(writePage(writer));
        EXPECT_TRUE(read.ok) << read.error;
        ASSERT_FALSE(read.events.empty());
        // The XML declaration of the EPUB page and the doctype of the HTML page leave no event in
        // front, so the html tag comes first for each type.
        EXPECT_EQ(read.events.front().rfind("<html", 0), 0U) << read.events.front();
        EXPECT_EQ(read.events.back(), "end-document");
        EXPECT_EQ(read.events[read.events.size() - 2].rfind("html=", 0), 0U);
    }
}

TEST(BaseWriter, epubPage_carriesXhtmlNamespacesAndAudioClip) {
    ALCBaseWriter writer(ALCExportType::EPUB);
    const vellumry::test::XmlRead read = vellumry::test::readXml(writePage(writer));
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.events.front(), "<html xmlns=\"http://www.w3.org/1999/xhtml\" "
                                   "xmlns:epub=\"http://www.idpf.org/2007/ops\" xml:lang=\"en\" lang=\"en\">");
    // Text before a start tag is recorded in front of it ("text|<tag>").
    EXPECT_TRUE(std::any_of(read.events.begin(), read.events.end(), [](const std::string& event) {
        return event.ends_with("|<audio id=\"audio001\" src=\"audio/song.mp3\" preload=\"auto\">");
    }));
    EXPECT_EQ(writer.getAudioClipFilenames(), (std::vector<std::string>{"song.mp3"}));
}

TEST(BaseWriter, elements_areBuiltAsTextWithOptionalId) {
    struct Case {
        const char* label;
        // A plain function pointer is enough because the lambdas capture nothing; the loop hands
        // each a new writer.
        std::string (*build)(ProbeWriter&);
        const char* html;
        const char* previousDivStyle;
    };
    const Case cases[] = {
        {"div without id", [](ProbeWriter& w) { return w.div("verse", "", "x"); }, "\n<div class=\"verse\">x</div>",
         "verse"},
        {"div with blank id", [](ProbeWriter& w) { return w.div("verse", " ", "x"); },
         "\n<div class=\"verse\">x</div>", "verse"},
        {"div with id", [](ProbeWriter& w) { return w.div("verse", "first", "x"); },
         "\n<div class=\"verse\" id=\"first\">x</div>", "verse"},
        {"div of class and content", [](ProbeWriter& w) { return w.div("q", "<b>y</b>"); },
         "\n<div class=\"q\"><b>y</b></div>", "q"},
        {"start tag", [](ProbeWriter& w) { return w.startDiv("a"); }, "<div class=\"a\">", "a"},
        {"start tag with id", [](ProbeWriter& w) { return w.startDiv("a", "T1"); }, "<div class=\"a\" id=\"T1\">",
         "a"},
        {"start tag in builder",
         [](ProbeWriter& w) {
             // Starting from x shows that the text is added behind what is there. This form of
             // startDiv also begins with a line break, which the returned start tag lacks.
             std::string builder = "x";
             w.startDiv(builder, "a");
             ALCBaseWriter::endDiv(builder);
             return builder;
         },
         "x\n<div class=\"a\"></div>", "a"},
        {"span", [](ProbeWriter& w) { return w.span("v", "3"); }, "<span class=\"v\">3</span>", ""},
        {"span in builder",
         [](ProbeWriter&) {
             std::string builder = "x";
             ALCBaseWriter::addSpan(builder, "v", "3");
             return builder;
         },
         "x<span class=\"v\">3</span>", ""},
        {"attribute values escaped, content kept",
         [](ProbeWriter& w) { return w.div("a\" onclick=\"x", "<i>", "&amp; <b>"); },
         "\n<div class=\"a&quot; onclick=&quot;x\" id=\"&lt;i&gt;\">&amp; <b></div>", "a\" onclick=\"x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ProbeWriter writer;
        EXPECT_EQ(c.build(writer), c.html);
        // The style is remembered as it was passed in, before escaping: the last case keeps its
        // raw quotes here while the tag gets escaped ones. Spans leave it empty.
        EXPECT_EQ(writer.getPreviousDivStyle(), c.previousDivStyle);
        EXPECT_EQ(writer.getHtml(), "");
    }
}

TEST(BaseWriter, bodyWithClass_escapesTheClass) {
    ALCBaseWriter writer;
    writer.startBody("a\"b");
    writer.startBody();
    writer.endBody();
    EXPECT_EQ(writer.getHtml(), "<body class=\"a&quot;b\">\n<body>\n</body>\n");
}

TEST(BaseWriter, getStringBuilder_isEmptiedForEveryUser) {
    ALCBaseWriter writer;
    // The builder is lent to whoever asks, and asking again empties it. Text that is needed longer
    // has to be copied out first.
    writer.getStringBuilder() += "left over";
    EXPECT_EQ(writer.getStringBuilder(), "");
    const std::string span = writer.span("a", "b");
    EXPECT_EQ(writer.div("c", "d"), "\n<div class=\"c\">d</div>");
    EXPECT_EQ(span, "<span class=\"a\">b</span>");
}

TEST(BaseWriter, createPattern_usesUnicodeWordBoundariesOutsideTheApp) {
    // Unicode word boundaries keep "don't" one word; the default ones split
    // it at the apostrophe.
    EXPECT_TRUE(ALCBaseWriter(ALCExportType::APP).createPattern(R"(\bdon\b)").contains("don't"));
    EXPECT_FALSE(ALCBaseWriter(ALCExportType::EPUB).createPattern(R"(\bdon\b)").contains("don't"));
    EXPECT_FALSE(ALCBaseWriter(ALCExportType::HTML).createPattern(R"(\bdon\b)").contains("don't"));
}

TEST(BaseWriter, aPageTheEditionWroteGetsThePolicyFirstInItsHead) {
    // Built from contentSecurityPolicy, so a change of the policy needs no change here.
    const std::string meta = "<meta http-equiv=\"Content-Security-Policy\" content=\"" +
                             ALCBaseWriter::contentSecurityPolicy() + "\" />\n";
    // The tag goes right behind the opening head tag, because a policy in a meta element does not
    // cover what stands before it. Attributes of head are passed over, header is not mistaken for
    // head, and without a complete head tag the page stays as it is.
    const struct {
        std::string html;
        std::string expected;
    } cases[] = {
        {"<html><head><title>t</title></head></html>", "<html><head>" + meta + "<title>t</title></head></html>"},
        {"<head lang=\"en\">\n<title>t</title>", "<head lang=\"en\">" + meta + "\n<title>t</title>"},
        {"<header>h</header><head>", "<header>h</header><head>" + meta},
        {"<p>No head</p>", "<p>No head</p>"},
        {"<head", "<head"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.html);
        std::string html = c.html;
        ALCBaseWriter::insertContentSecurityPolicy(html);
        EXPECT_EQ(html, c.expected);
    }
}
