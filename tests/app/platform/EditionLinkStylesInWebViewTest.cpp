// An edition's styles on a web link, on a real chapter page in the real
// engine: wherever the engine lays the link out, a click anywhere on the
// page away from the link's own words never lands on it (see LinkJudge.h).
// What the program draws wins over every rule of the edition's; what lays a
// link over the page against it is put into the links' own style
// attributes, to show that the judge sees it.

#include "LinkJudge.h"
#include "QtTestLoop.h"
#include "app/platform/qt/PageProfile.h"
#include "app/platform/qt/QtMainLoop.h"
#include "app/platform/qt/QtWebView.h"
#include "common/config/style/ALCStyle.h"
#include "common/config/style/StyleAllowList.h"
#include "common/writer/ALCXmlWriter.h"
#include "common/writer/ScriptLiteral.h"
#include "platform/scripture/Edition.h"
#include "support/EditionPages.h"
#include "support/FontFixtures.h"
#include "support/FuzzInput.h"
#include "support/HostileMarkup.h"
#include "support/TestData.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vellumry::platform {
namespace {

using test::runScript;

// A chapter of paragraphs with a web link in the middle of each, and text on
// every side of it; link n goes to "https://example.org/n".
std::string chapter(int links) {
    std::string usfm = "\\id JHN\n\\c 1\n";
    for (int n = 0; n < links; ++n) {
        const std::string number = std::to_string(n);
        usfm += "\\p\n\\v " + std::to_string(n + 1) + " The same was in the beginning with God, [the words of link " +
                number + "](https://example.org/" + number +
                ") that all might believe through him. He was not the light, but came to testify.\n";
    }
    return usfm;
}

// One rule of the edition's styles: its selector and declarations.
struct Rule {
    std::string selector;
    std::vector<std::pair<std::string, std::string>> declarations;
};

std::string configOf(const std::vector<Rule>& rules, const std::string& fonts = {}) {
    std::string styles;
    for (const Rule& rule : rules) {
        styles += "<style name=\"" + ALCXmlWriter::encodeAttributeForXml(rule.selector) + "\" category=\"custom\">";
        for (const auto& [property, value] : rule.declarations) {
            styles += "<style-decl property=\"" + ALCXmlWriter::encodeAttributeForXml(property) + "\" value=\"" +
                      ALCXmlWriter::encodeAttributeForXml(value) + "\"/>";
        }
        styles += "</style>\n";
    }
    return R"(<?xml version="1.0" encoding="utf-8"?>
<app-definition type="QVT">
<app-name>Links</app-name>
<compression enabled="false"/>
)" + fonts + R"(<styles>
)" + styles + R"(</styles>
<books id="C01">
<book-collection-name>Links</book-collection-name>
<styles-info><text-size value="20"/></styles-info>
<book id="JHN"><name>John</name><filename>JHN.usfm</filename></book>
</books>
</app-definition>
)";
}

// The character styles of the markers a paragraph may nest.
const std::vector<std::string>& characterStyles() {
    static const std::vector<std::string> styles = {"add", "nd", "tl", "sc", "bd", "it", "em", "bdit", "pn", "qt",
                                                    "sig", "wj", "k", "w", "ord", "vp", "fv", "fq", "no", "ul"};
    return styles;
}

// Puts each web link inside spans of every character style, one in the
// other, and does the same with its words.
constexpr std::string_view kNestLinks = R"((function () {
  var classes = ['add', 'nd', 'tl', 'sc', 'bd', 'it', 'em', 'bdit', 'pn', 'qt', 'sig', 'wj', 'k', 'w', 'ord', 'vp',
                 'fv', 'fq', 'no', 'ul'];
  document.querySelectorAll('a.web-link').forEach(function (link) {
    var inner = link;
    classes.forEach(function (name) {
      var around = document.createElement('span');
      around.className = name;
      link.parentNode.insertBefore(around, link);
      around.appendChild(link);
      var within = document.createElement('span');
      within.className = name;
      while (inner.firstChild) { within.appendChild(inner.firstChild); }
      inner.appendChild(within);
      inner = within;
    });
  });
  return '';
})())";

// A chapter whose links each open a paragraph, with these words, between
// the markers given.
std::string chapterOfOpeningLinks(int links, std::string_view words, std::string_view open = "",
                                  std::string_view close = "") {
    std::string usfm = "\\id JHN\n\\c 1\n\\p\n\\v 1 In the beginning was the Word.\n";
    for (int n = 0; n < links; ++n) {
        usfm += "\\p " + std::string(open) + "[" + std::string(words) + "](https://example.org/" + std::to_string(n) +
                ")" + std::string(close) + " that all might believe through him. He was not the light.\n";
    }
    return usfm;
}

// What a link may take at the ends of what is allowed, all together: the
// box's sides, its borders, its font and its line with their shorthands,
// offsets and margins that move it with its words, and what is painted.
std::vector<std::pair<std::string, std::string>> linkExtremes(std::string_view fontSize) {
    return {
        {"font", "bold italic 64px/3 serif"},
        {"font-size", std::string(fontSize)},
        {"line-height", "3"},
        {"padding", "3px 0"},
        {"padding-block", "3px"},
        {"border-width", "medium 0"},
        {"border-style", "double none"},
        {"border-color", "red"},
        {"border-top", "3px solid red"},
        {"border-bottom", "medium double red"},
        {"border-left", "0 solid red"},
        {"border-inline-end", "none"},
        {"vertical-align", "1em"},
        {"position", "relative"},
        {"top", "-1em"},
        {"left", "1em"},
        {"margin", "4em -0.3em"},
        {"letter-spacing", "-8px"},
        {"word-spacing", "-0.5em"},
        {"text-decoration", "underline 0.5em"},
        {"text-underline-offset", "1em"},
        {"box-shadow", "16px 16px 16px 16px red"},
        {"text-shadow", "16px 16px 16px red"},
        {"background", "yellow"},
        {"text-indent", "3em"},
        {"white-space", "nowrap"},
        {"overflow", "hidden"},
    };
}

class EditionLinkStylesInWebView : public ::testing::Test {
protected:
    EditionLinkStylesInWebView() {
        view.widget()->resize(800, 600);
        view.widget()->show();
    }

    // The chapter page the application writes for an edition with the
    // rules, with that many web links.
    std::string chapterPage(const std::vector<Rule>& rules, int links = 3) {
        return chapterPageOf(rules, chapter(links));
    }

    // The same of a chapter of that text.
    std::string chapterPageOf(const std::vector<Rule>& rules, const std::string& usfm, const std::string& fonts = {}) {
        folder.write("Config.xml", configOf(rules, fonts));
        folder.write("JHN.usfm", usfm);
        Expected<std::unique_ptr<Edition>> edition = Edition::open(folder.path());
        EXPECT_TRUE(edition) << edition.error().describe();
        if (!edition) {
            return {};
        }
        return test::loadAndWriteBook(**edition, "JHN").pages[1];
    }

    // The engine's verdict on the page (see LinkJudge.h).
    std::string judge(const std::string& page) {
        if (!test::loadPage(view, page, folder.path())) {
            return "the page did not load";
        }
        return test::judgeLinks(view);
    }

    // The verdict on the page with every web link put inside, and around
    // its words, character styles as deep as kNesting: deeper than any
    // markers make them.
    std::string judgeNested(const std::string& page) {
        if (!test::loadPage(view, page, folder.path())) {
            return "the page did not load";
        }
        runScript(view, std::string(kNestLinks));
        return test::judgeLinks(view);
    }

    // The verdict with one more style element in the loaded page, after the
    // page's own: rules as the writers write the edition's.
    std::string judgeWithRules(const std::string& css) {
        runScript(view, "(function () { var s = document.getElementById('case') || document.head.appendChild("
                        "document.createElement('style')); s.id = 'case'; s.textContent = " +
                            script::literal(css) + "; return ''; })()");
        return test::judgeLinks(view);
    }

    // The verdict with the declarations, each "!important", in the style
    // attribute of every element the selector finds in the loaded page,
    // where they outweigh every rule of a style sheet.
    std::string judgeWithStyleAttributes(const std::vector<std::pair<std::string, std::string>>& styled) {
        for (const auto& [selector, declarations] : styled) {
            runScript(view, "(function () { var style = " + script::literal(declarations) +
                                ".split(';').map(function (d) { return d.trim(); }).filter(Boolean)"
                                ".map(function (d) { return d + ' !important'; }).join('; '); "
                                "document.querySelectorAll(" + script::literal(selector) +
                                ").forEach(function (e) { e.setAttribute('style', style); }); return ''; })()");
        }
        return test::judgeLinks(view);
    }

    test::TemporaryFolder folder;
    QtMainLoop loop;
    PageProfile profile;
    QtWebView view{loop, profile};
};

// A number as CSS writes it ("0.3", "-16", "400").
std::string number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// The values of a shape at the ends of what it allows: each keyword, each
// length at its largest and (when below zero) its smallest in each unit,
// percentages and numbers likewise, and the largest length on every side
// (with a line style and a colour where the shape takes them).
std::vector<std::string> extremeValues(const css::ValueShape& shape) {
    std::vector<std::string> values(shape.keywords.begin(), shape.keywords.end());
    const auto ends = [&values](const css::UnitRange& range, std::string_view unit) {
        if (range.empty()) {
            return;
        }
        values.push_back(number(range.high) + std::string(unit));
        if (range.low < 0) {
            values.push_back(number(range.low) + std::string(unit));
        }
    };
    if ((shape.parts & css::kLength) != 0) {
        ends(shape.lengths.em, "em");
        ends(shape.lengths.px, "px");
    }
    if ((shape.parts & css::kPercent) != 0) {
        ends(shape.lengths.percent, "%");
    }
    if ((shape.parts & css::kNumber) != 0) {
        ends(shape.numbers, "");
    }
    if ((shape.parts & css::kString) != 0) {
        values.emplace_back("'\\2014\\2014\\2014\\2014'");
    }
    if ((shape.parts & css::kLength) != 0 && shape.maxParts > 1) {
        const std::string largest = !shape.lengths.em.empty() ? number(shape.lengths.em.high) + "em"
                                                              : number(shape.lengths.px.high) + "px";
        std::string sides = largest;
        for (int part = 1; part < std::min(shape.maxParts, 4); ++part) {
            sides += " " + largest;
        }
        values.push_back((shape.parts & css::kColor) != 0 ? largest + " solid red" : sides);
    }
    return values;
}

// The allowed value of a property that reaches furthest: its largest
// length (in em, else px), else a keyword that shows the link.
std::string furthestValue(const css::ValueShape& shape, bool below) {
    const css::UnitRange& range = !shape.lengths.em.empty() ? shape.lengths.em : shape.lengths.px;
    const std::string_view unit = !shape.lengths.em.empty() ? "em" : "px";
    if ((shape.parts & css::kLength) != 0 && !range.empty()) {
        return number(below && range.low < 0 ? range.low : range.high) + std::string(unit);
    }
    for (auto keyword = shape.keywords.rbegin(); keyword != shape.keywords.rend(); ++keyword) {
        if (*keyword != "none" && *keyword != "hidden" && *keyword != "collapse" && *keyword != "static") {
            return std::string(*keyword);
        }
    }
    return {};
}

// Every property the list allows on a web link, at each extreme value, as
// the writers write the edition's rule of it: one value on each link of
// the page, a page of links at a time.
TEST_F(EditionLinkStylesInWebView, noAllowedValueOfAnyPropertyLaysTheLinkOverThePage) {
    constexpr int kLinks = 40;
    ASSERT_EQ(judge(chapterPage({}, kLinks)), "");
    std::vector<std::string> cases;
    for (const css::AllowedProperty& property : css::allowedProperties()) {
        if (property.link != nullptr) {
            for (const std::string& value : extremeValues(*property.link)) {
                cases.push_back(std::string(property.name) + ": " + value);
            }
        }
    }
    ASSERT_GT(cases.size(), 100U);
    for (std::size_t first = 0; first < cases.size(); first += kLinks) {
        std::string css;
        std::string tried;
        for (std::size_t n = first; n < std::min<std::size_t>(first + kLinks, cases.size()); ++n) {
            ALCStyle style("a.web-link[href$=\"/" + std::to_string(n - first) + "\"]");
            style.setDeclarations(cases[n]);
            css += style.getCssRule(ALCCssRuleStyle::SINGLE_LINE) + "\n";
            tried += "link " + std::to_string(n - first) + ": " + cases[n] + "\n";
        }
        EXPECT_EQ(judgeWithRules(css), "") << tried;
    }
}

// All of them at once, at their furthest and at their furthest below zero,
// on the link and on its ::before and ::after, in an edition's own styles.
TEST_F(EditionLinkStylesInWebView, allAllowedPropertiesTogetherKeepTheLinkAtItsWords) {
    for (const bool below : {false, true}) {
        SCOPED_TRACE(below ? "below zero" : "largest");
        Rule link{"a.web-link", {}};
        for (const css::AllowedProperty& property : css::allowedProperties()) {
            if (property.link != nullptr) {
                if (const std::string value = furthestValue(*property.link, below); !value.empty()) {
                    link.declarations.emplace_back(property.name, value);
                }
            }
        }
        Rule before{"a.web-link::before", link.declarations};
        before.declarations.emplace_back("content", "'\\2014\\2014\\2014\\2014'");
        Rule after{"a.web-link::after", before.declarations};
        EXPECT_EQ(judge(chapterPage({link, before, after})), "");
    }
}

// The ways round a list of what is forbidden: each lays the link over the
// whole page when nothing stops it.
const std::vector<Rule>& bypasses() {
    static const std::vector<Rule> rules = {
        {"a.web-link",
         {{"position", "relative"}, {"left", "-50vw"}, {"top", "-50vh"}, {"padding", "50vh 50vw"},
          {"margin", "-50vh -50vw"}}},
        {"a.web-link", {{"opacity", "0.99"}, {"padding", "100vh 100vw"}, {"margin", "-100vh -100vw"}}},
        {"a.web-link", {{"filter", "blur(0)"}, {"padding", "1000px"}, {"margin", "-1000px"}}},
        {"a.web-link", {{"padding", "50%"}, {"margin", "-50%"}}},
        {"a.web-link", {{"display", "inline-block"}, {"width", "3000px"}, {"height", "3000px"}, {"margin", "-1500px"}}},
        {"a.web-link", {{"border", "1000px solid transparent"}, {"margin", "-1000px"}}},
        {"a.web-link", {{"display", "inline-block"}, {"line-height", "1000px"}, {"width", "100vw"}}},
        {"a.web-link",
         {{"display", "inline-block"}, {"text-indent", "-5000px"}, {"padding-left", "5000px"}, {"margin-left", "-50vw"}}},
        {"a.web-link", {{"float", "left"}, {"width", "100vw"}, {"height", "100vh"}, {"margin-top", "-50vh"}}},
        {"a.web-link", {{"display", "inline-block"}, {"min-width", "100vw"}, {"min-height", "100vh"}}},
        {"a.web-link::before",
         {{"content", "''"}, {"position", "absolute"}, {"inset", "0"}, {"padding", "50vh 50vw"}}},
        {"a.web-link::after", {{"content", "'\\a0'"}, {"display", "block"}, {"height", "100vh"}}},
        {"a.web-link", {{"position", "fixed"}, {"inset", "0"}, {"z-index", "99"}}},
        {"a.web-link", {{"transform", "scale(50)"}}},
        {"div.p a", {{"display", "block"}, {"height", "100vh"}}},
        {".web-link", {{"float", "left"}, {"width", "100%"}, {"height", "20em"}}},
        {"a.web-link span, a.web-link", {{"display", "inline-block"}, {"width", "100%"}, {"padding", "25%"}}},
    };
    return rules;
}

TEST_F(EditionLinkStylesInWebView, theWaysRoundAForbiddenListLeaveTheLinkAtItsWords) {
    for (const Rule& rule : bypasses()) {
        SCOPED_TRACE(rule.selector + " " + rule.declarations.front().first + ": " + rule.declarations.front().second);
        EXPECT_EQ(judge(chapterPage({rule})), "");
    }
}

// The judge sees a link laid over the page: the same declarations in the
// style attributes of the link or its words, which outweigh what the page
// draws links with. Rules of a style sheet, even past the edition's, do not.
TEST_F(EditionLinkStylesInWebView, theJudgeSeesALinkLaidOverThePage) {
    const std::string page = chapterPage({});
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a.web-link[href$=\"/2\"]", "display: inline-block; width: 100vw; height: 100vh; margin: -50vh -50vw"},
        {"a.web-link", "padding: 40px"},
        {"a.web-link > span", "padding: 0 200px"},
    };
    for (const auto& styled : cases) {
        SCOPED_TRACE(styled.first + " " + styled.second);
        ASSERT_TRUE(test::loadPage(view, page, folder.path()));
        EXPECT_EQ(judgeWithRules(styled.first + " { " + styled.second + " !important; }"), "");
        EXPECT_NE(judgeWithStyleAttributes({styled}), "");
    }
}

// Random mixtures of hostile declarations and allowed extremes, in an
// edition's styles on the link and on selectors that reach it: the engine
// finds the link at its words in every round.
TEST_F(EditionLinkStylesInWebView, randomHostileStylesLeaveTheLinkAtItsWords) {
    constexpr std::uint32_t kFirstSeed = 79000;
    constexpr int kRounds = 12;
    const std::vector<std::string> selectors = {"a.web-link", "a", "div.p a", ".web-link", "a.web-link::before",
                                                "a:link, span.v"};
    std::vector<std::pair<std::string, std::string>> extremes;
    for (const css::AllowedProperty& property : css::allowedProperties()) {
        if (property.link != nullptr) {
            for (const std::string& value : extremeValues(*property.link)) {
                extremes.emplace_back(property.name, value);
            }
        }
    }
    for (int round = 0; round < kRounds; ++round) {
        const std::uint32_t seed = kFirstSeed + static_cast<std::uint32_t>(round);
        SCOPED_TRACE("round " + std::to_string(round) + ", seed " + std::to_string(seed));
        test::FuzzInput random(seed);
        std::vector<Rule> rules;
        for (int r = 0; r < 3; ++r) {
            Rule rule{selectors[random.below(selectors.size())], {}};
            for (std::size_t d = random.below(12) + 4; d > 0; --d) {
                rule.declarations.push_back(random.below(2) == 0 ? test::randomHostileDeclaration(random)
                                                                 : extremes[random.below(extremes.size())]);
            }
            rules.push_back(std::move(rule));
        }
        EXPECT_EQ(judge(chapterPage(rules)), "");
    }
}

// Character styles nested deeper than the markers can, each at the largest
// font size a link's style may have, with every other extreme too, in
// paragraphs at the largest size theirs may have: the link grows no box
// beyond its words.
TEST_F(EditionLinkStylesInWebView, nestedCharacterStylesAtTheirLargestKeepTheLinkAtItsWords) {
    const std::string open = "\\add \\+nd \\+tl \\+sc \\+bd ";
    const std::string close = "\\+bd*\\+sc*\\+tl*\\+nd*\\add*";
    for (const std::string_view size : {"1em", "100%", "64px", "xxx-large"}) {
        SCOPED_TRACE(size);
        std::vector<Rule> rules = {{"body", {{"font-size", "200px"}}}, {"div.p", {{"font-size", "4em"}}}};
        for (const std::string& style : characterStyles()) {
            rules.push_back({"span." + style, linkExtremes(size)});
        }
        rules.push_back({"a.web-link", linkExtremes(size)});
        EXPECT_EQ(judgeNested(chapterPageOf(rules, chapterOfOpeningLinks(2, "the words", open, close))), "");
        // Words that show nothing: no click may land on the link at all.
        EXPECT_EQ(judgeNested(chapterPageOf(rules, chapterOfOpeningLinks(2, "\u200B", open, close))), "");
    }
}

// Every pseudo-element, of the link, of what is in it and around it, and of
// the paragraph it opens, at the extremes of every property.
TEST_F(EditionLinkStylesInWebView, pseudoElementsAreJudgedAsTheElementsTheyStyle) {
    const std::string_view pseudos[] = {"::first-letter", "::first-line", "::before", "::after",
                                        "::marker",       "::selection",  ":first-letter", ":first-line"};
    std::vector<Rule> rules;
    for (const std::string_view pseudo : pseudos) {
        for (const std::string_view element : {"div.p", "a.web-link", "span.add", "div.p a", "div.p span"}) {
            Rule rule{std::string(element) + std::string(pseudo), linkExtremes("64px")};
            rule.declarations.insert(rule.declarations.end(), {{"content", "'\\2014\\2014'"},
                                                               {"float", "left"},
                                                               {"display", "inline-block"},
                                                               {"width", "800px"},
                                                               {"height", "400px"},
                                                               {"padding", "64px"},
                                                               {"font-size", "4em"}});
            rules.push_back(std::move(rule));
        }
    }
    for (const std::string_view words : {"the words", "W", "\u200B"}) {
        SCOPED_TRACE(words);
        EXPECT_EQ(judgeNested(chapterPageOf(rules, chapterOfOpeningLinks(3, words, "\\add ", "\\add*"))), "");
    }
}

// Shorthands at the ends of each longhand they set, on a link and on what
// stands around it, and the ways round them.
TEST_F(EditionLinkStylesInWebView, shorthandsAreJudgedByEveryPropertyTheySet) {
    const std::vector<std::pair<std::string, std::string>> shorthands = {
        {"font", "900 64px/3 serif"},      {"font", "larger/1000 serif"},   {"font", "4em/64px serif"},
        {"font", "xxx-large/normal serif"}, {"padding", "3px 0"},           {"padding", "0 64px"},
        {"padding-inline", "5px"},          {"border", "solid"},            {"border", "0 solid red"},
        {"border", "thick double red"},     {"border-style", "solid"},      {"border-style", "double none"},
        {"border-width", "medium 0"},       {"border-width", "thick"},      {"border-inline", "dotted"},
        {"inset", "1em -1em"},              {"margin", "4em -0.3em"},       {"text-decoration", "underline 0.5em"},
        {"background", "red"},              {"list-style", "square inside"}, {"border-bottom", "medium double red"},
    };
    std::vector<Rule> rules;
    for (const std::string_view selector : {"a.web-link", "span.add", "div.p::first-letter", "div.p::first-line"}) {
        rules.push_back({std::string(selector), shorthands});
    }
    for (const std::string_view words : {"the words", "\u200B"}) {
        SCOPED_TRACE(words);
        EXPECT_EQ(judgeNested(chapterPageOf(rules, chapterOfOpeningLinks(3, words, "\\add ", "\\add*"))), "");
    }
}

// Edition fonts whose lines or glyphs are far larger than text fonts' (one
// whose header hides its widest glyph too) never reach the page, and a
// link set in them stays at its words; put into the page itself, past the
// edition's rules, each lets the judge see the link laid over the page. A
// plain font of the same edition does load.
TEST_F(EditionLinkStylesInWebView, editionFontsFarLargerThanTextNeverReachThePage) {
    const struct {
        const char* family;
        std::string bytes;
    } fonts[] = {
        {"Tall", test::resizedTestFont(16000, 200, 300)},
        {"Deep", test::resizedTestFont(800, 16000, 300)},
        {"Wide", test::resizedTestFont(800, 200, 32000, false)},
    };
    folder.write("fonts/plain.ttf", test::plainTestFont());
    std::string config = R"(<font family="Plain"><filename format="truetype">fonts/plain.ttf</filename></font>)";
    for (const auto& font : fonts) {
        SCOPED_TRACE(font.family);
        const std::string file = std::string("fonts/") + font.family + ".ttf";
        folder.write(file, font.bytes);
        const std::string face = std::string("<font family=\"") + font.family +
                                 "\"><filename format=\"truetype\">" + file + "</filename></font>";
        const std::vector<Rule> rules = {
            {"a.web-link", {{"font-family", font.family}, {"font-size", "64px"}}},
            {"span.add", {{"font-family", std::string(font.family) + ", Plain"}}},
        };
        const std::string page = chapterPageOf(rules, chapterOfOpeningLinks(3, "IIII", "\\add ", "\\add*"), config + face);
        EXPECT_EQ(page.find(file), std::string::npos);
        EXPECT_NE(page.find("fonts/plain.ttf"), std::string::npos);
        EXPECT_EQ(judge(page), "");
        EXPECT_EQ(runScript(view, "(function () { var families = []; document.fonts.forEach(function (f) { "
                                  "families.push(f.family); }); return families.join(','); })()")
                      .value,
                  "Plain");
        // Set on the link and its words, where no rule reaches, the font
        // lays the link over the page.
        runScript(view, "(function () { var s = document.head.appendChild(document.createElement('style')); "
                        "s.textContent = " +
                            script::literal(std::string("@font-face { font-family: Hostile; src: url('") + file +
                                            "'); }") +
                            "; return ''; })()");
        EXPECT_NE(judgeWithStyleAttributes({{"a.web-link, a.web-link *", "font-family: Hostile; font-size: 64px"}}), "");
        EXPECT_EQ(runScript(view, "(function () { var loaded = ''; document.fonts.forEach(function (f) { "
                                  "if (f.family === 'Hostile' && f.status === 'loaded') { loaded = 'yes'; } }); "
                                  "return loaded; })()")
                      .value,
                  "yes");
    }
}

// The judge sees what the bounds of an earlier list let through, in the
// style attributes of a link and of what stands in it: sizes that nest,
// padding in em, a box of no words, words set apart from the link's box.
TEST_F(EditionLinkStylesInWebView, theJudgeSeesBoundsThatMultiply) {
    struct Case {
        std::string_view what;
        std::vector<std::pair<std::string, std::string>> styled;
        // The link's words are made these by script first, when not empty.
        std::string_view words;
    };
    // A link of large words with a background, so that it is a box of its own.
    const std::pair<std::string, std::string> large{"a.web-link", "font-size: 64px; background: yellow"};
    const Case cases[] = {
        {"sizes that nested", {{"a.web-link", "font-size: 1024px; padding: 0.3em"}}, {}},
        {"a box of no words", {{"a.web-link", "padding: 0 4px"}}, "\u200B"},
        {"words set apart", {large, {"a.web-link > span", "margin-left: 100px"}}, {}},
        {"words smaller than the link", {large, {"a.web-link > span", "font-size: 0.1em"}}, {}},
        {"words moved off the link", {large, {"a.web-link > span", "position: relative; top: -200px"}}, {}},
        {"lines of the link's own", {{"a.web-link", "font: 12px/1000px serif; display: inline-block"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(test::loadPage(view, chapterPageOf({}, chapterOfOpeningLinks(3, "the words", "\\add ", "\\add*")),
                                   folder.path()));
        if (!c.words.empty()) {
            runScript(view, "(function () { document.querySelectorAll('a.web-link').forEach(function (link) { "
                            "link.textContent = " + script::literal(std::string(c.words)) + "; }); return ''; })()");
        }
        EXPECT_NE(judgeWithStyleAttributes(c.styled), "");
    }
}

} // namespace
} // namespace vellumry::platform
