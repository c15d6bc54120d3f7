#include "builder/zip/ZipEntryName.h"

namespace vellumry {

bool ZipEntryName::isSafe(std::string_view name) {
    if (name.empty() || name.front() == '/') {
        return false;
    }
    std::size_t segmentStart = 0;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        if (i < name.size()) {
            const auto byte = static_cast<unsigned char>(name[i]);
            if (byte == '\\' || byte < 0x20 || byte == 0x7F) {
                return false;
            }
            if (byte != '/') {
                continue;
            }
        }
        const std::string_view segment = name.substr(segmentStart, i - segmentStart);
        if (segment.empty() || segment == "." || segment == "..") {
            return false;
        }
        segmentStart = i + 1;
    }
    return true;
}

} // namespace vellumry
