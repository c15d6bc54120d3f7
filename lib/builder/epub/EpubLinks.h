#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class ALCEpubContentItem;

namespace vellumry {

// Makes plain text of every link between the package's XHTML pages whose
// page or fragment the package lacks: a reference to a book, chapter or
// verse that the e-book does not hold (a book outside the collection, a
// verse beyond the versification, a chapter of a glossary) would be a dead
// link, which EPUB forbids. Links with a scheme (web addresses) and
// fragments within a page are checked the same way as others, web
// addresses are left alone. Answers how many links became text.
std::size_t unlinkMissingTargets(std::vector<ALCEpubContentItem>& items);

// Points every picture of the package's XHTML pages at a file the package
// holds: a picture whose file the package holds under another name goes to
// that name (`renamed` maps the path in the package that the page names to
// the path the file has), and one whose file the package lacks is taken out:
// the edition's markup may show a picture of its folder (in a title or a
// footer) that the e-book does not carry, and a reference to a missing
// resource makes the e-book invalid. Answers how many went.
std::size_t placePictures(std::vector<ALCEpubContentItem>& items,
                          const std::unordered_map<std::string, std::string>& renamed);

// The path inside the package that a relative address of a page in `folder`
// names ("../Images/a.png" from "OEBPS" gives "Images/a.png"), "." and ".."
// segments resolved, without its query and fragment; none for one that
// leaves the package or has a scheme.
std::optional<std::string> resolvedPackagePath(std::string_view folder, std::string_view address);

// The values of the page's id attributes, as written.
std::unordered_set<std::string> idsOfPage(std::string_view content);

// Gives every id that the page repeats (a chapter or verse that a book has
// twice) a value of its own, "v1" again becoming "v1-2": a page's ids must
// be unique, and links and media overlays keep going to the first. Answers
// how many ids were renamed.
std::size_t renameRepeatedIds(std::string& page);

} // namespace vellumry
