#pragma once

#include "app/platform/Reachability.h"

namespace vellumry::platform {

// Reachability through QNetworkInformation (NetworkManager on Linux); without
// a backend the answer is "cannot tell".
class QtReachability final : public Reachability {
public:
    QtReachability();
    NetworkAccess access() const override;
};

} // namespace vellumry::platform
