#pragma once

#include <string>
#include <string_view>

// One phrase of a chapter's text with the label it is timed by: "3a" for a
// phrase of verse 3, "s1" for a heading, "." for text that is not timed.
class ALSLabeledPhrase {
public:
    ALSLabeledPhrase(std::string_view label, std::string_view phrase) : mLabel(label) { setPhrase(phrase); }

    const std::string& getLabel() const { return mLabel; }
    void setLabel(std::string_view label) { mLabel = label; }
    const std::string& getPhrase() const { return mPhrase; }
    // Trimmed of blanks and control characters, then of leading blanks and
    // no-break spaces, so that every list line starts with a word.
    void setPhrase(std::string_view text);

private:
    std::string mLabel;
    std::string mPhrase;
};
