#pragma once

#include "common/utils/Regex.h"

namespace vellumry::brisel {

// The div, span and img tags of a picture-book page, each on one line:
// group 1 is "/" for a closing tag, group 2 the name, group 3 the attributes.
inline const Regex& tagPattern() {
    static const Regex kTag(R"(<(/?)(div|span|img)(.*?)>)");
    return kTag;
}

} // namespace vellumry::brisel
