#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellumry::html {

// A link's target as a page that must hold only valid addresses (an
// e-book's) writes it, from the characters the target holds: percent-encoded
// where an address may not hold them (percentEncodedAddress), with a host
// name beyond ASCII in its ASCII form ("http://bücher.de/" becomes
// "http://xn--bcher-kva.de/"). None when the target is no address at all: a
// web address ("http:", "https:"), and any address with "//" after its
// scheme, must name a host there: names of letters, digits, "-" and "_"
// between dots, or an IPv6 address in brackets, with a port of digits after
// a ":". A target without a scheme is a relative address and always one.
std::optional<std::string> validLinkAddress(std::string_view characters);

} // namespace vellumry::html
