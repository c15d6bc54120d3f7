#include "app/model/UnreadableBooks.h"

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
