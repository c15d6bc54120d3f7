#include "scripture/parser/sfm/SfmFigure.h"

#include "common/config/ALCFileType.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextHelpers.h"
#include "scripture/parser/sfm/SfmInlineTokens.h"

#include <vector>

namespace vellumry {

namespace {

std::string trimmed(std::string_view text) {
    return std::string(text::trimBlanks(text));
}

// A quoted value as it reads: "\"" is a quotation mark, "\\" a backslash.
std::string attributeValue(std::string_view attributes, std::string_view name) {
    const std::string_view written = sfmAttributeValue(attributes, name);
    std::string value;
    value.reserve(written.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (written[i] == '\\' && i + 1 < written.size()) {
            ++i;
        }
        value += written[i];
    }
    return trimmed(value);
}

// Where the attribute list of the figure starts: in its last text, as for
// any span, so that a word of the caption keeps its own attributes; npos
// for the older form.
std::size_t attributeBar(std::string_view text) {
    std::size_t lastText = 0;
    if (text.find('\\') != std::string_view::npos) {
        const std::vector<SfmInlineToken> tokens = tokenizeSfmInline(text);
        if (tokens.empty() || tokens.back().kind != SfmInlineToken::Kind::Text) {
            return std::string_view::npos;
        }
        lastText = static_cast<std::size_t>(tokens.back().source.data() - text.data());
    }
    const std::size_t bar = sfmAttributeBar(text.substr(lastText), "fig");
    return bar == std::string_view::npos ? bar : lastText + bar;
}

SfmFigure fromAttributes(std::string_view caption, std::string_view attributes) {
    SfmFigure figure;
    figure.description = attributeValue(attributes, "alt");
    figure.file = attributeValue(attributes, "src");
    figure.size = attributeValue(attributes, "size");
    figure.location = attributeValue(attributes, "loc");
    figure.copyright = attributeValue(attributes, "copy");
    figure.caption = trimmed(caption);
    figure.reference = attributeValue(attributes, "ref");
    return figure;
}

SfmFigure fromFields(std::string_view text) {
    const std::vector<std::string> fields = ALCStringUtils::split(text, '|');
    const auto field = [&fields](std::size_t index) {
        return index < fields.size() ? trimmed(fields[index]) : std::string();
    };
    SfmFigure figure;
    figure.description = field(0);
    if (fields.size() >= 2 && ALCFileType::isImage(field(1))) {
        figure.file = field(1);
    } else {
        for (std::size_t i = 0; i < fields.size() && figure.file.empty(); ++i) {
            if (ALCFileType::isImage(field(i))) {
                figure.file = field(i);
            }
        }
    }
    figure.size = field(2);
    figure.location = field(3);
    figure.copyright = field(4);
    figure.caption = field(5);
    figure.reference = field(6);
    return figure;
}

} // namespace

SfmFigure readSfmFigure(std::string_view text) {
    const std::size_t bar = attributeBar(text);
    return bar == std::string_view::npos ? fromFields(text) : fromAttributes(text.substr(0, bar), text.substr(bar + 1));
}

} // namespace vellumry
