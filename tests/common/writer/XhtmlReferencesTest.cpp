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
        // Text that XML does not take as it stands: the end of a CDATA
        // section, and numeric references that are cut off, empty or name a
        // character XML forbids.
        {"a ]]> b ]]]]>> c", "a ]]&gt; b ]]]]&gt;> c"},
        {"&#65; &#x41; &#0; &#; &#x; &#12 &#xFFFE; &#1114112;", "&#65; &#x41; &amp;#0; &amp;#; &amp;#x; &amp;#12 &amp;#xFFFE; &amp;#1114112;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.html);
        EXPECT_EQ(withXmlCharacterReferences(c.html), c.xhtml);
    }
}
