/*
 * Checks the library object that holds book collections, the current place in them, the layout and
 * the layered features. The tests build small libraries in memory, with a helper that adds books
 * whose chapters can be left empty, then ask for lookups, current collections, neighbouring
 * chapters or feature values. Much of this is shared state: the configuration and layout decide
 * which collections and chapters are shown, while the current place must stay valid when books are
 * reloaded or collections cleared. Where a rule has many cases, a table gives the inputs and the
 * result, and each case gets a library of its own.
 */
#include "scripture/library/ALSAppLibrary.h"

#include "common/config/ALCSearchParameters.h"
#include "scripture/config/ALSLayoutConfig.h"
#include "scripture/config/ALSLayoutsConfig.h"
#include "scripture/contents/ALSContents.h"
#include "scripture/library/ALSIntroduction.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Reads each pointer without a check, so a null entry in a list of current collections would crash
// the test.
std::vector<std::string> idsOf(const std::vector<ALSBookCollection*>& collections) {
    std::vector<std::string> ids;
    for (const ALSBookCollection* collection : collections) {
        ids.push_back(collection->getId());
    }
    return ids;
}

std::vector<std::string> idsOf(const ALSAppLibrary& library) {
    std::vector<std::string> ids;
    for (const ALSBookCollection& collection : library.getBookCollections()) {
        ids.push_back(collection.getId());
    }
    return ids;
}

// Chapters with a verse each, except those listed as empty.
ALSBook& addBook(ALSBookCollection& collection, std::string_view code, int32_t chapters,
                 const std::vector<int32_t>& empty = {}, bool introduction = false) {
    ALSBook& book = collection.addBook(code);
    if (introduction) {
        // The introduction gets content, as navigation and the current place pass over one that
        // has none.
        book.getIntroduction().addElement("ip", "", "About this book");
    }
    for (int32_t number = 1; number <= chapters; ++number) {
        ALSChapter& chapter = book.getOrAddChapter(number);
        // An empty chapter still exists in the book, but without elements. This is the state that
        // the setting for hiding empty chapters acts on.
        if (std::find(empty.begin(), empty.end(), number) == empty.end()) {
            chapter.addElement("v", "1", "text");
        }
    }
    return book;
}

// "GEN 3", "GEN intro", or "-" for none.
std::string describe(const std::optional<ALSBookChapter>& place) {
    if (!place) {
        return "-";
    }
    const ALSChapter* chapter = place->getChapter();
    // An introduction is itself a chapter object, so it has to be told apart before a number is
    // printed.
    return place->getBook()->getBookId() + " " +
           (chapter->isIntroduction() ? std::string("intro") : std::to_string(chapter->getChapterNumber()));
}

} // namespace

TEST(ALSAppLibrary, newLibrary_isEmptyWithDefaultsOfItsKind) {
    ALSAppLibrary library("");
    EXPECT_FALSE(library.isLoaded());
    EXPECT_FALSE(library.hasBookCollection());
    EXPECT_EQ(library.getCurrentBookCollection(), nullptr);
    EXPECT_EQ(library.getFirstBook(), nullptr);
    EXPECT_EQ(library.getFirstBookCollection(), nullptr);
    EXPECT_EQ(library.getFirstMetadata(), nullptr);
    EXPECT_TRUE(library.getConfig().isQvt());
    // Both getters must return the same object, so a change made through one is seen through the
    // other.
    EXPECT_EQ(&library.getAppConfig(), &library.getConfig());
    EXPECT_FALSE(library.hasContentsScreen());
    EXPECT_EQ(library.getContents().getFeatures().size(), 5U);
    EXPECT_FALSE(library.hasHistory());
    EXPECT_EQ(library.getSearchParams(), nullptr);
    EXPECT_FALSE(library.hasCurrentVerse());

    // Two panes are asked for with no collection to fill them; the list must stay empty and not
    // gain null entries.
    library.updateCurrentBookCollectionsFromLayoutConfig(ALSLayoutConfig(ALSLayoutMode::TWO_PANE));
    EXPECT_TRUE(library.getCurrentBookCollections().empty());

    EXPECT_TRUE(ALSAppLibrary("wmx").getConfig().isWmx());
}

TEST(ALSAppLibrary, init_startsAfreshForTheAppType) {
    ALSAppLibrary library("");
    ALSBookCollection& collection = library.addBookCollection("C01");
    library.setCurrentBook(&addBook(collection, "GEN", 1));
    library.getContents().setFilename("contents.xml");
    library.setSearchParams(std::make_shared<ALCSearchParameters>());

    // The type is matched whatever its case: WMX here and wmx in the test above both select the
    // same kind. Unlike clear, init also resets the contents. The collection and book made above
    // go with it, so their references must not be used after this call.
    library.init("WMX");
    EXPECT_TRUE(library.getConfig().isWmx());
    EXPECT_FALSE(library.getConfig().hasFeature("history"));
    EXPECT_FALSE(library.hasBookCollection());
    EXPECT_EQ(library.getBookCollectionFromId("C01"), nullptr);
    EXPECT_FALSE(library.hasCurrentBook());
    EXPECT_EQ(library.getContents().getFilename(), "");
    EXPECT_EQ(library.getSearchParams(), nullptr);
}

TEST(ALSAppLibrary, clear_emptiesCollectionsButKeepsContents) {
    ALSAppLibrary library("");
    ALSBookCollection& collection = library.addBookCollection("C01");
    ALSBook& book = addBook(collection, "GEN", 2);
    library.setCurrentBook(&book);
    library.setCurrentChapter(&book, book.getChapter(1));
    library.setCurrentVerse("3");
    library.setEditing(true);
    library.getCurrentBookCollections().push_back(&collection);
    library.getContents().setFilename("contents.xml");
    library.setSearchParams(std::make_shared<ALCSearchParameters>());
    // Moves the feature away from its default, so that the check after clear shows that the
    // configuration is reset and not merely left alone.
    library.getConfig().getFeatures().setValue("search", "false");

    // The collections are dropped here, and everything that pointed into them has to go too: the
    // current book, chapter and verse, and the list of current collections. The variables
    // collection and book dangle from here on.
    library.clear();
    EXPECT_FALSE(library.hasBookCollection());
    EXPECT_EQ(library.getBookCollectionFromId("C01"), nullptr);
    EXPECT_FALSE(library.hasCurrentBook());
    EXPECT_FALSE(library.hasCurrentChapter());
    EXPECT_FALSE(library.hasCurrentVerse());
    EXPECT_FALSE(library.isEditing());
    EXPECT_TRUE(library.getCurrentBookCollections().empty());
    EXPECT_EQ(library.getSearchParams(), nullptr);
    EXPECT_EQ(library.getConfig().getFeatures().getValue("search"), "true");
    EXPECT_EQ(library.getContents().getFilename(), "contents.xml");
}

TEST(ALSAppLibrary, isLoaded_needsABookInTheFirstCollection) {
    ALSAppLibrary library("");
    library.addBookCollection("C01");
    // Having a collection is not enough: it has no book yet.
    EXPECT_FALSE(library.isLoaded());
    library.getBookCollectionFromId("C01")->addBook("GEN");
    EXPECT_TRUE(library.isLoaded());
}

TEST(ALSAppLibrary, collectionLookups_findByIdAndFallBackToTheList) {
    ALSAppLibrary library("");
    ALSBookCollection& first = library.addBookCollection("C01");
    ALSBookCollection& second = library.addBookCollection("C02");
    EXPECT_EQ(library.getBookCollectionFromId("C02"), &second);
    EXPECT_EQ(library.getBookCollection("C01"), &first);
    // Ids are compared with regard to case, so c01 does not find C01.
    EXPECT_EQ(library.getBookCollection("c01"), nullptr);
    EXPECT_EQ(library.getBookCollectionFromId("C03"), nullptr);

    // A collection renamed after it was added is found by the walk.
    second.setId("C09");
    EXPECT_EQ(library.getBookCollectionFromId("C09"), &second);
    EXPECT_TRUE(library.isBookCollectionIdUsed("C09"));
    // The id held before the renaming is free again, even though the collection was added under
    // it.
    EXPECT_FALSE(library.isBookCollectionIdUsed("C02"));

    const ALSBook& book = second.addBook("GEN");
    // This book has the same code as the one in the collection but belongs to none. The lookup
    // must go by the object itself, not by its code.
    const auto stranger = ALSBookCollection::createBook("GEN");
    EXPECT_EQ(library.getBookCollectionFromBook(&book), &second);
    EXPECT_EQ(library.getBookCollectionFromBook(stranger.get()), nullptr);
    EXPECT_EQ(library.getBookCollectionFromBook(nullptr), nullptr);
}

TEST(ALSAppLibrary, uniqueIds_fillBlankIdsWithoutReusingSkippedNumbers) {
    struct Case {
        std::vector<std::string> ids;
        std::vector<std::string> repaired;
    };
    // In the second case the first blank becomes C02, as C01 is taken further on. The last blank
    // becomes C04, although C03 is free: numbers passed over are not used later. In the third case
    // an id of one space counts as blank and C02 is taken, which gives C03.
    const Case cases[] = {
        {{"", ""}, {"C01", "C02"}},
        {{"", "C01", ""}, {"C02", "C01", "C04"}},
        {{"X", " ", "C02"}, {"X", "C03", "C02"}},
    };
    for (const Case& c : cases) {
        ALSAppLibrary library("");
        for (const std::string& id : c.ids) {
            library.addBookCollection(id);
        }
        library.ensureBookCollectionsHaveUniqueIds();
        EXPECT_EQ(idsOf(library), c.repaired);
        // The lookup by id must know the ids just given out, so the last id has to lead to the
        // last collection in the list.
        EXPECT_EQ(library.getBookCollectionFromId(c.repaired.back()),
                  library.getBookCollections().get(c.ids.size() - 1));
    }

    ALSAppLibrary library("");
    library.addBookCollection("C03");
    library.addBookCollection("C04");
    // C01 and C02 are free but are not handed out; with two collections present, the id comes
    // after both C03 and C04.
    EXPECT_EQ(library.getUniqueBookCollectionId(), "C05");
    // Adding without an id takes the one that was just offered, so asking for an id does not use
    // it up.
    EXPECT_EQ(library.addBookCollection().getId(), "C05");
}

TEST(ALSAppLibrary, uniqueIds_growPastTwoDigits) {
    ALSAppLibrary library("");
    // The ids run from C01 to C99, so index 98 holds C99. The number is padded to two digits but
    // not cut to them, and the next id is C100.
    for (int i = 0; i < 99; ++i) {
        library.addBookCollection();
    }
    EXPECT_EQ(library.getBookCollections().get(98)->getId(), "C99");
    EXPECT_EQ(library.getUniqueBookCollectionId(), "C100");
}

TEST(ALSAppLibrary, collectionFromAbbrevOrName_prefersLastAbbreviationThenFirstName) {
    ALSAppLibrary library("");
    ALSBookCollection& first = library.addBookCollection("C01");
    first.setName("Bible");
    first.setAbbrev("WEB");
    ALSBookCollection& second = library.addBookCollection("C02");
    second.setName("Bible");
    // An abbreviation in any language counts, so this French one matches as well as the one set on
    // the first collection.
    second.getAbbrev().add("fr", "WEB");
    ALSBookCollection& third = library.addBookCollection("C03");
    third.setName("WEB");

    // Two collections have this abbreviation and the later one wins. The third has it as its name,
    // which counts only when no abbreviation matches.
    EXPECT_EQ(library.getBookCollectionFromAbbrevOrName("WEB"), &second);
    // No abbreviation matches, so names decide, and there the earlier of the two equal names wins.
    EXPECT_EQ(library.getBookCollectionFromAbbrevOrName("Bible"), &first);
    EXPECT_EQ(library.getBookCollectionFromAbbrevOrName("web"), nullptr);
}

TEST(ALSAppLibrary, usedBookGroups_gatherEveryCollectionOnce) {
    ALSAppLibrary library("");
    library.addBookCollection("C01").addBook("MAT");
    ALSBookCollection& second = library.addBookCollection("C02");
    second.addBook("GEN");
    second.addBook("LUK");
    // The groups come in the order in which they are met: MAT gives NT first, GEN adds OT, and LUK
    // adds nothing new.
    EXPECT_EQ(library.getUsedBookGroups(), (std::vector<std::string>{"NT", "OT"}));
}

TEST(ALSAppLibrary, currentCollections_followTheLayout) {
    struct Case {
        std::string name;
        ALSLayoutMode mode;
        std::vector<std::string> items;
        std::vector<std::string> current;
    };
    // With only C02 listed, the first pane shows it and the second, which has no item, shows the
    // library's second collection, so C02 appears twice. A single pane naming an unknown
    // collection shows the first one. Verse by verse drops the unknown X9, but keeps the order of
    // the items and the repeated C02.
    const Case cases[] = {
        {"two panes naming the second", ALSLayoutMode::TWO_PANE, {"C02"}, {"C02", "C02"}},
        {"two panes without items", ALSLayoutMode::TWO_PANE, {}, {"C01", "C02"}},
        {"single pane naming no collection", ALSLayoutMode::SINGLE_PANE, {"X9"}, {"C01"}},
        {"single pane naming the second", ALSLayoutMode::SINGLE_PANE, {"C02"}, {"C02"}},
        {"verse by verse, three panes", ALSLayoutMode::VERSE_BY_VERSE, {"C02", "X9", "C01", "C02"},
         {"C02", "C01", "C02"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ALSAppLibrary library("");
        library.addBookCollection("C01");
        library.addBookCollection("C02");
        ALSLayoutConfig layout(c.mode);
        for (const std::string& id : c.items) {
            layout.getItems().add(id);
        }
        library.updateCurrentBookCollectionsFromLayoutConfig(layout);
        EXPECT_EQ(idsOf(library.getCurrentBookCollections()), c.current);
        // The current collection is the one at the front of the list, so it follows the layout as
        // well.
        EXPECT_EQ(library.getCurrentBookCollection()->getId(), c.current.front());
    }
}

TEST(ALSAppLibrary, currentCollections_twoPanesWithOneCollectionShowIt) {
    ALSAppLibrary library("");
    library.addBookCollection("C01");
    // There is no second collection for the other pane, so the list has one entry instead of a
    // repeat or a null.
    library.updateCurrentBookCollectionsFromLayoutConfig(ALSLayoutConfig(ALSLayoutMode::TWO_PANE));
    EXPECT_EQ(idsOf(library.getCurrentBookCollections()), (std::vector<std::string>{"C01"}));
}

TEST(ALSAppLibrary, initCurrentBookCollectionsForLayout_usesTheConfiguredMode) {
    ALSAppLibrary library("");
    library.addBookCollection("C01");
    library.addBookCollection("C02");
    // The item is added to the single-pane layout, which is the mode in force here, since none has
    // been set.
    library.getConfig().getLayoutsConfig().getLayoutConfig(ALSLayoutMode::SINGLE_PANE)->getItems().add("C02");
    library.initCurrentBookCollectionsForLayout();
    EXPECT_EQ(idsOf(library.getCurrentBookCollections()), (std::vector<std::string>{"C02"}));

    // The verse-by-verse layout was given no items and shows both collections. The list is built
    // anew, so the single entry from before does not linger at its front.
    library.getConfig().setLayoutMode(ALSLayoutMode::VERSE_BY_VERSE);
    library.initCurrentBookCollectionsForLayout();
    EXPECT_EQ(idsOf(library.getCurrentBookCollections()), (std::vector<std::string>{"C01", "C02"}));
}

TEST(ALSAppLibrary, layoutUpdate_dropsCachedPages) {
    ALSAppLibrary library("");
    ALSBook& book = addBook(library.addBookCollection("C01"), "GEN", 1);
    book.getChapter(1)->setBodyHtml("<p>cached</p>");
    // Even a layout with no items and a single pane clears the stored page, as pages made for one
    // layout may not suit another.
    library.updateCurrentBookCollectionsFromLayoutConfig(ALSLayoutConfig(ALSLayoutMode::SINGLE_PANE));
    EXPECT_FALSE(book.getChapter(1)->hasBodyHtml());
}

TEST(ALSAppLibrary, currentPlace_fallsBackToTheBookIntroduction) {
    ALSAppLibrary library("");
    ALSBookCollection& collection = library.addBookCollection("C01");
    ALSBook& plain = addBook(collection, "GEN", 1);
    ALSBook& introduced = addBook(collection, "EXO", 1, {}, true);
    EXPECT_EQ(library.getFirstBook(), &plain);
    EXPECT_EQ(library.getCurrentChapterOrIntroduction(), nullptr);
    library.setCurrentBook(&plain);
    // A current book alone is not enough: GEN has no introduction, so there is nothing to fall
    // back on.
    EXPECT_EQ(library.getCurrentChapterOrIntroduction(), nullptr);
    library.setCurrentBook(&introduced);
    EXPECT_EQ(library.getCurrentChapterOrIntroduction(), &introduced.getIntroduction());
    // Once a chapter is set it comes before the introduction, although the book still has one.
    library.setCurrentChapter(&introduced, introduced.getChapter(1));
    EXPECT_EQ(library.getCurrentChapterOrIntroduction(), introduced.getChapter(1));
}

TEST(ALSAppLibrary, currentChapter_isTheSameNumberAfterTheBookIsReadAgain) {
    ALSAppLibrary library("");
    ALSBookCollection& collection = library.addBookCollection("C01");
    ALSBook& book = addBook(collection, "GEN", 3);
    library.setCurrentChapter(&book, book.getChapter(2));

    // Reading the book again destroys its chapters before it makes new ones.
    book.clearForReload();
    // The chapter set above no longer exists, so the library must not hand out its old address. It
    // answers with null until the book has a chapter 2 again.
    EXPECT_EQ(library.getCurrentChapter(), nullptr);
    EXPECT_FALSE(library.hasCurrentChapter());
    for (int32_t number = 1; number <= 3; ++number) {
        book.getOrAddChapter(number).addElement("v", "1", "again");
    }
    ASSERT_NE(library.getCurrentChapter(), nullptr);
    // The place comes back without being set again, and it is the new chapter object, not the
    // destroyed one.
    EXPECT_EQ(library.getCurrentChapter(), book.getChapter(2));
    EXPECT_EQ(library.getCurrentChapterOrIntroduction(), book.getChapter(2));

    // A null chapter clears the current chapter even though a book is passed with it.
    library.setCurrentChapter(&book, nullptr);
    EXPECT_FALSE(library.hasCurrentChapter());
}

TEST(ALSAppLibrary, chapterNavigation_crossesBooksAndIntroductions) {
    ALSAppLibrary library("");
    ALSBookCollection& collection = library.addBookCollection("C01");
    ALSBook& genesis = addBook(collection, "GEN", 2);
    ALSBook& exodus = addBook(collection, "EXO", 2, {}, true);
    const auto next = [&](ALSBook& book, ALSChapter* chapter) {
        return describe(library.getNextChapter(&collection, &book, chapter));
    };
    const auto previous = [&](ALSBook& book, ALSChapter* chapter) {
        return describe(library.getPreviousChapter(&collection, &book, chapter));
    };

    // The reading order is GEN 1, GEN 2, EXO introduction, EXO 1, EXO 2. GEN has no introduction,
    // so it starts with chapter 1, and there is nothing after EXO 2.
    EXPECT_EQ(next(genesis, genesis.getChapter(1)), "GEN 2");
    EXPECT_EQ(next(genesis, genesis.getChapter(2)), "EXO intro");
    EXPECT_EQ(next(exodus, &exodus.getIntroduction()), "EXO 1");
    EXPECT_EQ(next(exodus, exodus.getChapter(2)), "-");
    // Without a starting chapter there is no neighbour; the search does not begin at the first
    // chapter of the book.
    EXPECT_EQ(next(exodus, nullptr), "-");

    EXPECT_EQ(previous(exodus, exodus.getChapter(2)), "EXO 1");
    EXPECT_EQ(previous(exodus, exodus.getChapter(1)), "EXO intro");
    // Going back from an introduction leads to the last chapter of the book before, not to its
    // first.
    EXPECT_EQ(previous(exodus, &exodus.getIntroduction()), "GEN 2");
    EXPECT_EQ(previous(genesis, genesis.getChapter(1)), "-");
    EXPECT_EQ(previous(genesis, nullptr), "-");
    EXPECT_EQ(library.getChapterCountForBook(&genesis), 2);
    EXPECT_EQ(library.getChapterCountForBook(nullptr), 0);
    // A null book gives a null list but a count of 0, so a caller of the list has to check before
    // using it.
    EXPECT_EQ(library.getChapterListForBook(nullptr), nullptr);
}

TEST(ALSAppLibrary, chapterNavigation_skipsEmptyChaptersWhenHidden) {
    // GEN 1 3 with 2 and 4 empty; EXO 2 with 1 empty.
    ALSAppLibrary library("");
    ALSBookCollection& collection = library.addBookCollection("C01");
    ALSBook& genesis = addBook(collection, "GEN", 4, {2, 4});
    ALSBook& exodus = addBook(collection, "EXO", 2, {1});
    library.getConfig().getFeatures().setBooleanValue("hide-empty-chapters", true);

    // Chapter 2 is empty and is passed over, so 3 follows 1. After 3 comes EXO, as GEN 4 is empty;
    // EXO 1 is empty too, which makes EXO 2 the next place.
    EXPECT_EQ(describe(library.getNextChapter(&collection, &genesis, genesis.getChapter(1))), "GEN 3");
    EXPECT_EQ(describe(library.getNextChapter(&collection, &genesis, genesis.getChapter(3))), "EXO 2");
    EXPECT_EQ(describe(library.getPreviousChapter(&collection, &genesis, genesis.getChapter(3))), "GEN 1");
    // The count leaves out hidden chapters as well: EXO has two, of which only chapter 2 has text.
    EXPECT_EQ(library.getChapterCountForBook(&exodus), 1);
    // Crossing into another book passes over its hidden chapters too.
    EXPECT_EQ(describe(library.getPreviousChapter(&collection, &exodus, exodus.getChapter(2))), "GEN 3");

    library.getConfig().getFeatures().setBooleanValue("hide-empty-chapters", false);
    // The chapter list is brought up to date after the setting changes and before navigation is
    // asked again. GEN 2 is then back after GEN 1, and EXO 1 follows GEN 4.
    library.updateCurrentChapterList(&genesis);
    EXPECT_EQ(describe(library.getNextChapter(&collection, &genesis, genesis.getChapter(1))), "GEN 2");
    EXPECT_EQ(describe(library.getNextChapter(&collection, &genesis, genesis.getChapter(4))), "EXO 1");
}

TEST(ALSAppLibrary, featureValues_resolveFromBookOutwards) {
    ALSAppLibrary library("");
    ALSBookCollection& collection = library.addBookCollection("C01");
    ALSBook& book = collection.addBook("GEN");
    // Each key is set at a different depth: f only in the app, g in both the collection and the
    // book, h only in the book. The cases can then tell which level answers.
    library.getConfig().getFeatures().setValue("f", "app");
    collection.getFeatures().setValue("g", "collection");
    book.getFeatures().setValue("g", "book");
    book.getFeatures().setValue("h", "book");

    struct Case {
        std::string name;
        ALSBookCollection* collection;
        ALSBook* book;
        ALSFeatureLevel level;
        std::string value;
    };
    // The book is asked first, then the collection, then the app, and a null level is passed over.
    // With both given, g comes from the book; without the book, from the collection. The app level
    // is also the answer for a feature that is set nowhere, so the level alone does not show that
    // a feature exists.
    const Case cases[] = {
        {"f", &collection, &book, ALSFeatureLevel::APP_LEVEL, "app"},
        {"g", &collection, &book, ALSFeatureLevel::BOOK_LEVEL, "book"},
        {"g", &collection, nullptr, ALSFeatureLevel::BOOK_COLLECTION_LEVEL, "collection"},
        {"g", nullptr, nullptr, ALSFeatureLevel::APP_LEVEL, ""},
        {"h", nullptr, &book, ALSFeatureLevel::BOOK_LEVEL, "book"},
        {"missing", &collection, &book, ALSFeatureLevel::APP_LEVEL, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(library.getFeatureLevel(c.collection, c.book, c.name), c.level);
        EXPECT_EQ(library.getFeatureValue(c.collection, c.book, c.name), c.value);
    }
}

TEST(ALSAppLibrary, setFeatureValue_writesTheLevelAndClearsTheMoreSpecificOne) {
    ALSAppLibrary library("");
    ALSBookCollection& collection = library.addBookCollection("C01");
    ALSBook& book = collection.addBook("GEN");

    library.setFeatureValue(&collection, &book, ALSFeatureLevel::BOOK_LEVEL, "f", "book");
    EXPECT_EQ(library.getFeatureValue(&collection, &book, "f"), "book");

    // At collection level with a book, only the book's own value goes.
    library.setFeatureValue(&collection, &book, ALSFeatureLevel::BOOK_COLLECTION_LEVEL, "f", "ignored");
    EXPECT_FALSE(book.getFeatures().featureExists("f"));
    EXPECT_FALSE(collection.getFeatures().featureExists("f"));
    // Without a book, the same level does write to the collection. The book no longer has a value
    // of its own, so it now shows the collection's.
    library.setFeatureValue(&collection, nullptr, ALSFeatureLevel::BOOK_COLLECTION_LEVEL, "f", "collection");
    EXPECT_EQ(library.getFeatureValue(&collection, &book, "f"), "collection");

    // Writing at app level removes the collection's own value; otherwise that one would go on
    // hiding the new app value.
    library.setFeatureValue(&collection, nullptr, ALSFeatureLevel::APP_LEVEL, "f", "app");
    EXPECT_FALSE(collection.getFeatures().featureExists("f"));
    EXPECT_EQ(library.getFeatureValue(&collection, &book, "f"), "app");

    // The book level is named but no book is given, so neither the collection nor the book gains
    // the feature, and the level falls back to the app.
    library.setFeatureValue(&collection, nullptr, ALSFeatureLevel::BOOK_LEVEL, "g", "nowhere");
    EXPECT_EQ(library.getFeatureLevel(&collection, &book, "g"), ALSFeatureLevel::APP_LEVEL);
}

TEST(ALSAppLibrary, audioGotoNextChapter_bookSaysYesOrNo) {
    struct Case {
        std::string app;
        std::optional<std::string> book;
        bool expected;
    };
    // For a book only yes and no count. No turns an app value of true into false, and yes does the
    // reverse. Other words leave the app's answer as it is: maybe keeps true, and in the last case
    // even the word true does not override an app value of false.
    const Case cases[] = {
        {"true", std::nullopt, true}, {"true", std::string("no"), false}, {"false", std::string("yes"), true},
        {"true", std::string("maybe"), true}, {"false", std::string("true"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.app + " / " + c.book.value_or("<none>"));
        ALSAppLibrary library("");
        ALSBook& book = library.addBookCollection("C01").addBook("GEN");
        library.getConfig().getFeatures().setValue("audio-goto-next-chapter", c.app);
        // The feature is set only when the case has a value, so that a book without the key is
        // tested apart from one with an unknown word.
        if (c.book) {
            book.getFeatures().setValue("audio-goto-next-chapter", *c.book);
        }
        EXPECT_EQ(library.isAudioGotoNextChapter(&book), c.expected);
        EXPECT_EQ(library.isAudioGotoNextPage(&book), c.expected);
        // With no book to ask, the app's own value decides alone.
        EXPECT_EQ(library.isAudioGotoNextChapter(nullptr), c.app == "true");
    }
}

TEST(ALSAppLibrary, borderDisplayed_bookValueDecidesWhenRecognised) {
    struct Case {
        std::string name;
        bool app;
        std::string border;
        std::string borderIntro;
        bool introduction;
        bool expected;
    };
    // Unlike the audio setting, false is understood here and hides the border, while maybe leaves
    // the app's value. An introduction looks only at show-border-intro: in the fifth case the
    // book's false under show-border is ignored and the app's true stands, while in the last case
    // no under the introduction's key hides it.
    const Case cases[] = {
        {"book false hides", true, "false", "", false, false},
        {"book maybe keeps", true, "maybe", "", false, true},
        {"book yes shows", false, "yes", "", false, true},
        {"blank keeps", false, "", "", false, false},
        {"introduction reads only its own key", true, "false", "", true, true},
        {"introduction no hides", true, "", "no", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ALSAppLibrary library("");
        ALSBook& book = addBook(library.addBookCollection("C01"), "GEN", 1, {}, true);
        library.getConfig().getFeatures().setBooleanValue("show-border", c.app);
        book.getFeatures().setValue("show-border", c.border);
        book.getFeatures().setValue("show-border-intro", c.borderIntro);
        // The chapter passed in decides which of the two keys is read, so both are set on the book
        // in each case.
        const ALSChapter* chapter = c.introduction ? &book.getIntroduction() : book.getChapter(1);
        EXPECT_EQ(library.isBorderDisplayed(&book, chapter), c.expected);
        // Without a book neither key can be read, so the app's value is the answer even when the
        // chapter is an introduction.
        EXPECT_EQ(library.isBorderDisplayed(nullptr, chapter), c.app);
    }
}
