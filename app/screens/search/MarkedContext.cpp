#include "app/screens/search/MarkedContext.h"

#include "app/model/Constants.h"

#include <algorithm>

namespace vellumry::search {

MarkedContext parseMarkedContext(std::string_view context) {
    const std::string_view start = model::Constants::searchMatchStart;
    const std::string_view end = model::Constants::searchMatchEnd;
    MarkedContext result;
    result.plain.reserve(context.size());
    // Where the open mark began in the plain text; npos while none is open.
    std::size_t open = std::string_view::npos;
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
            if (open == std::string_view::npos) {
                open = result.plain.size();
            }
            at = next + start.size();
        } else {
            if (open != std::string_view::npos) {
                result.marks.push_back({open, result.plain.size()});
                open = std::string_view::npos;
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
    // Leading and trailing blanks go; the marks keep their letters.
    int lead = 0;
    while (lead < result.text.size() && result.text.at(lead).isSpace()) {
        ++lead;
    }
    int shownEnd = static_cast<int>(result.text.size());
    while (shownEnd > lead && result.text.at(shownEnd - 1).isSpace()) {
        --shownEnd;
    }
    for (const MarkedContext::Mark& mark : context.marks) {
        advanceTo(mark.begin);
        const int begin = std::max(unit, lead);
        advanceTo(mark.end);
        const int end = std::min(unit, shownEnd);
        if (end > begin) {
            result.marks.push_back({begin - lead, end - begin});
        }
    }
    result.text = result.text.mid(lead, shownEnd - lead);
    return result;
}

} // namespace vellumry::search
