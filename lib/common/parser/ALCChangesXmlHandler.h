#pragma once

#include "common/xml/ALCXmlHandler.h"

#include <optional>
#include <string>

class ALCChange;
class ALCChanges;

// Reads a change-rules file: each "change" element (attribute "name") opens
// a rule, and its "name" (attribute "lang"), "find" and "replace" children
// give its names, expression and replacement. Every other element is ignored,
// wherever the elements stand.
class ALCChangesXmlHandler : public ALCXmlHandler {
public:
    ALCChangesXmlHandler() = default;

    // The list that the rules are appended to; without one nothing is kept.
    void setChanges(ALCChanges* changes) { mChanges = changes; }

protected:
    void onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) override;
    // "name", "find" and "replace" outside a "change" element have no rule to
    // go to and are ignored.
    void onEndElement(const std::string& name, const std::string& text) override;

private:
    ALCChanges* mChanges = nullptr;
    ALCChange* mCurrentChange = nullptr;
    // Stays from one "name" element to the next; none when the last "name"
    // element had no "lang", and its text is then the name without language.
    std::optional<std::string> mCurrentLang;
};
