/*
 * Checks the text, path, colour and permission answers that a library derives from its
 * collections, books and configuration. The fixture gives each test a fresh library whose
 * translations were added to the configuration and then installed, because string lookups read the
 * installed copy. A test then adds collections, sets metadata, footers, groups or audio sources,
 * and compares the answer with an exact string or list. Update calls such as those for colours and
 * book groups change the configuration in place, so their tests read the same configuration
 * objects again afterwards.
 */
#include "scripture/library/ALSAppLibrary.h"

#include "common/config/ALCTranslationMapping.h"
#include "common/config/ALCTranslationMappings.h"
#include "common/config/color/ALCColorDef.h"
#include "common/config/color/ALCColorDefs.h"
#include "common/utils/ALCStringManager.h"
#include "common/utils/TextHelpers.h"
#include "scripture/config/ALSDefaultColors.h"
#include "scripture/library/ALSReference.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The right-to-left mark U+200F in its three UTF-8 bytes. It is invisible in an editor, so the
// expected strings splice it in by name to show where it stands.
const std::string kRlm = "\xE2\x80\x8F";

// A library whose interface strings are installed.
class LibraryTexts : public ::testing::Test {
protected:
    void SetUp() override {
        // The mappings are filled before the install call on purpose. A translation that is only
        // in the mappings is not yet answered by getString, as the last test of the fixture shows.
        ALCTranslationMappings& mappings = library.getConfig().getTranslationMappings();
        mappings.add("Chapter_Introduction_Title").addTranslation("en", "Introduction");
        mappings.add("Copyright_Text").addTranslation("en", "Text");
        mappings.add("Copyright_Audio").addTranslation("en", "Audio");
        mappings.add("Copyright_Illustrations").addTranslation("en", "Pictures");
        library.installInterfaceStrings();
    }

    ALSAppLibrary library{""};
};

// Returns the matching ids in stored order, so a comparison with its result checks the order of
// the mappings as well as which ones exist.
std::vector<std::string> mappingIds(const ALCTranslationMappings& mappings, std::string_view prefix) {
    std::vector<std::string> ids;
    for (const ALCTranslationMapping& mapping : mappings) {
        if (mapping.getId().starts_with(prefix)) {
            ids.push_back(mapping.getId());
        }
    }
    return ids;
}

} // namespace

TEST_F(LibraryTexts, variables_readCopyrightAndLicenceTextsOfACollection) {
    library.setAppName("My Bible");
    ALSBookCollection& first = library.addBookCollection("C01");
    first.getMetadata().addOrModifyItem("copyright-text", "Text one");
    first.getMetadata().addOrModifyItem("license-images", "CC BY");
    library.addBookCollection("C02").getMetadata().addOrModifyItem("copyright-audio", "Audio two");

    struct Case {
        std::string name;
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {"app-name", "My Bible"},
        {"version-name", "1.0"},
        {"copyright-text", "Text one"},
        {"copyright-audio:C02", "Audio two"},
        {"copyright-text:X9", "Text one"},
        {"copyright-text:", "Text one"},
        {"license-images", "CC BY"},
        {"copyright-audio", std::nullopt},
        {"copyright", std::nullopt},
        {"copyright-other", std::nullopt},
        {"license-", std::nullopt},
        {"unknown", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(library.getVariableValue(c.name), c.value);
    }
}

TEST_F(LibraryTexts, variables_withoutCollectionsAnswerOnlyTheCommonOnes) {
    EXPECT_EQ(library.getVariableValue("copyright-text"), std::nullopt);
    EXPECT_EQ(library.getVariableValue("version-name"), "1.0");
}

TEST_F(LibraryTexts, buildAboutBox_writesNameAndLongEnoughTexts) {
    library.setAppName("My Bible");
    ALCMetadata& metadata = library.addBookCollection("C01").getMetadata();
    metadata.addOrModifyItem("copyright-text", "© 2024 Someone");
    metadata.addOrModifyItem("copyright-audio", "abc");
    metadata.addOrModifyItem("copyright-images", "Pictures © Ëvë");
    metadata.addOrModifyItem("license-text", "Free to share");

    library.buildAboutBox(library.getStringManager());
    // The stored text keeps the placeholder %app-name%, so a later change of the name needs no
    // rebuilding of the box. The name is filled in when getAboutText is asked.
    EXPECT_EQ(library.getAbout().getText(), "<b>%app-name%</b>\r\n\r\n"
                                            "<b>Text</b>\r\n© 2024 Someone\r\n\r\n"
                                            "<b>Pictures</b>\r\nPictures © Ëvë\r\n\r\n"
                                            "Free to share\r\n");
    // Searching backwards from position 0 can only match at the very start, so this is a test for
    // a prefix.
    EXPECT_EQ(library.getAboutText().rfind("<b>My Bible</b>", 0), 0U);
}

TEST_F(LibraryTexts, buildAboutBox_countsCharactersNotBytes) {
    // Three letters that take six bytes in UTF-8. A length check on bytes would see twice the real
    // length, whereas by characters this text is as short as "abc" and is left out.
    library.addBookCollection("C01").getMetadata().addOrModifyItem("license-text", "ÀÉÎ");
    library.buildAboutBox(library.getStringManager());
    EXPECT_EQ(library.getAbout().getText(), "");

    // With no collection, no app name and no installed strings there is nothing to write, and
    // building the box must still work and leave an empty text.
    ALSAppLibrary empty("");
    empty.buildAboutBox(empty.getStringManager());
    EXPECT_EQ(empty.getAbout().getText(), "");
}

// The name comes from the book in the collection. The reference then adds chapter, separator and
// verses as far as it has them, and each case below leaves out or changes one of these parts.
TEST_F(LibraryTexts, referenceDisplay_usesNamesNumeralsAndSeparators) {
    ALSBookCollection& collection = library.addBookCollection("C01");
    collection.addBook("JHN").setName("John");
    // Runs from 3:16 to 4:2, so the end needs its own chapter and separator. Such a range is
    // joined by the HTML entity of an em dash, while verses within one chapter are joined by a
    // plain hyphen.
    ALSReference multiChapter("JHN", 3, "16");
    multiChapter.setToChapter(4);
    multiChapter.setToVerse("2");

    struct Case {
        ALSReference reference;
        std::string shown;
    };
    // Chapter 0 stands for the introduction and shows the installed title; a negative chapter
    // shows the book name alone. ACT is not in the collection, so its code takes the place of a
    // name.
    const Case cases[] = {
        {ALSReference("JHN", 3, ""), "John 3"},
        {ALSReference("JHN", 3, "16"), "John 3:16"},
        {ALSReference("JHN", 3, "16-18"), "John 3:16-18"},
        {multiChapter, "John 3:16&#8212;4:2"},
        {ALSReference("JHN", 0, ""), "John Introduction"},
        {ALSReference("JHN", -1, ""), "John"},
        {ALSReference("ACT", 2, "1"), "ACT 2:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(library.getReferenceDisplayString(&collection, &c.reference), c.shown);
    }
    collection.getFeatures().setValue("ref-chapter-verse-separator", ".");
    const ALSReference verse("JHN", 3, "16");
    EXPECT_EQ(library.getReferenceDisplayString(&collection, &verse), "John 3.16");
    // A blank separator would run chapter and verse together as "3 16", so it is passed over and
    // the colon is used again.
    collection.getFeatures().setValue("ref-chapter-verse-separator", " ");
    EXPECT_EQ(library.getReferenceDisplayString(&collection, &verse), "John 3:16");
    // A null collection or a null reference gives an empty string, so callers need not check
    // first.
    EXPECT_EQ(library.getReferenceDisplayString(nullptr, &verse), "");
    EXPECT_EQ(library.getReferenceDisplayString(&collection, nullptr), "");
}

// In right-to-left text, digits and punctuation can be reordered on screen. A mark therefore goes
// before the chapter separator and before the hyphen of a verse range. No mark goes before the
// dash entity that joins two chapters, but the second chapter's separator has one again.
TEST_F(LibraryTexts, referenceDisplay_marksRightToLeftNames) {
    ALSBookCollection& collection = library.addBookCollection("C01");
    collection.getStylesInfo().setTextDirection(ALCTextDirection::RIGHT_TO_LEFT);
    collection.addBook("JHN").setName("يوحنا");
    collection.addBook("ACT").setName("Acts");

    const ALSReference verses("JHN", 3, "5-7");
    EXPECT_EQ(library.getReferenceDisplayString(&collection, &verses),
              " يوحنا 3" + kRlm + ":5" + kRlm + "-7");
    ALSReference multiChapter("JHN", 3, "16");
    multiChapter.setToChapter(4);
    multiChapter.setToVerse("2");
    EXPECT_EQ(library.getReferenceDisplayString(&collection, &multiChapter),
              " يوحنا 3" + kRlm + ":16&#8212;4" + kRlm + ":2");
    // A name in Latin letters reads left to right even in such a collection.
    const ALSReference latin("ACT", 2, "1-3");
    EXPECT_EQ(library.getReferenceDisplayString(&collection, &latin), "Acts 2:1-3");

    // The numeral system is a style of the collection and changes the digits of the reference only
    // at display: chapter 12 is still stored as a number.
    collection.getStylesInfo().setNumeralSystem(ALCNumeralSystem::EASTERN_ARABIC);
    const ALSReference chapter("JHN", 12, "");
    EXPECT_EQ(library.getReferenceDisplayString(&collection, &chapter), " يوحنا ١٢");
}

TEST_F(LibraryTexts, hasPhoneNumberLink_looksInAboutTextAndFooters) {
    library.addBookCollection("C01").getFooter().add("en", "Visit us");
    EXPECT_FALSE(library.hasPhoneNumberLink());
    // The attribute and the scheme are in mixed case, so the search has to ignore case. The link
    // is in the French footer of the second collection, which shows that the search goes past the
    // first collection and past English.
    library.addBookCollection("C02").getFooter().add("fr", R"(<a HREF="Tel:+33123">Appelez</a>)");
    EXPECT_TRUE(library.hasPhoneNumberLink());

    ALSAppLibrary other("");
    other.getAbout().setText(R"(Call <a href="tel:123">us</a>)");
    EXPECT_TRUE(other.hasPhoneNumberLink());
}

// The prefix joins the collection id and the book id, which keeps pictures of the same name in
// different books apart. Only a file listed among the book's images gets it: "map.png" is not
// listed and keeps its plain path even when a book is given.
TEST_F(LibraryTexts, imagePaths_prefixOnlyTheBooksOwnPictures) {
    ALSBookCollection& collection = library.addBookCollection("C01");
    ALSBook& book = collection.addBook("GEN");
    book.getImages().add("garden.jpg", 10, 10);

    EXPECT_EQ(ALSAppLibrary::getImageFilenamePrefix(&collection, &book), "C01-GEN-");
    EXPECT_EQ(ALSAppLibrary::getImageFilenamePrefix(&collection, nullptr), "");
    EXPECT_EQ(library.getRelativePathToAssetsImageFilename("garden.jpg", &collection, &book),
              "illustrations/C01-GEN-garden.jpg");
    EXPECT_EQ(library.getRelativePathToAssetsImageFilename("map.png", &collection, &book), "illustrations/map.png");
    EXPECT_EQ(library.getRelativePathToAssetsImageFilename("map.png", nullptr, nullptr), "illustrations/map.png");
}

// MAT belongs to "Gospel", which already has a definition, so only the sub-groups of GEN and ROM
// are new: one plus two makes three. Books of all collections are taken into account.
TEST_F(LibraryTexts, updateBookColorDefs_addsOneDefinitionPerNewSubGroup) {
    ALSConfig& config = library.getConfig();
    config.getBookColorDefs().add("Gospel").addColorMapping("Normal", "#123456");
    ALSBookCollection& first = library.addBookCollection("C01");
    first.addBook("MAT");
    first.addBook("GEN");
    library.addBookCollection("C02").addBook("ROM");

    library.updateBookColorDefs();
    const ALCColorDefs& colors = config.getBookColorDefs();
    ASSERT_EQ(colors.size(), 3U);
    EXPECT_EQ(colors.getColorStringFromName("Gospel", "Normal"), "#123456");
    for (const std::string theme : {"Normal", "Sepia", "Dark"}) {
        SCOPED_TRACE(theme);
        // The number passed for the default colour is the position of the definition in the list.
        // "Pentateuch" was added at position 1 and the sub-group of ROM at position 2, so adding
        // in another order would give them other colours. Case is ignored because hex digits may
        // be written either way.
        EXPECT_TRUE(vellumry::text::equalsIgnoreAsciiCase(
            colors.getColorStringFromName("Pentateuch", theme),
            ALSDefaultColors::getDefaultBookColor(config.getColorScheme(), theme, 1)));
        EXPECT_TRUE(vellumry::text::equalsIgnoreAsciiCase(
            colors.getColorStringFromName(colors.get(2)->getName(), theme),
            ALSDefaultColors::getDefaultBookColor(config.getColorScheme(), theme, 2)));
    }
    // A second run finds a definition for each sub-group in use and must add nothing, or repeated
    // updates would make the list grow.
    library.updateBookColorDefs();
    EXPECT_EQ(colors.size(), 3U);
}

// "Old Stories" goes because no book is in that group. The entries for NT and DC stay although no
// book here uses them. The space in "Song Book" becomes an underscore in the mapping id, while the
// English text keeps the space.
TEST_F(LibraryTexts, updateBookGroupTranslationMappings_addsUsedAndDropsUnusedGroups) {
    ALCTranslationMappings& mappings = library.getConfig().getTranslationMappings();
    mappings.add("Book_Group_Old_Stories").addTranslation("en", "Old Stories");
    ALSBookCollection& collection = library.addBookCollection("C01");
    collection.addBook("GEN");
    ALSBook& song = collection.addBook("SNG");
    song.setGroup("Song Book");
    ALSBook& existing = collection.addBook("XXA");
    existing.setGroup("OT");

    library.updateBookGroupTranslationMappings();
    EXPECT_EQ(mappingIds(mappings, "Book_Group_"),
              (std::vector<std::string>{"Book_Group_OT", "Book_Group_NT", "Book_Group_DC", "Book_Group_Song_Book"}));
    EXPECT_EQ(mappings.getTranslatedString("Book_Group_Song_Book", "en"), "Song Book");
    // The built-in strings of the testaments stay as they are.
    EXPECT_EQ(mappings.getTranslatedString("Book_Group_OT", "en"), "Old Testament");
}

TEST_F(LibraryTexts, permissions_followTheAudioSourcesInUse) {
    // Switched off so that the list holds only what audio asks for. With it off, a library without
    // audio needs no permission, as the editor test below shows.
    library.getConfig().getFeatures().setBooleanValue("share-apk-file", false);
    library.addBookCollection("C01").addBook("GEN").addAudio(1, "f1");
    EXPECT_EQ(library.getPermissions(), (std::vector<std::string>{"android.permission.READ_EXTERNAL_STORAGE"}));
    // An FCBH source is added to the folder source "f1". The network permissions and the write
    // permission join the list, and the read permission stays in front without being repeated.
    library.addBookCollection("C02").addBook("GEN").addAudio(1, "h1");
    EXPECT_EQ(library.getPermissions(),
              (std::vector<std::string>{"android.permission.READ_EXTERNAL_STORAGE", "android.permission.INTERNET",
                                        "android.permission.ACCESS_NETWORK_STATE",
                                        "android.permission.WRITE_EXTERNAL_STORAGE"}));
}

// The first collection has no books, so both the question and the renaming must go on to the
// second. After the renaming the old id is no longer in use anywhere.
TEST_F(LibraryTexts, audioSources_areAskedOfEveryCollection) {
    library.addBookCollection("C01");
    library.addBookCollection("C02").addBook("GEN").addAudio(1, "d1");
    EXPECT_TRUE(library.isAudioSourceUsed("d1"));
    library.updateAudioSourceId("d1", "d2");
    EXPECT_FALSE(library.isAudioSourceUsed("d1"));
    EXPECT_TRUE(library.isAudioSourceUsed("d2"));
}

TEST_F(LibraryTexts, permissions_ofAnEditorEdition) {
    library.getConfig().getFeatures().setBooleanValue("share-apk-file", false);
    EXPECT_EQ(library.getPermissions(), (std::vector<std::string>{}));
    library.getConfig().getFeatures().setBooleanValue("editor", true);
    EXPECT_EQ(library.getPermissions(), (std::vector<std::string>{"android.permission.READ_EXTERNAL_STORAGE",
                                                                  "android.permission.WRITE_EXTERNAL_STORAGE"}));
}

// Comparing addresses shows that each call returns the same object, so changes made through one
// reference are seen through the next.
TEST_F(LibraryTexts, colourSchemes_areTheBuiltInOnesKeptAcrossCalls) {
    ALCColorSchemes& schemes = library.getColorSchemes();
    EXPECT_EQ(schemes.size(), 21U);
    EXPECT_EQ(&library.getColorSchemes(), &schemes);
}

TEST_F(LibraryTexts, getString_answersFromTheLibrarysOwnStrings) {
    EXPECT_EQ(library.getString("Chapter_Introduction_Title"), "Introduction");
    ALSAppLibrary other("");
    other.getConfig().getTranslationMappings().add("Chapter_Introduction_Title").addTranslation("en", "Intro");
    // Asking before installation is allowed and gives an empty string. Installing in one library
    // must leave the strings of another alone, which the last check confirms by asking the
    // fixture's library again.
    EXPECT_EQ(other.getString("Chapter_Introduction_Title"), "") << "not installed yet";
    other.installInterfaceStrings();
    EXPECT_EQ(other.getString("Chapter_Introduction_Title"), "Intro");
    EXPECT_EQ(library.getString("Chapter_Introduction_Title"), "Introduction");
}
