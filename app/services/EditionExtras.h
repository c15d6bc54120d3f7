#pragma once

#include <QImage>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellumry::services {

class Scripture;

// The edition's border images, its about page and the rows of the search
// keyboard's extra keys. Main thread only.
class EditionExtras {
public:
    // `scripture` owns the extras; the border images are read from inside
    // `assetsFolder`.
    EditionExtras(Scripture& scripture, std::filesystem::path assetsFolder)
        : mScripture(scripture), mAssetsFolder(std::move(assetsFolder)) {}
    EditionExtras(const EditionExtras&) = delete;
    EditionExtras& operator=(const EditionExtras&) = delete;

    // The edition's border image for the position code ("TL", "TP", "TR",
    // "L", "R", "BL", "BT", "BR") and orientation, read once and kept for
    // the run; none when the edition has none there or it cannot be read
    // (then nothing is kept and the next call tries again).
    std::optional<QImage> borderImage(std::string_view positionCode, bool portrait);
    // The about box as a complete page; "" before the library is loaded.
    std::string aboutHtml();
    // The labels of the search keyboard's extra keys, row by row, with
    // character codes ("\u0301", "U+00E9") turned into characters. A key
    // without a label of its own shows its value.
    std::vector<std::vector<std::string>> inputButtonRows();

private:
    Scripture& mScripture;
    std::filesystem::path mAssetsFolder;
    // Keyed by "P" (portrait) or "L" (landscape) and the position code.
    std::map<std::string, QImage, std::less<>> mBorderImages;
};

} // namespace vellumry::services
