#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/utils/Expected.h"
#include "platform/common/AICFileManagerIOS.h"
#include "platform/scripture/AISAppLibraryIOS.h"
#include "scripture/parser/sfm/SfmLines.h"

class ALSBook;

namespace vellumry {

// An edition opened the way the application opens it at start-up: the app
// definition found among the assets and read into a library of its own, the
// library's interface strings installed (with the program's fallbacks for
// ids the configuration leaves out), the contents menu and the about text
// read. Each edition owns its library, so two editions open in one
// process share nothing.
class Edition {
public:
    // The edition in the folder (taken as a full path, so that a relative
    // folder names the same files however they are later reached); a failure
    // naming the folder or the file at fault when there is no folder, no
    // Config.xml, or one that cannot be read.
    static Expected<std::unique_ptr<Edition>> open(const std::filesystem::path& assetsFolder);

    // The folder as a full path without "." or ".." segments or a trailing
    // "/": the one form of the assets folder that file names are joined to.
    static std::filesystem::path fullFolderPath(const std::filesystem::path& folder);

    ALSAppLibrary& getLibrary() { return mLibrary; }
    const AICFileManagerIOS& getFileManager() const { return mFileManager; }
    const std::filesystem::path& getAssetsFolder() const { return mAssetsFolder; }

    // The lines of the book's file, gunzipped when its bytes are gzip data
    // (whatever the edition says); a failure naming the file and the reason
    // when the file is missing or cannot be read.
    Expected<std::vector<std::string>> readBookLines(const ALSBook& book) const;
    // The same text split in place, for loading; it also names the lines
    // whose ill-formed bytes were read as U+FFFD.
    Expected<SfmText> readBookText(const ALSBook& book) const;
    // The same for a book file named by itself; it touches no book, so
    // several threads may read files at once.
    Expected<SfmText> readBookFileText(std::string_view fileName) const;

    // What opening met in the edition's files and went past, each naming the
    // file (as the edition names it) and, where there is one, the line: an
    // entity of the app definition that is never read, an about file that
    // cannot be read. The caller decides how to say them.
    const std::vector<Result>& getOpeningProblems() const { return mOpeningProblems; }

    // Loads the book's text into it; a failure naming the file and the
    // reason when its file cannot be read.
    Result loadBook(ALSBook& book);

private:
    // The library is made once, for the app type its definition declares.
    Edition(std::filesystem::path assetsFolder, std::string_view appType);

    std::filesystem::path mAssetsFolder;
    AISAppLibraryIOS mLibrary;
    AICFileManagerIOS mFileManager;
    std::vector<Result> mOpeningProblems;
};

} // namespace vellumry
