/*
 * Gathers alignment, indent, keep flags and list numbering in one object that can be cleared and
 * filled again for the next paragraph. Indent and numbering are held by value, so copying the
 * object copies them too.
 */
#pragma once

#include "builder/docx/ALCDocxNumberingProperties.h"
#include "builder/docx/ALCDocxStyleIndent.h"

#include <string>
#include <string_view>

// Paragraph properties of a style or of the paragraph being read.
class ALCDocxParaProperties {
public:
    // Back to the defaults; the owned indent and numbering stay, cleared.
    void clear() {
        // Each field is reset by hand, so a new field needs its own line here or its value would
        // carry over to the next paragraph.
        mAlign.clear();
        mIndent.clear();
        mKeepWithNext = false;
        mKeepLinesTogether = false;
        // Sets the level back to 0 and empties the instance id.
        mNumProps.clear();
    }

    // The reference changes the indent in place and stays valid across clear, which resets the
    // same object.
    ALCDocxStyleIndent& getIndent() { return mIndent; }
    const ALCDocxStyleIndent& getIndent() const { return mIndent; }
    void setIndent(const ALCDocxStyleIndent& indent) { mIndent = indent; }
    bool isKeepWithNext() const { return mKeepWithNext; }
    void setKeepWithNext(bool keep) { mKeepWithNext = keep; }
    bool isKeepLinesTogether() const { return mKeepLinesTogether; }
    void setKeepLinesTogether(bool keep) { mKeepLinesTogether = keep; }
    const std::string& getAlign() const { return mAlign; }
    void setAlign(std::string_view align) { mAlign = align; }
    ALCDocxNumberingProperties& getNumberedListProperties() { return mNumProps; }
    const ALCDocxNumberingProperties& getNumberedListProperties() const { return mNumProps; }

private:
    bool mKeepWithNext = false;
    bool mKeepLinesTogether = false;
    ALCDocxStyleIndent mIndent;
    ALCDocxNumberingProperties mNumProps;
    std::string mAlign;
};
