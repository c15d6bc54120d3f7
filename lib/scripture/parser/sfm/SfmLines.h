#pragma once

#include "common/utils/Result.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vellumry {

class WorkMeter;

// The lines of an SFM file's text, as the reader takes them: LF, CRLF
// (files edited on Windows) and a lone CR each end a line, and no empty
// piece follows a final line end. Ill-formed UTF-8 becomes U+FFFD first, so the model
// never holds broken text. A byte-order mark is left for the reader, which
// drops it from the start of any line.
std::vector<std::string> splitSfmLines(std::string_view text);

// The same lines as views into one copy of the text: a whole book is split
// with one allocation for the text and one for the list, instead of one
// string per line. Moving keeps the views valid.
class SfmText {
public:
    // `meter` gets the bytes looked at.
    explicit SfmText(std::string text, WorkMeter* meter = nullptr);

    std::span<const std::string_view> lines() const { return mLines; }
    // The 1-based numbers of the lines that held ill-formed UTF-8, now read
    // as U+FFFD; empty for a well-formed text, which is not walked twice.
    const std::vector<std::size_t>& linesWithInvalidBytes() const { return mInvalidLines; }
    // What reading the file left out before the text was split (bytes after
    // the end of its gzip data), each naming the file.
    const std::vector<Result>& leftOutOfFile() const { return mLeftOutOfFile; }
    void setLeftOutOfFile(std::vector<Result> leftOut) { mLeftOutOfFile = std::move(leftOut); }

private:
    // On the heap, so that the views stay put when the object moves.
    std::unique_ptr<const std::string> mText;
    std::vector<std::string_view> mLines;
    std::vector<std::size_t> mInvalidLines;
    std::vector<Result> mLeftOutOfFile;
};

} // namespace vellumry
