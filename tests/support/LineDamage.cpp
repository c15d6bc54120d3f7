#include "support/LineDamage.h"

#include <utility>

namespace vellumry::test {

namespace {

std::ptrdiff_t offset(std::size_t at) {
    return static_cast<std::ptrdiff_t>(at);
}

} // namespace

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
