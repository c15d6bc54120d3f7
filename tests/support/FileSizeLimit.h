#pragma once

#include <csignal>

#include <sys/resource.h>

namespace vellumry::test {

// Lets the process write no file beyond `bytes` while it lives, so that a
// write fails part-way as on a full disk (the signal such a write raises is
// ignored: the write only reports the failure).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        mOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &mOldLimit);
        rlimit limit = mOldLimit;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &mOldLimit);
        std::signal(SIGXFSZ, mOldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit mOldLimit{};
    void (*mOldHandler)(int) = nullptr;
};

} // namespace vellumry::test
