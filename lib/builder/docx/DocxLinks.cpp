/*
 * Handles link targets as text, without opening them: it tells which addresses stay links, writes
 * an address so that it holds no blanks, and finds the address in a field's instruction. For the
 * last, fieldWords splits the instruction and docxHyperlinkFieldAddress walks the words.
 */
#include "builder/docx/DocxLinks.h"

#include "common/utils/TextCompare.h"
#include "common/utils/TextHelpers.h"

#include <cstdio>

#include <vector>

namespace vellumry {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The instruction's words: a word in quotes is one word, without its
// quotes, and "\"" inside it a quote.
std::vector<std::string> fieldWords(std::string_view instruction) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < instruction.size()) {
        if (isBlank(instruction[at])) {
            ++at;
            continue;
        }
        std::string word;
        if (instruction[at] == '"') {
            for (++at; at < instruction.size() && instruction[at] != '"'; ++at) {
                // Only a backslash right before a quote is dropped; any other stays in the word,
                // as in a path.
                if (instruction[at] == '\\' && at + 1 < instruction.size() && instruction[at + 1] == '"') {
                    ++at;
                }
                word += instruction[at];
            }
            // Steps over the closing quote. Without one the word runs to the end, and the position
            // passes the size, which the outer loop's condition allows for.
            ++at;
        } else {
            for (; at < instruction.size() && !isBlank(instruction[at]); ++at) {
                word += instruction[at];
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

} // namespace

bool isDocxLinkAddress(std::string_view target) {
    const std::string_view trimmed = text::trimBlanks(target);
    const auto startsWith = [trimmed](std::string_view scheme) {
        return trimmed.size() >= scheme.size() && equalsIgnoreCase(trimmed.substr(0, scheme.size()), scheme);
    };
    return startsWith("http://") || startsWith("https://") || startsWith("mailto:");
}

std::string docxLinkAddressForContent(std::string_view target) {
    std::string address;
    for (const char c : text::trimBlanks(target)) {
        // As a signed char, a UTF-8 byte from 0x80 up would be negative and pass for a control
        // character; unsigned, it is kept as it is.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) {
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", byte);
            address += escape;
        } else {
            address += c;
        }
    }
    return address;
}

std::optional<std::string> docxHyperlinkFieldAddress(std::string_view instruction) {
    const std::vector<std::string> words = fieldWords(instruction);
    if (words.empty() || !equalsIgnoreCase(words.front(), "HYPERLINK")) {
        return std::nullopt;
    }
    // The address is the first word that is neither a switch nor the
    // argument of one (\l, \o and \t take one).
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word.size() == 2 && word[0] == '\\') {
            // Setting bit 0x20 turns an ASCII capital into its small letter, so \L counts as \l.
            const char name = static_cast<char>(word[1] | 0x20);
            if (name == 'l' || name == 'o' || name == 't') {
                // Skips the argument: in HYPERLINK \l "top" the word "top" is passed over, and no
                // address is found.
                ++i;
            }
            continue;
        }
        if (!word.empty()) {
            return word;
        }
    }
    return std::nullopt;
}

} // namespace vellumry
