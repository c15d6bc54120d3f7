#pragma once

#include "common/xml/ALCXmlHandler.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class ALSAnnotation;
class ALSAnnotations;

// Appends each "annotation" of an annotation file to the list as soon as
// its start tag is read, with a whole-chapter reference from the root's
// collection, book and chapter, narrowed to its section's verses. A missing
// or malformed date, section or chapter leaves that part out and reading
// goes on; an element without a type is skipped whole. Each annotation
// skipped, of an unknown type or with a date that cannot be read is counted.
class ALSAnnotationsHandler : public ALCXmlHandler {
public:
    ALSAnnotationsHandler() = default;

    void setAnnotations(ALSAnnotations* annotations) { mAnnotations = annotations; }
    // Counts what was left out; may be null.
    void setLeftOutCounter(std::size_t* counter) { mLeftOut = counter; }

    // A title or text as the file holds it: a backslash and "n" is a line
    // break, two backslashes are one; any other backslash stays.
    static std::string decodeText(std::string_view text);

protected:
    void onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) override;
    void onEndElement(const std::string& name, const std::string& text) override;

private:
    void startAnnotation(const vellumry::XmlAttributes& attributes);
    void countLeftOut();

    ALSAnnotations* mAnnotations = nullptr;
    std::size_t* mLeftOut = nullptr;
    std::shared_ptr<ALSAnnotation> mCurrentAnnotation;
    std::optional<std::string> mBookCollectionId;
    std::optional<std::string> mBookId;
    int32_t mChapterNumber = 0;
};
