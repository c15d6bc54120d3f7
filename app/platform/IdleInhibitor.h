#pragma once

namespace vellumry::platform {

// Keeps the screen from dimming and locking while the reader wants it on.
class IdleInhibitor {
public:
    virtual ~IdleInhibitor() = default;

    // True keeps the screen on; false lets the platform's idle timer run.
    virtual void setIdleInhibited(bool inhibited) = 0;
};

// For a run with no way to keep the screen on: every request is dropped.
class NoIdleInhibitor final : public IdleInhibitor {
public:
    void setIdleInhibited(bool /*inhibited*/) override {}
};

} // namespace vellumry::platform
