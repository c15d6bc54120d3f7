#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Base of every XML file the core writes. The document is built line by line
// in memory; every line, the last one included, ends with CR LF. Lines are
// taken as they are: subclasses pass element text through encodeForXml and
// attribute values through encodeAttributeForXml themselves.
class ALCXmlWriter {
public:
    static constexpr int32_t INDENT_SPACES = 2;

    ALCXmlWriter() = default;

    // Starts again with an empty document, formatting on.
    void init();

    // The live document text, not a copy.
    std::string& getXml() { return mXml; }
    const std::string& getXmlAsString() const { return mXml; }
    // Empties the document; the formatting choice stays.
    void clear() { mXml.clear(); }

    void addLine(std::string_view line);
    // Indented by INDENT_SPACES per level while formatting is on; level 0 or
    // below is never indented.
    void addLine(int32_t level, std::string_view line);

    // Escapes "&", both quotation marks, "<" and ">" exactly once (a typed
    // "&amp;" reads back as typed) and replaces the characters XML forbids.
    static std::string encodeForXml(std::string_view text);
    // As encodeForXml, with tab, LF and CR written as character references,
    // which an XML reader keeps as they are (in an attribute it would turn
    // them into blanks, and a CR into a LF in text).
    static std::string encodeAttributeForXml(std::string_view text);
    static std::string booleanToString(bool value);

    bool isFormatted() const { return mFormatted; }
    void setFormatted(bool formatted) { mFormatted = formatted; }

private:
    std::string mXml;
    bool mFormatted = true;
};
