/*
 * Checks publishing settings with their store listings, and the signing and resigning data beside
 * them. The listing languages are the delicate part: the current language falls back to the
 * default and then to the first listing, and asking for the default stores its answer, so the
 * order of calls affects later results. The listing tests separate the calls that search from
 * those that append. The others cover blank texts, screenshot counts and the unit cut out of a
 * signing identity.
 */
#include "common/config/ALCPublishing.h"
#include "common/config/ALCResigning.h"
#include "common/config/ALCSigning.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Lists the languages in order with duplicates kept, so a test can see which of two equal listings
// was removed.
std::vector<std::string> languagesOf(const ALCStoreListings& listings) {
    std::vector<std::string> languages;
    for (const ALCStoreListing& listing : listings) {
        languages.push_back(listing.getLanguage());
    }
    return languages;
}

} // namespace

TEST(ALCPublishing, newPublishingIsManualWithoutListingsOrLanguages) {
    ALCPublishing publishing;
    EXPECT_EQ(publishing.getMode(), ALCPublishingMode::MANUAL);
    EXPECT_EQ(publishing.getUrl(), "");
    EXPECT_FALSE(publishing.hasStoreListing());
    EXPECT_EQ(publishing.getCurrentStoreListingLanguage(), std::nullopt);
    EXPECT_EQ(publishing.getDefaultStoreListingLanguage(), std::nullopt);
}

TEST(ALCPublishing, storeListingLanguagesFallBackInOrder) {
    struct Case {
        const char* name;
        std::optional<std::string> current;
        std::optional<std::string> defaultLanguage;
        std::vector<std::string> listings;
        std::optional<std::string> expectedCurrent;
        std::optional<std::string> expectedDefault;
    };
    // A blank language counts as not set and the next source is tried: the default, then the first
    // listing. When there is no listing to fall back on, a blank default is returned as it stands,
    // and the current language takes it over too.
    const Case cases[] = {
        {"current as set", "de", "en", {"fr"}, "de", "en"},
        {"blank current takes default", " ", "de", {"fr"}, "de", "de"},
        {"both blank take first listing", "", std::nullopt, {"fr", "en"}, "fr", "fr"},
        {"blank default kept without listings", std::nullopt, " ", {}, " ", " "},
        {"nothing at all", std::nullopt, std::nullopt, {}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ALCPublishing publishing;
        // Listings go in before any language is asked for, because the default is worked out and
        // stored at the first question.
        for (const std::string& language : c.listings) {
            publishing.getStoreListings().addForLanguage(language);
        }
        publishing.setCurrentStoreListingLanguage(c.current);
        publishing.setDefaultStoreListingLanguage(c.defaultLanguage);
        EXPECT_EQ(publishing.getCurrentStoreListingLanguage(), c.expectedCurrent);
        EXPECT_EQ(publishing.getDefaultStoreListingLanguage(), c.expectedDefault);
    }
}

TEST(ALCPublishing, defaultLanguageIsStoredWhenFirstAsked_currentIsNot) {
    ALCPublishing publishing;
    ALCStoreListings& listings = publishing.getStoreListings();
    listings.addForLanguage("fr");
    listings.addForLanguage("en");

    EXPECT_EQ(publishing.getCurrentStoreListingLanguage(), "fr");
    // With "fr" gone, "en" is the first listing. The answer changes, so the earlier "fr" was
    // worked out for that call only.
    listings.removeForLanguage("fr");
    EXPECT_EQ(publishing.getCurrentStoreListingLanguage(), "en") << "the current language was not stored";

    // The listing "fr" is now appended behind "en", so the default asked for next settles on "en".
    listings.addForLanguage("fr");
    EXPECT_EQ(publishing.getDefaultStoreListingLanguage(), "en");
    listings.removeForLanguage("en");
    EXPECT_EQ(publishing.getDefaultStoreListingLanguage(), "en") << "the default language was stored";
    // Only "fr" is still listed, but the current language falls back to the stored default before
    // it looks at the listings.
    EXPECT_EQ(publishing.getCurrentStoreListingLanguage(), "en");
}

TEST(ALCStoreListings, getForLanguageFindsOrAppends_matchingExactly) {
    ALCStoreListings listings;
    // Asking for a language that is not there appends a listing for it, so this call changes the
    // list. hasForLanguage answers without adding one.
    ALCStoreListing& spanish = listings.getForLanguage("es");
    EXPECT_EQ(listings.size(), 1U);
    EXPECT_TRUE(listings.hasForLanguage("es"));
    // Case matters, so getForLanguage would append a second listing for "ES".
    EXPECT_FALSE(listings.hasForLanguage("ES"));
    EXPECT_EQ(&listings.getForLanguage("es"), &spanish);
    EXPECT_EQ(listings.size(), 1U);
}

TEST(ALCStoreListings, addForLanguageKeepsDuplicates_removeTakesFirstOnly) {
    ALCStoreListings listings;
    listings.addForLanguage("en").setTitle("first");
    listings.addForLanguage("fr");
    // addForLanguage appends without looking for an equal language. Only the first "en" goes at
    // the removal, and getForLanguage then finds "second".
    listings.addForLanguage("en").setTitle("second");
    EXPECT_EQ(languagesOf(listings), (std::vector<std::string>{"en", "fr", "en"}));
    listings.removeForLanguage("en");
    EXPECT_EQ(languagesOf(listings), (std::vector<std::string>{"fr", "en"}));
    EXPECT_EQ(listings.getForLanguage("en").getTitle(), "second");
    // Removing a language that is not listed changes nothing.
    listings.removeForLanguage("de");
    EXPECT_EQ(listings.size(), 2U);
}

TEST(ALCStoreListing, newListingHasThreeEmptyScreenshotSets) {
    ALCStoreListing listing("en");
    EXPECT_EQ(listing.getTotalScreenshotCount(), 0U);
    EXPECT_FALSE(listing.hasScreenshot());
    EXPECT_EQ(listing.getScreenshotCount(ALCStoreListing::IMAGE_SCREENSHOT_PHONE), 0U);
    // An unknown screenshot type counts as 0 and is not an error.
    EXPECT_EQ(listing.getScreenshotCount("screenshot-watch"), 0U);
    ASSERT_EQ(listing.getScreenshots().size(), 3U);
    EXPECT_EQ(listing.getScreenshots().get(2)->getType(), "screenshot-tablet-10-inch");

    // The sets exist from the start, which is why the pointer is used without a null test. The
    // total below adds up all sets: 2 for phone and 1 for the small tablet.
    listing.getScreenshots().getImages(ALCStoreListing::IMAGE_SCREENSHOT_PHONE)->add("a.png", 1, 2);
    listing.getScreenshots().getImages(ALCStoreListing::IMAGE_SCREENSHOT_PHONE)->add("b.png", 1, 2);
    listing.getScreenshots().getImages(ALCStoreListing::IMAGE_SCREENSHOT_TABLET_SEVEN_INCH)->add("c.png", 1, 2);
    EXPECT_EQ(listing.getTotalScreenshotCount(), 3U);
    EXPECT_EQ(listing.getScreenshotCount("screenshot-phone"), 2U);
    EXPECT_TRUE(listing.hasScreenshot());
}

TEST(ALCStoreListing, hasTestsTreatBlankTextsAsMissing) {
    ALCStoreListing listing("en");
    EXPECT_FALSE(listing.hasTitle());
    // Spaces and tabs alone are as good as no text for the has tests, and so is the empty text
    // further down.
    listing.setTitle(" \t");
    listing.setShortDescription("Short");
    listing.setFullDescription("");
    listing.setWhatsNew("Fixes");
    listing.setIconFilename("icon.png");
    listing.setFeatureGraphicFilename(" ");
    EXPECT_FALSE(listing.hasTitle());
    EXPECT_TRUE(listing.hasShortDescription());
    EXPECT_FALSE(listing.hasFullDescription());
    EXPECT_TRUE(listing.hasWhatsNew());
    EXPECT_TRUE(listing.hasIconFilename());
    EXPECT_FALSE(listing.hasFeatureGraphicFilename());
}

TEST(ALCSigning, newSigningHasSixEmptyTexts_settersKeepEachApart) {
    ALCSigning signing;
    EXPECT_EQ(signing.getKeystoreFilename(), "");
    EXPECT_EQ(signing.getKeystorePasswordEncrypted(), "");
    EXPECT_EQ(signing.getAlias(), "");
    // Each of the six texts gets a different value, so a setter that wrote into a neighbouring
    // field would show in the reads that follow.
    signing.setKeystoreFilename("release.keystore");
    signing.setKeystorePassword("dummy-store-pass");
    signing.setKeystorePasswordEncrypted("ZW5jcnlwdGVk");
    signing.setAlias("release");
    signing.setAliasPassword("dummy-key-pass");
    signing.setAliasPasswordEncrypted("a2V5");
    EXPECT_EQ(signing.getKeystoreFilename(), "release.keystore");
    EXPECT_EQ(signing.getKeystorePassword(), "dummy-store-pass");
    EXPECT_EQ(signing.getKeystorePasswordEncrypted(), "ZW5jcnlwdGVk");
    EXPECT_EQ(signing.getAlias(), "release");
    EXPECT_EQ(signing.getAliasPassword(), "dummy-key-pass");
    EXPECT_EQ(signing.getAliasPasswordEncrypted(), "a2V5");
    signing.setAlias({});
    EXPECT_EQ(signing.getAlias(), "");
}

TEST(ALCResigning, organizationalUnitIsTenCharactersBeforeLastOne) {
    struct Case {
        const char* identity;
        const char* unit;
    };
    // The unit is taken by position: the last character is dropped and the ten before it are kept.
    // That needs at least eleven characters, so "0123456789" with its ten gives an empty text.
    // Characters are counted, not bytes: the accented letters take two bytes each in UTF-8 but
    // count as one.
    const Case cases[] = {
        {"Distribution: Example (ABCDE12345)", "ABCDE12345"},
        {"(ABCDE12345)", "ABCDE12345"},
        {"", ""},
        {"   ", ""},
        {"(ABC)", ""},
        {"0123456789", ""},
        {"Distribution: \u00C9glise (\u00C9BCDE1234\u00C9)", "\u00C9BCDE1234\u00C9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identity);
        ALCResigning resigning;
        resigning.setSigningIdentity(c.identity);
        EXPECT_EQ(resigning.getSigningOrganizationalUnit(), c.unit);
    }
}

TEST(ALCResigning, hasTestsTreatBlankTextsAsMissing) {
    ALCResigning resigning;
    EXPECT_FALSE(resigning.hasSigningIdentity());
    EXPECT_FALSE(resigning.hasProvisioningProfile());
    // A blank profile is stored but still counts as missing.
    resigning.setProvisioningProfile(" ");
    EXPECT_FALSE(resigning.hasProvisioningProfile());
    resigning.setProvisioningProfile("Example.mobileprovision");
    EXPECT_TRUE(resigning.hasProvisioningProfile());
    EXPECT_EQ(resigning.getProvisioningProfile(), "Example.mobileprovision");
}
