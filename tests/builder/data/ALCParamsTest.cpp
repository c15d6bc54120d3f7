#include "builder/data/ALCParams.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

TEST(ALCParam, oneLeadingHyphenOrSlashIsDropped) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"-o", "o"}, {"/o", "o"}, {"o", "o"}, {"--out", "-out"}, {"-", ""}, {"", ""},
    };
    for (const auto& [given, stored] : cases) {
        EXPECT_EQ(ALCParam(given).getOption(), stored) << given;
    }
    EXPECT_FALSE(ALCParam("o").hasValue());
    EXPECT_FALSE(ALCParam("o", " ").hasValue());
    EXPECT_TRUE(ALCParam("o", "file").hasValue());
}

TEST(ALCParams, optionsAreFoundIgnoringCaseButAsGiven) {
    ALCParams params;
    params.add("-o", "first");
    params.add("/O", "second");
    params.add("v");
    params.add("o", "third");

    ASSERT_NE(params.getFromOption("O"), nullptr);
    EXPECT_EQ(params.getFromOption("O")->getValue(), "first");
    EXPECT_EQ(params.getFromOption("-o"), nullptr);
    EXPECT_TRUE(params.hasOption("V"));
    EXPECT_FALSE(params.hasOption("x"));
    EXPECT_EQ(params.getOptionValue("o"), "first");
    EXPECT_EQ(params.getOptionValue("v"), std::nullopt);
    EXPECT_EQ(params.getOptionValue("x"), std::nullopt);

    const ALCParams all = params.getAllFromOption("o");
    std::vector<std::string> found;
    for (const ALCParam& param : all) {
        found.push_back(param.getOption() + "=" + param.getValue().value_or("<none>"));
    }
    EXPECT_EQ(found, (std::vector<std::string>{"o=first", "O=second", "o=third"}));
}
