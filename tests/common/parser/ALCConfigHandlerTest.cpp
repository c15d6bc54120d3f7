/*
 * Reads whole app-definition files into a test app and compares the resulting model with expected
 * texts. The largest test runs on config-full.xml: default themes and styles are put in place
 * first, the file is read over them, and a table of checks turns one part of the model after
 * another into a string. Order matters there, because the file has to change what was already
 * present. The other tests cover a small file, the style rules written for the dark theme, the
 * exact wording and position of errors, and reading with no app definition to fill.
 */
#include "common/parser/ALCConfigHandler.h"

#include "ConfigReading.h"
#include "common/config/ALCAnalytics.h"
#include "common/config/ALCAudioSettings.h"
#include "common/config/ALCAudioSources.h"
#include "common/config/ALCBorderImages.h"
#include "common/config/ALCChanges.h"
#include "common/config/ALCFeatures.h"
#include "common/config/ALCFirebaseConfig.h"
#include "common/config/ALCImageCollections.h"
#include "common/config/ALCInputButtonRows.h"
#include "common/config/ALCInterfaceLanguages.h"
#include "common/config/ALCPublishing.h"
#include "common/config/ALCTranslationMappings.h"
#include "common/config/ALCValues.h"
#include "common/config/AnalyticsServiceDefaults.h"
#include "common/config/color/ALCColorDefs.h"
#include "common/config/color/ALCColorThemes.h"
#include "common/config/font/ALCFonts.h"
#include "common/config/settings/ALCUserPreferenceSettings.h"
#include "common/config/style/ALCStyle.h"
#include "common/config/style/ALCStyles.h"
#include "support/TestData.h"

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using vellumry::test::dataPath;
using vellumry::test::readConfig;
using vellumry::test::readConfigFixture;
using vellumry::test::readFile;
using vellumry::test::TestAppDefinition;

namespace {

// What the model holds before the file is read: the kind's default themes
// and a few settings-page rules, as a kind of app puts them in place.
void prepareDefaults(TestAppDefinition& app) {
    // Has to run before the file is read. Themes and styles added here are what the file then
    // switches off, overrides or leaves alone.
    ALCAppConfig& config = app.getConfig();
    config.addColorTheme("Normal");
    config.addColorTheme("Sepia");
    config.addColorTheme("Dark");
    // The styles refer to colours by name, and no colour is defined at this point; the names are
    // looked up when a value is asked for. The default mark lets a test tell later which rules the
    // file has touched.
    ALCStyles& styles = config.getStyles();
    styles.addStyle("body.settings", "margin-top: 6px; background-color: BackgroundColor; font-size: 16px;")
        .setIsDefault(true);
    styles.addStyle("div.settings-title", "color: SettingsTitleColor;").setIsDefault(true);
    styles.addStyle("div.settings-category", "color: TitlesColor; font-weight:bold;").setIsDefault(true);
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The separator goes before each part except the first, so an empty list gives an empty
        // text and a single part stands alone. The conversion is needed because a string_view
        // cannot be added to a string.
        text += (i > 0 ? std::string(separator) : "") + parts[i];
    }
    return text;
}

std::string yesNo(bool value) {
    return value ? "yes" : "no";
}

std::string mappingsOf(const ALCColorDefs& defs, std::string_view name) {
    const ALCColorDef* colorDef = defs.getFromName(name);
    if (colorDef == nullptr) {
        // A colour that is not defined must look different from one that is defined without
        // mappings, which would give an empty text.
        return "(none)";
    }
    std::vector<std::string> parts;
    for (const ALCColorMapping& mapping : colorDef->getColorMappings()) {
        // The mapping's own text is used, without following names. A mapping that refers to
        // another colour therefore prints as Normal=PrimaryColor and not as the value behind it.
        parts.push_back(mapping.getColorTheme() + "=" + mapping.getColorString());
    }
    return join(parts, ",");
}

std::string parametersOf(const ALCAnalyticsProvider& provider) {
    // Copied into an ordered map, so that the expected text does not depend on the order in which
    // the provider keeps its parameters.
    const std::map<std::string, std::string> sorted(provider.getParameters().begin(), provider.getParameters().end());
    std::vector<std::string> parts;
    for (const auto& [key, value] : sorted) {
        parts.push_back(key + "=" + value);
    }
    return join(parts, ",");
}

std::string audioSourcesOf(const ALCAudioSources& sources) {
    std::vector<std::string> parts;
    for (const ALCAudioSource& source : sources) {
        // Eight fields in fixed order: id, name, type, default mark, folder, web address, key and
        // DAM id. Empty fields leave their bars standing, so a source with nothing after its
        // folder ends in "audio|||".
        parts.push_back(source.getId() + "|" + source.getName() + "|" + std::string(source.getType().getText()) + "|" +
                        (source.isDefault() ? "default" : "-") + "|" + source.getFolderName() + "|" +
                        source.getHttpAddress() + "|" + source.getDbtKey() + "|" + source.getDamId());
    }
    return join(parts, "; ");
}

std::string interfaceLanguagesOf(ALCInterfaceLanguages& languages) {
    std::vector<std::string> parts;
    for (ALCWritingSystem& language : languages) {
        // A missing name prints as "-", which keeps it apart from one stored as empty text.
        // English and French names share one field, so "English/Anglais" has both and "-/-"
        // neither.
        parts.push_back(language.getCode() + "|" + (language.isEnabled() ? "on" : "off") + "|" +
                        language.getFontFamily() + "|" + language.getNames().getString("en").value_or("-") + "/" +
                        language.getNames().getString("fr").value_or("-") + "|" +
                        language.getAbbrevNames().getString("en").value_or("-") + "|" +
                        (language.isIndexed() ? "indexed" : "not-indexed") + "|" +
                        std::string(language.getTextDirection().getText()));
    }
    return join(parts, "; ");
}

std::string settingsOf(ALCAppConfig& config) {
    std::vector<std::string> parts;
    for (const ALCUserPreferenceSetting& setting : config.getUserPreferenceSettings()) {
        // A setting without a default prints "?", and one without a list of values prints empty
        // brackets, as in keep-screen-on=false[]. The full test expects
        // interface-language=fr[en,fr,custom]: de is read from the file too, but it is switched
        // off and so is not offered as a value.
        parts.push_back(setting.getKey() + "=" + setting.getDefaultValue().value_or("?") + "[" +
                        join(setting.getValues(), ",") + "]");
    }
    return join(parts, "; ");
}

// One row of the table in the full test. The reader takes the app by non-const reference because
// some getters it uses are called on a changeable configuration, and it returns text so that every
// part of the model can share one comparison.
struct Check {
    const char* what;
    std::function<std::string(TestAppDefinition&)> read;
    std::string expected;
};

} // namespace

TEST(ALCConfigHandler, smallFixture_readsIdentityAndFeatures) {
    TestAppDefinition app;
    const auto read = readConfigFixture(app, "config-small.xml");
    // Nothing below is worth checking after a failed read, so the test stops here and shows the
    // parser's message.
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(app.getConfig().getAppType(), "DAB");
    EXPECT_EQ(app.getAppName(), "Jude Reader");
    EXPECT_EQ(app.getPackageName(), "org.example.jude");
    EXPECT_EQ(app.getVersionCode(), 3);
    EXPECT_EQ(app.getVersionName(), "1.2");
    EXPECT_FALSE(app.isDataCompressed());
    EXPECT_TRUE(app.getConfig().hasFeature("search"));
    // The duration is asked for one platform, in the same unit as the value in the file.
    EXPECT_EQ(app.getConfig().getSplashScreenDuration(ALCAppPlatform::IOS), 1500);
    EXPECT_EQ(app.getConfig().getFeatures().size(), 2U);
}

TEST(ALCConfigHandler, fullFixture_readsEveryPartOfTheModel) {
    // Stands before the read and lives to the end of the test, because the digest provider takes
    // its missing parameters from these two values.
    const vellumry::AnalyticsServiceDefaultsOverride serviceDefaults({"eu-west-1:pool", "default-bucket"});
    TestAppDefinition app;
    // The defaults come before the file, as they do in an app; the checks on themes and styles
    // depend on that order.
    prepareDefaults(app);
    const auto read = readConfigFixture(app, "config-full.xml");
    ASSERT_TRUE(read.ok) << read.error;

    using App = TestAppDefinition;
    // Each row gives a label, a reader and the expected text. Where a reader uses value_or("?"), a
    // missing value shows up as a plain mismatch. Where it dereferences an optional or a pointer
    // directly, it relies on the fixture containing that element, so removing one from the file
    // can crash the test instead of failing it.
    const Check checks[] = {
        // Identity and build settings.
        {"app type", [](App& a) { return *a.getConfig().getAppType(); }, "DAB"},
        {"project", [](App& a) { return a.getProjectName() + " / " + a.getProjectDescription(); },
         "Jude Project / The letter of Jude, read aloud"},
        {"names per language",
         [](App& a) {
             return a.getAppName().value_or("?") + " / " + a.getAppNames().getString("fr").value_or("?") + " / " +
                    a.getAppNames().getString("es").value_or("?");
         },
         "Jude Reader / Lecteur de Jude / Lector de Judas"},
        {"versions",
         [](App& a) {
             // Android code and name come first, then the iOS build number and name, then the
             // minimum SDK. The two platforms have different values in the fixture, so a mix-up
             // between them would show.
             return std::to_string(a.getVersionCode()) + " " + a.getVersionName() + " " +
                    std::to_string(a.getIpaBuildNumber()) + " " + a.getIpaVersionName() + " " +
                    std::to_string(a.getMinSdkVersion());
         },
         "42 2.5 7 2.5.1 19"},
        {"package files",
         [](App& a) {
             // The two flags differ, yes for the APK and no for the IPA, so one flag stored for
             // both would be noticed.
             return a.getPackageName() + " " + a.getApkFilename() + " " +
                    yesNo(a.isVersionNameAppendedToApkFilename()) + " " + a.getIpaFilename() + " " +
                    yesNo(a.isVersionNameAppendedToIpaFilename()) + " " +
                    std::string(a.getInstallLocation()->getText());
         },
         "org.example.jude jude.apk yes jude.ipa no internalOnly"},
        {"compressed flag", [](App& a) { return yesNo(a.isDataCompressed()); }, "no"},
        {"about box",
         [](App& a) { return yesNo(a.getAbout().isEnabled()) + " " + a.getAbout().getFilename().value_or("?"); },
         "yes about.txt"},

        // Features.
        {"main features",
         [](App& a) {
             // The last two features must not be found in the main list. The duration and the
             // layout direction are read through the configuration's own getters, which turn the
             // text of a feature into a number and a direction.
             const ALCAppConfig& c = a.getConfig();
             return yesNo(c.hasFeature("search")) + " " +
                    std::to_string(c.getSplashScreenDuration(ALCAppPlatform::IOS)) + " " +
                    std::string(c.getAppLayoutDirection()->getText()) + " " +
                    yesNo(c.getFeatures().featureExists("only-a-name")) + " " +
                    yesNo(c.getFeatures().featureExists("untyped"));
         },
         "yes 2500 rtl no no"},
        {"firebase features",
         [](App& a) {
             // The feature must take effect in the firebase settings and must not appear in the
             // main list as well.
             return yesNo(a.getConfig().getFirebaseConfig().isUsingFirebaseAnalytics()) + " " +
                    yesNo(a.getConfig().getFeatures().featureExists("firebase-analytics"));
         },
         "yes no"},
        {"input buttons",
         [](App& a) {
             // Buttons are joined by a space and rows by a bar. Each button prints its value and
             // its display form; these are equal for all but one, \xC3\xB1, which is shown as its
             // capital \xC3\x91.
             std::vector<std::string> rows;
             for (const ALCInputButtonRow& row : a.getConfig().getInputButtonLines()) {
                 std::vector<std::string> buttons;
                 for (const ALCInputButton& button : row.getButtons()) {
                     buttons.push_back(button.getStringValue() + ":" + button.getDisplayForm());
                 }
                 rows.push_back(join(buttons, " "));
             }
             return join(rows, " | ");
         },
         "\xC3\xA1:\xC3\xA1 \xC3\xA9:\xC3\xA9 \xC3\xAD:\xC3\xAD | \xC3\xB1:\xC3\x91 \xC3\xBC:\xC3\xBC"},
        {"change rules",
         [](App& a) {
             std::vector<std::string> rules;
             for (const ALCChange& change : a.getConfig().getChanges()) {
                 // A rule with empty find and replace texts is still kept, and prints as
                 // "Off:::off".
                 rules.push_back(change.getName() + ":" + change.getFind() + ":" + change.getReplace() + ":" +
                                 (change.isEnabled() ? "on" : "off"));
             }
             return join(rules, "; ") + " default=" + yesNo(a.getConfig().getChanges().isDefault());
         },
         "Italics:<i>(.*?)</i>:$1:on; Off:::off default=no"},

        // Audio.
        {"audio sources with defaults", [](App& a) { return audioSourcesOf(a.getConfig().getAudioSources()); },
         "d1|Web server|download|default||https://audio.example.org/jude||; "
         "a1|Source 2|assets|-|audio|||; "
         "h1|Source 3|fcbh|default|||service-key|ENGWEBN2DA"},
        {"audio not found file",
         [](App& a) { return a.getConfig().getAudioSettings().getAudioNotFoundFilename().value_or("?"); },
         "not-found.mp3"},

        // Colours and styles.
        {"colour scheme", [](App& a) { return a.getConfig().getColorScheme(); }, "Teal"},
        {"colour themes",
         [](App& a) {
             // All three themes were added before reading, so "Sepia:off" shows that the file can
             // switch off an existing theme without removing it.
             std::vector<std::string> themes;
             for (const ALCColorTheme& theme : a.getConfig().getColorThemes()) {
                 themes.push_back(theme.getName() + ":" + (theme.isEnabled() ? "on" : "off") +
                                  (theme.isDefault() ? ":default" : ""));
             }
             return join(themes, " ");
         },
         "Normal:on:default Sepia:off Dark:on"},
        {"a style's colour in each theme",
         [](App& a) {
             // Here the style's colour name is followed to its value in the theme asked for. The
             // rule itself says TextColor, as the check on the style rule shows, and the three
             // results differ because each theme has its own mapping.
             const ALCAppConfig& c = a.getConfig();
             return c.getStylePropertyColorValue("body", "color", "Normal") + " " +
                    c.getStylePropertyColorValue("body", "color", "Sepia") + " " +
                    c.getStylePropertyColorValue("body", "color", "Dark");
         },
         "#101010 #5B4637 #E0E0E0"},
        {"a background in each theme",
         [](App& a) {
             const ALCAppConfig& c = a.getConfig();
             return c.getStylePropertyColorValue("body", "background-color", "Normal") + " " +
                    c.getStylePropertyColorValue("body", "background-color", "Sepia") + " " +
                    c.getStylePropertyColorValue("body", "background-color", "Dark");
         },
         "#FFFFFF #FBF0D9 #101010"},
        {"a chained colour in each theme",
         [](App& a) {
             // The default rule names SettingsTitleColor, but the file gives this style a
             // different declaration. The dark value is the one that the settings-page test below
             // sees written as "silver".
             const ALCAppConfig& c = a.getConfig();
             return c.getStylePropertyColorValue("div.settings-title", "color", "Normal") + " " +
                    c.getStylePropertyColorValue("div.settings-title", "color", "Dark");
         },
         "#101010 #C0C0C0"},
        {"style rule",
         [](App& a) {
             // The style type is dereferenced without a check, so the fixture has to give this
             // style a known type. Declarations print in one line, in the order in which the style
             // holds them, with colour names left as names.
             const ALCStyle* body = a.getConfig().getStyles().getStyle("body");
             return body->getCategory().value_or("?") + " " + std::string(body->getStyleType().getText()) + " " +
                    body->getDescription().value_or("?") + " " + yesNo(body->isDefault()) + " " +
                    body->getDeclarationsString(ALCCssRuleStyle::SINGLE_LINE);
         },
         // Letter spacing is refused: a link would take it from the text
         // around it, and a link of characters that show nothing would
         // grow with it.
         "text paragraph Body text no color: TextColor; background-color: BackgroundColor; font-size: 18px; "},
        {"style of unknown type",
         [](App& a) {
             // A type the reader does not know leaves the style without a type, but the style and
             // its properties are still read.
             const ALCStyle* bar = a.getConfig().getStyles().getStyle("ui.bar.action");
             return yesNo(bar->hasStyleType()) + " " + bar->getPropertyValue("color-top").value_or("?");
         },
         "no PrimaryColor"},
        {"old colour names moved",
         [](App& a) {
             // After reading, the values stand under PrimaryColor and ActionBarColor refers to
             // that name in both themes. No definition is left for the top or bottom colour, so
             // nothing can still pick up an old name by accident.
             const ALCColorDefs& d = a.getConfig().getColorDefs();
             return mappingsOf(d, "ActionBarTopColor") + " | " + mappingsOf(d, "PrimaryColor") + " | " +
                    mappingsOf(d, "ActionBarColor") + " | " + mappingsOf(d, "ActionBarBottomColor");
         },
         "(none) | Normal=#3F51B5,Dark=#212121 | Normal=PrimaryColor,Dark=PrimaryColor | (none)"},
        {"status and audio bar colours",
         [](App& a) {
             // StatusBarColor ends as a reference, while the actual values belong to
             // PrimaryDarkColor. The audio bar keeps one colour, with a mapping for Normal only,
             // and no separate top and bottom colours.
             const ALCColorDefs& d = a.getConfig().getColorDefs();
             return mappingsOf(d, "StatusBarColor") + " | " + mappingsOf(d, "PrimaryDarkColor") + " | " +
                    mappingsOf(d, "AudioBarColor") + " | " + mappingsOf(d, "AudioBarTopColor") + " | " +
                    mappingsOf(d, "AudioBarBottomColor");
         },
         "Normal=PrimaryDarkColor,Dark=PrimaryDarkColor | Normal=#303F9F,Dark=#000000 | Normal=#444444 | (none) | "
         "(none)"},
        {"colours of other kinds", [](App& a) { return mappingsOf(a.getConfig().getColorDefs(), "BookColor"); },
         "(none)"},

        // Fonts and images.
        {"font",
         [](App& a) {
             // The first font is used without a null check, so the fixture needs at least one. The
             // weight is read as a style property, whereas name, file and format are fields of the
             // font.
             const ALCFont* font = a.getConfig().getFonts().getFirst();
             return font->getFamily() + "|" + font->getName().value_or("?") + "|" + font->getFilename() + "|" +
                    font->getFormat().value_or("?") + "|" + font->getPropertyValue("font-weight").value_or("?");
         },
         "Charis SIL|Charis SIL Bold|fonts/CharisSIL-B.ttf|truetype|bold"},
        {"font handling",
         [](App& a) {
             const ALCFontHandling& h = a.getConfig().getFonts().getFontHandling();
             std::vector<std::string> versions;
             // The versions are numbers in the model and are turned back into text only for the
             // comparison.
             for (const int32_t version : h.getQuillmereUsedForAndroidVersions()) {
                 versions.push_back(std::to_string(version));
             }
             return yesNo(h.isCrosswalkEmbedded()) + " " + yesNo(h.isQuillmereUsed()) + " " +
                    yesNo(h.isQuillmereUsedForAllAndroidVersions()) + " " + join(versions, ",");
         },
         "yes yes no 19,21"},
        {"illustrations",
         [](App& a) {
             std::vector<std::string> images;
             // An image with no size prints "0 x 0", so the second entry also shows that the first
             // one's dimensions are not carried over.
             for (const ALCImage& image : *a.getConfig().getIllustrations()) {
                 images.push_back(image.getFilename().value_or("?") + " " + image.getDimensionString());
             }
             return join(images, "; ");
         },
         "pics/lion.jpg 640 x 480; pics/lamb.jpg 0 x 0"},
        {"border images",
         [](App& a) {
             ALCBorderImages& border = a.getConfig().getBorderImages();
             std::vector<std::string> pieces;
             for (const ALCBorderImage& piece : border) {
                 // The position may be missing and then prints "?"; such a piece is kept in the
                 // list. The orientation is dereferenced unchecked, so each piece in the fixture
                 // must have one.
                 pieces.push_back(std::string(piece.getPosition() ? piece.getPosition()->getText() : "?") + "/" +
                                  std::string(piece.getOrientation()->getText()) + "/" +
                                  piece.getFilename().value_or("?"));
             }
             return std::to_string(border.getTotalWidth()) + "x" + std::to_string(border.getTotalHeight()) + " " +
                    join(pieces, " ");
         },
         "1080x1920 top/portrait/border-top.png ?/landscape/border-odd.png"},

        // Languages, strings and traits.
        {"interface languages", [](App& a) { return interfaceLanguagesOf(a.getConfig().getInterfaceLanguages()); },
         "en|on|Andika|English/Anglais|Eng|not-indexed|LTR; "
         "fr|on|font-fr|-/Fran\xC3\xA7" "ais|-|indexed|RTL; "
         "de|off|font-de|-/-|-|not-indexed|LTR; "
         "custom|on|font-custom|-/-|-|not-indexed|LTR"},
        {"use system language",
         [](App& a) { return yesNo(a.getConfig().getInterfaceLanguages().isUseSystemLanguageAsDefault()); }, "no"},
        {"traits",
         [](App& a) {
             // The count is part of the text, so a trait stored by mistake would be noticed even
             // though only two are asked for by name.
             const ALCValues& traits = a.getConfig().getTraits();
             return traits.getString("has-audio", "?") + " " + traits.getString("text-trait", "?") + " " +
                    std::to_string(traits.size());
         },
         "true kept 2"},
        {"interface strings",
         [](App& a) {
             const ALCTranslationMappings& m = a.getConfig().getTranslationMappings();
             // Without a language argument the lookup uses the current language, fr, and finds the
             // French text. The second lookup names "custom" and gets that language's own text, so
             // neither hides the other among the three translations.
             return m.getLanguage() + " " + m.getTranslatedString("Menu_About").value_or("?") + " " +
                    m.getTranslatedString("Menu_About", "custom").value_or("?") + " " +
                    std::to_string(m.getTranslations("Menu_About")->size()) + " " +
                    m.getTranslatedString("Language_fr", "en").value_or("?");
         },
         "fr \xC3\x80 propos Info 3 French"},
        {"metadata",
         [](App& a) {
             // The metadata pointer and the item are dereferenced directly. The item is found by
             // name and language together.
             const ALCMetadata& metadata = *a.getFirstMetadata();
             return std::to_string(metadata.size()) + " " +
                    metadata.getItem("copyright-text", "en")->getContent();
         },
         "1 Public domain"},

        // Publishing, signing and analytics.
        {"publishing",
         [](App& a) {
             return std::string(a.getPublishing().getMode().getText()) + " " + a.getPublishing().getUrl();
         },
         "service https://example.org/jude"},
        {"signing",
         [](App& a) {
             // The passwords are compared in the encrypted form in which the model holds them;
             // nothing is decoded here. The last two values come from the separate settings for
             // signing again.
             const ALCSigning& s = a.getSigning();
             return s.getKeystoreFilename() + " " + s.getKeystorePasswordEncrypted() + " " + s.getAlias() + " " +
                    s.getAliasPasswordEncrypted() + " " + a.getResigning().getSigningOrganizationalUnit() + " " +
                    a.getResigning().getProvisioningProfile();
         },
         "jude.keystore Zm9vYmFy jude YmF6cXV4 ABCDE12345 jude.mobileprovision"},
        {"analytics",
         [](App& a) {
             const ALCAnalytics& analytics = a.getConfig().getAnalytics();
             std::vector<std::string> providers;
             for (const ALCAnalyticsProvider& provider : analytics.getProviders()) {
                 // The digest provider had its own bucket in the file, so "file-bucket" stays and
                 // "default-bucket" is not used. The pool comes from the override set at the top
                 // of the test, and the period of 1440 minutes is filled in as well.
                 providers.push_back(provider.getId() + "|" + provider.getName().value_or("?") + "|" +
                                     parametersOf(provider));
             }
             return yesNo(analytics.isEnabled()) + " " + join(providers, "; ");
         },
         "yes ga9|Google|send-only-on-wifi=true,tracking-id=UA-12345-6; "
         "fcbh1|Digest|bucket-id=file-bucket,digest-period-minutes=1440,identity-pool-id=eu-west-1:pool"},

        // Settings, built after reading from what was read.
        {"settings with keys and defaults", [](App& a) { return settingsOf(a.getConfig()); },
         "audio-auto-download=prompt[prompt,auto,auto-wifi]; "
         "app-layout-direction=rtl[ltr,rtl,interface-language,text]; "
         "interface-language=fr[en,fr,custom]; keep-screen-on=false[]; share-usage-data=true[]"},
    };
    for (const Check& check : checks) {
        SCOPED_TRACE(check.what);
        // An EXPECT, so that one wrong part does not hide the results of the others; the trace
        // above names the row that failed.
        EXPECT_EQ(check.read(app), check.expected);
    }
    // Collected while the file was read, not taken from the model. Each code is followed by its
    // type and a space, so de, which has an empty type, leaves "de: " and the text ends in a
    // space.
    EXPECT_EQ(read.writingSystemTypes, "en:2 fr:2 de: eng:01 ");
}

TEST(ALCConfigHandler, settingsPageCss_isWrittenForTheDarkTheme) {
    TestAppDefinition app;
    prepareDefaults(app);
    ASSERT_TRUE(readConfigFixture(app, "config-full.xml").ok);
    ALCAppConfig& config = app.getConfig();
    // Added after reading, and chosen so that it must not show up in the output. If the title
    // still used its default rule, it would print #DDDDDD; the file's own declaration has replaced
    // that rule, so the result is silver.
    config.getColorDefs().add("SettingsTitleColor").addColorMapping("Dark", "#DDDDDD");
    config.setCurrentColorTheme("Dark");

    std::string css;
    std::string builder;
    for (const ALCStyle& style : config.getStyles()) {
        // Picks the three rules set up in prepareDefaults by a part of their name and leaves out
        // the rest of the sheet. They are appended in the order of the sheet, which the expected
        // text depends on.
        if (style.getName().find("settings") != std::string::npos) {
            css += style.getCssRule(&config.getColorDefs(), config.getCurrentColorTheme(), ALCCssRuleStyle::MULTI_LINE,
                                    builder);
        }
    }
    // Colour names are written as their dark values: BackgroundColor becomes #101010, and #C0C0C0
    // is written by its CSS name, silver. Lines end in a carriage return and line feed, and
    // "font-weight:bold" gains a space because the rule is rebuilt from its parts.
    EXPECT_EQ(css,
              "body.settings {\r\n"
              "    margin-top: 6px;\r\n"
              "    background-color: #101010;\r\n"
              "    font-size: 16px;\r\n"
              "}\r\n"
              "div.settings-title {\r\n"
              "    color: silver;\r\n"
              "}\r\n"
              "div.settings-category {\r\n"
              "    color: silver;\r\n"
              "    font-weight: bold;\r\n"
              "}\r\n");
    EXPECT_FALSE(config.getStyles().getStyle("div.settings-title")->isDefault()) << "the file changed it";
    // The file does not mention this style, so the mark from prepareDefaults is still there.
    EXPECT_TRUE(config.getStyles().getStyle("div.settings-category")->isDefault());
}

TEST(ALCConfigHandler, brokenFile_failsWithLineColumnAndMessage) {
    struct Case {
        const char* name;
        std::string xml;
        std::string error;
    };
    // Positions point to the start of the element with the bad attribute: <app-definition> takes
    // 16 characters, so its first child starts at column 17. Numbers are not trimmed, which makes
    // " 9" an error, and lists are split at commas alone, so "19, 21" fails on " 21". The value
    // 2147483648 is one more than a signed 32-bit integer can hold. The image case also lacks its
    // closing root tag, but reading stops at the width first, so that is the error reported.
    const Case cases[] = {
        {"bad version code", readFile(dataPath("common/parser/config-bad-integer.xml")),
         "Line 4 Column 3: Attribute \"code\" of \"version\" is not an integer: \"4a\""},
        {"mismatched tag",
         readFile(dataPath("common/parser/config-mismatched-tag.xml")),
         "Line 6 Column 5: mismatched tag"},
        {"ipa build", "<app-definition><ipa-version build=\"\"/></app-definition>",
         "Line 1 Column 17: Attribute \"build\" of \"ipa-version\" is not an integer: \"\""},
        {"image width", "<app-definition>\n<images type=\"splash\"><image width=\"1.5\" height=\"2\"/></images>",
         "Line 2 Column 23: Attribute \"width\" of \"image\" is not an integer: \"1.5\""},
        {"android sdk", "<app-definition><android-sdk min=\" 9\"/></app-definition>",
         "Line 1 Column 17: Attribute \"min\" of \"android-sdk\" is not an integer: \" 9\""},
        {"space after a comma", "<app-definition><quillmere value=\"true\" versions=\"19, 21\"/></app-definition>",
         "Line 1 Column 17: Attribute \"versions\" of \"quillmere\" is not an integer: \" 21\""},
        {"beyond 32 bits", "<app-definition><version code=\"2147483648\"/></app-definition>",
         "Line 1 Column 17: Attribute \"code\" of \"version\" is not an integer: \"2147483648\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new app for each case, so nothing read by one case can reach the next.
        TestAppDefinition app;
        const auto read = readConfig(app, c.xml);
        EXPECT_FALSE(read.ok);
        EXPECT_EQ(read.error, c.error);
    }

    // What came before the failure stays; nothing after it is read.
    TestAppDefinition app;
    EXPECT_FALSE(readConfigFixture(app, "config-bad-integer.xml").ok);
    EXPECT_EQ(app.getAppName(), "Jude Reader");
    EXPECT_EQ(app.getVersionName(), "1.0");
    // The package name comes after the bad element in the file, so it is still empty.
    EXPECT_EQ(app.getPackageName(), "");
}

TEST(ALCConfigHandler, readingWithoutAppDefinition_failsClearly) {
    // A minimal parser whose handler is created without an app definition, as could happen if a
    // subclass forgot to pass one. The handler is made inside parse(), so the mistake cannot be
    // noticed any earlier.
    class Parser : public ALCXmlParser {
    protected:
        std::unique_ptr<ALCXmlHandler> createHandler() override { return std::make_unique<ALCConfigHandler>(); }
    } parser;
    parser.setInputStream(std::make_unique<std::istringstream>("<app-definition/>"));
    EXPECT_FALSE(parser.parse());
    // The failure comes back as an ordinary error message and not as a crash. It has no line and
    // column in front, unlike the errors above, since the cause is not in the file.
    EXPECT_EQ(parser.getErrorMessage(), "No app definition to read the app definition file into");
}
