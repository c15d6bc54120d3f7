#pragma once

#include "app/platform/UrlOpener.h"

#include <memory>
#include <string>
#include <string_view>

namespace vellumry::platform {

class OutsideAddressAsker;

// The one way out of the program: every address that would open outside it
// (a web page in the browser, a message in the mail program) comes here, and
// goes on to the desktop only once the reader, asked by the program itself,
// chose to open it. Whatever a page does, it can at most make the program ask.
//
// One question at a time: a request while the reader is being asked is
// dropped, so that a burst of clicks asks once. Without an asker every
// request is refused.
class OutsideAddressGate final : public UrlOpener {
public:
    // The desktop outlives the gate.
    explicit OutsideAddressGate(UrlOpener& desktop) : mDesktop(desktop) {}
    ~OutsideAddressGate() override;
    OutsideAddressGate(const OutsideAddressGate&) = delete;
    OutsideAddressGate& operator=(const OutsideAddressGate&) = delete;

    // Not owned; nullptr refuses every request. It must outlive its use.
    void setAsker(OutsideAddressAsker* asker) { mAsker = asker; }

    // Asks the reader about the address. True when the question was put;
    // false (with a log line) for an address that never leaves the program
    // (any but a web or mail address), without an asker, or while the
    // reader is still asked about another.
    bool openUrl(const std::string& address) override;
    // Whether the reader is being asked now.
    bool asking() const { return mAsking; }

    // Web (http, https) and mail (mailto) addresses, the scheme in any case.
    static bool mayLeave(std::string_view address);

private:
    void answered(const std::string& address, bool open);

    UrlOpener& mDesktop;
    OutsideAddressAsker* mAsker = nullptr;
    bool mAsking = false;
    // An answer that comes after the gate has gone is dropped.
    std::shared_ptr<int> mAlive = std::make_shared<int>(0);
};

} // namespace vellumry::platform
