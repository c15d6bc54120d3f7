#include "app/services/EditionExtras.h"

#include "app/services/ImageHelpers.h"
#include "app/services/Scripture.h"

#include "common/config/ALCInputButtonRows.h"
#include "common/utils/ALCStringUtils.h"
#include "platform/scripture/AISDisplayWriterIOS.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"

namespace vellumry::services {

std::optional<QImage> EditionExtras::borderImage(std::string_view positionCode, bool portrait) {
    std::string key = portrait ? "P" : "L";
    key += positionCode;
    if (const auto cached = mBorderImages.find(key); cached != mBorderImages.end()) {
        return cached->second;
    }
    // The file name comes from the edition: it must name a file inside the
    // assets folder (an empty name would name the folder itself).
    std::optional<QImage> image =
        imageInFolder(mAssetsFolder, mScripture.factory().getBorderImageFilename(positionCode, portrait));
    if (!image) {
        return std::nullopt;
    }
    mBorderImages.emplace(std::move(key), *image);
    return image;
}

std::string EditionExtras::aboutHtml() {
    if (mScripture.loadedLibrary() == nullptr) {
        return {};
    }
    return mScripture.displayWriter().getHtmlForAboutBox(mScripture.library().getAboutText());
}

std::vector<std::vector<std::string>> EditionExtras::inputButtonRows() {
    std::vector<std::vector<std::string>> rows;
    if (mScripture.loadedLibrary() == nullptr) {
        return rows;
    }
    for (const ALCInputButtonRow& row : mScripture.config().getInputButtonLines()) {
        std::vector<std::string>& labels = rows.emplace_back();
        for (const ALCInputButton& button : row.getButtons()) {
            // "a|" leaves a key without a label; it shows what it types.
            const std::string& shown =
                button.getDisplayForm().empty() ? button.getStringValue() : button.getDisplayForm();
            labels.push_back(ALCStringUtils::convertCharCodesToString(shown));
        }
    }
    return rows;
}

} // namespace vellumry::services
