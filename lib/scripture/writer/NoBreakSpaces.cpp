#include "scripture/writer/NoBreakSpaces.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace vellumry::html {

namespace {

constexpr std::string_view kNoBreakSpace = "&nbsp;";
constexpr char kLatin1Lead = '\xC2'; // the first byte of "«" and "»"
constexpr char kLeftGuillemet = '\xAB';
constexpr char kRightGuillemet = '\xBB';

} // namespace

void writeNoBreakSpaces(std::string& text, WorkMeter* meter) {
    const std::string_view view = text;
    std::string written;
    std::size_t copied = 0;
    // Replaces the byte at `at` (a blank or "~") unless an earlier rule took it.
    const auto replaceByte = [&](std::size_t at) {
        if (at < copied) {
            return;
        }
        if (written.empty()) {
            written.reserve(view.size() + view.size() / 8);
        }
        written.append(view, copied, at - copied).append(kNoBreakSpace);
        copied = at + 1;
    };
    // The rules are found from the bytes that are rare in text, each by
    // memchr, and their blanks are looked at around them.
    constexpr std::string_view kTriggers = "~?!\xC2";
    std::array<std::size_t, kTriggers.size()> next{};
    for (std::size_t i = 0; i < kTriggers.size(); ++i) {
        next[i] = view.find(kTriggers[i]);
    }
    std::size_t events = 0;
    for (;;) {
        const auto first = std::min_element(next.begin(), next.end());
        const std::size_t at = *first;
        if (at == std::string_view::npos) {
            break;
        }
        const bool blankBefore = at > 0 && view[at - 1] == ' ';
        if (view[at] == '~') {
            replaceByte(at);
        } else if (view[at] == '?' || view[at] == '!') {
            if (blankBefore) {
                replaceByte(at - 1);
            }
        } else if (at + 1 < view.size() && view[at + 1] == kRightGuillemet) {
            if (blankBefore) {
                replaceByte(at - 1);
            }
        } else if (at + 2 < view.size() && view[at + 1] == kLeftGuillemet && view[at + 2] == ' ') {
            replaceByte(at + 2);
        }
        *first = view.find(kTriggers[static_cast<std::size_t>(first - next.begin())], at + 1);
        ++events;
    }
    // Each memchr passes over the text once in all.
    addWork(meter, kTriggers.size() * view.size() + events);
    if (copied > 0) {
        written.append(view, copied);
        text = std::move(written);
    }
}

} // namespace vellumry::html
