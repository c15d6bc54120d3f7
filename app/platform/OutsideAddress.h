#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellumry::platform {

// An address that may leave the program, read into what the reader is shown
// about it. `address` is written from the parts alone, so that what opens
// outside is exactly what the question named.
struct OutsideAddress {
    enum class Kind { Web, Mail };

    Kind kind = Kind::Web;
    // The whole address as it leaves the program.
    std::string address;
    // A web address's host (with its port), in the ASCII form the network
    // uses.
    std::string host;
    // A mail address's recipients (the address's own and its "to"), its
    // copies and blind copies, each domain in the network's ASCII form; its
    // subject and message as the reader reads them (decoded).
    std::vector<std::string> to;
    std::vector<std::string> cc;
    std::vector<std::string> bcc;
    std::optional<std::string> subject;
    std::optional<std::string> body;
};

// What reading an address gave: the address, or why it may not leave, in
// words for the reader.
struct OutsideAddressReading {
    std::optional<OutsideAddress> address;
    std::string refusal;
};

using OutsideAddressReader = std::function<OutsideAddressReading(std::string_view address)>;

} // namespace vellumry::platform
