#include "app/services/AnnotationManager.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/services/ReaderDataSaves.h"
#include "app/services/Scripture.h"
#include "common/utils/Device.h"
#include "common/utils/Log.h"
#include "scripture/annotations/ALSAnnotationsDisplayWriter.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSSelectedTextItems.h"
#include "support/TestData.h"

#include "SampleRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vellumry::services::testing {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// 2024-01-02 12:00:00 UTC and the times around it.
device::Clock::time_point noonPlus(milliseconds offset) {
    return device::Clock::time_point(std::chrono::seconds(1'704'196'800)) + offset;
}

std::string annotationsXml(const std::string& collection, const std::string& book, int chapter,
                           const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<annotations bc=\"" + collection + "\" book=\"" + book +
           "\" chapter=\"" + std::to_string(chapter) + "\">\r\n" + body + "</annotations>\r\n";
}

// Three chapters of the sample edition with the reader's marks: John 3 has
// a note, a bookmark and a highlight of two verses made at once; Romans 8 a
// highlight in another colour and a note; the second collection's John 1 a
// note.
const std::string kJohn3 = annotationsXml(
    "C01", "JHN", 3,
    "  <annotation type=\"note\" section=\"16\" date=\"2024-01-03 09:00:00\"><text>For God so loved</text>"
    "</annotation>\r\n"
    "  <annotation type=\"bookmark\" section=\"1\" date=\"2024-01-01 08:00:00\"><title>Nicodemus</title>"
    "<text>Now there was a man</text></annotation>\r\n"
    "  <annotation type=\"highlight\" section=\"16\" color=\"2\" date=\"2024-01-05 10:00:00\"><text>For God</text>"
    "</annotation>\r\n"
    "  <annotation type=\"highlight\" section=\"17\" color=\"2\" date=\"2024-01-05 10:00:00\"><text>For God sent"
    "</text></annotation>\r\n");
const std::string kRomans8 = annotationsXml(
    "C01", "ROM", 8,
    "  <annotation type=\"highlight\" section=\"28\" color=\"1\" date=\"2024-01-04 10:00:00\"><text>We know</text>"
    "</annotation>\r\n"
    "  <annotation type=\"note\" section=\"1\" date=\"2024-01-07 10:00:00\"><text>No condemnation</text>"
    "</annotation>\r\n");
const std::string kBsbJohn1 = annotationsXml(
    "C02", "JHN", 1,
    "  <annotation type=\"note\" section=\"1\" date=\"2024-01-06 10:00:00\"><text>In the beginning</text>"
    "</annotation>\r\n");

// Each annotation of a list as "JHN.3.16 note", the list's order kept.
std::vector<std::string> describe(const ALSAnnotations& annotations) {
    std::vector<std::string> texts;
    for (const ALSAnnotation& annotation : annotations) {
        const std::string place = annotation.hasReference() ? annotation.getReference()->getUsfmReferenceString() : "?";
        texts.push_back(place + " " + std::string(annotation.getType().getText()));
    }
    return texts;
}

class AnnotationManagerTest : public ::testing::Test {
protected:
    AnnotationManagerTest() {
        temporary.write("Annotations/a-C01-JHN-003.xml", kJohn3);
        temporary.write("Annotations/a-C01-ROM-008.xml", kRomans8);
        temporary.write("Annotations/a-C02-JHN-001.xml", kBsbJohn1);
    }

    fs::path file(const std::string& name) const { return temporary.path() / "Annotations" / name; }
    AnnotationManager& manager() { return run->context.annotationManager(); }
    const ALSAnnotations& load(const char* type, const char* order = "date-modified") {
        return manager().loadAllAnnotations(*writer, type, order);
    }
    // The annotation of the last list loaded that describe() shows so, as
    // the list screen finds it: by its position.
    std::shared_ptr<ALSAnnotation> listed(const std::string& description) {
        const std::vector<std::string> shown = describe(manager().annotations());
        const auto found = std::ranges::find(shown, description);
        EXPECT_NE(found, shown.end()) << description;
        return manager().sortedAnnotation(static_cast<int32_t>(found - shown.begin()));
    }
    // The chapter of the book in the current collection, its book loaded.
    ALSChapter& chapter(const char* book, int number) {
        model::Book& wrapped = run->book(book);
        run->collection().loading().ensureBookLoaded(wrapped);
        ALSChapter* found = wrapped.chapter(number);
        EXPECT_NE(found, nullptr);
        return *found;
    }

    test::TemporaryFolder temporary;
    device::Override zone{{.timeZoneId = "UTC", .localeId = "en_US"}};
    std::unique_ptr<SampleRun> run = std::make_unique<SampleRun>(temporary.path());
    std::unique_ptr<ALSAnnotationsDisplayWriter> writer =
        std::make_unique<ALSAnnotationsDisplayWriter>(*run->context.scripture().loadedLibrary());
};

TEST_F(AnnotationManagerTest, loadAllAnnotations_keepsOneTypeInTheOrderAsked) {
    struct Case {
        const char* type;
        const char* order;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"note", "date-modified", {"C01|ROM.8.1 note", "C02|JHN.1.1 note", "C01|JHN.3.16 note"}},
        // By the book's place in its own collection: John is the second book
        // of the second collection and the third of the first.
        {"note", "book", {"C02|JHN.1.1 note", "C01|JHN.3.16 note", "C01|ROM.8.1 note"}},
        {"highlight", "color", {"C01|ROM.8.28 highlight", "C01|JHN.3.16 highlight", "C01|JHN.3.17 highlight"}},
        {"bookmark", "date-modified", {"C01|JHN.3.1 bookmark"}},
        {"no such type", "date-modified", {}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(std::string(testCase.type) + " by " + testCase.order);
        const ALSAnnotations& list = load(testCase.type, testCase.order);
        EXPECT_EQ(describe(list), testCase.expected);
        EXPECT_EQ(&list, &manager().annotations());
        for (std::size_t position = 0; position < testCase.expected.size(); ++position) {
            EXPECT_EQ(manager().sortedAnnotation(static_cast<int32_t>(position)).get(), list.get(position));
        }
        EXPECT_EQ(manager().sortedAnnotation(static_cast<int32_t>(testCase.expected.size())), nullptr)
            << "each load replaces the whole position map";
    }
}

TEST_F(AnnotationManagerTest, withNoAnnotationFiles_theListIsEmpty) {
    fs::remove_all(temporary.path() / "Annotations");
    EXPECT_TRUE(load("note").isEmpty());
    EXPECT_EQ(manager().sortedAnnotation(0), nullptr);
}

// Each kind of mark made on a chapter page, saved through the manager,
// listed, changed where it can be, and removed.
TEST_F(AnnotationManagerTest, eachKindOfMark_isSavedListedChangedAndRemoved) {
    fs::remove_all(temporary.path() / "Annotations");
    struct Case {
        const char* type;
        std::function<void(model::Book&)> add;
        bool changeable;
    };
    const Case cases[] = {
        {"bookmark",
         [](model::Book& book) {
             ALSSelectedTextItem item("5");
             ALSSelectedTextItems items;
             items.add("5");
             book.annotations().addBookmark(item, items);
         },
         false},
        {"highlight",
         [](model::Book& book) {
             ALSSelectedTextItems items;
             items.add("5");
             items.add("6");
             book.annotations().addHighlight(items, "3");
         },
         false},
        {"note",
         [](model::Book& book) {
             ALSSelectedTextItem item("5");
             book.annotations().addNote(item, "My note");
         },
         true},
    };
    const fs::path romans2 = file("a-C01-ROM-002.xml");
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.type);
        const device::Override clock({.now = noonPlus(milliseconds(0))});
        model::Book& romans = run->book("ROM");
        run->collection().setCurrentBook(&romans);
        run->collection().loading().ensureBookLoaded(romans);
        romans.setCurrentChapter(2);
        testCase.add(romans);
        ASSERT_TRUE(manager().saveAnnotationsForChapter(run->collection()));
        ASSERT_TRUE(fs::exists(romans2));

        const ALSAnnotations& list = load(testCase.type);
        ASSERT_GE(list.size(), 1U);
        const std::shared_ptr<ALSAnnotation> listed = manager().sortedAnnotation(0);
        ASSERT_NE(listed, nullptr);
        EXPECT_EQ(listed->getReference()->getChapterNumber(), 2);

        const device::Override later({.now = noonPlus(milliseconds(60'000))});
        const Result changed = manager().updateNote("Changed", listed.get());
        EXPECT_EQ(changed.isUsable(), testCase.changeable) << changed.describe();
        EXPECT_EQ(test::readFile(romans2).find("Changed") != std::string::npos, testCase.changeable);

        // A changed note has a new date: the list screen loads again.
        load(testCase.type);
        const Result removed = manager().removeAnnotation(*manager().sortedAnnotation(0));
        EXPECT_TRUE(removed) << removed.describe();
        EXPECT_FALSE(fs::exists(romans2)) << "every mark of the one action went, and with them the file";
        EXPECT_TRUE(chapter("ROM", 2).getAnnotations().getAnnotations(*AnnotationManager::getType(testCase.type))
                        .value_or(ALSAnnotations())
                        .isEmpty());
    }
}

TEST_F(AnnotationManagerTest, updateNote_changesTheChaptersNoteAndSavesItDatedToTheNearestSecond) {
    struct Case {
        int millisecondsAfterNoon;
        const char* savedDate;
    };
    const Case cases[] = {{499, "2024-01-02 12:00:00"}, {500, "2024-01-02 12:00:01"}};
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.millisecondsAfterNoon);
        load("note");
        const std::shared_ptr<ALSAnnotation> listed = this->listed("C01|JHN.3.16 note");

        const device::Override clock({.now = noonPlus(milliseconds(testCase.millisecondsAfterNoon))});
        const Result changed = manager().updateNote("Loved the world", listed.get());
        ASSERT_TRUE(changed) << changed.describe();

        const std::string saved = test::readFile(file("a-C01-JHN-003.xml"));
        EXPECT_NE(saved.find("<text>Loved the world</text>"), std::string::npos) << saved;
        EXPECT_NE(saved.find(testCase.savedDate), std::string::npos) << saved;
        EXPECT_NE(saved.find("Nicodemus"), std::string::npos) << "the chapter's other marks stay";
        const ALSAnnotation* own = chapter("JHN", 3).getAnnotations().getAnnotation(ALSAnnotationType::NOTE, "16");
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->getText(), "Loved the world");
        EXPECT_EQ(listed->getText(), "For God so loved") << "the list keeps what it read until it loads again";
        temporary.write("Annotations/a-C01-JHN-003.xml", kJohn3);
    }
}

TEST_F(AnnotationManagerTest, updateNote_ofANoteThatIsNotFound_reportsFailureAndChangesNothing) {
    load("note");
    const std::shared_ptr<ALSAnnotation> john = listed("C01|JHN.3.16 note");
    const std::shared_ptr<ALSAnnotation> bsb = listed("C02|JHN.1.1 note");
    struct Case {
        const char* name;
        std::function<void()> change;
        const ALSAnnotation* key;
    };
    const Case cases[] = {
        {"no note", [] {}, nullptr},
        {"another date", [&] { john->setDateModified(std::chrono::floor<milliseconds>(noonPlus(milliseconds(0)))); }, john.get()},
        {"another section", [&] { john->setSectionId("17"); }, john.get()},
        {"no section", [&] { john->setSectionId(std::nullopt); }, john.get()},
        {"a collection no longer in the edition",
         [&] {
             ALSReference moved = *bsb->getReference();
             moved.setBookCollectionId("C99");
             bsb->setReference(moved);
         },
         bsb.get()},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        testCase.change();
        const Result changed = manager().updateNote("Changed", testCase.key);
        EXPECT_FALSE(changed);
        EXPECT_FALSE(changed.message.empty());
        EXPECT_EQ(test::readFile(file("a-C01-JHN-003.xml")), kJohn3);
        EXPECT_EQ(test::readFile(file("a-C02-JHN-001.xml")), kBsbJohn1);
    }
}

TEST_F(AnnotationManagerTest, removingOneHighlightOfASelection_removesThemAllAndRewritesTheFile) {
    load("highlight", "color");
    ASSERT_EQ(describe(manager().annotations())[1], "C01|JHN.3.16 highlight");
    const std::shared_ptr<ALSAnnotation> first = manager().sortedAnnotation(1);

    ASSERT_TRUE(manager().removeAnnotation(*first));
    EXPECT_EQ(describe(manager().annotations()),
              (std::vector<std::string>{"C01|ROM.8.28 highlight", "C01|JHN.3.17 highlight"}))
        << "the list loses only the one it was given";
    EXPECT_EQ(manager().sortedAnnotation(1), first) << "the position stays until the next load";

    const std::string saved = test::readFile(file("a-C01-JHN-003.xml"));
    EXPECT_EQ(saved.find("type=\"highlight\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("For God so loved"), std::string::npos);
    EXPECT_EQ(chapter("JHN", 3).getAnnotations().getHighlighting(), nullptr);
    EXPECT_EQ(describe(load("highlight", "color")), std::vector<std::string>{"C01|ROM.8.28 highlight"});
}

TEST_F(AnnotationManagerTest, removingTheLastMarkOfAChapter_deletesItsFile) {
    load("note");
    ASSERT_TRUE(manager().removeAnnotation(*listed("C02|JHN.1.1 note")));
    EXPECT_FALSE(fs::exists(file("a-C02-JHN-001.xml")));
}

// The list shows what the files hold: a mark that cannot be removed from
// its file stays listed, and the reader is told why.
TEST_F(AnnotationManagerTest, removingAMarkOfACollectionNoLongerInTheEdition_leavesTheFilesAndTheListAlone) {
    load("note");
    const std::shared_ptr<ALSAnnotation> bsb = listed("C02|JHN.1.1 note");
    ALSReference moved = *bsb->getReference();
    moved.setBookCollectionId("C99");
    bsb->setReference(moved);
    std::vector<std::string> told;
    run->context.readerDataSaves().setListener([&told](const std::string& message) { told.push_back(message); });

    EXPECT_FALSE(manager().removeAnnotation(*bsb));
    EXPECT_EQ(manager().annotations().size(), 3U);
    EXPECT_EQ(told, std::vector<std::string>{
                        "The note cannot be deleted, because its book collection is not in the edition."});
    EXPECT_EQ(test::readFile(file("a-C02-JHN-001.xml")), kBsbJohn1);
    EXPECT_EQ(test::readFile(file("a-C01-JHN-003.xml")), kJohn3);
}

TEST_F(AnnotationManagerTest, removingAMarkThatIsNoLongerInItsFile_reportsFailure) {
    load("note");
    const std::shared_ptr<ALSAnnotation> john = listed("C01|JHN.3.16 note");
    temporary.write("Annotations/a-C01-JHN-003.xml", annotationsXml("C01", "JHN", 3, ""));
    EXPECT_FALSE(manager().removeAnnotation(*john));
}

TEST_F(AnnotationManagerTest, savingWithoutAChapter_writesNothingAndSaysSo) {
    run->collection().setCurrentBook(nullptr);
    const Result saved = manager().saveAnnotationsForChapter(run->collection());
    EXPECT_FALSE(saved);
    EXPECT_EQ(test::readFile(file("a-C01-JHN-003.xml")), kJohn3);
}

TEST_F(AnnotationManagerTest, sharingTexts_startWithTheApplicationAndHoldEachAnnotation) {
    load("note");
    const std::string all = manager().annotationStrings(*writer);
    const std::string one = manager().annotationText(*listed("C01|JHN.3.16 note"), *writer);
    EXPECT_NE(one.find("For God so loved"), std::string::npos) << one;
    EXPECT_EQ(one.find('<'), std::string::npos) << one;
    EXPECT_NE(all.find(one), std::string::npos) << all;
    EXPECT_NE(all.find("No condemnation"), std::string::npos) << all;
    const std::optional<std::string> appName = run->context.scripture().loadedLibrary()->getAppName();
    ASSERT_TRUE(appName);
    EXPECT_EQ(all.rfind(*appName + "\n", 0), 0U) << "the application's name comes first: " << all;
}

TEST_F(AnnotationManagerTest, temporaryFilesOfAnInterruptedSave_goWhenTheEditionOpens) {
    temporary.write("Annotations/a-C01-JHN-003.xml.tmp-31337", "<annotations");
    SampleRun again(temporary.path());
    EXPECT_FALSE(fs::exists(file("a-C01-JHN-003.xml.tmp-31337")));
    EXPECT_EQ(test::readFile(file("a-C01-JHN-003.xml")), kJohn3);
}

// Whether the selected verse has a bookmark already: the lists hold other
// objects than the chapter's, so the section ids are compared as text.
TEST(AnnotationIndex, comparesSectionIdsAsText) {
    const auto listOf = [](std::vector<std::optional<std::string>> sections) {
        ALSAnnotations list;
        for (std::optional<std::string>& section : sections) {
            auto annotation = std::make_shared<ALSAnnotation>(ALSAnnotationType::BOOKMARK);
            annotation->setSectionId(std::move(section));
            list.add(std::move(annotation));
        }
        return list;
    };
    struct Case {
        std::vector<std::optional<std::string>> first;
        std::vector<std::optional<std::string>> second;
        int32_t expected;
    };
    const Case cases[] = {
        {{"16"}, {"1", "16", "16"}, 1},
        {{"16", "1"}, {"1"}, -1},
        {{"16"}, {"016", "16a"}, -1},
        {{}, {"16"}, -1},
        {{"16"}, {}, -1},
        {{std::nullopt}, {std::nullopt, "16"}, -1},
        {{"a-b"}, {"A-B", "a-b"}, 1},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(::testing::PrintToString(testCase.first) + " in " + ::testing::PrintToString(testCase.second));
        EXPECT_EQ(AnnotationManager::getAnnotationIndex(listOf(testCase.first), listOf(testCase.second)),
                  testCase.expected);
    }
}

TEST(AnnotationTypes, areKnownByTheirNames) {
    EXPECT_EQ(AnnotationManager::getType("note"), ALSAnnotationType::NOTE);
    EXPECT_EQ(AnnotationManager::getType("highlight"), ALSAnnotationType::HIGHLIGHT);
    EXPECT_EQ(AnnotationManager::getType("bookmark"), ALSAnnotationType::BOOKMARK);
    EXPECT_EQ(AnnotationManager::getType("Note"), std::nullopt);
}

} // namespace
} // namespace vellumry::services::testing
