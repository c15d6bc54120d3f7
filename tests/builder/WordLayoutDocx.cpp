/*
 * Builds Word packages for tests out of plain strings. The run, link and notes functions give
 * markup for the parts, and writeWordPackage zips those parts with a relationships part for each
 * that has relationships. The two halves meet in the relationship ids: an id used in a part's
 * markup has to be listed in that same part. Nothing is escaped on the way, so names, targets and
 * texts have to be given as they may stand in XML.
 */
#include "builder/WordLayoutDocx.h"

#include "builder/DocxTestPackage.h"
#include "builder/zip/ZipWriter.h"

#include <gtest/gtest.h>

namespace vellumry::test {

namespace {

// A relationship's kind is put straight after the final slash to make its type, so it is given
// without one.
constexpr std::string_view kOfficeRelationships =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

std::string relationshipsPart(const std::vector<WordRelationship>& relationships) {
    std::string xml = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                      "\n"
                      R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
    for (const WordRelationship& relationship : relationships) {
        xml += R"(<Relationship Id=")" + relationship.id + R"(" Type=")" + std::string(kOfficeRelationships) +
               relationship.kind + R"(" Target=")" + relationship.target + '"' +
               (relationship.external ? R"( TargetMode="External")" : "") + "/>";
    }
    return xml + "</Relationships>";
}

// "word/footnotes.xml" gives "word/_rels/footnotes.xml.rels". For a name without a slash, rfind's
// npos plus 1 wraps to 0, and the folder comes first: "_rels/name.xml.rels".
std::string relationshipsNameOf(const std::string& partName) {
    const std::size_t slash = partName.rfind('/');
    return partName.substr(0, slash + 1) + "_rels/" + partName.substr(slash + 1) + ".rels";
}

} // namespace

// `parts` must not be empty, as the first is read without a check.
void writeWordPackage(const std::filesystem::path& path, const std::vector<WordPart>& parts,
                      const std::vector<std::pair<std::string, std::string>>& entries) {
    ZipWriter zip;
    // Types go by file extension alone; a picture entry that is no PNG would need a line of its
    // own here.
    zip.addEntry("[Content_Types].xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/><Default Extension="png" ContentType="image/png"/></Types>)");
    zip.addEntry("_rels/.rels", relationshipsPart({{"rId1", "officeDocument", parts.front().name}}));
    for (const WordPart& part : parts) {
        zip.addEntry(part.name, part.xml);
        if (!part.relationships.empty()) {
            zip.addEntry(relationshipsNameOf(part.name), relationshipsPart(part.relationships));
        }
    }
    for (const auto& [name, bytes] : entries) {
        zip.addEntry(name, bytes);
    }
    // A failed write fails the calling test but does not stop it.
    const Result written = zip.write(path);
    EXPECT_TRUE(written) << written.describe();
}

// The attributes land inside the a:blip tag. Only the pic prefix is declared here; the part round
// the run has to declare the others.
std::string wordPictureRun(std::string_view attributes) {
    return R"(<w:r><w:drawing><wp:inline><wp:extent cx="914400" cy="685800"/><a:graphic><a:graphicData )"
           R"(uri="http://schemas.openxmlformats.org/drawingml/2006/picture"><pic:pic )"
           R"(xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture"><pic:blipFill><a:blip )" +
           std::string(attributes) +
           R"(/></pic:blipFill></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>)";
}

std::string wordTextRun(std::string_view text) {
    return R"(<w:r><w:t xml:space="preserve">)" + std::string(text) + "</w:t></w:r>";
}

std::string wordLink(std::string_view id, std::string_view text) {
    return R"(<w:hyperlink r:id=")" + std::string(id) + R"("><w:r><w:rPr><w:rStyle w:val="Hyperlink"/></w:rPr><w:t>)" +
           std::string(text) + "</w:t></w:r></w:hyperlink>";
}

// The kind is the stem of three names: "footnote" gives the root w:footnotes, the notes w:footnote
// and the mark w:footnoteRef. The separators take the ids -1 and 0, which leaves 1 for the note.
std::string wordNotesPart(std::string_view kind, std::string_view runs) {
    const std::string note = "w:" + std::string(kind);
    return "<" + note + "s " + std::string(kDocxNamespaces) + ">" + "<" + note +
           R"( w:type="separator" w:id="-1"><w:p><w:r><w:separator/></w:r></w:p></)" + note + ">" + "<" + note +
           R"( w:type="continuationSeparator" w:id="0"><w:p><w:r><w:continuationSeparator/></w:r></w:p></)" + note +
           ">" + "<" + note + R"( w:id="1"><w:p><w:r><w:)" + std::string(kind) + "Ref/></w:r>" + std::string(runs) +
           "</w:p></" + note + "></" + note + "s>";
}

} // namespace vellumry::test
