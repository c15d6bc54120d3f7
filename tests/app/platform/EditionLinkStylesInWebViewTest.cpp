// An edition's styles on a web link, on a real chapter page in the real
// engine: wherever the engine lays the link out, a click anywhere on the
// page away from the link's own words never lands on it. The judge is the
// engine's own hit test (document.elementFromPoint) against the boxes of the
// link's words (Range.getClientRects of its text), not the rules that
// refuse a style.

#include "QtTestLoop.h"
#include "app/platform/qt/PageProfile.h"
#include "app/platform/qt/QtMainLoop.h"
#include "app/platform/qt/QtWebView.h"
#include "common/config/style/ALCStyle.h"
#include "common/config/style/StyleAllowList.h"
#include "common/writer/ALCXmlWriter.h"
#include "common/writer/ScriptLiteral.h"
#include "platform/scripture/Edition.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/writer/ALSDisplayWriter.h"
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
using test::runUntil;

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

std::string configOf(const std::vector<Rule>& rules) {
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
<styles>
)" + styles + R"(</styles>
<books id="C01">
<book-collection-name>Links</book-collection-name>
<styles-info><text-size value="20"/></styles-info>
<book id="JHN"><name>John</name><filename>JHN.usfm</filename></book>
</books>
</app-definition>
)";
}

// The engine's verdict on the page shown: "" when no click away from a
// link's words lands on that link, else where one does and on which link
// ("link 3: a click at ..."). "Away" is more than the link's font size (16
// px at least) from every box of its words; the whole page is looked at, a
// point every 8 px, screen by screen.
constexpr std::string_view kJudge = R"((function () {
  var links = Array.prototype.slice.call(document.querySelectorAll('a.web-link'));
  if (links.length === 0) { return 'the page has no web link'; }
  var words = links.map(function (link) {
    var boxes = [];
    var walker = document.createTreeWalker(link, NodeFilter.SHOW_TEXT);
    while (walker.nextNode()) {
      var range = document.createRange();
      range.selectNodeContents(walker.currentNode);
      var rects = range.getClientRects();
      for (var i = 0; i < rects.length; ++i) {
        boxes.push({left: rects[i].left + scrollX, top: rects[i].top + scrollY,
                    right: rects[i].right + scrollX, bottom: rects[i].bottom + scrollY});
      }
    }
    return boxes;
  });
  function distance(boxes, x, y) {
    var nearest = Infinity;
    boxes.forEach(function (b) {
      nearest = Math.min(nearest, Math.max(b.left - x, 0, x - b.right, b.top - y, 0, y - b.bottom));
    });
    return nearest;
  }
  var root = document.documentElement;
  var height = Math.min(Math.max(root.scrollHeight, innerHeight), 12 * innerHeight);
  var width = Math.min(Math.max(root.scrollWidth, innerWidth), 4 * innerWidth);
  var found = '';
  for (var top = 0; top < height && !found; top += innerHeight) {
    for (var left = 0; left < width && !found; left += innerWidth) {
      window.scrollTo(left, top);
      for (var y = 0; y < innerHeight && !found; y += 8) {
        for (var x = 0; x < innerWidth && !found; x += 8) {
          var element = document.elementFromPoint(x, y);
          var link = element && element.closest('a.web-link');
          if (link) {
            var index = links.indexOf(link);
            var away = Math.max(parseFloat(getComputedStyle(link).fontSize) || 0, 16);
            var d = distance(words[index], x + scrollX, y + scrollY);
            if (d > away) {
              found = link.getAttribute('href').replace(/.*\//, 'link ') + ': a click at ' + (x + scrollX) + ',' +
                      (y + scrollY) + ' lands on it, ' + Math.round(d) + ' px from its words';
            }
          }
        }
      }
    }
  }
  window.scrollTo(0, 0);
  return found;
})())";

class EditionLinkStylesInWebView : public ::testing::Test {
protected:
    EditionLinkStylesInWebView() {
        view.widget()->resize(800, 600);
        view.widget()->show();
    }

    // The chapter page the application writes for an edition with the
    // rules, with that many web links.
    std::string chapterPage(const std::vector<Rule>& rules, int links = 3) {
        folder.write("Config.xml", configOf(rules));
        folder.write("JHN.usfm", chapter(links));
        Expected<std::unique_ptr<Edition>> edition = Edition::open(folder.path());
        EXPECT_TRUE(edition) << edition.error().describe();
        if (!edition) {
            return {};
        }
        ALSAppLibrary& library = (*edition)->getLibrary();
        ALSBookCollection* collection = library.getFirstBookCollection();
        ALSBook* john = collection->getBook("JHN");
        EXPECT_TRUE((*edition)->loadBook(*john));
        ALSDisplayWriter writer(library, ALCExportType::APP);
        return writer.getHtmlForChapter(collection, john, john->getChapter(1));
    }

    // The engine's verdict on the page (see kJudge).
    std::string judge(const std::string& page) {
        if (!test::loadPage(view, page, folder.path())) {
            return "the page did not load";
        }
        return runScript(view, std::string(kJudge)).value;
    }

    // The verdict with one more style element in the loaded page, after the
    // page's own: rules as the writers write the edition's.
    std::string judgeWithRules(const std::string& css) {
        runScript(view, "(function () { var s = document.getElementById('case') || document.head.appendChild("
                        "document.createElement('style')); s.id = 'case'; s.textContent = " +
                            script::literal(css) + "; return ''; })()");
        return runScript(view, std::string(kJudge)).value;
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

// The judge sees a link laid over the page: the same rules put into the
// page itself, past the edition's styles.
TEST_F(EditionLinkStylesInWebView, theJudgeSeesALinkLaidOverThePage) {
    const std::string page = chapterPage({});
    const std::string css[] = {
        "a.web-link[href$=\"/2\"] { display: inline-block; width: 100vw; height: 100vh; margin: -50vh -50vw; }",
        "a.web-link { padding: 40px; }",
        "a.web-link::before { content: ''; padding: 0 200px; }",
    };
    ASSERT_TRUE(test::loadPage(view, page, folder.path()));
    for (const std::string& rule : css) {
        SCOPED_TRACE(rule);
        EXPECT_NE(judgeWithRules(rule), "");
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

} // namespace
} // namespace vellumry::platform
