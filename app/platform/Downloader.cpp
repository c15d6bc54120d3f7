/*
 * Holds the parts of a download that need no network. They share the suffix: the cleanup finds by
 * it what the naming made.
 */
#include "app/platform/Downloader.h"

#include "common/utils/Log.h"

#include <string_view>
#include <system_error>

namespace vellumry::platform {

namespace {
// Distinct enough that no audio file of an edition ends with it.
constexpr std::string_view kPartialSuffix = ".vellumry-partial";
} // namespace

std::filesystem::path partialDownloadPath(const std::filesystem::path& destination) {
    std::filesystem::path partial = destination;
    partial += kPartialSuffix;
    return partial;
}

std::optional<std::string> excessOf(std::int64_t received, std::int64_t declared,
                                    std::optional<std::int64_t> maxBytes) {
    // The caller's limit comes before the server's own figure. With a limit of 100 a declared 150
    // is refused at 0 bytes received, while a declared -1 passes here and below and leaves
    // `received` alone to count.
    if (maxBytes && (received > *maxBytes || declared > *maxBytes)) {
        return "Download refused: the file is larger than the " + std::to_string(*maxBytes) +
               " bytes the edition gives for it";
    }
    if (declared >= 0 && received > declared) {
        return "Download failed: the server sent more than the " + std::to_string(declared) + " bytes it declared";
    }
    return std::nullopt;
}

int removePartialDownloads(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::filesystem::path& file = entries->path();
        if (!file.filename().string().ends_with(kPartialSuffix)) {
            continue;
        }
        // An error of its own, so that one file that cannot be removed is logged and does not end
        // the loop over the others.
        std::error_code removeError;
        if (entries->is_regular_file(removeError) && std::filesystem::remove(file, removeError)) {
            ++removed;
        } else if (removeError) {
            log::write("Partial download cannot be removed: " + file.string() + ": " + removeError.message());
        }
    }
    return removed;
}

} // namespace vellumry::platform
