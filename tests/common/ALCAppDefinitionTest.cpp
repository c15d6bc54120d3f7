/*
 * Checks how an app definition derives its answers from the few values stored in it: display name,
 * filenames, expanded text, permissions, minimum SDK and audio clip lookups. Each test builds a
 * fresh TestAppDefinition, changes it through setters or the nested objects it hands out, and
 * reads the derived value back. Order matters in several tests, because the project name is fixed
 * by its first read and clip lookups must stay right when clips are added after an earlier search
 * or cache fill. Table-driven tests wrap each row in SCOPED_TRACE so that a failure names its row.
 */
#include "common/ALCAppDefinition.h"

#include "common/config/ALCAnalytics.h"
#include "common/config/ALCAudioSources.h"
#include "common/config/ALCFeatures.h"
#include "common/config/ALCPublishing.h"
#include "common/config/font/ALCFonts.h"
#include "support/TestAppModel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using vellumry::test::TestAppDefinition;

TEST(ALCAppDefinition, newDefinition_hasTheDefaults) {
    TestAppDefinition app;
    // With no names at all the answer is an empty string; the next test shows that a list with
    // names but no default entry answers nullopt instead. Callers have to handle both.
    EXPECT_EQ(app.getAppName(), "");
    EXPECT_EQ(app.getVersionName(), "1.0");
    EXPECT_EQ(app.getVersionCode(), 1);
    EXPECT_EQ(app.getIpaVersionName(), "1.0");
    EXPECT_EQ(app.getIpaBuildNumber(), 1);
    EXPECT_EQ(app.getMinSdkVersion(), 9);
    EXPECT_EQ(app.getInstallLocation(), ALCAppInstallLocation::PREFER_EXTERNAL);
    EXPECT_TRUE(app.isDataCompressed());
    EXPECT_TRUE(app.getAbout().isEnabled());
    EXPECT_EQ(app.getAbout().getText(), "");
    EXPECT_FALSE(app.getAbout().getFilename().has_value());
    EXPECT_FALSE(app.hasAudioClip());
    EXPECT_FALSE(app.isFolvane());
    EXPECT_FALSE(app.hasDataDir());
}

TEST(ALCAppDefinition, appName_isTheDefaultLanguageEntry) {
    TestAppDefinition app;
    app.getAppNames().addOrModify("fr", "Ma Bible");
    EXPECT_EQ(app.getAppName(), std::nullopt) << "names, but none under the default key";
    app.setAppName("My Bible");
    EXPECT_EQ(app.getAppName(), "My Bible");
    EXPECT_EQ(app.getAppNames().getString("fr"), "Ma Bible");
}

TEST(ALCAppDefinition, projectName_isFixedByItsFirstRead) {
    TestAppDefinition app;
    app.setAppName("A");
    // This read is what fixes the value. Without it, the second setAppName would be free to change
    // the project name, and the test would show nothing.
    EXPECT_EQ(app.getProjectName(), "A");
    app.setAppName("B");
    EXPECT_EQ(app.getProjectName(), "A");
}

TEST(ALCAppDefinition, dataDirAndProviderAuthority_derivedFromNames) {
    TestAppDefinition app;
    app.setFilename("projects/gospel.xml");
    // The extension is replaced by "_data" and the folder is kept: "projects/gospel.xml" becomes
    // "projects/gospel_data".
    EXPECT_EQ(app.getDataDir(), "projects/gospel_data");
    EXPECT_TRUE(app.hasDataDir());
    app.setPackageName("org.example.bible");
    EXPECT_EQ(app.getFileProviderAuthority(), "org.example.bible.file.provider");
    // The 1 is the default version code, in Android's naming pattern for expansion files: main,
    // version code, package name, obb.
    EXPECT_EQ(app.getMainExpansionFileName(), "main.1.org.example.bible.obb");
}

TEST(ALCAppDefinition, processVariablesInText_replacesOnlyKnownNames) {
    TestAppDefinition app;
    app.setAppName("My Bible");
    // The dollar sign and the backslash are special in regex replacement strings. The value has to
    // come out literally, so it must not be handed unescaped to a regex replace.
    app.extraVariables["price"] = "$1 \\n";
    struct Case {
        const char* text;
        const char* expected;
    };
    // A percent sign has meaning just where a pair encloses a known name. In "100% free, 50% off"
    // the enclosed text is " free, 50", which is no variable, so nothing changes. In
    // "%%app-name%%" the inner pair is replaced and the outer signs stay, giving "%My Bible%".
    const Case cases[] = {
        {"Version %version-name% of %app-name%", "Version 1.0 of My Bible"},
        {"100% free, 50% off", "100% free, 50% off"},
        {"%unknown% stays", "%unknown% stays"},
        {"Costs %price%", "Costs $1 \\n"},
        {"%%app-name%%", "%My Bible%"},
        {"50%app-name%", "50My Bible"},
        {"no variables", "no variables"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(app.processVariablesInText(c.text), c.expected);
    }

    app.getAbout().setText("About %app-name% %version-name%");
    // The version changes after the about text was stored, yet the result shows 2.1, so variables
    // are expanded on reading and the stored text keeps its placeholders.
    app.setVersionName("2.1");
    EXPECT_EQ(app.getAboutText(), "About My Bible 2.1");
}

TEST(ALCAppDefinition, packageFilenames_followNameVersionAndAbi) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; a
        // capturing lambda would not convert to it.
        void (*prepare)(TestAppDefinition&);
        const char* abi;
        const char* apk;
        const char* ipa;
    };
    // An APK name is built as name, version, ABI, with spaces turned into underscores. The ABI
    // "armeabi-v7a" is shortened to "arm", while "x86" is used as it is and an empty ABI adds no
    // suffix. The IPA name ignores the ABI.
    const Case cases[] = {
        {"app name with a space", [](TestAppDefinition& a) { a.setAppName("My Bible"); }, "", "My_Bible-1.0.apk",
         "My_Bible-1.0.ipa"},
        {"arm ABI", [](TestAppDefinition& a) { a.setAppName("My Bible"); }, "armeabi-v7a", "My_Bible-1.0-arm.apk",
         "My_Bible-1.0.ipa"},
        {"other ABI", [](TestAppDefinition& a) { a.setAppName("My Bible"); }, "x86", "My_Bible-1.0-x86.apk",
         "My_Bible-1.0.ipa"},
        {"chosen name, no version",
         [](TestAppDefinition& a) {
             // An extension already present is recognised in capitals too, so "setup.APK" gets no
             // second one, while the bare "setup" below gains ".ipa".
             a.setApkFilename("setup.APK");
             a.setVersionNameAppendedToApkFilename(false);
             a.setIpaFilename("setup");
             a.setVersionNameAppendedToIpaFilename(false);
         },
         "", "setup.APK", "setup.ipa"},
        {"non-ASCII name without package",
         [](TestAppDefinition& a) {
             // The literal is split because a hex escape takes in every hex digit that follows;
             // joined, the "b" of "blia" would become part of the escape.
             a.setAppName("B\xC3\xAD" "blia");
             a.setVersionNameAppendedToApkFilename(false);
             a.setVersionNameAppendedToIpaFilename(false);
         },
         "", "app.apk", "app.ipa"},
        {"non-ASCII name with package",
         [](TestAppDefinition& a) {
             a.setAppName("B\xC3\xAD" "blia");
             a.setPackageName("org.example.biblia");
             // The IPA has its own version name: the same app yields 1.0 in the APK name and 3.0
             // in the IPA name.
             a.setIpaVersionName("3.0");
         },
         "", "org.example.biblia-1.0.apk", "org.example.biblia-3.0.ipa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestAppDefinition app;
        c.prepare(app);
        EXPECT_EQ(app.getTargetApkFilename(c.abi), c.apk);
        EXPECT_EQ(app.getTargetIpaFilename(), c.ipa);
    }

    TestAppDefinition app;
    app.setAppName("B\xC3\xAD" "blia");
    app.setPackageName("org.example.biblia");
    EXPECT_EQ(app.getDefaultAppFilename("ipa"), "org.example.biblia.ipa");
    // An empty package name counts as none, so the fallback moves on from the package name to
    // "app".
    app.setPackageName("");
    EXPECT_EQ(app.getDefaultAppFilename("ipa"), "app.ipa");
}

TEST(ALCAppDefinition, permissionsAndMinSdk_followTheConfiguration) {
    TestAppDefinition app;
    EXPECT_TRUE(app.getPermissions().empty());
    EXPECT_EQ(app.getRequiredMinSdkVersion(), 9);

    app.getConfig().getAnalytics().setEnabled(true);
    app.getConfig().getAnalytics().getProviders().add(ALCAnalyticsProviderType::FIREBASE);
    app.getConfig().setTrait(ALCAppConfig::TRAIT_VIDEO, true);
    app.getConfig().addOrModifyFeature("share-apk-file", "true");
    const std::vector<std::string> expected = {
        "android.permission.INTERNET",
        "android.permission.ACCESS_NETWORK_STATE",
        "android.permission.WAKE_LOCK",
        "android.permission.READ_EXTERNAL_STORAGE",
        "android.permission.WRITE_EXTERNAL_STORAGE",
    };
    // Comparing whole vectors pins the order as well as the content, and shows that no permission
    // is listed twice when several settings are on.
    EXPECT_EQ(app.getPermissions(), expected);

    app.getConfig().getFonts().getFontHandling().setCrosswalkEmbedded(true);
    // Embedding Crosswalk raises the requirement from the 9 seen at the start to 16; the
    // configured minimum itself is not touched here.
    EXPECT_EQ(app.getRequiredMinSdkVersion(), 16);
}

TEST(ALCAppDefinition, audioClips_foundByBareNameIgnoringCase) {
    TestAppDefinition app;
    EXPECT_EQ(app.getAudioClipForFilename("beep.ogg"), nullptr);
    // The references taken here are compared after more clips are added, so the clip list must
    // keep its elements at fixed addresses when it grows.
    ALCAudioFileInfo& beep = app.addAudioClip("sounds/beep.mp3");
    app.addAudioClip("Beep.wav");
    ALCAudioFileInfo& bell = app.addAudioClip("bell.mp3");

    // Folder, extension and letter case are dropped on both sides: "audio/Beep.ogg" and
    // "sounds/beep.mp3" both reduce to "beep". The miss on the empty list above must not be
    // remembered.
    EXPECT_EQ(app.getAudioClipForFilename("audio/Beep.ogg"), &beep) << "a clip added after a miss is found";
    EXPECT_EQ(app.getAudioClipForFilename("Beep.wav"), &beep) << "the first clip of that bare name";
    EXPECT_EQ(app.getAudioClipForFilename("BELL"), &bell);
    EXPECT_EQ(app.getAudioClipForFilename("whistle.mp3"), nullptr);
    EXPECT_FALSE(app.hasAudioClipFilename(""));

    app.fillAudioClipsCache();
    EXPECT_EQ(app.getAudioClipForFilename("Beep.wav"), &beep);
    EXPECT_EQ(app.getAudioClipForFilename("bell.mp3"), &bell);
    // Adding to an already filled cache must not hide the new clip, and clearing the cache below
    // must leave the clips themselves findable.
    ALCAudioFileInfo& whistle = app.addAudioClip("whistle.mp3");
    EXPECT_EQ(app.getAudioClipForFilename("whistle.mp3"), &whistle);
    app.clearAudioClipsCache();
    EXPECT_EQ(app.getAudioClipForFilename("audio/beep.ogg"), &beep);
}

TEST(ALCAppDefinition, fillAudioClipsCache_manyClips_findsEachByItsName) {
    // A lookup that searched all clips for each of them would take minutes here.
    TestAppDefinition app;
    constexpr std::size_t kCount = 12000;
    // Each round adds two clips with the same bare name once case is ignored, the mp3 first. Clip
    // i therefore sits at index 2 * i, which gives 14 for CLIP7 and 23998 for CLIP11999, and the
    // first one has to win over the exact ".ogg" match.
    for (std::size_t i = 0; i < kCount; ++i) {
        app.addAudioClip("clips/Clip" + std::to_string(i) + ".mp3");
        app.addAudioClip("CLIP" + std::to_string(i) + ".ogg");
    }
    app.fillAudioClipsCache();
    EXPECT_EQ(app.getAudioClipForFilename("CLIP7.ogg"), app.getAudioClips().get(14));
    EXPECT_EQ(app.getAudioClipForFilename("CLIP11999.ogg"), app.getAudioClips().get(2 * kCount - 2));
}

TEST(ALCAppDefinition, audioSourceOfAClip_isTheConfigurationsSourceOfItsId) {
    TestAppDefinition app;
    ALCAudioSource& source = app.getConfig().getAudioSources().add(ALCAudioSourceType::DOWNLOAD);
    ALCAudioFileInfo& clip = app.addAudioClip("a.mp3");
    // A new clip carries no source id, so the lookup answers null until the id of a configured
    // source is set.
    EXPECT_EQ(app.getAudioSource(&clip), nullptr);
    clip.setAudioSourceId(source.getId());
    EXPECT_EQ(app.getAudioSource(&clip), &source);
    EXPECT_EQ(app.getAudioSource(nullptr), nullptr);
}

TEST(ALCAppDefinition, publishingAndBorder_comeFromTheirOwners) {
    TestAppDefinition app;
    app.getPublishing().setUrl("https://example.org");
    EXPECT_EQ(app.getPublishing().getUrl(), "https://example.org");
    EXPECT_FALSE(app.isBorderDisplayed());
    // The capital in "True" is deliberate input: the feature value has to be read without regard
    // to case.
    app.getConfig().addOrModifyFeature("show-border", "True");
    EXPECT_TRUE(app.isBorderDisplayed());
    std::vector<std::string> permissions{"a"};
    // The list already holds "a", so this call must leave it unchanged.
    ALCAppDefinition::addPermission(permissions, "a");
    ALCAppDefinition::addPermission(permissions, "b");
    EXPECT_EQ(permissions, (std::vector<std::string>{"a", "b"}));
}
