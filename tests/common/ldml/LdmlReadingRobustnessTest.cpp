// Damaged locale-data files: the reader must end without crashing, and the
// rules it stored must turn into sort rules afterwards.
#include "common/ldml/ALCLdml.h"
#include "common/ldml/ALCLdmlParser.h"
#include "common/ldml/LdmlSortRules.h"
#include "common/writingsystem/ALCWritingSystem.h"
#include "support/FuzzInput.h"
#include "support/TestData.h"

#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

using vellumry::test::FuzzInput;

namespace {

void readAndUse(const std::string& xml) {
    ALCLdml ldml;
    ALCLdmlParser parser(ldml);
    parser.setInputStream(std::make_unique<std::istringstream>(xml));
    if (!parser.parse()) {
        EXPECT_TRUE(parser.getErrorMessage().has_value());
    }
    const std::string rules = vellumry::ldml::icuRulesFromRules(ldml.getCollation().getRules());
    const auto lines = vellumry::ldml::simpleLinesFromRules(ldml.getCollation().getRules());
    ALCWritingSystem writingSystem("xyz");
    writingSystem.initialiseFromLdml(ldml);
    EXPECT_LE(rules.size(), 2 * xml.size() + 16 * lines.size() + 64);
}

TEST(LdmlReadingRobustness, parse_cutAndDamagedFiles_failOrReadUsableRules) {
    const std::string xml = vellumry::test::readFile(vellumry::test::dataPath("ldml/xyz-Latn-IN.ldml"));
    for (const std::size_t cut : FuzzInput::cutPoints(xml.size(), 400)) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        readAndUse(xml.substr(0, cut));
    }
    FuzzInput fuzz(808);
    for (int i = 0; i < 400; ++i) {
        std::string description;
        const std::string damaged = fuzz.mutate(xml, description);
        SCOPED_TRACE(description);
        readAndUse(damaged);
    }
}

TEST(LdmlReadingRobustness, parse_nestedResets_readWithoutCrashing) {
    // Resets inside resets and rules inside rules: only the direct children
    // of "rules" count, however deep the rest goes.
    readAndUse("<ldml><collations><collation><rules>" + FuzzInput::nested("<reset><p>x</p>", "</reset>", 2000) +
               FuzzInput::nested("<rules><reset>", "</reset></rules>", 2000) + "</rules></collation></collations></ldml>");
}

} // namespace
