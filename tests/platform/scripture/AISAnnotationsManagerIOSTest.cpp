#include "platform/scripture/AISAnnotationsManagerIOS.h"

#include "ReaderFileTesting.h"
#include "common/utils/Device.h"
#include "common/utils/Log.h"
#include "platform/common/AICFileManagerIOS.h"
#include "scripture/annotations/ALSAnnotationsDisplayWriter.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSFactoryCommon.h"
#include "scripture/library/ALSSelectedTextItem.h"
#include "support/FileSizeLimit.h"
#include "support/TestData.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using vellumry::test::namesIn;
using vellumry::test::readFile;
using State = AISAnnotationsManagerIOS::FileState;

namespace {

using Date = ALSAnnotations::Date;

Date at(int64_t seconds) {
    return Date(std::chrono::seconds(seconds));
}

vellumry::device::Override::Values utc() {
    vellumry::device::Override::Values values;
    values.timeZoneId = "UTC";
    values.localeId = "en_US";
    return values;
}

constexpr const char* kDamaged = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                                 "<annotations bc=\"C01\" book=\"GEN\" chapter=\"7\">\r\n"
                                 "  <annotation type=\"note\" section=\"1\">\r\n"
                                 "    <text>kept</text>\r\n"
                                 "  </annotation>\r\n"
                                 "  <annotation type=\"note\" sect";

// Chapter 7 of Genesis in collection "C01", with an annotations folder that
// does not exist yet.
class AnnotationFiles : public ::testing::Test {
protected:
    AnnotationFiles()
        : mZone(utc()),
          collection(library.addBookCollection("C01")),
          book(collection.addBook("GEN")),
          manager(library, fileManager, "assets", (temporary.path() / "Annotations").string()) {
        book.setName("Genesis");
    }

    fs::path folder() const { return temporary.path() / "Annotations"; }
    fs::path chapterFile() const { return folder() / "a-C01-GEN-007.xml"; }

    void addNote(ALSChapter& target, const char* id, const char* text) {
        target.addNote(ALSReference("C01|GEN.7." + std::string(id)), ALSSelectedTextItem(id), text, at(1700000000));
    }

    // Saves chapter 8, which writes every chapter still waiting, then reads
    // chapter 7 from its file into a new chapter.
    std::unique_ptr<ALSChapter> saveAnotherThenReadSevenAgain() {
        ALSChapter eight(8, 8);
        addNote(eight, "1", "eight");
        EXPECT_TRUE(manager.saveAnnotationsForChapter(collection, book, eight));
        EXPECT_EQ(manager.unsavedChapterCount(), 0U);
        auto reread = std::make_unique<ALSChapter>(7, 7);
        EXPECT_EQ(manager.loadAnnotationsForChapter(collection, book, *reread), State::READ);
        return reread;
    }

    vellumry::test::TemporaryFolder temporary;
    vellumry::device::Override mZone;
    ALSAppLibrary library{""};
    ALSBookCollection& collection;
    ALSBook& book;
    AICFileManagerIOS fileManager;
    AISAnnotationsManagerIOS manager;
    ALSChapter chapter{7, 7};
};

} // namespace

TEST_F(AnnotationFiles, saveThenLoad_givesTheChapterItsAnnotations) {
    addNote(chapter, "1", "line one\nline \"two\" & <three>");
    ALSSelectedTextItem item("2");
    item.setText("verse two");
    chapter.addBookmark(item, "title", at(1700000001));

    const vellumry::Result saved = manager.saveAnnotationsForChapter(collection, book, chapter);
    ASSERT_TRUE(saved) << saved.describe();
    EXPECT_EQ(manager.getAnnotationsFilenameWithPath(collection, book, chapter), chapterFile().string());
    EXPECT_EQ(namesIn(folder()), (std::vector<std::string>{"a-C01-GEN-007.xml"}));

    ALSChapter fresh(7, 7);
    EXPECT_EQ(manager.loadAnnotationsForChapter(collection, book, fresh), State::READ);
    ASSERT_EQ(fresh.getAnnotations().size(), 2U);
    EXPECT_EQ(fresh.getAnnotations().get(0)->getText(), "line one\nline \"two\" & <three>");
    EXPECT_EQ(fresh.getAnnotations().get(1)->getTitle(), "title");
    EXPECT_EQ(fresh.getAnnotations().get(1)->getDateModified(), at(1700000001));
}

TEST_F(AnnotationFiles, lastRemoval_deletesTheFileAndALaterSaveWritesItAgain) {
    addNote(chapter, "1", "note");
    ASSERT_TRUE(manager.saveAnnotationsForChapter(collection, book, chapter));
    chapter.getAnnotations().remove(ALSAnnotationType::NOTE, "1");

    EXPECT_TRUE(manager.saveAnnotationsForChapter(collection, book, chapter));
    EXPECT_FALSE(fs::exists(chapterFile()));
    // Saving a chapter without annotations and without a file is no fault.
    EXPECT_TRUE(manager.saveAnnotationsForChapter(collection, book, chapter));

    ALSChapter untouched(7, 7);
    addNote(untouched, "5", "in memory");
    EXPECT_EQ(manager.loadAnnotationsForChapter(collection, book, untouched), State::MISSING);
    EXPECT_EQ(untouched.getAnnotations().size(), 1U);

    addNote(chapter, "2", "again");
    EXPECT_TRUE(manager.saveAnnotationsForChapter(collection, book, chapter));
    EXPECT_TRUE(fs::exists(chapterFile()));
}

TEST_F(AnnotationFiles, failedWrite_isReportedLeavesTheOldFileAndIsWrittenByTheNextSave) {
    addNote(chapter, "1", "old");
    ASSERT_TRUE(manager.saveAnnotationsForChapter(collection, book, chapter));
    const std::string old = readFile(chapterFile());

    addNote(chapter, "2", std::string(4096, 'x').c_str());
    {
        // The disk is full: nothing beyond the old file's size can be written.
        const vellumry::test::FileSizeLimit full(old.size());
        const vellumry::log::Capture log;
        const vellumry::Result result = manager.saveAnnotationsForChapter(collection, book, chapter);
        EXPECT_FALSE(result);
        EXPECT_NE(result.describe().find("a-C01-GEN-007.xml"), std::string::npos) << result.describe();
        EXPECT_TRUE(log.contains("a-C01-GEN-007.xml"));
        EXPECT_FALSE(manager.saveUnsavedChapters());
    }
    EXPECT_EQ(readFile(chapterFile()), old);
    EXPECT_EQ(namesIn(folder()), (std::vector<std::string>{"a-C01-GEN-007.xml"}));

    // The chapter keeps its annotations: loading its book again does not put
    // the older file's back, and the next save of any chapter writes it.
    EXPECT_EQ(manager.unsavedChapterCount(), 1U);
    EXPECT_EQ(manager.loadAnnotationsForChapter(collection, book, chapter), State::UNSAVED);
    EXPECT_EQ(chapter.getAnnotations().size(), 2U);
    EXPECT_EQ(saveAnotherThenReadSevenAgain()->getAnnotations().size(), 2U);
    EXPECT_EQ(namesIn(folder()), (std::vector<std::string>{"a-C01-GEN-007.xml", "a-C01-GEN-008.xml"}));
}

// The page reads a book anew (its chapters made again) after a failed save:
// the new chapter has the unsaved annotations, and the next save writes them
// though the chapter they were made in is gone.
TEST_F(AnnotationFiles, failedWrite_outlivesTheChapterItWasMadeIn) {
    auto made = std::make_unique<ALSChapter>(7, 7);
    addNote(*made, "1", "kept");
    manager.setWritesRefused("the folder takes no writes");
    EXPECT_FALSE(manager.saveAnnotationsForChapter(collection, book, *made));
    made.reset();

    ALSChapter again(7, 7);
    EXPECT_EQ(manager.loadAnnotationsForChapter(collection, book, again), State::UNSAVED);
    ASSERT_EQ(again.getAnnotations().size(), 1U);
    EXPECT_EQ(again.getAnnotations().get(0)->getText(), "kept");

    manager.setWritesRefused(std::nullopt);
    const std::unique_ptr<ALSChapter> reread = saveAnotherThenReadSevenAgain();
    ASSERT_EQ(reread->getAnnotations().size(), 1U);
    EXPECT_EQ(reread->getAnnotations().get(0)->getText(), "kept");
}

TEST_F(AnnotationFiles, folderThatCannotBeMade_failsTheSave) {
    vellumry::test::TemporaryFolder other;
    const fs::path blocker = other.write("Annotations", "a file where the folder should be");
    AISAnnotationsManagerIOS blocked(library, fileManager, "assets", blocker.string());
    addNote(chapter, "1", "note");

    const vellumry::Result result = blocked.saveAnnotationsForChapter(collection, book, chapter);
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.describe().empty());
    EXPECT_EQ(readFile(blocker), "a file where the folder should be");
}

TEST_F(AnnotationFiles, damagedFile_isReadAsFarAsItGoesAndKeptBeforeASave) {
    temporary.write("Annotations/a-C01-GEN-007.xml", kDamaged);
    EXPECT_EQ(manager.loadAnnotationsForChapter(collection, book, chapter), State::DAMAGED);
    ASSERT_EQ(chapter.getAnnotations().size(), 1U);
    EXPECT_EQ(chapter.getAnnotations().get(0)->getText(), "kept");

    addNote(chapter, "3", "new");
    ASSERT_TRUE(manager.saveAnnotationsForChapter(collection, book, chapter));
    EXPECT_EQ(readFile(folder() / "a-C01-GEN-007.xml.damaged"), kDamaged);
    ALSChapter reread(7, 7);
    EXPECT_EQ(manager.loadAnnotationsForChapter(collection, book, reread), State::READ);

    // A second damage is kept under a name of its own.
    temporary.write("Annotations/a-C01-GEN-007.xml", "<annotations");
    ASSERT_TRUE(manager.saveAnnotationsForChapter(collection, book, chapter));
    EXPECT_EQ(readFile(folder() / "a-C01-GEN-007.xml.damaged-2"), "<annotations");
}

// Annotations of a type this program does not know (or of none) are not
// written again: the file that holds them is kept as a damaged one is.
TEST_F(AnnotationFiles, annotationsThatCannotBeKept_keepTheFileBeforeASave) {
    const std::string unknown =
        "<annotations bc=\"C01\" book=\"GEN\" chapter=\"7\">\r\n"
        "<annotation type=\"note\" section=\"1\" date=\"2023-11-14 22:13:20\"><text>kept</text></annotation>\r\n"
        "<annotation type=\"underline\" section=\"2\"><text>a later kind</text></annotation>\r\n"
        "</annotations>\r\n";
    temporary.write("Annotations/a-C01-GEN-007.xml", unknown);
    const vellumry::log::Capture log;
    EXPECT_EQ(manager.loadAnnotationsForChapter(collection, book, chapter), State::DAMAGED);
    ASSERT_NE(chapter.getAnnotations().getAnnotation(ALSAnnotationType::NOTE, "1"), nullptr);

    addNote(chapter, "3", "new");
    ASSERT_TRUE(manager.saveAnnotationsForChapter(collection, book, chapter));
    EXPECT_EQ(readFile(folder() / "a-C01-GEN-007.xml.damaged"), unknown);
    ALSChapter reread(7, 7);
    EXPECT_EQ(manager.loadAnnotationsForChapter(collection, book, reread), State::READ);
    EXPECT_EQ(reread.getAnnotations().size(), 2U);
}

TEST_F(AnnotationFiles, damagedFile_isKeptInsteadOfDeleted) {
    temporary.write("Annotations/a-C01-GEN-007.xml", "<annotations bc=\"C01\">");
    EXPECT_EQ(manager.loadAnnotationsForChapter(collection, book, chapter), State::DAMAGED);
    EXPECT_FALSE(chapter.hasAnnotations());

    EXPECT_TRUE(manager.saveAnnotationsForChapter(collection, book, chapter));
    EXPECT_EQ(namesIn(folder()), (std::vector<std::string>{"a-C01-GEN-007.xml.damaged"}));
}

// A file that could not be read when its chapter was loaded (a moment of
// damage, no file handle left) holds what the chapter lacks: the next save
// keeps it, even when it reads well by then.
TEST_F(AnnotationFiles, fileUnreadAtLoad_isKeptBeforeTheNextSaveEvenWhenWholeByThen) {
    const std::string whole = "<annotations bc=\"C01\" book=\"GEN\" chapter=\"7\">\r\n"
                              "<annotation type=\"note\" section=\"1\" date=\"2023-11-14 22:13:20\">"
                              "<text>in the file only</text></annotation>\r\n</annotations>\r\n";
    for (const bool chapterHasAnnotations : {true, false}) {
        SCOPED_TRACE(chapterHasAnnotations ? "save" : "deletion");
        fs::remove_all(folder());
        ALSChapter loaded(7, 7);
        temporary.write("Annotations/a-C01-GEN-007.xml", kDamaged);
        const vellumry::log::Capture log;
        ASSERT_EQ(manager.loadAnnotationsForChapter(collection, book, loaded), State::DAMAGED);
        // The moment has passed: the file reads well now.
        temporary.write("Annotations/a-C01-GEN-007.xml", whole);
        loaded.getAnnotations() = ALSAnnotations();
        if (chapterHasAnnotations) {
            addNote(loaded, "3", "new");
        }

        ASSERT_TRUE(manager.saveAnnotationsForChapter(collection, book, loaded));
        EXPECT_EQ(readFile(folder() / "a-C01-GEN-007.xml.damaged"), whole);
        EXPECT_EQ(fs::exists(chapterFile()), chapterHasAnnotations);
        // Kept once: the next save replaces the file it wrote itself.
        ASSERT_TRUE(manager.saveAnnotationsForChapter(collection, book, loaded));
        EXPECT_FALSE(fs::exists(folder() / "a-C01-GEN-007.xml.damaged-2"));
    }
}

TEST_F(AnnotationFiles, idsLeadingOutOfTheFolder_areRefused) {
    for (const char* id : {"../x", "a/b", "a\\b", "x/../.."}) {
        SCOPED_TRACE(id);
        ALSBookCollection& odd = library.addBookCollection(id);
        ALSBook& oddBook = odd.addBook("GEN");
        addNote(chapter, "1", "note");
        const vellumry::log::Capture log;
        EXPECT_EQ(manager.getAnnotationsFilenameWithPath(odd, oddBook, chapter), std::nullopt);
        EXPECT_FALSE(manager.saveAnnotationsForChapter(odd, oddBook, chapter));
        EXPECT_EQ(manager.loadAnnotationsForChapter(odd, oddBook, chapter), State::REFUSED);
    }
    EXPECT_EQ(namesIn(temporary.path()), std::vector<std::string>{});
}

TEST_F(AnnotationFiles, loadAllAnnotations_readsEveryAnnotationFileOnce) {
    EXPECT_TRUE(manager.loadAllAnnotations().isEmpty());

    addNote(chapter, "1", "seven");
    ASSERT_TRUE(manager.saveAnnotationsForChapter(collection, book, chapter));
    ALSChapter eight(8, 8);
    addNote(eight, "1", "eight");
    addNote(eight, "2", "eight too");
    ASSERT_TRUE(manager.saveAnnotationsForChapter(collection, book, eight));
    temporary.write("Annotations/annotations.txt", "shared text");
    temporary.write("Annotations/a-C01-GEN-009.xml.damaged", kDamaged);
    temporary.write("Annotations/a-C01-GEN-009.xml.tmp-123", kDamaged);
    fs::create_directory(folder() / "sub.xml");

    const ALSAnnotations all = manager.loadAllAnnotations();
    std::vector<std::string> texts;
    for (const ALSAnnotation& annotation : all) {
        texts.push_back(*annotation.getText());
    }
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"eight", "eight too", "seven"}));
}

// What a failed save left in memory is what the list holds: a chapter's
// newer annotations in place of its file, a chapter that has no file yet,
// and no annotations of a chapter whose last one was removed.
TEST_F(AnnotationFiles, loadAllAnnotations_takesChaptersWhoseSaveFailedFromMemory) {
    addNote(chapter, "1", "seven saved");
    ALSChapter eight(8, 8);
    addNote(eight, "1", "eight saved");
    ALSChapter nine(9, 9);
    addNote(nine, "1", "nine saved");
    for (ALSChapter* saved : {&chapter, &eight, &nine}) {
        ASSERT_TRUE(manager.saveAnnotationsForChapter(collection, book, *saved));
    }

    manager.setWritesRefused("the folder takes no writes");
    addNote(chapter, "2", "seven unsaved");
    ALSChapter ten(10, 10);
    addNote(ten, "1", "ten unsaved");
    eight.getAnnotations().remove(ALSAnnotationType::NOTE, "1");
    for (ALSChapter* unsaved : {&chapter, &ten, &eight}) {
        EXPECT_FALSE(manager.saveAnnotationsForChapter(collection, book, *unsaved));
    }
    ASSERT_EQ(manager.unsavedChapterCount(), 3U);

    const ALSAnnotations all = manager.loadAllAnnotations();
    std::vector<std::string> texts;
    for (const ALSAnnotation& annotation : all) {
        texts.push_back(*annotation.getText());
        EXPECT_TRUE(annotation.hasReference()) << *annotation.getText();
        // Copies, as read from a file: not the chapters' own.
        EXPECT_NE(&annotation, chapter.getAnnotations().get(1));
    }
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"nine saved", "seven saved", "seven unsaved", "ten unsaved"}));
}

TEST_F(AnnotationFiles, sharingText_startsWithAppNameAndVersion) {
    ALSFactoryCommon::setMappings(library);
    library.setAppName("Bible App");
    library.setVersionName("2.1");
    ALSAnnotationsDisplayWriter writer(library);
    EXPECT_EQ(manager.getAnnotationStrings(ALSAnnotations(), writer), "Bible App\nVersion 2.1\n");

    addNote(chapter, "1", "first");
    addNote(chapter, "2", "second");
    EXPECT_EQ(manager.getAnnotationStrings(chapter.getAnnotations(), writer),
              "Bible App\nVersion 2.1\n\nGenesis 7:1\nfirst\n\nGenesis 7:2\nsecond\n");
    EXPECT_EQ(manager.getAnnotationText(*chapter.getAnnotations().get(1), writer), "Genesis 7:2\nsecond");

    library.setAppName("");
    EXPECT_EQ(manager.getAnnotationStrings(ALSAnnotations(), writer), "Version 2.1\n");
}

TEST_F(AnnotationFiles, annotationIndex_findsTheVeryAnnotation) {
    addNote(chapter, "1", "one");
    addNote(chapter, "1", "one");
    ALSAnnotations first;
    first.add(chapter.getAnnotations().items()[1]);
    EXPECT_EQ(AISAnnotationsManagerIOS::getAnnotationIndex(first, chapter.getAnnotations()), 1);
    ALSAnnotations lookalike;
    addNote(chapter, "9", "other");
    lookalike.add(std::make_shared<ALSAnnotation>(ALSAnnotationType::NOTE));
    lookalike.get(0)->setSectionId("1");
    EXPECT_EQ(AISAnnotationsManagerIOS::getAnnotationIndex(lookalike, chapter.getAnnotations()), -1);
    EXPECT_EQ(AISAnnotationsManagerIOS::getAnnotationIndex(ALSAnnotations(), chapter.getAnnotations()), -1);

    ALSAnnotation* removed = chapter.getAnnotations().get(0);
    EXPECT_EQ(AISAnnotationsManagerIOS::removeAnnotation(*removed, chapter.getAnnotations()).size(), 2U);
    EXPECT_EQ(AISAnnotationsManagerIOS::getType("note"), ALSAnnotationType::NOTE);
    EXPECT_EQ(AISAnnotationsManagerIOS::getSortOrder("book"), ALSAnnotationSortOrder::REFERENCE);
    EXPECT_EQ(AISAnnotationsManagerIOS::getType("Note"), std::nullopt);
}
