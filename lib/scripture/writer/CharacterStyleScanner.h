#pragma once

// Character styles written "\nd text\nd*" (or "\+nd text\+nd*" when nested),
// found by hand exactly where the pattern
// "\\(\+?)([a-z][a-zA-Z0-9_]*)[ \x{A0}]([\s\S]*?)?(?:\\\1\2\*)" would find them:
// a style's text runs to the first closing marker of the same name. The
// closing markers are indexed once, so that styles never closed do not send
// a search to the end of the text each time.

#include "common/utils/WorkMeter.h"

#include <functional>
#include <string>
#include <string_view>

namespace vellumry::sfm {

struct CharacterStyle {
    bool nested = false;     // written with "+"
    std::string_view marker; // the name, without "\" and "+"
    std::string_view inner;  // the text between the opening and the closing marker
};

// One pass over the text: every closed character style replaced by what
// `replace` makes of it, the rest kept. Styles nested in a replaced one are
// left for another pass.
std::string replaceCharacterStyles(std::string_view text,
                                   const std::function<std::string(const CharacterStyle&)>& replace,
                                   WorkMeter* meter = nullptr);

} // namespace vellumry::sfm
