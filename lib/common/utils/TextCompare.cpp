#include "common/utils/TextCompare.h"

#include "common/utils/Utf8.h"

#include <unicode/uchar.h>

namespace vellumry {

namespace {

char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isAscii(char c) {
    return static_cast<unsigned char>(c) < 0x80;
}

} // namespace

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    std::size_t posA = 0;
    std::size_t posB = 0;
    while (posA < a.size() && posB < b.size()) {
        // File names and codes are mostly ASCII: compare those bytes directly.
        if (isAscii(a[posA]) && isAscii(b[posB])) {
            if (asciiLower(a[posA]) != asciiLower(b[posB])) {
                return false;
            }
            ++posA;
            ++posB;
            continue;
        }
        const char32_t codePointA = utf8::next(a, posA);
        const char32_t codePointB = utf8::next(b, posB);
        if (codePointA != codePointB &&
            u_foldCase(static_cast<UChar32>(codePointA), U_FOLD_CASE_DEFAULT) !=
                u_foldCase(static_cast<UChar32>(codePointB), U_FOLD_CASE_DEFAULT)) {
            return false;
        }
    }
    return posA == a.size() && posB == b.size();
}

int compareIgnoreCase(std::string_view a, std::string_view b) {
    std::size_t posA = 0;
    std::size_t posB = 0;
    while (posA < a.size() && posB < b.size()) {
        const UChar32 foldedA = u_foldCase(static_cast<UChar32>(utf8::next(a, posA)), U_FOLD_CASE_DEFAULT);
        const UChar32 foldedB = u_foldCase(static_cast<UChar32>(utf8::next(b, posB)), U_FOLD_CASE_DEFAULT);
        if (foldedA != foldedB) {
            return foldedA < foldedB ? -1 : 1;
        }
    }
    if (posA < a.size()) {
        return 1;
    }
    return posB < b.size() ? -1 : 0;
}

std::string foldCase(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (isAscii(text[pos])) {
            folded += asciiLower(text[pos++]);
            continue;
        }
        utf8::append(folded, static_cast<char32_t>(u_foldCase(static_cast<UChar32>(utf8::next(text, pos)),
                                                             U_FOLD_CASE_DEFAULT)));
    }
    return folded;
}

} // namespace vellumry
