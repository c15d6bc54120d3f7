#include "common/writer/XhtmlReferences.h"

#include <gtest/gtest.h>

using vellumry::xhtml::withXmlCharacterReferences;

TEST(XhtmlReferences, namedReferencesBecomeNumericAndXmlOnesStay) {
    const struct {
        const char* html;
        const char* xhtml;
    } cases[] = {
        {"", ""},
        {"no references", "no references"},
        {"<span class=\"vsp\">&nbsp;</span>", "<span class=\"vsp\">&#160;</span>"},
        {"a&mdash;b&hellip;&laquo;c&raquo;", "a&#8212;b&#8230;&#171;c&#187;"},
        {"&amp; &lt; &gt; &quot; &apos;", "&amp; &lt; &gt; &quot; &apos;"},
        {"&#160; &#xA0;", "&#160; &#xA0;"},
        // An unknown name or a bare ampersand would stop an XML reader.
        {"Tom & Jerry", "Tom &amp; Jerry"},
        {"&unknown; &nbsp &", "&amp;unknown; &amp;nbsp &amp;"},
        {"&NBSP;", "&amp;NBSP;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.html);
        EXPECT_EQ(withXmlCharacterReferences(c.html), c.xhtml);
    }
}
