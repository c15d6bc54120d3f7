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
        // Characters that XML forbids, which an edition's text may hold.
        {"bell\x07 tab\t\x0b\r\n", "bell\xEF\xBF\xBD tab\t\xEF\xBF\xBD\r\n"},
        {"a\xEF\xBF\xBE b\xEF\xBF\xBF c\xEF\xBF\xBD", "a\xEF\xBF\xBD b\xEF\xBF\xBD c\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.html);
        EXPECT_EQ(withXmlCharacterReferences(c.html), c.xhtml);
    }
}
