#include "common/parser/AppIdentityReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

using vellumry::AppIdentity;
using vellumry::readAppIdentity;

AppIdentity read(const std::string& document) {
    return readAppIdentity(std::make_unique<std::istringstream>(document));
}

TEST(AppIdentityReader, readAppIdentity_takesThePackageAndTheDefaultAppName) {
    struct Case {
        std::string label;
        std::string document;
        AppIdentity identity;
    };
    const Case cases[] = {
        {"both, trimmed",
         "<?xml version=\"1.0\"?><app-definition type=\"QVT\"><app-name> World English Bible\n</app-name>"
         "<package>org.example.web</package><books id=\"C01\"/></app-definition>",
         {"org.example.web", "World English Bible"}},
        {"as the builder writes them",
         R"(<app-definition><app-name lang="fr">Bible</app-name><app-name lang="default">Holy Bible</app-name>)"
         R"(<apk-filename append-version="true"/><package>org.example.b</package><version code="1"/></app-definition>)",
         {"org.example.b", "Holy Bible"}},
        {"only names in other languages: the first",
         R"(<app-definition><app-name lang="fr">Bible</app-name><app-name lang="de">Bibel</app-name></app-definition>)",
         {"", "Bible"}},
        {"a default name after another",
         R"(<app-definition><app-name lang="fr">Bible</app-name><app-name>Holy Bible</app-name></app-definition>)",
         {"", "Holy Bible"}},
        {"the first default name",
         "<app-definition><app-name>One</app-name><app-name>Two</app-name></app-definition>",
         {"", "One"}},
        {"no identity", "<app-definition><books id=\"C01\"/></app-definition>", {}},
        // Only the head is read: a later "package" or one inside a section is not the app's.
        {"after the first section",
         "<app-definition><app-name>A</app-name><features/><package>late</package></app-definition>",
         {"", "A"}},
        {"inside a section",
         "<app-definition><books><package>x</package><app-name>y</app-name></books></app-definition>",
         {}},
        {"broken after the head",
         "<app-definition><app-name>A</app-name><package>p</package><features><feature></app-definition>",
         {"p", "A"}},
        {"broken in the head", "<app-definition><app-name>A</app-name><package>p</pack", {"", "A"}},
        {"another root", "<contents><app-name>A</app-name><package>p</package></contents>", {}},
        {"no XML", "package=p", {}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const AppIdentity identity = read(c.document);
        EXPECT_EQ(identity.packageName, c.identity.packageName);
        EXPECT_EQ(identity.appName, c.identity.appName);
    }
}

TEST(AppIdentityReader, readAppIdentity_ofAFileThatIsNotThere_isEmpty) {
    EXPECT_EQ(readAppIdentity(std::make_unique<std::ifstream>("/nonexistent/Config.xml")), AppIdentity{});
    EXPECT_EQ(readAppIdentity(nullptr), AppIdentity{});
}

TEST(AppIdentityReader, readAppIdentity_opensNothingTheDocumentNames) {
    const std::string document = "<!DOCTYPE app-definition SYSTEM \"/nonexistent/app.dtd\" [\n"
                                 "  <!ENTITY outside SYSTEM \"file:///etc/passwd\">\n]>\n"
                                 "<app-definition><app-name>A&outside;</app-name></app-definition>";
    EXPECT_EQ(read(document), (AppIdentity{"", "A"}));
}

} // namespace
