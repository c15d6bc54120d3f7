#pragma once

#include "app/platform/Reachability.h"

namespace vellumry::platform {

// Reachability through QNetworkInformation (NetworkManager on Linux), whose
// backend is loaded when the first question comes; without a backend the
// answer is "cannot tell". On a desktop a network counts as metered only
// when the system says so: Wi-Fi and Ethernet are unmetered.
class QtReachability final : public Reachability {
public:
    NetworkAccess access() const override;
};

} // namespace vellumry::platform
