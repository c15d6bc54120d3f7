#include "scripture/parser/sfm/SfmLineRoles.h"

#include "scripture/parser/sfm/SfmCharacters.h"
#include "scripture/parser/sfm/SfmInlineTokens.h"

#include <algorithm>

namespace vellumry {

namespace {

using Type = ALSSfmMarkerType;

// Where "\" and the style's name open in the text, followed by a blank or a
// tab; npos when it does not.
std::size_t spanStart(std::string_view content, std::string_view style) {
    const std::size_t length = style.size() + 1;
    std::size_t open = content.find(style);
    while (open != std::string_view::npos &&
           (open == 0 || content[open - 1] != '\\' || open + style.size() == content.size() ||
            !isSfmBlank(content[open + style.size()]))) {
        open = content.find(style, open + style.size());
    }
    return open == std::string_view::npos ? open : open - (length - style.size());
}

bool isBlankText(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return isSfmBlank(c); });
}

// The label that "\cl" starts `text` with, its blanks aside; none when it
// does not.
std::optional<std::string_view> labelOf(std::string_view text) {
    constexpr std::string_view kLabel = "\\cl";
    const std::size_t start = skipSfmBlanks(text, 0);
    if (text.substr(start, kLabel.size()) != kLabel ||
        (start + kLabel.size() < text.size() && !isSfmBlank(text[start + kLabel.size()]))) {
        return std::nullopt;
    }
    std::string_view label = text.substr(std::min(text.size(), skipSfmBlanks(text, start + kLabel.size())));
    while (!label.empty() && isSfmBlank(label.back())) {
        label.remove_suffix(1);
    }
    return label;
}

} // namespace

bool isSfmRemark(std::string_view marker, SfmMarkerTypeSet types) {
    return types.contains(Type::COMMENT) && !types.contains(Type::INLINE) && !isSfmFileData(marker, types) &&
           !isSfmTextlessComment(marker, types);
}

bool isSfmFileData(std::string_view marker, SfmMarkerTypeSet types) {
    return types.contains(Type::COMMENT) &&
           (marker == "usfm" || marker == "sts" || marker == "ide" || marker == "periph");
}

bool isSfmTextlessComment(std::string_view marker, SfmMarkerTypeSet types) {
    return types.contains(Type::COMMENT) && (marker == "ie" || types.contains(Type::INLINE));
}

bool keepsNoSfmText(std::string_view marker, SfmMarkerTypeSet types) {
    return marker == "c" || types.contains(Type::BLANK_LINE) || types.contains(Type::HORIZONTAL_LINE) ||
           isSfmSidebarBoundary(marker);
}

bool isSfmSidebarBoundary(std::string_view marker) {
    return marker == "esb" || marker == "esbe";
}

bool holdsOnlySfmMilestones(std::string_view text) {
    const std::vector<SfmInlineToken> tokens = tokenizeSfmInline(text);
    return std::all_of(tokens.begin(), tokens.end(), [](const SfmInlineToken& token) {
        return token.kind == SfmInlineToken::Kind::Milestone ||
               (token.kind == SfmInlineToken::Kind::Text && isBlankText(token.source));
    });
}

SfmSpanCut cutSfmSpan(std::string_view content, std::string_view style) {
    const std::size_t open = spanStart(content, style);
    const std::string closing = "\\" + std::string(style) + "*";
    const std::size_t close = open == std::string_view::npos ? open : content.find(closing, open);
    if (close == std::string_view::npos) {
        return {.span = {}, .before = content, .after = {}};
    }
    const std::size_t end = close + closing.size();
    return {.span = content.substr(open, end - open), .before = content.substr(0, open), .after = content.substr(end)};
}

SfmChapterLineText splitSfmChapterLineText(std::string_view content) {
    const SfmSpanCut cut = cutSfmSpan(content, "ca");
    SfmChapterLineText parts{.alternateNumber = cut.span, .before = cut.before, .after = cut.after, .label = {}};
    if (isBlankText(parts.after)) {
        parts.label = labelOf(parts.before);
    } else if (isBlankText(parts.before)) {
        parts.label = labelOf(parts.after);
    }
    if (parts.label) {
        parts.before = {};
        parts.after = {};
    }
    return parts;
}

} // namespace vellumry
