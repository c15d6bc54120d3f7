#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellumry {

class ZipReader;

// Names of the parts of a DOCX package. A relationship target is a URI
// relative to the folder of the part whose relationship it is ("media/a.png"
// of "word/footnotes.xml" is "word/media/a.png"; "/word/a.png" starts at the
// package's root) and may percent-encode what a part name holds
// ("my%20picture.png" is "my picture.png").

// The folder of a part ("word/"; "" for a part at the package's root).
std::string docxFolderOf(std::string_view partName);

// The name of the relationships part of a part ("word/_rels/document.xml.rels").
std::string docxRelationshipsOf(std::string_view partName);

// The part name that a relationship target of the part in `sourceFolder`
// gives, its dot segments resolved and each segment percent-decoded; none
// when it leads out of the package or names no part (an empty segment, a
// backslash, or a segment whose escapes give a "/", a control character or
// bytes that are not UTF-8).
std::optional<std::string> resolveDocxPartName(std::string_view sourceFolder, std::string_view target);

// The package entry that holds the part the target names: the decoded part
// name, or else, for a package that keeps the escapes in its entry names,
// the target resolved as written. None when the package holds neither.
std::optional<std::string> findDocxPartEntry(const ZipReader& zip, std::string_view sourceFolder,
                                             std::string_view target);

} // namespace vellumry
