#include "app/platform/EditionFolders.h"
#include "common/utils/ContainedName.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

namespace vellumry::platform {
namespace {

namespace fs = std::filesystem;

// The part of a folder name before its digest.
std::string readablePart(const std::string& name) {
    const std::size_t dash = name.rfind('-');
    return dash == std::string::npos ? name : name.substr(0, dash);
}

TEST(EditionFoldersTest, theNameIsAPlainFileNameWhateverTheEditionSays) {
    struct Case {
        AppIdentity identity;
        std::string readable;
    };
    const Case cases[] = {
        {{"org.example.web", "World English Bible"}, "org.example.web"},
        {{"", "World English Bible"}, "World_English_Bible"},
        {{"", "../../etc/passwd"}, "etc_passwd"},
        {{"..", ""}, "edition"},
        {{"/", "A"}, "edition"},
        {{"", "a\\b/c\nd\te\x01"
              "f\x7f"},
         "a_b_c_d_e_f"},
        {{"", "-rf ."}, "rf"},
        {{"", ".hidden"}, "hidden"},
        {{"", "Библия 2024"}, "2024"},
        {{"", "Библия"}, "edition"},
        {{"", ""}, "edition"},
        {{"", std::string(300, 'a')}, std::string(40, 'a')},
        {{"", std::string(39, 'a') + " b"}, std::string(39, 'a')},
    };
    const test::TemporaryFolder assets;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identity.packageName + "|" + c.identity.appName);
        const std::string name = editionFolderName(assets.path(), c.identity);
        EXPECT_EQ(readablePart(name), c.readable);
        EXPECT_TRUE(isContainedFileName(name)) << name;
        EXPECT_EQ(name.size(), c.readable.size() + 17) << name;
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-_"),
                  std::string::npos)
            << name;
    }
}

TEST(EditionFoldersTest, theSameEditionByAnyPathHasOneName_anotherEditionAnother) {
    const test::TemporaryFolder root;
    fs::create_directories(root.path() / "one/assets");
    fs::create_directories(root.path() / "two/assets");
    fs::create_directory_symlink(root.path() / "one/assets", root.path() / "link");
    const fs::path one = root.path() / "one/assets";
    const AppIdentity web{"org.example.web", "WEB"};
    const std::string name = editionFolderName(one, web);

    for (const fs::path& same :
         {one / "", root.path() / "one/../one/assets", root.path() / "link", fs::relative(one)}) {
        SCOPED_TRACE(same.string());
        EXPECT_EQ(editionFolderName(same, web), name);
    }
    struct Other {
        const char* label;
        fs::path folder;
        AppIdentity identity;
    };
    const Other others[] = {
        {"another folder, the same package", root.path() / "two/assets", web},
        {"another package, the same folder", one, {"org.example.bsb", "WEB"}},
        // Both read "org.example.web"; their editions still differ.
        {"a name that reads alike", one, {"org.example.web ", "WEB"}},
    };
    for (const Other& other : others) {
        SCOPED_TRACE(other.label);
        EXPECT_NE(editionFolderName(other.folder, other.identity), name);
    }
    // The package names the edition; its app name may change with a release.
    EXPECT_EQ(editionFolderName(one, {"org.example.web", "World English Bible"}), name);
}

TEST(EditionFoldersTest, editionFolders_areNamedFromTheAppDefinitionUnderEachRoot) {
    const test::TemporaryFolder root;
    struct Case {
        const char* label;
        fs::path assets;
        std::string readable;
    };
    const Case cases[] = {
        {"the sample's app name", VELLUMRY_SAMPLE_ASSETS, "World_English_Bible"},
        {"a package", test::dataPath("editions/varied"), "org.example.varied"},
        {"no app definition", root.path(), "edition"},
        {"an app definition that is not a file", root.path() / "fifo", "edition"},
    };
    fs::create_directories(root.path() / "fifo");
    ASSERT_EQ(mkfifo((root.path() / "fifo/Config.xml").c_str(), 0600), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const Folders folders = editionFolders(c.assets, root.path() / "data", root.path() / "config");
        EXPECT_EQ(folders.assets(), c.assets);
        const std::string name = folders.data().filename().string();
        EXPECT_EQ(readablePart(name), c.readable);
        EXPECT_EQ(folders.data(), root.path() / "data/editions" / name);
        EXPECT_EQ(folders.config(), root.path() / "config/editions" / name);
        EXPECT_EQ(folders.settingsFile(), root.path() / "config/editions" / name / "settings.json");
    }
}

} // namespace
} // namespace vellumry::platform
