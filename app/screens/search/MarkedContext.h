#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace vellumry::search {

// A hit's context as the reader sees it: the text without the match
// markers, and the stretches the markers enclosed.
struct MarkedContext {
    struct Mark {
        std::size_t begin = 0; // byte offsets into `plain`
        std::size_t end = 0;
    };
    std::string plain;
    std::vector<Mark> marks;
};

// Takes out every match-start and match-end marker; a start marker opens a
// stretch that the next end marker closes. An end marker with no open
// stretch and a start marker that is never closed mark nothing; a start
// marker inside an open stretch changes nothing.
MarkedContext parseMarkedContext(std::string_view context);

// The text and stretches as a result row shows them, in UTF-16 code units:
// without the blanks the context begins or ends with (a context cut after a
// phrase's end keeps the blank that follows it).
struct Utf16MarkedText {
    struct Range {
        int start = 0;
        int length = 0;
    };
    QString text;
    std::vector<Range> marks;
};
Utf16MarkedText toUtf16(const MarkedContext& context);

} // namespace vellumry::search
