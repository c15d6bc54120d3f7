/*
 * Pins down the rules for audio sources and the file records that refer to them. A source type is
 * known by a one-letter prefix, which the source list uses to number new ids and which a file
 * record reads back from its source id to learn the type. The list also tracks a default source,
 * falling back to the first entry where none is marked. Other tests cover the recording id taken
 * from a filename, field-by-field comparison of sources and the difference between unset and empty
 * settings.
 */
#include "common/config/ALCAudioFileInfo.h"
#include "common/config/ALCAudioSettings.h"
#include "common/config/ALCAudioSources.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Returns the ids in list order with repeats kept, so that one comparison checks order, duplicates
// and removals together.
std::vector<std::string> idsOf(const ALCAudioSources& sources) {
    std::vector<std::string> ids;
    for (const ALCAudioSource& source : sources) {
        ids.push_back(source.getId());
    }
    return ids;
}

} // namespace

TEST(AudioSourceType, fromString_acceptsTextsAndPrefixesExactly) {
    struct Case {
        const char* text;
        std::optional<ALCAudioSourceType> type;
    };
    // FCBH goes by "h", since "f" is the prefix of FOLDER. Matching is exact, so capitals, a
    // trailing space or an unknown letter give no type.
    const Case cases[] = {
        {"h", ALCAudioSourceType::FCBH},           {"fcbh", ALCAudioSourceType::FCBH},
        {"FCBH", std::nullopt},                    {"e", ALCAudioSourceType::EXPANSION_FILE},
        {"expansion", ALCAudioSourceType::EXPANSION_FILE}, {"n", ALCAudioSourceType::NONE},
        {"d", ALCAudioSourceType::DOWNLOAD},       {"x", std::nullopt},
        {"", std::nullopt},                        {"assets ", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ALCAudioSourceType::fromString(c.text), c.type);
    }
}

TEST(AudioSourceType, storageNeedsFollowTheKind) {
    struct Case {
        ALCAudioSourceType type;
        const char* prefix;
        bool read;
        bool write;
        bool download;
    };
    // FOLDER is the one kind that needs to read storage but not write to it. The two kinds that
    // can download need both permissions, and the remaining three need neither.
    const Case cases[] = {
        {ALCAudioSourceType::NONE, "n", false, false, false},
        {ALCAudioSourceType::ASSETS, "a", false, false, false},
        {ALCAudioSourceType::EXPANSION_FILE, "e", false, false, false},
        {ALCAudioSourceType::FOLDER, "f", true, false, false},
        {ALCAudioSourceType::DOWNLOAD, "d", true, true, true},
        {ALCAudioSourceType::FCBH, "h", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type.getText()));
        EXPECT_EQ(c.type.getPrefix(), c.prefix);
        // The id "x1" has a prefix that belongs to no type, so the permissions checked below have
        // to follow the type that was set and not the id.
        ALCAudioSource source("x1");
        source.setType(c.type);
        EXPECT_EQ(source.needsReadStoragePermission(), c.read);
        EXPECT_EQ(source.needsWriteStoragePermission(), c.write);
        EXPECT_EQ(c.type.canDownload(), c.download);
    }
}

TEST(AudioSources, addByType_numbersEachTypeSeparately) {
    ALCAudioSources sources;
    // Each type has its own counter: the ASSETS source added between the two downloads does not
    // stop the second one from becoming "d2".
    EXPECT_EQ(sources.add(ALCAudioSourceType::DOWNLOAD).getId(), "d1");
    EXPECT_EQ(sources.add(ALCAudioSourceType::ASSETS).getId(), "a1");
    ALCAudioSource& second = sources.add(ALCAudioSourceType::DOWNLOAD);
    EXPECT_EQ(second.getId(), "d2");
    EXPECT_EQ(second.getType(), ALCAudioSourceType::DOWNLOAD);
    EXPECT_EQ(sources.add(ALCAudioSourceType::FCBH).getId(), "h1");

    EXPECT_EQ(sources.getIdForType(ALCAudioSourceType::DOWNLOAD), "d2");
    // No folder source exists, so the count of 0 yields "f0", which names no entry; the next id to
    // be given out is "f1".
    EXPECT_EQ(sources.getIdForType(ALCAudioSourceType::FOLDER), "f0");
    EXPECT_EQ(sources.getNextIdForType(ALCAudioSourceType::FOLDER), "f1");
    EXPECT_EQ(sources.typeUsedCount(ALCAudioSourceType::DOWNLOAD), 2);

    // Counting at the moment of adding can repeat an id after a removal.
    EXPECT_TRUE(sources.remove(sources.getFromId("d1")));
    // After the removal one download source is left, so the new number is 1 + 1 = 2 and "d2"
    // appears twice. A lookup by id cannot tell such entries apart.
    EXPECT_EQ(sources.add(ALCAudioSourceType::DOWNLOAD).getId(), "d2");
    EXPECT_EQ(idsOf(sources), (std::vector<std::string>{"a1", "d2", "h1", "d2"}));
}

TEST(AudioSources, addById_keepsTheIdAndTypeNone) {
    ALCAudioSources sources;
    ALCAudioSource& source = sources.add("custom");
    EXPECT_EQ(source.getId(), "custom");
    // A source added by id starts as NONE; its type has to be set separately.
    EXPECT_EQ(source.getType(), ALCAudioSourceType::NONE);
    EXPECT_EQ(source.getName(), "");
    EXPECT_FALSE(source.isDefault());
    // The same id is accepted a second time and makes a second entry instead of returning the
    // first.
    sources.add("custom");
    EXPECT_EQ(sources.size(), 2U);
}

TEST(AudioSources, ensureAtLeastOneAudioSource_addsDefaultAssetsSourceToEmptyListOnly) {
    ALCAudioSources sources;
    sources.ensureAtLeastOneAudioSource();
    // Stops the test if the list is empty, because the next line dereferences its first entry.
    ASSERT_EQ(sources.size(), 1U);
    const ALCAudioSource& source = *sources.get(0);
    EXPECT_EQ(source.getId(), "a1");
    EXPECT_EQ(source.getName(), "Source 1");
    EXPECT_EQ(source.getType(), ALCAudioSourceType::ASSETS);
    EXPECT_TRUE(source.isDefault());

    // The list now has an entry, so this call must not add another.
    sources.ensureAtLeastOneAudioSource();
    EXPECT_EQ(sources.size(), 1U);
}

TEST(AudioSources, defaults_fallBackToFirstSource) {
    ALCAudioSources sources;
    EXPECT_EQ(sources.getDefaultId(), "");
    EXPECT_EQ(sources.getFirstId(), "");
    // On an empty list there is nothing to mark, and no source is created; that is the job of
    // ensureAtLeastOneAudioSource.
    sources.setFirstSourceToDefaultIfNoDefault();
    EXPECT_TRUE(sources.empty());

    // Both references are used after later changes to the list, so adding the second source must
    // not move the first.
    ALCAudioSource& assets = sources.add(ALCAudioSourceType::ASSETS);
    ALCAudioSource& download = sources.add(ALCAudioSourceType::DOWNLOAD);
    // No source is marked, so the pointer is null, yet getDefaultId answers with the first entry's
    // id. A caller cannot take that id as proof that a default was chosen.
    EXPECT_EQ(sources.getDefault(), nullptr);
    EXPECT_EQ(sources.getDefaultId(), "a1");

    sources.changeDefault(download);
    EXPECT_EQ(sources.getDefaultId(), "d1");
    EXPECT_FALSE(assets.isDefault());

    // Several defaults read from a file: the first counts, changeDefault leaves one.
    assets.setDefault(true);
    EXPECT_EQ(sources.getDefault(), &assets);
    sources.changeDefault(download);
    EXPECT_FALSE(assets.isDefault());
    EXPECT_TRUE(download.isDefault());

    // Removes the last mark so that the next call has to choose; it takes the first source in the
    // list, not the one that was default before.
    download.setDefault(false);
    sources.setFirstSourceToDefaultIfNoDefault();
    EXPECT_TRUE(assets.isDefault());
}

TEST(AudioSources, lookups_matchIdsExactly) {
    ALCAudioSources sources;
    sources.add(ALCAudioSourceType::ASSETS).setName("Bundled");
    // This id differs from the generated "a1" in case alone, so a lookup that ignored case would
    // return the wrong name below.
    sources.add("A1").setName("Other");

    EXPECT_EQ(sources.getNameFromId("a1"), "Bundled");
    EXPECT_EQ(sources.getNameFromId("A1"), "Other");
    EXPECT_EQ(sources.getNameFromId("a2"), "");
    EXPECT_EQ(sources.getFromId(""), nullptr);
    EXPECT_EQ(sources.getFromId(" "), nullptr);
    // The list holds an ASSETS source and one still of type NONE, neither of which can download;
    // adding the FCBH source turns the answer.
    EXPECT_FALSE(sources.hasAudioSourceWithDownload());
    sources.add(ALCAudioSourceType::FCBH);
    EXPECT_TRUE(sources.hasAudioSourceWithDownload());
}

TEST(AudioSource, copyAndIsEqual_compareEverythingButTheId) {
    ALCAudioSource source("d1");
    source.setName("Server");
    source.setType(ALCAudioSourceType::DOWNLOAD);
    source.setHttpAddress("https://example.org/audio");
    source.setFolderName("audio");
    source.setDbtKey("key");
    source.setDamId("ENGWEBN2DA");
    source.setDefault(true);

    ALCAudioSource copy(source);
    EXPECT_EQ(copy.getId(), "d1");
    // The ids now differ, and the sources must still compare as equal.
    copy.setId("d9");
    EXPECT_TRUE(copy.isEqual(source));

    struct Change {
        const char* what;
        void (*apply)(ALCAudioSource&);
    };
    // Each row alters one field to a value other than the one set above, so a field left out of
    // isEqual makes its own row fail.
    const Change changes[] = {
        {"name", [](ALCAudioSource& s) { s.setName("x"); }},
        {"type", [](ALCAudioSource& s) { s.setType(ALCAudioSourceType::FCBH); }},
        {"address", [](ALCAudioSource& s) { s.setHttpAddress("x"); }},
        {"folder", [](ALCAudioSource& s) { s.setFolderName("x"); }},
        {"key", [](ALCAudioSource& s) { s.setDbtKey("x"); }},
        {"recording", [](ALCAudioSource& s) { s.setDamId("x"); }},
        {"default", [](ALCAudioSource& s) { s.setDefault(false); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.what);
        // A fresh copy per row keeps the changes from piling up, which would hide a field that is
        // not compared.
        ALCAudioSource changed(source);
        change.apply(changed);
        EXPECT_FALSE(changed.isEqual(source));
    }
}

TEST(AudioFileInfo, getAudioSourceType_readsPrefixOfSourceId) {
    struct Case {
        const char* sourceId;
        std::optional<ALCAudioSourceType> type;
    };
    // The first character alone decides, so "a" works without a number. An empty id means NONE,
    // whereas an unknown prefix gives no type at all; the two results must be kept apart. In the
    // last row the literal is split so that the digit 1 is not read as part of the hex escape.
    const Case cases[] = {
        {"", ALCAudioSourceType::NONE},
        {"d2", ALCAudioSourceType::DOWNLOAD},
        {"h1", ALCAudioSourceType::FCBH},
        {"a", ALCAudioSourceType::ASSETS},
        {"x7", std::nullopt},
        {"D2", std::nullopt},
        {"\xC3\xA9" "1", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sourceId);
        ALCAudioFileInfo file;
        file.setAudioSourceId(c.sourceId);
        EXPECT_EQ(file.getAudioSourceType(), c.type);
    }
}

TEST(AudioFileInfo, getDamId_takesTenCharacterRecordingIdFromBareName) {
    struct Case {
        const char* filename;
        std::optional<std::string> damId;
    };
    // The folder and extension are dropped first, then the last ten characters are taken:
    // "xyz_ABCDEFG1da" gives "ABCDEFG1da". They must end in 1DA or 2DA in either case, so
    // "ABCDEFG3DA" fails, and "x2da" is too short. A backslash separates folders too. The accented
    // letter takes two bytes but counts as one character, which makes that name exactly ten long.
    const Case cases[] = {
        {"ABCDEFG2DA/B01_Matthew.mp3", std::nullopt},
        {"audio/ABCDEFG2DA.mp3", "ABCDEFG2DA"},
        {"xyz_ABCDEFG1da.mp3", "ABCDEFG1da"},
        {"x2da.mp3", std::nullopt},
        {"ABCDEFG3DA.mp3", std::nullopt},
        {"audio\\ENGWEBN1DA", "ENGWEBN1DA"},
        {"\xC3\xA9" "BCDEFG2DA.mp3", "\xC3\xA9" "BCDEFG2DA"},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filename);
        ALCAudioFileInfo file;
        file.setFilename(c.filename);
        EXPECT_EQ(file.getDamId(), c.damId);
    }
    // A record whose filename was never set gives the same answer as one with an empty filename.
    EXPECT_EQ(ALCAudioFileInfo().getDamId(), std::nullopt);
}

TEST(AudioFileInfo, newRecord_hasDefaultsAndVolumeHasOnlyUpperBound) {
    ALCAudioFileInfo file;
    EXPECT_EQ(file.getVolume(), 100);
    EXPECT_EQ(file.getDuration(), 0);
    EXPECT_EQ(file.getAudioFileSizeKb(), 0);
    EXPECT_EQ(file.getId(), std::nullopt);
    EXPECT_EQ(file.getFilename(), std::nullopt);
    EXPECT_FALSE(file.hasAudioSourceId());
    EXPECT_FALSE(file.hasDownloadUrl());

    file.setVolume(250);
    // A volume above the maximum is lowered to it; the setter does not reject the call or keep the
    // old value.
    EXPECT_EQ(file.getVolume(), ALCAudioFileInfo::MAX_VOLUME);
    file.setVolume(-5);
    EXPECT_EQ(file.getVolume(), -5);

    file.setId(" ");
    file.setDownloadUrl("https://example.org/c01.mp3");
    // A blank id counts as no id, even though one was set.
    EXPECT_FALSE(file.hasId());
    EXPECT_TRUE(file.hasDownloadUrl());
}

TEST(AudioSettings, textsAreAbsentUntilSet) {
    ALCAudioSettings settings;
    EXPECT_EQ(settings.getAudioNotFoundMessage(), std::nullopt);
    settings.setAudioNotFoundMessage("");
    settings.setAudioNotFoundFilename("missing.mp3");
    // An empty message that was set is different from one never set: the first gives an empty
    // string, the second nullopt.
    EXPECT_EQ(settings.getAudioNotFoundMessage(), "");
    EXPECT_EQ(settings.getAudioNotFoundFilename(), "missing.mp3");
}
