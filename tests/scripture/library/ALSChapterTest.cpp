/*
 * Checks what a chapter reports about its text, verses, sections, audio, picture and annotations,
 * using public calls alone. Many tests build a chapter with fill, which passes marker, index and
 * content to addElement in reading order, and then query the result. Where one rule has many
 * inputs, a table of cases is looped over and SCOPED_TRACE names the failing one. The section
 * tests also hand in a shared marker table, because the section lookups take the markers as an
 * argument.
 */
#include "scripture/library/ALSChapter.h"

#include "scripture/audio/ALSAudioInfo.h"
#include "scripture/library/ALSIntroduction.h"
#include "scripture/library/ALSSelectedTextItem.h"
#include "scripture/library/ALSSelectedTextItems.h"
#include "scripture/parser/sfm/ALSMarkers.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// One element in the argument order of addElement. An empty string stands for a part the element
// does not have, such as the index of a "p".
struct Line {
    std::string marker;
    std::string index;
    std::string content;
};

// Appends to whatever the chapter already holds, so repeated calls build up one text.
// fillTwoSections relies on this.
void fill(ALSChapter& chapter, const std::vector<Line>& lines) {
    for (const Line& line : lines) {
        chapter.addElement(line.marker, line.index, line.content);
    }
}

// The table is built once, on first use, and then shared by the tests. It is returned as const so
// that one test cannot change it for another.
const ALSMarkers& usfmMarkers() {
    static const ALSMarkers markers = [] {
        ALSMarkers table;
        table.addDefaultUsfmMarkers();
        return table;
    }();
    return markers;
}

// A heading, verses 1 to 4, another heading and verses 5 to 9.
void fillTwoSections(ALSChapter& chapter) {
    fill(chapter, {{"c", "1", ""}, {"s1", "", "First"}, {"p", "", ""}});
    for (int verse = 1; verse <= 9; ++verse) {
        // The second heading goes in just before verse 5, giving the order verse 4, s1, p, verse
        // 5. The first section therefore ends at 4 and the second starts at 5.
        if (verse == 5) {
            fill(chapter, {{"s1", "", "Second"}, {"p", "", ""}});
        }
        fill(chapter, {{"v", std::to_string(verse), "text"}});
    }
}

} // namespace

TEST(ALSChapter, addElement_followsEmptyStatusUntilRealText) {
    ALSChapter chapter(0, 1);
    EXPECT_TRUE(chapter.isEmpty());
    EXPECT_FALSE(chapter.isLoaded());

    // Full stops alone are not real text: this element makes the chapter loaded but leaves it
    // empty, so the two flags must be kept apart.
    chapter.addElement("p", "", "...");
    EXPECT_TRUE(chapter.isEmpty());
    EXPECT_TRUE(chapter.isLoaded());

    chapter.addElement("v", "1", "In the beginning");
    EXPECT_FALSE(chapter.isEmpty());

    chapter.addElement("b", "", "");
    EXPECT_FALSE(chapter.isEmpty()); // later blank elements are not looked at
}

TEST(ALSChapter, updateEmptyStatus_ignoresFullStopsAndBlanks) {
    struct Case {
        std::string text;
        bool empty;
    };
    // Tabs, line breaks and spaces count as blank, but the last case is a no-break space in UTF-8
    // and counts as text. One letter among full stops, as in ". x", is enough to end the empty
    // status.
    const std::vector<Case> cases = {
        {"", true}, {" . . . ", true}, {"\t..\n", true}, {"a", false}, {". x", false}, {"\xC2\xA0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        ALSChapter chapter(0, 1);
        chapter.updateEmptyStatus(c.text);
        EXPECT_EQ(chapter.isEmpty(), c.empty);
    }
}

TEST(ALSChapter, addElement_dropsRightToLeftMarksFromTheIndex) {
    ALSChapter chapter(0, 1);
    // The three bytes E2 80 8F are the right-to-left mark U+200F. It is removed from the index,
    // since verses are looked up by their whole text and a hidden mark would stop "4" from
    // matching. The content keeps it.
    const ALSElement& element = chapter.addElement("v", "4\xE2\x80\x8F", "text\xE2\x80\x8F");
    EXPECT_EQ(element.getIndex(), "4");
    EXPECT_EQ(element.getContent(), "text\xE2\x80\x8F");
}

TEST(ALSChapter, verseNavigation_passesOverTheSecondPartOfASplitVerse) {
    ALSChapter chapter(0, 1);
    // Verse 2 is split in two by a poetry line. getVerseNumbers lists both parts, but a step
    // forward from "2" must reach "3" and not the second "2", and a step back from "3" gives "2"
    // once.
    fill(chapter, {{"c", "1", ""}, {"v", "1", "a"}, {"v", "2", "b"}, {"q", "", ""}, {"v", "2", "c"}, {"v", "3", "d"}});

    EXPECT_EQ(chapter.getFirstVerse(), "1");
    EXPECT_EQ(chapter.getLastVerse(), "3");
    EXPECT_EQ(chapter.getVerseNumbers(), (std::vector<std::string>{"1", "2", "2", "3"}));
    EXPECT_TRUE(chapter.hasVerseNumbers());

    struct Case {
        std::string verse;
        std::string previous;
        std::string next;
        bool last;
    };
    // A verse counts as last exactly where it has no next one, so verses that are not found count
    // as last too. "2a" is not taken for "2" and gets the same answers as "7".
    const std::vector<Case> cases = {
        {"1", "", "2", false},
        {"2", "1", "3", false},
        {"3", "2", "", true},
        {"7", "3", "", true}, // not in the chapter: previous is the last verse
        {"2a", "3", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verse);
        EXPECT_EQ(chapter.getPreviousVerse(c.verse), c.previous);
        EXPECT_EQ(chapter.getNextVerse(c.verse), c.next);
        EXPECT_EQ(chapter.isLastVerse(c.verse), c.last);
    }
}

TEST(ALSChapter, verses_areWholeTextsAndNeedANumber) {
    ALSChapter chapter(0, 1);
    // The first verse has a blank index and is passed over, so the chapter starts at "4a". A range
    // is a single label: "5" does not match "5-7" and so has no next verse, while "5-7" itself is
    // found and has "4b" before it.
    fill(chapter, {{"v", " ", "no number"}, {"v", "4a", "x"}, {"v", "4b", "y"}, {"v", "5-7", "z"}});
    EXPECT_EQ(chapter.getFirstVerse(), "4a");
    EXPECT_EQ(chapter.getNextVerse("4a"), "4b");
    EXPECT_EQ(chapter.getNextVerse("5"), "");
    EXPECT_EQ(chapter.getPreviousVerse("5-7"), "4b");

    // Without any elements the verse lookups answer with empty text or an empty list.
    const ALSChapter empty(0, 2);
    EXPECT_EQ(empty.getFirstVerse(), "");
    EXPECT_EQ(empty.getLastVerse(), "");
    EXPECT_FALSE(empty.hasVerseNumbers());
    EXPECT_TRUE(empty.getVerseNumbers().empty());
}

TEST(ALSChapter, sections_findTheFirstAndLastVerseAroundAVerse) {
    ALSChapter chapter(0, 1);
    fillTwoSections(chapter);

    struct Case {
        std::string verse;
        std::string start;
        std::string end;
    };
    // The start is the first verse after the nearest heading above, the end is the last verse
    // before the next heading: "3" gives 1 and 4. An empty verse has neither. "12" is not found,
    // so it gets the start of the last section, 5, but no end.
    const std::vector<Case> cases = {
        {"1", "1", "4"}, {"3", "1", "4"}, {"4", "1", "4"}, {"5", "5", "9"}, {"7", "5", "9"},
        {"", "", ""},    {"12", "5", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verse);
        EXPECT_EQ(chapter.getVerseAtStartOfSection(c.verse, usfmMarkers()), c.start);
        EXPECT_EQ(chapter.getVerseAtEndOfSection(c.verse, usfmMarkers()), c.end);
    }
    EXPECT_EQ(chapter.getVerseAtStartOfLastSection(usfmMarkers()), "5");
}

TEST(ALSChapter, sections_withoutHeadingsSpanTheChapter) {
    ALSChapter chapter(0, 1);
    // No heading comes before verse 1, so the start falls back to the first verse. The late
    // heading closes the section, which is why the end seen from verse 2 is 3.
    fill(chapter, {{"v", "1", "a"}, {"v", "2", "b"}, {"v", "3", "c"}, {"s", "", "Late"}});
    EXPECT_EQ(chapter.getVerseAtStartOfSection("1", usfmMarkers()), "1");
    EXPECT_EQ(chapter.getVerseAtStartOfSection("2", usfmMarkers()), "1");
    EXPECT_EQ(chapter.getVerseAtEndOfSection("2", usfmMarkers()), "3");
    // A heading after the last verse leaves no start for a verse not found.
    EXPECT_EQ(chapter.getVerseAtStartOfSection("9", usfmMarkers()), "");
    EXPECT_EQ(ALSChapter(0, 2).getVerseAtStartOfLastSection(usfmMarkers()), "");
}

TEST(ALSChapter, hasNumber_looksAtTheFirstFiveElementsOnly) {
    struct Case {
        std::string name;
        std::vector<Line> lines;
        bool expected;
    };
    // The limit counts elements of any marker: a "c" in fifth place is found, in sixth place it is
    // not. The first "c" decides, so one without a number gives false even when a numbered one
    // follows.
    const std::vector<Case> cases = {
        {"first", {{"c", "5", ""}}, true},
        {"fifth", {{"p", "", ""}, {"p", "", ""}, {"p", "", ""}, {"p", "", ""}, {"c", "5", ""}}, true},
        {"sixth", {{"p", "", ""}, {"p", "", ""}, {"p", "", ""}, {"p", "", ""}, {"p", "", ""}, {"c", "5", ""}}, false},
        {"without number", {{"c", "", "x"}, {"c", "2", ""}}, false},
        {"absent", {{"v", "1", "x"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The chapter is constructed with number 5 in each case, which shows that hasNumber
        // depends on the elements and not on the constructor argument.
        ALSChapter chapter(0, 5);
        fill(chapter, c.lines);
        EXPECT_EQ(chapter.hasNumber(), c.expected);
    }
}

TEST(ALSChapter, chapterNumberTexts_padAndPreferThePublishedCharacter) {
    // The argument is a minimum width: 7 becomes "007" at width 3, while 150 is not cut short at
    // width 2.
    EXPECT_EQ(ALSChapter(0, 7).getChapterNumberAsString(3), "007");
    EXPECT_EQ(ALSChapter(0, 150).getChapterNumberAsString(3), "150");
    EXPECT_EQ(ALSChapter(0, 150).getChapterNumberAsString(2), "150");

    ALSChapter chapter(2, 3);
    EXPECT_EQ(chapter.getChapterNumberOrCharacter(), "3");
    // A blank character counts as none, so the number is still shown.
    chapter.setPublishedChapterCharacter(" ");
    EXPECT_FALSE(chapter.hasPublishedChapterCharacter());
    EXPECT_EQ(chapter.getChapterNumberOrCharacter(), "3");
    chapter.setPublishedChapterCharacter("C");
    EXPECT_EQ(chapter.getChapterNumberOrCharacter(), "C");
}

TEST(ALSChapter, contentHtmlAndImage_setTheEmptyStatus) {
    ALSChapter chapter(0, 1);
    // Each line gets a line break after it, the last one included.
    chapter.setContentHtml(std::vector<std::string>{"<p>", "x</p>"});
    EXPECT_EQ(chapter.getContentHtml(), "<p>\nx</p>\n");
    EXPECT_TRUE(chapter.hasContentHtml());
    EXPECT_FALSE(chapter.isEmpty());
    EXPECT_TRUE(chapter.isLoaded());

    // Setting HTML works out the empty status afresh, so blank HTML makes a filled chapter empty
    // again. addElement differs here: a blank element after real text changes nothing.
    chapter.setContentHtml(" \n");
    EXPECT_TRUE(chapter.isEmpty());

    ALSChapter picture(0, 2);
    picture.setImageFilename(" ");
    EXPECT_FALSE(picture.hasImage());
    EXPECT_TRUE(picture.isEmpty());
    // A picture is enough to make the chapter not empty, but it does not make it loaded.
    picture.setImageFilename("page2.jpg");
    EXPECT_TRUE(picture.hasImage());
    EXPECT_FALSE(picture.isEmpty());
    EXPECT_FALSE(picture.isLoaded());
}

TEST(ALSChapter, clear_forgetsTheTextAndKeepsNumberPictureAndAudio) {
    ALSChapter chapter(4, 5);
    fill(chapter, {{"c", "5", ""}, {"v", "1", "text"}});
    // Makes sure there is a verse to lose, so that the empty list after clear proves something.
    ASSERT_EQ(chapter.getVerseNumbers().size(), 1U);
    chapter.setPublishedChapterCharacter("E");
    chapter.setImageFilename("p.jpg");
    chapter.setImageMotion(ALCImageMotion("0 0 10 10", "5 5 5 5"));
    chapter.setBodyHtml("<div/>");
    chapter.setContentHtml("<p/>");
    chapter.getLinks().addFootnote("a", "note", nullptr);
    ALSAudioInfo audioInfo;
    ALSAudioInfo* audio = &audioInfo;
    chapter.setAudioInfo(audio);
    // A bookmark without a title is enough to make the chapter count as annotated.
    chapter.getAnnotations().addBookmark(ALSSelectedTextItem("1"), std::nullopt, ALCDateUtils::Date{});

    chapter.clear();

    EXPECT_TRUE(chapter.getElements().isEmpty());
    EXPECT_TRUE(chapter.getVerseNumbers().empty());
    EXPECT_FALSE(chapter.hasBodyHtml());
    EXPECT_FALSE(chapter.getContentHtml().has_value());
    EXPECT_FALSE(chapter.getLinks().hasFootnotes());
    // The empty status goes back to true although the picture file name, checked below, is still
    // set.
    EXPECT_TRUE(chapter.isEmpty());
    EXPECT_FALSE(chapter.isLoaded());
    EXPECT_EQ(chapter.getChapterNumber(), 5);
    EXPECT_EQ(chapter.getIndex(), 4);
    EXPECT_EQ(chapter.getPublishedChapterCharacter(), "E");
    EXPECT_EQ(chapter.getImageFilename(), "p.jpg");
    EXPECT_TRUE(chapter.hasImageMotion());
    // The same pointer comes back, so clear neither drops nor replaces the audio entry.
    EXPECT_EQ(chapter.getAudioInfo(), audio);
    EXPECT_TRUE(chapter.hasAnnotations());
}

TEST(ALSChapter, hasAudio_needsAnEntryThatNamesAFile) {
    struct Case {
        const char* name;
        const char* audioFile;      // nullptr: none
        const char* backgroundFile; // nullptr: none
        bool timed;
        bool audio;
        bool timings;
    };
    // Timings count only together with a file: the first and last cases have a timing but report
    // neither audio nor timings. An empty file name is the same as none, and a background file
    // alone is enough for audio.
    const std::vector<Case> cases = {
        {"entry without files", nullptr, nullptr, true, false, false},
        {"main file", "JHN-003.mp3", nullptr, false, true, false},
        {"background file only", nullptr, "rain.mp3", false, true, false},
        {"timed main file", "JHN-003.mp3", nullptr, true, true, true},
        {"empty file names", "", "", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The chapter is given a pointer to this object. Declared before the chapter, it is
        // destroyed after it.
        ALSAudioInfo audio;
        if (c.audioFile != nullptr) {
            audio.getAudioFile().setFilename(c.audioFile);
        }
        if (c.backgroundFile != nullptr) {
            audio.getBackgroundAudioFile().setFilename(c.backgroundFile);
        }
        if (c.timed) {
            audio.addTiming("0", "1.5");
        }
        ALSChapter chapter(0, 3);
        EXPECT_FALSE(chapter.hasAudio());
        chapter.setAudioInfo(&audio);
        EXPECT_EQ(chapter.hasAudio(), c.audio);
        EXPECT_EQ(chapter.hasAudioFilename(), c.audio);
        EXPECT_EQ(chapter.hasAudioTimings(), c.timings);
        chapter.removeAudioInfo();
        EXPECT_FALSE(chapter.hasAudioTimings());
    }
}

TEST(ALSChapter, annotationChanges_dropTheCachedPageAndLeaveTheText) {
    const ALCDateUtils::Date date{std::chrono::seconds(100)};
    ALSSelectedTextItems selection;
    selection.add("2");
    selection.add("3");

    ALSChapter chapter(0, 3);
    fill(chapter, {{"v", "2", "text"}, {"v", "3", "more"}});
    EXPECT_FALSE(chapter.hasAnnotations());
    // Asking for the list must not by itself make the chapter annotated, hence the same check
    // before and after this call.
    EXPECT_TRUE(chapter.getAnnotations().isEmpty());
    EXPECT_FALSE(chapter.hasAnnotations()) << "an empty list is no annotation";

    // Each change, made on a chapter whose page is cached, and the
    // annotations it leaves.
    struct Step {
        const char* name;
        std::function<void()> change;
        std::size_t annotations;
    };
    // Filled in by the first step and kept outside the table, so that it can be compared with the
    // list after all steps have run.
    std::shared_ptr<ALSAnnotation> bookmark;
    // The steps share one chapter, so their order matters and the counts add up: 1 bookmark, plus
    // 2 highlights for verses 2 and 3 makes 3, plus 1 note makes 4, minus the 2 highlights leaves
    // 2.
    const std::vector<Step> steps = {
        {"bookmark", [&] { bookmark = chapter.addBookmark(ALSSelectedTextItem("2"), "Mark", date); }, 1},
        {"highlight", [&] { chapter.addHighlighting(selection, 3, date); }, 3},
        {"note", [&] { chapter.addNote(ALSReference("JHN.3.3"), ALSSelectedTextItem("3"), "Born again", date); }, 4},
        {"remove highlights", [&] { chapter.removeHighlighting(selection); }, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // The page is set again for each step because the step before has dropped it. Without
        // this, later steps would pass even if they left the page alone.
        chapter.setBodyHtml("<div>page</div>");
        step.change();
        EXPECT_FALSE(chapter.hasBodyHtml());
        EXPECT_EQ(chapter.getAnnotations().size(), step.annotations);
        EXPECT_EQ(chapter.getElements().size(), 2U);
    }
    ASSERT_NE(bookmark, nullptr);
    // The list holds the very object that addBookmark returned, and it is still first after the
    // highlights are removed.
    EXPECT_EQ(chapter.getAnnotations().get(0), bookmark.get());
    EXPECT_EQ(bookmark->getTitle(), "Mark");
    EXPECT_TRUE(chapter.getAnnotations().hasNote("3"));

    ALSAnnotations fromFile;
    fromFile.addNote(ALSReference("JHN.3.5"), ALSSelectedTextItem("5"), "Water", date);
    // The new list replaces the old one instead of being merged: 2 annotations before, 1 after.
    chapter.setAnnotations(std::move(fromFile));
    EXPECT_EQ(chapter.getAnnotations().size(), 1U);
    EXPECT_TRUE(chapter.getAnnotations().hasNote("5"));
}

TEST(ALSIntroduction, isChapterZeroMarkedAsIntroduction) {
    const ALSIntroduction introduction;
    EXPECT_EQ(introduction.getChapterNumber(), 0);
    EXPECT_EQ(introduction.getIndex(), 0);
    EXPECT_TRUE(introduction.isIntroduction());
    // Number 0 alone does not make a chapter an introduction; the type does.
    EXPECT_FALSE(ALSChapter(0, 0).isIntroduction());
}
