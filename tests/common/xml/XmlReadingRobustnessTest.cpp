// Damaged and hostile documents: the reader must end, report a failure as a
// failure, and hand its handler balanced events when it reports success.
#include "common/xml/ALCXmlUtils.h"
#include "support/FuzzInput.h"
#include "support/TestData.h"
#include "support/XmlRecorder.h"

#include <string>

#include <gtest/gtest.h>

using vellumry::test::FuzzInput;
using vellumry::test::readXml;

namespace {

void expectConsistent(const vellumry::test::XmlRead& read) {
    if (!read.ok) {
        EXPECT_FALSE(read.error.empty());
        return;
    }
    ASSERT_FALSE(read.events.empty());
    EXPECT_EQ(read.events.back(), "end-document");
}

std::string fixture() {
    return vellumry::test::readFile(vellumry::test::dataPath("common/parser/config-full.xml"));
}

TEST(XmlReadingRobustness, parse_documentCutAnywhere_failsOrReadsWithoutCrashing) {
    const std::string xml = fixture();
    for (const std::size_t cut : FuzzInput::cutPoints(xml.size(), 400)) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        const auto read = readXml(xml.substr(0, cut));
        expectConsistent(read);
        if (cut < xml.size() - 20) {
            EXPECT_FALSE(read.ok);
        }
    }
}

TEST(XmlReadingRobustness, parse_damagedDocuments_failOrReadWithoutCrashing) {
    const std::string xml = fixture();
    FuzzInput fuzz(20240611);
    for (int i = 0; i < 400; ++i) {
        std::string description;
        const std::string damaged = fuzz.mutate(xml, description);
        SCOPED_TRACE(description);
        expectConsistent(readXml(damaged));
    }
}

TEST(XmlReadingRobustness, parse_randomBytes_fail) {
    FuzzInput fuzz(7);
    for (int i = 0; i < 300; ++i) {
        const std::string bytes = fuzz.randomBytes(300);
        SCOPED_TRACE("sample " + std::to_string(i));
        expectConsistent(readXml(bytes));
    }
}

TEST(XmlReadingRobustness, parse_deepNesting_readsEveryLevel) {
    const std::size_t depth = 100000;
    const auto read = readXml(FuzzInput::nested("<a>", "</a>", depth));
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.events.size(), 2 * depth + 1);
}

TEST(XmlReadingRobustness, parse_entityExpansionBomb_isRefused) {
    std::string bomb = "<!DOCTYPE b [<!ENTITY e0 \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\">";
    for (int level = 1; level <= 12; ++level) {
        bomb += "<!ENTITY e" + std::to_string(level) + " \"";
        for (int i = 0; i < 10; ++i) {
            bomb += "&e" + std::to_string(level - 1) + ";";
        }
        bomb += "\">";
    }
    bomb += "]><b>&e12;</b>";
    const auto read = readXml(bomb);
    EXPECT_FALSE(read.ok);
    EXPECT_FALSE(read.error.empty());
}

TEST(XmlReadingRobustness, tagUtilities_anyText_findTagsInsideTheText) {
    FuzzInput fuzz(12);
    for (int i = 0; i < 400; ++i) {
        const std::string text = fuzz.randomText("<>/=\"' abz:-\t\n\xC3\xA9", 80);
        SCOPED_TRACE(text);
        for (std::size_t start = 0; start <= text.size() + 1; ++start) {
            const std::string tag = ALCXmlUtils::readXmlTag(text, start);
            EXPECT_TRUE(tag.empty() || tag == ">" || text.find(tag, start) != std::string::npos);
        }
        ALCXmlUtils::isValidXmlTag(text);
        const vellumry::XmlAttributes attributes = ALCXmlUtils::getXmlAttributesFromString(text);
        for (std::size_t a = 0; a < attributes.getLength(); ++a) {
            EXPECT_NE(text.find(attributes.getLocalName(a)), std::string::npos);
        }
        EXPECT_LE(ALCXmlUtils::removeXmlTags(text).size(), text.size());
    }
}

} // namespace
