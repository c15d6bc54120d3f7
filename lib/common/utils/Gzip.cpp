#include "common/utils/Gzip.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include <zlib.h>

namespace vellumry::gzip {

namespace {

constexpr std::size_t kChunk = 64 * 1024;
// Only gzip headers and trailers: a plain or zlib-wrapped file is refused.
constexpr int kGzipOnlyWindowBits = 16 + MAX_WBITS;

bool startsAnotherMember(const z_stream& stream) {
    return stream.avail_in >= 2 && stream.next_in[0] == 0x1F && stream.next_in[1] == 0x8B;
}

class Inflater {
public:
    Inflater() { mReady = inflateInit2(&mStream, kGzipOnlyWindowBits) == Z_OK; }
    ~Inflater() {
        if (mReady) {
            inflateEnd(&mStream);
        }
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    bool ready() const { return mReady; }
    z_stream& stream() { return mStream; }

private:
    z_stream mStream{};
    bool mReady = false;
};

Result failure(std::string reason) {
    return Result::failed({}, std::move(reason));
}

Result failure(const z_stream& stream, std::string_view fallback) {
    return failure(stream.msg != nullptr ? std::string(stream.msg) : std::string(fallback));
}

} // namespace

bool startsWithGzipHeader(std::string_view bytes) {
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1F &&
           static_cast<unsigned char>(bytes[1]) == 0x8B;
}

Expected<std::string> inflate(std::string_view compressed, std::size_t maxSize) {
    if (compressed.size() > std::numeric_limits<uInt>::max()) {
        return failure("compressed data too large");
    }
    Inflater inflater;
    if (!inflater.ready()) {
        return failure("cannot start decompression");
    }
    z_stream& stream = inflater.stream();
    // zlib does not write through next_in; its interface is only older than const.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());

    std::string output;
    // A one-member file ends with its uncompressed size (modulo 2^32): the
    // text is made in one piece instead of growing by copies.
    if (compressed.size() >= 18) {
        const auto* end = reinterpret_cast<const unsigned char*>(compressed.data() + compressed.size());
        const std::size_t stated = std::size_t{end[-4]} | std::size_t{end[-3]} << 8U | std::size_t{end[-2]} << 16U |
                                   std::size_t{end[-1]} << 24U;
        output.reserve(std::min(stated, maxSize));
    }
    std::array<char, kChunk> buffer{};
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = static_cast<uInt>(buffer.size());
        const int status = ::inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = buffer.size() - stream.avail_out;
        if (produced > maxSize - output.size()) {
            return failure("uncompressed data too large");
        }
        output.append(buffer.data(), produced);
        if (status == Z_STREAM_END) {
            if (!startsAnotherMember(stream)) {
                return output;
            }
            if (inflateReset(&stream) != Z_OK) {
                return failure(stream, "cannot read the next gzip member");
            }
            continue;
        }
        if (status == Z_OK) {
            continue;
        }
        if (status == Z_BUF_ERROR && stream.avail_in == 0) {
            return failure("unexpected end of gzip data");
        }
        return failure(stream, "not gzip data");
    }
}

} // namespace vellumry::gzip
