/*
 * Gathers lines into paragraphs, cuts each into inline tokens and turns its figure spans into
 * results with line numbers. A line that is no continuation first sends the paragraph gathered so
 * far to the search, then starts a new one. The offsets of the joined lines are kept beside the
 * text, so that a token's place in it leads back to its line.
 */
#include "scripture/parser/sfm/SfmFiguresOfLines.h"

#include "scripture/parser/sfm/ALSMarker.h"
#include "scripture/parser/sfm/SfmInlineTokens.h"
#include "scripture/parser/sfm/SfmLineParts.h"
#include "scripture/parser/sfm/SfmLineRoles.h"

#include <algorithm>

namespace vellumry {

namespace {

// The figures of one paragraph, written as its lines joined by blanks;
// `lineStarts` holds where each line starts in the text, from `firstLine` on.
void findInParagraph(std::string_view text, const std::vector<std::size_t>& lineStarts, std::size_t firstLine,
                     std::vector<SfmInlineToken>& tokens, std::vector<SfmFigureOfLines>& found) {
    if (text.find("\\fig") == std::string_view::npos) {
        return;
    }
    tokenizeSfmInline(text, tokens);
    const std::vector<std::size_t> closing = matchSfmInlineTokens(tokens);
    // Works because each token's source is a view into `text`. With line starts 0, 10 and 25 and a
    // first line of 5, offset 12 gives 5 + 2 - 1 = 6. Where empty lines share a start, the last of
    // them wins.
    const auto lineOf = [&](const char* at) {
        const auto offset = static_cast<std::size_t>(at - text.data());
        const auto after = std::upper_bound(lineStarts.begin(), lineStarts.end(), offset);
        return firstLine + static_cast<std::size_t>(after - lineStarts.begin()) - 1;
    };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const SfmInlineToken& token = tokens[i];
        if (token.kind != SfmInlineToken::Kind::Open || token.name != "fig") {
            continue;
        }
        // The loop goes on with the next token here, so a closed figure within this text also gets
        // an entry of its own.
        if (closing[i] == std::string_view::npos) {
            const char* start = token.source.data() + token.source.size();
            found.push_back({.line = lineOf(token.source.data()),
                             .text = std::string(start, static_cast<std::size_t>(text.data() + text.size() - start)),
                             .closed = false});
            continue;
        }
        for (SfmFigureText& figure : sfmFiguresFrom(tokens, closing, i, closing[i])) {
            found.push_back({.line = lineOf(tokens[figure.open].source.data()),
                             .text = std::move(figure.text),
                             .insideCaption = figure.open != i});
        }
        // The figures nested in this one are already recorded; going through their tokens again
        // would record them twice.
        i = closing[i];
    }
}

} // namespace

std::vector<SfmFigureOfLines> findSfmFigures(std::span<const std::string_view> lines, const ALSMarkers& markers) {
    std::vector<SfmFigureOfLines> found;
    std::vector<SfmInlineToken> tokens;
    std::string paragraph;
    std::vector<std::size_t> lineStarts;
    std::size_t firstLine = 1;
    bool remark = false;
    const auto findInThisParagraph = [&] {
        if (!remark) {
            findInParagraph(paragraph, lineStarts, firstLine, tokens, found);
        }
    };
    for (std::size_t number = 1; number <= lines.size(); ++number) {
        const std::string_view line = lines[number - 1];
        if (const SfmLineParts parts = splitSfmLine(line, markers); !parts.isContinuation()) {
            // Must run before the text, line starts and `remark` change, as it reads them for the
            // paragraph that ends here.
            findInThisParagraph();
            paragraph.clear();
            lineStarts.clear();
            firstLine = number;
            // A remark's lines and the file's data show nowhere.
            const SfmMarkerTypeSet types = ALSMarker::getMarkerTypes(parts.definition);
            remark = isSfmRemark(parts.marker, types) || isSfmFileData(parts.marker, types);
        } else if (!paragraph.empty()) {
            paragraph += ' ';
        }
        // Taken after the joining blank, so the offset is that of the line's own first character.
        lineStarts.push_back(paragraph.size());
        paragraph += line;
    }
    // No marker line follows the last paragraph to send it to the search.
    findInThisParagraph();
    return found;
}

} // namespace vellumry
