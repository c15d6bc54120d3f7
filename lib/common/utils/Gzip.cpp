#include "common/utils/Gzip.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include <libdeflate.h>

namespace vellumry::gzip {

namespace {

struct FreeDecompressor {
    void operator()(libdeflate_decompressor* decompressor) const { libdeflate_free_decompressor(decompressor); }
};

Result failure(std::string reason) {
    return Result::failed({}, std::move(reason));
}

// A gzip member ends with the size of its text modulo 2^32.
std::size_t sizeInTrailer(std::string_view compressed) {
    const auto* end = reinterpret_cast<const unsigned char*>(compressed.data() + compressed.size());
    return std::size_t{end[-4]} | std::size_t{end[-3]} << 8U | std::size_t{end[-2]} << 16U |
           std::size_t{end[-1]} << 24U;
}

// The room to inflate into at first. A one-member file (the usual one)
// states its whole size in its trailer; a size that no text of that many
// compressed bytes could have is taken for damage and not allocated.
std::size_t firstRoom(std::string_view compressed, std::size_t maxSize) {
    constexpr std::size_t kSmallestMember = 18;
    constexpr std::size_t kLikelyRatio = 4;
    constexpr std::size_t kTextRatio = 16;
    constexpr std::size_t kSlack = 4096;
    const std::size_t guess = kLikelyRatio * compressed.size() + kSlack;
    if (compressed.size() < kSmallestMember) {
        return std::min(guess, maxSize);
    }
    const std::size_t stated = sizeInTrailer(compressed);
    return std::min(stated <= kTextRatio * compressed.size() + kSlack ? stated : guess, maxSize);
}

} // namespace

bool startsWithGzipHeader(std::string_view bytes) {
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1F &&
           static_cast<unsigned char>(bytes[1]) == 0x8B;
}

Expected<std::string> inflate(std::string_view compressed, std::size_t maxSize, std::size_t* trailingBytes) {
    const std::unique_ptr<libdeflate_decompressor, FreeDecompressor> decompressor(libdeflate_alloc_decompressor());
    if (!decompressor) {
        return failure("cannot start decompression");
    }
    // Each member is inflated whole into the room after the members before
    // it; a member that does not fit is inflated again into twice the room.
    std::string output(firstRoom(compressed, maxSize), '\0');
    std::size_t written = 0;
    std::size_t read = 0;
    for (;;) {
        std::size_t used = 0;
        std::size_t produced = 0;
        const libdeflate_result result =
            libdeflate_gzip_decompress_ex(decompressor.get(), compressed.data() + read, compressed.size() - read,
                                          output.data() + written, output.size() - written, &used, &produced);
        if (result == LIBDEFLATE_INSUFFICIENT_SPACE) {
            if (output.size() >= maxSize) {
                return failure("uncompressed data too large");
            }
            output.resize(std::min(maxSize, std::max(output.size() * 2, written + 4096)));
            continue;
        }
        if (result != LIBDEFLATE_SUCCESS) {
            return failure(read == 0 ? "not gzip data, or damaged or cut short"
                                     : "the next gzip member is damaged or cut short");
        }
        written += produced;
        read += used;
        // Bytes after the last member that start no other are ignored, as
        // gzip itself does.
        if (!startsWithGzipHeader(compressed.substr(read))) {
            if (trailingBytes != nullptr) {
                *trailingBytes = compressed.size() - read;
            }
            output.resize(written);
            return output;
        }
    }
}

std::string describeTrailingBytes(std::size_t count) {
    return "the file goes on for " + std::to_string(count) + (count == 1 ? " byte" : " bytes") +
           " after the end of its gzip data, which " + (count == 1 ? "is" : "are") + " left out";
}

} // namespace vellumry::gzip
