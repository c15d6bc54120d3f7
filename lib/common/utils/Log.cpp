#include "common/utils/Log.h"

#include <iostream>
#include <mutex>

namespace vellumry::log {

namespace {
// The search worker may log while the main thread does.
std::mutex gMutex;
Capture* gCapture = nullptr;
} // namespace

void write(std::string_view message) {
    std::lock_guard lock(gMutex);
    if (gCapture != nullptr) {
        gCapture->mLines.emplace_back(message);
        return;
    }
    std::clog << message << '\n';
}

Capture::Capture() {
    std::lock_guard lock(gMutex);
    mOuter = gCapture;
    gCapture = this;
}

Capture::~Capture() {
    std::lock_guard lock(gMutex);
    gCapture = mOuter;
}

std::vector<std::string> Capture::lines() const {
    std::lock_guard lock(gMutex);
    return mLines;
}

bool Capture::contains(std::string_view fragment) const {
    std::lock_guard lock(gMutex);
    for (const auto& line : mLines) {
        if (line.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace vellumry::log
