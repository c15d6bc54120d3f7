#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellumry::log {

// The one logging function of the core. Readers report failures here with a
// fixed English message and go on; nothing is thrown.
void write(std::string_view message);

// Collects every line written while it lives instead of printing it, so tests
// can check what was reported. Captures nest: the innermost one wins.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<std::string> lines() const;
    bool contains(std::string_view fragment) const;

private:
    Capture* mOuter = nullptr;
    std::vector<std::string> mLines;
    friend void write(std::string_view message);
};

} // namespace vellumry::log
