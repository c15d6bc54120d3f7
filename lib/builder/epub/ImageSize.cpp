#include "builder/epub/ImageSize.h"

#include "common/utils/ByteOrder.h"
#include "common/utils/RegularFile.h"

#include <functional>
#include <string>

#include <unistd.h>

namespace vellumry {

namespace {

// Up to `count` bytes of the picture from `offset`; fewer at its end or
// when reading fails.
using ReadAt = std::function<std::string_view(uint64_t offset, std::size_t count)>;

std::optional<ImageSize> positive(uint32_t width, uint32_t height) {
    if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX) {
        return std::nullopt;
    }
    return ImageSize{static_cast<int32_t>(width), static_cast<int32_t>(height)};
}

bool isPng(std::string_view start) {
    return start.starts_with("\x89PNG\r\n\x1A\n");
}

bool isJpeg(std::string_view start) {
    return start.starts_with("\xFF\xD8\xFF");
}

bool isGif(std::string_view start) {
    return start.starts_with("GIF87a") || start.starts_with("GIF89a");
}

bool isWebp(std::string_view start) {
    return start.size() >= 12 && start.starts_with("RIFF") && start.substr(8, 4) == "WEBP";
}

std::optional<ImageSize> pngSize(std::string_view bytes) {
    // Signature, then the IHDR chunk: length, type, width, height.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    return positive(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
}

std::optional<ImageSize> gifSize(std::string_view bytes) {
    // Signature, then the logical screen's width and height.
    if (bytes.size() < 10) {
        return std::nullopt;
    }
    return positive(littleEndian(bytes, 6, 2), littleEndian(bytes, 8, 2));
}

std::optional<ImageSize> webpSize(std::string_view bytes) {
    // "RIFF", the length, "WEBP", then the first chunk's type and length.
    if (bytes.size() < 30) {
        return std::nullopt;
    }
    const std::string_view chunk = bytes.substr(12, 4);
    if (chunk == "VP8 ") {
        // A lossy frame: its tag, the start code, then 14 bits each.
        if (bytes.substr(23, 3) != "\x9D\x01\x2A") {
            return std::nullopt;
        }
        return positive(littleEndian(bytes, 26, 2) & 0x3FFFU, littleEndian(bytes, 28, 2) & 0x3FFFU);
    }
    if (chunk == "VP8L") {
        // A lossless stream: its signature, then width and height less one, 14 bits each.
        if (static_cast<unsigned char>(bytes[20]) != 0x2F) {
            return std::nullopt;
        }
        const uint32_t bits = littleEndian(bytes, 21, 4);
        return positive((bits & 0x3FFFU) + 1, ((bits >> 14U) & 0x3FFFU) + 1);
    }
    if (chunk == "VP8X") {
        // The extended form: flags, then the canvas's width and height less one, 24 bits each.
        return positive(littleEndian(bytes, 24, 3) + 1, littleEndian(bytes, 27, 3) + 1);
    }
    return std::nullopt;
}

bool isStartOfFrame(unsigned char marker) {
    // SOF0 to SOF15, but DHT (C4), JPG (C8) and DAC (CC) share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool standsAlone(unsigned char marker) {
    // TEM, RST0 to RST7 and SOI carry no length.
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
}

// Walks the segments by their lengths to the frame header, however far in
// it stands. Every step moves on by at least one byte, so the walk ends at
// the end of the file at the latest; a length that leads beyond it reads
// nothing more and ends the walk.
std::optional<ImageSize> jpegSize(const ReadAt& read) {
    uint64_t at = 2;
    for (;;) {
        const std::string_view head = read(at, 4);
        if (head.size() < 2 || static_cast<unsigned char>(head[0]) != 0xFF) {
            return std::nullopt;
        }
        const auto marker = static_cast<unsigned char>(head[1]);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (standsAlone(marker)) {
            at += 2;
            continue;
        }
        // The image data (SOS) or its end before any frame header.
        if (marker == 0xDA || marker == 0xD9 || head.size() < 4) {
            return std::nullopt;
        }
        if (isStartOfFrame(marker)) {
            // Length, precision, height, width.
            const std::string_view frame = read(at + 5, 4);
            if (frame.size() < 4) {
                return std::nullopt;
            }
            return positive(bigEndian(frame, 2, 2), bigEndian(frame, 0, 2));
        }
        const uint32_t length = bigEndian(head, 2, 2);
        if (length < 2) {
            return std::nullopt;
        }
        at += 2 + uint64_t{length};
    }
}

ReadAt fromBytes(std::string_view bytes) {
    return [bytes](uint64_t offset, std::size_t count) {
        return offset >= bytes.size() ? std::string_view() : bytes.substr(offset, count);
    };
}

// Reads an opened file through a window of its bytes, so that a walk over
// many small segments reads the file in blocks.
class FileWindow {
public:
    explicit FileWindow(const OpenedFile& file) : mFile(file) {}

    std::string_view read(uint64_t offset, std::size_t count) {
        if (offset < mStart || offset + count > mStart + mBytes.size()) {
            load(offset, std::max(count, kBlock));
        }
        const uint64_t from = offset - mStart;
        return from >= mBytes.size() ? std::string_view() : std::string_view(mBytes).substr(from, count);
    }

private:
    static constexpr std::size_t kBlock = std::size_t{64} * 1024;

    void load(uint64_t offset, std::size_t count) {
        mStart = offset;
        mBytes.resize(count);
        std::size_t filled = 0;
        while (filled < count) {
            const ssize_t got = ::pread(mFile.descriptor(), mBytes.data() + filled, count - filled,
                                        static_cast<off_t>(offset + filled));
            if (got <= 0) {
                break;
            }
            filled += static_cast<std::size_t>(got);
        }
        mBytes.resize(filled);
    }

    const OpenedFile& mFile;
    uint64_t mStart = 0;
    std::string mBytes;
};

} // namespace

bool startsLikeRasterPicture(std::string_view start) {
    return isPng(start) || isJpeg(start) || isGif(start) || isWebp(start);
}

std::optional<ImageSize> readImageSizeFromBytes(std::string_view bytes) {
    if (isPng(bytes)) {
        return pngSize(bytes);
    }
    if (bytes.starts_with("\xFF\xD8")) {
        return jpegSize(fromBytes(bytes));
    }
    if (isGif(bytes)) {
        return gifSize(bytes);
    }
    if (isWebp(bytes)) {
        return webpSize(bytes);
    }
    return std::nullopt;
}

std::optional<ImageSize> readImageSize(const std::filesystem::path& path) {
    const OpenedFile file = openRegularFile(path);
    if (!file.isOpen()) {
        return std::nullopt;
    }
    FileWindow window(file);
    const std::string start(window.read(0, 64));
    if (start.starts_with("\xFF\xD8")) {
        return jpegSize([&window](uint64_t offset, std::size_t count) { return window.read(offset, count); });
    }
    return readImageSizeFromBytes(start);
}

} // namespace vellumry
