#pragma once

#include <string>
#include <string_view>

namespace vellumry {

// What a figure ("\fig ...\fig*") says of its picture, each field trimmed;
// empty where it says nothing.
struct SfmFigure {
    std::string description; // "alt", or the first field of the older form
    std::string file;        // "src", the picture's file name
    std::string size;
    std::string location;  // "loc"
    std::string copyright; // "copy"
    std::string caption;
    std::string reference; // "ref"
};

// The figure whose text (what stands between "\fig " and "\fig*") is
// written either way:
// - USFM 3: the caption, then "|" and an attribute list
//   ("Caption|src=\"two.png\" size=\"col\" ref=\"1:2\""), read as the
//   attribute lists of words are (`sfmAttributeBar`, `sfmAttributeValue`);
// - the older fields in their order, "DESC|FILE|SIZE|LOC|COPY|CAP|REF",
//   whose file is the second field when it names a picture, else the first
//   field that does; a bar inside markup written in a field (a word's
//   attributes) or escaped ("\|") parts no fields.
// A figure written over several lines reads as written on one.
SfmFigure readSfmFigure(std::string_view text);

} // namespace vellumry
