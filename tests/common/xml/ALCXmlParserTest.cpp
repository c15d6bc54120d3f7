#include "common/xml/ALCXmlParser.h"

#include "support/TestData.h"
#include "support/XmlRecorder.h"

#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string_view>

#include <gtest/gtest.h>

using vellumry::test::readXml;

namespace {

struct ReadCase {
    const char* name;
    std::string xml;
    std::vector<std::string> events;
};

TEST(ALCXmlParser, parse_wellFormedDocument_reportsEventsInDocumentOrder) {
    const ReadCase cases[] = {
        {"root only", "<r>hi</r>", {"<r>", "r='hi'", "end-document"}},
        {"text around a child", "<a>x<b>y</b>z</a>", {"<a>", "x|<b>", "b='y'", "a='z'", "end-document"}},
        {"blanks kept", "<a>  w  </a>", {"<a>", "a='  w  '", "end-document"}},
        {"empty element", "<a><e/></a>", {"<a>", "<e>", "e=''", "a=''", "end-document"}},
        {"names as written, attributes in order",
         R"(<w:p xmlns:w="urn:w" w:val="1" b="&amp;&lt;"/>)",
         {R"(<w:p xmlns:w="urn:w" w:val="1" b="&<">)", "w:p=''", "end-document"}},
        {"references and CDATA",
         "<a>&lt;&#233;&#x1F600;<![CDATA[<b>&amp;]]></a>",
         {"<a>", "a='<\xC3\xA9\xF0\x9F\x98\x80<b>&amp;'", "end-document"}},
        {"line ends normalised", "<a>1\r\n2</a>", {"<a>", "a='1\n2'", "end-document"}},
        {"internal entity", R"(<!DOCTYPE a [<!ENTITY n "Noah">]><a>&n;</a>)", {"<a>", "a='Noah'", "end-document"}},
        {"byte-order mark", "\xEF\xBB\xBF<a>b</a>", {"<a>", "a='b'", "end-document"}},
        {"declared Latin-1 still read as UTF-8",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xC3\xA9</a>",
         {"<a>", "a='\xC3\xA9'", "end-document"}},
        {"declared UTF-16 still read as UTF-8",
         "<?xml version=\"1.0\" encoding=\"UTF-16\"?><a>b</a>",
         {"<a>", "a='b'", "end-document"}},
        {"ill-formed UTF-8 becomes U+FFFD", "<a>x\xFFy</a>", {"<a>", "a='x\xEF\xBF\xBDy'", "end-document"}},
        {"missing DTD", R"(<!DOCTYPE a SYSTEM "does-not-exist.dtd"><a>b</a>)", {"<a>", "a='b'", "end-document"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = readXml(c.xml);
        EXPECT_TRUE(read.ok) << read.error;
        EXPECT_EQ(read.events, c.events);
        EXPECT_TRUE(read.result);
    }
}

TEST(ALCXmlParser, parse_externalEntities_readAsEmptyAndAreNeverOpened) {
    const vellumry::test::TemporaryFolder folder;
    const auto secret = folder.write("secret.txt", "SECRET");
    const auto dtd = folder.write("entities.dtd", "<!ENTITY e \"FROM-DTD\">");
    const std::string cases[] = {
        "<!DOCTYPE a [<!ENTITY e SYSTEM \"file://" + secret.string() + "\">]><a>[&e;]</a>",
        "<!DOCTYPE a [<!ENTITY e SYSTEM \"" + secret.string() + "\">]><a>[&e;]</a>",
        "<!DOCTYPE a SYSTEM \"" + dtd.string() + "\"><a>[&e;]</a>",
        "<!DOCTYPE a [<!ENTITY % p SYSTEM \"" + dtd.string() + "\"> %p;]><a>[&e;]</a>",
    };
    for (const auto& xml : cases) {
        SCOPED_TRACE(xml);
        const auto read = readXml(xml);
        EXPECT_TRUE(read.ok) << read.error;
        EXPECT_EQ(read.events, (std::vector<std::string>{"<a>", "a='[]'", "end-document"}));
    }
}

std::string entityBomb() {
    std::string xml = "<!DOCTYPE bomb [<!ENTITY l0 \"lollollollollollollollollollol\">";
    for (int level = 1; level <= 9; ++level) {
        xml += "<!ENTITY l" + std::to_string(level) + " \"";
        for (int i = 0; i < 10; ++i) {
            xml += "&l" + std::to_string(level - 1) + ";";
        }
        xml += "\">";
    }
    return xml + "]><bomb>&l9;</bomb>";
}

TEST(ALCXmlParser, parse_brokenDocument_failsWithLineColumnAndMessage) {
    struct Case {
        const char* name;
        std::string xml;
        std::string error;
    };
    const std::string bomb = entityBomb();
    const Case cases[] = {
        {"mismatched tag", "<a>\n  <b></a>", "Line 2 Column 8: mismatched tag"},
        {"undefined entity", "<a>\xC3\xA9&nope;</a>", "Line 1 Column 5: undefined entity"},
        {"truncated", "<a><b>", "Line 1 Column 7: no element found"},
        {"empty input", "", "Line 1 Column 1: no element found"},
        {"second root", "<a/><b/>", "Line 1 Column 5: junk after document element"},
        {"control character", "<a>\x01</a>", "Line 1 Column 4: not well-formed (invalid token)"},
        {"duplicate attribute", "<a b='1' b='2'/>", "Line 1 Column 10: duplicate attribute"},
        {"entity expansion bomb", bomb,
         "Line 1 Column " + std::to_string(bomb.find("&l9;") + 1) +
             ": limit on input amplification factor (from DTD and entities) breached"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = readXml(c.xml);
        EXPECT_FALSE(read.ok);
        EXPECT_EQ(read.error, c.error);
        // The result holds the same place and reason as numbers and text.
        EXPECT_EQ(read.result.status, vellumry::Result::Status::FAILED);
        EXPECT_EQ(ALCXmlParser::getErrorMessage({static_cast<int64_t>(read.result.line),
                                                 static_cast<int64_t>(read.result.column), read.result.message}),
                  c.error);
    }
}

TEST(ALCXmlParser, parse_brokenDocument_keepsEventsBeforeTheFault) {
    const auto read = readXml("<a><b>1</b><c></a>");
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.events, (std::vector<std::string>{"<a>", "<b>", "b='1'", "<c>"}));
}

// Fails at the start of an element named "fail", or at the end of the
// document when the root is named "fail-at-end": by asking the reader to stop
// as handlers do, or by throwing as nothing should. An element named "enough"
// ends the reading early without a failure.
class FailingHandler : public vellumry::test::RecordingXmlHandler {
public:
    FailingHandler(std::vector<std::string>& events, bool asksToStop)
        : RecordingXmlHandler(events), mAsksToStop(asksToStop) {}

    void endDocument() override {
        if (mRoot == "fail-at-end") {
            raise();
            return;
        }
        RecordingXmlHandler::endDocument();
    }

protected:
    void onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) override {
        if (mRoot.empty()) {
            mRoot = name;
        }
        if (name == "fail") {
            raise();
            return;
        }
        if (name == "enough") {
            finishEarly();
            return;
        }
        RecordingXmlHandler::onStartElement(name, attributes);
    }

private:
    void raise() {
        if (mAsksToStop) {
            fail("Not a number: x");
            fail("a second reason is not kept");
            return;
        }
        throw 42;
    }

    bool mAsksToStop;
    std::string mRoot;
};

class FailingParser : public vellumry::test::RecordingXmlParser {
public:
    explicit FailingParser(bool asksToStop) : mAsksToStop(asksToStop) {}

protected:
    std::unique_ptr<ALCXmlHandler> createHandler() override {
        return std::make_unique<FailingHandler>(events, mAsksToStop);
    }

private:
    bool mAsksToStop;
};

TEST(ALCXmlParser, parse_handlerError_endsReadingWithTheErrorsOwnMessage) {
    struct Case {
        const char* xml;
        bool asksToStop;
        std::string error;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"<a><b/><fail/><c/></a>", true, "Not a number: x", {"<a>", "<b>", "b=''"}},
        // Even a stop in the last block of input ends the reading.
        {"<a><fail/></a>", true, "Not a number: x", {"<a>"}},
        {"<fail-at-end><b/></fail-at-end>",
         true,
         "Not a number: x",
         {"<fail-at-end>", "<b>", "b=''", "fail-at-end=''"}},
        // An exception, which no handler should throw, still never crosses the reader.
        {"<a><fail>t</fail></a>", false, "Unknown error in the XML element handler", {"<a>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        FailingParser parser(c.asksToStop);
        parser.setInputStream(std::make_unique<std::istringstream>(c.xml));
        EXPECT_FALSE(parser.parse());
        EXPECT_EQ(parser.getErrorMessage(), c.error);
        EXPECT_EQ(parser.getResult().message, c.error);
        EXPECT_EQ(parser.getResult().line, 0U);
        EXPECT_FALSE(parser.getResult());
        EXPECT_EQ(parser.events, c.events);
    }
}

TEST(ALCXmlParser, parse_handlerFinishingEarly_succeedsWithoutTheRest) {
    // The rest is not read, not even the broken part, and the document's end is not delivered.
    FailingParser parser(true);
    parser.setInputStream(std::make_unique<std::istringstream>("<a><b/><enough/><c/><broken</a>"));
    EXPECT_TRUE(parser.parse());
    EXPECT_TRUE(parser.getResult().isOk());
    EXPECT_EQ(parser.events, (std::vector<std::string>{"<a>", "<b>", "b=''"}));
}

TEST(ALCXmlParser, getErrorMessage_writesOnlyTheKnownPartsOfThePosition) {
    struct Case {
        int64_t line;
        int64_t column;
        std::string text;
    };
    const Case cases[] = {
        {12, 7, "Line 12 Column 7: broken"},
        {4, -1, "Line 4 : broken"},
        {-1, 3, "Column 3: broken"},
        {-1, -1, "broken"},
        {0, 0, "Line 0 Column 0: broken"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ALCXmlParser::getErrorMessage(vellumry::XmlParseError{c.line, c.column, "broken"}), c.text);
    }
}

TEST(ALCXmlParser, getErrorMessage_keepsLastFailureUntilAnotherFailure) {
    vellumry::test::RecordingXmlParser parser;
    EXPECT_EQ(parser.getErrorMessage(), std::nullopt);

    EXPECT_FALSE(parser.parse());
    EXPECT_EQ(parser.getErrorMessage(), "No XML input to read");

    parser.setInputStream(std::make_unique<std::istringstream>("<a/>"));
    EXPECT_TRUE(parser.parse());
    EXPECT_EQ(parser.getErrorMessage(), "No XML input to read");

    parser.setInputStream(std::make_unique<std::istringstream>("<a>"));
    EXPECT_FALSE(parser.parse());
    EXPECT_EQ(parser.getErrorMessage(), "Line 1 Column 4: no element found");
}

// Hands out its text, then fails as a broken device would.
class FailingBuffer : public std::streambuf {
public:
    explicit FailingBuffer(std::string text) : mText(std::move(text)) {
        setg(mText.data(), mText.data(), mText.data() + mText.size());
    }

protected:
    int_type underflow() override { throw std::runtime_error("device gone"); }

private:
    std::string mText;
};

class FailingStream : public std::istream {
public:
    explicit FailingStream(std::string text) : std::istream(nullptr), mBuffer(std::move(text)) { rdbuf(&mBuffer); }

private:
    FailingBuffer mBuffer;
};

TEST(ALCXmlParser, parse_unreadableStream_failsWithoutPosition) {
    vellumry::test::RecordingXmlParser parser;
    parser.setInputStream(std::make_unique<FailingStream>("<a><b>"));
    EXPECT_FALSE(parser.parse());
    EXPECT_EQ(parser.getErrorMessage(), "Could not read the XML input");
}

TEST(ALCXmlParser, parse_charactersAcrossReadBlocks_arriveWhole) {
    // The reader takes the stream in blocks of 64 KiB; the padding moves each
    // multi-byte character across a block boundary in turn.
    const std::string characters[] = {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"};
    for (const auto& character : characters) {
        for (std::size_t padding = 0; padding < 4; ++padding) {
            SCOPED_TRACE(character + " after " + std::to_string(padding));
            std::string text(padding, 'x');
            while (text.size() < 70 * 1024) {
                text += character;
            }
            const auto read = readXml("<a>" + text + "</a>");
            ASSERT_TRUE(read.ok) << read.error;
            ASSERT_EQ(read.events.size(), 3U);
            EXPECT_TRUE(read.events[1] == "a='" + text + "'");
        }
    }
}

// Records what the reader tells it left out of the text, and where.
class LeftOutHandler : public ALCXmlHandler {
public:
    explicit LeftOutHandler(std::vector<std::string>& told) : mTold(told) {}

    void onExternalEntityNotRead(std::string_view systemId) override {
        mTold.push_back("external " + std::string(systemId) + " at " + std::to_string(getLineNumber()));
    }
    void onUndeclaredEntitySkipped(std::string_view name) override {
        mTold.push_back("skipped " + std::string(name) + " at " + std::to_string(getLineNumber()));
    }
    void onInvalidUtf8(int64_t line) override { mTold.push_back("not UTF-8 at " + std::to_string(line)); }

protected:
    void onStartElement(const std::string&, const vellumry::XmlAttributes&) override {}
    void onEndElement(const std::string&, const std::string&) override {}

private:
    std::vector<std::string>& mTold;
};

class LeftOutParser : public ALCXmlParser {
public:
    std::vector<std::string> told;

protected:
    std::unique_ptr<ALCXmlHandler> createHandler() override { return std::make_unique<LeftOutHandler>(told); }
};

// Lines are counted as the reader counts them (CR LF, CR and LF each end
// one), also where a block of input ends between CR and LF.
TEST(ALCXmlParser, parse_whatTheReaderLeavesOut_isToldWithItsLine) {
    const std::size_t blockSize = 64 * 1024;
    std::string straddling = "<a>";
    straddling.append(blockSize - 1 - straddling.size(), 'x');
    straddling += "\r\n\xFF</a>";
    std::string manyLines = "<a>";
    for (int i = 0; i < 40000; ++i) {
        manyLines += "line\n";
    }
    manyLines += "\xFF</a>";
    const ReadCase cases[] = {
        {"an external entity", "<!DOCTYPE a [<!ENTITY e SYSTEM \"e.txt\">]>\n<a>\n[&e;]</a>", {"external e.txt at 3"}},
        {"an entity of a DTD never read", "<!DOCTYPE a SYSTEM \"a.dtd\">\n<a>&e;</a>", {"skipped e at 2"}},
        {"an entity of a parameter entity never read",
         "<!DOCTYPE a [<!ENTITY % p SYSTEM \"p.dtd\"> %p;]><a>&e;</a>",
         {"skipped e at 1"}},
        {"bytes that are not UTF-8, after each kind of line end",
         "<a>\n\xFF\r\n\xFE\xFD\rx\xC3</a>",
         {"not UTF-8 at 2", "not UTF-8 at 3", "not UTF-8 at 4"}},
        {"a CR LF across blocks", straddling, {"not UTF-8 at 2"}},
        {"a later block", manyLines, {"not UTF-8 at 40001"}},
        {"nothing left out", "<a>\xC3\xA9\xEF\xBF\xBD</a>", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LeftOutParser parser;
        parser.setInputStream(std::make_unique<std::istringstream>(c.xml));
        EXPECT_TRUE(parser.parse()) << parser.getErrorMessage().value_or("");
        EXPECT_EQ(parser.told, c.events);
    }
}

} // namespace

namespace {

// Records where the reader stood at each start and end tag, and refuses the
// element "bad" with a positioned message.
class PositionHandler : public ALCXmlHandler {
public:
    explicit PositionHandler(std::vector<std::string>& events) : mEvents(events) {}

protected:
    void onStartElement(const std::string& name, const vellumry::XmlAttributes&) override {
        if (name == "bad") {
            fail(getPositionedMessage("refused"));
            return;
        }
        mEvents.push_back("<" + name + "> " + position());
    }
    void onEndElement(const std::string& name, const std::string&) override {
        mEvents.push_back("</" + name + "> " + position());
    }

private:
    std::string position() const { return std::to_string(getLineNumber()) + ":" + std::to_string(getColumnNumber()); }

    std::vector<std::string>& mEvents;
};

class PositionParser : public ALCXmlParser {
public:
    std::vector<std::string> events;
    PositionHandler* handler = nullptr;

protected:
    std::unique_ptr<ALCXmlHandler> createHandler() override {
        auto created = std::make_unique<PositionHandler>(events);
        handler = created.get();
        return created;
    }
};

} // namespace

// An empty element ends at its "/>".
TEST(ALCXmlHandler, positionDuringEvents_countsLinesAndColumnsFromOne) {
    PositionParser parser;
    parser.setInputStream(std::make_unique<std::istringstream>("<a>\n  <b x=\"1\"/>\n<c></c></a>"));
    ASSERT_TRUE(parser.parse());
    const std::vector<std::string> expected = {"<a> 1:1", "<b> 2:3", "</b> 2:13", "<c> 3:1", "</c> 3:4", "</a> 3:8"};
    EXPECT_EQ(parser.events, expected);
}

TEST(ALCXmlHandler, positionedMessage_namesWhereTheHandlerRefusedInput) {
    PositionParser parser;
    parser.setInputStream(std::make_unique<std::istringstream>("<a>\n\n   <bad/></a>"));
    EXPECT_FALSE(parser.parse());
    EXPECT_EQ(parser.getErrorMessage(), "Line 3 Column 4: refused");
}

TEST(ALCXmlHandler, positionOutsideReading_isUnknown) {
    std::vector<std::string> events;
    const PositionHandler handler(events);
    EXPECT_EQ(handler.getLineNumber(), -1);
    EXPECT_EQ(handler.getColumnNumber(), -1);
    EXPECT_EQ(handler.getPositionedMessage("late"), "late");
}
