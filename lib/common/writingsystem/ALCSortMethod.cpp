/*
 * Converts the simple lines between the text a publisher edits, the stored list and collation
 * rules. Text and rules are built anew from the list at each call, so a change made through
 * getSimpleLines shows in both at once.
 */
#include "common/writingsystem/ALCSortMethod.h"

#include "common/utils/ALCStringUtils.h"

namespace {
constexpr std::string_view kLineEnd = "\r\n";
} // namespace

void ALCSortMethod::setSimpleLines(std::string_view text) {
    mSimpleLines = ALCStringUtils::splitByNewLine(text);
}

std::string ALCSortMethod::getSimpleLinesAsString() const {
    std::string text;
    for (const auto& line : mSimpleLines) {
        text += line;
        text += kLineEnd;
    }
    return text;
}

std::string ALCSortMethod::getDefaultSimpleLinesAsString() {
    std::string text;
    // Steps through the letters by character code, which relies on a to z being contiguous, as
    // they are in ASCII.
    for (char small = 'a'; small <= 'z'; ++small) {
        text += static_cast<char>(small - 'a' + 'A');
        text += ' ';
        text += small;
        text += kLineEnd;
    }
    return text;
}

std::string ALCSortMethod::buildRulesFromCustomSimpleLines() const {
    // With no lines the result is this "&" alone.
    std::string rules = "&";
    bool firstLine = true;
    for (const auto& line : mSimpleLines) {
        if (!firstLine) {
            rules += " <";
        }
        firstLine = false;
        // Letters of one line differ only by case (a third-level difference);
        // each line sorts after the one before.
        bool firstItem = true;
        for (const auto& item : ALCStringUtils::split(line, ' ')) {
            rules += firstItem ? " " : " , ";
            rules += item;
            firstItem = false;
        }
    }
    return rules;
}
