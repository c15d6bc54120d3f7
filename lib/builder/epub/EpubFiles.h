#pragma once

#include "builder/epub/ALCEpubMediaType.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vellumry {

// The type in an e-book of an edition's picture, by its extension (case
// ignored): PNG or JPEG, the pictures every reading system shows; none for
// any other.
std::optional<ALCEpubMediaType> epubPictureType(std::string_view filename);

// The type in an e-book of an edition's font, by its extension (case
// ignored): TrueType and OpenType fonts take the OpenType type, WOFF fonts
// their own; none for any other (WOFF2 among them, which has no type here).
std::optional<ALCEpubMediaType> epubFontType(std::string_view filename);

// Whether every reading system and checker takes the path as a file's name
// in a book as it is: "/"-separated names of ASCII letters, digits, ".",
// "_" and "-", none empty, "." or "..", none ending in ".". Others (a blank,
// a ":" or "<", letters beyond ASCII) are refused or warned of somewhere.
bool isPortableFileName(std::string_view path);

// A portable file name (no folder) for a file of the kind of `name`: `stem`,
// "-", a number and the extension in lower case ("picture-2.png"), the
// first number whose name `taken` does not refuse.
std::string portableFileName(std::string_view name, std::string_view stem,
                             const std::function<bool(const std::string&)>& taken);

} // namespace vellumry
