#pragma once

#include "common/utils/Result.h"

#include <filesystem>

class ALCDocxWriter;

namespace vellumry {

// Packs the parts of a finished ALCDocxWriter document into a DOCX file:
// each part's lines joined with CR LF, under its name with "/" separators,
// the content-types part first.
class DocxPackageWriter {
public:
    DocxPackageWriter() = delete;

    static Result write(const ALCDocxWriter& writer, const std::filesystem::path& path);
};

} // namespace vellumry
