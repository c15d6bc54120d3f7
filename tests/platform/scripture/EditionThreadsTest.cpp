// The core used from several threads at once, as the application does: two
// threads load different books of one library and write their pages while a
// third reads the configuration. Run under ThreadSanitizer by the tsan preset.
#include "platform/scripture/Edition.h"

#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/config/color/ALCColorDefs.h"
#include "common/config/style/ALCStyles.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "support/EditionPages.h"

namespace {

const std::filesystem::path kSample = VELLUMRY_SAMPLE_ASSETS;

using Pages = vellumry::test::ChapterPages;

std::unique_ptr<vellumry::Edition> openSample() {
    vellumry::Expected<std::unique_ptr<vellumry::Edition>> opened = vellumry::Edition::open(kSample);
    if (!opened) {
        ADD_FAILURE() << opened.error().describe();
        return nullptr;
    }
    return std::move(opened).value();
}

// Loads the book and writes the page of each of its chapters with a writer
// of its own.
Pages loadAndWrite(vellumry::Edition& edition, const std::string& bookId) {
    return vellumry::test::loadAndWriteBook(edition, bookId).pages;
}

// What the screens ask of the configuration while pages are written.
std::size_t readConfiguration(const ALSAppLibrary& library) {
    const ALSConfig& config = library.getConfig();
    std::size_t found = 0;
    for (const char* name : {"p", "P", "body", "q1", "no-such-style"}) {
        found += config.getStyles().getStyle(name) != nullptr ? 1U : 0U;
    }
    for (const char* name : {"TextColor", "textcolor", "BackgroundColor"}) {
        found += config.getColorDefs().getFromName(name) != nullptr ? 1U : 0U;
    }
    found += library.getString("Chapter_Introduction_Title").empty() ? 0U : 1U;
    return found;
}

} // namespace

TEST(EditionThreads, twoBooksWrittenWhileTheConfigurationIsRead_giveThePagesOfOneThread) {
    // The pages one thread writes alone, from an edition of its own.
    const std::unique_ptr<vellumry::Edition> alone = openSample();
    ASSERT_NE(alone, nullptr);
    const Pages john = loadAndWrite(*alone, "JHN");
    const Pages romans = loadAndWrite(*alone, "ROM");
    const std::size_t expectedFound = readConfiguration(alone->getLibrary());
    ASSERT_FALSE(john.empty());
    ASSERT_FALSE(romans.empty());

    const std::unique_ptr<vellumry::Edition> shared = openSample();
    ASSERT_NE(shared, nullptr);
    std::atomic<bool> writing{true};
    std::atomic<std::size_t> readsThatDiffered{0};
    Pages johnInThread;
    Pages romansInThread;
    std::thread reader([&] {
        do {
            if (readConfiguration(shared->getLibrary()) != expectedFound) {
                ++readsThatDiffered;
            }
        } while (writing.load());
    });
    std::thread first([&] { johnInThread = loadAndWrite(*shared, "JHN"); });
    std::thread second([&] { romansInThread = loadAndWrite(*shared, "ROM"); });
    first.join();
    second.join();
    writing = false;
    reader.join();

    EXPECT_EQ(johnInThread, john);
    EXPECT_EQ(romansInThread, romans);
    EXPECT_EQ(readsThatDiffered.load(), 0U);
}
