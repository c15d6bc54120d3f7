#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vellumry {

// The characters that SFM reads as markup wherever they stand in a text: a
// backslash starts a marker, a bar the attributes of a word, "~" is a
// no-break space and "//" an optional line break. USFM writes each as
// itself with a backslash before it ("\\", "\|", "\~", "\/").
//
// The reader turns these escapes into character references (and so a
// backslash that starts no marker): the pages, e-books and documents, all
// HTML or XML, show the character itself, and no later step takes it for
// markup. Plain text (search, copied verses) turns the references back into
// the characters.

// The reference that the reader writes for the escape of `escaped` ("\\",
// "|", "/" or "~"); empty for any other character.
std::string_view sfmEscapeReference(char escaped);

// Whether the character at `at` is one that SFM reads as markup and so
// writes as its escape: a backslash, a bar, a tilde, or a slash beside
// another (a lone slash is text).
bool isSfmMarkupCharacter(std::string_view text, std::size_t at);

// The character whose escape reference starts at `at`, with the length of
// the reference; none when no such reference starts there.
std::optional<std::pair<char, std::size_t>> sfmEscapeReferenceAt(std::string_view text, std::size_t at);

// Text from another format (a Word document's run, a USX text node) written
// into SFM as text: each backslash, bar and tilde, and each slash of "//",
// as its escape, so that "see \v 99" typed in a document never becomes
// verse 99. Appends to `out`.
void appendLiteralSfmText(std::string& out, std::string_view text);

// The text with the references of the escapes (and the "&#92;" that earlier
// imports wrote) turned back into their characters, for text that is not
// HTML. In place.
void referencesToSfmCharacters(std::string& text);

} // namespace vellumry
