#include "scripture/parser/sfm/SfmLines.h"

#include "common/utils/TextLines.h"
#include "common/utils/Utf8.h"
#include "common/utils/WorkMeter.h"

#include <algorithm>
#include <utility>

namespace vellumry {

namespace {

// The room to reserve: lines that a lone CR ends are not counted.
std::size_t expectedLineCount(std::string_view text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

// Scripture lines run to some forty bytes; a guess spares a counting pass,
// and a list that outgrows it only moves small views.
constexpr std::size_t kTypicalLineBytes = 40;

} // namespace

std::vector<std::string> splitSfmLines(std::string_view text) {
    std::string sanitized;
    if (!utf8::isValid(text)) {
        sanitized = utf8::sanitize(text);
        text = sanitized;
    }
    std::vector<std::string> lines;
    lines.reserve(expectedLineCount(text));
    text::forEachLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

SfmText::SfmText(std::string text, WorkMeter* meter) {
    if (!utf8::isValid(text, meter)) {
        // Rare: the lines are looked at one by one only to name them.
        std::size_t number = 0;
        text::forEachLine(
            text,
            [this, &number, meter](std::string_view line) {
                ++number;
                if (!utf8::isValid(line, meter)) {
                    mInvalidLines.push_back(number);
                }
            },
            meter);
        addWork(meter, text.size());
        text = utf8::sanitize(text);
    }
    mText = std::make_unique<const std::string>(std::move(text));
    mLines.reserve(mText->size() / kTypicalLineBytes + 1);
    text::forEachLine(
        *mText, [this](std::string_view line) { mLines.push_back(line); }, meter);
}

} // namespace vellumry
