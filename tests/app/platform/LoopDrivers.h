#pragma once

#include "QtTestLoop.h"
#include "app/platform/fakes/FakeMainLoop.h"
#include "app/platform/qt/QtMainLoop.h"

#include <chrono>
#include <functional>

namespace vellumry::test {

// Lets time pass on a main loop, so that one typed test can check the Qt
// implementation and the fake against the same expectations.
struct QtLoopDriver {
    platform::QtMainLoop loop;

    void runFor(std::chrono::milliseconds duration) {
        const auto end = loop.now() + duration;
        runUntil([this, end] { return loop.now() >= end; }, duration + std::chrono::seconds(5));
    }
    bool runUntilTrue(const std::function<bool()>& condition) { return runUntil(condition); }
};

struct FakeLoopDriver {
    platform::FakeMainLoop loop;

    void runFor(std::chrono::milliseconds duration) { loop.advance(duration); }
    bool runUntilTrue(const std::function<bool()>& condition) {
        for (int step = 0; step < 6000 && !condition(); ++step) {
            loop.advance(std::chrono::milliseconds(10));
        }
        return condition();
    }
};

} // namespace vellumry::test
