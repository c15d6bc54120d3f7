#include "common/xml/ALCXmlHandler.h"

#include <gtest/gtest.h>

namespace {

// Records, at every start and end, the open element names from the innermost
// outwards as the queries answer them.
class TagQueryHandler : public ALCXmlHandler {
public:
    std::vector<std::string> seen;

protected:
    void onStartElement(const std::string&, const vellumry::XmlAttributes&) override { record(); }
    void onEndElement(const std::string&, const std::string&) override { record(); }

private:
    void record() {
        seen.push_back(getCurrentTag() + "," + getParentTag() + "," + getGrandparentTag() + "," +
                       getGreatGrandparentTag());
    }
};

TEST(ALCXmlHandler, tagQueries_answerEmptyBeyondTheOpenElements) {
    TagQueryHandler handler;
    const vellumry::XmlAttributes none;
    for (const char* name : {"a", "b", "c", "d"}) {
        handler.startElement(name, none);
    }
    for (int i = 0; i < 4; ++i) {
        handler.endElement("ignored");
    }
    EXPECT_EQ(handler.seen, (std::vector<std::string>{
                                "a,,,", "b,a,,", "c,b,a,", "d,c,b,a", // starts
                                "d,c,b,a", "c,b,a,", "b,a,,", "a,,,", // ends
                            }));
    EXPECT_EQ(handler.getCurrentTag(), "");
}

TEST(ALCXmlHandler, endElement_withNoOpenElement_doesNothing) {
    TagQueryHandler handler;
    handler.endElement("a");
    EXPECT_TRUE(handler.seen.empty());
}

// Clears the collected text in onEndElement and keeps what it was handed.
class ClearingHandler : public ALCXmlHandler {
public:
    std::vector<std::string> texts;

protected:
    void onStartElement(const std::string&, const vellumry::XmlAttributes&) override {}
    void onEndElement(const std::string&, const std::string& text) override {
        clearElementValue();
        texts.push_back(text);
    }
};

TEST(ALCXmlHandler, clearElementValue_duringEnd_leavesTheEndTextIntact) {
    ClearingHandler handler;
    handler.startElement("a", {});
    handler.characters("one ");
    handler.characters("run");
    handler.endElement("a");
    EXPECT_EQ(handler.texts, (std::vector<std::string>{"one run"}));
    EXPECT_EQ(handler.getElementValue(), "");
}

TEST(ALCXmlHandler, getStartElement_rebuildsTheTagWithoutEscaping) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> attributes;
        std::string attributesText;
        std::string tag;
    };
    const Case cases[] = {
        {{}, "", "<p>"},
        {{{"x", "1"}}, R"(x="1")", R"(<p x="1">)"},
        {{{"w:x", "a&b"}, {"y", ""}, {"z", "<\">"}}, R"(w:x="a&b" y="" z="<">")", R"(<p w:x="a&b" y="" z="<">">)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        vellumry::XmlAttributes attributes;
        for (const auto& [name, value] : c.attributes) {
            attributes.add(name, value);
        }
        EXPECT_EQ(ALCXmlHandler::getAttributesString(attributes), c.attributesText);
        EXPECT_EQ(ALCXmlHandler::getStartElement("p", attributes), c.tag);
    }
}

TEST(XmlAttributes, lookups_tellMissingFromEmptyAndSurviveReuse) {
    vellumry::XmlAttributes attributes;
    attributes.add("id", "long value that does not fit inline");
    attributes.add("empty", "");
    EXPECT_EQ(attributes.getValue("empty"), "");
    EXPECT_EQ(attributes.getValue("missing"), std::nullopt);
    EXPECT_EQ(attributes.getLocalName(1), "empty");
    EXPECT_EQ(attributes.getValue(5), "");

    attributes.clear();
    attributes.add("n", "1");
    EXPECT_EQ(attributes.getLength(), 1U);
    EXPECT_EQ(attributes.getValue("id"), std::nullopt);
    EXPECT_EQ(attributes.getValue(std::size_t{0}), "1");
    EXPECT_EQ(attributes.getLocalName(1), "");
}

} // namespace
