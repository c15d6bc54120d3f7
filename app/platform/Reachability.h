#pragma once

namespace vellumry::platform {

// How the device reaches the network now.
enum class NetworkAccess {
    None,
    // Mobile data, which may cost the reader money.
    Metered,
    // Wi-Fi or a wired connection.
    Unmetered,
    // The platform cannot tell.
    Unknown,
};

class Reachability {
public:
    virtual ~Reachability() = default;

    virtual NetworkAccess access() const = 0;

    // Whether a download may start now: never without a network, and on a
    // metered connection only when not restricted to Wi-Fi. When the
    // platform cannot tell, a download is tried unless restricted to Wi-Fi.
    bool isNetworkAvailable(bool wifiOnly) const {
        switch (access()) {
        case NetworkAccess::Unmetered:
            return true;
        case NetworkAccess::Metered:
        case NetworkAccess::Unknown:
            return !wifiOnly;
        case NetworkAccess::None:
            return false;
        }
        return false;
    }
};

// A reachability that answers what a test sets.
class FakeReachability final : public Reachability {
public:
    NetworkAccess access() const override { return mAccess; }
    void setAccess(NetworkAccess access) { mAccess = access; }

private:
    NetworkAccess mAccess = NetworkAccess::Unmetered;
};

} // namespace vellumry::platform
