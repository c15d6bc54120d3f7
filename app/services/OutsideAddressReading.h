#pragma once

#include "app/platform/OutsideAddress.h"

#include <string_view>

namespace vellumry::services {

// Reads an address that would leave the program into what the reader is to
// be shown, or says why it may not leave.
//
// A web address (http, https) must name a host; it leaves as the desktop
// reads it, the host in the network's ASCII form. A mail address (mailto)
// hands on only its recipients ("to", "cc", "bcc" and the address's own),
// its subject and its message; any other field ("attach", ...), a recipient
// that is no plain mail address, a subject with control or direction
// characters, a field given twice where one is meant, or text that is no
// UTF-8 refuses it. It leaves rebuilt from what was read, so a mail program
// gets exactly what the question named. Anything else never leaves.
platform::OutsideAddressReading readOutsideAddress(std::string_view address);

} // namespace vellumry::services
