#include "scripture/parser/sfm/SfmFigure.h"

#include "common/config/ALCFileType.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextCompare.h"
#include "common/utils/TextHelpers.h"
#include "scripture/parser/sfm/SfmInlineTokens.h"

#include <algorithm>
#include <array>
#include <vector>

namespace vellumry {

namespace {

std::string trimmed(std::string_view text) {
    return std::string(text::trimBlanks(text));
}

// A file name of a picture a page shows, by its extension (case ignored).
bool isPictureName(std::string_view name) {
    if (ALCFileType::isImage(name)) {
        return true;
    }
    const std::string extension = ALCStringUtils::getFilenameExt(name);
    return std::ranges::any_of(std::array<std::string_view, 4>{"gif", "webp", "svg", "tiff"},
                               [&extension](std::string_view known) { return equalsIgnoreCase(known, extension); });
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

// The older form's fields, parted at the bars of the figure's own text: a
// bar inside a span written in a field ("\+w Word|lemma=\"logos\"\+w*") or
// escaped ("\|") parts nothing. Nothing follows a final bar.
std::vector<std::string_view> olderFields(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t fieldStart = 0;
    const auto partAt = [&](std::size_t from, std::size_t to) {
        for (std::size_t at = from; at < to; ++at) {
            if (text[at] == '\\' && isSfmEscape(text, at)) {
                ++at;
            } else if (text[at] == '|') {
                fields.push_back(text.substr(fieldStart, at - fieldStart));
                fieldStart = at + 1;
            }
        }
    };
    if (text.find('\\') == std::string_view::npos) {
        partAt(0, text.size());
    } else {
        const std::vector<SfmInlineToken> tokens = tokenizeSfmInline(text);
        const std::vector<std::size_t> closing = matchSfmInlineTokens(tokens);
        // The closing tokens of the spans open at each point, innermost last.
        std::vector<std::size_t> open;
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            const SfmInlineToken& token = tokens[i];
            if (token.kind == SfmInlineToken::Kind::Open && closing[i] != std::string_view::npos) {
                open.push_back(closing[i]);
            } else if (!open.empty() && open.back() == i) {
                open.pop_back();
            } else if (token.kind == SfmInlineToken::Kind::Text && open.empty()) {
                const auto start = static_cast<std::size_t>(token.source.data() - text.data());
                partAt(start, start + token.source.size());
            }
        }
    }
    if (fieldStart < text.size()) {
        fields.push_back(text.substr(fieldStart));
    }
    return fields;
}

SfmFigure fromFields(std::string_view text) {
    const std::vector<std::string_view> fields = olderFields(text);
    const auto field = [&fields](std::size_t index) {
        return index < fields.size() ? trimmed(fields[index]) : std::string();
    };
    SfmFigure figure;
    figure.description = field(0);
    if (fields.size() >= 2 && isPictureName(field(1))) {
        figure.file = field(1);
    } else {
        for (std::size_t i = 0; i < fields.size() && figure.file.empty(); ++i) {
            if (isPictureName(field(i))) {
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
    // A figure written over several lines reads as if on one: a line end
    // parts words and attributes as a blank does.
    if (text.find_first_of("\r\n") != std::string_view::npos) {
        std::string oneLine(text);
        std::replace_if(oneLine.begin(), oneLine.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
        return readSfmFigure(oneLine);
    }
    // The attribute list stands in the last text, as for any span.
    const std::size_t bar = sfmTrailingAttributeBar(text, "fig");
    return bar == std::string_view::npos ? fromFields(text) : fromAttributes(text.substr(0, bar), text.substr(bar + 1));
}

} // namespace vellumry
