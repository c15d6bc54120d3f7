// Guards every result of the search over the sample edition against change:
// for a table of texts and options, the titles, contexts and marks of all
// hits are reduced to a digest and compared with the digests recorded in
// tests/data/scripture/search/sample-digests.txt. A change to how the search
// runs must leave them all as they are.
#include "common/config/ALCCommonFeatureName.h"
#include "common/config/ALCFeatures.h"
#include "platform/scripture/AISSearchResultIOS.h"
#include "platform/scripture/AISSearchTaskIOS.h"
#include "platform/scripture/Edition.h"
#include "platform/scripture/EditionSearchLoader.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSReference.h"
#include "scripture/writer/ALSDisplayWriter.h"
#include "support/TestData.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace {

const std::filesystem::path kSample = VELLUMRY_SAMPLE_ASSETS;

// FNV-1a over every title and context, in the order they came.
class DigestHits : public AISOnIOSSearch {
public:
    explicit DigestHits(ALSBookCollection*& collection) : mCollection(&collection) {}
    void onSearchResult(AISSearchResultIOS&& result) override {
        ++hits;
        add(AISSearchTaskIOS::getReferenceTitle(*result.getReference(), **mCollection));
        add("\t");
        add(result.getContext());
        add("\n");
    }
    void add(std::string_view text) {
        for (const char c : text) {
            digest = (digest ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
        }
    }
    std::size_t hits = 0;
    uint64_t digest = 0xCBF29CE484222325ULL;

private:
    ALSBookCollection** mCollection;
};

struct DigestCase {
    const char* text;
    bool wholeWords;
    bool accents;
};

// Common words and rare ones, phrases, single letters inside words, case,
// signs beyond ASCII, and texts that hold expression syntax.
const DigestCase kCases[] = {
    {"the", true, false},        {"the", false, false},     {"THE", true, true},
    {"God", true, false},        {"Laodicea", true, false}, {"light", true, false},
    {"LIGHTS", false, false},    {"o", false, false},       {"a", true, false},
    {"love one another", true, false},                      {"Lévi", true, false},
    {"Lévi", true, true},        {"Levi", false, true},     {"(", false, false},
    {"’", false, false},         {"“Let", true, false},     {"selah", true, false},
    {"amen.", false, false},     {"I AM", true, false},     {"10", true, false},
    {"xyzzy", true, false},      {".*", false, false},
};

std::string runAll(const char* accentSettings) {
    vellumry::Expected<std::unique_ptr<vellumry::Edition>> opened = vellumry::Edition::open(kSample);
    if (!opened) {
        throw std::runtime_error(opened.error().describe());
    }
    ALSAppLibrary& library = (*opened)->getLibrary();
    if (accentSettings != nullptr) {
        library.getConfig().getFeatures().setValue(ALCCommonFeatureName::SEARCH_ACCENTS_TO_REMOVE, accentSettings);
    }
    ALSDisplayWriter writer(library, ALCExportType::APP);
    EditionSearchLoader loader(**opened);
    ALSBookCollection* collection = library.getFirstBookCollection();
    std::string lines;
    for (const DigestCase& c : kCases) {
        DigestHits hits(collection);
        AISSearchTaskIOS task(library, writer, loader, hits);
        task.startSearch(c.text, c.wholeWords, c.accents);
        char digest[17];
        std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(hits.digest));
        lines += std::string(accentSettings != nullptr ? "folded " : "plain ") + c.text + " | " +
                 (c.wholeWords ? "words" : "any") + " | " + (c.accents ? "accents" : "no-accents") + " | " +
                 std::to_string(hits.hits) + " | " + digest + "\n";
    }
    return lines;
}

} // namespace

TEST(SearchResultsDigest, sampleResults_areTheRecordedOnes) {
    const std::filesystem::path digests = vellumry::test::dataPath("scripture/search/sample-digests.txt");
    // Plain, then with accent settings that delete a sign, replace letters
    // beyond ASCII, and replace an ASCII letter.
    const std::string actual = runAll(nullptr) + runAll(R"(\u0301 é>e ë>e æ>ae ’>' L>l)");
    // Set to record the digests again after a deliberate change of results.
    if (std::getenv("VELLUMRY_RECORD_SEARCH_DIGESTS") != nullptr) {
        std::ofstream(digests, std::ios::binary) << actual;
    }
    EXPECT_EQ(actual, vellumry::test::readFile(digests));
}
