#pragma once

#include "builder/epub/ALCEpubContentItem.h"
#include "builder/epub/ALCEpubMediaType.h"
#include "builder/epub/SvgPicture.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vellumry {

// The type in an e-book of an edition's picture, by its extension (case
// ignored): PNG, JPEG, GIF, WebP or SVG, the pictures every reading system
// shows; none for any other (TIFF among them).
std::optional<ALCEpubMediaType> epubPictureType(std::string_view filename);

// The type in an e-book of an edition's font, by its extension (case
// ignored): TrueType and OpenType fonts take the OpenType type, WOFF and
// WOFF2 fonts their own (core types of EPUB); none for any other.
std::optional<ALCEpubMediaType> epubFontType(std::string_view filename);

// The type in an e-book of a file by its content, given its first bytes (for
// a picture as many as hold its size, for an SVG picture all of it): a PNG,
// JPEG, GIF or WebP picture (only when its header gives the picture's size,
// as checkers read it), an SVG picture that runs and loads nothing
// (readSvgPicture), a TrueType, OpenType, WOFF or WOFF2 font, MP3 audio; none for
// any other.
std::optional<ALCEpubMediaType> epubTypeOfContent(std::string_view start);
// The same for a file on disk, read through openRegularFile (a JPEG
// picture's segments walked to its size wherever it stands); none for a file
// that cannot be read.
std::optional<ALCEpubMediaType> epubTypeOfFile(const std::filesystem::path& path);
// An edition's picture file as a book takes it, from one reading of the
// file.
struct EpubPicture {
    // What the file holds, as epubTypeOfFile tells it, but that an SVG
    // picture the book leaves out is one too (as a WebP picture is).
    std::optional<ALCEpubMediaType> type;
    // Why a book does not carry the file as a picture, in the words of a
    // warning ("a TIFF picture, which e-books do not show", "an SVG picture
    // that holds a script element"; a WebP picture, which EPUB 3.2 takes only
    // with a fallback); empty when it is a picture the book carries.
    std::string refusal;
    // For an SVG document, its reading: the bytes a book carries are its
    // `carried` ones, which were judged, rather than the file's. None for
    // other files, which a book carries as they are.
    std::optional<SvgReading> svg;
};
EpubPicture readEpubPicture(const std::filesystem::path& path);
// readEpubPicture's refusal.
std::string epubPictureRefusal(const std::filesystem::path& path);
// Why a page shows no picture of the file, judged by its bytes, in the words
// of a warning ("an empty file", "no picture", "a WOFF font, not a
// picture", a Windows metafile); empty when the file is a picture: a PNG, JPEG, GIF or WebP
// picture whose header gives its size, an SVG document, or a TIFF picture
// (which e-books leave out, and check names, on their own).
std::string pagePictureRefusal(const std::filesystem::path& path);
// What a file of that type is, in the words of a warning ("a JPEG picture").
std::string epubKindName(std::optional<ALCEpubMediaType> type);
// The extension a picture of that type is named with ("png", "jpg", "gif",
// "webp", "svg"); empty for other types.
std::string_view epubPictureExtension(ALCEpubMediaType type);

// The item's path in the package: its folder, "/" and its file name, or the
// file name alone at the package's root.
std::string epubPackagePath(const ALCEpubContentItem& item);

// What two paths of a package have in common when a reading system takes
// them for one file: the path case-folded and normalised (NFC), as the
// container format compares names ("Images/A.png" and "Images/a.png").
std::string packageNameKey(std::string_view path);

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
