#include "builder/epub/EditionPictures.h"

#include <optional>

#include "builder/epub/EpubFiles.h"
#include "common/utils/ContainedName.h"

namespace vellumry {

const std::string& EditionPictures::pageRefusal(const std::string& where) {
    return judge(mPageRefusals, where, &pagePictureRefusal);
}

const std::string& EditionPictures::ebookRefusal(const std::string& where) {
    return judge(mEbookRefusals, where, &epubPictureRefusal);
}

const std::string& EditionPictures::judge(std::map<std::string, std::string, std::less<>>& known,
                                          const std::string& where,
                                          std::string (*refusal)(const std::filesystem::path&)) {
    const auto found = known.find(where);
    if (found != known.end()) {
        return found->second;
    }
    const std::optional<std::filesystem::path> path = resolvedContainedPath(mFolder, where);
    return known.emplace(where, path ? refusal(*path) : std::string()).first->second;
}

} // namespace vellumry
