#include "support/SmallFileSystem.h"

#include <sys/mount.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace vellumry::test {

namespace {
constexpr const char* kFillerName = ".filler";
} // namespace

SmallFileSystem::SmallFileSystem(std::size_t bytes) {
    std::string folder = (std::filesystem::temp_directory_path() / "vellumry-small-fs-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        mUnavailable = std::string("no temporary folder to mount on: ") + std::strerror(errno);
        return;
    }
    mPath = folder;
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (::mount("tmpfs", mPath.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        mUnavailable = std::string("a small tmpfs cannot be mounted here (") + std::strerror(errno) +
                       "); mounting needs root, as in CI";
        return;
    }
    mMounted = true;
}

SmallFileSystem::~SmallFileSystem() {
    if (mMounted) {
        ::umount2(mPath.c_str(), MNT_DETACH);
    }
    if (!mPath.empty()) {
        std::error_code error;
        std::filesystem::remove_all(mPath, error);
    }
}

bool SmallFileSystem::fill() {
    std::ofstream filler(mPath / kFillerName, std::ios::binary | std::ios::app);
    const std::vector<char> block(4096, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
    }
    filler.clear();
    // The last part of a block.
    while (filler.put('x')) {
    }
    filler.close();
    std::ofstream probe(mPath / ".probe", std::ios::binary);
    probe << 'x';
    probe.close();
    const bool full = !probe;
    std::error_code error;
    std::filesystem::remove(mPath / ".probe", error);
    return full;
}

void SmallFileSystem::unfill() {
    std::error_code error;
    std::filesystem::remove(mPath / kFillerName, error);
}

bool SmallFileSystem::setReadOnly(bool readOnly) {
    unsigned long flags = MS_REMOUNT;
    if (readOnly) {
        flags |= MS_RDONLY;
    }
    return ::mount("tmpfs", mPath.c_str(), "tmpfs", flags, nullptr) == 0;
}

} // namespace vellumry::test
