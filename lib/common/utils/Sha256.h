#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vellumry::sha256 {

using Digest = std::array<std::uint8_t, 32>;

// The SHA-256 digest of the bytes.
Digest digest(std::string_view bytes);

// The digest in standard base64 with padding, as a page's security policy
// names an inline script ("sha256-" followed by this text).
std::string base64Digest(std::string_view bytes);

// The digest as 64 lowercase hexadecimal digits.
std::string hexDigest(std::string_view bytes);

} // namespace vellumry::sha256
