#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/utils/Result.h"
#include "platform/common/AICFileManagerIOS.h"
#include "platform/scripture/AISAppLibraryIOS.h"

class ALSBook;

namespace vellumry {

// An edition opened the way the application opens it at start-up: the app
// definition found among the assets and read into a library of its own, the
// library's interface strings installed, the contents menu and the about
// text read. Each edition owns its library, so two editions open in one
// process share nothing.
class Edition {
public:
    struct OpenResult {
        std::unique_ptr<Edition> edition;
        std::string error; // a sentence for the reader when there is no edition
    };

    static OpenResult open(const std::filesystem::path& assetsFolder);

    ALSAppLibrary& getLibrary() { return mLibrary; }
    const AICFileManagerIOS& getFileManager() const { return mFileManager; }
    const std::filesystem::path& getAssetsFolder() const { return mAssetsFolder; }

    // The lines of the book's file, gunzipped when its bytes are gzip data
    // (whatever the edition says); none when the file is missing or cannot
    // be read, with the file and the reason in `result` when given.
    std::optional<std::vector<std::string>> readBookLines(const ALSBook& book, Result* result = nullptr) const;

    // Loads the book's text into it; false when its file cannot be read.
    bool loadBook(ALSBook& book);

private:
    explicit Edition(std::filesystem::path assetsFolder);

    std::filesystem::path mAssetsFolder;
    AISAppLibraryIOS mLibrary;
    AICFileManagerIOS mFileManager;
};

} // namespace vellumry
