#pragma once

#include "common/writer/ALCXmlWriter.h"

#include <string>
#include <string_view>

class ALSAnnotations;
class ALSBook;
class ALSBookCollection;
class ALSChapter;

// Writes a chapter's annotations as the text of its annotation file:
//
//   <?xml version="1.0" encoding="utf-8"?>
//   <annotations bc="C01" book="GEN" chapter="7">
//     <annotation type="highlight" section="3" color="2" date="2018-03-05 14:07:09">
//       <text>In the beginning</text>
//     </annotation>
//   </annotations>
//
// Every value is escaped so that whatever the reader typed reads back as
// typed; a title or text keeps to one line (see encodeText). Annotations of
// the type NONE are left out.
class ALSAnnotationsWriter : public ALCXmlWriter {
public:
    ALSAnnotationsWriter() = default;

    // Starts a new text each time.
    std::string getAnnotationsXml(const ALSBookCollection& bookCollection, const ALSBook& book, ALSChapter& chapter);
    // The same for a chapter known by its collection id, book id and number.
    std::string getAnnotationsXml(std::string_view bookCollectionId, std::string_view bookId,
                                  std::string_view chapterNumber, const ALSAnnotations& annotations);

    // A title or text for the file: XML-escaped, with every backslash doubled
    // and every line break (CR LF or LF) written as a backslash and "n".
    static std::string encodeText(std::string_view text);

    // "a-C01-GEN-007.xml": the collection id, the book id and the chapter
    // number in at least three digits.
    static std::string getAnnotationsFilename(const ALSBookCollection& bookCollection, const ALSBook& book,
                                              const ALSChapter& chapter);
};
