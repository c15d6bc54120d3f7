#pragma once

#include "common/utils/Regex.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include <unicode/unistr.h>

U_NAMESPACE_BEGIN
class RegexMatcher;
class RegexPattern;
U_NAMESPACE_END

struct UText;

namespace vellumry {

// Runs one Regex over many UTF-8 texts in turn, finding the same matches as
// Regex::findAll, for a loop that searches thousands of short texts. ICU's
// matcher is made once and reset for each text, and a valid text is matched
// as UTF-16 in a buffer kept from text to text: ICU reads UTF-8 through a
// small window, which is several times slower. Offsets are byte offsets into
// the UTF-8 text, as everywhere else.
//
// Not shared between threads; each text must outlive the scan of it.
class RegexScanner {
public:
    explicit RegexScanner(const Regex& regex);
    ~RegexScanner();
    RegexScanner(const RegexScanner&) = delete;
    RegexScanner& operator=(const RegexScanner&) = delete;

    bool isValid() const { return mMatcher != nullptr; }
    std::size_t groupCount() const { return mGroupCount; }

    // Starts over on a new text.
    void reset(std::string_view text);
    // Moves to the next match: false at the end of the text, or when the
    // engine stopped (time limit, stack), which is logged as Regex does.
    bool find();

    // True when the engine stopped the last find() before the end of the
    // text (or no matcher could be made for a valid pattern).
    bool stopped() const { return mStopped; }
    std::size_t start() const { return mStart; }
    std::size_t end() const { return mEnd; }
    // False when the group took no part in the current match.
    bool matched(std::size_t group) const;
    // The group's text in the current match; empty when it took no part in it.
    std::string_view group(std::size_t group);
    // The current match with all its groups.
    RegexMatch match();

private:
    // The byte offset of a UTF-16 offset of the current text.
    std::size_t byteOffset(int64_t utf16Offset);

    // Kept alive for the matcher, which refers to it.
    std::shared_ptr<const icu::RegexPattern> mPattern;
    std::unique_ptr<icu::RegexMatcher> mMatcher;
    int32_t mTimeLimit = 0;
    std::size_t mGroupCount = 0;
    std::string_view mText;
    // The text as UTF-16 (empty when the text is not valid UTF-8, which is
    // then read through a UText, as Regex reads it).
    std::u16string mUtf16;
    icu::UnicodeString mUtf16View;
    UText* mUtf8 = nullptr;
    bool mAsUtf16 = false;
    bool mAscii = false;
    bool mStopped = false;
    // A known pair of offsets at or before the current match, from which
    // offsets further on are counted.
    int64_t mCursorUtf16 = 0;
    std::size_t mCursorByte = 0;
    std::size_t mStart = 0;
    std::size_t mEnd = 0;
};

} // namespace vellumry
