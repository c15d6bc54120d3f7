/*
 * Builds the literal set of phrase-ending characters in successive passes: separators dropped,
 * "\s" expanded, character codes decoded.
 */
#include "scripture/writer/AudioPhraseEndChars.h"

#include "common/utils/ALCStringUtils.h"

namespace vellumry {

std::string prepareAudioPhraseEndChars(std::string_view text) {
    std::string characters;
    characters.reserve(text.size());
    for (const char c : text) {
        if (c != ' ') {
            characters += c;
        }
    }
    // This has to follow the dropping of separators, or the blanks made here would go too: ". \s
    // ?" gives ". ?".
    std::string withBlanks;
    withBlanks.reserve(characters.size());
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (characters[i] == '\\' && i + 1 < characters.size() && characters[i + 1] == 's') {
            withBlanks += ' ';
            ++i;
        } else {
            withBlanks += characters[i];
        }
    }
    return ALCStringUtils::convertCharCodesToString(withBlanks);
}

} // namespace vellumry
