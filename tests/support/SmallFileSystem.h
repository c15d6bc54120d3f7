#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace vellumry::test {

// A real file system of its own, small and mounted for the test (tmpfs in a
// new temporary folder), that can be filled to the last byte or made
// read-only, as a reader's full or read-only disk. Mounting needs root (CI
// runs as root); where it is refused, `unavailable()` says why. It is
// unmounted, and its folder removed, when this goes.
class SmallFileSystem {
public:
    explicit SmallFileSystem(std::size_t bytes);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    // Why no file system could be mounted; none once one is.
    const std::optional<std::string>& unavailable() const { return mUnavailable; }
    const std::filesystem::path& path() const { return mPath; }

    // Fills every byte left with a file of its own; answers whether a new
    // write now fails for want of space.
    bool fill();
    // Removes what `fill` wrote.
    void unfill();
    // Mounts it read-only, or writable again; answers whether that worked.
    bool setReadOnly(bool readOnly);

private:
    std::filesystem::path mPath;
    std::optional<std::string> mUnavailable;
    bool mMounted = false;
};

} // namespace vellumry::test
