#include "LoopDrivers.h"
#include "LoopbackHttpServer.h"
#include "app/platform/fakes/FakeDownloader.h"
#include "app/platform/qt/QtDownloader.h"
#include "common/utils/Log.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace vellumry::platform {
namespace {

using Answer = FakeDownloader::Answer;

// A server and a downloader that reaches it, real or scripted.
struct QtDownloadDriver : test::QtLoopDriver {
    test::LoopbackHttpServer server;
    QtDownloader downloader{loop};

    std::string serve(const std::string& path, Answer answer) {
        server.setAnswer(path, std::move(answer));
        return server.address(path);
    }
};

struct FakeDownloadDriver : test::FakeLoopDriver {
    FakeDownloader downloader{loop};

    std::string serve(const std::string& path, Answer answer) {
        const std::string address = "http://127.0.0.1:1" + path;
        downloader.setAnswer(address, std::move(answer));
        return address;
    }
};

template <typename Driver>
class DownloaderTest : public testing::Test {
protected:
    struct Outcome {
        bool ok = false;
        std::string message;
    };

    std::optional<Outcome> download(const std::string& address) {
        std::optional<Outcome> outcome;
        Downloader::Events events;
        events.progress = [this](std::int64_t received, std::int64_t expected) {
            progress.emplace_back(received, expected);
        };
        events.finished = [&outcome](bool ok, const std::string& message) { outcome = Outcome{ok, message}; };
        driver.downloader.start(address, destination(), events);
        driver.runUntilTrue([&outcome] { return outcome.has_value(); });
        return outcome;
    }

    std::filesystem::path destination() const { return folder.path() / "s1_JHN-003.ogg"; }

    std::vector<std::string> folderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    Driver driver;
    test::TemporaryFolder folder;
    std::vector<std::pair<std::int64_t, std::int64_t>> progress;
    log::Capture capture;
};

using Drivers = testing::Types<QtDownloadDriver, FakeDownloadDriver>;
TYPED_TEST_SUITE(DownloaderTest, Drivers);

TYPED_TEST(DownloaderTest, okAnswerArrivesInPlaceWithProgress) {
    const std::string body(300'000, 'a');
    this->folder.write("s1_JHN-003.ogg", "an older copy");
    const auto outcome = this->download(this->driver.serve("/audio/JHN-003.ogg", Answer{200, body, -1}));
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->ok) << outcome->message;
    EXPECT_EQ(test::readFile(this->destination()), body);
    EXPECT_EQ(this->folderEntries(), std::vector<std::string>{"s1_JHN-003.ogg"});
    ASSERT_FALSE(this->progress.empty());
    EXPECT_EQ(this->progress.back(), (std::pair<std::int64_t, std::int64_t>{300'000, 300'000}));
    EXPECT_FALSE(this->driver.downloader.isRunning());
}

TYPED_TEST(DownloaderTest, failedAnswersLeaveNothingBehind) {
    const Answer failures[] = {
        {404, "not found", -1},
        {500, "server error", -1},
        {200, std::string(100'000, 'b'), 1'000},  // the connection drops
    };
    for (const Answer& answer : failures) {
        SCOPED_TRACE(answer.status);
        const auto outcome = this->download(this->driver.serve("/file", answer));
        ASSERT_TRUE(outcome);
        EXPECT_FALSE(outcome->ok);
        EXPECT_FALSE(outcome->message.empty());
        EXPECT_TRUE(this->folderEntries().empty());
    }
}

TYPED_TEST(DownloaderTest, failureKeepsAnOlderFile) {
    this->folder.write("s1_JHN-003.ogg", "an older copy");
    const auto outcome = this->download(this->driver.serve("/missing", Answer{404, "", -1}));
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->ok);
    EXPECT_EQ(test::readFile(this->destination()), "an older copy");
    EXPECT_EQ(this->folderEntries(), std::vector<std::string>{"s1_JHN-003.ogg"});
}

TYPED_TEST(DownloaderTest, cancelledDownloadReportsNothingAndLeavesNothing) {
    bool told = false;
    Downloader::Events events;
    events.finished = [&told](bool, const std::string&) { told = true; };
    this->driver.downloader.start(this->driver.serve("/file", Answer{200, std::string(50'000, 'c'), -1}),
                                  this->destination(), events);
    this->driver.downloader.cancel();
    this->driver.runFor(std::chrono::milliseconds(300));
    EXPECT_FALSE(told);
    EXPECT_FALSE(this->driver.downloader.isRunning());
    EXPECT_TRUE(this->folderEntries().empty());
}

TEST(QtDownloaderTest, addressesThatAreNotWebAddressesAreRefused) {
    test::QtLoopDriver driver;
    QtDownloader downloader(driver.loop);
    test::TemporaryFolder folder;
    log::Capture capture;
    for (const char* address : {"file:///etc/passwd", "not an address", "ftp://127.0.0.1/file"}) {
        SCOPED_TRACE(address);
        std::optional<bool> ok;
        downloader.start(address, folder.path() / "file", {nullptr, [&ok](bool done, const std::string&) { ok = done; }});
        ASSERT_TRUE(driver.runUntilTrue([&ok] { return ok.has_value(); }));
        EXPECT_FALSE(*ok);
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "file"));
    }
}

} // namespace
} // namespace vellumry::platform
