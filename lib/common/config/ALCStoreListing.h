#pragma once

#include "common/config/ALCImageCollections.h"

#include <cstddef>
#include <string>
#include <string_view>

// The texts and pictures of an app's store page in one language. Only the
// builder fills and reads them; the app definition does not carry them.
class ALCStoreListing {
public:
    // Types of the three screenshot sets every listing has, in this order.
    static constexpr std::string_view IMAGE_SCREENSHOT_PHONE = "screenshot-phone";
    static constexpr std::string_view IMAGE_SCREENSHOT_TABLET_SEVEN_INCH = "screenshot-tablet-7-inch";
    static constexpr std::string_view IMAGE_SCREENSHOT_TABLET_TEN_INCH = "screenshot-tablet-10-inch";

    explicit ALCStoreListing(std::string_view language);

    const std::string& getLanguage() const { return mLanguage; }
    void setLanguage(std::string_view language) { mLanguage = language; }

    // Each has-test is true when its text is not blank.
    const std::string& getTitle() const { return mTitle; }
    bool hasTitle() const;
    void setTitle(std::string_view title) { mTitle = title; }
    const std::string& getShortDescription() const { return mShortDescription; }
    bool hasShortDescription() const;
    void setShortDescription(std::string_view description) { mShortDescription = description; }
    const std::string& getFullDescription() const { return mFullDescription; }
    bool hasFullDescription() const;
    void setFullDescription(std::string_view description) { mFullDescription = description; }

    const std::string& getIconFilename() const { return mIconFilename; }
    void setIconFilename(std::string_view filename) { mIconFilename = filename; }
    bool hasIconFilename() const;
    const std::string& getFeatureGraphicFilename() const { return mFeatureGraphicFilename; }
    void setFeatureGraphicFilename(std::string_view filename) { mFeatureGraphicFilename = filename; }
    bool hasFeatureGraphicFilename() const;

    ALCImageCollections& getScreenshots() { return mScreenshots; }
    const ALCImageCollections& getScreenshots() const { return mScreenshots; }
    // Images in all screenshot sets together.
    std::size_t getTotalScreenshotCount() const;
    // Images in the set of that type; 0 when there is no such set.
    std::size_t getScreenshotCount(std::string_view type) const;
    bool hasScreenshot() const { return mScreenshots.hasImage(); }

    const std::string& getWhatsNew() const { return mWhatsNew; }
    void setWhatsNew(std::string_view whatsNew) { mWhatsNew = whatsNew; }
    bool hasWhatsNew() const;

private:
    std::string mLanguage;
    std::string mTitle;
    std::string mShortDescription;
    std::string mFullDescription;
    std::string mWhatsNew;
    ALCImageCollections mScreenshots;
    std::string mIconFilename;
    std::string mFeatureGraphicFilename;
};
