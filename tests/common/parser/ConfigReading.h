#pragma once

#include "common/parser/ALCConfigHandler.h"
#include "common/xml/ALCXmlParser.h"
#include "support/TestAppModel.h"

#include <memory>
#include <string>
#include <utility>

namespace vellumry::test {

// The common reader as a kind of app extends it: metadata go to the app
// definition's first metadata, and the roles asked of writing systems are
// recorded.
class TestConfigHandler : public ALCConfigHandler {
public:
    explicit TestConfigHandler(std::string& writingSystemTypes) : mWritingSystemTypes(writingSystemTypes) {}

protected:
    ALCMetadata* getCurrentMetadata() override { return getAppDefinition()->getFirstMetadata(); }
    ALCWritingSystem* addOrGetWritingSystem(std::string_view code, const ALCWritingSystem::Types& types) override;

private:
    std::string& mWritingSystemTypes;
};

class TestConfigParser : public ALCXmlParser {
public:
    TestConfigParser(TestAppDefinition& app, std::string androidVersion)
        : mApp(app), mAndroidVersion(std::move(androidVersion)) {}

    // Each writing system met, as "code:roles " with the roles' ordinals.
    std::string writingSystemTypes;

protected:
    std::unique_ptr<ALCXmlHandler> createHandler() override;

private:
    TestAppDefinition& mApp;
    std::string mAndroidVersion;
};

struct ConfigRead {
    bool ok = false;
    std::string error;
    std::string writingSystemTypes;
};

// Reads the text into the app definition.
ConfigRead readConfig(TestAppDefinition& app, const std::string& xml, const std::string& androidVersion = "");
// Reads a fixture of tests/data/common/parser into the app definition.
ConfigRead readConfigFixture(TestAppDefinition& app, const std::string& name);

} // namespace vellumry::test
