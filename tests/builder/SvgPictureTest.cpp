// SVG pictures that a book may carry: those that run nothing and load
// nothing from outside themselves, in the form e-books take.
#include "builder/epub/SvgPicture.h"

#include "common/utils/WorkMeter.h"

#include <gtest/gtest.h>

#include <string>

namespace vellumry {
namespace {

// The root declares the SVG namespace and the xlink prefix, so `inside` may use xlink:href without
// declaring it. `attributes` follows straight on the closing quote of the viewBox and has to begin
// with a blank, as the onload case does; without it the root would not be well-formed.
std::string svg(const std::string& inside, const std::string& attributes = {}) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 4 4")" +
           attributes + ">" + inside + "</svg>";
}

// A drawing that is carried as it stands. Tests put declarations in front of it, so that what
// comes before the root settles the result.
const std::string kDrawing = svg(R"(<rect width="4" height="4" fill="#3a6"/>)");
// Names an outside definition and has no internal subset, so the whole declaration goes when the
// picture is carried; line breaks on either side of it stay.
const std::string kSvg11Public =
    R"(<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd">)";

// A document can end in three ways here: carried, refused with a reason, or found to be no SVG
// picture at all. The last gives no reason either, as for "hello", so an empty refusal does not by
// itself mean that the picture is carried.
TEST(SvgPicture, onlyAPictureThatRunsAndLoadsNothingIsCarried) {
    const struct {
        const char* name;
        std::string document;
        // Tells the two outcomes without a reason apart, and is compared only for those. A refused
        // document is held to its reason and to carrying nothing.
        bool isSvg;
        std::string refusal; // a part of the reason; empty: carried
    } cases[] = {
        {"shapes", kDrawing, true, ""},
        {"with a declaration and a comment", "<?xml version=\"1.0\"?>\n<!-- art -->\n" + svg("<circle r=\"1\"/>"), true,
         ""},
        {"references within itself",
         svg(R"s(<defs><linearGradient id="g"/><path id="p" d="M0 0"/></defs><rect fill="url(#g)" )s"
             R"s(style="fill: url('#g')"/><use xlink:href="#p"/><use href=" #p"/><a><text>t</text></a>)s"),
         true, ""},
        {"a style within itself", svg("<style>rect { fill: url(#g); stroke: red }</style><rect/>"), true, ""},
        // A picture written into the document draws from nothing outside it.
        {"pictures of its own",
         svg(R"(<image width="1" height="1" xlink:href="data:image/png;base64,iVBORw0KGgo="/>)"
             R"(<image width="1" height="1" href=" DATA:image/JPEG,%FF%D8"/><image href="data:image/gif;base64,R0"/>)"),
         true, ""},
        {"a style naming its namespace",
         svg("<style>@namespace svg url(http://www.w3.org/2000/svg); svg|rect { fill: red }</style>"), true, ""},
        {"a style within itself, split by comments and CDATA",
         svg("<style>rect { fill: url(#g) }<!-- c --><![CDATA[ circle > a { stroke: url('#h') } ]]>"
             "path { fill: none }</style>"),
         true, ""},
        {"escapes and brackets that load nothing",
         svg(R"s(<style>text { font-family: "\201C Quote" } @media (min-width: 1px) { a { fill: red } }</style>)s"
             R"s(<g transform="matrix(1 0 0 1 2 2)" data-note="C:\maps\(draft)"/>)s"),
         true, ""},
        {"a script", svg("<script>alert(1)</script>"), true, "script"},
        {"a script of another namespace",
         svg(R"(<h:script xmlns:h="http://www.w3.org/1999/xhtml">alert(1)</h:script>)"), true, "script"},
        {"an event handler", svg(R"s(<rect onclick="alert(1)"/>)s"), true, "onclick"},
        {"an event handler on the root", svg("", R"s( onload="alert(1)")s"), true, "onload"},
        {"foreign content", svg("<foreignObject><p>text</p></foreignObject>"), true, "foreignObject"},
        {"a picture from elsewhere", svg(R"(<image xlink:href="http://example.org/a.png"/>)"), true,
         "http://example.org/a.png"},
        {"a picture beside it", svg(R"(<image href="a.png"/>)"), true, "a.png"},
        {"an SVG document of its own", svg(R"(<image href="data:image/svg+xml,%3Csvg%3E%3Cscript/%3E"/>)"), true,
         "data:image/svg+xml"},
        {"a document of its own as a link", svg(R"(<a href="data:image/png;base64,iVBOR"><rect/></a>)"), true,
         "data:image/png"},
        {"a data: address that is no picture", svg(R"(<image href="data:text/html,%3Cscript%3E"/>)"), true,
         "data:text/html"},
        {"a data: address of a picture type by its start only", svg(R"(<image href="data:image/pngx,AA"/>)"), true,
         "data:image/pngx"},
        {"a namespace rule that holds more", svg("<style>@namespace x url(a.svg) { a { fill: url(b.png) } }</style>"),
         true, "a.svg"},
        {"a javascript link", svg(R"s(<a href="javascript:alert(1)"><text>t</text></a>)s"), true, "javascript"},
        {"a base address for its fragments", svg(R"(<use xml:base="http://example.org/" href="#p"/>)"), true,
         "xml:base"},
        {"a fill from elsewhere", svg(R"s(<rect fill="url(http://example.org/f.svg#g)"/>)s"), true, "url(http"},
        {"a style sheet imported", svg("<style>@import 'http://example.org/a.css';</style>"), true, "@import"},
        {"an import of itself", svg("<style>@import url(#a);</style>"), true, "@import"},
        {"a style that loads a picture", svg("<style>rect { fill: url( 'b.png' ) }</style>"), true, "b.png"},
        {"an escape in a style", svg(R"s(<rect style="fill: u\72l(b.png)"/>)s"), true, "b.png"},
        {"an escaped import", svg(R"s(<style>@\69mport "http://example.org/a.css";</style>)s"), true, "a.css"},
        {"pictures of an image set", svg(R"s(<rect style="fill: image-set('a.png' 1x)"/>)s"), true, "a.png"},
        {"an animated reference", svg(R"s(<a><set attributeName="href" to="javascript:alert(1)"/></a>)s"), true,
         "animates"},
        {"a style sheet instruction", "<?xml-stylesheet href=\"a.css\"?>" + svg(""), false, "style sheet"},
        {"entities", "<!DOCTYPE svg [<!ENTITY e \"x\">]>" + svg("<text>&e;</text>"), false, "entities"},
        {"entities after a parameter entity",
         "<!DOCTYPE svg [%p; <!ENTITY s \"<script>alert(1)</script>\">]>" + svg("<g>&s;</g>"), false,
         "parameter entities"},
        {"entities after a parameter entity, standalone",
         "<?xml version=\"1.0\" standalone=\"yes\"?><!DOCTYPE svg [%p; <!ENTITY s \"<script/>\">]>" + svg("<g>&s;</g>"),
         false, "entities"},
        {"flowed text of an SVG draft", svg("<flowRoot><flowPara>Sea</flowPara></flowRoot>"), true, "flowRoot"},
        {"a mesh gradient of SVG 2", svg("<defs><meshgradient id=\"m\"/></defs>"), true, "meshgradient"},
        {"an encoding e-books do not take", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + kDrawing, false,
         "ISO-8859-1"},
        {"XML 1.1", "<?xml version=\"1.1\"?>" + kDrawing, false, "XML 1.1"},
        {"not SVG", R"(<html xmlns="http://www.w3.org/1999/xhtml"><body/></html>)", false, ""},
        {"svg without its namespace", "<svg><rect/></svg>", false, ""},
        {"not well formed", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect></svg>)", false, ""},
        {"text", "hello", false, ""},
    };
    for (const auto& c : cases) {
        // The checks below are shared by the whole table, so a failure needs the name of its case
        // to be found again.
        SCOPED_TRACE(c.name);
        const SvgReading reading = readSvgPicture(c.document);
        // Without a refusal, isSvg decides the rest: true wants the document back byte for byte,
        // false wants an empty text. The byte for byte part holds because these carried cases have
        // no link with a target and no outside definition, the two things that the reader
        // rewrites.
        if (c.refusal.empty()) {
            EXPECT_TRUE(reading.refusal.empty()) << reading.refusal;
            EXPECT_EQ(reading.isSvg, c.isSvg);
            EXPECT_EQ(reading.isCarried(), c.isSvg);
            EXPECT_EQ(reading.carried, c.isSvg ? c.document : "");
        } else {
            // A refused picture hands out no text, so a caller cannot carry it by overlooking the
            // reason.
            EXPECT_FALSE(reading.isCarried());
            EXPECT_EQ(reading.carried, "");
            // Looks for a part of the reason, so its wording may change round the name of the
            // element, attribute or address that caused it.
            EXPECT_NE(reading.refusal.find(c.refusal), std::string::npos) << reading.refusal;
        }
    }
}

// A link within the picture, which a book's picture may not hold (a page
// shows it as an image, whose links nothing follows), is carried as a plain
// group of what it holds: its name and its link attributes go, whatever
// prefix they are written with; everything else stays as written.
TEST(SvgPicture, linksWithinThePictureAreCarriedAsGroups) {
    const struct {
        const char* name;
        std::string document;
        // The whole text as it has to come out, blanks included. A link attribute goes together
        // with the blanks before it, and the others keep theirs: of class, href, target,
        // xlink:title and fill, the tag keeps ` class="c" fill="red" />` after its new name. In
        // the nested case the line break before the bracket stays for the same reason.
        std::string carried;
    } cases[] = {
        {"an XLink reference", svg(R"(<a xlink:href="#r"><rect id="r"/></a>)"), svg(R"(<g><rect id="r"/></g>)")},
        {"an SVG 2 reference, empty, among other attributes",
         svg(R"(<a class="c"  href='#r' target="_top" xlink:title="Go" fill="red" />)"),
         svg(R"(<g class="c" fill="red" />)")},
        {"nested, with blanks in the tags", svg("<a\n xlink:href=\"#r\"\n><a href=\"#s\"><text>t</text></a ></a\n>"),
         svg("<g\n><g><text>t</text></g ></g\n>")},
        {"a prefix of its own for XLink, declared on the link",
         svg(R"(<a xmlns:l="http://www.w3.org/1999/xlink" l:href="#r" l:show="replace" id="x"/>)"),
         svg(R"(<g xmlns:l="http://www.w3.org/1999/xlink" id="x"/>)")},
        {"SVG written with a prefix",
         R"(<s:svg xmlns:s="http://www.w3.org/2000/svg"><s:a href="#r"><s:rect/></s:a></s:svg>)",
         R"(<s:svg xmlns:s="http://www.w3.org/2000/svg"><s:g><s:rect/></s:g></s:svg>)"},
        {"a link to nowhere stays a link", svg("<a><text>t</text></a>"), svg("<a><text>t</text></a>")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SvgReading reading = readSvgPicture(c.document);
        // These links point inside the picture or nowhere, so none of them is a ground for
        // refusal.
        EXPECT_TRUE(reading.isCarried()) << reading.refusal;
        EXPECT_EQ(reading.carried, c.carried);
        // The flag tells whether a link was rewritten. The link to nowhere comes back unchanged
        // and has to leave it false, though the picture holds an `a` element.
        EXPECT_EQ(reading.unlinked, c.carried != c.document);
        // What is carried holds no link left to make a group of.
        EXPECT_FALSE(readSvgPicture(reading.carried).unlinked);
    }
    // A link out of the picture is refused, not made a group.
    EXPECT_FALSE(readSvgPicture(svg(R"(<a href="#r"/><a href="http://example.org/"/>)")).isCarried());
}

// Text that would load something is found however comments and CDATA
// sections split a style element's text, however long it is; an element
// inside a style element, which would split it otherwise, is none that
// e-books take.
TEST(SvgPicture, aStyleIsJudgedOnAllItsText) {
    // An import that is refused wherever it stands as a style's text. The cases vary only what
    // surrounds or splits it.
    const std::string import = "@import 'http://example.org/a.css';";
    // The two reasons are told apart on purpose: one says that the joined text of a style loads
    // something, the other that an element stands within a style. A case refused on the wrong
    // ground fails, even though the picture is not carried.
    const std::string loads = "from its styles";
    // This reason is the one given even where an import stands in the same style, as in the case
    // of the title that holds one.
    const std::string inside = "inside a style element";
    const struct {
        const char* name;
        // Only the style markup; the loop sets it in an SVG root. The case over many lines puts
        // 2000 line breaks before the import, so a search that gave up after a certain length
        // would miss it.
        std::string style;
        std::string refusal; // a part of the reason
    } cases[] = {
        {"an import split by a comment", "<style>@im<!-- a note -->port 'http://example.org/a.css';</style>", loads},
        {"a url split by CDATA sections",
         "<style><![CDATA[rect { fill: ur]]><![CDATA[l(http://example.org/p.png) }]]></style>", loads},
        {"a url split by a comment and a CDATA section",
         "<style>rect { fill: url(<!-- -->'http:<![CDATA[//example.org/p.png') }]]></style>", loads},
        {"over many lines", "<style>" + std::string(2000, '\n') + "rect { fill: red }\n" + import + "\n</style>",
         loads},
        {"in a second style", "<style>a { }</style><g/><style>" + import + "</style>", loads},
        {"after a child element", "<style>rect { fill: red }<desc/>" + import + "</style>", inside},
        {"a url split by a child element", "<style>rect { fill: url(<desc/>http://example.org/f.svg#g) }</style>",
         inside},
        {"inside a child element", "<style><title>" + import + "</title></style>", inside},
        {"a style inside the style", "<style>a { }<style>b { }</style>" + import + "</style>", inside},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SvgReading reading = readSvgPicture(svg(c.style));
        EXPECT_FALSE(reading.isCarried());
        // Which of the two reasons is expected depends on what splits the text. Comments and CDATA
        // sections leave the pieces one text, so "@im" and "port" are read as "@import"; an
        // element between the pieces is refused for being there.
        EXPECT_NE(reading.refusal.find(c.refusal), std::string::npos) << reading.refusal;
    }
}

// A document type declaration that names an outside definition, as drawing
// programs write it, is what e-books may not hold: the picture is carried
// without it, keeping its internal subset, and is judged as it is carried.
TEST(SvgPicture, anOutsideDefinitionOfTheDocumentTypeIsLeftOut) {
    // An internal subset that gives an attribute a harmless default. It is used twice: behind an
    // outside definition, where it has to outlive the removal, and without one, where the
    // declaration has to stay untouched.
    const std::string attributes = R"([ <!ATTLIST rect fill CDATA "red"> ])";
    const struct {
        const char* name;
        std::string document;
        // Where a subset is kept, the declaration is closed up round it: one blank before the
        // opening bracket, even if there was none, and none after the closing one. Without a
        // subset nothing of the declaration is left, which is why the public case has two line
        // breaks in a row. Brackets within quoted names, comments and instructions do not count as
        // the subset's own: "a].dtd" does not end it.
        std::string carried; // empty: refused
        // Empty for carried pictures, and also for two refused ones, the unknown entity and the
        // other root, whose reason is left open.
        std::string refusal;
    } cases[] = {
        {"public", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + kSvg11Public + "\n" + kDrawing,
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n" + kDrawing, ""},
        {"system", "<!DOCTYPE svg SYSTEM \"svg11.dtd\">" + kDrawing, kDrawing, ""},
        {"after a byte order mark and a comment that looks like one",
         "\xEF\xBB\xBF<!-- <!DOCTYPE x> -->\n<!DOCTYPE svg SYSTEM 'a[1].dtd'>" + kDrawing,
         "\xEF\xBB\xBF<!-- <!DOCTYPE x> -->\n" + kDrawing, ""},
        {"with an internal subset", "<!DOCTYPE svg SYSTEM \"a].dtd\" " + attributes + " >" + kDrawing,
         "<!DOCTYPE svg " + attributes + ">" + kDrawing, ""},
        {"with an internal subset that holds comments and brackets",
         "<!DOCTYPE svg PUBLIC \"-//A//B\" \"b.dtd\"[<!-- ] --><?note ]?>]>" + kDrawing,
         "<!DOCTYPE svg [<!-- ] --><?note ]?>]>" + kDrawing, ""},
        {"with entities",
         "<!DOCTYPE svg SYSTEM \"a.dtd\" [<!ENTITY s \"<script>alert(1)</script>\">]>" + svg("<g>&s;</g>"), "",
         "entities"},
        {"with a default event handler",
         "<!DOCTYPE svg SYSTEM \"a.dtd\" [<!ATTLIST rect onclick CDATA \"alert(1)\">]>" + kDrawing, "", "onclick"},
        {"with a style sheet instruction",
         "<!DOCTYPE svg SYSTEM \"a.dtd\" [<?xml-stylesheet href=\"a.css\"?>]>" + kDrawing, "", "style sheet"},
        {"with a parameter entity", "<!DOCTYPE svg SYSTEM \"a.dtd\" [%p;]>" + kDrawing, "", "parameter entities"},
        // The reader reads no declaration after a parameter entity it lacks.
        {"with entities after a parameter entity",
         "<!DOCTYPE svg PUBLIC \"-//A//B\" \"b.dtd\" [%p; <!ENTITY s \"<script>alert(1)</script>\">]>" +
             svg("<g>&s;</g>"),
         "", "parameter entities"},
        {"with an entity of the outside definition", "<!DOCTYPE svg SYSTEM \"a.dtd\">" + svg("<text>&copy;</text>"), "",
         ""},
        {"and a script", kSvg11Public + svg("<script>alert(1)</script>"), "", "script"},
        {"of another root", kSvg11Public + R"(<html xmlns="http://www.w3.org/1999/xhtml"/>)", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SvgReading reading = readSvgPicture(c.document);
        EXPECT_EQ(reading.carried, c.carried);
        // The empty text stands for a refusal, so the same field gives both the expected text and
        // the expected outcome.
        EXPECT_EQ(reading.isCarried(), !c.carried.empty()) << reading.refusal;
        // The flag describes the carried text. A refused document had an outside definition too,
        // but nothing was carried without it, so the flag stays false.
        EXPECT_EQ(reading.droppedOutsideDefinition, !c.carried.empty());
        // An empty part is found at position 0 of whatever the reason is, so for the cases that
        // give none this check passes and the ones above decide.
        EXPECT_NE(reading.refusal.find(c.refusal), std::string::npos) << reading.refusal;
    }
    // A declaration without an outside definition is one e-books take.
    for (const std::string& kept : {"<!DOCTYPE svg>" + kDrawing, "<!DOCTYPE svg " + attributes + ">" + kDrawing}) {
        SCOPED_TRACE(kept);
        const SvgReading reading = readSvgPicture(kept);
        // With nothing to take out, the declaration comes back byte for byte, its subset and
        // blanks included.
        EXPECT_EQ(reading.carried, kept);
        EXPECT_FALSE(reading.droppedOutsideDefinition);
    }
}

// A reference is quoted in the reason cut short, as a document written into
// a data: address would make the warning a page long.
TEST(SvgPicture, aLongReferenceIsQuotedShort) {
    // An embedded SVG document is refused as an image source, so its address ends up in the
    // reason. At more than 100000 characters, it would fill the reason if quoted whole.
    const std::string picture = "data:image/svg+xml;base64," + std::string(100000, 'A');
    const SvgReading reading = readSvgPicture(svg(R"(<image href=")" + picture + R"("/>)"));
    EXPECT_FALSE(reading.isCarried());
    // The opening quotation mark is part of what is sought: the quotation has to start at the
    // beginning of the address, where its type can be read.
    EXPECT_NE(reading.refusal.find("\"data:image/svg+xml;base64,"), std::string::npos) << reading.refusal;
    // Leaves room for the words of the reason and a short piece of the address, not for the
    // address itself.
    EXPECT_LT(reading.refusal.size(), std::size_t{200});
}

// The work of judging a picture's styles grows in step with the picture, in
// whatever shape: long style elements, style text split by elements,
// brackets that never close, rules that never end, styled elements.
TEST(SvgPicture, theWorkGrowsInStepWithThePicture) {
    // A picture is built as start, many times piece, then end. Start and end are the same at both
    // sizes, so the difference in work comes from the pieces. The 20000 open brackets, for one,
    // are there before 2000 strings as well as before 8000.
    const struct {
        const char* name;
        std::string start;
        std::string piece;
        std::string end;
        // Most shapes leave this out and are carried. The imports are refused, and their work is
        // measured all the same, since a hostile-looking style must not cost more than its length
        // either.
        bool carried = true;
    } shapes[] = {
        {"style lines", "<style>", "rect { fill: url(#g) }\n", "</style>"},
        {"style split by comments and CDATA", "<style>", "a { fill: url(#g) }<!-- c --><![CDATA[b{}]]>", "</style>"},
        {"style elements", "", "<style>a { fill: url(#g) }</style>", ""},
        {"open brackets, then strings", "<style>" + std::string(20000, '('), "'a' ", "</style>"},
        {"images in open brackets", "<style>", "url(#a) ((", "</style>"},
        {"rules that never end", "<style>", "@media (a) { b: url(#c) ", "</style>"},
        {"imports that never end", "<style>", "@import src( ", "</style>", false},
        {"imports in open brackets", "<style>", "@import 'a' ( ", "</style>", false},
        {"styled elements", "", R"s(<rect style="fill: url(#g); stroke: url('#h')"/>)s", ""},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.name);
        // Steps for 2000 pieces, then for 8000. Steps are counted instead of time, so the result
        // does not depend on the machine or its load.
        std::size_t steps[2] = {};
        for (const int scale : {0, 1}) {
            std::string inside = shape.start;
            for (int i = 0; i < (scale == 0 ? 2000 : 8000); ++i) {
                inside += shape.piece;
            }
            // A new meter for each reading, as the steps of the first would otherwise be counted
            // into the second.
            WorkMeter meter;
            const SvgReading reading = readSvgPicture(svg(inside + shape.end), &meter);
            // Stops the test at once: a picture that ended in another way than expected did other
            // work, and comparing its steps would say nothing about the shape.
            ASSERT_EQ(reading.isCarried(), shape.carried) << reading.refusal;
            steps[scale] = meter.steps();
        }
        // Guards the comparison below, which a meter that counted nothing would pass with 0
        // against 0. Going by 2000 pieces, the reader has to report more than one step for each.
        EXPECT_GT(steps[0], std::size_t{2000});
        // Four times the picture: four times the work, and a little more for
        // what the pieces are set in; the square would be sixteen.
        EXPECT_LE(steps[1], 5 * steps[0]) << steps[0] << " " << steps[1];
    }
}

// This looks at the start of the bytes and needs no complete document: an unfinished "<svg" will
// do, and so will an XML declaration before any root is seen. Whether it is a picture that can be
// carried is for readSvgPicture to say.
TEST(SvgPicture, markupIsTellingTheStartOfAnSvgDocument) {
    EXPECT_TRUE(startsLikeSvg("<svg"));
    // A byte order mark, blanks and line breaks may come first.
    EXPECT_TRUE(startsLikeSvg("\xEF\xBB\xBF \n<?xml"));
    EXPECT_FALSE(startsLikeSvg("GIF89a"));
    // Blanks are skipped, but something has to follow them.
    EXPECT_FALSE(startsLikeSvg("   "));
}

} // namespace
} // namespace vellumry
