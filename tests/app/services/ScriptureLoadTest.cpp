/*
 * Checks what loading the library reports for a whole edition, for damaged ones and for one that
 * lacks a book. The fixture copies the sample edition into a temporary folder; a test damages that
 * copy, builds a fake platform and a context over it, and then calls loadLibrary(). The damage has
 * to be done before that call, which is where the files are read. The Result carries the outcome,
 * with the file at fault and a reason when loading fails.
 */
#include "app/platform/fakes/FakeFontRegistry.h"
#include "app/platform/fakes/FakeMainLoop.h"
#include "app/platform/MemorySettingsStore.h"
#include "app/platform/Reachability.h"
#include "FakePlatform.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSFactoryCommon.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace vellumry::services::testing {
namespace {

namespace fs = std::filesystem;

// A copy of the sample edition in a folder of its own, to be damaged.
class ScriptureLoadTest : public ::testing::Test {
protected:
    // Runs in the constructor's body, when the temporary folder declared further down already
    // exists. The recursive option brings the subfolders along.
    ScriptureLoadTest() { fs::copy(VELLUMRY_SAMPLE_ASSETS, assets(), fs::copy_options::recursive); }

    fs::path assets() const { return temporary.path() / "assets"; }
    std::string configText() const { return test::readFile(assets() / "Config.xml"); }
    // The path is relative to the temporary folder and has to name the same file as assets() /
    // "Config.xml", or configText() would read a different one.
    void writeConfig(const std::string& text) const { temporary.write("assets/Config.xml", text); }

    platform::FakeMainLoop loop;
    platform::MemorySettingsStore prefs{loop};
    platform::FakeFontRegistry fonts;
    platform::FakeReachability reachability;
    test::TemporaryFolder temporary;
};

// Changes the current folder for the length of a test.
class CurrentFolder {
public:
    // The old folder is stored before the change. The current folder belongs to the whole process,
    // so the destructor puts it back even when an ASSERT leaves the test early.
    explicit CurrentFolder(const fs::path& folder) : mPrevious(fs::current_path()) { fs::current_path(folder); }
    ~CurrentFolder() { fs::current_path(mPrevious); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    fs::path mPrevious;
};

TEST_F(ScriptureLoadTest, aRelativeAssetsFolder_loadsTheFirstBook) {
    // Declared before the platform and the context, so it is undone after both are gone and
    // "assets" means the same folder throughout their lives.
    const CurrentFolder inside(temporary.path());
    services::testing::FakePlatformAround contextPlatform{loop, prefs, fonts, reachability, "assets"};
    AppContext context{contextPlatform.platform()};
    Scripture& scripture = context.scripture();
    // Compares with current_path() and not with temporary.path(), since the system may report the
    // same folder under another name when a link lies on the way. The stored folder is absolute
    // and ends in a slash.
    EXPECT_EQ(scripture.assetsFolder(), (fs::current_path() / "assets").string() + "/");

    const Result loaded = scripture.loadLibrary();
    ASSERT_TRUE(loaded.isOk()) << loaded.describe();
    const ALSBook* first = ALSFactoryCommon::getBookToShowFirst(*scripture.loadedLibrary(), "");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isLoaded());
}

// Each damage leaves the object unloaded with a reason that names the file.
TEST_F(ScriptureLoadTest, anEditionThatGivesNoBook_failsNamingTheFile) {
    // Holds the books of both collections: a single readable file left behind would be enough for
    // the load to succeed.
    const std::string bookFiles[] = {"GEN",     "PSA",     "JHN",     "ROM",     "REV",    "GLO",
                                     "BSB-GEN", "BSB-JHN", "BSB-PSA", "BSB-REV", "BSB-ROM"};
    struct Case {
        const char* damage;
        std::function<void()> apply;
        const char* file;
        const char* reason;
    };
    // The lambdas run later, inside the loop, each on a fresh copy of the edition. The captured
    // bookFiles array lives as long as they do.
    const Case cases[] = {
        {"no Config.xml", [this] { fs::remove(assets() / "Config.xml"); }, "Config.xml", "the file is missing"},
        {"an empty Config.xml", [this] { writeConfig(""); }, "Config.xml", "the file is empty"},
        {"a Config.xml cut short", [this] { writeConfig(configText().substr(0, 900)); }, "Config.xml",
         "the file is damaged"},
        {"no book collection",
         [this] {
             // Cuts from the first opening tag to the end of the last closing one, so all
             // collections go at once. With the first tag at 100 and the last "</books>" at 500,
             // last is 508 and 408 characters are erased.
             std::string text = configText();
             const std::size_t first = text.find("<books ");
             const std::size_t last = text.rfind("</books>") + std::string_view("</books>").size();
             writeConfig(text.erase(first, last - first));
         },
         "Config.xml", "no book collection"},
        {"no book file that can be read",
         [this, &bookFiles] {
             // After this loop GEN.usfm is written back with the two bytes that mark gzip data and
             // plain text behind them. That makes it the one book file present, and the one the
             // failure has to name.
             for (const std::string& book : bookFiles) {
                 fs::remove(assets() / (book + ".usfm"));
             }
             // One that is there but does not inflate.
             temporary.write("assets/GEN.usfm", "\x1f\x8b not gzip after all");
         },
         "GEN.usfm", "no book can be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        // Clears away the damage of the case before. The copy needs an empty place too, because
        // without an overwrite option fs::copy throws on a file that is already there.
        fs::remove_all(assets());
        fs::copy(VELLUMRY_SAMPLE_ASSETS, assets(), fs::copy_options::recursive);
        c.apply();

        services::testing::FakePlatformAround contextPlatform{loop, prefs, fonts, reachability, assets()};

        AppContext context{contextPlatform.platform()};
        const Result loaded = context.scripture().loadLibrary();
        EXPECT_TRUE(loaded.isFailed());
        // The Result holds the path joined to the assets folder, not the bare file name.
        EXPECT_EQ(loaded.file, (assets() / c.file).string());
        EXPECT_NE(loaded.message.find(c.reason), std::string::npos) << loaded.describe();
        EXPECT_FALSE(context.scripture().libraryLoaded());
    }
}

TEST_F(ScriptureLoadTest, oneBookThatReads_isEnough) {
    // Takes away one book and leaves the others, so a missing book by itself does not make the
    // load fail.
    fs::remove(assets() / "GEN.usfm");
    services::testing::FakePlatformAround contextPlatform{loop, prefs, fonts, reachability, assets()};
    AppContext context{contextPlatform.platform()};
    const Result loaded = context.scripture().loadLibrary();
    EXPECT_TRUE(loaded.isOk()) << loaded.describe();
}

} // namespace
} // namespace vellumry::services::testing
