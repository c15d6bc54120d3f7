#pragma once

#include "support/FuzzInput.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

// A small grammar of hostile HTML for random tests of the code that turns an
// edition's texts into pages: tags that run script or load from elsewhere,
// handler and address attributes spelt every way a browser still reads,
// character references, odd blanks and bytes, comments and declarations cut
// anywhere. Each test draws from it with a seed of its own.
namespace vellumry::test {

// The elements the markup sanitizer keeps, and the attributes it keeps on them.
inline constexpr std::array<std::string_view, 11> kSanitizedTags = {"a",    "b",      "br",  "em",  "i", "img",
                                                                    "span", "strong", "sub", "sup", "u"};
bool isSanitizedAttribute(std::string_view tag, std::string_view name);

// Up to 24 pieces of the grammar: start and end tags with attributes, character
// references, odd markup, odd blanks and words.
std::string randomHostileMarkup(FuzzInput& random);

// One CSS declaration an edition's style could hold to lay its element over
// the page or load a file from elsewhere, spelt in the ways CSS still reads
// ("POSITION: FIXED", "-webkit-transform", "url(//host/x)"), or a harmless one.
std::pair<std::string, std::string> randomHostileDeclaration(FuzzInput& random);

// The attribute value as a browser reads it: character references decoded
// (numeric ones and the named ones that spell an address).
std::string decodedAttributeValue(std::string_view value);

// An address that runs script or carries its own document, however it is
// spelt: references decoded, blanks and control characters anywhere and case
// ignored.
bool isScriptOrDataAddress(std::string_view attributeValue);

// The text as a C++ string literal, to paste into a case.
std::string cppLiteral(std::string_view text);

} // namespace vellumry::test
