/*
 * Runs the same download checks against a real Qt downloader talking to a loopback server and
 * against a scripted fake, so that code tested with the fake can count on the behaviour checked
 * here. A driver pairs an event loop with a downloader and turns a scripted answer into an
 * address. A test starts a download to that address, turns the loop until the result or a cancel
 * has ended it, and then looks at the report and at what lies in the folder. Plain tests beside
 * these cover the size check as a function, refused addresses, memory use on a large file and the
 * removal of partial files.
 */
#include "LoopDrivers.h"
#include "LoopbackHttpServer.h"
#include "app/platform/fakes/FakeDownloader.h"
#include "app/platform/qt/QtDownloader.h"
#include "common/utils/Log.h"
#include "support/TestData.h"

#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <iostream>
#include <numeric>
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
    using DownloaderType = QtDownloader;
    // Declared before the downloader, so it is destroyed after it: a transfer still open at the
    // end of a test loses its downloader first and its server second.
    test::LoopbackHttpServer server;
    QtDownloader downloader{loop, DownloadLimits{.stallTimeout = kStallTimeout}};

    // The answer is set before the address is handed out, so a request to that address finds it.
    // Setting is by path, which is why tests that serve several answers give each a path of its
    // own.
    std::string serve(const std::string& path, Answer answer) {
        server.setAnswer(path, std::move(answer));
        return server.address(path);
    }
    // The same for a downloader of the test's own.
    std::string serveTo(QtDownloader&, const std::string& path, Answer answer) {
        // The downloader passed in plays no part here: a real one reaches the server over the
        // network, so one server does for both. The parameter keeps the signature equal to the
        // fake driver's, where it matters.
        return serve(path, std::move(answer));
    }
};

// Has no server. The answers are held by the fake downloader itself, keyed by the full address, so
// a test that makes its own downloader must go through serveTo with that object; serve would
// script the driver's downloader instead.
struct FakeDownloadDriver : test::FakeLoopDriver {
    using DownloaderType = FakeDownloader;
    FakeDownloader downloader{loop, DownloadLimits{.stallTimeout = kStallTimeout}};

    std::string serve(const std::string& path, Answer answer) { return serveTo(downloader, path, std::move(answer)); }
    std::string serveTo(FakeDownloader& target, const std::string& path, Answer answer) {
        const std::string address = "http://127.0.0.1:1" + path;
        target.setAnswer(address, std::move(answer));
        return address;
    }
};

// The driver type decides which downloader the tests run on. Members of this base depend on the
// template parameter, so the tests must reach them through `this->`.
template <typename Driver>
class DownloaderTest : public testing::Test {
protected:
    struct Outcome {
        bool ok = false;
        std::string message;
    };

    // Empty when the wait ended before the download reported anything, which is different from a
    // reported failure. Tests therefore assert that there is an outcome before they read it.
    std::optional<Outcome> download(const std::string& address, std::optional<std::int64_t> maxBytes = std::nullopt) {
        return downloadWith(driver.downloader, address, maxBytes);
    }

    std::optional<Outcome> downloadWith(Downloader& downloader, const std::string& address,
                                        std::optional<std::int64_t> maxBytes = std::nullopt) {
        // The finished callback fills this local by reference, and the loop below runs until it
        // holds a value. Nothing arrives unless the loop is turned, since the result is delivered
        // from there.
        std::optional<Outcome> outcome;
        Downloader::Events events;
        events.progress = [this](std::int64_t received, std::int64_t expected) {
            // Pairs are appended and not cleared between downloads, so a test that downloads twice
            // finds both runs here, the later one last.
            progress.emplace_back(received, expected);
        };
        events.finished = [&outcome](bool ok, const std::string& message) { outcome = Outcome{ok, message}; };
        downloader.start(address, destination(), events, maxBytes);
        driver.runUntilTrue([&outcome] { return outcome.has_value(); });
        return outcome;
    }

    std::filesystem::path destination() const { return folder.path() / "s1_JHN-003.ogg"; }

    // Lists the whole folder and not just the destination, so a partial file left under another
    // name fails a test too. The order is that of the directory iterator, which is unspecified;
    // sort the names before comparing more than one.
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
// Instantiates each TYPED_TEST once for each driver. A behaviour changed in one downloader has to
// be changed in the other, or one of the two runs fails.
TYPED_TEST_SUITE(DownloaderTest, Drivers);

TYPED_TEST(DownloaderTest, okAnswerArrivesInPlaceWithProgress) {
    const std::string body(300'000, 'a');
    // An older file under the destination's name, so the test also shows that a finished download
    // replaces what was there.
    this->folder.write("s1_JHN-003.ogg", "an older copy");
    const auto outcome = this->download(this->driver.serve("/audio/JHN-003.ogg", Answer{200, body, -1, false}));
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->ok) << outcome->message;
    EXPECT_EQ(test::readFile(this->destination()), body);
    // One name only: the older copy has been replaced and no partial file lies beside it.
    EXPECT_EQ(this->folderEntries(), std::vector<std::string>{"s1_JHN-003.ogg"});
    ASSERT_FALSE(this->progress.empty());
    EXPECT_EQ(this->progress.back(), (std::pair<std::int64_t, std::int64_t>{300'000, 300'000}));
    EXPECT_FALSE(this->driver.downloader.isRunning());
}

TYPED_TEST(DownloaderTest, failedAnswersLeaveNothingBehindAndAreReportedOnce) {
    // In an answer, the third value is how many bytes of the body are sent before the server
    // stops, with -1 for the whole body, and the fourth chooses between going silent (true) and
    // dropping the connection (false). So {200, 100'000 bytes, 1'000, true} sends 1,000 bytes and
    // then stalls. An empty body counts as a failure even with status 200.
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
        // Counted apart from the outcome, because a second report would merely overwrite the
        // outcome and go unnoticed.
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
    // The 200 ms is kStallTimeout written out in the message; change the two together.
    EXPECT_NE(outcome->message.find("sent nothing for 200 ms"), std::string::npos) << outcome->message;
}

// A server that drips a byte now and then never stalls: the deadline and the
// least rate end it, and what it sent goes.
TYPED_TEST(DownloaderTest, aServerThatDripsIsGivenUpByTheDeadlineOrTheLeastRate) {
    using namespace std::chrono_literals;
    // Each case leaves one limit within reach. A byte every 50 ms is about 20 bytes a second: the
    // 200 ms stall timeout does not run out, and the 1,000 bytes would take some 50 seconds. In
    // the first case the 600 ms deadline comes long before the one-hour rate window ends; in the
    // second, 20 is below the least rate of 100 after a 300 ms window, with the deadline an hour
    // away.
    const struct {
        const char* name;
        DownloadLimits limits;
        const char* why;
    } cases[] = {
        {"deadline",
         {.stallTimeout = 200ms, .deadline = 600ms, .minimumBytesPerSecond = 1, .rateWindow = 1h},
         "deadline of 600 ms"},
        {"least rate",
         {.stallTimeout = 200ms, .deadline = 1h, .minimumBytesPerSecond = 100, .rateWindow = 300ms},
         "less than the least rate of 100 bytes a second"},
    };
    for (const auto& [name, limits, why] : cases) {
        SCOPED_TRACE(name);
        // Limits are given at construction, so each case needs a downloader of its own on the
        // driver's loop.
        typename TypeParam::DownloaderType downloader{this->driver.loop, limits};
        const auto outcome = this->downloadWith(
            downloader,
            this->driver.serveTo(downloader, std::string("/drip-") + std::to_string(limits.deadline.count()),
                                 Answer{.body = std::string(1'000, 'd'), .dripEvery = 50ms}));
        ASSERT_TRUE(outcome);
        EXPECT_FALSE(outcome->ok);
        EXPECT_NE(outcome->message.find(why), std::string::npos) << outcome->message;
        EXPECT_TRUE(this->folderEntries().empty());
        EXPECT_FALSE(downloader.isRunning());
    }
}

// A file the server declares beyond the size the edition gives is refused
// before it comes; within that size it comes.
TYPED_TEST(DownloaderTest, aFileDeclaredBeyondTheEditionsSizeIsRefused) {
    // 5,000 declared bytes against a maximum of 4,096 is refused; the 4,000 below pass.
    const auto refused = this->download(this->driver.serve("/large", Answer{.body = std::string(5'000, 'a')}), 4'096);
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->ok);
    EXPECT_NE(refused->message.find("larger than the 4096 bytes"), std::string::npos) << refused->message;
    EXPECT_TRUE(this->folderEntries().empty());

    const auto within = this->download(this->driver.serve("/within", Answer{.body = std::string(4'000, 'a')}), 4'096);
    ASSERT_TRUE(within);
    EXPECT_TRUE(within->ok) << within->message;
}

TEST(DownloadExcessTest, bytesBeyondTheDeclaredLengthOrTheEditionsSizeAreRefused) {
    // A declared length of -1 means the server gave none, and no maxBytes means the edition gives
    // no size. The first row is refused with nothing received, on the declared length alone. In
    // the second both bounds are passed and the edition's size is the one named. Reaching a bound
    // exactly is allowed: 3,000 of 3,000 passes, 3,001 does not.
    const struct {
        std::int64_t received;
        std::int64_t declared;
        std::optional<std::int64_t> maxBytes;
        const char* why; // "" when nothing is refused
    } cases[] = {
        {0, 5'000, 4'096, "larger than the 4096 bytes the edition gives"},
        {5'000, 3'000, 4'096, "larger than the 4096 bytes the edition gives"},
        {4'096, 4'096, 4'096, ""},
        {3'001, 3'000, std::nullopt, "more than the 3000 bytes it declared"},
        {3'000, 3'000, std::nullopt, ""},
        {9'000, -1, std::nullopt, ""},
        {9'000, -1, 8'192, "larger than the 8192 bytes"},
    };
    for (const auto& [received, declared, maxBytes, why] : cases) {
        SCOPED_TRACE(std::to_string(received) + " of " + std::to_string(declared));
        const std::optional<std::string> excess = excessOf(received, declared, maxBytes);
        if (std::string(why).empty()) {
            EXPECT_EQ(excess, std::nullopt);
        } else {
            ASSERT_TRUE(excess);
            EXPECT_NE(excess->find(why), std::string::npos) << *excess;
        }
    }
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
            // Cancels from inside the downloader's own callback, so the downloader must cope with
            // its transfer ending before the progress call returns.
            downloader.cancel();
        }
    };
    events.finished = [&told](bool, const std::string&) { told = true; };
    downloader.start(this->driver.serve("/file", Answer{200, std::string(20'000, 'c'), -1, false}),
                     this->destination(), events);
    // A cancelled download sends no finished event, so the wait is on isRunning. The further 300
    // ms give a late report or a late move into place the time to show.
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
    // Both the content and the folder listing are checked: the failed download may neither touch
    // the older file nor leave one of its own next to it.
    EXPECT_EQ(test::readFile(this->destination()), "an older copy");
    EXPECT_EQ(this->folderEntries(), std::vector<std::string>{"s1_JHN-003.ogg"});
}

TYPED_TEST(DownloaderTest, cancelledDownloadReportsNothingAndLeavesNothing) {
    bool told = false;
    Downloader::Events events;
    events.finished = [&told](bool, const std::string&) { told = true; };
    this->driver.downloader.start(this->driver.serve("/file", Answer{200, std::string(50'000, 'c'), -1, false}),
                                  this->destination(), events);
    // Cancelled before the loop has been turned, so the cancel comes at the earliest point, where
    // the test above takes the latest.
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
        // The progress callback is left empty, which a downloader has to accept. The refusal comes
        // through finished, as other failures do, not as an exception or a return value.
        downloader.start(address, folder.path() / "file", {nullptr, [&ok](bool done, const std::string&) { ok = done; }});
        ASSERT_TRUE(driver.runUntilTrue([&ok] { return ok.has_value(); }));
        EXPECT_FALSE(*ok);
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "file"));
    }
}

// Kilobytes of the process's memory from /proc/self/status: "VmRSS" now,
// "VmHWM" the peak since the last reset; -1 when not known.
long memoryKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field + ":")) {
            // Skips the name and its colon; stol then passes over the blanks and stops at the
            // unit, so "VmRSS:   5120 kB" gives 5120.
            return std::stol(line.substr(field.size() + 1));
        }
    }
    return -1;
}

// The peak from here on is the peak of what follows.
bool resetPeakMemory() {
    // Linux resets the peak resident size (VmHWM) of a process when 5 is written to this file.
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    // Closed before the state is read, because the write is buffered and a refusal by the kernel
    // shows only once it is flushed.
    clear.close();
    return clear.good();
}

// The loopback server on a thread of its own, so that it sends at the
// network's pace however busy the test's loop is.
class ServerThread final : public QThread {
public:
    // Starting here is possible because the promise and its future are initialised before the
    // constructor's body runs, and the class is final, so no derived part is still to be built
    // when run() begins.
    explicit ServerThread(std::int64_t size) : mSize(size) { start(); }
    ~ServerThread() override {
        quit();
        wait();
    }
    // Blocks until run() has set the address. The shared future lets it be called more than once.
    std::string address() { return mAddress.get(); }

protected:
    void run() override {
        // Made inside run() so that the server is created, used and destroyed on this thread. The
        // address is published only after the answer is set, so a client cannot ask too early.
        test::LoopbackHttpServer server;
        server.setGeneratedAnswer("/large.mp3", mSize);
        mAddressPromise.set_value(server.address("/large.mp3"));
        exec();
    }

private:
    std::int64_t mSize;
    std::promise<std::string> mAddressPromise;
    // Must stay below the promise: members are initialised in the order of declaration, and this
    // one takes its future from it.
    std::shared_future<std::string> mAddress = mAddressPromise.get_future().share();
};

// However large the file, the downloader holds little of it: the body goes
// to the disk as it arrives, and the network waits while it does.
TEST(QtDownloaderTest, aLargeFileIsWrittenAsItArrivesInLittleMemory) {
    // The file is twice the growth allowed, so a downloader that kept the whole body in memory
    // would go past the bound: 200 MB against 100 MB.
    constexpr std::int64_t kSize = 200LL * 1024 * 1024;
    constexpr long kAllowedKb = 100L * 1024;
    test::QtLoopDriver driver;
    ServerThread server(kSize);
    QtDownloader downloader(driver.loop);
    test::TemporaryFolder folder;
    log::Capture capture;

    // Read before the peak is reset and the download starts. The 2 MB of otherWork are allocated
    // afterwards and so count towards the growth.
    const long before = memoryKb("VmRSS");
    ASSERT_TRUE(resetPeakMemory());
    long sampledPeak = before;
    std::optional<bool> ok;
    Downloader::Events events;
    // A main loop busy with other work (pages, audio) takes each piece late,
    // while the network goes on at its own pace.
    const std::vector<unsigned char> otherWork(2 * 1024 * 1024, 1);
    // Summed up and checked at the end, so that the compiler cannot drop the work as having no
    // effect.
    unsigned long workDone = 0;
    events.progress = [&](std::int64_t, std::int64_t) {
        workDone += static_cast<unsigned long>(std::accumulate(otherWork.begin(), otherWork.end(), 0UL));
        sampledPeak = std::max(sampledPeak, memoryKb("VmRSS"));
    };
    events.finished = [&ok](bool done, const std::string&) { ok = done; };
    downloader.start(server.address(), folder.path() / "large.mp3", events);
    ASSERT_TRUE(test::runUntil([&ok] { return ok.has_value(); }, std::chrono::minutes(5)));
    // The larger of the kernel's peak and the samples taken at each progress call.
    const long peak = std::max(memoryKb("VmHWM"), sampledPeak);

    EXPECT_TRUE(*ok);
    EXPECT_GT(workDone, 0UL);
    EXPECT_EQ(std::filesystem::file_size(folder.path() / "large.mp3"), static_cast<std::uintmax_t>(kSize));
    std::cout << "memory before " << before / 1024 << " MB, peak while downloading " << peak / 1024 << " MB\n";
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed blocks in quarantine, so the resident
    // size there tells nothing of what the downloader holds.
    static_cast<void>(kAllowedKb);
#else
    EXPECT_LT(peak - before, kAllowedKb) << "memory grew from " << before << " kB to " << peak << " kB";
#endif
    std::filesystem::remove(folder.path() / "large.mp3");
}

TEST(PartialDownloadsTest, onlyPartialFilesAreRemoved) {
    test::TemporaryFolder folder;
    folder.write("a1_JHN-003.ogg", "a whole file");
    folder.write(partialDownloadPath("a1_JHN-004.ogg").string(), "half a file");
    folder.write(partialDownloadPath("a1_JHN-005.ogg").string(), "");
    // A folder whose name looks like a partial file: it must stay, and is not counted in the 2
    // below. The empty partial file is counted.
    std::filesystem::create_directory(partialDownloadPath(folder.path() / "a folder"));
    EXPECT_EQ(removePartialDownloads(folder.path()), 2);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        left.push_back(entry.path().filename().string());
    }
    // The directory iterator gives no fixed order. Sorted, "a folder" comes before "a1_" because a
    // space sorts before a digit.
    std::ranges::sort(left);
    EXPECT_EQ(left, (std::vector<std::string>{"a folder.vellumry-partial", "a1_JHN-003.ogg"}));
    // A folder that does not exist counts as nothing to remove, not as an error.
    EXPECT_EQ(removePartialDownloads(folder.path() / "missing"), 0);
}

} // namespace
} // namespace vellumry::platform
