#include "LoopbackHttpServer.h"
#include "QtTestLoop.h"
#include "ServicesFixture.h"
#include "support/TestData.h"

#include "app/platform/Folders.h"
#include "app/platform/Reachability.h"
#include "app/platform/fakes/FakeAudioService.h"
#include "app/platform/qt/QtDownloader.h"
#include "app/platform/qt/QtMainLoop.h"
#include "app/services/AudioInfo.h"
#include "app/services/DownloadManager.h"
#include "common/config/ALCAudioFileInfo.h"
#include "common/config/ALCAudioSource.h"
#include "common/utils/Log.h"

#include <algorithm>
#include <chrono>
#include <memory>

namespace vellumry::services::testing {
namespace {

using namespace std::chrono_literals;
using Answer = platform::FakeDownloader::Answer;
using vellumry::test::TemporaryFolder;

constexpr std::string_view kSession = DownloadManager::kSessionId;

// The download manager on Qt Network against a server on the loopback
// address, with a short stall timeout.
class DownloadManagerOnQtTest : public ServicesFixture {
protected:
    AudioInfo& clip(const std::string& filename) {
        auto file = std::make_unique<ALCAudioFileInfo>();
        file->setFilename(filename);
        file->setAudioSourceId("s1");
        files.push_back(std::move(file));
        infos.push_back(std::make_unique<AudioInfo>(*files.back(), services.texts()));
        return *infos.back();
    }

    ALCAudioSource source() const {
        ALCAudioSource audioSource("s1");
        audioSource.setType(ALCAudioSourceType::DOWNLOAD);
        audioSource.setHttpAddress(server.address("/audio"));
        return audioSource;
    }

    // Downloads the file and waits for the completion; "ok" or "failed: ...".
    std::string download(const std::string& filename) {
        std::optional<std::string> outcome;
        manager.registerDownloadHandlers(
            kSession, [this](float fraction) { fractions.push_back(fraction); },
            [&outcome](bool success, const std::string& message) {
                outcome = (success ? "ok" : "failed: ") + message;
            });
        EXPECT_TRUE(manager.downloadAudioForChapter(kSession, clip(filename), source(), "JHN"));
        EXPECT_TRUE(test::runUntil([&outcome] { return outcome.has_value(); }));
        return outcome.value_or("no answer");
    }

    // Every file under the data folder.
    std::vector<std::string> dataFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path())) {
            names.push_back(std::filesystem::relative(entry.path(), data.path()).string());
        }
        std::ranges::sort(names);
        return names;
    }

    log::Capture capture;
    TemporaryFolder data;
    platform::Folders folders{{}, data.path(), {}};
    platform::QtMainLoop qtLoop;
    test::LoopbackHttpServer server;
    // Long enough that a busy machine's first connection is no stall.
    platform::QtDownloader downloader{qtLoop, platform::DownloadLimits{.stallTimeout = 1000ms}};
    platform::FakeAudioService audioService{qtLoop};
    platform::FakeReachability reachability;
    DownloadManager manager{{qtLoop, downloader, audioService, folders, reachability}};
    std::vector<float> fractions;
    std::vector<std::unique_ptr<ALCAudioFileInfo>> files;
    std::vector<std::unique_ptr<AudioInfo>> infos;
};

TEST_F(DownloadManagerOnQtTest, theFileArrivesInTheAudioFolderWithRisingProgress) {
    const std::string body(400'000, 'a');
    server.setAnswer("/audio/John%203.ogg", Answer{200, body, -1, false});
    EXPECT_EQ(download("John 3.ogg"), "ok");
    EXPECT_EQ(test::readFile(data.path() / "Audio" / "s1_John 3.ogg"), body);
    EXPECT_EQ(dataFiles(), (std::vector<std::string>{"Audio", "Audio/s1_John 3.ogg"}));
    ASSERT_FALSE(fractions.empty());
    EXPECT_TRUE(std::ranges::is_sorted(fractions));
    EXPECT_FLOAT_EQ(fractions.back(), 1.0F);
}

TEST_F(DownloadManagerOnQtTest, failuresAreReportedAndLeaveNoFile) {
    const struct {
        const char* name;
        Answer answer;
        const char* reason;
    } cases[] = {
        {"not found", {404, "no such file", -1, false}, "the server answered 404"},
        {"dropped", {200, std::string(200'000, 'b'), 5'000, false}, "Download failed"},
        {"stalled", {200, std::string(200'000, 'c'), 5'000, true}, "the server sent nothing for 1000 ms"},
        {"no content", {204, "", -1, false}, "the server sent no file"},
    };
    for (const auto& [name, answer, reason] : cases) {
        SCOPED_TRACE(name);
        server.setAnswer("/audio/JHN-003.ogg", answer);
        const std::string outcome = download("JHN-003.ogg");
        EXPECT_TRUE(outcome.starts_with("failed: ")) << outcome;
        EXPECT_NE(outcome.find(reason), std::string::npos) << outcome;
        EXPECT_EQ(dataFiles(), std::vector<std::string>{"Audio"});
    }
}

TEST_F(DownloadManagerOnQtTest, aCancelledDownloadCallsNoHandlerAndLeavesNoFile) {
    server.setAnswer("/audio/JHN-003.ogg", Answer{200, std::string(200'000, 'd'), 5'000, true});
    bool completed = false;
    manager.registerDownloadHandlers(kSession, nullptr, [&completed](bool, const std::string&) { completed = true; });
    ASSERT_TRUE(manager.downloadAudioForChapter(kSession, clip("JHN-003.ogg"), source(), "JHN"));
    test::runUntil([this] { return std::filesystem::exists(data.path() / "Audio"); }, 1s);
    manager.cancelDownload();
    test::runUntil([] { return false; }, 400ms);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(manager.isDownloading());
    EXPECT_EQ(dataFiles(), std::vector<std::string>{"Audio"});
}

TEST_F(DownloadManagerOnQtTest, aNameWithParentStepsNeverLeavesTheAudioFolder) {
    // Were the name joined as it stands, the file would land beside "Audio".
    server.setAnswer("/audio/..%2Fescape.ogg", Answer{200, "sound", -1, false});
    server.setAnswer("/escape.ogg", Answer{200, "sound", -1, false});
    std::optional<std::string> outcome;
    manager.registerDownloadHandlers(kSession, nullptr, [&outcome](bool success, const std::string& message) {
        outcome = (success ? "ok" : "failed: ") + message;
    });
    manager.downloadAudioForChapter(kSession, clip("../escape.ogg"), source(), "JHN");
    ASSERT_TRUE(test::runUntil([&outcome] { return outcome.has_value(); }));
    EXPECT_TRUE(outcome->starts_with("failed: ")) << *outcome;
    EXPECT_EQ(dataFiles(), std::vector<std::string>{"Audio"});
}

} // namespace
} // namespace vellumry::services::testing
