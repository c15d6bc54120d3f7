#pragma once

#include "builder/epub/ALCEpubContentItem.h"
#include "common/utils/Result.h"

#include <vector>

namespace vellumry {

// What a checker of e-books refuses in a package and its writer can know
// before the package is written: two files whose paths are one to a reading
// system (equal after case folding and normalisation: "Images/A.png" and
// "Images/a.png"), and a file on disk whose content is not of the type its
// item declares, or a picture named with the extension of another type; an
// SVG picture held as text that a book may not carry as it stands.
// The first such file found fails the check, named with the reason.
Result checkEpubPackage(const std::vector<ALCEpubContentItem>& items);

} // namespace vellumry
