/*
 * Sets up a listing with its screenshot sets and answers which parts of it have been filled in.
 * The text and filename tests share one blank check, while the counts read the screenshot sets.
 */
#include "common/config/ALCStoreListing.h"

#include "common/utils/ALCStringUtils.h"

ALCStoreListing::ALCStoreListing(std::string_view language) : mLanguage(language) {
    for (const std::string_view type :
         {IMAGE_SCREENSHOT_PHONE, IMAGE_SCREENSHOT_TABLET_SEVEN_INCH, IMAGE_SCREENSHOT_TABLET_TEN_INCH}) {
        mScreenshots.add(type);
    }
}

bool ALCStoreListing::hasTitle() const {
    return ALCStringUtils::isNotBlank(mTitle);
}

bool ALCStoreListing::hasShortDescription() const {
    return ALCStringUtils::isNotBlank(mShortDescription);
}

bool ALCStoreListing::hasFullDescription() const {
    return ALCStringUtils::isNotBlank(mFullDescription);
}

bool ALCStoreListing::hasIconFilename() const {
    return ALCStringUtils::isNotBlank(mIconFilename);
}

bool ALCStoreListing::hasFeatureGraphicFilename() const {
    return ALCStringUtils::isNotBlank(mFeatureGraphicFilename);
}

bool ALCStoreListing::hasWhatsNew() const {
    return ALCStringUtils::isNotBlank(mWhatsNew);
}

std::size_t ALCStoreListing::getTotalScreenshotCount() const {
    std::size_t count = 0;
    // Sums over whatever sets the collection holds, so one added through getScreenshots() counts
    // too: 2, 0 and 3 images give 5.
    for (const ALCImages& images : mScreenshots) {
        count += images.size();
    }
    return count;
}

std::size_t ALCStoreListing::getScreenshotCount(std::string_view type) const {
    const ALCImages* images = mScreenshots.getImages(type);
    // The null test lets callers ask for any type without first checking that its set exists.
    return images != nullptr ? images->size() : 0;
}
