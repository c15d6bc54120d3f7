#include "common/writer/MarkupSanitizer.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using vellumry::html::sanitizeMarkup;

struct Case {
    const char* what;
    const char* markup;
    const char* sanitized;
};

// The inline formatting an edition writes stays as it is; every other tag
// and attribute goes, and the text between the tags stays.
TEST(MarkupSanitizer, sanitizeMarkup_keepsTheAllowedMarkupAndAllTheText) {
    const Case cases[] = {
        {"plain text", "In the beginning, \xE1\xBC\xB8\xCF\x89\xCE\xAC\xCE\xBD\xCE\xBD\xCE\xB7\xCF\x82",
         "In the beginning, \xE1\xBC\xB8\xCF\x89\xCE\xAC\xCE\xBD\xCE\xBD\xCE\xB7\xCF\x82"},
        {"inline formatting", "<b>b</b> <i>i</i> <em>em</em> <strong>s</strong> <u>u</u> x<sup>2</sup> H<sub>2</sub>O",
         "<b>b</b> <i>i</i> <em>em</em> <strong>s</strong> <u>u</u> x<sup>2</sup> H<sub>2</sub>O"},
        {"names in upper case", "<B>Gospel</B> of <SPAN CLASS=\"wj\">John</SPAN>",
         "<b>Gospel</b> of <span class=\"wj\">John</span>"},
        {"line breaks", "one<br>two<BR/>three<br />four", "one<br/>two<br/>three<br/>four"},
        {"span classes", "<span class=\"nd  sc\">Lord</span>", "<span class=\"nd  sc\">Lord</span>"},
        {"web, e-mail and telephone links",
         "<a href=\"https://ebible.org/\">eBible</a> <a href='mailto:x@y.org'>mail</a> <a href=tel:+123>call</a>",
         "<a href=\"https://ebible.org/\" class=\"web-link\" dir=\"ltr\"><span>eBible</span></a> "
         "<a href=\"mailto:x@y.org\" class=\"email-link\" dir=\"ltr\"><span>mail</span></a> "
         "<a href=\"tel:+123\" class=\"tel-link\" dir=\"ltr\"><span>call</span></a>"},
        {"a picture of the edition", "<img src=\"logo.png\" alt=\"Logo &amp; name\">",
         "<img src=\"logo.png\" alt=\"Logo &amp; name\"/>"},
        {"character references", "&amp; &#8212; &#x2014; &nbsp; AT&T; 5 & 6",
         "&amp; &#8212; &#x2014; &nbsp; AT&T; 5 &amp; 6"},
        {"angle brackets in text", "1 < 2 and 3 > 2, a <3", "1 &lt; 2 and 3 &gt; 2, a &lt;3"},
        {"other elements keep their text, blocks apart", "<div><p>One</p><p>two</p><font color=red>three</font></div>",
         "One two three "},
        {"a form keeps its text", "<form action=\"https://x/\"><input name=a>Name</form>", "Name"},
        {"comments and declarations", "a<!-- <b>x</b> -->b<!DOCTYPE html>c<?xml version='1.0'?>d</ 3>e", "abcde"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sanitizeMarkup(c.markup), c.sanitized);
    }
}

// Nothing that runs script or loads from outside the edition survives.
TEST(MarkupSanitizer, sanitizeMarkup_dropsScriptHandlersAndOutsideAddresses) {
    const Case cases[] = {
        {"a title's picture with a handler", "John <img src=x onerror=\"alert(1)\">", "John <img src=\"x\"/>"},
        {"handlers and styles", "<b onclick=\"go()\" style=\"color:red\">x</b><span class=\"a\" onmouseover=y>z</span>",
         "<b>x</b><span class=\"a\">z</span>"},
        {"a class that closes its quotes", "<span class='a\" onclick=\"x'>t</span>", "<span>t</span>"},
        {"a script and its code", "a<script>alert('<b>')</script>b<SCRIPT type=\"x\">y()</SCRIPT >c", "abc"},
        {"a style block closing the page's", "</style><script>alert(1)</script><style>body{}</style>", ""},
        {"frames, objects and embeds", "<iframe src=\"https://x/\">f</iframe><object data=x>o</object><embed src=x>.",
         "."},
        {"links, metas and bases",
         "<link rel=stylesheet href=x><meta http-equiv=refresh content=\"0;url=x\">"
         "<base href=\"https://x/\">text",
         "text"},
        {"scripts inside pictures and templates",
         "<svg><script>x()</script><text>t</text></svg><template>u</template>v", "v"},
        {"links that run script or open files",
         "<a href=\"javascript:alert(1)\">j</a><a href=\"jav&#x61;script:x\">k</a><a href=\"file:///etc/passwd\">f</a>"
         "<a href=\"https://x/\" target=\"_blank\" onclick=\"y\">w</a>",
         "<a>j</a><a>k</a><a>f</a><a href=\"https://x/\" class=\"web-link\" dir=\"ltr\"><span>w</span></a>"},
        {"pictures from outside", "<img src=\"https://tracker.example/p.png\"><img src=\"../../secret.png\"><img src>",
         ""},
        {"a tag hidden in a tag name", "<scr<script>ipt>alert(1)</script>", "ipt&gt;alert(1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sanitizeMarkup(c.markup), c.sanitized);
    }
}

// The result closes what it opens, so a title cannot bold the rest of the
// page, and never leaves a tag cut off.
TEST(MarkupSanitizer, sanitizeMarkup_nestsWellWhateverTheInput) {
    const Case cases[] = {
        {"an element left open", "<b>open", "<b>open</b>"},
        {"a link inside a link", "<a href=\"https://a.example/\">a <a href=\"https://b.example/\">b</a> c</a> d",
         "<a href=\"https://a.example/\" class=\"web-link\" dir=\"ltr\"><span>a </span><span>b</span></a> c d"},
        {"an end tag with no start", "close</i> end</span>", "close end"},
        {"overlapping elements", "<b><i>x</b>y</i>", "<b><i>x</i></b>y"},
        {"a tag cut off at the end", "text <b class=\"x", "text "},
        {"a comment cut off at the end", "text <!-- rest", "text "},
        {"a script never closed", "text <script>alert(1)", "text "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sanitizeMarkup(c.markup), c.sanitized);
    }
}

// Inside a link of the page's own (a tile, a button) a link of the edition
// would split it and take its taps: its tags go, its text stays, and the
// rest is sanitized as anywhere else.
TEST(MarkupSanitizer, sanitizeMarkupInsideLink_keepsTheLinksTextOnly) {
    const Case cases[] = {
        {"a web link", "John <a href=\"https://x.example/\" class=\"c\">one</a>", "John one"},
        {"a link left open", "<A HREF=\"https://x.example/\"><b>one</b>", "<b>one</b>"},
        {"an end tag alone", "one</a> two", "one two"},
        {"formatting and pictures stay", "<i>Psalm</i> <img src=\"p.png\" onerror=\"x()\">",
         "<i>Psalm</i> <img src=\"p.png\"/>"},
        {"script goes", "<script>alert(1)</script>Name", "Name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(vellumry::html::sanitizeMarkupInsideLink(c.markup), c.sanitized);
    }
}

} // namespace
