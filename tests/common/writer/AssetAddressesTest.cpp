#include "common/writer/AssetAddresses.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

using vellumry::html::assetFileName;
using vellumry::html::isAssetAddress;
using vellumry::html::keepAssetAddressesOnly;
using vellumry::html::percentEncodedAddress;

TEST(AssetAddresses, isAssetAddress_acceptsOnlyPathsInsideTheFolder) {
    struct Case {
        const char* address;
        bool inside;
    };
    const Case cases[] = {
        {"", true},
        {"story.js", true},
        {"illustrations/lion one.jpg", true},
        {"./a.png", true},
        {"a..b.png", true},
        {"#verse-3", true},
        {"?page=2", true},
        {"I-3", true},
        {"Psalm 23: a song.png", true},
        {"https://cdn.example.com/x.js", false},
        {"HTTP://example.com", false},
        {"//example.com/x.js", false},
        {"\\\\server\\share\\x.png", false},
        {"/etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"java\tscript:alert(1)", false},
        {" \x01javascript:alert(1)", false},
        {"data:text/html,<b>", false},
        {"C:\\pictures\\a.png", false},
        {"../secret.txt", false},
        {"illustrations/../../secret.txt", false},
        {"a/%2e%2e/%2E%2e/secret.txt", false},
        {"a\\..\\..\\secret.txt", false},
        {"a.png?x=../y", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(isAssetAddress(c.address), c.inside);
    }
}

// The file a page loads for an address, as the page's engine, the measuring
// of fonts and the e-book all find it; none for an address that names no file
// inside the folder.
TEST(AssetAddresses, assetFileName_namesTheFileAPageLoads) {
    struct Case {
        const char* address;
        std::optional<std::string> file;
    };
    const Case cases[] = {
        {"tall.ttf", "tall.ttf"},
        {"t%61ll.ttf", "tall.ttf"},
        {"tall.ttf?v=1", "tall.ttf"},
        {"tall.ttf#v1", "tall.ttf"},
        {"t%61ll.ttf?v=1#x", "tall.ttf"},
        {"./fonts//tall.ttf", "fonts/tall.ttf"},
        {"fonts/%2E/tall.ttf", "fonts/tall.ttf"},
        {"fonts\\tall.ttf", "fonts/tall.ttf"},
        {" fonts/ta\tll.ttf\n", "fonts/tall.ttf"},
        {"fonts%2Ftall.ttf", "fonts/tall.ttf"},
        {"Vellum%20Test.ttf", "Vellum Test.ttf"},
        {"Vellum Test.ttf", "Vellum Test.ttf"},
        {"%C3%A9.ttf", "\xC3\xA9.ttf"},
        {"a%3Fb.ttf", "a?b.ttf"},
        {"a%23b.ttf", "a#b.ttf"},
        {"100%.ttf", "100%.ttf"},
        {"%2561.ttf", "%61.ttf"},
        {"", std::nullopt},
        {"?v=1", std::nullopt},
        {"#v1", std::nullopt},
        {"./", std::nullopt},
        {"../tall.ttf", std::nullopt},
        {"%2E%2E/tall.ttf", std::nullopt},
        {"fonts/..%2F..%2Ftall.ttf", std::nullopt},
        {"/fonts/tall.ttf", std::nullopt},
        {"https://example.org/tall.ttf", std::nullopt},
        {"t%5Cll.ttf", std::nullopt},
        {"t%00ll.ttf", std::nullopt},
        {"t%0All.ttf", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(assetFileName(c.address), c.file);
    }
}

TEST(AssetAddresses, percentEncodedAddress_encodesOnlyWhatAnAddressMayNotHold) {
    struct Case {
        const char* address;
        const char* encoded;
    };
    const Case cases[] = {
        {"", ""},
        {"https://example.org/a/b.html?x=1&y=2#top", "https://example.org/a/b.html?x=1&y=2#top"},
        {"http://example.com/the way.html", "http://example.com/the%20way.html"},
        {"mailto:a@b.org?subject=Grace and peace", "mailto:a@b.org?subject=Grace%20and%20peace"},
        {"../Images/Colossæ.png", "../Images/Coloss%C3%A6.png"},
        {"a\"b<c>d\\e^f`g{h|i}j\tk", "a%22b%3Cc%3Ed%5Ce%5Ef%60g%7Bh%7Ci%7Dj%09k"},
        // An escape stays; a "%" that starts none is encoded.
        {"a%20b 100% %4", "a%20b%20100%25%20%254"},
        // Brackets only round an IPv6 host, one "#" only.
        {"http://[::1]:8080/a[1]?b=[2]#c[3]", "http://[::1]:8080/a%5B1%5D?b=%5B2%5D#c%5B3%5D"},
        {"http://example.com/x#a#b", "http://example.com/x#a%23b"},
        {"[x]/y#z", "%5Bx%5D/y#z"},
        {"http://[::1/x]", "http://%5B::1/x%5D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(percentEncodedAddress(c.address), c.encoded);
    }
}

TEST(AssetAddresses, keepAssetAddressesOnly_takesOutWhatLoadsFromOutside) {
    struct Case {
        const char* name;
        const char* html;
        const char* expected;
    };
    const Case cases[] = {
        {"remote script goes whole",
         "<head>\n<script src=\"https://x.example/t.js\">var a = '<img src=x>';</script>\n</head>",
         "<head>\n\n</head>"},
        {"local and inline scripts stay",
         "<script src=\"story.js\"></script><script>if (a < b) go('http://x');</script>",
         "<script src=\"story.js\"></script><script>if (a < b) go('http://x');</script>"},
        {"script without end goes to the end", "<p>a</p><SCRIPT SRC='//x.example/t.js'>var a;", "<p>a</p>"},
        {"remote address attribute dropped", "<img class=\"p\" src=\"http://x.example/a.png\" alt=\"A\">",
         "<img class=\"p\" alt=\"A\">"},
        {"unquoted and upper-case names", "<IMG SRC=http://x.example/a.png>", "<IMG>"},
        {"character references are read", "<img src=\"&#104;ttps&colon;//x.example/a.png\">", "<img>"},
        // A reader who follows a web, e-mail or telephone link opens it
        // outside the page: nothing is loaded into it.
        {"web links stay", "<A HREF=http://x.example/>link</A> <area href=\"mailto:a@x.example\">",
         "<A HREF=http://x.example/>link</A> <area href=\"mailto:a@x.example\">"},
        {"script links go", "<a href=\" jav&#x09;ascript:alert(1)\">x</a><a href=\"data:text/html,x\">y</a>",
         "<a>x</a><a>y</a>"},
        {"a link element is no link to follow", "<link rel=\"stylesheet\" href=\"https://x.example/a.css\">",
         "<link rel=\"stylesheet\">"},
        {"unknown reference refused", "<a href=\"&weird;x.html\">x</a>", "<a>x</a>"},
        {"quoted greater-than inside a value", "<img alt=\"a > b\" src=\"/abs.png\">", "<img alt=\"a > b\">"},
        {"srcset with one remote candidate", "<img srcset=\"a.png 1x, https://x.example/b.png 2x\">", "<img>"},
        {"srcset inside stays", "<img srcset=\"a.png 1x, b.png 2x\">", "<img srcset=\"a.png 1x, b.png 2x\">"},
        {"refresh meta goes",
         "<meta http-equiv=\"refresh\" content=\"0;url=http://x.example\"><meta charset=\"utf-8\">",
         "<meta charset=\"utf-8\">"},
        {"style element urls",
         "<style>@import \"http://x.example/a.css\";\nbody { background: url('http://x.example/b.png') no-repeat; "
         "}\ndiv { background: url(c.png); }</style>",
         "<style>\nbody { background: none no-repeat; }\ndiv { background: url(c.png); }</style>"},
        {"style attribute url", "<div style=\"background-image:url(&quot;//x.example/b.png&quot;)\">x</div>",
         "<div style=\"background-image:none\">x</div>"},
        {"comments are left alone", "<!-- <script src=\"http://x.example/t.js\"></script> --><p>a</p>",
         "<!-- <script src=\"http://x.example/t.js\"></script> --><p>a</p>"},
        {"page links stay", "<a href=\"I-3\" class=\"contents-link\">x</a>",
         "<a href=\"I-3\" class=\"contents-link\">x</a>"},
        {"text with angle brackets stays", "a < b and <3 <p>", "a < b and <3 <p>"},
        {"unfinished tag left as written", "<p>a</p><img src=\"http://x", "<p>a</p><img src=\"http://x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(keepAssetAddressesOnly(c.html), c.expected);
    }
}

TEST(AssetAddresses, keepAssetAddressesOnly_readsCssAndCommentsAsABrowserDoes) {
    struct Case {
        const char* name;
        const char* html;
        const char* expected;
    };
    const Case cases[] = {
        {"apostrophe in a CSS comment", "<style>/* don't */ a { b: url(http://x.example/y.png) }</style>",
         "<style>/* don't */ a { b: none }</style>"},
        {"apostrophe in a style attribute comment", "<p style=\"/* it's */ background: url(../up.png)\">t</p>",
         "<p style=\"/* it&apos;s */ background: none\">t</p>"},
        {"url in a comment stays", "<style>/* url(http://x.example) */</style>",
         "<style>/* url(http://x.example) */</style>"},
        {"escaped url function", "<p style=\"background:\\75 rl(../up.png)\">t</p>",
         "<p style=\"background:none\">t</p>"},
        {"url function with an escaped letter", "<style>a { b: U\\RL(http://x.example/y.png) }</style>",
         "<style>a { b: none }</style>"},
        {"escaped import", "<style>@\\69mport 'http://x.example/a.css'; a { }</style>", "<style> a { }</style>"},
        {"image-set string outside", "<style>a { b: image-set(\"c.png\" 1x, \"http://x.example/d.png\" 2x) }</style>",
         "<style>a { b: none }</style>"},
        {"prefixed image-set string outside", "<style>a { b: -webkit-image-set('../d.png' 1x) }</style>",
         "<style>a { b: none }</style>"},
        {"image-set inside stays", "<style>a { b: image-set(\"c.png\" 1x, url(d.png) 2x) }</style>",
         "<style>a { b: image-set(\"c.png\" 1x, url(d.png) 2x) }</style>"},
        {"url inside another function", "<style>a { b: cross-fade(url(http://x.example/y.png), url(c.png)) }</style>",
         "<style>a { b: cross-fade(none, url(c.png)) }</style>"},
        {"name ending in url is no url", "<style>a { b: myurl(http://x.example) }</style>",
         "<style>a { b: myurl(http://x.example) }</style>"},
        {"empty comment", "<!--><img src=\"http://x.example/y.png\">-->", "<!--><img>-->"},
        {"empty comment with a dash", "<!---><img src=\"http://x.example/y.png\">", "<!---><img>"},
        {"comment closed by --!>", "<!-- a --!><img src=\"http://x.example/y.png\">", "<!-- a --!><img>"},
        {"backslash before a line break", "<style>a\\\n{ b: url(http://x.example/y.png) }</style>",
         "<style>a\\\n{ b: none }</style>"},
        // A line break ends a string: what follows it is read as rules.
        {"string cut by a line break",
         "<style>p { font-family: \"x\n} p { background-image: url(https://x.example/a.png) }</style>",
         "<style>p { font-family: \"x\n} p { background-image: none }</style>"},
        {"string cut by a line break in an attribute",
         "<p style=\"font-family: 'x&#10;; background: url(//x.example/a.png)\">t</p>",
         "<p style=\"font-family: &apos;x\n; background: none\">t</p>"},
        {"import of a url", "<style>@import url(\"//x.example/a.css\") screen; a { }</style>", "<style> a { }</style>"},
        {"src function", "<style>a { b: src(\"https://x.example/a.png\") }</style>", "<style>a { b: none }</style>"},
        // A namespace's url() names it and loads nothing; a rule that does
        // not end as a namespace rule does keeps its loads judged.
        {"namespace", "<style>@namespace svg url(http://www.w3.org/2000/svg); svg|a { }</style>",
         "<style>@namespace svg url(http://www.w3.org/2000/svg); svg|a { }</style>"},
        {"namespace as a function", "<style>@NAMESPACE url( 'http://www.w3.org/1999/xhtml' );</style>",
         "<style>@NAMESPACE url( 'http://www.w3.org/1999/xhtml' );</style>"},
        {"namespace then a load",
         "<style>@namespace url(http://x.example/n); a { b: url(http://x.example/y.png) }</style>",
         "<style>@namespace url(http://x.example/n); a { b: none }</style>"},
        {"namespace rule with a block",
         "<style>@namespace x url(http://x.example/n) { a { b: url(http://x.example/y.png); } }</style>",
         "<style>@namespace x none { a { b: none; } }</style>"},
        {"namespace rule ended by its block",
         "<style>@media print { @namespace url(http://x.example/n) } [ url(http://x.example/y.png); ]</style>",
         "<style>@media print { @namespace none } [ none; ]</style>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(keepAssetAddressesOnly(c.html), c.expected);
    }
    // A NUL, or a surrogate, in an unquoted address is a U+FFFD to a
    // browser, which loads the address: it is judged as one.
    using namespace std::string_literals;
    EXPECT_EQ(keepAssetAddressesOnly("<style>a { b: url(https://x.example/\0y.png) }</style>"s),
              "<style>a { b: none }</style>");
    EXPECT_EQ(keepAssetAddressesOnly("<style>a { b: url(//x.example/\xED\xA0\x80.png) }</style>"s),
              "<style>a { b: none }</style>");
    EXPECT_EQ(keepAssetAddressesOnly("<p style=\"background: url(//x.example/\0)\">t</p>"s),
              "<p style=\"background: none\">t</p>");
}

// A book's style sheet stands in a page's style element: it loads only
// the edition's files, and no "</style>" in it ends the element, with what
// the sheet says kept.
TEST(AssetAddresses, styleElementCss_keepsTheSheetInsideItsElement) {
    struct Case {
        const char* css;
        const char* expected;
    };
    const Case cases[] = {
        {"p { color: red }", "p { color: red }"},
        {"a::after { content: '</style><script>x()</script>' }",
         "a::after { content: '\\3c /style>\\3c script>x()\\3c /script>' }"},
        {"a::after { content: \"\\</style>\" }", "a::after { content: \"\\3c /style>\" }"},
        {"/* </style> */ p { }", "/*  /style> */ p { }"},
        {"p </style> { }", "p < /style> { }"},
        {".a\\</style> { }", ".a\\3c /style> { }"},
        {"a { b: url(x</style>.png) }", "a { b: url(x\\3c /style>.png) }"},
        {"a { b: url(https://x.example/</style>) }", "a { b: none }"},
        {"p { font-family: \"x</style>\n} q { }", "p { font-family: \"x\\3c /style>\n} q { }"},
        {"<!-- p { } -->", "<!-- p { } -->"},
        {"a { b: 1 < 2 }", "a { b: 1 < 2 }"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.css);
        const std::string written = vellumry::html::styleElementCss(c.css);
        EXPECT_EQ(written, c.expected);
        EXPECT_EQ(written.find("</"), std::string::npos);
    }
}
