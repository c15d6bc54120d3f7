#pragma once

#include "scripture/library/ALSAppLibrary.h"
#include "scripture/parser/config/ALSConfigParser.h"

#include <memory>
#include <sstream>
#include <string>
#include <string_view>

namespace vellumry::test {

struct ConfigReading {
    bool read = false;
    std::string error;
};

// Reads the elements as the content of an app definition into the library,
// which keeps what it already held (the builder's flag, say).
inline ConfigReading readConfigBody(ALSAppLibrary& library, std::string_view body) {
    ALSConfigParser parser;
    parser.setLibrary(&library);
    parser.setInputStream(
        std::make_unique<std::istringstream>("<app-definition>" + std::string(body) + "</app-definition>"));
    ConfigReading reading;
    reading.read = parser.parse();
    reading.error = parser.getErrorMessage().value_or("");
    return reading;
}

} // namespace vellumry::test
