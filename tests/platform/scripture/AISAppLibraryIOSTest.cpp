/*
 * Checks which stored values the library returns for variable lookups and about-text placeholders,
 * and how the constructor's string picks the default configuration.
 */
#include "platform/scripture/AISAppLibraryIOS.h"

#include <gtest/gtest.h>

TEST(AISAppLibraryIOS, versionName_isTheDeviceBuildVersion) {
    AISAppLibraryIOS library("");
    library.setAppName("My Bible");
    library.setVersionName("2.0");
    // The two version setters get different values, so the lookup shows which one wins: 2.1.3, not
    // 2.0.
    library.setIpaVersionName("2.1.3");
    library.addBookCollection("C01").getMetadata().addOrModifyItem("copyright-text", "© Someone");

    EXPECT_EQ(library.getVariableValue("version-name"), "2.1.3");
    EXPECT_EQ(library.getVariableValue("app-name"), "My Bible");
    EXPECT_EQ(library.getVariableValue("copyright-text"), "© Someone");
    library.getAbout().setText("%app-name% %version-name%");
    EXPECT_EQ(library.getAboutText(), "My Bible 2.1.3");
}

TEST(AISAppLibraryIOS, appType_choosesTheDefaultsOfItsKind) {
    EXPECT_TRUE(AISAppLibraryIOS("").getConfig().isQvt());
    EXPECT_TRUE(AISAppLibraryIOS("WMX").getConfig().isWmx());
}
