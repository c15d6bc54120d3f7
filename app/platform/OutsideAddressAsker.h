#pragma once

#include "app/platform/OutsideAddress.h"

#include <functional>
#include <string>

namespace vellumry::platform {

// Asks the reader, in the program's own window and never in a page, whether
// an address may open outside the program, and tells them why one may not.
class OutsideAddressAsker {
public:
    // Called once, later, on the main loop: true only when the reader chose
    // to open it.
    using Answered = std::function<void(bool open)>;
    // Called once, on the main loop, when the reader has read the word.
    using Read = std::function<void()>;

    virtual ~OutsideAddressAsker() = default;

    // Names everything of the address that would leave.
    virtual void ask(const OutsideAddress& address, Answered answered) = 0;
    // Says that a link the reader followed was not opened, and why.
    virtual void tell(const std::string& why, Read read) = 0;
};

} // namespace vellumry::platform
