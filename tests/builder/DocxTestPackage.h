#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace vellumry::test {

// The namespace declarations of a main document part, for hand-written parts.
constexpr std::string_view kDocxNamespaces =
    R"(xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" )"
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" )"
    R"(xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" )"
    R"(xmlns:v="urn:schemas-microsoft-com:vml" )"
    R"(xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006" )"
    R"(xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing" )"
    R"(xmlns:wps="http://schemas.microsoft.com/office/word/2010/wordprocessingShape" )"
    R"(xmlns:w14="http://schemas.microsoft.com/office/word/2010/wordml" )"
    R"(xmlns:m="http://schemas.openxmlformats.org/officeDocument/2006/math" )"
    R"(xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart")";

// A main document part whose body is `body`.
inline std::string docxDocument(std::string_view body) {
    return "<w:document " + std::string(kDocxNamespaces) + "><w:body>" + std::string(body) + "</w:body></w:document>";
}

// Rewrites the ZIP file so that its local headers and its directory declare
// `size` bytes for every entry once inflated, as a forged or damaged file may.
inline void forgeDeclaredSizes(const std::filesystem::path& zip, std::uint32_t size) {
    std::string bytes;
    {
        std::ifstream in(zip, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The uncompressed size sits 22 bytes into a local header, 24 into a
    // directory entry.
    for (const auto& [signature, offset] : {std::pair<std::string_view, std::size_t>{"PK\x03\x04", 22},
                                            std::pair<std::string_view, std::size_t>{"PK\x01\x02", 24}}) {
        for (std::size_t at = bytes.find(signature); at != std::string::npos; at = bytes.find(signature, at + 1)) {
            for (std::size_t i = 0; i < 4; ++i) {
                bytes[at + offset + i] = static_cast<char>((size >> (8 * i)) & 0xFFU);
            }
        }
    }
    std::ofstream(zip, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace vellumry::test
