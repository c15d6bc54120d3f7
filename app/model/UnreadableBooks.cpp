#include "app/model/UnreadableBooks.h"

#include <sys/stat.h>

#include <system_error>
#include <utility>

namespace vellumry::model {

UnreadableBooks::FilesState UnreadableBooks::stateOf(const std::vector<std::string>& paths) {
    FilesState states;
    states.reserve(paths.size());
    for (const std::string& path : paths) {
        FileState state{.path = path};
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(path, error);
        if (!error) {
            state.type = status.type();
        }
        if (state.type == std::filesystem::file_type::regular) {
            state.size = std::filesystem::file_size(path, error);
            if (error) {
                state.size = 0;
            }
        }
        if (state.type != std::filesystem::file_type::not_found) {
            state.written = std::filesystem::last_write_time(path, error);
            if (error) {
                state.written = {};
            }
        }
        // Followed through links, as the read follows them.
        struct stat identity {};
        if (::stat(path.c_str(), &identity) == 0) {
            state.device = static_cast<std::uint64_t>(identity.st_dev);
            state.inode = static_cast<std::uint64_t>(identity.st_ino);
            state.changedNs =
                static_cast<std::int64_t>(identity.st_ctim.tv_sec) * 1'000'000'000 + identity.st_ctim.tv_nsec;
        }
        states.push_back(std::move(state));
    }
    return states;
}

bool UnreadableBooks::unchangedSinceFailed(const ALSBook& book, const FilesState& now) const {
    const auto found = mBooks.find(&book);
    return found != mBooks.end() && found->second == now;
}

void UnreadableBooks::remember(const ALSBook& book, FilesState state) {
    mBooks[&book] = std::move(state);
}

void UnreadableBooks::forget(const ALSBook& book) {
    mBooks.erase(&book);
}

} // namespace vellumry::model
