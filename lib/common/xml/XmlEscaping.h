#pragma once

#include <string>
#include <string_view>

// The one escaper of text written into XML. "&", "<", ">" and both quotation
// marks become entities, exactly once, and every character that XML 1.0
// forbids (control characters but tab, LF and CR; U+FFFE, U+FFFF; ill-formed
// UTF-8) becomes U+FFFD, so that whatever is written can be read back.
namespace vellumry::xml {

// Element text: reads back as given (an XML reader turns a CR LF into a LF).
std::string escapeText(std::string_view text);

// Attribute value: as escapeText, with tab, LF and CR written as character
// references, which a reader keeps (it would turn the characters into blanks).
std::string escapeAttributeValue(std::string_view text);

// For text that may already spell an ampersand as "&amp;" (the edition's own
// text): such an "&amp;" stands for one ampersand and is not escaped again.
std::string escapeTextKeepingAmpEntities(std::string_view text);

} // namespace vellumry::xml
