#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellumry::xhtml {

// The page with every named character reference that only HTML knows
// (&nbsp;, &mdash; ...) written as a numeric one (&#160;), so that an XML
// reader (an e-book's) reads the same characters. The five that XML knows
// stay; an "&" that starts no reference this table knows, or no whole
// numeric reference to a character XML allows, becomes "&amp;", since an
// XML reader would stop there. A character that XML forbids (a control
// character but tab, LF and CR; U+FFFE, U+FFFF) becomes U+FFFD, and "]]>"
// becomes "]]&gt;", as the edition's text may hold either. Linear in the
// page.
std::string withXmlCharacterReferences(std::string_view html);

// The character that the named reference of that name ("emsp" of "&emsp;")
// stands for, when the table above knows it; none for another name.
std::optional<char32_t> namedReferenceCharacter(std::string_view name);

} // namespace vellumry::xhtml
