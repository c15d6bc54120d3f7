#include "app/platform/Folders.h"
#include "common/utils/Log.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

namespace vellumry::platform {
namespace {

TEST(FoldersTest, supportFoldersAreMadeOnDemandInsideTheDataFolder) {
    test::TemporaryFolder root;
    const Folders folders(root.path() / "assets", root.path() / "data", root.path() / "config");
    const auto audio = folders.supportFolder("Audio");
    ASSERT_TRUE(audio);
    EXPECT_EQ(*audio, root.path() / "data/Audio");
    EXPECT_TRUE(std::filesystem::is_directory(*audio));
    EXPECT_EQ(folders.supportFolder("Audio"), audio) << "an existing folder is taken as it is";

    log::Capture capture;
    for (const char* name : {"", "..", "../Audio", "Audio/sub", "/tmp"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(folders.supportFolder(name));
    }
    root.write("data/History", "a file where the folder should be");
    EXPECT_FALSE(folders.supportFolder("History"));
    EXPECT_TRUE(capture.contains("Error on application Support Directory"));
}

TEST(FoldersTest, aRunThatOnlyReadsTheDataMakesNoSupportFolder) {
    test::TemporaryFolder root;
    Folders folders(root.path() / "assets", root.path() / "data", root.path() / "config");
    folders.setDataReadOnly("only a check");
    EXPECT_EQ(folders.supportFolder("Annotations"), root.path() / "data/Annotations");
    EXPECT_FALSE(std::filesystem::exists(root.path() / "data"));
}

} // namespace
} // namespace vellumry::platform
