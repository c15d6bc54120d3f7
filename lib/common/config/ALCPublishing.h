#pragma once

#include "common/config/ALCPublishingMode.h"
#include "common/config/ALCStoreListings.h"

#include <optional>
#include <string>
#include <utility>

// How the builder publishes an app, and its store listings per language.
// The app only carries these settings.
class ALCPublishing {
public:
    // Longest texts of a listing the stores take, in characters. Nothing here
    // checks or cuts a text against them.
    static constexpr int MAX_TITLE_LENGTH = 30;
    static constexpr int MAX_SHORT_DESC_LENGTH = 80;
    static constexpr int MAX_FULL_DESC_LENGTH = 4000;
    static constexpr int MAX_WHATS_NEW_LENGTH = 500;

    ALCPublishing() = default;

    const std::string& getUrl() const { return mUrl; }
    void setUrl(std::string_view url) { mUrl = url; }
    ALCStoreListings& getStoreListings() { return mStoreListings; }
    const ALCStoreListings& getStoreListings() const { return mStoreListings; }
    ALCPublishingMode getMode() const { return mMode; }
    void setMode(ALCPublishingMode mode) { mMode = mode; }

    bool hasStoreListing() const { return !mStoreListings.isEmpty(); }

    // The current language as set; when blank, the default language as set;
    // when blank too, the first listing's language. Nothing is stored.
    std::optional<std::string> getCurrentStoreListingLanguage() const;
    void setCurrentStoreListingLanguage(std::optional<std::string> language) {
        mCurrentStoreListingLanguage = std::move(language);
    }

    // The default language as set; when it is blank and there is a listing,
    // the first listing's language, which is then kept as the default (so it
    // stays when that listing goes).
    std::optional<std::string> getDefaultStoreListingLanguage();
    void setDefaultStoreListingLanguage(std::optional<std::string> language) {
        mDefaultStoreListingLanguage = std::move(language);
    }

private:
    ALCPublishingMode mMode = ALCPublishingMode::MANUAL;
    std::string mUrl;
    ALCStoreListings mStoreListings;
    std::optional<std::string> mDefaultStoreListingLanguage;
    std::optional<std::string> mCurrentStoreListingLanguage;
};
