#include "builder/data/ALCCountryParser.h"

#include "builder/data/ALCCountryList.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// "code:lang=name,lang=name" per country, in list order.
std::vector<std::string> describe(const ALCCountryList& list) {
    std::vector<std::string> countries;
    for (const ALCCountry& country : list) {
        std::string line = country.getIsoCode() + ":";
        for (const ALCTranslation& translation : country.getTranslations()) {
            line += translation.getLanguage() + "=" + translation.getText() + ";";
        }
        countries.push_back(line);
    }
    return countries;
}

} // namespace

TEST(ALCCountryParser, gathersEachCountrysNamesInEveryLanguageRead) {
    ALCCountryList list;
    ALCCountryParser::readFromLines(list, {R"(fr,"France")", "de,Allemagne", R"(kr,"Corée, République de")"}, "fr");
    ALCCountryParser::readFromLines(list, {"fr,France", "kr,\"Korea, \"\"South\"\"\"", "de,Germany"}, "en");
    ALCCountryParser::readFromLines(list, {"fr,Frankreich"}, "de");
    EXPECT_EQ(describe(list), (std::vector<std::string>{
                                  "fr:fr=France;en=France;de=Frankreich;",
                                  "de:fr=Allemagne;en=Germany;",
                                  "kr:fr=Corée, République de;en=Korea, \"South\";",
                              }));
}

TEST(ALCCountryParser, linesThatAreNotOneCodeAndOneNameAreSkipped) {
    struct Case {
        std::string line;
        std::vector<std::string> countries;
    };
    const std::vector<Case> cases = {
        {"fr,", {}},                                  // no name after the comma
        {"fr", {}},                                   // no comma
        {"", {}},
        {"kr,Korea, Republic of", {}},                // an unquoted name with a comma
        {R"(kr,"Korea, Republic of)", {}},            // an unfinished quotation
        {R"(kr,"Korea", "Republic of")", {}},         // two quoted fields
        {",Nowhere", {":en=Nowhere;"}},               // the empty code counts
        {"fr,France,", {"fr:en=France;"}},            // a final comma gives no piece
        {" fr , France ", {" fr :en= France ;"}},     // nothing is trimmed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ALCCountryList list;
        ALCCountryParser::readFromLines(list, {c.line}, "en");
        EXPECT_EQ(describe(list), c.countries);
    }
}
