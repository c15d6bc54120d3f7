#include "builder/data/ALCAppCompare.h"

#include "common/ALCAppDefinition.h"

int ALCAppCompare::compare(ALCAppDefinition& a, ALCAppDefinition& b) {
    // Byte order of UTF-8 (std::string compares bytes as unsigned) is code point order.
    return a.getProjectName().compare(b.getProjectName());
}
