// The element rules of the app-definition reader, each shown on the smallest
// document that exercises it.

#include "common/parser/ALCConfigHandler.h"

#include "ConfigReading.h"
#include "common/config/ALCAnalytics.h"
#include "common/config/ALCAudioSources.h"
#include "common/config/ALCChanges.h"
#include "common/config/ALCFeatures.h"
#include "common/config/ALCFirebaseConfig.h"
#include "common/config/ALCInputButtonRows.h"
#include "common/config/ALCInterfaceLanguages.h"
#include "common/config/ALCPublishing.h"
#include "common/config/ALCTranslationMappings.h"
#include "common/config/AnalyticsServiceDefaults.h"
#include "common/config/color/ALCColorDefs.h"
#include "common/config/font/ALCFonts.h"
#include "common/config/style/ALCStyle.h"
#include "common/config/style/ALCStyles.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

using vellumry::test::readConfig;
using vellumry::test::TestAppDefinition;

namespace {

// The document wrapped in a root element, read into a new app definition.
std::unique_ptr<TestAppDefinition> readBody(const std::string& body, const std::string& androidVersion = "") {
    // The failure check is an EXPECT because an ASSERT cannot be used in a function that returns a
    // value. The caller therefore gets the app definition even after a failed read, filled as far
    // as reading came.
    auto app = std::make_unique<TestAppDefinition>();
    const auto read = readConfig(*app, "<app-definition type=\"DAB\">" + body + "</app-definition>", androidVersion);
    EXPECT_TRUE(read.ok) << read.error;
    return app;
}

} // namespace

// --- Identity, features and change rules -------------------------------------------------

TEST(ALCConfigHandlerRules, appType_defaultsToQvtWhenBlank) {
    // A type of one space is treated like a missing one, while any real text, such as SAB, is
    // taken as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"<app-definition/>", "QVT"},
        {"<app-definition type=\" \"/>", "QVT"},
        {"<app-definition type=\"SAB\"/>", "SAB"},
    };
    for (const auto& [xml, type] : cases) {
        SCOPED_TRACE(xml);
        TestAppDefinition app;
        ASSERT_TRUE(readConfig(app, xml).ok);
        EXPECT_EQ(app.getConfig().getAppType(), type);
    }
}

TEST(ALCConfigHandlerRules, appNames_goUnderTheirLanguageOrDefault) {
    // The name with an empty lang attribute stands between two others on purpose: the default name
    // must be neither the first one read nor the last.
    const auto app = readBody("<app-name lang=\"fr\">Lecteur</app-name><app-name lang=\"\">Reader</app-name>"
                              "<app-name lang=\"de\">Leser</app-name>");
    EXPECT_EQ(app->getAppNames().size(), 3U);
    EXPECT_EQ(app->getAppName(), "Reader");
    EXPECT_EQ(app->getAppNames().getString("fr"), "Lecteur");
    EXPECT_EQ(app->getAppNames().getString("de"), "Leser");
}

TEST(ALCConfigHandlerRules, translationWithoutLanguage_neverWritesOverTheAppName) {
    // Two translations lack a language, one inside a mapping and one outside. A name without a
    // language is stored as the default app name, so these texts must not end up in the same
    // place. Of the mapping's two translations only the English one is kept, hence the size of 1.
    const auto app = readBody("<app-name>Reader</app-name>"
                              "<translation-mappings><translation-mapping id=\"Menu_About\">"
                              "<translation>No language</translation><translation lang=\"en\">About</translation>"
                              "</translation-mapping></translation-mappings>"
                              "<translation>Outside</translation>");
    EXPECT_EQ(app->getAppName(), "Reader");
    EXPECT_EQ(app->getConfig().getTranslationMappings().getTranslations("Menu_About")->size(), 1U);
}

TEST(ALCConfigHandlerRules, changeRules_onlyInsideAChangeList) {
    struct Case {
        const char* enabled;
        bool expected;
    };
    // A null pointer stands for an attribute that is left out. Absent and blank both leave the
    // rule enabled, letter case does not matter for "TRUE", and any other text, such as "yes",
    // switches the rule off.
    const Case cases[] = {{nullptr, true}, {"TRUE", true}, {" ", true}, {"yes", false}, {"false", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enabled != nullptr ? c.enabled : "(absent)");
        const std::string attribute = c.enabled != nullptr ? std::string(" enabled=\"") + c.enabled + "\"" : "";
        // The first change stands before the list and must not be counted. The find inside name
        // must not replace the rule's own find. The real find text is escaped twice: XML parsing
        // turns it into &lt;a&gt;, and a second decoding gives the <a> that is expected below.
        const auto app = readBody("<change name=\"before\"><find>x</find></change>"
                                  "<changes><change name=\"rule\"" + attribute + ">"
                                  "<find>&amp;lt;a&amp;gt;</find><replace>b</replace><name><find>no</find></name>"
                                  "</change></changes>");
        const ALCChanges& changes = app->getConfig().getChanges();
        // Stops the test if the count is wrong, since the lines below dereference the first rule.
        ASSERT_EQ(changes.size(), 1U);
        EXPECT_EQ(changes.get(0)->getName(), "rule");
        EXPECT_EQ(changes.get(0)->getFind(), "<a>");
        EXPECT_EQ(changes.get(0)->getReplace(), "b");
        EXPECT_EQ(changes.get(0)->isEnabled(), c.expected);
    }
}

TEST(ALCConfigHandlerRules, features_goWhereTheirListTypeSays) {
    // Five cases in one document: a main list, a firebase list, a list without a type, a feature
    // outside any list, and a main feature that the configuration turns into something else.
    // Features c and d must vanish, and b must appear in the firebase settings alone.
    const auto app = readBody("<features type=\"main\"><feature name=\"a\" value=\"1\"/></features>"
                              "<features type=\"firebase\"><feature name=\"b\" value=\"true\"/></features>"
                              "<features><feature name=\"c\" value=\"1\"/></features>"
                              "<feature name=\"d\" value=\"1\"/>"
                              "<features type=\"main\"><feature name=\"input-buttons\" value=\"x y\"/></features>");
    const ALCAppConfig& config = app->getConfig();
    EXPECT_EQ(config.getFeatures().getValue("a"), "1");
    EXPECT_TRUE(config.getFirebaseConfig().getFeatures().featureExists("b"));
    EXPECT_FALSE(config.getFeatures().featureExists("b"));
    EXPECT_FALSE(config.getFeatures().featureExists("c"));
    EXPECT_FALSE(config.getFeatures().featureExists("d")) << "after its list ends a feature has no type";
    // The value "x y" becomes one line of buttons, which shows that the feature was acted on and
    // not just stored.
    EXPECT_EQ(config.getInputButtonLines().size(), 1U) << "features pass through the configuration";
}

TEST(ALCConfigHandlerRules, versionAndFilename_setOnlyWhatTheyCarry) {
    // The version element has no code, so the code is still 1 afterwards. The filename sits in an
    // element the reader does not know, and must not be mistaken for the file of the about box.
    const auto app = readBody("<version name=\"3.1\"/><ipa-version name=\"3.2\"/>"
                              "<unknown><filename>lost.txt</filename></unknown>");
    EXPECT_EQ(app->getVersionName(), "3.1");
    EXPECT_EQ(app->getVersionCode(), 1);
    EXPECT_EQ(app->getIpaVersionName(), "3.2");
    EXPECT_FALSE(app->getAbout().getFilename().has_value());
}

TEST(ALCConfigHandlerRules, endOfDocument_runsForAnyDocument) {
    TestAppDefinition app;
    // The root is not app-definition and no interface language is declared. The language "custom"
    // is known only from a translation, yet the work done at the end of the document must still
    // make it an interface language.
    ASSERT_TRUE(readConfig(app, "<other><translation-mappings><translation-mapping id=\"Menu\">"
                                "<translation lang=\"custom\">Mine</translation>"
                                "</translation-mapping></translation-mappings></other>")
                    .ok);
    ALCWritingSystem* custom = app.getConfig().getInterfaceLanguages().getWritingSystem("custom");
    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(custom, nullptr);
    EXPECT_TRUE(custom->isInterfaceLanguage());
}

// --- Styles, fonts, colours and images ------------------------------------------------------

TEST(ALCConfigHandlerRules, styleDeclarations_followTheVersionRange) {
    struct Case {
        const char* androidVersion;
        const char* range;
        bool added;
    };
    // An empty Android version acts like a very low one: it fails fromVersion 21 but passes
    // toVersion 20 and fromVersion 0. Both bounds are inclusive, as 21 within 21 to 21 shows.
    // Versions are compared part by part and not cut to the first number: 21.0.1 already lies
    // beyond toVersion 21, and 20.9 is still below 21.
    const Case cases[] = {
        {"", "fromVersion=\"21\"", false},
        {"", "toVersion=\"20\"", true},
        {"", "fromVersion=\"0\"", true},
        {"21", "fromVersion=\"21\" toVersion=\"21\"", true},
        {"20.9", "fromVersion=\"21\"", false},
        {"21.0.1", "toVersion=\"21\"", false},
        {"19", "fromVersion=\"16\" toVersion=\"20.1\"", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.androidVersion) + " " + c.range);
        const auto app = readBody(
            "<styles><style name=\"body\"><style-decl property=\"color\" value=\"red\" " + std::string(c.range) +
                "/></style></styles>",
            c.androidVersion);
        // The style itself must exist in every case; the range decides only about the declaration
        // inside it.
        const ALCStyle* body = app->getConfig().getStyles().getStyle("body");
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->hasProperty("color"), c.added);
        // A style that comes from the file is never marked as a default, whether or not its
        // declaration was kept.
        EXPECT_FALSE(body->isDefault());
    }
}

TEST(ALCConfigHandlerRules, stylesWithoutNameOrSheet_leaveDeclarationsToTheFont) {
    // The nameless style inside the font opens no style of its own, so its declaration goes to the
    // font, just like the one written directly under the font. The empty styles element opens the
    // sheet, and this is why "late" is stored although it follows the closing of that element,
    // while "early" is not.
    const auto app = readBody("<style name=\"early\"><style-decl property=\"color\" value=\"red\"/></style>"
                              "<font family=\"F\"><style><style-decl property=\"font-style\" value=\"italic\"/>"
                              "</style><style-decl property=\"font-weight\" value=\"bold\"/></font>"
                              "<styles/><style name=\"late\"/>");
    const ALCAppConfig& config = app->getConfig();
    EXPECT_FALSE(config.getStyles().hasStyle("early")) << "no style sheet was open yet";
    EXPECT_TRUE(config.getStyles().hasStyle("late")) << "the sheet stays open after its end";
    const ALCFont* font = config.getFonts().getFirst();
    EXPECT_EQ(font->getPropertyValue("font-style"), "italic");
    EXPECT_EQ(font->getPropertyValue("font-weight"), "bold");
}

TEST(ALCConfigHandlerRules, fontHandling_crosswalkAndQuillmere) {
    struct Case {
        const char* element;
        bool crosswalk;
        bool used;
        bool allVersions;
        std::vector<int32_t> versions;
    };
    // The columns after the element are crosswalk embedded, used, used for all versions, and the
    // list of versions. Three different element names fill the same settings. In the fifth row
    // enabled="false" wins over value="true", and the text "all" leaves the list empty. In the
    // last row the empty items after 19 are skipped.
    const Case cases[] = {
        {"<crosswalk mode=\"EMBEDDED\"/>", true, false, true, {}},
        {"<crosswalk mode=\"other\"/>", false, false, true, {}},
        {"<crosswalk mode=\" \"/>", true, false, true, {}},
        {"<uses-quillmere value=\"true\" versions=\"19,21\"/>", true, true, false, {19, 21}},
        {"<quillmere enabled=\"false\" value=\"true\" versions=\"all\"/>", true, false, true, {}},
        {"<uses-slatewick enabled=\"TRUE\" versions=\"19,,\"/>", true, true, false, {19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        TestAppDefinition app;
        // Switched on before reading, so that the row with mode "other" proves that the flag is
        // really cleared, and the row with a blank mode proves that it is left as it was.
        app.getConfig().getFonts().getFontHandling().setCrosswalkEmbedded(true);
        ASSERT_TRUE(readConfig(app, std::string("<app-definition>") + c.element + "</app-definition>").ok);
        const ALCFontHandling& handling = app.getConfig().getFonts().getFontHandling();
        EXPECT_EQ(handling.isCrosswalkEmbedded(), c.crosswalk);
        EXPECT_EQ(handling.isQuillmereUsed(), c.used);
        EXPECT_EQ(handling.isQuillmereUsedForAllAndroidVersions(), c.allVersions);
        EXPECT_EQ(handling.getQuillmereUsedForAndroidVersions(), c.versions);
    }
}

TEST(ALCConfigHandlerRules, statusBarNamingAnotherColour_isNotCopied) {
    const auto app = readBody("<colors type=\"main\">"
                              "<color name=\"PrimaryDarkColor\">"
                              "<color-mapping theme=\"Normal\" value=\"#111111\"/></color>"
                              "<color name=\"StatusBarColor\"><color-mapping theme=\"Normal\" value=\"TextColor\"/>"
                              "</color></colors>");
    // The status bar is mapped to the name TextColor, not to a colour value. Afterwards it points
    // to PrimaryDarkColor, which keeps its own #111111, so the name TextColor survives in neither
    // definition. If it were copied, PrimaryDarkColor would lose the value the file gave it.
    const ALCColorDefs& defs = app->getConfig().getColorDefs();
    EXPECT_EQ(defs.getFromName("PrimaryDarkColor")->getColorString("Normal"), "#111111");
    EXPECT_EQ(defs.getFromName("StatusBarColor")->getColorString("Normal"), "PrimaryDarkColor");
}

// --- Languages, translations and audio sources -------------------------------------------------

TEST(ALCConfigHandlerRules, interfaceLanguages_oneLanguagePerCode) {
    // The second entry for fr updates the first instead of adding another, so the later flag
    // decides. A writing system without a code, and one outside the list of interface languages,
    // add nothing, which leaves one language.
    const auto app = readBody("<interface-languages>"
                              "<writing-system code=\"fr\" enabled=\"true\"/>"
                              "<writing-system code=\"fr\" enabled=\" false \"/>"
                              "<writing-system><font-family>Lost</font-family></writing-system>"
                              "</interface-languages>"
                              "<writing-system code=\"en\"><font-family>Lost</font-family></writing-system>"
                              "<about enabled=\" true \"/>");
    const ALCInterfaceLanguages& languages = app->getConfig().getInterfaceLanguages();
    ASSERT_EQ(languages.size(), 1U);
    EXPECT_FALSE(languages.get(0)->isEnabled()) << "the writing system's flag is trimmed";
    // The text " true " keeps its spaces here and so does not count as true.
    EXPECT_FALSE(app->getAbout().isEnabled()) << "other flags are not";
}

TEST(ALCConfigHandlerRules, formWithoutLanguage_namesUnderTheDefaultKey) {
    // The literal is split after \xA7 because a hex escape takes in every hex digit that follows,
    // and the first letter of "ais" is one. The form inside the element "other" must not become a
    // name, so two names remain.
    const auto app = readBody("<interface-languages><writing-system code=\"fr\"><display-names>"
                              "<form>Francais</form><form lang=\"fr\">Fran\xC3\xA7" "ais</form>"
                              "</display-names><other><form lang=\"en\">Lost</form></other></writing-system>"
                              "</interface-languages>");
    const ALCTranslations& names = app->getConfig().getInterfaceLanguages().get(0)->getNames();
    ASSERT_EQ(names.size(), 2U);
    EXPECT_EQ(names.getString("default"), "Francais");
    EXPECT_EQ(names.getString("fr"), "Fran\xC3\xA7" "ais");
}

// --- Build, publishing and analytics settings ------------------------------------------------------

TEST(ALCConfigHandlerRules, packageSettings_unknownTextsStoreNoValue) {
    // The file name comes without any flag, which leaves the version name appended. An unknown
    // install location gives an empty optional, whereas an unknown publishing mode ends as MANUAL,
    // because that getter returns a plain mode.
    const auto app = readBody("<apk-filename>plain.apk</apk-filename>"
                              "<install-location value=\"anywhere\"/>"
                              "<publishing mode=\"someday\"/>");
    EXPECT_EQ(app->getApkFilename(), "plain.apk");
    EXPECT_TRUE(app->isVersionNameAppendedToApkFilename());
    EXPECT_EQ(app->getInstallLocation(), std::nullopt);
    EXPECT_EQ(app->getPublishing().getMode(), ALCPublishingMode::MANUAL);
}

TEST(ALCConfigHandlerRules, trackingIdWithoutProviders_makesOneProvider) {
    // The bare tracking id comes first and so becomes provider 0, with the id stored as its
    // parameter. The two declared providers follow in file order. One with an unknown type is
    // kept, just without a type, and keeps its id.
    const auto app = readBody("<tracking-id>UA-1</tracking-id>"
                              "<analytics-provider type=\"no-such-type\" id=\"x1\"/>"
                              "<analytics-provider type=\"ga\"/>");
    const ALCAnalyticsProviders& providers = app->getConfig().getAnalytics().getProviders();
    ASSERT_EQ(providers.size(), 3U);
    EXPECT_EQ(providers.get(0)->getParameters().at("tracking-id"), "UA-1");
    EXPECT_EQ(providers.get(1)->getType(), std::nullopt);
    EXPECT_EQ(providers.get(1)->getId(), "x1");
    EXPECT_EQ(providers.get(2)->getType(), ALCAnalyticsProviderType::GOOGLE);
    EXPECT_EQ(providers.get(2)->getId(), "") << "the file's id, absent here, replaces the generated one";
}

TEST(ALCConfigHandlerRules, digestProviders_completedOnlyInTheApp) {
    // Replaces the service defaults while this object lives, so it has to exist before the first
    // read and stay until the last.
    const vellumry::AnalyticsServiceDefaultsOverride defaults({"eu-west-1:pool", "bucket"});
    for (const bool builder : {false, true}) {
        SCOPED_TRACE(builder ? "builder" : "app");
        TestAppDefinition app;
        // Must be set before reading, since missing parameters are filled in while the file is
        // read.
        app.setIsFolvane(builder);
        ASSERT_TRUE(readConfig(app, "<app-definition><analytics enabled=\"true\">"
                                    "<analytics-provider type=\"faith-comes-by-hearing\" id=\"f1\">"
                                    "<analytics-parameter name=\"bucket-id\" value=\"mine\"/>"
                                    "</analytics-provider></analytics></app-definition>")
                        .ok);
        const ALCAnalyticsProvider& provider = *app.getConfig().getAnalytics().getProviders().get(0);
        EXPECT_EQ(provider.getParameters().at("bucket-id"), "mine");
        // The builder keeps just the one parameter from the file. In the app two more are filled
        // in, making 3, and the check above shows that the file's own bucket "mine" is not
        // replaced by the default "bucket".
        EXPECT_EQ(provider.getParameters().size(), builder ? 1U : 3U);
    }
}
