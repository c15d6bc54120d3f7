/*
 * Checks a link's address and puts it into a form that can be written out, or gives none.
 * validLinkAddress splits an address with a scheme and "//" into user part, host and port, and
 * rest; hostAndPort checks the middle piece and asciiHostName turns a name beyond ASCII into its
 * IDNA form. The pieces are then joined and percent-encoded as one. Relative addresses and schemes
 * without "//" skip the host check.
 */
#include "common/writer/LinkAddresses.h"

#include "common/writer/AssetAddresses.h"
#include "common/writer/HtmlTags.h"

#include <unicode/uidna.h>

#include <algorithm>
#include <memory>

namespace vellumry::html {

namespace {

bool isHostNameCharacter(char c) {
    return isAsciiAlpha(c) || isAsciiDigit(c) || c == '-' || c == '_';
}

// Empty text is not a number, which is why a host with a bare ":" behind it is refused.
bool isDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isAsciiDigit);
}

// The host name in ASCII (a name beyond ASCII in its IDNA form), none when
// it is no host name.
std::optional<std::string> asciiHostName(std::string_view host) {
    std::string ascii(host);
    // A name already in ASCII does not go through ICU and keeps its letter case.
    if (std::any_of(host.begin(), host.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        UErrorCode status = U_ZERO_ERROR;
        const std::unique_ptr<UIDNA, decltype(&uidna_close)> idna(
            uidna_openUTS46(UIDNA_NONTRANSITIONAL_TO_ASCII | UIDNA_CHECK_BIDI, &status), uidna_close);
        if (U_FAILURE(status)) {
            return std::nullopt;
        }
        UIDNAInfo info = UIDNA_INFO_INITIALIZER;
        // This is room for the longer ASCII form; if it were still too small, ICU would report a
        // failure and the name would be refused.
        ascii.assign(host.size() * 4 + 16, '\0');
        const int32_t length = uidna_nameToASCII_UTF8(idna.get(), host.data(), static_cast<int32_t>(host.size()),
                                                      ascii.data(), static_cast<int32_t>(ascii.size()), &info, &status);
        // ICU reports faults in the name itself in info.errors, with the status still a success,
        // so both are checked.
        if (U_FAILURE(status) || info.errors != 0) {
            return std::nullopt;
        }
        ascii.resize(static_cast<std::size_t>(length));
    }
    // Names between dots; a final dot (the root) may close them.
    const std::string_view names = std::string_view(ascii).substr(0, ascii.size() - (ascii.ends_with('.') ? 1 : 0));
    std::size_t start = 0;
    // Running up to and including size() also catches an empty last name: "a.." loses one dot, and
    // the empty name behind the other is refused.
    while (start <= names.size()) {
        const std::size_t dot = std::min(names.find('.', start), names.size());
        const std::string_view name = names.substr(start, dot - start);
        if (name.empty() || !std::all_of(name.begin(), name.end(), isHostNameCharacter)) {
            return std::nullopt;
        }
        start = dot + 1;
    }
    return ascii;
}

// The host and port as written in an address: "[::1]:80", "xn--bcher-kva.de";
// none when they are none.
std::optional<std::string> hostAndPort(std::string_view text) {
    std::string_view host = text;
    std::string_view port;
    // An IPv6 host holds colons itself, so its port is looked for only behind the "]".
    if (text.starts_with('[')) {
        const std::size_t close = text.find(']');
        if (close == npos || close == 1 || !std::all_of(text.begin() + 1, text.begin() + close, [](char c) {
                return isAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' || c == '.';
            })) {
            return std::nullopt;
        }
        host = text.substr(0, close + 1);
        port = text.substr(close + 1);
    } else if (const std::size_t colon = text.rfind(':'); colon != npos) {
        host = text.substr(0, colon);
        port = text.substr(colon);
    }
    if (!port.empty() && (port.front() != ':' || !isDigits(port.substr(1)))) {
        return std::nullopt;
    }
    // A bracketed host goes back as written, because its brackets and colons would fail the check
    // of names.
    if (host.starts_with('[')) {
        return std::string(text);
    }
    const std::optional<std::string> ascii = asciiHostName(host);
    return ascii ? std::optional<std::string>(*ascii + std::string(port)) : std::nullopt;
}

} // namespace

std::optional<std::string> validLinkAddress(std::string_view characters) {
    if (!hasScheme(characters)) {
        return percentEncodedAddress(characters);
    }
    const std::size_t colon = characters.find(':');
    const std::string scheme = toLowerAscii(characters.substr(0, colon));
    const std::string_view rest = characters.substr(colon + 1);
    if (!rest.starts_with("//")) {
        // "http:page" has no host and is refused, while "mailto:" or "tel:" needs none.
        return scheme == "http" || scheme == "https" ? std::nullopt
                                                     : std::optional<std::string>(percentEncodedAddress(characters));
    }
    const std::size_t authorityEnd = std::min(rest.find_first_of("/?#", 2), rest.size());
    const std::string_view authority = rest.substr(2, authorityEnd - 2);
    // The last "@" ends the user part, so an earlier one belongs to it; userInfo keeps the "@" for
    // the joining below.
    const std::size_t at = authority.rfind('@');
    const std::string_view userInfo = at == npos ? std::string_view() : authority.substr(0, at + 1);
    const std::optional<std::string> host = hostAndPort(at == npos ? authority : authority.substr(at + 1));
    if (!host) {
        return std::nullopt;
    }
    return percentEncodedAddress(std::string(characters.substr(0, colon + 3)) + std::string(userInfo) + *host +
                                 std::string(rest.substr(authorityEnd)));
}

} // namespace vellumry::html
