#include "common/xml/XmlEscaping.h"

#include "support/XmlRecorder.h"

#include <gtest/gtest.h>

using vellumry::test::readXml;
namespace xml = vellumry::xml;

namespace {

const std::string kReplacement = "\xEF\xBF\xBD";

struct EscapeCase {
    std::string name;
    std::string text;
    std::string asText;
    std::string asAttribute;
    // What a reader gives back; the text itself when empty.
    std::string readBack;
};

// Texts a reader types or a publisher enters, with how each form writes them.
const EscapeCase kCases[] = {
    {"typed entity", "&amp;", "&amp;amp;", "&amp;amp;", ""},
    {"markup", "<b>x</b> & y", "&lt;b&gt;x&lt;/b&gt; &amp; y", "&lt;b&gt;x&lt;/b&gt; &amp; y", ""},
    {"both quotes", "\"a\" 'b'", "&quot;a&quot; &apos;b&apos;", "&quot;a&quot; &apos;b&apos;", ""},
    {"character reference spelled out", "&#65;", "&amp;#65;", "&amp;#65;", ""},
    {"white space", "a\tb\nc", "a\tb\nc", "a&#9;b&#10;c", ""},
    {"emoji and right-to-left mark", "\xF0\x9F\x93\x96 \xE2\x80\x8F\xD7\xA9", "\xF0\x9F\x93\x96 \xE2\x80\x8F\xD7\xA9",
     "\xF0\x9F\x93\x96 \xE2\x80\x8F\xD7\xA9", ""},
    {"control characters", std::string("a\0b\x07\x1B", 5), "a" + kReplacement + "b" + kReplacement + kReplacement,
     "a" + kReplacement + "b" + kReplacement + kReplacement, "a" + kReplacement + "b" + kReplacement + kReplacement},
    {"non-characters", "\xEF\xBF\xBE\xEF\xBF\xBF", kReplacement + kReplacement, kReplacement + kReplacement,
     kReplacement + kReplacement},
    {"ill-formed UTF-8",
     "a\xFF"
     "b\xC3",
     "a" + kReplacement + "b" + kReplacement, "a" + kReplacement + "b" + kReplacement,
     "a" + kReplacement + "b" + kReplacement},
    {"replacement character kept", kReplacement, kReplacement, kReplacement, ""},
    {"empty", "", "", "", ""},
};

TEST(XmlEscaping, eachFormEscapesExactlyOnce) {
    for (const EscapeCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(xml::escapeText(c.text), c.asText);
        EXPECT_EQ(xml::escapeAttributeValue(c.text), c.asAttribute);
    }
}

TEST(XmlEscaping, escapedTextsReadBackAsWritten) {
    for (const EscapeCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string expected = c.readBack.empty() ? c.text : c.readBack;
        const auto read =
            readXml("<a v=\"" + xml::escapeAttributeValue(c.text) + "\">" + xml::escapeText(c.text) + "</a>");
        ASSERT_TRUE(read.ok) << read.error;
        ASSERT_EQ(read.events.size(), 3U);
        EXPECT_EQ(read.events[0], "<a v=\"" + expected + "\">");
        EXPECT_EQ(read.events[1], "a='" + expected + "'");
    }
}

// An attribute value keeps a CR and a CR LF as they were; element text gives
// a CR LF back as a LF, as XML reads line ends.
TEST(XmlEscaping, lineEndsReadBackExactlyFromAnAttribute) {
    const auto read =
        readXml("<a v=\"" + xml::escapeAttributeValue("1\r\n2\r3") + "\">" + xml::escapeText("1\r\n2") + "</a>");
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.events[0], "<a v=\"1\r\n2\r3\">");
    EXPECT_EQ(read.events[1], "a='1\n2'");
}

// The edition's own text may spell an ampersand "&amp;" already: it stays one
// ampersand, while any other "&" (also that of "&lt;") is escaped.
TEST(XmlEscaping, ampEntitiesKeptForTheEditionsOwnText) {
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"a &amp; b & c &lt;", "a &amp; b &amp; c &amp;lt;"},
        {"&amp;amp;", "&amp;amp;"},
        {"&am", "&amp;am"},
        {"<\"x\">\x01", "&lt;&quot;x&quot;&gt;\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(xml::escapeTextKeepingAmpEntities(c.text), c.escaped);
    }
}

} // namespace
