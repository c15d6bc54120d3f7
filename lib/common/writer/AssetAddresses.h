#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellumry {
class WorkMeter;
}

// Pages of the edition are loaded with the assets folder as base address and
// must load nothing else: no script, style sheet or picture from another
// host, nor any file outside the folder.
namespace vellumry::html {

// True when a page that resolves the address against the assets folder stays
// inside it: a relative path without ".." segments, a bare "#fragment" or
// "?query", or nothing at all. An address with a scheme ("http:",
// "javascript:", "file:", "C:"), one that starts with "/" or "\", and one
// with a ".." segment (also percent-encoded) are refused. Tabs and line
// breaks are ignored, as browsers ignore them.
bool isAssetAddress(std::string_view address);

// Whether the address, as a browser reads it, names only a place in the
// document it stands in: "#" and a fragment ("#clip", " #clip").
bool isFragmentAddress(std::string_view address);

// The name, relative to the assets folder, of the file that a page loads
// for the address, by the one rule that the page's engine, the measuring of
// the edition's fonts and the e-book follow: the address as a browser reads
// it, up to its first "?" or "#", with a backslash read as "/", every "%" escape
// decoded once, and empty and "." segments dropped ("./fonts//t%61ll.ttf?v=1"
// names "fonts/tall.ttf"). None when the address names no file inside the
// folder: one isAssetAddress refuses, or one that is empty or holds a
// control character or a backslash once decoded.
std::optional<std::string> assetFileName(std::string_view address);

// Whether the address starts with a scheme and its ":" ("https:",
// "mailto:", "x-y.z+1:"): a letter, then letters, digits, "+", "-" and ".".
// An address without one is relative.
bool hasScheme(std::string_view address);

// A web, e-mail or telephone address ("http:", "https:", "mailto:",
// "tel:", as a browser reads the address): a link the reader follows opens
// it outside the page, so it loads nothing into the page.
bool isOutsideLinkTarget(std::string_view address);

// The HTML text with everything that would load from outside the assets
// folder taken out: a script element whose "src" leads outside goes whole, a
// refresh meta tag goes, an address attribute ("src", "href", "srcset",
// "poster", "data", "action", ...) that leads outside is dropped from its
// tag (except a link's target to a web, e-mail or telephone address, which a
// reader following it opens outside the page), and a CSS "url(...)" or
// "image-set(...)" that leads outside, in a style element or a "style"
// attribute, becomes "none" (an "@import" of one goes). Character references
// in attribute values, CSS escapes in names and CSS and HTML comments are
// read as a browser reads them. Text that loads nothing from outside comes
// back unchanged.
std::string keepAssetAddressesOnly(std::string_view html);

// Whether the CSS text (a style sheet, or one declaration's value) loads
// nothing from outside the assets folder: every "url(...)", "image-set(...)"
// and "@import" in it names an address that isAssetAddress accepts.
bool cssLoadsOnlyAssets(std::string_view css);

// One place where CSS text loads a file: a "url(...)", an "image-set(...)"
// (which loads its strings) or an "@import" of a string. [begin, end) is the
// whole function, or the whole rule up to its ";"; the addresses are read
// with their CSS escapes resolved.
struct CssLoad {
    enum class Kind { Url, ImageSet, Import };
    Kind kind;
    std::size_t begin;
    std::size_t end;
    std::vector<std::string> addresses;
};

// Every load of the CSS text, as a browser reads it (read by the CSS
// tokenizer: escaped function and rule names are the same names, strings
// and comments hide nothing, a string ends at a line break), in the order
// they start: a url() inside an image-set() comes after it, within its range.
// Each token is read once or twice, whatever the text holds; `meter`
// counts them.
std::vector<CssLoad> cssLoads(std::string_view css, WorkMeter* meter = nullptr);

// A style sheet of the edition as it may stand inside a page's "<style>"
// element: what would load from outside the assets folder taken out (as
// keepAssetAddressesOnly does in a page), and every "<" written so that no
// "</style>" can end the element early, with the sheet's meaning kept (in a
// string or a name as the escape "\3c ").
std::string styleElementCss(std::string_view css);

// The text with every "%" and two hexadecimal digits turned into that byte,
// once; a "%" without two digits stays as it is.
std::string percentDecoded(std::string_view text);

// The address with every byte that an address may not hold as it is
// percent-encoded: blanks and other control characters, the characters
// " < > \ ^ ` { | }, brackets but those round an IPv6 host
// ("http://[::1]/"), a "#" after the first, bytes beyond ASCII (the UTF-8 of
// a character), and a "%" that starts no escape. An escape ("%20") and
// everything else stay.
std::string percentEncodedAddress(std::string_view address);

} // namespace vellumry::html
