#include "ConfigReading.h"

#include "support/TestData.h"

#include <sstream>

namespace vellumry::test {

ALCWritingSystem* TestConfigHandler::addOrGetWritingSystem(std::string_view code,
                                                           const ALCWritingSystem::Types& types) {
    mWritingSystemTypes += std::string(code) + ":";
    for (const ALCWritingSystemType type : types) {
        mWritingSystemTypes += std::to_string(static_cast<int>(type));
    }
    mWritingSystemTypes += " ";
    return ALCConfigHandler::addOrGetWritingSystem(code, types);
}

std::unique_ptr<ALCXmlHandler> TestConfigParser::createHandler() {
    auto handler = std::make_unique<TestConfigHandler>(writingSystemTypes);
    handler->setAppDefinition(&mApp);
    handler->setAndroidVersion(mAndroidVersion);
    return handler;
}

ConfigRead readConfig(TestAppDefinition& app, const std::string& xml, const std::string& androidVersion) {
    TestConfigParser parser(app, androidVersion);
    parser.setInputStream(std::make_unique<std::istringstream>(xml));
    ConfigRead read;
    read.ok = parser.parse();
    read.error = parser.getErrorMessage().value_or("");
    read.writingSystemTypes = parser.writingSystemTypes;
    return read;
}

ConfigRead readConfigFixture(TestAppDefinition& app, const std::string& name) {
    return readConfig(app, readFile(dataPath("common/parser/" + name)));
}

} // namespace vellumry::test
