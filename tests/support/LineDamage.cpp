#include "support/LineDamage.h"

#include <utility>

namespace vellumry::test {

namespace {

std::ptrdiff_t offset(std::size_t at) {
    return static_cast<std::ptrdiff_t>(at);
}

} // namespace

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

void removeLine(Lines& lines, std::size_t at) {
    lines.erase(lines.begin() + offset(at));
}

void insertLine(Lines& lines, std::size_t at, std::string line) {
    lines.insert(lines.begin() + offset(at), std::move(line));
}

void copyRandomLineTo(Lines& lines, std::size_t at, std::mt19937& random) {
    insertLine(lines, at, lines[random() % lines.size()]);
}

void swapWithRandomLine(Lines& lines, std::size_t at, std::mt19937& random) {
    std::swap(lines[at], lines[random() % lines.size()]);
}

} // namespace vellumry::test
