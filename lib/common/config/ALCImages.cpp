/*
 * Keeps an ordered list of image records and answers questions about them by walking it from the
 * front. A search returns a pointer to the record in the list, or nullptr when none fits. Since
 * ties and first matches follow list order, sortByDimension can change later answers. Adding,
 * removing and plain lookup compare whole file names, while hasFilename ignores extensions.
 */
#include "common/config/ALCImages.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextCompare.h"

namespace {

// The predicate holds only a view of the name, so it must be used while the caller's text still
// exists.
auto filenameIs(std::string_view filename) {
    return [filename](const ALCImage& image) {
        return image.getFilename() && vellumry::equalsIgnoreCase(*image.getFilename(), filename);
    };
}

int64_t areaOf(const ALCImage& image) {
    // In 64 bits, so that large images do not wrap around to small areas.
    return static_cast<int64_t>(image.getWidth()) * image.getHeight();
}

} // namespace

// A blank name finds no existing record, so each such call appends another one.
ALCImage& ALCImages::add(std::string_view filename, int32_t width, int32_t height) {
    if (ALCImage* existing = getImageFromFilename(filename)) {
        existing->setWidth(width);
        existing->setHeight(height);
        return *existing;
    }
    return mImages.emplace(filename, width, height);
}

ALCImage& ALCImages::add() {
    return mImages.emplace();
}

// The answer depends on list order: 100x50 followed by 60x80 gives 60x80, because 80 exceeds 50,
// while the reverse order gives 100x50, because 100 exceeds 60.
const ALCImage* ALCImages::getBiggest() const {
    const ALCImage* best = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    for (const ALCImage& image : mImages) {
        if (image.getWidth() > width || image.getHeight() > height) {
            best = &image;
            width = image.getWidth();
            height = image.getHeight();
        }
    }
    return best;
}

const ALCImage* ALCImages::getLargestImage() const {
    const ALCImage* largest = nullptr;
    int32_t largestWidth = 0;
    for (const ALCImage& image : mImages) {
        if (image.getWidth() > largestWidth) {
            largest = &image;
            largestWidth = image.getWidth();
        }
    }
    return largest;
}

const ALCImage* ALCImages::getFirstPortrait() const {
    return mImages.findFirst([](const ALCImage& image) { return image.getHeight() > image.getWidth(); });
}

// A landscape image ends the walk at once; squares are only remembered. With 50x50, 80x80 and
// 40x60 the result is 80x80.
const ALCImage* ALCImages::getFirstLandscape() const {
    const ALCImage* lastSquare = nullptr;
    for (const ALCImage& image : mImages) {
        if (image.getHeight() < image.getWidth()) {
            return &image;
        }
        if (image.getHeight() == image.getWidth()) {
            lastSquare = &image;
        }
    }
    return lastSquare;
}

// For example, 60x80 (4800) goes before 100x50 (5000), although it is taller.
void ALCImages::sortByDimension() {
    mImages.stableSort([](const ALCImage& a, const ALCImage& b) { return areaOf(a) < areaOf(b); });
}

// Removes at most one record, the first that matches.
void ALCImages::removeByFilename(std::string_view filename) {
    mImages.remove(mImages.findFirst(filenameIs(filename)));
}

const ALCImage* ALCImages::getImageFromFilename(std::string_view filename) const {
    if (ALCStringUtils::isBlank(filename)) {
        return nullptr;
    }
    return mImages.findFirst(filenameIs(filename));
}

const ALCImage* ALCImages::getImageFromFilenameIgnoringExt(std::string_view filename) const {
    const std::string wanted = ALCStringUtils::filenameWithoutExt(filename);
    return mImages.findFirst([&wanted](const ALCImage& image) {
        return image.getFilename() &&
               vellumry::equalsIgnoreCase(ALCStringUtils::filenameWithoutExt(*image.getFilename()), wanted);
    });
}

// Asking for "page1.png" is true when only "page1.jpg" is listed, though getImageFromFilename
// would not find it.
bool ALCImages::hasFilename(std::string_view filename) const {
    return getImageFromFilenameIgnoringExt(filename) != nullptr;
}

const ALCImage* ALCImages::getMatchingImage(int32_t width, int32_t height) const {
    return mImages.findFirst([width, height](const ALCImage& image) {
        return image.getWidth() == width && image.getHeight() == height;
    });
}

bool ALCImages::matchingImageExists(int32_t width, int32_t height) const {
    return getMatchingImage(width, height) != nullptr;
}
