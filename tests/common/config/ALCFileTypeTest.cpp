/*
 * Checks how a file name is turned into a file type and how a list of file records adds, finds,
 * strips and removes its entries. The type tests run names and type values through the static
 * functions of ALCFileType. The list tests each build a fresh ALCFileInfoList, hold on to the
 * reference that add returns and compare later lookups with its address, so a record has to stay
 * in place while the list grows.
 */
#include "common/config/ALCFileInfoList.h"
#include "common/config/ALCFileType.h"

#include <gtest/gtest.h>

TEST(FileType, getFromFileExt_readsExtensionIgnoringCase) {
    struct Case {
        const char* name;
        ALCFileType type;
    };
    // An extension that is not known gives NONE instead of an error, even a near relative:
    // "scan.tif" is a TIFF image but "a.tiff" has no type. A dot in a folder name, before either
    // kind of slash, gives no type either.
    const Case cases[] = {
        {"images/Cover.JPEG", ALCFileType::IMAGE_JPEG},
        {"c01.htm", ALCFileType::HTML},
        {"page.XHTML", ALCFileType::HTML},
        {"script.js", ALCFileType::JAVASCRIPT},
        {"styles.css", ALCFileType::CSS},
        {"a.png", ALCFileType::IMAGE_PNG},
        {"a.jpg", ALCFileType::IMAGE_JPEG},
        {"scan.tif", ALCFileType::IMAGE_TIFF},
        {"Font.TTF", ALCFileType::FONT_TTF},
        {"c01.mp3", ALCFileType::MEDIA_MP3},
        {"c01.3gp", ALCFileType::MEDIA_3GP},
        {"c01.ogg", ALCFileType::MEDIA_OGG},
        {"c01.wav", ALCFileType::MEDIA_WAV},
        {"a.tiff", ALCFileType::NONE},
        {"a.woff", ALCFileType::NONE},
        {"a.m4a", ALCFileType::NONE},
        {"README", ALCFileType::NONE},
        {"dir.v2/file", ALCFileType::NONE},
        {"dir.v2\\file", ALCFileType::NONE},
        {"ends.", ALCFileType::NONE},
        {"", ALCFileType::NONE},
    };
    for (const auto& c : cases) {
        // Every case fails on the same source line, so the trace adds the name that tells them
        // apart.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ALCFileType::getFromFileExt(c.name), c.type);
    }
}

TEST(FileType, kindTests_groupAudioImageAndFontTypes) {
    for (ALCFileType::Value type : {ALCFileType::MEDIA_MP3, ALCFileType::MEDIA_3GP, ALCFileType::MEDIA_OGG,
                                    ALCFileType::MEDIA_WAV}) {
        EXPECT_TRUE(ALCFileType::isAudio(type));
        EXPECT_FALSE(ALCFileType::isImage(type));
    }
    for (ALCFileType::Value type : {ALCFileType::IMAGE_PNG, ALCFileType::IMAGE_JPEG, ALCFileType::IMAGE_TIFF}) {
        EXPECT_TRUE(ALCFileType::isImage(type));
        EXPECT_FALSE(ALCFileType::isFont(type));
    }
    EXPECT_TRUE(ALCFileType::isFont(ALCFileType::FONT_TTF));
    EXPECT_FALSE(ALCFileType::isAudio(ALCFileType::NONE));
    // The kind tests also accept a file name and judge it by its extension, again ignoring case;
    // an unknown one such as "svg" is simply not an image.
    EXPECT_TRUE(ALCFileType::isAudio("c01.3gp"));
    EXPECT_FALSE(ALCFileType::isImage("x.svg"));
    EXPECT_TRUE(ALCFileType::isImage("x.PNG"));
}

TEST(FileInfoList, addWithIndex_isFoundByIndexAndName) {
    ALCFileInfoList list;
    list.add("html/c01.html", 1);
    ALCFileInfo& page = list.add("p.html", 12);
    // A numeric index is kept as decimal text with its sign, so -3 is looked up as "-3" and 12 as
    // "12".
    list.add("negative.html", -3);

    EXPECT_EQ(page.getIndex(), "12");
    EXPECT_EQ(list.getFromIndex("12"), &page);
    EXPECT_EQ(list.getFromIndex("-3")->getFilename(), "negative.html");
    EXPECT_EQ(list.getFromFilename("P.HTML"), &page);
    // Names are compared whole, folders included, and only case is ignored: the record
    // "html/c01.html" is not found as "c01.html".
    EXPECT_TRUE(list.hasFilename("HTML/C01.HTML"));
    EXPECT_FALSE(list.hasFilename("c01.html"));
    EXPECT_EQ(page.getFileType(), ALCFileType::HTML);
}

TEST(FileInfoList, getFromIndex_passesOverRecordsWithoutIndex) {
    ALCFileInfoList list;
    list.add("no-index.html");
    ALCFileInfo& empty = list.add("empty-index.html");
    empty.setIndex("");
    ALCFileInfo& lettered = list.add("a.html");
    lettered.setIndex("Intro");

    // An empty index is stored and can be found, though hasIndex reports false for it. The record
    // before it never had an index and must not pass for an equal one.
    EXPECT_EQ(list.getFromIndex(""), &empty);
    EXPECT_EQ(list.getFromIndex("INTRO"), &lettered);
    EXPECT_EQ(list.getFromIndex("1"), nullptr);
    EXPECT_FALSE(list.get(0)->hasIndex());
    EXPECT_FALSE(empty.hasIndex());
}

TEST(FileInfoList, addIfNotAlready_returnsExistingRecord) {
    ALCFileInfoList list;
    ALCFileInfo& first = list.addIfNotAlready("c01.html");
    EXPECT_EQ(&list.addIfNotAlready("C01.HTML"), &first);
    EXPECT_EQ(list.size(), 1U);
    EXPECT_NE(&list.addIfNotAlready("c02.html"), &first);
    EXPECT_EQ(list.size(), 2U);
}

TEST(FileInfoList, removePathsAndClearContents_keepWhatTheyShould) {
    ALCFileInfoList list;
    // Backslashes are used here and a forward slash below, since removePaths has to cut at both.
    ALCFileInfo& chapter = list.add("html\\b01\\c01.html", 1);
    chapter.setContents("<p>text</p>");
    ALCFileInfo& audio = list.add("audio/c01.mp3");
    // A single space is stored as contents but does not count for hasContents.
    audio.setContents(" ");

    EXPECT_TRUE(chapter.hasContents());
    EXPECT_FALSE(audio.hasContents());
    EXPECT_TRUE(list.hasAudio());

    list.removePaths();
    list.clearContents();
    EXPECT_EQ(chapter.getFilename(), "c01.html");
    EXPECT_EQ(audio.getFilename(), "c01.mp3");
    // Stripping paths and clearing contents leave the index alone; the contents become absent, not
    // empty text.
    EXPECT_EQ(chapter.getIndex(), "1");
    EXPECT_EQ(chapter.getContents(), std::nullopt);

    EXPECT_TRUE(list.remove(&audio));
    EXPECT_FALSE(list.hasAudio());
}

TEST(FileInfo, newRecord_hasNoFieldsAndNoType) {
    const ALCFileInfo file;
    EXPECT_EQ(file.getFilename(), std::nullopt);
    EXPECT_EQ(file.getContents(), std::nullopt);
    EXPECT_EQ(file.getIndex(), std::nullopt);
    EXPECT_EQ(file.getFileType(), ALCFileType::NONE);
    EXPECT_FALSE(file.isAudio());
    EXPECT_FALSE(file.isImage());
}
