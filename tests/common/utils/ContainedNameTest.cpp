#include "common/utils/ContainedName.h"

#include "support/TestData.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace vellumry {
namespace {

TEST(ContainedName, onlyNamesThatStayInsideTheirFolderAreAccepted) {
    struct Case {
        std::string name;
        bool relative; // isContainedName
        bool file;     // isContainedFileName
    };
    const Case cases[] = {
        {"JHN-003.ogg", true, true},
        {"illustrations/a.jpg", true, false},
        {"OEBPS/Text/c1.xhtml", true, false},
        {"[Content_Types].xml", true, true},
        {"..hidden", true, true},
        {"a..b.mp3", true, true},
        {"my clip.mp3", true, true},
        {"\xc3\xa9t\xc3\xa9.txt", true, true}, // UTF-8 is not a control character
        {"", false, false},
        {".", false, false},
        {"..", false, false},
        {"./a.jpg", false, false},
        {"a/./b", false, false},
        {"../secret", false, false},
        {"a/../../secret", false, false},
        {"a/..", false, false},
        {"a//b", false, false},
        {"a/", false, false},
        {"/etc/passwd", false, false},
        {"a\\..\\b", false, false},
        {"a\\b", false, false},
        {std::string("a\0b", 3), false, false},
        {"line\nbreak", false, false},
        {"tab\tname", false, false},
        {"delete\x7f", false, false},
    };
    const fs::path folder = "/data/Audio";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isContainedName(c.name), c.relative);
        EXPECT_EQ(isContainedFileName(c.name), c.file);
        EXPECT_EQ(containedPath(folder, c.name).has_value(), c.relative);
        EXPECT_EQ(containedFilePath(folder, c.name).has_value(), c.file);
    }
    EXPECT_EQ(containedPath(folder, "illustrations/a.jpg"), folder / "illustrations/a.jpg");
    EXPECT_EQ(containedFilePath(folder, "a.jpg"), folder / "a.jpg");
}

TEST(ContainedName, symbolicLinksLeadingOutOfTheFolderAreNotFollowed) {
    const test::TemporaryFolder temporary;
    const fs::path assets = temporary.path() / "assets";
    temporary.write("assets/inside.txt", "in");
    temporary.write("assets/sub/deep.txt", "deep");
    temporary.write("outside/secret.txt", "SECRET");
    fs::create_symlink(temporary.path() / "outside/secret.txt", assets / "file-link.txt");
    fs::create_symlink(temporary.path() / "outside", assets / "folder-link");
    fs::create_symlink("../outside/secret.txt", assets / "relative-link.txt");
    fs::create_symlink(assets / "inside.txt", assets / "inner-link.txt");
    fs::create_symlink("sub", assets / "inner-folder-link");
    fs::create_symlink(temporary.path() / "outside/missing.txt", assets / "dangling-link.txt");
    fs::create_symlink(temporary.path() / "outside/missing", assets / "dangling-folder-link");
    // The folder itself reached through a link still holds its own files.
    fs::create_symlink(assets, temporary.path() / "assets-link");

    const struct {
        fs::path folder;
        const char* name;
        bool accepted;
    } cases[] = {
        {assets, "inside.txt", true},
        {assets, "sub/deep.txt", true},
        {assets, "not-there-yet.txt", true},
        {assets, "inner-link.txt", true},
        {assets, "inner-folder-link/deep.txt", true},
        {assets, "file-link.txt", false},
        {assets, "folder-link/secret.txt", false},
        {assets, "relative-link.txt", false},
        {assets, "dangling-link.txt", false},
        {assets, "dangling-folder-link/new.txt", false},
        {assets, "../outside/secret.txt", false},
        {temporary.path() / "assets-link", "inside.txt", true},
        {temporary.path() / "assets-link", "file-link.txt", false},
        {temporary.path() / "assets-link/", "sub/deep.txt", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.string() + " " + c.name);
        const std::optional<fs::path> path = resolvedContainedPath(c.folder, c.name);
        EXPECT_EQ(path.has_value(), c.accepted);
        if (path) {
            EXPECT_EQ(*path, c.folder / c.name);
        }
    }
}

} // namespace
} // namespace vellumry
