#pragma once

#include <string>
#include <string_view>

namespace vellumry {

// The characters that end a phrase for audio highlighting, from the text of
// the feature "audio-phrase-end-chars": blanks only separate the characters,
// "\s" stands for a blank, and "\uXXXX" or "U+XXXX" for any character
// (". ? ! \u0591" gives ".?!" and the etnahta). The page writer and the
// phrase list writer cut phrases with the same set, so that page ids and
// timing labels agree.
std::string prepareAudioPhraseEndChars(std::string_view text);

} // namespace vellumry
