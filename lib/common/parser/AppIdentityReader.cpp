#include "common/parser/AppIdentityReader.h"

#include "common/utils/TextHelpers.h"
#include "common/xml/ALCXmlHandler.h"
#include "common/xml/ALCXmlParser.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace vellumry {

namespace {

constexpr std::string_view kRootElement = "app-definition";
constexpr std::string_view kPackageElement = "package";
constexpr std::string_view kAppNameElement = "app-name";
constexpr std::string_view kLanguageAttribute = "lang";
constexpr std::string_view kDefaultLanguage = "default";

// The leaf elements of the app's identity, which stand at the head of the
// root element before its sections.
constexpr std::array<std::string_view, 11> kHeadElements{
    "project-name", "project-description", "app-name",     "apk-filename", "package",    "version",
    "android-sdk",  "install-location",    "ipa-filename", "ipa-version",  "compression"};

class IdentityHandler : public ALCXmlHandler {
public:
    explicit IdentityHandler(AppIdentity& identity) : mIdentity(identity) {}

protected:
    void onStartElement(const std::string& name, const XmlAttributes& attributes) override {
        if (getParentTag().empty()) {
            if (name != kRootElement) {
                finishEarly();
            }
            return;
        }
        if (getParentTag() != kRootElement) {
            return;
        }
        if (std::ranges::find(kHeadElements, name) == kHeadElements.end()) {
            // The first section: the head is over.
            finishEarly();
            return;
        }
        if (name == kAppNameElement) {
            const std::optional<std::string> language = attributes.getValue(kLanguageAttribute);
            const std::string_view key = language ? text::trimBlanks(*language) : std::string_view();
            mNameIsDefault = key.empty() || key == kDefaultLanguage;
        }
    }

    void onEndElement(const std::string& name, const std::string& elementText) override {
        if (getParentTag() != kRootElement) {
            return;
        }
        const std::string value(text::trimBlanks(elementText));
        if (name == kPackageElement && mIdentity.packageName.empty()) {
            mIdentity.packageName = value;
        } else if (name == kAppNameElement && !mHasDefaultName && (mNameIsDefault || mIdentity.appName.empty())) {
            mIdentity.appName = value;
            mHasDefaultName = mNameIsDefault;
        }
    }

private:
    AppIdentity& mIdentity;
    bool mNameIsDefault = false;
    bool mHasDefaultName = false;
};

class IdentityParser : public ALCXmlParser {
public:
    explicit IdentityParser(AppIdentity& identity) : mIdentity(identity) {}

protected:
    std::unique_ptr<ALCXmlHandler> createHandler() override { return std::make_unique<IdentityHandler>(mIdentity); }

private:
    AppIdentity& mIdentity;
};

} // namespace

AppIdentity readAppIdentity(std::unique_ptr<std::istream> appDefinition) {
    AppIdentity identity;
    if (appDefinition == nullptr || !*appDefinition) {
        return identity;
    }
    IdentityParser parser(identity);
    parser.setInputStream(std::move(appDefinition));
    // A reading that stops at a fault keeps what it read before it.
    parser.parse();
    return identity;
}

} // namespace vellumry
