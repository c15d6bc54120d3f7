#include "scripture/config/AppTypeReader.h"

#include "common/utils/ALCStringUtils.h"
#include "common/xml/ALCXmlHandler.h"
#include "common/xml/ALCXmlParser.h"

#include <istream>
#include <memory>
#include <streambuf>

namespace {

constexpr std::string_view kRootElement = "app-definition";
constexpr std::string_view kTypeAttribute = "type";
constexpr std::string_view kDefaultAppType = "QVT";

// Reads the bytes in place: the text can be a whole app definition, and only
// its first block is ever read.
class MemoryBuffer : public std::streambuf {
public:
    explicit MemoryBuffer(std::string_view bytes) {
        // The get area is only read from; streambuf just wants non-const pointers.
        char* begin = const_cast<char*>(bytes.data());
        setg(begin, begin, begin + bytes.size());
    }
};

class RootTypeHandler : public ALCXmlHandler {
public:
    explicit RootTypeHandler(std::optional<std::string>& appType) : mAppType(appType) {}

protected:
    void onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) override {
        if (name == kRootElement) {
            const std::optional<std::string> type = attributes.getValue(kTypeAttribute);
            mAppType = ALCStringUtils::isNotBlank(type) ? *type : std::string(kDefaultAppType);
        }
        // Nothing after the root element's start tag matters.
        finishEarly();
    }

    void onEndElement(const std::string& /*name*/, const std::string& /*text*/) override {}

private:
    std::optional<std::string>& mAppType;
};

class RootTypeParser : public ALCXmlParser {
public:
    explicit RootTypeParser(std::optional<std::string>& appType) : mAppType(appType) {}

protected:
    std::unique_ptr<ALCXmlHandler> createHandler() override { return std::make_unique<RootTypeHandler>(mAppType); }

private:
    std::optional<std::string>& mAppType;
};

} // namespace

namespace vellumry {

std::optional<std::string> readAppType(std::string_view appDefinition) {
    std::optional<std::string> appType;
    MemoryBuffer buffer(appDefinition);
    RootTypeParser parser(appType);
    parser.setInputStream(std::make_unique<std::istream>(&buffer));
    // The reading ends at the root element's start tag or fails before it;
    // the handler has set the type when there was one to set.
    parser.parse();
    return appType;
}

} // namespace vellumry
