#include "common/writer/ALCXmlWriter.h"

#include "common/xml/ALCXmlHandler.h"
#include "common/xml/ALCXmlParser.h"

#include <sstream>

#include <gtest/gtest.h>

namespace {

TEST(ALCXmlWriter, addLine_indentsTwoSpacesPerLevelWhileFormatted) {
    struct Case {
        bool formatted;
        int32_t level;
        std::string written;
    };
    const Case cases[] = {
        {true, 3, "      <x/>\r\n"},
        {true, 1, "  <x/>\r\n"},
        {true, 0, "<x/>\r\n"},
        {true, -1, "<x/>\r\n"},
        {false, 3, "<x/>\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.formatted ? " formatted" : " plain"));
        ALCXmlWriter writer;
        writer.setFormatted(c.formatted);
        writer.addLine(c.level, "<x/>");
        EXPECT_EQ(writer.getXmlAsString(), c.written);
    }
}

TEST(ALCXmlWriter, lines_endWithCrLfAndClearKeepsFormatting) {
    ALCXmlWriter writer;
    EXPECT_EQ(writer.getXmlAsString(), "");
    EXPECT_TRUE(writer.isFormatted());

    writer.addLine("<a>");
    writer.addLine("");
    writer.getXml() += "<!-- through the live builder -->";
    writer.addLine(1, "</a>");
    EXPECT_EQ(writer.getXmlAsString(), "<a>\r\n\r\n<!-- through the live builder -->  </a>\r\n");

    writer.setFormatted(false);
    writer.clear();
    EXPECT_EQ(writer.getXmlAsString(), "");
    EXPECT_FALSE(writer.isFormatted());

    writer.init();
    EXPECT_TRUE(writer.isFormatted());
}

TEST(ALCXmlWriter, helpers_escapeForXmlAndSpellBooleans) {
    EXPECT_EQ(ALCXmlWriter::encodeForXml(R"(a & "b" 'c' <d>)"), "a &amp; &quot;b&quot; &apos;c&apos; &lt;d&gt;");
    // Typed text keeps an "&amp;" of its own; values keep their whitespace.
    EXPECT_EQ(ALCXmlWriter::encodeForXml("&amp; & \"<\t\n>"), "&amp;amp; &amp; &quot;&lt;\t\n&gt;");
    EXPECT_EQ(ALCXmlWriter::encodeAttributeForXml("&amp;\t\r\n'"), "&amp;amp;&#9;&#13;&#10;&apos;");
    EXPECT_EQ(ALCXmlWriter::booleanToString(true), "true");
    EXPECT_EQ(ALCXmlWriter::booleanToString(false), "false");
}

struct Note {
    std::string type;
    bool visible = false;
    std::string text;
    bool operator==(const Note&) const = default;
};

// Writes notes the way the core's own file writers do.
class NoteWriter : public ALCXmlWriter {
public:
    std::string write(const std::vector<Note>& notes) {
        clear();
        addLine(R"(<?xml version="1.0" encoding="UTF-8"?>)");
        addLine("<notes>");
        for (const Note& note : notes) {
            addLine(1, "<note type=\"" + encodeForXml(note.type) + "\" visible=\"" + booleanToString(note.visible) +
                           "\">");
            addLine(2, "<text>" + encodeForXml(note.text) + "</text>");
            addLine(1, "</note>");
        }
        addLine("</notes>");
        return getXmlAsString();
    }
};

class NoteHandler : public ALCXmlHandler {
public:
    explicit NoteHandler(std::vector<Note>& notes) : mNotes(notes) {}

protected:
    void onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) override {
        if (name == "note") {
            mNotes.push_back({attributes.getValue("type").value_or("?"), attributes.getValue("visible") == "true", ""});
        }
    }
    void onEndElement(const std::string& name, const std::string& text) override {
        if (name == "text" && getParentTag() == "note") {
            mNotes.back().text = text;
        }
    }

private:
    std::vector<Note>& mNotes;
};

class NoteParser : public ALCXmlParser {
public:
    std::vector<Note> notes;

protected:
    std::unique_ptr<ALCXmlHandler> createHandler() override { return std::make_unique<NoteHandler>(notes); }
};

TEST(ALCXmlWriter, exactlyEncodedValues_readBackAsWritten) {
    const std::vector<std::string> values = {"&amp;", "&lt;b&gt; &#65; &", "tab\there", "line\nfeed\r\nand\rcr",
                                             "  ", "'\"'"};
    std::string xml = "<notes>";
    for (const std::string& value : values) {
        xml += "<note type=\"" + ALCXmlWriter::encodeAttributeForXml(value) + "\"><text>" +
               ALCXmlWriter::encodeAttributeForXml(value) + "</text></note>";
    }
    xml += "</notes>";

    NoteParser parser;
    parser.setInputStream(std::make_unique<std::istringstream>(xml));
    ASSERT_TRUE(parser.parse()) << parser.getErrorMessage().value_or("");
    ASSERT_EQ(parser.notes.size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(parser.notes[i].type, values[i]);
        EXPECT_EQ(parser.notes[i].text, values[i]);
    }
}

TEST(ALCXmlWriter, writtenDocument_readsBackEqual) {
    const std::vector<Note> notes = {
        {"highlight", true, "In the beginning"},
        {R"(a "quoted" & <odd> 'type')", false, R"(Tom & Jerry's "<b>" > x)"},
        {"unicode", true, "\xE1\xBC\x98\xCE\xBD \xE1\xBC\x80\xCF\x81\xCF\x87\xE1\xBF\x87 \xF0\x9F\x93\x96"},
        {"", false, "  blanks around  "},
        {"empty", true, ""},
    };
    NoteWriter writer;
    const std::string xml = writer.write(notes);

    NoteParser parser;
    parser.setInputStream(std::make_unique<std::istringstream>(xml));
    ASSERT_TRUE(parser.parse()) << parser.getErrorMessage().value_or("");
    EXPECT_EQ(parser.notes, notes);
    EXPECT_EQ(xml.substr(xml.size() - 10), "</notes>\r\n");
}

TEST(ALCXmlWriter, charactersXmlForbids_areReplacedSoTheDocumentReadsBack) {
    const std::string replacement = "\xEF\xBF\xBD";
    const std::vector<Note> notes = {
        {std::string("nul\0", 4), true, "bell\x07 escape\x1B end"},
        {"tab", false, "tab\tkept, non-characters \xEF\xBF\xBE\xEF\xBF\xBF, \xEF\xBF\xBD kept"},
    };
    NoteParser parser;
    parser.setInputStream(std::make_unique<std::istringstream>(NoteWriter().write(notes)));
    ASSERT_TRUE(parser.parse()) << parser.getErrorMessage().value_or("");
    const std::vector<Note> expected = {
        {"nul" + replacement, true, "bell" + replacement + " escape" + replacement + " end"},
        {"tab", false, "tab\tkept, non-characters " + replacement + replacement + ", " + replacement + " kept"},
    };
    EXPECT_EQ(parser.notes, expected);
}

} // namespace
