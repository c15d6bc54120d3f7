/*
 * Exercises how an audio file manager finds and loads the timing files of chapters, and how it
 * queues audio downloads. A small subclass supplies the two path lookups that the base class
 * leaves to a platform. The fixture copies an edition into a temporary folder, parses its
 * configuration into a library and gives six chapters their verses. Tests then change files in
 * that copy, run a load and compare the labels that arrive in the chapter's audio info.
 */
#include "scripture/audio/ALSAudioFileManagerCommon.h"

#include "common/config/ALCAudioSource.h"
#include "common/utils/Log.h"
#include "platform/common/AICFileManagerIOS.h"
#include "scripture/audio/ALSAudioInfo.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/parser/config/ALSConfigParser.h"
#include "support/TestData.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Takes asset files from a folder and, when given one, downloaded files from
// another; records the names it is asked for outside the assets.
class TestAudioFileManager : public ALSAudioFileManagerCommon {
public:
    // The pointer is kept without ownership, so the file manager has to outlive this object.
    TestAudioFileManager(ALSAppLibrary* library, const AICFileManagerIOS* files)
        : ALSAudioFileManagerCommon(library, files), mFiles(files) {}

    // The request is recorded before the folder is checked, so a test can see it even when the
    // answer is nullopt. A returned path is only built, not checked, and may name a file that
    // doesn't exist.
    std::optional<std::string> getAudioFilenameFromExternalStorage(const ALSBook& /*book*/,
                                                                   const ALCAudioSource& /*source*/,
                                                                   std::string_view filename) const override {
        askedOutside.emplace_back(filename);
        if (!downloadsFolder) {
            return std::nullopt;
        }
        return *downloadsFolder + "/" + std::string(filename);
    }
    // Joins the path anew on each call. The fixture depends on this, since it sets the assets path
    // only after the manager has been constructed.
    std::string getAudioFilename(std::string_view filename) const override {
        return mFiles->getAssetsPath() + "/" + std::string(filename);
    }

    std::optional<std::string> downloadsFolder;
    // Mutable because the lookup that fills it is const.
    mutable std::vector<std::string> askedOutside;

private:
    const AICFileManagerIOS* mFiles;
};

// Joins the labels with single spaces, as in "1 2a", so that one string comparison covers the
// number, order and reading of the timings. Null and an info without timings give the same
// "(none)".
std::string labelsOf(ALSAudioInfo* audio) {
    if (audio == nullptr || !audio->hasTimings()) {
        return "(none)";
    }
    std::string labels;
    for (const ALSTiming& timing : audio->getTimings()) {
        labels += (labels.empty() ? "" : " ") + timing.getLabel();
    }
    return labels;
}

// The edition of tests/data/scripture/audio/assets, copied so that tests
// can add files, with John 1 to 6 made as its pages would be.
class AudioEdition : public ::testing::Test {
protected:
    // The order matters: the copy must exist before its configuration is read, and the library
    // must be filled before the book is looked up. A failed ASSERT here also keeps the test body
    // from running.
    void SetUp() override {
        std::filesystem::copy(vellumry::test::dataPath("scripture/audio/assets"), assets(),
                              std::filesystem::copy_options::recursive);
        const std::string config = vellumry::test::readFile(assets() / "Config.xml");
        std::string error;
        ASSERT_TRUE(ALSConfigParser::readAppDefinition(library, config, &error)) << error;
        files.setAssetsPath(assets().string());
        book = library.getBookCollectionFromId("C01")->getBook("JHN");
        ASSERT_NE(book, nullptr);
        for (int32_t number = 1; number <= 6; ++number) {
            ALSChapter& chapter = book->getOrAddChapter(number);
            // The segments 2a and 2b decide how labels are read: with them in the chapter, "2a" is
            // a verse, while "1a" stays phrase a of verse 1.
            for (const char* verse : {"1", "2a", "2b"}) {
                chapter.addElement("v", verse, "");
            }
        }
    }

    std::filesystem::path assets() const { return folder.path() / "assets"; }
    ALSChapter* chapter(int32_t number) { return book->getChapter(number); }
    // Runs the real entry point and then reads the result from the book, so a load that failed or
    // did nothing shows as "(none)" unless timings were already there.
    std::string load(int32_t number) {
        manager.loadAudioTimingsForChapter(book, chapter(number));
        return labelsOf(book->getAudioInfoForAudioFileAndTimings(chapter(number)));
    }

    // Members are destroyed in reverse order. The manager holds pointers to the library and the
    // files and so must come after both.
    vellumry::test::TemporaryFolder folder;
    ALSAppLibrary library{""};
    AICFileManagerIOS files;
    TestAudioFileManager manager{&library, &files};
    // Null until SetUp has found the book in the library.
    ALSBook* book = nullptr;
};

} // namespace

TEST_F(AudioEdition, timingFilesOfTheAssetsReadPlainOrCompressedByTheirBytes) {
    // The edition marks its data as compressed; a plain timing file is read
    // all the same. The chapter's verse segments ("2a") are verses.
    ASSERT_TRUE(library.isDataCompressed());
    EXPECT_EQ(load(1), "1 2a");
    EXPECT_EQ(chapter(1)->getAudioInfo()->getTimings().get(1)->getLevel(), ALSTimingLevel::VERSE_LEVEL);
    // gzip data, comma decimals, CRLF and a blank label.
    EXPECT_EQ(load(2), "s1 1a 1b");
    EXPECT_EQ(chapter(2)->getAudioInfo()->getTimings().get(1)->getStart(), 1500);
    EXPECT_TRUE(manager.askedOutside.empty());
}

TEST_F(AudioEdition, timingsLoadOnceAndAMissingFileIsTriedAgain) {
    EXPECT_EQ(load(1), "1 2a");
    // The altered verse works as a marker: a second read of the file would bring back "1".
    chapter(1)->getAudioInfo()->getTimings().get(0)->setVerse("9");
    EXPECT_EQ(load(1), "9 2a"); // not read again

    EXPECT_EQ(load(6), "(none)"); // named, but not there
    {
        vellumry::log::Capture log;
        // The first two bytes are the gzip signature, so the content is taken for compressed data
        // and fails to unpack. The failure is logged with the file name and leaves no timings,
        // which is why the next load tries again.
        folder.write("assets/JHN-006-timing.txt", "\x1f\x8b\x08 not really gzip");
        EXPECT_EQ(load(6), "(none)");
        EXPECT_TRUE(log.contains("JHN-006-timing.txt"));
    }
    folder.write("assets/JHN-006-timing.txt", "0\t1\t1\n");
    EXPECT_EQ(load(6), "1");
}

TEST_F(AudioEdition, aTimingFileNameLeadingOutOfTheAssetsIsRefused) {
    // A readable timing file really lies at the refused place, so "(none)" can't be explained by a
    // missing file.
    folder.write("audacity-labels.txt", "0\t1\t1\n");
    vellumry::log::Capture log;
    EXPECT_EQ(load(3), "(none)");
    EXPECT_TRUE(log.contains("Refused timing file name outside the assets folder: ../audacity-labels.txt"));

    ALSAudioInfo& audio = *chapter(3)->getAudioInfo();
    // An absolute path, a path that climbs out after entering a subfolder, and the bare parent
    // folder must each be refused, leaving the info without timings.
    for (const char* name : {"/etc/passwd", "timings/../../audacity-labels.txt", ".."}) {
        SCOPED_TRACE(name);
        audio.setTimingFilename(name);
        EXPECT_FALSE(manager.loadTimingsFromAssetsFile(audio, {}));
        EXPECT_FALSE(audio.hasTimings());
    }
}

TEST_F(AudioEdition, downloadedAudioIsTimedByATextFileBesideIt) {
    // The entry point loads only named timing files; chapter 5 plays from
    // the assets and names none.
    EXPECT_EQ(load(4), "(none)");
    EXPECT_EQ(load(5), "(none)");
    manager.loadTimingsFile(*book, chapter(5));
    EXPECT_TRUE(manager.askedOutside.empty());

    // Chapter 4 plays a downloaded file. A platform that keeps no downloads
    // has no timing file beside it.
    ALSAudioInfo& audio = *chapter(4)->getAudioInfo();
    manager.loadTimingsFile(*book, chapter(4));
    // The name asked for has the text extension, and it is recorded although the answer was
    // nullopt.
    EXPECT_EQ(manager.askedOutside, std::vector<std::string>{"jhn_004.txt"});
    EXPECT_FALSE(audio.hasTimings());

    // One that keeps them finds the file, plain or compressed, and the audio
    // info remembers where it lies.
    const std::filesystem::path downloads = folder.path() / "Audio";
    manager.downloadsFolder = downloads.string();
    manager.loadTimingsFile(*book, chapter(4));
    EXPECT_FALSE(audio.hasTimings()); // not downloaded yet
    // A path was offered but no file was there. The failed attempt must not leave its name behind
    // in the audio info.
    EXPECT_FALSE(audio.hasTimingFilename());
    folder.write("Audio/jhn_004.txt", vellumry::test::readFile(assets() / "timings" / "JHN-002.txt"));
    manager.loadTimingsFile(*book, chapter(4));
    EXPECT_EQ(labelsOf(&audio), "s1 1a 1b");
    // The stored name is now the whole path, and the source type FOLDER goes with it.
    EXPECT_EQ(audio.getTimingFilename(), (downloads / "jhn_004.txt").string());
    EXPECT_EQ(audio.getTimingSourceType(), ALCAudioSourceType::FOLDER);
}

TEST_F(AudioEdition, externalFilesReadOrNot) {
    ALSAudioInfo audio;
    vellumry::log::Capture log;
    // The result says whether the file could be read, not whether it held timings: a missing file
    // gives false, an empty one true.
    EXPECT_FALSE(manager.loadTimingsFromExternalFile((folder.path() / "missing.txt").string(), audio, {}));
    EXPECT_TRUE(manager.loadTimingsFromExternalFile(folder.write("empty.txt", "").string(), audio, {}));
    EXPECT_FALSE(audio.hasTimings());
    // The last line counts even without a line end. Its fields are start, end and label, so the
    // label is "3".
    EXPECT_TRUE(manager.loadTimingsFromExternalFile(folder.write("one.txt", "1\t2\t3").string(), audio, {}));
    EXPECT_EQ(labelsOf(&audio), "3");
}

TEST_F(AudioEdition, libraryAndConfiguration) {
    EXPECT_EQ(manager.getLibrary(), &library);
    EXPECT_EQ(manager.getConfig(), &library.getConfig());
    EXPECT_EQ(manager.getFileManager(), &files);
    const TestAudioFileManager alone(nullptr, &files);
    EXPECT_EQ(alone.getConfig(), nullptr);
    // A null book or chapter makes the call do nothing. Chapter 1 names a timing file that loads
    // in other tests, so its missing timings prove this.
    manager.loadAudioTimingsForChapter(book, nullptr);
    manager.loadAudioTimingsForChapter(nullptr, chapter(1));
    EXPECT_FALSE(chapter(1)->getAudioInfo()->hasTimings());
}

TEST(ALSAudioDownloadQueue, itemsComeOutInTheOrderTheyWereAdded) {
    ALSAppLibrary library("");
    AICFileManagerIOS files;
    TestAudioFileManager manager(&library, &files);
    EXPECT_FALSE(manager.hasAudioDownloadItems());
    EXPECT_FALSE(manager.popNextAudioDownloadItemFromQueue().has_value());

    ALSBook book;
    ALCAudioFileInfo file;
    ALSAudioDownloadItems first;
    for (const char* name : {"a.mp3", "b.mp3"}) {
        // One file object is reused under changing names. Both names come out of the queue later,
        // so add must store a copy.
        file.setFilename(name);
        first.add(&book, 1, file);
    }
    ALSAudioDownloadItems second;
    file.setFilename("c.mp3");
    // add returns the stored item, so the chapter number 2 is replaced by 3 and the item comes out
    // as "c.mp3@3".
    second.add(&book, 2, file).setChapterNumber(3);
    manager.addAudioDownloadItemsToQueue(first);
    manager.addAudioDownloadItemsToQueue(second);
    EXPECT_EQ(manager.getAudioDownloadItems().size(), 3U);

    std::vector<std::string> popped;
    // Each pop removes an item, and the nullopt of the empty queue ends the loop.
    while (const std::optional<ALSAudioDownloadItem> item = manager.popNextAudioDownloadItemFromQueue()) {
        EXPECT_EQ(item->getBook(), &book);
        popped.push_back(item->getFileInfo().getFilename().value_or("") + "@" +
                         std::to_string(item->getChapterNumber()));
    }
    EXPECT_EQ(popped, (std::vector<std::string>{"a.mp3@1", "b.mp3@1", "c.mp3@3"}));
    EXPECT_FALSE(manager.hasAudioDownloadItems());
}
