#pragma once

#include <functional>
#include <string>

namespace vellumry::platform {

// Asks the reader, in the program's own window and never in a page, whether
// an address may open outside the program.
class OutsideAddressAsker {
public:
    // Called once, later, on the main loop: true only when the reader chose
    // to open it.
    using Answered = std::function<void(bool open)>;

    virtual ~OutsideAddressAsker() = default;

    virtual void ask(const std::string& address, Answered answered) = 0;
};

} // namespace vellumry::platform
