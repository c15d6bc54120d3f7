#include "app/platform/OutsideAddressGate.h"

#include "app/platform/OutsideAddressAsker.h"
#include "common/utils/Log.h"
#include "common/utils/LoggedText.h"

namespace vellumry::platform {

OutsideAddressGate::~OutsideAddressGate() = default;

bool OutsideAddressGate::openUrl(const std::string& address) {
    if (mAsker == nullptr) {
        log::write("Address not opened, nobody can be asked about it: " + log::escaped(address));
        return false;
    }
    if (mAsking) {
        log::write("Address not opened, the reader is still asked about another: " + log::escaped(address));
        return false;
    }
    const OutsideAddressReading reading = mReader(address);
    mAsking = true;
    const auto alive = std::weak_ptr<int>(mAlive);
    if (!reading.address) {
        log::write("Address not opened (" + reading.refusal + "): " + log::escaped(address));
        mAsker->tell(reading.refusal, [this, alive] {
            if (!alive.expired()) {
                mAsking = false;
            }
        });
        return false;
    }
    mAsker->ask(*reading.address, [this, alive, leaving = reading.address->address](bool open) {
        if (!alive.expired()) {
            answered(leaving, open);
        }
    });
    return true;
}

void OutsideAddressGate::answered(const std::string& address, bool open) {
    mAsking = false;
    if (open && !mDesktop.openUrl(address)) {
        log::write("The desktop could not open the address: " + log::escaped(address));
    }
}

} // namespace vellumry::platform
