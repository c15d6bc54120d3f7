#pragma once

#include "builder/epub/ALCEpubContentItem.h"
#include "common/utils/Result.h"

#include <vector>

namespace vellumry {

// Whether every address of the package's XHTML pages leads to something the
// package holds, as the pages stand once written: a link, a style sheet, a
// picture or a recording names a file of the package, and a fragment names
// an id of the page it leads to ("#f0", "02-ROM-001.xhtml#v3"). A link that
// leads nowhere makes an e-book invalid, and its reader finds nothing at its
// end. Addresses with a scheme (web addresses) are left alone. OK, or FAILED
// naming each address that leads nowhere and the page it stands in.
Result checkEpubLinks(const std::vector<ALCEpubContentItem>& items);

} // namespace vellumry
