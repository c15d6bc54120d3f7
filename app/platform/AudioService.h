#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vellumry::platform {

class MainLoop;

// The client of the outside audio Scripture service, which says where the
// recordings of a DAM (a recorded edition) lie: first the servers for a
// protocol, then the path of one chapter's file. Answers come on the main
// loop.
class AudioService {
public:
    struct Location {
        // The server's address, without a trailing "/".
        std::string baseUrl;
    };
    struct AudioPath {
        std::string path;
    };
    // A list, or a failure (no list) with the error when the service gave one.
    template <typename Item>
    struct Answer {
        std::optional<std::vector<Item>> items;
        std::optional<std::string> error;
    };
    using LocationsDone = std::function<void(const Answer<Location>&)>;
    using PathsDone = std::function<void(const Answer<AudioPath>&)>;

    virtual ~AudioService() = default;

    virtual void setServiceKey(std::optional<std::string> key) = 0;
    virtual void audioLocations(const std::string& protocol, LocationsDone done) = 0;
    virtual void audioPaths(const std::optional<std::string>& damId, const std::optional<std::string>& bookCode,
                            int chapter, PathsDone done) = 0;
};

// The client of a build that has none: every request fails with an error
// saying so, on the loop.
class UnavailableAudioService final : public AudioService {
public:
    explicit UnavailableAudioService(MainLoop& loop) : mLoop(loop) {}

    void setServiceKey(std::optional<std::string> /*key*/) override {}
    void audioLocations(const std::string& protocol, LocationsDone done) override;
    void audioPaths(const std::optional<std::string>& damId, const std::optional<std::string>& bookCode, int chapter,
                    PathsDone done) override;

    static constexpr const char* kError = "The audio service cannot be reached from this application";

private:
    MainLoop& mLoop;
};

} // namespace vellumry::platform
