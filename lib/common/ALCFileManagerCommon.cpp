#include "common/ALCFileManagerCommon.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/Gzip.h"
#include "common/utils/Log.h"
#include "common/utils/RegularFile.h"
#include "common/utils/Utf8.h"

#include <sstream>

namespace {

constexpr std::string_view kAssetsError = "Error on load of assets: ";
constexpr std::string_view kFileError = "Error on load of file: ";

std::string wellFormed(std::string bytes) {
    return vellumry::utf8::isValid(bytes) ? std::move(bytes) : vellumry::utf8::sanitize(bytes);
}

} // namespace

bool ALCFileManagerCommon::readAll(std::istream& input, std::string& bytes) {
    bytes.clear();
    // A file is read at the length it has now, into a text made once
    // rather than grown by copies.
    const std::istream::pos_type start = input.tellg();
    if (start != std::istream::pos_type(-1) && input.seekg(0, std::ios::end)) {
        const std::istream::pos_type end = input.tellg();
        input.seekg(start);
        if (end != std::istream::pos_type(-1) && end > start) {
            bytes.resize(static_cast<std::size_t>(end - start));
            input.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            // A file cut short meanwhile gives what it still had.
            bytes.resize(static_cast<std::size_t>(input.gcount()));
        }
    }
    if (input.bad()) {
        return false;
    }
    input.clear();
    // What a stream without a length holds, or what the file gained meanwhile.
    if (input.peek() != std::char_traits<char>::eof()) {
        std::ostringstream rest;
        rest << input.rdbuf();
        bytes += std::move(rest).str();
    }
    return !input.bad();
}

std::optional<std::vector<std::string>> ALCFileManagerCommon::loadStringsFromCompressedFile(
    std::string_view name) const {
    std::optional<std::string> text = loadStringFromCompressedFile(name);
    if (!text) {
        return std::nullopt;
    }
    return ALCStringUtils::splitByNewLine(*text);
}

std::optional<std::string> ALCFileManagerCommon::getTextFromAssetsFile(std::string_view name) const {
    if (ALCStringUtils::isBlank(name)) {
        return std::nullopt;
    }
    return loadAssetsFileToStringBuilder(name);
}

std::optional<std::string> ALCFileManagerCommon::loadStringFromInputStream(std::istream& input) {
    std::string compressed;
    if (!readAll(input, compressed)) {
        vellumry::log::write(std::string(kAssetsError) + "the compressed data could not be read");
        return std::nullopt;
    }
    vellumry::Expected<std::string> bytes = inflateNamed(compressed, "the compressed data", nullptr);
    if (!bytes) {
        vellumry::log::write(std::string(kAssetsError) + bytes.error().describe());
        return std::nullopt;
    }
    return wellFormed(std::move(bytes).value());
}

std::optional<std::vector<std::string>> ALCFileManagerCommon::loadStringListFromInputStream(std::istream& input) {
    std::optional<std::string> text = loadStringFromInputStream(input);
    if (!text) {
        return std::nullopt;
    }
    return ALCStringUtils::splitByNewLine(*text);
}

std::vector<std::string> ALCFileManagerCommon::loadExternalFileToStringList(std::string_view path) {
    return toLines(readExternalFile(path));
}

std::string ALCFileManagerCommon::loadExternalFileToStringBuilder(std::string_view path) {
    return toLineBuilder(readExternalFile(path));
}

std::string ALCFileManagerCommon::readExternalFile(std::string_view path) {
    PlainRead read = readPlainFile(std::filesystem::path(path));
    if (read.refused) {
        logRefused(path, read);
    } else if (!read.opened) {
        vellumry::log::write(std::string(kFileError) + std::string(path) + ": cannot be opened");
    } else if (!read.complete) {
        vellumry::log::write(std::string(kFileError) + std::string(path) + ": reading stopped early");
    }
    return std::move(read.text);
}

std::optional<std::vector<std::string>> ALCFileManagerCommon::loadExternalPlainOrCompressedFileToStringList(
    std::string_view path) {
    std::optional<std::vector<std::string>> lines = readPlainOrCompressedFile(std::filesystem::path(path));
    if (!lines) {
        vellumry::log::write(std::string(kFileError) + std::string(path) + ": cannot be read");
    }
    return lines;
}

std::optional<std::vector<std::string>> ALCFileManagerCommon::readPlainOrCompressedFile(
    const std::filesystem::path& path) {
    PlainRead read = readFileBytes(path);
    logRefused(path.string(), read);
    if (!read.opened) {
        return std::nullopt;
    }
    if (!read.complete) {
        vellumry::log::write(std::string(kFileError) + path.string() + ": reading stopped early");
    }
    if (!vellumry::gzip::startsWithGzipHeader(read.text)) {
        return toLines(wellFormed(std::move(read.text)));
    }
    vellumry::Expected<std::string> bytes = inflateNamed(read.text, path.string(), nullptr);
    if (!bytes) {
        vellumry::log::write(std::string(kAssetsError) + path.string() + ": " + bytes.error().describe());
        return std::nullopt;
    }
    return toLines(wellFormed(std::move(bytes).value()));
}

vellumry::Expected<std::string> ALCFileManagerCommon::inflateNamed(std::string_view compressed, std::string_view file,
                                                                   std::vector<vellumry::Result>* leftOut) {
    std::size_t trailing = 0;
    vellumry::Expected<std::string> bytes =
        vellumry::gzip::inflate(compressed, vellumry::gzip::kMaxInflatedSize, &trailing);
    if (bytes && trailing > 0) {
        vellumry::Result problem = vellumry::Result::problem(0, vellumry::gzip::describeTrailingBytes(trailing));
        problem.file = std::string(file);
        if (leftOut != nullptr) {
            leftOut->push_back(std::move(problem));
        } else {
            vellumry::log::write("Warning: " + problem.describe());
        }
    }
    return bytes;
}

void ALCFileManagerCommon::logRefused(std::string_view file, const PlainRead& read) {
    if (read.refused) {
        vellumry::log::write(std::string(kFileError) + std::string(file) + ": " + read.reason);
    }
}

ALCFileManagerCommon::PlainRead ALCFileManagerCommon::readPlainFile(const std::filesystem::path& path) {
    PlainRead read = readFileBytes(path);
    read.text = wellFormed(std::move(read.text));
    return read;
}

ALCFileManagerCommon::PlainRead ALCFileManagerCommon::readFileBytes(const std::filesystem::path& path) {
    vellumry::RegularFileRead file = vellumry::readRegularFile(path);
    PlainRead read;
    read.refused = file.isRefused();
    read.opened = file.isRead() || file.outcome == vellumry::RegularFileRead::Outcome::CUT_SHORT;
    read.complete = file.isRead();
    read.reason = std::move(file.reason);
    read.text = std::move(file.bytes);
    return read;
}

std::vector<std::string> ALCFileManagerCommon::toLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c != '\n' && c != '\r') {
            continue;
        }
        lines.emplace_back(text.substr(start, pos - start));
        if (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') {
            ++pos;
        }
        start = pos + 1;
    }
    if (start < text.size()) {
        lines.emplace_back(text.substr(start));
    }
    return lines;
}

std::string ALCFileManagerCommon::toLineBuilder(std::string_view text) {
    std::string builder;
    builder.reserve(text.size() + 1);
    for (const std::string& line : toLines(text)) {
        builder += line;
        builder += '\n';
    }
    return builder;
}
