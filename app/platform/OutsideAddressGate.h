#pragma once

#include "app/platform/OutsideAddress.h"
#include "app/platform/UrlOpener.h"

#include <memory>
#include <string>

namespace vellumry::platform {

class OutsideAddressAsker;

// The one way out of the program: every address that would open outside it
// (a web page in the browser, a message in the mail program) comes here, and
// goes on to the desktop only once the reader, asked by the program itself,
// chose to open it. The reader is shown everything that would leave, and
// what leaves is exactly that: the address as the reader reads it, written
// anew from what was read. An address that may not leave (one the reader
// cannot read, a web address without a host, a mail address that asks for
// more than a message) is refused, and the reader is told why. Whatever a
// page does, it can at most make the program ask or tell.
//
// One question at a time: a request while the reader is being asked or
// told is dropped, so that a burst of clicks asks once. Without an asker
// every request is refused.
class OutsideAddressGate final : public UrlOpener {
public:
    // The desktop outlives the gate; the reader reads each address.
    OutsideAddressGate(UrlOpener& desktop, OutsideAddressReader reader)
        : mDesktop(desktop), mReader(std::move(reader)) {}
    ~OutsideAddressGate() override;
    OutsideAddressGate(const OutsideAddressGate&) = delete;
    OutsideAddressGate& operator=(const OutsideAddressGate&) = delete;

    // Not owned; nullptr refuses every request. It must outlive its use.
    void setAsker(OutsideAddressAsker* asker) { mAsker = asker; }

    // Asks the reader about the address. True when the question was put;
    // false (with a log line) for an address that may not leave (the reader
    // is told why), without an asker, or while the reader is still asked
    // or told about another.
    bool openUrl(const std::string& address) override;
    // Whether the reader is being asked or told now.
    bool asking() const { return mAsking; }

private:
    void answered(const std::string& address, bool open);

    UrlOpener& mDesktop;
    OutsideAddressReader mReader;
    OutsideAddressAsker* mAsker = nullptr;
    bool mAsking = false;
    // An answer that comes after the gate has gone is dropped.
    std::shared_ptr<int> mAlive = std::make_shared<int>(0);
};

} // namespace vellumry::platform
