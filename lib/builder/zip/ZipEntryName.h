#pragma once

#include <string_view>

namespace vellumry {

// Names of entries inside a ZIP container (DOCX and EPUB packages).
class ZipEntryName {
public:
    ZipEntryName() = delete;

    // A name that stays inside the container: not empty, "/" as the only
    // separator, no leading "/", no "." or ".." segment, no empty segment and
    // no control character. Names that come from data are checked with this
    // before they are written or looked up.
    static bool isSafe(std::string_view name);
};

} // namespace vellumry
