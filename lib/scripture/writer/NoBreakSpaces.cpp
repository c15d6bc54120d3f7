#include "scripture/writer/NoBreakSpaces.h"

#include <string_view>

namespace vellumry::html {

namespace {

constexpr std::string_view kNoBreakSpace = "&nbsp;";
constexpr char kLatin1Lead = '\xC2'; // the first byte of "«" and "»"
constexpr char kLeftGuillemet = '\xAB';
constexpr char kRightGuillemet = '\xBB';

} // namespace

void writeNoBreakSpaces(std::string& text, WorkMeter* meter) {
    addWork(meter, text.size());
    const std::size_t size = text.size();
    std::string written;
    std::size_t copied = 0;
    const auto replaceWithNoBreakSpace = [&](std::size_t keptUpTo, std::size_t resumeAt) {
        if (written.empty()) {
            written.reserve(size + size / 8);
        }
        written.append(text, copied, keptUpTo - copied).append(kNoBreakSpace);
        copied = resumeAt;
    };
    for (std::size_t i = 0; i < size; ++i) {
        const char c = text[i];
        if (c == '~') {
            replaceWithNoBreakSpace(i, i + 1);
        } else if (c == ' ' && i + 1 < size) {
            const char next = text[i + 1];
            if (next == '?' || next == '!' || (next == kLatin1Lead && i + 2 < size && text[i + 2] == kRightGuillemet)) {
                replaceWithNoBreakSpace(i, i + 1);
            }
        } else if (c == kLatin1Lead && i + 2 < size && text[i + 1] == kLeftGuillemet && text[i + 2] == ' ') {
            // "« " comes before the blank's own rules: its blank is taken here.
            replaceWithNoBreakSpace(i + 2, i + 3);
            i += 2;
        }
    }
    if (copied > 0) {
        written.append(text, copied);
        text = std::move(written);
    }
}

} // namespace vellumry::html
