#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellumry {

// Whether a link's target stays a link in the imported text: only web and
// e-mail addresses do.
bool isDocxLinkAddress(std::string_view target);

// The target as the imported text writes it in "[text](address)": trimmed,
// with blanks and control characters percent-encoded, so that the address
// stays one word on the line.
std::string docxLinkAddressForContent(std::string_view target);

// The address of a field whose instruction is a link:
// HYPERLINK "https://example.org/" \o "tip" gives "https://example.org/".
// None for another field, and for a link to a place in the document only
// (\l "bookmark" and no address).
std::optional<std::string> docxHyperlinkFieldAddress(std::string_view instruction);

} // namespace vellumry
