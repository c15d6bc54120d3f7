#include "app/screens/search/MarkedContext.h"

#include "app/model/Constants.h"

#include <algorithm>
#include <optional>

namespace vellumry::search {

MarkedContext parseMarkedContext(std::string_view context) {
    const std::string_view start = model::Constants::searchMatchStart;
    const std::string_view end = model::Constants::searchMatchEnd;
    MarkedContext result;
    result.plain.reserve(context.size());
    std::optional<std::size_t> open;
    std::size_t at = 0;
    while (at < context.size()) {
        const std::size_t nextStart = context.find(start, at);
        const std::size_t nextEnd = context.find(end, at);
        const std::size_t next = std::min(nextStart, nextEnd);
        result.plain.append(context.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        if (next == std::string_view::npos) {
            break;
        }
        if (next == nextStart) {
            if (!open) {
                open = result.plain.size();
            }
            at = next + start.size();
        } else {
            if (open) {
                result.marks.push_back({*open, result.plain.size()});
                open.reset();
            }
            at = next + end.size();
        }
    }
    return result;
}

Utf16MarkedText toUtf16(const MarkedContext& context) {
    Utf16MarkedText result;
    result.text = QString::fromUtf8(context.plain.data(), static_cast<qsizetype>(context.plain.size()));
    // The marks are in order and never overlap: one pass over the bytes,
    // counting the UTF-16 units of each stretch between them.
    std::size_t byte = 0;
    int unit = 0;
    auto advanceTo = [&context, &byte, &unit](std::size_t target) {
        const QString stretch =
            QString::fromUtf8(context.plain.data() + byte, static_cast<qsizetype>(target - byte));
        unit += static_cast<int>(stretch.size());
        byte = target;
    };
    for (const MarkedContext::Mark& mark : context.marks) {
        advanceTo(mark.begin);
        const int begin = unit;
        advanceTo(mark.end);
        if (unit > begin) {
            result.marks.push_back({begin, unit - begin});
        }
    }
    return result;
}

} // namespace vellumry::search
