#include "LoopDrivers.h"
#include "LoopbackHttpServer.h"
#include "app/platform/fakes/FakeDownloader.h"
#include "app/platform/qt/QtDownloader.h"
#include "common/utils/Log.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace vellumry::platform {
namespace {

using Answer = FakeDownloader::Answer;
using namespace std::chrono_literals;

// Short, so that a stalled server is given up quickly.
constexpr std::chrono::milliseconds kStallTimeout = 200ms;

// A server and a downloader that reaches it, real or scripted.
struct QtDownloadDriver : test::QtLoopDriver {
    test::LoopbackHttpServer server;
    QtDownloader downloader{loop, kStallTimeout};

    std::string serve(const std::string& path, Answer answer) {
        server.setAnswer(path, std::move(answer));
        return server.address(path);
    }
};

struct FakeDownloadDriver : test::FakeLoopDriver {
    FakeDownloader downloader{loop, kStallTimeout};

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
    const auto outcome = this->download(this->driver.serve("/audio/JHN-003.ogg", Answer{200, body, -1, false}));
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->ok) << outcome->message;
    EXPECT_EQ(test::readFile(this->destination()), body);
    EXPECT_EQ(this->folderEntries(), std::vector<std::string>{"s1_JHN-003.ogg"});
    ASSERT_FALSE(this->progress.empty());
    EXPECT_EQ(this->progress.back(), (std::pair<std::int64_t, std::int64_t>{300'000, 300'000}));
    EXPECT_FALSE(this->driver.downloader.isRunning());
}

TYPED_TEST(DownloaderTest, failedAnswersLeaveNothingBehindAndAreReportedOnce) {
    const struct {
        const char* name;
        Answer answer;
    } failures[] = {
        {"not found", {404, "not found", -1, false}},
        {"server error", {500, "server error", -1, false}},
        {"no content", {204, "", -1, false}},
        {"empty body", {200, "", -1, false}},
        {"connection dropped", {200, std::string(100'000, 'b'), 1'000, false}},
        {"dropped before the body", {200, std::string(100'000, 'b'), 0, false}},
        {"server stalls", {200, std::string(100'000, 'b'), 1'000, true}},
        {"server silent", {200, std::string(100'000, 'b'), 0, true}},
    };
    for (const auto& [name, answer] : failures) {
        SCOPED_TRACE(name);
        int reports = 0;
        std::optional<typename TestFixture::Outcome> outcome;
        Downloader::Events events;
        events.finished = [&](bool ok, const std::string& message) {
            ++reports;
            outcome = typename TestFixture::Outcome{ok, message};
        };
        this->driver.downloader.start(this->driver.serve(std::string("/") + name, answer), this->destination(),
                                      events);
        ASSERT_TRUE(this->driver.runUntilTrue([&outcome] { return outcome.has_value(); }));
        // Long enough for a second report to show.
        this->driver.runFor(2 * kStallTimeout);
        EXPECT_EQ(reports, 1);
        EXPECT_FALSE(outcome->ok);
        EXPECT_NE(outcome->message, "");
        EXPECT_TRUE(this->folderEntries().empty());
        EXPECT_FALSE(this->driver.downloader.isRunning());
    }
}

TYPED_TEST(DownloaderTest, aStallIsReportedAsSuch) {
    const auto outcome =
        this->download(this->driver.serve("/stall", Answer{200, std::string(10'000, 's'), 100, true}));
    ASSERT_TRUE(outcome);
    EXPECT_NE(outcome->message.find("sent nothing for 200 ms"), std::string::npos) << outcome->message;
}

TYPED_TEST(DownloaderTest, aCancelOnTheLastProgressStillLeavesNothing) {
    // However far the transfer got when the cancel comes (the body all in,
    // or the file about to be moved into place), nothing is reported and
    // nothing is left.
    bool told = false;
    Downloader& downloader = this->driver.downloader;
    Downloader::Events events;
    events.progress = [&downloader](std::int64_t received, std::int64_t expected) {
        if (received == expected) {
            downloader.cancel();
        }
    };
    events.finished = [&told](bool, const std::string&) { told = true; };
    downloader.start(this->driver.serve("/file", Answer{200, std::string(20'000, 'c'), -1, false}),
                     this->destination(), events);
    this->driver.runUntilTrue([&downloader] { return !downloader.isRunning(); });
    this->driver.runFor(300ms);
    EXPECT_FALSE(told);
    EXPECT_FALSE(downloader.isRunning());
    EXPECT_TRUE(this->folderEntries().empty());
}

TYPED_TEST(DownloaderTest, failureKeepsAnOlderFile) {
    this->folder.write("s1_JHN-003.ogg", "an older copy");
    const auto outcome = this->download(this->driver.serve("/missing", Answer{404, "", -1, false}));
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->ok);
    EXPECT_EQ(test::readFile(this->destination()), "an older copy");
    EXPECT_EQ(this->folderEntries(), std::vector<std::string>{"s1_JHN-003.ogg"});
}

TYPED_TEST(DownloaderTest, cancelledDownloadReportsNothingAndLeavesNothing) {
    bool told = false;
    Downloader::Events events;
    events.finished = [&told](bool, const std::string&) { told = true; };
    this->driver.downloader.start(this->driver.serve("/file", Answer{200, std::string(50'000, 'c'), -1, false}),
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

TEST(PartialDownloadsTest, onlyPartialFilesAreRemoved) {
    test::TemporaryFolder folder;
    folder.write("a1_JHN-003.ogg", "a whole file");
    folder.write(partialDownloadPath("a1_JHN-004.ogg").string(), "half a file");
    folder.write(partialDownloadPath("a1_JHN-005.ogg").string(), "");
    std::filesystem::create_directory(partialDownloadPath(folder.path() / "a folder"));
    EXPECT_EQ(removePartialDownloads(folder.path()), 2);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        left.push_back(entry.path().filename().string());
    }
    std::ranges::sort(left);
    EXPECT_EQ(left, (std::vector<std::string>{"a folder.vellumry-partial", "a1_JHN-003.ogg"}));
    EXPECT_EQ(removePartialDownloads(folder.path() / "missing"), 0);
}

} // namespace
} // namespace vellumry::platform
