#include "builder/data/ALCEspeakParser.h"

#include "common/utils/TextCompare.h"
#include "support/TestData.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

Lines namesOf(const ALCEspeakVoices& voices) {
    Lines names;
    for (const ALCEspeakVoice& voice : voices) {
        names.push_back(voice.getName() + "|" + voice.getCode());
    }
    return names;
}

// Where Debian and others install the eSpeak NG voice data.
std::optional<std::filesystem::path> installedLanguageFolder() {
    for (const char* folder : {"/usr/lib/x86_64-linux-gnu/espeak-ng-data/lang", "/usr/lib/aarch64-linux-gnu/espeak-ng-data/lang",
                               "/usr/share/espeak-ng-data/lang", "/usr/lib/espeak-ng-data/lang"}) {
        std::error_code error;
        if (std::filesystem::is_directory(folder, error)) {
            return std::filesystem::path(folder);
        }
    }
    return std::nullopt;
}

} // namespace

TEST(ALCEspeakParser, readVoiceFromLines_namesTheVoiceByItsLastNameLine) {
    struct Case {
        std::string name;
        std::string filename;
        Lines lines;
        std::optional<std::string> voice;
    };
    const std::vector<Case> cases = {
        {"name line", "lang/gmw/en-GB", {"name English", "language en-gb 2", "gender male"}, "English|en-GB"},
        {"blanks around the keyword", "en/en-gb", {"   name    Scottish English voice"}, "Scottish English voice|en-gb"},
        {"a later name replaces", "zu.voice", {"name zulu", "phonemes zu", "name Zulu"}, "Zulu|zu"},
        {"no name line", "pl", {"language pl", "gender female"}, std::nullopt},
        {"a blank name", "pl", {"name   "}, std::nullopt},
        {"a backslash path", "lang\\zlw\\cs", {"name Czech"}, "Czech|cs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ALCEspeakVoice> voice = ALCEspeakParser::readVoiceFromLines(c.filename, c.lines);
        EXPECT_EQ(voice ? std::optional(voice->getName() + "|" + voice->getCode()) : std::nullopt, c.voice);
    }
}

TEST(ALCEspeakVoices, sortPutsDefaultFirstThenNamesIgnoringCase) {
    ALCEspeakVoices voices;
    voices.add("zulu", "zu");
    voices.add("default", "default");
    voices.add("Afrikaans", "af");
    voices.add("afrikaans", "af2");
    voices.sort();
    EXPECT_EQ(namesOf(voices), (Lines{"default|default", "Afrikaans|af", "afrikaans|af2", "zulu|zu"}));

    voices.addIfNotAlready(ALCEspeakVoice("Other", "zu"));
    EXPECT_EQ(voices.size(), 4U);
    ASSERT_NE(voices.getFromCode("zu"), nullptr);
    EXPECT_EQ(voices.getFromCode("zu")->getName(), "zulu");
    EXPECT_EQ(voices.getFromCode("ZU"), nullptr);
}

TEST(ALCEspeakParser, readVoicesFromFolder_readsEveryVoiceFileOncePerCode) {
    const ALCEspeakVoices voices =
        ALCEspeakParser::readVoicesFromFolder(vellumry::test::dataPath("builder/espeak/lang").string());
    // gmw/en-GB comes before zlw/en-GB; pl has no name.
    EXPECT_EQ(namesOf(voices),
              (Lines{"default|default", "Afrikaans voice|af", "English (Great Britain)|en-GB", "Zulu|zu"}));
    EXPECT_TRUE(ALCEspeakParser::readVoicesFromFolder("/nonexistent/espeak").empty());
}

TEST(ALCEspeakParser, readVoicesFromFolder_readsTheInstalledVoices) {
    const std::optional<std::filesystem::path> folder = installedLanguageFolder();
    if (!folder) {
        GTEST_SKIP() << "eSpeak NG voice data is not installed";
    }
    const ALCEspeakVoices voices = ALCEspeakParser::readVoicesFromFolder(folder->string());
    ASSERT_GT(voices.size(), 50U);
    const ALCEspeakVoice* english = voices.getFromCode("en-GB-x-rp");
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(english->getName(), "English (Received Pronunciation)");
    for (std::size_t i = 1; i < voices.size(); ++i) {
        EXPECT_NE(voices[i].getName(), "default");
        if (i > 1 || voices[0].getName() != "default") {
            EXPECT_LE(vellumry::compareIgnoreCase(voices[i - 1].getName(), voices[i].getName()), 0)
                << voices[i - 1].getName() << " before " << voices[i].getName();
        }
    }
}
