#include "platform/common/AICFileManagerIOS.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/Log.h"
#include "support/TestAppModel.h"
#include "support/TestData.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using vellumry::test::dataPath;
using vellumry::test::readFile;
using vellumry::test::TemporaryFolder;

namespace {

const std::string kAssets = dataPath("common/assets").string();

AICFileManagerIOS assetsManager() {
    AICFileManagerIOS manager;
    manager.setAssetsPath(kAssets);
    return manager;
}

std::vector<std::string> judeLines() {
    return ALCStringUtils::splitByNewLine(readFile(dataPath("common/assets/jude.sfm")));
}

} // namespace

TEST(AICFileManagerIOS, assetsReadAsLines_plainGzipAndConcatenatedGzip) {
    const AICFileManagerIOS manager = assetsManager();
    const std::vector<std::string> expected = judeLines();
    ASSERT_EQ(expected.size(), 12U);
    EXPECT_EQ(expected[2], "\\h Jude ");

    EXPECT_EQ(manager.loadAssetsFileToStringList(kAssets + "/jude.sfm"), expected);
    EXPECT_EQ(manager.loadStringsFromCompressedFile("jude.sfm.gz"), expected);
    EXPECT_EQ(manager.loadStringsFromCompressedFile("jude-two-members.sfm.gz"), expected);
    EXPECT_EQ(manager.loadStringListFromCompressedFile(kAssets + "/jude-two-members.sfm.gz"), expected);
    EXPECT_EQ(manager.loadStringFromCompressedFile("jude.sfm.gz"), readFile(dataPath("common/assets/jude.sfm")));
}

TEST(AICFileManagerIOS, plainReaders_endEveryLineWithLineFeed) {
    const TemporaryFolder folder;
    folder.write("lines.txt", "one\r\ntwo\rthree\n\nfive");
    folder.write("bom.txt", "\xEF\xBB\xBFtext\n");
    folder.write("bad.txt", "a\xFF" "b");
    folder.write("empty.txt", "");
    AICFileManagerIOS manager;
    manager.setAssetsPath(folder.path().string());

    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::string builder;
    };
    const Case cases[] = {
        {"lines.txt", {"one", "two", "three", "", "five"}, "one\ntwo\nthree\n\nfive\n"},
        {"bom.txt", {"\xEF\xBB\xBFtext"}, "\xEF\xBB\xBFtext\n"},
        {"bad.txt", {"a\xEF\xBF\xBD" "b"}, "a\xEF\xBF\xBD" "b\n"},
        {"empty.txt", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (folder.path() / c.name).string();
        EXPECT_EQ(manager.loadAssetsFileToStringList(path), c.lines);
        EXPECT_EQ(manager.loadAssetsFileToStringBuilder(c.name), c.builder);
        EXPECT_EQ(manager.getTextFromAssetsFile(c.name), c.builder);
        EXPECT_EQ(ALCFileManagerCommon::loadExternalFileToStringList(path), c.lines);
        EXPECT_EQ(ALCFileManagerCommon::loadExternalFileToStringBuilder(path), c.builder);
    }
}

TEST(AICFileManagerIOS, missingOrUnreadableFiles_readAsNothing) {
    const AICFileManagerIOS manager = assetsManager();
    vellumry::log::Capture capture;

    EXPECT_EQ(manager.loadAssetsFileToStringBuilder("missing.txt"), std::nullopt);
    EXPECT_EQ(manager.loadAssetsFileToStringList(kAssets + "/missing.txt"), std::nullopt);
    EXPECT_EQ(manager.getTextFromAssetsFile("  "), std::nullopt);
    EXPECT_TRUE(capture.lines().empty()) << "plain readers report a missing file by their result alone";
    // Something there that is no file to read is named at once.
    EXPECT_EQ(manager.loadAssetsFileToStringBuilder("illustrations"), std::nullopt) << "a folder is no file";
    EXPECT_TRUE(capture.contains("Error on load of file: " + kAssets + "/illustrations: a folder, not a file"));

    EXPECT_EQ(manager.loadStringsFromCompressedFile("missing.gz"), std::nullopt);
    EXPECT_TRUE(capture.contains("Error on load of assets: missing.gz"));
    EXPECT_EQ(manager.loadStringFromCompressedFile("jude.sfm"), std::nullopt) << "a plain file is no gzip data";
    EXPECT_EQ(capture.lines().size(), 3U);

    EXPECT_TRUE(ALCFileManagerCommon::loadExternalFileToStringList(kAssets + "/missing.txt").empty());
    EXPECT_TRUE(capture.contains("missing.txt: cannot be opened"));
}

TEST(AICFileManagerIOS, compressedReader_refusesDataThatIsNotWholeGzip) {
    const std::string whole = readFile(dataPath("common/assets/jude.sfm.gz"));
    struct Case {
        const char* name;
        std::string bytes;
        bool read;
        bool leftOut = false; // bytes after the gzip data are said to be left out
    };
    const Case cases[] = {
        {"whole", whole, true},
        {"trailing zero bytes left out", whole + std::string(4, '\0'), true, true},
        {"cut short", whole.substr(0, whole.size() / 2), false},
        {"no data", "", false},
        {"plain text", "\\id JUD\n", false},
        {"damaged body", whole.substr(0, 12) + std::string(20, 'x') + whole.substr(32), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vellumry::log::Capture capture;
        std::istringstream input(c.bytes);
        const std::optional<std::string> text = ALCFileManagerCommon::loadStringFromInputStream(input);
        EXPECT_EQ(text.has_value(), c.read);
        EXPECT_EQ(capture.contains("Error on load of assets: "), !c.read);
        EXPECT_EQ(capture.contains("Warning: the compressed data: the file goes on for 4 bytes after the end of its "
                                   "gzip data, which are left out"),
                  c.leftOut);
    }
}

TEST(AICFileManagerIOS, assetNamesOutsideTheAssetsFolder_areRefusedWithALogLine) {
    const TemporaryFolder outside;
    outside.write("secret.txt", "SECRET");
    const AICFileManagerIOS manager = assetsManager();
    const std::string secret = (outside.path() / "secret.txt").string();
    const std::string escapes[] = {
        "../assets/jude.sfm",
        "illustrations/../../assets/jude.sfm",
        "..",
        "./jude.sfm",
        "illustrations//a.jpg",
        secret,
        kAssets + "/../assets/jude.sfm",
        kAssets + "-other/jude.sfm",
        kAssets,
    };
    for (const std::string& name : escapes) {
        SCOPED_TRACE(name);
        vellumry::log::Capture capture;
        EXPECT_EQ(manager.loadAssetsFileToStringBuilder(name), std::nullopt);
        EXPECT_EQ(manager.loadAssetsFileToStringList(name), std::nullopt);
        EXPECT_EQ(manager.loadStringFromCompressedFile(name), std::nullopt);
        EXPECT_EQ(manager.getFilenamesFromAssets(name), std::nullopt);
        EXPECT_EQ(capture.lines().size(), 4U);
        EXPECT_TRUE(capture.contains("Refused asset name outside the assets folder: " + name));
    }

    // Names inside the folder, also in a subfolder or as a full path, read.
    EXPECT_TRUE(manager.loadAssetsFileToStringBuilder("illustrations/a.jpg").has_value());
    EXPECT_TRUE(manager.loadAssetsFileToStringBuilder(kAssets + "/illustrations/a.jpg").has_value());

    AICFileManagerIOS unset;
    vellumry::log::Capture capture;
    EXPECT_EQ(unset.loadAssetsFileToStringBuilder("jude.sfm"), std::nullopt);
    EXPECT_EQ(capture.lines().size(), 1U) << "without an assets folder nothing is read";
}

TEST(AICFileManagerIOS, symbolicLinksOutOfTheAssetsFolder_areNotFollowed) {
    const TemporaryFolder folder;
    folder.write("assets/inside.txt", "inside");
    folder.write("outside/secret.txt", "SECRET");
    const std::filesystem::path assets = folder.path() / "assets";
    std::filesystem::create_symlink(folder.path() / "outside/secret.txt", assets / "secret.txt");
    std::filesystem::create_symlink(folder.path() / "outside", assets / "outside");
    std::filesystem::create_symlink(assets / "inside.txt", assets / "alias.txt");
    AICFileManagerIOS manager;
    manager.setAssetsPath(assets.string());

    for (const std::string& name :
         {std::string("secret.txt"), std::string("outside/secret.txt"), (assets / "secret.txt").string()}) {
        SCOPED_TRACE(name);
        vellumry::log::Capture capture;
        EXPECT_EQ(manager.loadAssetsFileToStringBuilder(name), std::nullopt);
        EXPECT_TRUE(capture.contains("Refused asset name outside the assets folder: " + name));
    }
    EXPECT_EQ(manager.getFilenamesFromAssets("outside"), std::nullopt);
    EXPECT_EQ(manager.loadAssetsFileToStringBuilder("alias.txt"), "inside\n");
}

TEST(AICFileManagerIOS, filenamesFromAssets_listOnlyPlainFiles) {
    const AICFileManagerIOS manager = assetsManager();
    std::optional<std::vector<std::string>> names = manager.getFilenamesFromAssets("illustrations");
    ASSERT_TRUE(names.has_value());
    std::sort(names->begin(), names->end());
    EXPECT_EQ(*names, (std::vector<std::string>{"a.jpg", "b.png"}));
    EXPECT_EQ(manager.getFilenamesFromAssets("folders-only"), std::vector<std::string>{});
    EXPECT_EQ(manager.getFilenamesFromAssets("no-such-folder"), std::nullopt);

    const TemporaryFolder folder;
    std::filesystem::create_directory(folder.path() / "empty");
    AICFileManagerIOS other;
    other.setAssetsPath(folder.path().string());
    EXPECT_EQ(other.getFilenamesFromAssets("empty"), std::nullopt);
}

TEST(AICFileManagerIOS, saveToExternalFile_replacesWholeOrLeavesTheOldFile) {
    const TemporaryFolder folder;
    const AICFileManagerIOS manager;
    const std::filesystem::path path = folder.path() / "history.xml";

    EXPECT_TRUE(manager.saveToExternalFile(path.string(), "first"));
    EXPECT_EQ(readFile(path), "first");
    EXPECT_TRUE(manager.saveToExternalFile(path.string(), "<a>\xC3\xA9</a>"));
    EXPECT_EQ(readFile(path), "<a>\xC3\xA9</a>");

    vellumry::log::Capture capture;
    const std::filesystem::path missingFolder = folder.path() / "nowhere" / "file.xml";
    EXPECT_FALSE(manager.saveToExternalFile(missingFolder.string(), "x"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "nowhere"));

    // A file whose name leaves no room for the temporary name beside it:
    // the write fails before the old contents are touched.
    const std::filesystem::path longName = folder.path() / std::string(250, 'n');
    folder.write(longName.filename().string(), "old contents");
    EXPECT_FALSE(manager.saveToExternalFile(longName.string(), "new contents"));
    EXPECT_EQ(readFile(longName), "old contents");

    // A folder in the way cannot be replaced by a file.
    std::filesystem::create_directory(folder.path() / "taken");
    EXPECT_FALSE(manager.saveToExternalFile((folder.path() / "taken").string(), "x"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "taken"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 3)
        << "no temporary file is left behind";
    EXPECT_EQ(capture.lines().size(), 3U);
    EXPECT_TRUE(capture.contains("Error on save of file: "));
}

TEST(AICFileManagerIOS, loadAbout_fillsAnEnabledAboutBoxFromItsFile) {
    vellumry::test::TestAppDefinition app;
    app.setAppName("Jude Reader");
    AICFileManagerIOS manager = assetsManager();
    manager.setAppDefinition(&app);

    app.getAbout().setFilename("about.txt");
    manager.loadAbout();
    EXPECT_EQ(app.getAbout().getText(), "About %app-name%\nVersion %version-name% \xE2\x80\x94 100% free, 50% off\n");
    EXPECT_EQ(app.getAboutText(), "About Jude Reader\nVersion 1.0 \xE2\x80\x94 100% free, 50% off\n");

    app.getAbout().setFilename("missing.txt");
    manager.loadAbout();
    EXPECT_EQ(app.getAbout().getText(), "");

    app.getAbout().setText("kept");
    app.getAbout().setEnabled(false);
    app.getAbout().setFilename("about.txt");
    manager.loadAbout();
    EXPECT_EQ(app.getAbout().getText(), "kept");
}

TEST(AICFileManagerIOS, inputStreamFromText_readsTheTextBack) {
    const std::unique_ptr<std::istream> input = AICFileManagerIOS::getInputStreamFromStringBuilder("a\nb");
    ASSERT_NE(input, nullptr);
    std::string text((std::istreambuf_iterator<char>(*input)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "a\nb");
}
