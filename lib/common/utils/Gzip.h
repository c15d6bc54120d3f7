#pragma once

#include "common/utils/Expected.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace vellumry::gzip {

// A few hundred bytes of gzip data can stand for gigabytes; the books of a
// whole Bible are a few megabytes. Data that would inflate beyond this is
// refused rather than allowed to take all the memory there is.
inline constexpr std::size_t kMaxInflatedSize = std::size_t{256} * 1024 * 1024;

// Gzip data starts with the bytes 1f 8b; no text file does (0x8b cannot
// follow an ASCII character in UTF-8).
bool startsWithGzipHeader(std::string_view bytes);

// The bytes of gzip data uncompressed. Members written one after another
// (as `cat a.gz b.gz` makes) come out joined; bytes after the last member
// that do not start another one are left out, as gzip itself does, and
// counted in `trailingBytes` when it is given. A failure, with the reason
// and no file name, for data that is not gzip, is cut short or damaged, or
// inflates to more than `maxSize` bytes.
Expected<std::string> inflate(std::string_view compressed, std::size_t maxSize = kMaxInflatedSize,
                              std::size_t* trailingBytes = nullptr);

// What a reader says of bytes left out after the end of gzip data: "the
// file goes on for 12 bytes after the end of its gzip data, which are left
// out".
std::string describeTrailingBytes(std::size_t count);

} // namespace vellumry::gzip
