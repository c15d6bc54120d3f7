#include "common/writer/OutsideLinks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vellumry::html::outsideLinkClass;
using vellumry::html::outsideLinkHtml;

constexpr const char* kAddress = "https://example.org/a?b=1&amp;c=2";

// The drawn link to kAddress with these word boxes, as they are written.
std::string drawn(const std::string& words, const char* direction = "ltr") {
    return std::string(R"(<a href="https://example.org/a?b=1&amp;c=2" class="web-link" dir=")") + direction + "\">" +
           words + "</a>";
}

const std::string kAddressShown = drawn("<span>https://example.org/a?b=1&amp;c=2</span>");

TEST(OutsideLinks, wordsAreDrawnAsBoxesOfPlainText) {
    struct Case {
        const char* what;
        const char* markup;
        std::string html;
    };
    const Case cases[] = {
        {"one word", "Site", drawn("<span>Site</span>")},
        {"words part at one blank each", "The  Bible\t\nSociety", drawn("<span>The </span><span>Bible </span><span>Society</span>")},
        {"tags go, their words stay", "<b>Bi</b>ble <span class=\"add\">Society</span>",
         drawn("<span>Bible </span><span>Society</span>")},
        {"a line break parts words", "one<br/>two", drawn("<span>one </span><span>two</span>")},
        {"references stay, known ones as characters", "Caf&eacute; &amp; &lt;b&gt; &#x41;",
         drawn("<span>Caf&eacute; </span><span>&amp; </span><span>&lt;b&gt; </span><span>A</span>")},
        {"a lone ampersand is escaped", "5 & 6", drawn("<span>5 </span><span>&amp; </span><span>6</span>")},
        {"blanks at the ends stand outside", " \u2003Site\u200B ", " " + drawn("<span>Site</span>") + " "},
        {"blanks of every width and the braille blank part words",
         "a\u00A0\u2003\u3000b\u2800\u2800c&emsp;&ThinSpace;d", drawn("<span>a </span><span>b </span><span>c </span><span>d</span>")},
        {"characters that show nothing go", "Si\u200B\u2060te\u200E", drawn("<span>Site</span>")},
        {"marks and joiners stay in their word", "e\u0301 \u0915\u094D\u200D\u0937",
         drawn("<span>e\u0301 </span><span>\u0915\u094D\u200D\u0937</span>")},
        {"a word of marks alone is no word", "a \u0301\u0301 b", drawn("<span>a </span><span>b</span>")},
        {"words that read from right to left", "\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD",
         drawn("<span>\u05E9\u05DC\u05D5\u05DD </span><span>\u05E2\u05D5\u05DC\u05DD</span>", "rtl")},
        {"the first strong character decides", "2024 \u0645\u0631\u062D\u0628\u0627 hello",
         drawn("<span>2024 </span><span>\u0645\u0631\u062D\u0628\u0627 </span><span>hello</span>", "rtl")},
        {"a picture stands before the link", "<img src=\"logo.png\" alt=\"Logo\"/> Home",
         "<img src=\"logo.png\" alt=\"Logo\"/> " + drawn("<span>Home</span>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(outsideLinkHtml(kAddress, "web-link", c.markup), c.html);
    }
}

// A link whose words show nothing would be a box that takes clicks and
// shows nothing: it shows its address.
TEST(OutsideLinks, wordsThatShowNothingAreTheAddress) {
    const char* nothing[] = {
        "",
        "   ",
        "\u2003\u2003\u2003\u2003\u2003\u2003\u2003",
        "\u200B",
        "\u200B\u200C\u200D\u2060\uFEFF\u00AD",
        "\u3164\u3164\u115F\uFFA0\u2800",
        "&emsp;&emsp;&ensp;&numsp;",
        "&ZeroWidthSpace;&NoBreak;&zwnj;&InvisibleTimes;",
        "&#8203;&#x2003;&#160;",
        "<b> </b><i>\u200B</i><br/>",
        "\u0301\u20DD",
        "\u202E\u2066\u2069\u061C",
    };
    for (const char* words : nothing) {
        SCOPED_TRACE(words);
        const std::string html = outsideLinkHtml(kAddress, "web-link", words);
        const std::string trimmed = html.substr(html.starts_with(' ') ? 1 : 0);
        EXPECT_EQ(trimmed.substr(0, trimmed.size() - (trimmed.ends_with(' ') ? 1 : 0)), kAddressShown);
    }
    // An address shows what it is written with; one that shows nothing
    // either is no link at all.
    EXPECT_EQ(outsideLinkHtml("%E2%80%8B", "link", "\u200B"),
              R"(<a href="%E2%80%8B" class="link" dir="ltr"><span>%E2%80%8B</span></a>)");
    EXPECT_EQ(outsideLinkHtml("\u200B", "link", " \u200B "), " ");
    EXPECT_EQ(outsideLinkHtml("\u200B", "link", ""), "");
}

TEST(OutsideLinks, classFollowsTheAddressAsABrowserReadsIt) {
    struct Case {
        const char* address;
        const char* name;
    };
    const Case cases[] = {
        {"https://example.org/", "web-link"}, {"HTTP://x.org", "web-link"},     {" \thttps://x.org", "web-link"},
        {"mailto:a@b.org", "email-link"},     {"MailTo:a@b.org", "email-link"}, {"tel:+1 555", "tel-link"},
        {"TEL:123", "tel-link"},              {"notes/a.html", "link"},         {"", "link"},
        {"httpdocs/a.html", "link"},          {"https-notes:a", "link"},        {"telnet://x.org", "link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(outsideLinkClass(c.address), c.name);
    }
}

} // namespace
