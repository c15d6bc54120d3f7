#include "scripture/parser/sfm/SfmLineRoles.h"

#include "scripture/parser/sfm/SfmCharacters.h"

namespace vellumry {

namespace {

using Type = ALSSfmMarkerType;

// Where "\ca" opens in the text, followed by a blank or a tab; npos when it does not.
std::size_t alternateNumberStart(std::string_view content) {
    constexpr std::string_view kOpening = "\\ca";
    std::size_t open = content.find(kOpening);
    while (open != std::string_view::npos &&
           (open + kOpening.size() == content.size() || !isSfmBlank(content[open + kOpening.size()]))) {
        open = content.find(kOpening, open + kOpening.size());
    }
    return open;
}

} // namespace

bool isSfmRemark(std::string_view marker, SfmMarkerTypeSet types) {
    return types.contains(Type::COMMENT) && !types.contains(Type::INLINE) && marker != "ie";
}

bool keepsNoSfmText(std::string_view marker, SfmMarkerTypeSet types) {
    return marker == "c" || types.contains(Type::BLANK_LINE) || types.contains(Type::HORIZONTAL_LINE);
}

SfmChapterLineText splitSfmChapterLineText(std::string_view content) {
    constexpr std::string_view kClosing = "\\ca*";
    const std::size_t open = alternateNumberStart(content);
    const std::size_t close = open == std::string_view::npos ? open : content.find(kClosing, open);
    if (close == std::string_view::npos) {
        return {.alternateNumber = {}, .before = content, .after = {}};
    }
    const std::size_t end = close + kClosing.size();
    return {.alternateNumber = content.substr(open, end - open),
            .before = content.substr(0, open),
            .after = content.substr(end)};
}

} // namespace vellumry
