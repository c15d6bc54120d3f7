#pragma once

#include <filesystem>

namespace vellumry::test {

// Makes a folder read-only for this thread while it lives, as for a reader
// who may not write there: its mode loses every write bit and, when the test
// runs as root, the thread gives up root's power to write past a mode
// (CAP_DAC_OVERRIDE), so that writes fail in the kernel as they would for the
// reader. Both come back when it goes.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // Whether a write into the folder fails now, tried with a real file.
    bool refusesWrites() const;

private:
    std::filesystem::path mFolder;
    std::filesystem::perms mMode;
    bool mOverrideDropped = false;
};

} // namespace vellumry::test
