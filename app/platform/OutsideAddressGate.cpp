#include "app/platform/OutsideAddressGate.h"

#include "app/platform/OutsideAddressAsker.h"
#include "common/utils/Log.h"

#include <array>

namespace vellumry::platform {

namespace {

std::string addressForLog(std::string_view address) {
    // A long mail body says nothing more after its start.
    constexpr std::size_t kMostShown = 200;
    return std::string(address.substr(0, kMostShown));
}

bool equalsAsciiIgnoringCase(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != lower[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

OutsideAddressGate::~OutsideAddressGate() = default;

bool OutsideAddressGate::mayLeave(std::string_view address) {
    const std::size_t colon = address.find(':');
    if (colon == std::string_view::npos) {
        return false;
    }
    constexpr std::array<std::string_view, 3> kSchemes{"http", "https", "mailto"};
    for (const std::string_view scheme : kSchemes) {
        if (equalsAsciiIgnoringCase(address.substr(0, colon), scheme)) {
            return true;
        }
    }
    return false;
}

bool OutsideAddressGate::openUrl(const std::string& address) {
    if (!mayLeave(address)) {
        log::write("Address not opened, it is no web or mail address: " + addressForLog(address));
        return false;
    }
    if (mAsker == nullptr) {
        log::write("Address not opened, nobody can be asked about it: " + addressForLog(address));
        return false;
    }
    if (mAsking) {
        log::write("Address not opened, the reader is still asked about another: " + addressForLog(address));
        return false;
    }
    mAsking = true;
    mAsker->ask(address, [this, alive = std::weak_ptr<int>(mAlive), address](bool open) {
        if (!alive.expired()) {
            answered(address, open);
        }
    });
    return true;
}

void OutsideAddressGate::answered(const std::string& address, bool open) {
    mAsking = false;
    if (open && !mDesktop.openUrl(address)) {
        log::write("The desktop could not open the address: " + addressForLog(address));
    }
}

} // namespace vellumry::platform
