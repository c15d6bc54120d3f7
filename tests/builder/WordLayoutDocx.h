#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vellumry::test {

// Packages laid out as word processors lay them out: every part with a
// relationships part of its own beside it ("word/_rels/footnotes.xml.rels"),
// whose ids start again at rId1 in each part.
struct WordRelationship {
    std::string id;
    // The last word of the relationship's type: "image", "hyperlink",
    // "styles", "footnotes", "endnotes".
    std::string kind;
    std::string target;
    bool external = false;
};

struct WordPart {
    std::string name; // "word/footnotes.xml"
    std::string xml;
    std::vector<WordRelationship> relationships;
};

// Writes the package at `path`: the parts (the first is the main document,
// which the package's relationships name) each with its relationships part,
// and the other entries (pictures) as they are given.
void writeWordPackage(const std::filesystem::path& path, const std::vector<WordPart>& parts,
                      const std::vector<std::pair<std::string, std::string>>& entries);

// A run that shows the picture of a relationship as Word writes it; the
// attribute is "r:embed" for a picture the package holds, "r:link" for one
// it only links to (both for a picture linked and kept).
std::string wordPictureRun(std::string_view attributes);
// A run of text, and a link of the relationship `id` round its text.
std::string wordTextRun(std::string_view text);
std::string wordLink(std::string_view id, std::string_view text);
// A footnotes or endnotes part ("footnote", "endnote") with Word's two
// separator notes and one note of id 1 whose paragraph holds `runs`.
std::string wordNotesPart(std::string_view kind, std::string_view runs);

} // namespace vellumry::test
