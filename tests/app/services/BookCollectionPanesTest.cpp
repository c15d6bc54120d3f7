#include "ServicesFixture.h"

#include "common/utils/Log.h"
#include "scripture/config/ALSConfig.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vellumry::services::testing {
namespace {

class BookCollectionPanesTest : public ServicesFixture {
protected:
    void SetUp() override {
        addCollection("C01", "Eng");
        addCollection("C02", "Fra");
        addCollection("C03", "Deu");
    }

    BookCollectionPanes& panes() { return services.bookCollections(); }
};

struct PanesCase {
    const char* name;
    std::map<std::string, std::string> stored;
    std::vector<std::string> panes;
    std::string lastLayout; // after loading
    bool storedCollectionKept;
};

TEST_F(BookCollectionPanesTest, loadBookCollections_choosesThePanesOfTheStoredLayout) {
    const PanesCase cases[] = {
        {"single, nothing stored", {}, {"C01"}, "single", false},
        {"single, stored first pane", {{"book-collection", "C02"}}, {"C02"}, "single", true},
        {"single, stale first pane", {{"book-collection", "C09"}}, {"C01"}, "single", false},
        {"two panes",
         {{"lastLayout", "two"}, {"splitID1", "C01"}, {"splitID2", "C02"}},
         {"C01", "C02"},
         "two",
         false},
        {"two panes, stale first pane",
         {{"lastLayout", "two"}, {"book-collection", "C09"}, {"splitID1", "C02"}, {"splitID2", "C03"}},
         {"C02", "C03"},
         "two",
         false},
        {"two panes, stale first pane in the layout too",
         {{"lastLayout", "two"}, {"splitID1", "C08"}, {"splitID2", "C03"}},
         {"C01", "C03"},
         "two",
         false},
        {"verse by verse",
         {{"lastLayout", "verse-by-verse"}, {"vvID1", "C03"}, {"vvID2", "C01"}, {"vvID3", "C02"}},
         {"C03", "C01", "C02"},
         "verse-by-verse",
         false},
        {"verse by verse, stale third pane",
         {{"lastLayout", "verse-by-verse"}, {"vvID1", "C01"}, {"vvID2", "C02"}, {"vvID3", "C09"}},
         {"C01", "C02"},
         "single",
         false},
        {"two panes, stale second pane",
         {{"lastLayout", "two"}, {"splitID1", "C01"}, {"splitID2", "C09"}},
         {"C01"},
         "single",
         false},
    };
    for (const PanesCase& c : cases) {
        SCOPED_TRACE(c.name);
        AISAppLibraryIOS caseLibrary("");
        for (const auto& [id, abbrev] : std::map<std::string, std::string>{{"C01", "Eng"}, {"C02", "Fra"}, {"C03", "Deu"}}) {
            caseLibrary.addBookCollection(id).setAbbrev(abbrev);
        }
        platform::MemorySettingsStore casePrefs(loop);
        for (const auto& [key, value] : c.stored) {
            casePrefs.setText(key, value);
        }
        EditionServices caseContext(caseLibrary, casePrefs, fonts);
        log::Capture log;
        caseContext.bookCollections().loadBookCollections(
            [](ALSBookCollection& collection) { return std::make_unique<FakeBookCollection>(collection); });

        EXPECT_EQ(caseContext.bookCollections().currentBookCollectionIds(), c.panes);
        std::vector<std::string> libraryIds;
        for (const ALSBookCollection* collection : caseLibrary.getCurrentBookCollections()) {
            libraryIds.push_back(collection->getId());
        }
        EXPECT_EQ(libraryIds, c.panes);
        EXPECT_EQ(casePrefs.text("lastLayout").value_or("single"), c.lastLayout);
        EXPECT_EQ(caseLibrary.getConfig().getLayoutMode().getText(), c.lastLayout);
        EXPECT_EQ(caseContext.bookCollections().currentBookCollection()->id(), c.panes.front());
        const ShownBookCollection* second = caseContext.bookCollections().secondCurrentBookCollection();
        if (c.panes.size() > 1) {
            ASSERT_NE(second, nullptr);
            EXPECT_EQ(second->id(), c.panes[1]);
        } else {
            EXPECT_EQ(second, nullptr);
        }
        const bool stale = c.stored.contains("book-collection") && !c.storedCollectionKept;
        EXPECT_EQ(casePrefs.text("book-collection").has_value(), c.storedCollectionKept);
        EXPECT_EQ(log.contains("Book Collection C09 not found"), stale);
    }
}

TEST_F(BookCollectionPanesTest, collectionsAreSetUpWhenWrappedAndWhenTheyJoinAPane) {
    prefs.setText("lastLayout", "two");
    prefs.setText("splitID1", "C01");
    prefs.setText("splitID2", "C02");
    loadCollections();
    ASSERT_EQ(wrappers.size(), 3U);
    EXPECT_EQ(wrapper(0).setUps, 1);
    EXPECT_EQ(wrapper(1).setUps, 2);
    EXPECT_EQ(wrapper(2).setUps, 1);
    EXPECT_EQ(services.layoutSettings().storedLayoutMode(), "two");
}

TEST_F(BookCollectionPanesTest, restoreCurrentBookCollections_takesTheLibrarysPanesAndStoresThem) {
    loadCollections();
    library.getCurrentBookCollections() = {library.getBookCollection("C02"), library.getBookCollection("C03")};
    panes().restoreCurrentBookCollections("two");
    EXPECT_EQ(panes().currentBookCollectionIds(), (std::vector<std::string>{"C02", "C03"}));
    EXPECT_EQ(prefs.text("book-collection"), "C02");
    EXPECT_EQ(prefs.text("lastLayout"), "two");
    EXPECT_EQ(prefs.text("splitID1"), "C02");
    EXPECT_EQ(prefs.text("splitID2"), "C03");
    EXPECT_EQ(wrapper(1).setUps, 2);

    // More than three current collections: the first three are the panes.
    library.getCurrentBookCollections() = {library.getBookCollection("C03"), library.getBookCollection("C01"),
                                           library.getBookCollection("C02"), library.getBookCollection("C01")};
    panes().restoreCurrentBookCollections("verse-by-verse");
    EXPECT_EQ(panes().currentBookCollectionIds(), (std::vector<std::string>{"C03", "C01", "C02"}));
    EXPECT_EQ(prefs.text("vvID3"), "C02");

    // An empty list changes nothing that is stored.
    library.getCurrentBookCollections().clear();
    panes().restoreCurrentBookCollections("single");
    EXPECT_TRUE(panes().currentBookCollectionIds().empty());
    EXPECT_EQ(prefs.text("lastLayout"), "verse-by-verse");
    EXPECT_EQ(panes().currentBookCollection()->id(), "C01");
}

TEST_F(BookCollectionPanesTest, setCurrentBookCollection_makesOnePaneAndRemembersIt) {
    loadCollections();
    panes().setCurrentBookCollection("C03");
    EXPECT_EQ(panes().currentBookCollectionIds(), std::vector<std::string>{"C03"});
    EXPECT_EQ(libraryCurrentIds(), std::vector<std::string>{"C03"});
    EXPECT_EQ(prefs.text("book-collection"), "C03");
    EXPECT_EQ(wrapper(2).setUps, 2);

    panes().setCurrentBookCollection("C09");
    EXPECT_EQ(panes().currentBookCollectionIds(), std::vector<std::string>{"C03"});
    EXPECT_EQ(prefs.text("book-collection"), "C03");
}

TEST_F(BookCollectionPanesTest, lookups_byIdAndByAbbreviationOrName) {
    EXPECT_EQ(panes().currentBookCollection(), nullptr); // nothing loaded yet
    loadCollections();
    ASSERT_NE(panes().bookCollection("C02"), nullptr);
    EXPECT_EQ(panes().bookCollection("C02")->id(), "C02");
    EXPECT_EQ(panes().bookCollection("c02"), nullptr);
    EXPECT_EQ(panes().bookCollectionId("Deu"), "C03");
    EXPECT_EQ(panes().bookCollectionId("deu"), std::nullopt);
    EXPECT_EQ(panes().firstBookCollection()->id(), "C01");
}

} // namespace
} // namespace vellumry::services::testing
