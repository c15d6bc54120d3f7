#pragma once

#include "common/utils/Result.h"

#include <filesystem>

class ALCEpubWriter;

namespace vellumry {

// Writes a prepared ALCEpubWriter's items into an EPUB file in list order:
// each under its folder, "/" and file name; "mimetype" first and stored
// uncompressed, as the container standard asks. Items with a file to copy
// take that file's bytes; the others their text.
class EpubPackageWriter {
public:
    EpubPackageWriter() = delete;

    static Result write(const ALCEpubWriter& writer, const std::filesystem::path& path);
};

} // namespace vellumry
