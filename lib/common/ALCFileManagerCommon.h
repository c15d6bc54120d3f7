#pragma once

#include "common/utils/Expected.h"

#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The one way the core reads the edition's files: asset files, plain or
// gzip-compressed UTF-8 text, and files elsewhere on the device. The device
// binding knows where the assets are and how to open them.
//
// Text is UTF-8; ill-formed bytes become U+FFFD and a byte-order mark is
// kept. Lines end at "\n", "\r" or "\r\n", and the line ends are not part of
// the lines. Nothing is cached: every call reads the file again.
class ALCFileManagerCommon {
public:
    virtual ~ALCFileManagerCommon() = default;

    // The asset's text, each line followed by "\n"; none when it cannot be
    // opened.
    virtual std::optional<std::string> loadAssetsFileToStringBuilder(std::string_view name) const = 0;
    // The gzip-compressed asset's text; none (with a log line) when it cannot
    // be read or is not gzip data.
    virtual std::optional<std::string> loadStringFromCompressedFile(std::string_view name) const = 0;
    // The lines of a plain asset file; none when it cannot be opened.
    virtual std::optional<std::vector<std::string>> loadAssetsFileToStringList(std::string_view path) const = 0;

    // The lines of an asset file stored either plain or gzip-compressed: its
    // first bytes tell which (gzip data starts with 1f 8b), whatever its name
    // or the edition's compression flag say. None when it cannot be opened,
    // and (with a log line) when its gzip data is damaged.
    virtual std::optional<std::vector<std::string>> loadStringsFromPlainOrCompressedFile(
        std::string_view name) const = 0;

    // The compressed asset's text split into lines; none as for the text.
    std::optional<std::vector<std::string>> loadStringsFromCompressedFile(std::string_view name) const;
    // None for a blank name or a file that cannot be opened.
    std::optional<std::string> getTextFromAssetsFile(std::string_view name) const;

    // The whole stream read as gzip-compressed UTF-8 text; none, with a log
    // line, when it cannot be read or is not gzip data.
    static std::optional<std::string> loadStringFromInputStream(std::istream& input);
    static std::optional<std::vector<std::string>> loadStringListFromInputStream(std::istream& input);

    // A file anywhere on the device, as lines or as text with each line
    // followed by "\n". A file that cannot be opened gives nothing, and a read
    // that fails gives what was read before; both are logged.
    static std::vector<std::string> loadExternalFileToStringList(std::string_view path);
    static std::string loadExternalFileToStringBuilder(std::string_view path);
    // A file anywhere on the device, plain or gzip-compressed as its first
    // bytes tell; none, with a log line, when it cannot be opened or its gzip
    // data is damaged.
    static std::optional<std::vector<std::string>> loadExternalPlainOrCompressedFileToStringList(
        std::string_view path);

protected:
    ALCFileManagerCommon() = default;

    // A plain file read whole, as well-formed UTF-8.
    struct PlainRead {
        // False when the file could not be opened.
        bool opened = false;
        // True when something other than a file to read is there (a FIFO, a
        // device, a folder, a file beyond the size limit).
        bool refused = false;
        // False when reading stopped early; `text` then holds what came before.
        bool complete = false;
        std::string text;
        // Why the file was not read whole; empty when it was.
        std::string reason;
    };
    static PlainRead readPlainFile(const std::filesystem::path& path);
    // The gzip data inflated. Bytes after its end are left out, which is said
    // (naming the file) in `leftOut`, or in the log when it is not given.
    static vellumry::Expected<std::string> inflateNamed(std::string_view compressed, std::string_view file,
                                                        std::vector<vellumry::Result>* leftOut);
    // Says in the log, naming the file, that what is there is no file to read.
    static void logRefused(std::string_view file, const PlainRead& read);
    // The lines of a file that is either plain text or gzip data, told by
    // its first bytes; none when it cannot be opened, and (with a log line)
    // when its gzip data is damaged.
    static std::optional<std::vector<std::string>> readPlainOrCompressedFile(const std::filesystem::path& path);

    // The lines of a text as a line reader gives them: a last line without
    // its end counts, an empty text has none.
    static std::vector<std::string> toLines(std::string_view text);
    // Each line followed by "\n".
    static std::string toLineBuilder(std::string_view text);
    // Reads the rest of the stream into `bytes`; false when reading failed
    // on the way. A stream that tells its length is read in one piece.
    static bool readAll(std::istream& input, std::string& bytes);

private:
    // The file's bytes as they are stored; `text` is not made well-formed.
    static PlainRead readFileBytes(const std::filesystem::path& path);
    // The text of a file outside the assets, what could be read of it; a
    // failure is logged.
    static std::string readExternalFile(std::string_view path);
};
