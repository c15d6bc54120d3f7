#include "app/screens/reading/ThemedPageRules.h"

#include "common/config/style/CssTokens.h"

#include <string>

namespace vellumry::reading {

namespace {

// The class the page writer gives a note's mark.
constexpr std::string_view kNoteMarkSelector = "img.annotation-note";

} // namespace

std::vector<services::StyleRule> themedImageRules(std::string_view noteIconFile) {
    if (!css::isUrlText(noteIconFile)) {
        return {};
    }
    // A picture's content replaces what its source shows.
    return {{std::string(kNoteMarkSelector), "content: url(\"" + std::string(noteIconFile) + "\")"}};
}

} // namespace vellumry::reading
