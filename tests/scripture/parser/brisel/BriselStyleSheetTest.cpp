// The style-sheet cleaner finds comments, rules and declarations by hand:
// its result is the one the three regular expressions give, and its work
// grows in step with the sheet, however hostile.
#include "scripture/parser/brisel/ALSBriselBookParser.h"

#include "common/utils/Regex.h"
#include "common/utils/TextHelpers.h"
#include "common/utils/WorkMeter.h"
#include "scripture/parser/brisel/CssScanner.h"

#include <array>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The cleaner as the patterns describe it, matched by the regular-expression
// engine: the reference for small sheets.
const vellumry::Regex kComment(R"(/\*.*?\*/)", vellumry::RegexFlag::DotAll);
const vellumry::Regex kRule(R"((.*?)\s?\{(.*?)\}(\s*\})?)", vellumry::RegexFlag::DotAll);
const vellumry::Regex kDeclaration(R"(([-\w]*)\s*:\s*(.*?)\s*;)");

std::string cleanWithRegularExpressions(std::string_view sheet) {
    const std::string withoutComments = kComment.replaceAllLiteral(sheet, "");
    return kRule.replaceAll(withoutComments, [](const vellumry::RegexMatch& rule) {
        const std::string_view selector = vellumry::text::trimBlanks(rule.group(1));
        if (!ALSBriselBookParser::isIncludeStyle(selector)) {
            return std::string();
        }
        std::string written = "\n";
        written.append(selector).append(" { ");
        written.append(kDeclaration.replaceAll(rule.group(2), [selector](const vellumry::RegexMatch& declaration) {
            const std::string_view property = declaration.group(1);
            if (vellumry::text::equalsIgnoreAsciiCase(property, "font-family")) {
                return std::string();
            }
            return ALSBriselBookParser::processBriselStyles("", selector, property, declaration.str());
        }));
        written.append("}");
        if (rule.matched(3)) {
            written.append("\n}");
        }
        return written;
    });
}

// Small random sheets, the same every run.
const std::vector<std::string>& randomSheets() {
    static const std::vector<std::string> sheets = [] {
        // Pieces that meet every branch of the three patterns, the marks they
        // look for most often: braces, colons and semicolons, comment marks,
        // blanks and line ends of one and more bytes, word characters outside
        // ASCII, and the selectors and properties that the cleaner treats
        // specially.
        constexpr std::array<std::string_view, 9> kStructure{"{", "}", ":", ";", " ", "\n", "/*", "*/", "a"};
        constexpr std::array<std::string_view, 22> kOthers{
            "\r\n",
            "\t",
            "*",
            "/",
            "-",
            "_",
            "1",
            "\xC2\xA0",     // no-break space: a blank
            "\xE2\x80\xA8", // line separator: a blank that ends a line
            "\xC2\x85",     // next line: the same
            "\xC3\xA9",     // é: a word character
            "\xCC\x81",     // combining acute: a word character
            "\xE2\x80\x8D", // zero-width joiner: a word character
            "\xE2\x80\x8C", // zero-width non-joiner: the same
            "\xE2\x80\xBF", // undertie: a connector, a word character
            "\xE2\x82\xAC", // euro sign: neither
            "font-family",
            "left",
            "div.brisel-page",
            "display",
            ".marginBox",
            "A5Portrait",
        };
        std::mt19937 random(47);
        std::bernoulli_distribution structural(0.7);
        std::uniform_int_distribution<std::size_t> structure(0, kStructure.size() - 1);
        std::uniform_int_distribution<std::size_t> other(0, kOthers.size() - 1);
        std::uniform_int_distribution<int> length(0, 40);
        std::vector<std::string> made;
        for (int round = 0; round < 30000; ++round) {
            std::string sheet;
            for (int i = length(random); i > 0; --i) {
                sheet += structural(random) ? kStructure[structure(random)] : kOthers[other(random)];
            }
            made.push_back(std::move(sheet));
        }
        return made;
    }();
    return sheets;
}

TEST(BriselStyleSheet, processCss_givesWhatThePatternsGive) {
    for (const std::string& sheet : randomSheets()) {
        ASSERT_EQ(ALSBriselBookParser::processCss("", sheet), cleanWithRegularExpressions(sheet)) << sheet;
    }
}

// Each pass finds the very matches of its pattern, shown whole here: most
// declarations come out of the cleaner as they went in.
TEST(BriselStyleSheet, eachPass_findsWhatItsPatternFinds) {
    const auto showRule = [](std::string_view selector, std::string_view declarations, bool nested) {
        return "<" + std::string(selector) + "|" + std::string(declarations) + (nested ? "|}>" : ">");
    };
    const auto showDeclaration = [](std::string_view property, std::string_view text) {
        return "<" + std::string(property) + "|" + std::string(text) + ">";
    };
    for (const std::string& sheet : randomSheets()) {
        ASSERT_EQ(vellumry::css::removeComments(sheet), kComment.replaceAllLiteral(sheet, "")) << sheet;
        ASSERT_EQ(vellumry::css::replaceRules(sheet,
                                              [&](const vellumry::css::Rule& rule) {
                                                  return showRule(rule.selector, rule.declarations,
                                                                  rule.closesNestedBlock);
                                              }),
                  kRule.replaceAll(sheet,
                                   [&](const vellumry::RegexMatch& rule) {
                                       return showRule(rule.group(1), rule.group(2), rule.matched(3));
                                   }))
            << sheet;
        ASSERT_EQ(vellumry::css::replaceDeclarations(sheet,
                                                     [&](const vellumry::css::Declaration& declaration) {
                                                         return showDeclaration(declaration.property, declaration.text);
                                                     }),
                  kDeclaration.replaceAll(sheet,
                                          [&](const vellumry::RegexMatch& declaration) {
                                              return showDeclaration(declaration.group(1), declaration.str());
                                          }))
            << sheet;
    }
}

// Sheets that make a backtracking search retry from every position: rules,
// comments and declarations that never close, and long runs of blanks.
constexpr std::array<std::string_view, 9> kHostilePieces{
    "{", "a {", "/*", "p { a: b ", "p { a:\n b c ", "p { a: b\n", "   ", "{ : \n", "a:b:c:d \n x ",
};

std::size_t stepsFor(std::string_view piece, std::size_t times) {
    std::string sheet;
    for (std::size_t i = 0; i < times; ++i) {
        sheet += piece;
    }
    // Most hostile pieces need one closing brace at the very end to reach
    // the declarations' pass.
    sheet += "}";
    vellumry::WorkMeter meter;
    ALSBriselBookParser::processCss("", sheet, &meter);
    return meter.steps();
}

TEST(BriselStyleSheet, processCss_workGrowsInStepWithTheSheet) {
    constexpr std::size_t kTimes = 2000;
    for (const std::string_view piece : kHostilePieces) {
        SCOPED_TRACE(piece);
        const std::size_t once = stepsFor(piece, kTimes);
        const std::size_t twice = stepsFor(piece, 2 * kTimes);
        const std::size_t fourTimes = stepsFor(piece, 4 * kTimes);
        // A few steps per byte at every size; a quadratic pass would need
        // thousands per byte at the largest.
        EXPECT_LE(fourTimes, 8 * piece.size() * 4 * kTimes);
        EXPECT_LE(twice, 2 * once + once / 10);
        EXPECT_LE(fourTimes, 2 * twice + twice / 10);
    }
}

} // namespace
