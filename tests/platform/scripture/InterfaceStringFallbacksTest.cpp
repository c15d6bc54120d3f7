// The interface strings an opened edition answers for the ids that the
// configuration's own defaults leave out: the program's English text, unless
// the app definition gives one of its own.
#include "platform/scripture/InterfaceStringFallbacks.h"

#include "platform/scripture/Edition.h"
#include "scripture/library/ALSAppLibrary.h"
#include "support/TestData.h"

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace {

const std::filesystem::path kSample = VELLUMRY_SAMPLE_ASSETS;

std::unique_ptr<vellumry::Edition> open(const std::filesystem::path& folder) {
    vellumry::Expected<std::unique_ptr<vellumry::Edition>> opened = vellumry::Edition::open(folder);
    if (!opened) {
        ADD_FAILURE() << opened.error().describe();
        return nullptr;
    }
    return std::move(opened).value();
}

TEST(InterfaceStringFallbacks, everyIdTheDefaultsLeaveOutReadsAsText) {
    const std::unique_ptr<vellumry::Edition> edition = open(kSample);
    ASSERT_NE(edition, nullptr);
    for (const vellumry::InterfaceStringFallback& fallback : vellumry::kInterfaceStringFallbacks) {
        EXPECT_EQ(edition->getLibrary().getString(fallback.id), fallback.text) << fallback.id;
    }
    EXPECT_EQ(edition->getLibrary().getString("Chapter_Introduction_Title"), "Introduction");
}

TEST(InterfaceStringFallbacks, theAppDefinitionsOwnTextWins) {
    // The sample with a text of its own for the introduction's title, in
    // another language only: the program adds no English beside it.
    vellumry::test::TemporaryFolder edition;
    std::filesystem::copy(kSample, edition.path(), std::filesystem::copy_options::recursive);
    std::string config = vellumry::test::readFile(kSample / "Config.xml");
    const std::string own = "<translation-mapping id=\"Chapter_Introduction_Title\">"
                            "<translation lang=\"fr\">Préface</translation></translation-mapping>";
    const std::string::size_type end = config.find("</translation-mappings>");
    ASSERT_NE(end, std::string::npos);
    config.insert(end, own);
    std::filesystem::remove(edition.path() / "Config.xml");
    edition.write("Config.xml", config);

    const std::unique_ptr<vellumry::Edition> opened = open(edition.path());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->getLibrary().getString("Chapter_Introduction_Title"), "Préface");
    EXPECT_EQ(opened->getLibrary().getString("Chapter_Introduction_Symbol"), "Intro");
}

} // namespace
