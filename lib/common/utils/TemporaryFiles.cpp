#include "common/utils/TemporaryFiles.h"

#include <cerrno>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <system_error>

namespace vellumry {

namespace {

// One list for the process: a stop signal ends all of it at once.
struct Held {
    std::mutex mutex;
    std::uint64_t lastId = 0;
    std::map<std::uint64_t, std::filesystem::path> paths;
};

// Never destroyed: a signal may come while the program ends.
Held& held() {
    static Held* const kHeld = new Held;
    return *kHeld;
}

} // namespace

void TemporaryFile::hold(const std::filesystem::path& path) {
    release();
    Held& list = held();
    const std::scoped_lock lock(list.mutex);
    mId = ++list.lastId;
    list.paths.emplace(mId, path);
}

void TemporaryFile::release() {
    if (mId == 0) {
        return;
    }
    Held& list = held();
    const std::scoped_lock lock(list.mutex);
    list.paths.erase(mId);
    mId = 0;
}

WorkFolder::WorkFolder(const std::filesystem::path& prefix) {
    std::string pattern = prefix.string() + "XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        mError = errno;
        return;
    }
    mPath = pattern;
    mHeld.hold(mPath);
}

WorkFolder::~WorkFolder() {
    if (made()) {
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
}

void removeTemporaryFiles() {
    Held& list = held();
    const std::scoped_lock lock(list.mutex);
    // The latest first: a file made inside a folder made before it.
    for (auto held = list.paths.rbegin(); held != list.paths.rend(); ++held) {
        std::error_code ignored;
        std::filesystem::remove_all(held->second, ignored);
    }
    list.paths.clear();
}

} // namespace vellumry
