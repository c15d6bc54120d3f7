#include "common/utils/RegexScanner.h"

#include "common/utils/Log.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <unicode/regex.h>
#include <unicode/ustring.h>
#include <unicode/utext.h>

namespace vellumry {

RegexScanner::RegexScanner(const Regex& regex) : mPattern(regex.mPattern), mTimeLimit(regex.mTimeLimit) {
    if (!mPattern) {
        return;
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(mPattern->matcher(status));
    if (U_FAILURE(status)) {
        mStopped = true;
        return;
    }
    mGroupCount = static_cast<std::size_t>(matcher->groupCount());
    mMatcher = std::move(matcher);
}

RegexScanner::~RegexScanner() {
    // The matcher refers to the UTF-8 text; it goes first.
    mMatcher.reset();
    if (mUtf8 != nullptr) {
        utext_close(mUtf8);
    }
}

void RegexScanner::reset(std::string_view text) {
    mText = text;
    mCursorUtf16 = 0;
    mCursorByte = 0;
    mStart = 0;
    mEnd = 0;
    if (!mMatcher) {
        return;
    }
    mStopped = false;
    UErrorCode status = U_ZERO_ERROR;
    mUtf16.resize(std::max<std::size_t>(text.size(), 1));
    int32_t length = 0;
    if (text.size() <= static_cast<std::size_t>(INT32_MAX)) {
        u_strFromUTF8(mUtf16.data(), static_cast<int32_t>(mUtf16.size()), &length, text.data(),
                      static_cast<int32_t>(text.size()), &status);
    } else {
        status = U_INDEX_OUTOFBOUNDS_ERROR;
    }
    mAsUtf16 = U_SUCCESS(status);
    status = U_ZERO_ERROR;
    if (mAsUtf16) {
        // One UTF-16 unit for every byte: nothing but ASCII.
        mAscii = static_cast<std::size_t>(length) == text.size();
        mUtf16View.setTo(false, mUtf16.data(), length);
        mMatcher->reset(mUtf16View);
    } else {
        mUtf8 = utext_openUTF8(mUtf8, text.data(), static_cast<int64_t>(text.size()), &status);
        mMatcher->reset(mUtf8);
    }
    if (mTimeLimit > 0) {
        mMatcher->setTimeLimit(mTimeLimit, status);
    }
}

bool RegexScanner::find() {
    if (!mMatcher) {
        return false;
    }
    UErrorCode status = U_ZERO_ERROR;
    const bool found = mMatcher->find(status);
    if (status == U_REGEX_TIME_OUT || status == U_REGEX_STACK_OVERFLOW) {
        log::write(std::string("Regular expression stopped: ") + u_errorName(status));
    }
    if (U_FAILURE(status)) {
        mStopped = true;
        return false;
    }
    if (!found) {
        return false;
    }
    mStart = byteOffset(mMatcher->start64(status));
    // Later offsets of this match and the next ones lie at or after its start.
    if (mAsUtf16 && !mAscii) {
        mCursorUtf16 = mMatcher->start64(status);
        mCursorByte = mStart;
    }
    mEnd = byteOffset(mMatcher->end64(status));
    return true;
}

bool RegexScanner::matched(std::size_t group) const {
    if (!mMatcher || group > mGroupCount) {
        return false;
    }
    UErrorCode status = U_ZERO_ERROR;
    return mMatcher->start64(static_cast<int32_t>(group), status) >= 0 && U_SUCCESS(status);
}

std::string_view RegexScanner::group(std::size_t group) {
    if (!mMatcher || group > mGroupCount) {
        return {};
    }
    UErrorCode status = U_ZERO_ERROR;
    const auto number = static_cast<int32_t>(group);
    const int64_t start = mMatcher->start64(number, status);
    const int64_t end = mMatcher->end64(number, status);
    if (U_FAILURE(status) || start < 0) {
        return {};
    }
    const std::size_t startByte = byteOffset(start);
    return mText.substr(startByte, byteOffset(end) - startByte);
}

RegexMatch RegexScanner::match() {
    std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>> spans;
    spans.reserve(mGroupCount + 1);
    spans.emplace_back(mStart, mEnd);
    for (std::size_t group = 1; group <= mGroupCount; ++group) {
        UErrorCode status = U_ZERO_ERROR;
        const auto number = static_cast<int32_t>(group);
        const int64_t start = mMatcher->start64(number, status);
        const int64_t end = mMatcher->end64(number, status);
        if (U_FAILURE(status) || start < 0) {
            spans.emplace_back(-1, -1);
        } else {
            spans.emplace_back(byteOffset(start), byteOffset(end));
        }
    }
    return RegexMatch(mText, std::move(spans));
}

std::size_t RegexScanner::byteOffset(int64_t utf16Offset) {
    if (!mAsUtf16 || mAscii) {
        return static_cast<std::size_t>(utf16Offset);
    }
    // A group inside a look-behind may lie before the match: count from the
    // start of the text then.
    int64_t units = mCursorUtf16;
    std::size_t byte = mCursorByte;
    if (utf16Offset < units) {
        units = 0;
        byte = 0;
    }
    while (units < utf16Offset && byte < mText.size()) {
        const auto lead = static_cast<unsigned char>(mText[byte]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        units += length == 4 ? 2 : 1;
        byte += length;
    }
    return byte;
}

} // namespace vellumry
