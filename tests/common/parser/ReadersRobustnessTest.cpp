// Damaged app-definition files, change-rule files and interface-strings
// files: the readers must end without crashing, and whatever they stored must
// be usable afterwards.
#include "ConfigReading.h"
#include "common/config/ALCChanges.h"
#include "common/config/ALCTranslationMappings.h"
#include "common/config/color/ALCColorDefs.h"
#include "common/config/font/ALCFonts.h"
#include "common/config/style/ALCStyle.h"
#include "common/config/style/ALCStyles.h"
#include "common/parser/ALCChangesParser.h"
#include "common/parser/ALCStringsParser.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/Log.h"
#include "support/FuzzInput.h"
#include "support/TestData.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using vellumry::test::dataPath;
using vellumry::test::FuzzInput;
using vellumry::test::readFile;
using vellumry::test::TestAppDefinition;

namespace {

// Walks what a reading stored, the way page writers and screens use it.
void useModel(TestAppDefinition& app) {
    ALCAppConfig& config = app.getConfig();
    std::size_t written = 0;
    std::string builder;
    for (const ALCStyle& style : config.getStyles()) {
        written += style.getCssRule(&config.getColorDefs(), "Normal", ALCCssRuleStyle::SINGLE_LINE, builder).size();
    }
    for (const ALCFont& font : config.getFonts()) {
        written += font.getFamily().size();
    }
    for (const ALCTranslationMapping& mapping : config.getTranslationMappings()) {
        written += mapping.getId().size();
    }
    written += config.getChanges().findAndReplace("In the beginning God created", 0).size();
    EXPECT_GT(written, 0U);
}

void readDamagedConfig(const std::string& xml) {
    TestAppDefinition app;
    const auto read = vellumry::test::readConfig(app, xml);
    if (!read.ok) {
        EXPECT_FALSE(read.error.empty());
    }
    useModel(app);
}

TEST(ReadersRobustness, readConfig_cutAnywhere_failsOrReadsAndLeavesAUsableModel) {
    const std::string xml = readFile(dataPath("common/parser/config-full.xml"));
    for (const std::size_t cut : FuzzInput::cutPoints(xml.size(), 250)) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        readDamagedConfig(xml.substr(0, cut));
    }
}

TEST(ReadersRobustness, readConfig_damagedFiles_failOrReadAndLeaveAUsableModel) {
    const std::string xml = readFile(dataPath("common/parser/config-full.xml"));
    FuzzInput fuzz(1611);
    for (int i = 0; i < 250; ++i) {
        std::string description;
        const std::string damaged = fuzz.mutate(xml, description);
        SCOPED_TRACE(description);
        readDamagedConfig(damaged);
    }
}

TEST(ReadersRobustness, readConfig_recordsNestedInEachOther_leaveAUsableModel) {
    // Elements that open a record, opened inside one another and closed in
    // turn, so that each record's rules run while another record is current.
    const std::string records[] = {
        R"(<style name="s%"><style-decl property="color" value="C%"/>)",
        R"(<color name="C%"><color-mapping theme="Normal" value="#00000%"/>)",
        R"(<font family="f%"><filename format="woff">f%.woff</filename><style-decl property="x" value="%"/>)",
        R"(<change name="c%"><find>a%</find><replace>b%</replace>)",
        R"(<translation-mapping id="t%"><translation lang="en">x%)",
        R"(<image width="1" height="2">i%.png)",
        R"(<writing-system code="w%" type="main"><display-names><form lang="en">n%</form></display-names>)",
        R"(<audio-source type="assets" id="a%"><name>n%</name>)",
        R"(<app-name lang="l%">name%)",
    };
    const std::string closers[] = {"</style>", "</color>", "</font>", "</change>", "</translation></translation-mapping>",
                                   "</image>", "</writing-system>", "</audio-source>", "</app-name>"};
    FuzzInput fuzz(4);
    for (int sample = 0; sample < 60; ++sample) {
        std::string xml = R"(<app-definition type="QVT"><styles><colors type="main"><images type="illustration">)"
                          R"(<changes><translation-mappings><interface-languages>)";
        std::vector<std::size_t> open;
        for (int i = 0; i < 12; ++i) {
            const std::size_t record = fuzz.below(std::size(records));
            std::string text = records[record];
            for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%')) {
                text.replace(at, 1, std::to_string(i));
            }
            xml += text;
            open.push_back(record);
        }
        while (!open.empty()) {
            xml += closers[open.back()];
            open.pop_back();
        }
        xml += "</interface-languages></translation-mappings></changes></images></colors></styles></app-definition>";
        SCOPED_TRACE(xml);
        TestAppDefinition app;
        EXPECT_TRUE(vellumry::test::readConfig(app, xml).ok);
        useModel(app);
    }
}

TEST(ReadersRobustness, readChanges_damagedFilesAndLines_failOrReadUsableRules) {
    const std::string xml = readFile(dataPath("common/parser/changes.xml"));
    const std::string lines = readFile(dataPath("common/parser/changes.txt"));
    FuzzInput fuzz(99);
    const vellumry::log::Capture quiet;
    for (int i = 0; i < 300; ++i) {
        std::string description;
        const std::string damagedXml = fuzz.mutate(xml, description);
        const std::string damagedLines = fuzz.mutate(lines, description);
        SCOPED_TRACE(description);
        ALCChanges changes;
        ALCChangesParser parser;
        parser.setChanges(&changes);
        parser.setInputStream(std::make_unique<std::istringstream>(damagedXml));
        parser.parse();
        parser.readFromTabDelimitedLines(ALCStringUtils::splitByNewLine(damagedLines));
        changes.loadFromStrings(ALCStringUtils::splitByNewLine(damagedLines));
        for (ALCChange& change : changes) {
            change.setEnabled(true);
        }
        EXPECT_LE(changes.findAndReplace("aaaa bbbb \\u00e9 $1 ", 0).size(), 16 * 20 + 4096U);
    }
}

TEST(ReadersRobustness, readStrings_damagedFiles_readWithoutCrashing) {
    const std::string text = readFile(dataPath("strings/annotated.txt"));
    FuzzInput fuzz(5);
    for (int i = 0; i < 300; ++i) {
        std::string description;
        const std::string damaged = fuzz.mutate(text, description);
        SCOPED_TRACE(description);
        ALCTranslationMappings mappings;
        ALCStringsParser parser;
        parser.setMappings(mappings);
        parser.readFromLines(ALCStringUtils::splitByNewLine(damaged));
        std::size_t read = 0;
        for (const ALCTranslationMapping& mapping : mappings) {
            for (const ALCTranslation& translation : mapping.getTranslations()) {
                read += translation.getText().size();
            }
        }
        EXPECT_LE(read, 4 * damaged.size() + 1024);
    }
}

} // namespace
