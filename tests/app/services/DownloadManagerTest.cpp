#include "ServicesFixture.h"
#include "support/TestData.h"

#include "app/platform/Downloader.h"
#include "app/platform/Folders.h"
#include "app/platform/Reachability.h"
#include "app/platform/fakes/FakeAudioService.h"
#include "app/platform/fakes/FakeDownloader.h"
#include "app/services/AudioInfo.h"
#include "app/services/DownloadManager.h"
#include "common/config/ALCAudioFileInfo.h"
#include "common/config/ALCAudioSource.h"
#include "common/utils/Log.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vellumry::services::testing {
namespace {

using namespace std::chrono_literals;
using platform::AudioService;
using vellumry::test::TemporaryFolder;
using Answer = platform::FakeDownloader::Answer;

constexpr std::string_view kSession = DownloadManager::kSessionId;

class DownloadManagerTest : public ServicesFixture {
protected:
    // A clip of one file from the source "s1".
    AudioInfo& clip(const std::string& filename, std::optional<std::string> downloadUrl = std::nullopt) {
        auto file = std::make_unique<ALCAudioFileInfo>();
        file->setFilename(filename);
        file->setAudioSourceId("s1");
        if (downloadUrl) {
            file->setDownloadUrl(*downloadUrl);
        }
        files.push_back(std::move(file));
        infos.push_back(std::make_unique<AudioInfo>(*files.back(), services.texts()));
        return *infos.back();
    }

    static ALCAudioSource source(ALCAudioSourceType type) {
        ALCAudioSource audioSource("s1");
        audioSource.setType(type);
        audioSource.setHttpAddress("http://127.0.0.1:1/audio");
        audioSource.setDbtKey("key-1");
        audioSource.setDamId("ENGWEBN2DA");
        return audioSource;
    }

    // Registers handlers that write down what they hear.
    void registerHandlers() {
        manager.registerDownloadHandlers(
            kSession, [this](float fraction) { fractions.push_back(fraction); },
            [this](bool success, const std::string& message) {
                completions.push_back((success ? "ok" : "failed: ") + message);
            });
    }

    std::filesystem::path audioFolder() const { return data.path() / "Audio"; }

    std::vector<std::string> audioFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path())) {
            names.push_back(std::filesystem::relative(entry.path(), data.path()).string());
        }
        std::ranges::sort(names);
        return names;
    }

    log::Capture capture;
    TemporaryFolder assets;
    TemporaryFolder data;
    platform::Folders folders{assets.path(), data.path(), {}};
    platform::FakeDownloader downloader{loop, platform::DownloadLimits{.stallTimeout = 1s}};
    platform::FakeAudioService audioService{loop};
    platform::FakeReachability reachability;
    DownloadManager manager{{loop, downloader, audioService, folders, reachability}};
    std::vector<float> fractions;
    std::vector<std::string> completions;
    std::vector<std::unique_ptr<ALCAudioFileInfo>> files;
    std::vector<std::unique_ptr<AudioInfo>> infos;
};

TEST_F(DownloadManagerTest, theFileServerIsAskedForTheFilesOwnNameAndTheCopyCarriesTheSourceId) {
    struct Case {
        const char* filename;
        const char* address;
    };
    const Case cases[] = {
        {"JHN-003.ogg", "http://127.0.0.1:1/audio/JHN-003.ogg"},
        {"John 3 #1?.ogg", "http://127.0.0.1:1/audio/John%203%20%231%3F.ogg"},
        {"Jean-3é.ogg", "http://127.0.0.1:1/audio/Jean-3%C3%A9.ogg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filename);
        const std::string stored = std::string("s1_") + c.filename;
        downloader.setAnswer(c.address, Answer{200, "sound", -1, false});
        fractions.clear();
        completions.clear();
        registerHandlers();
        EXPECT_TRUE(manager.downloadAudioForChapter(kSession, clip(c.filename),
                                                    source(ALCAudioSourceType::DOWNLOAD), "JHN"));
        EXPECT_EQ(manager.currentFilename(), stored);
        loop.runPending();
        EXPECT_EQ(downloader.requests().back(), c.address);
        EXPECT_EQ(completions, std::vector<std::string>{"ok"});
        EXPECT_EQ(fractions, std::vector<float>{1.0F});
        EXPECT_EQ(test::readFile(audioFolder() / stored), "sound");
    }
}

// The size the edition gives for a file (in kilobytes) caps what the
// download may hold, with the kilobyte it may have been rounded down by.
TEST_F(DownloadManagerTest, theEditionsSizeOfTheFileCapsItsDownload) {
    const struct {
        int sizeKb;
        std::optional<std::int64_t> cap;
    } cases[] = {{0, std::nullopt}, {3, 4'096}, {2'000'000, 2'000'001LL * 1024}};
    for (const auto& [sizeKb, cap] : cases) {
        SCOPED_TRACE(sizeKb);
        AudioInfo& info = clip("JHN-003.ogg");
        files.back()->setAudioFileSizeKb(sizeKb);
        registerHandlers();
        manager.downloadAudioForChapter(kSession, info, source(ALCAudioSourceType::DOWNLOAD), "JHN");
        EXPECT_EQ(downloader.lastMaxBytes(), cap);
        loop.runPending();
    }
    // A server that declares more than that is refused.
    downloader.setAnswer("http://127.0.0.1:1/audio/JHN-003.ogg", Answer{200, std::string(5'000, 's'), -1, false});
    AudioInfo& small = clip("JHN-003.ogg");
    files.back()->setAudioFileSizeKb(3);
    completions.clear();
    registerHandlers();
    manager.downloadAudioForChapter(kSession, small, source(ALCAudioSourceType::DOWNLOAD), "JHN");
    loop.runPending();
    ASSERT_EQ(completions.size(), 1U);
    EXPECT_NE(completions.front().find("larger than the 4096 bytes"), std::string::npos) << completions.front();
    EXPECT_EQ(audioFiles(), std::vector<std::string>{"Audio"});
}

TEST_F(DownloadManagerTest, aNameThatWouldLeaveTheAudioFolderIsRefused) {
    for (const char* filename : {"../escape.ogg", "../../escape.ogg", "sub/dir.ogg"}) {
        SCOPED_TRACE(filename);
        completions.clear();
        registerHandlers();
        EXPECT_FALSE(
            manager.downloadAudioForChapter(kSession, clip(filename), source(ALCAudioSourceType::DOWNLOAD), "JHN"));
        EXPECT_TRUE(completions.empty()) << "the failure comes on the loop";
        loop.runPending();
        ASSERT_EQ(completions.size(), 1U);
        EXPECT_TRUE(completions.front().starts_with("failed: ")) << completions.front();
        EXPECT_TRUE(downloader.requests().empty());
    }
    EXPECT_EQ(audioFiles(), std::vector<std::string>{"Audio"});
    EXPECT_FALSE(std::filesystem::exists(data.path() / "escape.ogg"));
}

TEST_F(DownloadManagerTest, failedDownloadsReportTheirReasonAndLeaveNoFile) {
    const Answer failures[] = {
        {404, "not found", -1, false},
        {204, "", -1, false},
        {200, "half a sound", 4, false},
        {200, "half a sound", 4, true},
    };
    for (const Answer& answer : failures) {
        SCOPED_TRACE(answer.status);
        downloader.setAnswer("http://127.0.0.1:1/audio/JHN-003.ogg", answer);
        completions.clear();
        registerHandlers();
        EXPECT_TRUE(manager.downloadAudioForChapter(kSession, clip("JHN-003.ogg"),
                                                    source(ALCAudioSourceType::DOWNLOAD), "JHN"));
        loop.advance(2s);
        ASSERT_EQ(completions.size(), 1U);
        EXPECT_TRUE(completions.front().starts_with("failed: Download failed")) << completions.front();
        EXPECT_EQ(audioFiles(), std::vector<std::string>{"Audio"});
    }
}

TEST_F(DownloadManagerTest, aSourceOfAnotherKindStartsNothingAndCallsNoHandler) {
    registerHandlers();
    EXPECT_FALSE(manager.downloadAudioForChapter(kSession, clip("JHN-003.ogg"), source(ALCAudioSourceType::ASSETS),
                                                 "JHN"));
    loop.advance(2s);
    EXPECT_TRUE(completions.empty());
    EXPECT_TRUE(downloader.requests().empty());
    EXPECT_TRUE(capture.contains("Audio Source case not implemented"));
    EXPECT_TRUE(capture.contains("downloadAudioForChapter retVal:false"));
}

TEST_F(DownloadManagerTest, anAudioServiceFileWithItsOwnAddressStartsAtOnce) {
    downloader.setAnswer("http://127.0.0.1:1/files/JHN-003.mp3", Answer{200, "sound", -1, false});
    registerHandlers();
    EXPECT_TRUE(manager.downloadAudioForChapter(kSession, clip("JHN-003.mp3", "http://127.0.0.1:1/files/JHN-003.mp3"),
                                                source(ALCAudioSourceType::FCBH), "JHN"));
    loop.runPending();
    EXPECT_TRUE(audioService.requests.empty());
    EXPECT_EQ(completions, std::vector<std::string>{"ok"});
    EXPECT_EQ(test::readFile(audioFolder() / "s1_JHN-003.mp3"), "sound");
}

TEST_F(DownloadManagerTest, theAudioServiceIsAskedWhereTheFileLiesAndTheTransferStartsOnItsAnswers) {
    audioService.locations.items = {{{"http://127.0.0.1:1/cdn"}, {"http://127.0.0.1:1/other"}}};
    audioService.paths.items = {{{"ENGWEBN2DA/B04___03_John.mp3"}}};
    downloader.setAnswer("http://127.0.0.1:1/cdn/ENGWEBN2DA/B04___03_John.mp3", Answer{200, "sound", -1, false});
    registerHandlers();
    EXPECT_FALSE(manager.downloadAudioForChapter(kSession, clip("JHN-003.mp3"), source(ALCAudioSourceType::FCBH),
                                                 "John"));
    EXPECT_EQ(audioService.serviceKey, "key-1");
    EXPECT_TRUE(downloader.requests().empty());
    loop.runPending();
    EXPECT_EQ(audioService.requests, (std::vector<std::string>{"locations http", "paths ENGWEBN2DA John 1"}));
    EXPECT_EQ(manager.fcbhLocations().size(), 2U);
    EXPECT_EQ(downloader.requests(),
              std::vector<std::string>{"http://127.0.0.1:1/cdn/ENGWEBN2DA/B04___03_John.mp3"});
    EXPECT_EQ(completions, std::vector<std::string>{"ok"});
    EXPECT_EQ(test::readFile(audioFolder() / "s1_JHN-003.mp3"), "sound");
}

TEST_F(DownloadManagerTest, theAudioServicesFailuresAndEmptyAnswersAreReported) {
    using Locations = AudioService::Answer<AudioService::Location>;
    using Paths = AudioService::Answer<AudioService::AudioPath>;
    const Locations someLocations{std::vector<AudioService::Location>{{"http://127.0.0.1:1/cdn"}}, std::nullopt};
    struct Case {
        const char* name;
        Locations locations;
        Paths paths;
        const char* completion;
    };
    const Case cases[] = {
        {"locations fail with an error", {std::nullopt, "key refused"}, {}, "failed: key refused"},
        {"locations fail silently", {}, {}, "failed: The audio service did not answer"},
        {"no location", {std::vector<AudioService::Location>{}, std::nullopt}, {},
         "failed: The audio service knows no server for this recording"},
        {"paths fail with an error", someLocations, {std::nullopt, "no such DAM"}, "failed: no such DAM"},
        {"no path", someLocations, {std::vector<AudioService::AudioPath>{}, std::nullopt},
         "failed: The audio service knows no file for this chapter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        audioService.locations = c.locations;
        audioService.paths = c.paths;
        completions.clear();
        registerHandlers();
        EXPECT_FALSE(manager.downloadAudioForChapter(kSession, clip("JHN-003.mp3"), source(ALCAudioSourceType::FCBH),
                                                     "John"));
        loop.runPending();
        EXPECT_EQ(completions, std::vector<std::string>{c.completion});
        EXPECT_TRUE(downloader.requests().empty());
    }
}

TEST_F(DownloadManagerTest, aCancelWhileTheServiceIsAskedDropsItsLateAnswers) {
    audioService.locations.items = {{{"http://127.0.0.1:1/cdn"}}};
    audioService.paths.items = {{{"JHN.mp3"}}};
    registerHandlers();
    manager.downloadAudioForChapter(kSession, clip("JHN-003.mp3"), source(ALCAudioSourceType::FCBH), "John");
    manager.cancelDownload();
    loop.advance(2s);
    EXPECT_TRUE(downloader.requests().empty());
    EXPECT_TRUE(completions.empty());
    // The handlers stay for the next download.
    manager.callCompletionHandler(kSession, true, "");
    EXPECT_EQ(completions, std::vector<std::string>{"ok"});
}

TEST_F(DownloadManagerTest, aCancelledTransferCallsNoHandlerAndLeavesNoFile) {
    downloader.setAnswer("http://127.0.0.1:1/audio/JHN-003.ogg", Answer{200, "sound", -1, false});
    registerHandlers();
    ASSERT_TRUE(manager.downloadAudioForChapter(kSession, clip("JHN-003.ogg"), source(ALCAudioSourceType::DOWNLOAD),
                                                "JHN"));
    EXPECT_TRUE(manager.isDownloading());
    manager.cancelDownload();
    loop.advance(2s);
    EXPECT_FALSE(manager.isDownloading());
    EXPECT_TRUE(completions.empty());
    EXPECT_TRUE(fractions.empty());
    EXPECT_EQ(audioFiles(), std::vector<std::string>{"Audio"});
}

TEST_F(DownloadManagerTest, handlersAreReplacedByALaterRegistrationAndGoOnceCompleted) {
    std::vector<std::string> first;
    manager.registerDownloadHandlers(
        kSession, [&first](float) { first.push_back("progress"); },
        [&first](bool, const std::string&) { first.push_back("completion"); });
    registerHandlers();
    manager.callProgressHandler(0.25F, kSession);
    manager.callProgressHandler(0.5F, kSession);
    manager.callCompletionHandler(kSession, false, "gone");
    // Both handlers went with the completion.
    manager.callProgressHandler(0.75F, kSession);
    manager.callCompletionHandler(kSession, true, "");
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(fractions, (std::vector<float>{0.25F, 0.5F}));
    EXPECT_EQ(completions, std::vector<std::string>{"failed: gone"});
}

TEST_F(DownloadManagerTest, theFractionIsReceivedOverExpectedAndZeroWhileTheSizeIsUnknown) {
    struct Case {
        std::int64_t received;
        std::int64_t expected;
        float fraction;
    };
    const Case cases[] = {{0, 100, 0.0F}, {50, 100, 0.5F}, {100, 100, 1.0F}, {999, 1000, 0.999F},
                          {4096, -1, 0.0F}, {0, 0, 0.0F}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.received);
        EXPECT_FLOAT_EQ(DownloadManager::progressFraction(c.received, c.expected), c.fraction);
    }
}

TEST_F(DownloadManagerTest, theNetworkMayBeUsedByTheReachabilityRule) {
    reachability.setAccess(platform::NetworkAccess::Metered);
    EXPECT_TRUE(manager.isNetworkAvailable(false));
    EXPECT_FALSE(manager.isNetworkAvailable(true));
    reachability.setAccess(platform::NetworkAccess::None);
    EXPECT_FALSE(manager.isNetworkAvailable(false));
}

TEST(DownloadManagerFolderTest, partialFilesOfAnEarlierRunAreRemovedAtCreation) {
    platform::FakeMainLoop loop;
    TemporaryFolder data;
    data.write("Audio/s1_JHN-003.ogg", "whole");
    data.write(platform::partialDownloadPath("Audio/s1_JHN-004.ogg").string(), "half");
    const platform::Folders folders({}, data.path(), {});
    platform::FakeDownloader downloader(loop);
    platform::FakeAudioService audioService(loop);
    const platform::FakeReachability reachability;
    const DownloadManager manager({loop, downloader, audioService, folders, reachability});
    EXPECT_EQ(manager.applicationSupportDirectory(), data.path() / "Audio");
    EXPECT_TRUE(std::filesystem::exists(data.path() / "Audio" / "s1_JHN-003.ogg"));
    EXPECT_FALSE(std::filesystem::exists(platform::partialDownloadPath(data.path() / "Audio" / "s1_JHN-004.ogg")));
}

TEST_F(DownloadManagerTest, withoutAnAudioFolderTheDownloadFailsWithAMessage) {
    const platform::Folders noData(assets.path(), {}, {});
    DownloadManager homeless({loop, downloader, audioService, noData, reachability});
    EXPECT_FALSE(homeless.applicationSupportDirectory());
    std::vector<std::string> heard;
    homeless.registerDownloadHandlers(kSession, nullptr, [&heard](bool success, const std::string& message) {
        heard.push_back((success ? "ok" : "failed: ") + message);
    });
    EXPECT_FALSE(
        homeless.downloadAudioForChapter(kSession, clip("JHN-003.ogg"), source(ALCAudioSourceType::DOWNLOAD), "JHN"));
    loop.runPending();
    EXPECT_EQ(heard, std::vector<std::string>{"failed: The audio folder cannot be made"});
    EXPECT_TRUE(downloader.requests().empty());
}

} // namespace
} // namespace vellumry::services::testing
