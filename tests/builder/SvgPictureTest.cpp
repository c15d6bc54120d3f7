// SVG pictures that a book may carry: those that run nothing and load
// nothing from outside themselves.
#include "builder/epub/SvgPicture.h"

#include <gtest/gtest.h>

#include <string>

namespace vellumry {
namespace {

std::string svg(const std::string& inside, const std::string& attributes = {}) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 4 4")" +
           attributes + ">" + inside + "</svg>";
}

TEST(SvgPicture, onlyAPictureThatRunsAndLoadsNothingIsCarried) {
    const struct {
        const char* name;
        std::string document;
        bool isSvg;
        std::string refusal; // a part of the reason; empty: carried
    } cases[] = {
        {"shapes", svg(R"(<rect width="4" height="4" fill="#3a6"/>)"), true, ""},
        {"with a declaration and a comment", "<?xml version=\"1.0\"?>\n<!-- art -->\n" + svg("<circle r=\"1\"/>"), true,
         ""},
        {"references within itself",
         svg(R"s(<defs><linearGradient id="g"/><path id="p" d="M0 0"/></defs><rect fill="url(#g)" )s"
             R"s(style="fill: url('#g')"/><use xlink:href="#p"/><use href=" #p"/><a href="#p"><text>t</text></a>)s"),
         true, ""},
        {"a style within itself", svg("<style>rect { fill: url(#g); stroke: red }</style><rect/>"), true, ""},
        {"a script", svg("<script>alert(1)</script>"), true, "script"},
        {"a script of another namespace",
         svg(R"(<h:script xmlns:h="http://www.w3.org/1999/xhtml">alert(1)</h:script>)"), true, "script"},
        {"an event handler", svg(R"s(<rect onclick="alert(1)"/>)s"), true, "onclick"},
        {"an event handler on the root", svg("", R"s( onload="alert(1)")s"), true, "onload"},
        {"foreign content", svg("<foreignObject><p>text</p></foreignObject>"), true, "foreignObject"},
        {"a picture from elsewhere", svg(R"(<image xlink:href="http://example.org/a.png"/>)"), true,
         "http://example.org/a.png"},
        {"a picture beside it", svg(R"(<image href="a.png"/>)"), true, "a.png"},
        {"a javascript link", svg(R"s(<a href="javascript:alert(1)"><text>t</text></a>)s"), true, "javascript"},
        {"a fill from elsewhere", svg(R"s(<rect fill="url(http://example.org/f.svg#g)"/>)s"), true, "url(http"},
        {"a style sheet imported", svg("<style>@import 'http://example.org/a.css';</style>"), true, "@import"},
        {"a style that loads a picture", svg("<style>rect { fill: url( 'b.png' ) }</style>"), true, "b.png"},
        {"an escape in a style", svg(R"s(<rect style="fill: u\72l(b.png)"/>)s"), true, "\\"},
        {"an animated reference", svg(R"s(<a><set attributeName="href" to="javascript:alert(1)"/></a>)s"), true,
         "animates"},
        {"a style sheet instruction", "<?xml-stylesheet href=\"a.css\"?>" + svg(""), false, "style sheet"},
        {"entities", "<!DOCTYPE svg [<!ENTITY e \"x\">]>" + svg("<text>&e;</text>"), false, "entities"},
        {"not SVG", R"(<html xmlns="http://www.w3.org/1999/xhtml"><body/></html>)", false, ""},
        {"svg without its namespace", "<svg><rect/></svg>", false, ""},
        {"not well formed", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect></svg>)", false, ""},
        {"text", "hello", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SvgReading reading = readSvgPicture(c.document);
        if (c.refusal.empty()) {
            EXPECT_TRUE(reading.refusal.empty()) << reading.refusal;
            EXPECT_EQ(reading.isSvg, c.isSvg);
            EXPECT_EQ(reading.isCarried(), c.isSvg);
        } else {
            EXPECT_FALSE(reading.isCarried());
            EXPECT_NE(reading.refusal.find(c.refusal), std::string::npos) << reading.refusal;
        }
    }
}

TEST(SvgPicture, markupIsTellingTheStartOfAnSvgDocument) {
    EXPECT_TRUE(startsLikeSvg("<svg"));
    EXPECT_TRUE(startsLikeSvg("\xEF\xBB\xBF \n<?xml"));
    EXPECT_FALSE(startsLikeSvg("GIF89a"));
    EXPECT_FALSE(startsLikeSvg("   "));
}

} // namespace
} // namespace vellumry
