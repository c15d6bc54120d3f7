// The app definition written by the builder reads back, with the
// application's reader, into the model it was written from.

#include "builder/writer/ALCConfigWriter.h"
#include "ConfigWriterTestSupport.h"
#include "common/config/ALCAnalytics.h"
#include "common/config/ALCAudioSources.h"
#include "common/config/ALCFeatures.h"
#include "common/config/color/ALCColorDefs.h"
#include "scripture/config/ALSLayoutsConfig.h"
#include "common/config/ALCInterfaceLanguages.h"
#include "common/config/ALCTranslationMappings.h"
#include "common/config/ALCValues.h"
#include "common/config/font/ALCFonts.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSFactoryCommon.h"
#include "scripture/contents/ALSContents.h"
#include "platform/common/AICFileManagerIOS.h"
#include "scripture/parser/sfm/ALSSfmParser.h"
#include "common/utils/ALCStringUtils.h"
#include "support/TestData.h"
#include "support/XmlLint.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using vellumry::test::dataPath;
using vellumry::test::readFile;
using vellumry::test::Reader;
using vellumry::test::readLibrary;
using vellumry::test::sameLines;
using vellumry::test::writeConfig;
using vellumry::test::xmllintAccepts;

namespace {

constexpr int kApp = ALCConfigWriter::FOR_APP;
constexpr int kBuilder = ALCConfigWriter::FOR_FOLVANE;

// With VELLUMRY_WRITE_GOLDEN set, the golden files are written afresh from
// the writer's output (to be read over before they are committed).
std::string golden(const char* name) {
    const auto path = dataPath(std::string("builder/") + name);
    if (std::getenv("VELLUMRY_WRITE_GOLDEN") != nullptr) {
        // An empty text comes back in this mode, so the comparison against it fails. A run that
        // writes the golden files therefore does not pass; run again with the variable unset to
        // compare.
        return {};
    }
    return readFile(path);
}

// Must run before golden() is compared, so that the files are written even though that comparison
// then fails. Only the presence of the variable counts, not its value: setting it to 0 also turns
// writing on. Binary mode keeps the CR LF line ends exactly as the writer made them.
void maybeWriteGolden(const char* name, const std::string& text) {
    if (std::getenv("VELLUMRY_WRITE_GOLDEN") != nullptr) {
        std::ofstream(dataPath(std::string("builder/") + name), std::ios::binary) << text;
    }
}

// Drops the feature values, colours and interface strings that every edition
// gets by default, so that the golden files hold what the fixture gives.
void keepOnlyTheFixturesOwnValues(ALSAppLibrary& library) {
    ALSConfig& config = library.getConfig();
    // Removes every feature whose name is not in the kept set. The names are gathered first and
    // removed in a second loop, because removing from the list while iterating over it could
    // invalidate the iteration. An empty set clears the list.
    const auto keepFeatures = [](ALCFeatures& features, std::set<std::string> kept) {
        std::vector<std::string> dropped;
        for (const ALCFeature& feature : features) {
            if (!kept.contains(feature.getName())) {
                dropped.push_back(feature.getName());
            }
        }
        for (const std::string& name : dropped) {
            features.removeFeature(name);
        }
    };
    keepFeatures(config.getFeatures(), {"search", "book-select"});
    keepFeatures(config.getEpubFeatures(), {});
    for (ALSLayoutConfig& layout : config.getLayoutsConfig()) {
        keepFeatures(layout.getFeatures(), {});
    }
    for (ALSBookCollection& collection : library.getBookCollections()) {
        keepFeatures(collection.getFeatures(), {"show-verse-numbers"});
    }
    ALCColorDefs& colors = config.getColorDefs();
    // Removes one colour a round until only "TextColor" is left, or nothing if it was not there.
    // With TextColor, A and B, the first entry is the one to keep, so the second goes: A, then B.
    // The second entry is asked for only when the first is TextColor, and the loop condition then
    // guarantees that there are at least two.
    while (colors.size() > 1 || (colors.size() == 1 && colors.get(0)->getName() != "TextColor")) {
        colors.remove(colors.get(0)->getName() == "TextColor" ? colors.get(1) : colors.get(0));
    }
    ALCTranslationMappings& strings = config.getTranslationMappings();
    // The same scheme as for the colours, keeping "Menu_About" as the only interface string.
    while (strings.size() > 1 || (strings.size() == 1 && strings.get(0)->getId() != "Menu_About")) {
        strings.remove(strings.get(0)->getId() == "Menu_About" ? strings.get(1) : strings.get(0));
    }
}

} // namespace

// The golden files pin the line scheme: CR LF after every line, two blanks a
// level, the empty lines between sections, and what each target carries.
TEST(AppDefinitionGolden, eachTargetWritesTheEditionAsItsGoldenFile) {
    auto library = readLibrary(readFile(dataPath("builder/edition-builder.xml")), Reader::BUILDER);
    // Has to come before both writes, since the two golden files are made from this one trimmed
    // library.
    keepOnlyTheFixturesOwnValues(*library);
    const std::string forBuilder = writeConfig(*library, kBuilder);
    const std::string forApp = writeConfig(*library, kApp);
    // Written ahead of the comparisons below, which read the same files.
    maybeWriteGolden("config-builder.golden.xml", forBuilder);
    maybeWriteGolden("config-app.golden.xml", forApp);
    EXPECT_TRUE(sameLines(golden("config-builder.golden.xml"), forBuilder));
    EXPECT_TRUE(sameLines(golden("config-app.golden.xml"), forApp));
    // The golden comparison only shows that the text is the expected one; xmllint checks
    // independently that it is XML, which also guards against a golden file that was accepted with
    // broken markup.
    EXPECT_TRUE(xmllintAccepts(forBuilder));
    EXPECT_TRUE(xmllintAccepts(forApp));
}

// Reading a written document and writing it again gives the same text: the
// reader loses nothing that the writer puts down.
TEST(AppDefinitionRoundTrip, aWrittenDocumentReadsBackIntoAModelThatWritesTheSameText) {
    struct Case {
        const char* file;
        int target;
    };
    // Each input is written for both targets, because the two documents do not carry the same
    // elements and either one could lose something of its own.
    const Case cases[] = {
        {"builder/edition-builder.xml", kBuilder},
        {"builder/edition-builder.xml", kApp},
        {"scripture/config/Config.xml", kBuilder},
        {"scripture/config/Config.xml", kApp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.target == kApp ? " for the app" : " for the builder"));
        auto first = readLibrary(readFile(dataPath(c.file)), Reader::BUILDER);
        const std::string written = writeConfig(*first, c.target);
        // The builder's reader is used for the app's document too, so that both models are made in
        // the same way and a difference can only come from the document.
        auto second = readLibrary(written, Reader::BUILDER);
        // Two written texts are compared, never the input file, so the input need not follow the
        // writer's own layout or order.
        EXPECT_TRUE(sameLines(written, writeConfig(*second, c.target)));
        EXPECT_TRUE(xmllintAccepts(written));
    }
}

// The builder loads every book before writing for the app, so the document
// carries each book's chapter count and chapter numbers.
TEST(AppDefinitionRoundTrip, theSampleEditionWrittenForTheAppReadsBackIntoAnEqualModel) {
    const std::filesystem::path assets = VELLUMRY_SAMPLE_ASSETS;
    auto original = readLibrary(readFile(assets / "Config.xml"));
    AICFileManagerIOS files;
    files.setAssetsPath(assets.string());
    // The file manager is given a plain pointer, and the library stays owned by original. original
    // is declared first and so is destroyed last, after the file manager.
    files.setAppDefinition(original.get());
    // A failed load ends the test here, since the comparisons further down would say nothing about
    // the writer without the contents.
    ASSERT_TRUE(ALSFactoryCommon::loadContentsFromAssetsFile(files, *original).getSuccess());
    for (ALSBookCollection& collection : original->getBookCollections()) {
        for (ALSBook& book : collection.getBooks()) {
            // Each book's text is unpacked, split into lines and parsed into the book that is
            // already in the library. This has to be finished for all books before the write
            // below, as the writer gives chapter counts only for loaded books.
            const std::optional<std::string> text = files.loadStringFromCompressedFile(book.getFilename());
            ASSERT_TRUE(text.has_value()) << book.getFilename();
            ALSSfmParser(*original).loadBookFromStringList(ALCStringUtils::splitByNewLine(*text), book);
            ASSERT_TRUE(book.isLoaded()) << book.getBookId();
        }
    }
    const std::string written = writeConfig(*original, kApp);
    EXPECT_TRUE(xmllintAccepts(written));
    // Only the definition is read back, without loading any book text, so what the comparisons
    // find in this model comes from the written document.
    auto reread = readLibrary(written);

    EXPECT_EQ(reread->getAppName(), original->getAppName());
    EXPECT_EQ(reread->getVersionCode(), original->getVersionCode());
    EXPECT_EQ(reread->getVersionName(), original->getVersionName());
    EXPECT_EQ(reread->getAbout().getFilename(), original->getAbout().getFilename());
    EXPECT_TRUE(reread->getConfig().getFeatures().isEqual(original->getConfig().getFeatures()));
    EXPECT_EQ(reread->getContents().getFilename(), original->getContents().getFilename());
    // Fatal on a mismatch, because the loop below uses one index for both lists. The same holds
    // for the book counts further down.
    ASSERT_EQ(reread->getBookCollections().size(), original->getBookCollections().size());
    for (std::size_t c = 0; c < original->getBookCollections().size(); ++c) {
        ALSBookCollection& before = *original->getBookCollections().get(c);
        const ALSBookCollection& after = *reread->getBookCollections().get(c);
        SCOPED_TRACE(before.getId());
        EXPECT_EQ(after.getId(), before.getId());
        EXPECT_TRUE(after.getName().isEqual(before.getName()));
        EXPECT_TRUE(after.getAbbrev().isEqual(before.getAbbrev()));
        EXPECT_TRUE(after.getFooter().isEqual(before.getFooter()));
        EXPECT_EQ(after.getStylesInfo().getDefaultTextSize(), before.getStylesInfo().getDefaultTextSize());
        EXPECT_EQ(after.getStylesInfo().getTextDirection(), before.getStylesInfo().getTextDirection());
        EXPECT_EQ(after.getPageCount(), before.getPageCount());
        ASSERT_EQ(after.getBooks().size(), before.getBooks().size());
        for (std::size_t i = 0; i < before.getBooks().size(); ++i) {
            ALSBook& bookBefore = *before.getBooks().get(i);
            const ALSBook& bookAfter = *after.getBooks().get(i);
            SCOPED_TRACE(bookBefore.getBookId());
            EXPECT_EQ(bookAfter.getBookId(), bookBefore.getBookId());
            EXPECT_EQ(bookAfter.getName(), bookBefore.getName());
            EXPECT_EQ(bookAfter.getAbbrevName(), bookBefore.getAbbrevName());
            EXPECT_EQ(bookAfter.getGroup(), bookBefore.getGroup());
            EXPECT_EQ(bookAfter.getFilename(), bookBefore.getFilename());
            // The reread book has no text, so its count is the one the document gave. It is held
            // against the chapters of the original that have content, since a chapter without any
            // is not part of the written count.
            EXPECT_EQ(bookAfter.getChapterCount(), bookBefore.getNonEmptyChapterCount());
        }
    }
}

namespace {

// Every text field the hostile values go through, set on a library and read
// from one.
struct TextFields {
    std::string appName;
    std::string projectName;
    std::string collectionName;
    std::string collectionAbbrev;
    std::string footer;
    std::string bookName;
    std::string bookAbbrev;
    std::string bookGroup;
    std::string featureValue;
    std::string traitValue;
    std::string fontFamily;
    std::string analyticsParameter;
    std::string audioSourceName;
    std::string languageName;
    std::string interfaceString;
};

// Needs a library with at least one collection holding a book, a font, an analytics provider "G1",
// an audio source "s1" and a writing system "en", because the lookups are dereferenced directly. A
// new field has to be added here, in TextFields, in readEveryTextField and in expectEveryField
// together.
void setEveryTextField(ALSAppLibrary& library, const std::string& value) {
    ALSConfig& config = library.getConfig();
    library.getAppNames().addOrModify("default", value);
    library.setProjectName(value);
    ALSBookCollection& collection = *library.getBookCollections().get(0);
    collection.getName().addOrModify("default", value);
    collection.getAbbrev().addOrModify("default", value);
    collection.getFooter().addOrModify("en", value);
    ALSBook& book = *collection.getBooks().get(0);
    book.setName(value);
    book.setAbbrevName(value);
    book.setGroup(value);
    config.getFeatures().addOrModify("book-select", value);
    config.getTraits().putString("has-audio", value);
    config.getFonts().getFirst()->setFamily(value);
    config.getAnalytics().getProviders().getFromId("G1")->getParameters()["tracking-id"] = value;
    config.getAudioSources().getFromId("s1")->setName(value);
    config.getInterfaceLanguages().getWritingSystem("en")->getNames().addOrModify("en", value);
    config.getTranslationMappings().addOrModifyTranslation("en", "Menu_About", value);
}

// Most entries that did not survive the round trip come back as "(none)", a text that none of the
// test values uses, so a loss shows up as a failed comparison that names the field instead of
// ending the run.
TextFields readEveryTextField(ALSAppLibrary& library) {
    ALSConfig& config = library.getConfig();
    const ALSBookCollection& collection = *library.getBookCollections().get(0);
    const ALSBook& book = *collection.getBooks().get(0);
    const ALCAnalyticsProvider* provider = config.getAnalytics().getProviders().getFromId("G1");
    // Without a provider this becomes a default-made iterator of the same type. The operand of
    // decltype is never evaluated, so the null provider is not touched there, and the iterator is
    // not compared later because the provider is tested first.
    const auto parameter = provider != nullptr ? provider->getParameters().find("tracking-id") : decltype(
        provider->getParameters().end()){};
    const ALCWritingSystem* english = config.getInterfaceLanguages().getWritingSystem("en");
    // The values are assigned by position and must follow the order of the members in TextFields.
    // As all of them are strings, the compiler would accept two that were swapped.
    return {
        library.getAppNames().getString("default").value_or("(none)"),
        library.getProjectName(),
        collection.getName().getString("default").value_or("(none)"),
        collection.getAbbrev().getString("default").value_or("(none)"),
        collection.getFooter().getString("en").value_or("(none)"),
        book.getName(),
        book.getAbbrevName(),
        book.getGroup(),
        config.getFeatures().getValue("book-select"),
        config.getTraits().getString("has-audio", "(none)"),
        config.getFonts().hasFonts() ? config.getFonts().getFirst()->getFamily() : "(none)",
        provider != nullptr && parameter != provider->getParameters().end() ? parameter->second : "(none)",
        config.getAudioSources().getFromId("s1") ? config.getAudioSources().getFromId("s1")->getName() : "(none)",
        english != nullptr ? english->getNames().getString("en").value_or("(none)") : "(none)",
        config.getTranslationMappings().getTranslatedString("Menu_About", "en").value_or("(none)"),
    };
}

void expectEveryField(const TextFields& fields, const std::string& value, bool withProjectName) {
    EXPECT_EQ(fields.appName, value);
    // The project name is checked only for documents written for the builder; for the app the
    // caller passes false, and a value that does not come back is no failure.
    if (withProjectName) {
        EXPECT_EQ(fields.projectName, value);
    }
    EXPECT_EQ(fields.collectionName, value);
    EXPECT_EQ(fields.collectionAbbrev, value);
    EXPECT_EQ(fields.footer, value);
    EXPECT_EQ(fields.bookName, value);
    EXPECT_EQ(fields.bookAbbrev, value);
    EXPECT_EQ(fields.bookGroup, value);
    EXPECT_EQ(fields.featureValue, value);
    EXPECT_EQ(fields.traitValue, value);
    EXPECT_EQ(fields.fontFamily, value);
    EXPECT_EQ(fields.analyticsParameter, value);
    EXPECT_EQ(fields.audioSourceName, value);
    EXPECT_EQ(fields.languageName, value);
    EXPECT_EQ(fields.interfaceString, value);
}

} // namespace

// Markup characters, quotes, non-Latin and right-to-left texts in names,
// abbreviations, the footer, fonts, features, traits, parameters and display
// names read back as they were written, for both targets.
TEST(AppDefinitionRoundTrip, hostileTextValuesSurviveAWriteAndARead) {
    // Some values already look escaped. "&amp;" has to come back as those five characters, so the
    // writer must escape its ampersand once more and the reader must undo exactly one level.
    // Escaping too little or unescaping twice would turn it into a bare "&".
    const std::string values[] = {
        "Old & New Testaments",
        "a < b > c",
        "\"double\" and 'single' quotes",
        "line<br>break",
        "<b>bold</b> & <i>italic</i>",
        "&lt; is not a tag",
        "&amp;",
        "Tom &amp;amp; &quot;Jerry&quot;",
        "\xF0\x9F\x93\x96 emoji",
        "Ἐν ἀρχῇ ἦν ὁ λόγος",
        "\xE2\x80\x8F"
        "العهد الجديد & القديم",
        "ברית חדשה",
        "中文圣经",
    };
    for (const std::string& value : values) {
        for (const int target : {kBuilder, kApp}) {
            SCOPED_TRACE(value + (target == kApp ? " for the app" : " for the builder"));
            // Read afresh for each value and target, so nothing set in an earlier round can hide a
            // field that is no longer written.
            auto library = readLibrary(readFile(dataPath("builder/edition-builder.xml")), Reader::BUILDER);
            setEveryTextField(*library, value);
            const std::string written = writeConfig(*library, target);
            EXPECT_TRUE(xmllintAccepts(written));
            // Here each document goes to the reader it is meant for, unlike the round trip above
            // that uses the builder's reader for both.
            const Reader reader = target == kApp ? Reader::APP : Reader::BUILDER;
            // The reread library is a temporary that lives until the end of this statement. That
            // is long enough, as TextFields holds its own copies of the strings.
            expectEveryField(readEveryTextField(*readLibrary(written, reader)), value, target == kBuilder);
        }
    }
}
