#pragma once

#include "app/platform/IdleInhibitor.h"

#include <vector>

namespace vellumry::platform {

// Records every request, in order, so tests can tell "left alone" from "set".
class FakeIdleInhibitor : public IdleInhibitor {
public:
    void setIdleInhibited(bool inhibited) override { requests.push_back(inhibited); }

    std::vector<bool> requests;
};

} // namespace vellumry::platform
