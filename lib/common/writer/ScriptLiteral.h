#pragma once

#include <string>
#include <string_view>

// The one way text goes into a script: as a JavaScript string literal that
// evaluates to exactly that text, whatever it holds. Scripts are built from
// fixed text and such literals only, never by putting text between quotes.
namespace vellumry::script {

enum class Quote { Double, Single };

// The UTF-8 text as a string literal, quotes included. Backslash, both
// quotation marks, control characters (C0, DEL, C1), U+2028, U+2029 and "<"
// are escaped, so that the literal can neither end early, break its line,
// nor close or open markup around a script; other characters are copied as
// they are. Ill-formed UTF-8 becomes U+FFFD. A plain id such as "3" or "s1"
// gives '3' or "3".
std::string literal(std::string_view text, Quote quote = Quote::Double);
void appendLiteral(std::string& out, std::string_view text, Quote quote = Quote::Double);

} // namespace vellumry::script
