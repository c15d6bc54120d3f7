#pragma once

#include <filesystem>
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
    R"(xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing")";

// A main document part whose body is `body`.
inline std::string docxDocument(std::string_view body) {
    return "<w:document " + std::string(kDocxNamespaces) + "><w:body>" + std::string(body) + "</w:body></w:document>";
}

} // namespace vellumry::test
