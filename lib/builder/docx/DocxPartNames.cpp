/*
 * Turns relationship targets into entry names of the package. A target is joined to its source
 * folder and split into segments with the dots resolved, then each segment is decoded, and the
 * joined name must pass isContainedName. findDocxPartEntry tries the decoded name first and the
 * undecoded one after it.
 */
#include "builder/docx/DocxPartNames.h"

#include "builder/zip/ZipReader.h"
#include "common/utils/ContainedName.h"
#include "common/utils/Utf8.h"
#include "common/writer/AssetAddresses.h"

#include <algorithm>
#include <vector>

namespace vellumry {

namespace {

// The segments of the target taken from the source folder, with "." and
// ".." resolved; none when a ".." leads above the package's root.
std::optional<std::vector<std::string>> resolvedSegments(std::string_view sourceFolder, std::string_view target) {
    // A leading "/" makes the source folder irrelevant. Otherwise the two are simply put together,
    // so the folder has to end in "/", as docxFolderOf returns it.
    const std::string path = !target.empty() && target.front() == '/' ? std::string(target.substr(1))
                                                                      : std::string(sourceFolder) + std::string(target);
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string segment = path.substr(start, slash - start);
        // From "word/", the target "../media/a.png" drops "word" and gives "media/a.png"; a second
        // ".." would find nothing left to drop.
        if (segment == "..") {
            if (segments.empty()) {
                return std::nullopt;
            }
            segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = slash + 1;
    }
    return segments;
}

std::optional<std::string> joined(const std::vector<std::string>& segments) {
    std::string name;
    for (const std::string& segment : segments) {
        name += (name.empty() ? "" : "/") + segment;
    }
    return isContainedName(name) ? std::optional<std::string>(name) : std::nullopt;
}

// The segment with its escapes decoded; none when they give what no
// segment of a part name may hold.
std::optional<std::string> decodedSegment(std::string_view segment) {
    const std::string decoded = html::percentDecoded(segment);
    if (decoded == "." || decoded == ".." || decoded.find('/') != std::string::npos || !utf8::isValid(decoded)) {
        return std::nullopt;
    }
    return decoded;
}

} // namespace

std::string docxFolderOf(std::string_view partName) {
    const std::size_t slash = partName.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(partName.substr(0, slash + 1));
}

std::string docxRelationshipsOf(std::string_view partName) {
    const std::size_t slash = partName.rfind('/');
    // An empty part name gives "_rels/.rels", the relationships of the package itself.
    const std::string_view file = slash == std::string_view::npos ? partName : partName.substr(slash + 1);
    return docxFolderOf(partName) + "_rels/" + std::string(file) + ".rels";
}

std::optional<std::string> resolveDocxPartName(std::string_view sourceFolder, std::string_view target) {
    std::optional<std::vector<std::string>> segments = resolvedSegments(sourceFolder, target);
    if (!segments) {
        return std::nullopt;
    }
    // Decoding comes after the split, so an escape cannot add a folder or a step upwards: "a%2Fb"
    // decodes to "a/b" and is refused, as is "%2E%2E".
    for (std::string& segment : *segments) {
        std::optional<std::string> decoded = decodedSegment(segment);
        if (!decoded) {
            return std::nullopt;
        }
        segment = std::move(*decoded);
    }
    return joined(*segments);
}

std::optional<std::string> findDocxPartEntry(const ZipReader& zip, std::string_view sourceFolder,
                                             std::string_view target) {
    if (std::optional<std::string> decoded = resolveDocxPartName(sourceFolder, target);
        decoded && zip.hasEntry(*decoded)) {
        return decoded;
    }
    // Reached also when decoding was refused. An entry stored literally as "my%20picture.png" is
    // found here, after "my picture.png" was not.
    if (std::optional<std::vector<std::string>> segments = resolvedSegments(sourceFolder, target)) {
        if (std::optional<std::string> written = joined(*segments); written && zip.hasEntry(*written)) {
            return written;
        }
    }
    return std::nullopt;
}

} // namespace vellumry
