#include "scripture/config/AppTypeReader.h"

#include "common/config/ALCFeatures.h"
#include "common/config/color/ALCColorDefs.h"
#include "scripture/config/ALSConfig.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using vellumry::readAppType;

TEST(AppTypeReader, readAppType_answersTheRootTypeOrQvt) {
    struct Case {
        std::string label;
        std::string document;
        std::optional<std::string> appType;
    };
    const Case cases[] = {
        {"declared", R"(<app-definition type="WMX"><features/></app-definition>)", "WMX"},
        {"as written", R"(<app-definition type="wmx"/>)", "wmx"},
        {"with declaration, comment and byte-order mark",
         "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- made by hand -->\n"
         "<app-definition program-version=\"9\" type=\"WMX\">",
         "WMX"},
        {"missing", "<app-definition><features/></app-definition>", "QVT"},
        {"empty", R"(<app-definition type=""/>)", "QVT"},
        {"blank", R"(<app-definition type="  "/>)", "QVT"},
        {"only on a child", R"(<app-definition><books type="WMX"/></app-definition>)", "QVT"},
        // Nothing after the root's start tag is read, broken or not.
        {"broken after the root", R"(<app-definition type="WMX"><features><feature name="x"></app-definition>)",
         "WMX"},
        {"another root", R"(<contents type="WMX"/>)", std::nullopt},
        {"no document", "", std::nullopt},
        {"no XML", "type=WMX", std::nullopt},
        {"root cut short", R"(<app-definition type="WMX")", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(readAppType(c.document), c.appType);
    }
}

TEST(AppTypeReader, readAppType_opensNothingTheDocumentNames) {
    const std::string document = "<!DOCTYPE app-definition SYSTEM \"/nonexistent/app.dtd\" [\n"
                                 "  <!ENTITY outside SYSTEM \"file:///etc/passwd\">\n]>\n"
                                 "<app-definition type=\"WMX\">&outside;</app-definition>";
    EXPECT_EQ(readAppType(document), "WMX");
}

TEST(AppTypeReader, readAppType_stopsAtTheRootOfALargeDocument) {
    std::string document = R"(<app-definition type="WMX">)";
    while (document.size() < 300 * 1024) {
        document += R"(<feature name="n" value="v"/>)";
    }
    document += "<unclosed>";
    EXPECT_EQ(readAppType(document), "WMX");
}

TEST(AppTypeReader, configurationMadeWithTheReadType_hasThatKindsDefaults) {
    const std::optional<std::string> appType = readAppType(R"(<app-definition type="WMX"/>)");
    const ALSConfig config(appType.value_or(""));
    EXPECT_TRUE(config.isWmx());
    EXPECT_EQ(config.getFeatures().getValue("history"), "false");
    EXPECT_EQ(config.getColorDefs().size(), 52U);
}
