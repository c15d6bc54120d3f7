#include "support/TextLines.h"

namespace vellumry::test {

Lines linesOf(std::string_view text) {
    Lines lines = piecesBetweenLineFeeds(text);
    if (lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

Lines piecesBetweenLineFeeds(std::string_view text) {
    Lines lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', start)) {
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    lines.emplace_back(text.substr(start));
    return lines;
}

std::string joinLines(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

} // namespace vellumry::test
