/*
 * Sets up small app models, has ALCConfigWriter turn them into the app-definition XML, and
 * searches the text for what must or must not be there. The same model can be written for two
 * targets, the app and the builder, and several tests compare the two. The rest concerns what is
 * left out when empty or default, and that the text depends on the model alone, not on map order,
 * locale or earlier calls.
 */
#include "builder/writer/ALCConfigWriter.h"

#include "common/config/ALCAnalytics.h"
#include "common/config/ALCAudioSources.h"
#include "common/config/ALCChanges.h"
#include "common/config/ALCFeatures.h"
#include "common/config/ALCPublishing.h"
#include "common/config/ALCValues.h"
#include "support/TestAppModel.h"

#include <locale>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unicode/locid.h>

using vellumry::test::TestAppDefinition;

namespace {

constexpr int kApp = ALCConfigWriter::FOR_APP;
constexpr int kBuilder = ALCConfigWriter::FOR_FOLVANE;

// The writer of the sections every kind of app has, over the smallest app model.
class CommonWriter : public ::testing::Test {
protected:
    // Makes a new writer each time, so a test can change the model between two calls and compare
    // the results.
    std::string write(int target, std::string_view programVersion = "5.2") {
        ALCConfigWriter writer(app, programVersion);
        return writer.getConfigXml(target);
    }

    // Matches whole lines with their indentation, as a line end is required on both sides. The
    // very first line can therefore not be found this way. The text may itself span several lines
    // if they are joined by CR LF, which proves that they are adjacent.
    static bool hasLine(const std::string& xml, const std::string& line) {
        return xml.find("\r\n" + line + "\r\n") != std::string::npos;
    }

    TestAppDefinition app;
};

// A locale whose decimal separator is a comma and whose digits are grouped.
struct CommaNumbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The byte of value 3, not the character '3': digits are grouped in threes, so a number that
    // followed this locale would read 12.345 instead of 12345.
    std::string do_grouping() const override { return "\3"; }
};

} // namespace

TEST_F(CommonWriter, anEmptyConfigurationWritesTheAlwaysPresentBlocksAndNoEmptyOnes) {
    const std::string xml = write(kApp);
    // The names have no closing bracket, so a block is found with or without attributes.
    for (const char* absent : {"<features", "<styles", "<traits", "<compression", "<audio-files", "<signing"}) {
        EXPECT_EQ(xml.find(absent), std::string::npos) << absent;
    }
    for (const char* line : {"  <audio-sources>", "  </audio-sources>", R"(  <color-scheme name=""/>)",
                             "  <color-themes>", "  </color-themes>", R"(  <colors type="main">)", "  </colors>",
                             "  <interface-languages>", "  </interface-languages>",
                             R"(  <translation-mappings default-lang="en">)", "  </translation-mappings>"}) {
        EXPECT_TRUE(hasLine(xml, line)) << line;
    }
    // No two empty lines in a row where a block is left out.
    EXPECT_EQ(xml.find("\r\n\r\n\r\n"), std::string::npos);
    EXPECT_TRUE(xml.ends_with("</app-definition>\r\n"));
}

// A version of one space counts as none, and the attribute is then left out altogether instead of
// being written empty.
TEST_F(CommonWriter, theRootCarriesTheProgramVersionOnlyWhenItIsNotBlank) {
    app.getConfig().setAppType("QVT");
    EXPECT_TRUE(write(kApp, " ").starts_with("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                                              "<app-definition type=\"QVT\">\r\n"));
    EXPECT_NE(write(kApp, "5.2").find("<app-definition type=\"QVT\" program-version=\"5.2\">\r\n"), std::string::npos);
}

// Compressed data is the default and goes unmentioned; only the departure from it is written.
TEST_F(CommonWriter, onlyUncompressedDataWritesTheCompressionLine) {
    EXPECT_EQ(write(kApp).find("<compression"), std::string::npos);
    app.setDataCompressed(false);
    EXPECT_TRUE(hasLine(write(kApp), R"(  <compression enabled="false" />)"));
}

TEST_F(CommonWriter, anAudioClipCarriesItsOptionalAttributesAndItsFolderForTheBuilderOnly) {
    struct Case {
        const char* name;
        int32_t duration;
        int32_t volume;
        int target;
        const char* line;
    };
    // A duration of 0 and a volume of 100 are the defaults and are left out. The values 1 and 99
    // are the nearest ones that must be written. For the app the folder is cut at either kind of
    // slash.
    const Case cases[] = {
        {"clips/bell.mp3", 0, 100, kApp, R"(      <filename src="s1">bell.mp3</filename>)"},
        {"clips/bell.mp3", 0, 100, kBuilder, R"(      <filename src="s1">clips/bell.mp3</filename>)"},
        {"clips\\bell.mp3", 0, 100, kApp, R"(      <filename src="s1">bell.mp3</filename>)"},
        {"bell.mp3", 61500, 80, kApp, R"(      <filename src="s1" len="61500" volume="80">bell.mp3</filename>)"},
        {"bell.mp3", 1, 99, kApp, R"(      <filename src="s1" len="1" volume="99">bell.mp3</filename>)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A model of its own for each case, so that the audio-files block holds one clip and can
        // be compared from its opening to its closing line.
        TestAppDefinition clipApp;
        ALCAudioFileInfo& clip = clipApp.addAudioClip(c.name);
        clip.setAudioSourceId("s1");
        clip.setDuration(c.duration);
        clip.setVolume(c.volume);
        const std::string xml = ALCConfigWriter(clipApp, "").getConfigXml(c.target);
        EXPECT_TRUE(hasLine(xml, "  <audio-files>\r\n    <audio>\r\n" + std::string(c.line) +
                                     "\r\n    </audio>\r\n  </audio-files>"));
    }
}

TEST_F(CommonWriter, aClipWithAnIdAndAClipWithoutANameAreWrittenAsTheyAre) {
    // No audio source is set here: unlike the other attributes, src is written even when it is
    // empty.
    app.addAudioClip("a.mp3").setId("first");
    app.addAudioClip("a.mp3").clearFilename();
    const std::string xml = write(kApp);
    EXPECT_TRUE(hasLine(xml, R"(      <filename id="first" src="">a.mp3</filename>)"));
    // The clip without a name has no audio block at all.
    EXPECT_EQ(xml.find("<audio>"), xml.rfind("<audio>"));
}

// An empty list writes no block for the builder, one rule writes it, and marking the list as the
// default removes it again although the rule is still in it. The app's copy has no changes block
// even with the rule present.
TEST_F(CommonWriter, changeRulesGoToTheBuilderOnlyAndNeverWhenEmptyOrTheDefaultList) {
    ALCChanges& changes = app.getConfig().getChanges();
    EXPECT_EQ(write(kBuilder).find("<changes"), std::string::npos);
    ALCChange& change = changes.add("", "a", "b");
    change.setEnabled(false);
    const std::string xml = write(kBuilder);
    EXPECT_TRUE(hasLine(xml, "  <changes type=\"main\">\r\n    <change enabled=\"false\">\r\n      <find>a</find>"));
    EXPECT_EQ(write(kApp).find("<changes"), std::string::npos);
    changes.setDefault(true);
    EXPECT_EQ(write(kBuilder).find("<changes"), std::string::npos);
}

// Each text must be found in the builder's copy as well as be absent from the app's. The first
// check gives the second its meaning, since a setting that was never written would be absent from
// both.
TEST_F(CommonWriter, builderOnlySettingsNeverReachTheApplicationsTarget) {
    app.setProjectName("Project");
    app.getSigning().setKeystoreFilename("release.keystore");
    app.getSigning().setKeystorePasswordEncrypted("c2VjcmV0");
    app.getSigning().setAliasPasswordEncrypted("YWxpYXM=");
    app.getResigning().setProvisioningProfile("profile");
    app.getPublishing().setUrl("https://example.org");
    const std::string forBuilder = write(kBuilder);
    const std::string forApp = write(kApp);
    for (const char* builderOnly :
         {"<project-name>", "<signing>", "c2VjcmV0", "YWxpYXM=", "<resigning>", "<publishing", "example.org"}) {
        EXPECT_NE(forBuilder.find(builderOnly), std::string::npos) << builderOnly;
        EXPECT_EQ(forApp.find(builderOnly), std::string::npos) << builderOnly;
    }
    // Only the profile is set: the identity's line is written too.
    EXPECT_TRUE(hasLine(forBuilder, "    <signing-identity></signing-identity>"));
}

TEST_F(CommonWriter, mapsAreWrittenSortedSoTheSameModelAlwaysGivesTheSameText) {
    // Puts the same keys into the analytics parameters and the traits, so both kinds of map are
    // tested with one order of insertion.
    const auto fill = [](TestAppDefinition& model, const std::vector<std::string>& keys) {
        ALCAnalyticsProvider& provider = model.getConfig().getAnalytics().getProviders().add("G1");
        for (const std::string& key : keys) {
            provider.getParameters()[key] = key + "-value";
            model.getConfig().getTraits().putString(key, "v");
        }
    };
    const std::vector<std::string> keys = {"tracking-id", "api-key", "bucket-id", "config-file", "app-id", "zeta"};
    TestAppDefinition forwards;
    fill(forwards, keys);
    TestAppDefinition backwards;
    // The same keys in reverse. If the writer followed the order of insertion or of a hash table,
    // the two documents could differ.
    fill(backwards, std::vector<std::string>(keys.rbegin(), keys.rend()));
    const std::string xml = ALCConfigWriter(forwards, "").getConfigXml(kApp);
    EXPECT_EQ(xml, ALCConfigWriter(backwards, "").getConfigXml(kApp));
    // The two lines are joined so that they must be neighbours: api-key comes directly before
    // app-id, although tracking-id was put in first.
    EXPECT_TRUE(hasLine(xml, R"(      <analytics-parameter name="api-key" value="api-key-value" />)"
                             "\r\n"
                             R"(      <analytics-parameter name="app-id" value="app-id-value" />)"));
    EXPECT_LT(xml.find(R"(<trait name="api-key")"), xml.find(R"(<trait name="zeta")"));
}

TEST_F(CommonWriter, numbersDoNotFollowTheMachinesLocale) {
    app.setVersionCode(12345);
    app.addAudioClip("a.mp3").setDuration(1234567);
    // The locale takes over the facet and deletes it, so the bare new needs no delete. The call
    // returns the old global locale, which is kept for putting back.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaNumbers));
    const icu::Locale previousIcu = icu::Locale::getDefault();
    UErrorCode status = U_ZERO_ERROR;
    // ICU has a default locale of its own that the C++ one does not affect, so both are switched
    // to cover either way of formatting.
    icu::Locale::setDefault(icu::Locale("de_DE"), status);
    const std::string xml = write(kApp);
    // Both defaults are put back before the checks, as they apply to the whole process and would
    // otherwise reach later tests.
    icu::Locale::setDefault(previousIcu, status);
    std::locale::global(previous);
    EXPECT_NE(xml.find(R"(<version code="12345" name="1.0" />)"), std::string::npos);
    EXPECT_NE(xml.find(R"(len="1234567")"), std::string::npos);
}

TEST_F(CommonWriter, eachCallStartsAFreshDocumentForItsTarget) {
    app.setProjectName("Project");
    ALCConfigWriter writer(app, "");
    // The order is builder, app, builder with one writer. The third call must equal the first,
    // which shows that the app's document in between left nothing behind.
    const std::string forBuilder = writer.getConfigXml(kBuilder);
    const std::string forApp = writer.getConfigXml(kApp);
    EXPECT_EQ(writer.getConfigXml(kBuilder), forBuilder);
    // Any value but FOR_APP selects the builder's copy.
    EXPECT_EQ(writer.getConfigXml(7), forBuilder);
    EXPECT_NE(forApp, forBuilder);
    // A single XML declaration means that the second document was not appended to the first.
    EXPECT_EQ(forApp.find("<?xml"), forApp.rfind("<?xml"));
}
