/*
 * Checks by one table which names count as lying inside a folder, for containedPath, which takes
 * subfolders, and the stricter containedFile.
 */
#include "app/platform/ContainedPath.h"

#include <gtest/gtest.h>

namespace vellumry::platform {
namespace {

TEST(ContainedPathTest, namesStayInsideTheirFolder) {
    const std::filesystem::path folder = "/data/Audio";
    struct Case {
        std::string name;
        bool path;  // accepted by containedPath
        bool file;  // accepted by containedFile
    };
    // Two leading dots are fine within a longer name, but a/.. is refused even though it leads
    // back to the folder. The explicit length 3 keeps the zero byte in the last name.
    const Case cases[] = {
        {"JHN-003.ogg", true, true},
        {"illustrations/a.jpg", true, false},
        {"..hidden", true, true},
        {"", false, false},
        {".", true, false},
        {"..", false, false},
        {"../secret", false, false},
        {"a/../../secret", false, false},
        {"a/..", false, false},
        {"/etc/passwd", false, false},
        {"a\\..\\b", false, false},
        {std::string("a\0b", 3), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(containedPath(folder, c.name).has_value(), c.path);
        EXPECT_EQ(containedFile(folder, c.name).has_value(), c.file);
    }
    EXPECT_EQ(containedPath(folder, "illustrations/a.jpg"), folder / "illustrations/a.jpg");
}

} // namespace
} // namespace vellumry::platform
