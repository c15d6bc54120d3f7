#pragma once

#include "builder/data/ALCEspeakVoices.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads eSpeak voice files: the voice is named by the file's last "name"
// line and coded by the file's name.
class ALCEspeakParser {
public:
    ALCEspeakParser() = delete;

    // None when the file has no "name" line with a name that is not blank.
    static std::optional<ALCEspeakVoice> readVoiceFromLines(std::string_view filename,
                                                            const std::vector<std::string>& lines);
    // The voices of every file in the folder and its subfolders (the "lang"
    // folder of the installed eSpeak data), one per code, sorted as
    // ALCEspeakVoices::sort sorts them. Empty when the folder cannot be read.
    static ALCEspeakVoices readVoicesFromFolder(const std::string& folder);
};
