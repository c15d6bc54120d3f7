#include "common/xml/ALCXmlUtils.h"

#include "common/utils/Regex.h"

#include <gtest/gtest.h>

namespace {

TEST(ALCXmlUtils, readXmlTag_returnsFirstTagFromStart) {
    struct Case {
        std::string text;
        std::size_t start;
        std::string tag;
    };
    const Case cases[] = {
        {"ab<i>cd", 0, "<i>"},
        {"ab<i>cd", 3, ">"}, // the walk meets ">" before any "<"
        {"ab<i", 0, ""},
        {"ab<i>cd", 7, ""},
        {"ab<i>cd", 99, ""},
        {"x<a<b>y", 0, "<a<b>"},
        {"\xC3\xA9 <span class=\"\xC3\xA9\">", 0, "<span class=\"\xC3\xA9\">"},
        {"<b>x</b>", 1, ">"},
        {"<b>x</b>", 3, "</b>"},
        {"", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " from " + std::to_string(c.start));
        EXPECT_EQ(ALCXmlUtils::readXmlTag(c.text, c.start), c.tag);
    }
    EXPECT_EQ(ALCXmlUtils::readXmlTag("ab<i>cd"), "<i>");
}

TEST(ALCXmlUtils, isValidXmlTag_acceptsOnlyWholeLowerCaseTags) {
    struct Case {
        std::string text;
        bool valid;
    };
    const Case cases[] = {
        {"<b>", true},
        {"</b>", true},
        {"<br/>", true},
        {"<br />", true},
        {R"(<span class="wj">)", true},
        {R"(<a xlink:href="x" data-n="2">)", true},
        {R"(<a href="x>y">)", true}, // the value may run over a ">"
        {"<B>", false},
        {"< b>", false},
        {"<b", false},
        {"x<b>", false},
        {"<a href='x'>", false},
        {"", false},
        {"   ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ALCXmlUtils::isValidXmlTag(c.text), c.valid);
    }
    EXPECT_EQ(ALCXmlUtils::getValidXmlTagPattern().find("x</em>y")->group(1), "em");
}

TEST(ALCXmlUtils, removeXmlTags_removesEveryTagMatch) {
    struct Case {
        std::string text;
        std::string stripped;
    };
    const Case cases[] = {
        {"a <i>b</i> c", "a b c"},
        {"In <span class=\"wj\">the beginning</span>.<br/>", "In the beginning."},
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
        {"<P>upper</P>", "<P>upper</P>"},
        // Values are matched greedily: one match runs from the first tag to the
        // second tag's ">", taking the text between.
        {R"(<a href="1">x</a> y <a href="2">z</a>)", "z"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ALCXmlUtils::removeXmlTags(c.text), c.stripped);
    }
}

TEST(ALCXmlUtils, removeXmlTags_unclosedTagWithManyAttributes_returnsAtOnce) {
    std::string unclosed = "<span";
    for (int i = 0; i < 40; ++i) {
        unclosed += " a=\"" + std::to_string(i) + "\"";
    }
    EXPECT_EQ(ALCXmlUtils::removeXmlTags(unclosed), unclosed);
    EXPECT_EQ(ALCXmlUtils::removeXmlTags(unclosed + ">x"), "x");
}

TEST(ALCXmlUtils, getXmlAttributesFromString_findsDoubleQuotedPairsInOrder) {
    struct Case {
        std::string text;
        std::vector<std::pair<std::string, std::string>> attributes;
    };
    const Case cases[] = {
        {R"(<img src="a.png" data-n:alt="x &amp; y">)", {{"src", "a.png"}, {"data-n:alt", "x &amp; y"}}},
        {R"(  width="2"  )", {{"width", "2"}}},
        {R"(<a title='single' href="double">)", {{"href", "double"}}},
        {R"(<a empty="">)", {{"empty", ""}}},
        {"<a>", {}},
        {"   ", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const vellumry::XmlAttributes attributes = ALCXmlUtils::getXmlAttributesFromString(c.text);
        std::vector<std::pair<std::string, std::string>> found;
        for (std::size_t i = 0; i < attributes.getLength(); ++i) {
            found.emplace_back(attributes.getLocalName(i), attributes.getValue(i));
        }
        EXPECT_EQ(found, c.attributes);
    }
}

} // namespace
