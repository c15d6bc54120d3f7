/*
 * Turns eSpeak voice files into voices. The folder reader first gathers the paths of the regular
 * files below the folder, then sorts them, passes each file's lines to the single-file reader and
 * keeps the voices it gets back. Sorting the paths comes before adding, because adding drops a
 * code that is already in the list.
 */
#include "builder/data/ALCEspeakParser.h"

#include "common/ALCFileManagerCommon.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/Regex.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

const vellumry::Regex& keywordPattern() {
    // Built on the first call and shared by later ones, so the pattern is not compiled again for
    // each line.
    static const vellumry::Regex pattern(R"((name|language|gender|phonemes|replace)(?:\s)+(.*))");
    return pattern;
}

} // namespace

std::optional<ALCEspeakVoice> ALCEspeakParser::readVoiceFromLines(std::string_view filename,
                                                                  const std::vector<std::string>& lines) {
    std::string name;
    for (const std::string& line : lines) {
        const std::optional<vellumry::RegexMatch> match = keywordPattern().find(line);
        // Other keywords match too and are passed over here. Each later "name" line overwrites the
        // earlier one, even with an empty name.
        if (match && match->group(1) == "name") {
            name = std::string(match->group(2));
        }
    }
    if (ALCStringUtils::isBlank(name)) {
        return std::nullopt;
    }
    return ALCEspeakVoice(std::move(name), ALCStringUtils::filenameWithoutPathAndExt(filename));
}

ALCEspeakVoices ALCEspeakParser::readVoicesFromFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives the end iterator instead of
    // throwing, so the list stays empty.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error)) {
            files.push_back(it->path());
        }
    }
    // The directory's own order differs between systems; the first file of a
    // code wins, so read them in one fixed order.
    std::sort(files.begin(), files.end());
    ALCEspeakVoices voices;
    for (const fs::path& file : files) {
        const std::string path = file.string();
        // A file without a usable name adds nothing, so its code stays free for a later file.
        if (auto voice = readVoiceFromLines(path, ALCFileManagerCommon::loadExternalFileToStringList(path))) {
            voices.addIfNotAlready(*voice);
        }
    }
    voices.sort();
    return voices;
}
