#pragma once

#include "common/config/ALCImage.h"
#include "common/utils/OwnedList.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// A typed set of images ("illustration", "splash", ...) in the order the app
// definition gives them, with the choices the builder and the app make among
// them. Searches by file name ignore case and pass over records without a
// file name. Records stay where they are while others come and go.
class ALCImages {
public:
    using iterator = vellumry::OwnedList<ALCImage>::iterator;
    using const_iterator = vellumry::OwnedList<ALCImage>::const_iterator;

    explicit ALCImages(std::string_view type) : mType(type) {}

    const std::string& getType() const { return mType; }

    // The record of that file name gets the new size; a new name is appended.
    ALCImage& add(std::string_view filename, int32_t width, int32_t height);
    // Appends a record without file name, to be filled in.
    ALCImage& add();

    // Walks the records keeping the one that exceeds the running width or
    // height, and takes over both of its sides; none when no side exceeds 0.
    const ALCImage* getBiggest() const;
    ALCImage* getBiggest() { return mutableImage(std::as_const(*this).getBiggest()); }
    // The first record of the greatest width (above 0).
    const ALCImage* getLargestImage() const;
    ALCImage* getLargestImage() { return mutableImage(std::as_const(*this).getLargestImage()); }
    // The first record taller than wide (a square one is not taken).
    const ALCImage* getFirstPortrait() const;
    ALCImage* getFirstPortrait() { return mutableImage(std::as_const(*this).getFirstPortrait()); }
    // The first record wider than tall, or else the last square one.
    const ALCImage* getFirstLandscape() const;
    ALCImage* getFirstLandscape() { return mutableImage(std::as_const(*this).getFirstLandscape()); }
    // Sorts ascending by area (width x height); equal areas keep their order.
    void sortByDimension();

    void removeByFilename(std::string_view filename);
    // None for a blank file name.
    const ALCImage* getImageFromFilename(std::string_view filename) const;
    ALCImage* getImageFromFilename(std::string_view filename) {
        return mutableImage(std::as_const(*this).getImageFromFilename(filename));
    }
    // Compares the names without their extensions ("page1.jpg" for "Page1.PNG").
    const ALCImage* getImageFromFilenameIgnoringExt(std::string_view filename) const;
    ALCImage* getImageFromFilenameIgnoringExt(std::string_view filename) {
        return mutableImage(std::as_const(*this).getImageFromFilenameIgnoringExt(filename));
    }
    bool hasFilename(std::string_view filename) const;

    // The first record of exactly that size.
    const ALCImage* getMatchingImage(int32_t width, int32_t height) const;
    ALCImage* getMatchingImage(int32_t width, int32_t height) {
        return mutableImage(std::as_const(*this).getMatchingImage(width, height));
    }
    bool matchingImageExists(int32_t width, int32_t height) const;

    std::size_t size() const { return mImages.size(); }
    bool empty() const { return mImages.empty(); }
    ALCImage* get(std::size_t index) { return mImages.get(index); }
    const ALCImage* get(std::size_t index) const { return mImages.get(index); }
    // Removes that very record.
    bool remove(const ALCImage* image) { return mImages.remove(image); }
    void clear() { mImages.clear(); }

    iterator begin() { return mImages.begin(); }
    iterator end() { return mImages.end(); }
    const_iterator begin() const { return mImages.begin(); }
    const_iterator end() const { return mImages.end(); }

private:
    // A record found through a const search, handed out by the non-const list
    // that owns it.
    static ALCImage* mutableImage(const ALCImage* image) { return const_cast<ALCImage*>(image); }

    std::string mType;
    vellumry::OwnedList<ALCImage> mImages;
};
