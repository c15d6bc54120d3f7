/*
 * Steps through audio phrases and sections in books built in memory, and compares the timing found
 * with the expected one by its label. The fixture feeds label lists through the timing parser, so
 * every timing in those books is one unit long and only the order of labels matters. Each
 * navigation test is a table that gives a mode, a starting point and the label to reach, with "-"
 * for no result. The closing tests cover phrase texts, the end of the last timing, background mode
 * codes and file paths.
 */
#include "platform/scripture/AISAudioFileManagerIOS.h"

#include "platform/scripture/AISAppLibraryIOS.h"
#include "scripture/audio/ALSAudioInfo.h"
#include "scripture/audio/ALSAudioTimingParser.h"
#include "scripture/audio/ALSTiming.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/parser/sfm/ALSMarkers.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Manager = AISAudioFileManagerIOS;

// Two chapters of two sections each and a chapter without audio; a picture
// book read from one file follows.
class AudioNavigation : public ::testing::Test {
protected:
    void SetUp() override {
        library.getConfig().getMarkers().addDefaultUsfmMarkers();
        // The labels split verse 1 into 1a and 1b. The first section is therefore s1, 1a, 1b, 2
        // and the second is s2, 3, 4.
        addChapter(book, 1, {{"c", "1", ""}, {"s1", "", "First"}, {"p", "", ""}, {"v", "1", "a"},
                             {"v", "2", "b"}, {"s1", "", "Second"}, {"p", "", ""}, {"v", "3", "c"},
                             {"v", "4", "d"}},
                   {"s1", "1a", "1b", "2", "s2", "3", "4"});
        // This chapter opens with a verse before its heading, so its first section has no heading
        // label and starts at 1.
        addChapter(book, 2, {{"c", "2", ""}, {"p", "", ""}, {"v", "1", "a"}, {"s1", "", "Heading"},
                             {"p", "", ""}, {"v", "2", "b"}, {"v", "3", "c"}},
                   {"1", "s1", "2", "3"});
        // An empty label list means that addChapter attaches no audio at all, which is the case of
        // a chapter that cannot be entered.
        addChapter(book, 3, {{"c", "3", ""}, {"p", "", ""}, {"v", "1", "a"}}, {});

        storyBook.setBookType(ALSBookType::PICTURE_STORY);
        storyBook.setStoryBookAudioMode(ALSStoryBookAudioMode::SINGLE_FILE);
        for (int32_t page = 1; page <= 3; ++page) {
            storyBook.getOrAddChapter(page).addElement("p", "", "text");
        }
        // One recording serves all three pages and hangs on page 1. The number in each label is
        // the page, so 2a and 2b belong to page 2 and 3 is the whole of page 3.
        ALSAudioInfo& audio = storyBook.addAudio(1, "A1");
        audio.getAudioFile().setFilename("story.mp3");
        time(audio, {"1a", "1b", "2a", "2b", "3"});
    }

    struct Element {
        const char* marker;
        const char* index;
        const char* content;
    };

    // Builds one tab-separated line per label, holding start, end and label. The label at index i
    // runs from i to i + 1, so the third label gives "2", "3" and its name.
    static void time(ALSAudioInfo& audio, const std::vector<std::string>& labels) {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            lines.push_back(std::to_string(i) + "\t" + std::to_string(i + 1) + "\t" + labels[i]);
        }
        ALSAudioTimingParser().loadTimingsFromStringList(lines, audio);
    }

    static void addChapter(ALSBook& into, int32_t number, const std::vector<Element>& elements,
                           const std::vector<std::string>& labels) {
        ALSChapter& chapter = into.getOrAddChapter(number);
        for (const Element& element : elements) {
            chapter.addElement(element.marker, element.index, element.content);
        }
        // The elements were put in by hand, so the chapter has to be marked as loaded here.
        chapter.setLoaded(true);
        if (!labels.empty()) {
            ALSAudioInfo& audio = into.addAudio(number, "A1");
            audio.getAudioFile().setFilename("chapter.mp3");
            time(audio, labels);
        }
    }

    // The timing of that label in the chapter's (or the picture book's) audio.
    static const ALSTiming* timing(ALSBook& in, int32_t chapter, std::string_view label) {
        // An empty label is a valid request for "no current timing" and returns null quietly,
        // while an unknown label below fails the test.
        if (label.empty()) {
            return nullptr;
        }
        for (const ALSTiming& candidate : in.getAudioInfo(in.getChapter(chapter))->getTimings()) {
            if (candidate.getLabel() == label) {
                // The pointer leads into the audio's own list, so it holds only while that list is
                // left unchanged.
                return &candidate;
            }
        }
        // ADD_FAILURE records the failure and carries on. A fatal ASSERT macro would not compile
        // in a function that returns a value.
        ADD_FAILURE() << "no timing " << label;
        return nullptr;
    }

    static std::string labelOf(const ALSTiming* found) { return found != nullptr ? found->getLabel() : "-"; }

    // The manager takes the addresses of the library and its config, so the library must be
    // declared first: it is then built before the manager and destroyed after it.
    AISAppLibraryIOS library{""};
    Manager manager{&library, nullptr, "/assets", &library.getConfig()};
    ALSBook book;
    ALSBook storyBook;
};

struct NavigationCase {
    int32_t mode;
    const char* current; // "" for none
    const char* expected; // "-" for nothing
};

// Going back a section from 3 gives s1, because 3 is the first verse after s2 and counts as that
// section's start; 4 lies further in and gives s2. With no current timing, forward modes give the
// first timing and back by a phrase gives nothing. Mode 7 matches no navigation mode and gives
// nothing.
TEST_F(AudioNavigation, withinAChapter) {
    const NavigationCase cases[] = {
        {Manager::BACK_PHRASE, "s1", "-"},      {Manager::BACK_PHRASE, "1b", "1a"},
        {Manager::FORWARD_PHRASE, "4", "-"},    {Manager::FORWARD_PHRASE, "1b", "2"},
        {Manager::FORWARD_PHRASE, "", "s1"},    {Manager::BACK_PHRASE, "", "-"},
        // Back a section: to this section's start, or the one before at a start.
        {Manager::BACK_SECTION, "2", "s1"},     {Manager::BACK_SECTION, "3", "s1"},
        {Manager::BACK_SECTION, "4", "s2"},     {Manager::BACK_SECTION, "1a", "-"},
        // A heading stands for the first verse after it.
        {Manager::BACK_SECTION, "s2", "s1"},    {Manager::FORWARD_SECTION, "s1", "s2"},
        {Manager::FORWARD_SECTION, "1b", "s2"}, {Manager::FORWARD_SECTION, "4", "-"},
        {Manager::FORWARD_SECTION, "", "s1"},   {7, "1a", "-"},
    };
    ALSChapter& chapter = *book.getChapter(1);
    for (const NavigationCase& c : cases) {
        EXPECT_EQ(labelOf(manager.getNextTimingInChapter(c.mode, timing(book, 1, c.current), book, chapter)),
                  c.expected)
            << "mode " << c.mode << " from '" << c.current << "'";
    }
}

// Forward modes enter a chapter at its first timing, which in chapter 2 is verse 1 and not a
// heading. Back by a phrase enters at the last timing, and back by a section at the start of the
// last section: s2 in chapter 1, s1 in chapter 2.
TEST_F(AudioNavigation, intoANeighbouringChapter) {
    struct Case {
        int32_t mode;
        int32_t chapter;
        const char* expected;
    };
    const Case cases[] = {
        {Manager::FORWARD_PHRASE, 2, "1"}, {Manager::FORWARD_SECTION, 2, "1"}, {Manager::BACK_PHRASE, 2, "3"},
        {Manager::BACK_SECTION, 2, "s1"},  {Manager::BACK_SECTION, 1, "s2"},   {Manager::BACK_PHRASE, 1, "4"},
        {Manager::FORWARD_PHRASE, 3, "-"}, {9, 2, "-"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(labelOf(manager.getNextTimingInSubsequentChapter(c.mode, book, book.getChapter(c.chapter))),
                  c.expected)
            << "mode " << c.mode << " into chapter " << c.chapter;
    }
    // A null chapter stands for having no neighbour to enter, and must give null.
    EXPECT_EQ(manager.getNextTimingInSubsequentChapter(Manager::FORWARD_PHRASE, book, nullptr), nullptr);
}

// Here a section is a page. Back from 2b goes to 1a, the start of the previous page, and not to
// 2a. Phrase steps cross page borders within the one recording, as from 2a to 1b.
TEST_F(AudioNavigation, acrossPicturePages) {
    struct Case {
        int32_t mode;
        const char* current;
        int32_t previousPage; // 0 for none
        int32_t nextPage;
        const char* expected;
    };
    const Case cases[] = {
        {Manager::BACK_SECTION, "2b", 1, 3, "1a"},   {Manager::BACK_SECTION, "1b", 0, 2, "-"},
        {Manager::FORWARD_SECTION, "2a", 1, 3, "3"}, {Manager::FORWARD_SECTION, "3", 2, 0, "-"},
        {Manager::BACK_PHRASE, "2a", 1, 3, "1b"},    {Manager::FORWARD_PHRASE, "3", 2, 0, "-"},
        {Manager::FORWARD_PHRASE, "1b", 0, 2, "2a"}, {5, "1a", 0, 2, "-"},
    };
    for (const Case& c : cases) {
        const ALSChapter* previous = c.previousPage > 0 ? storyBook.getChapter(c.previousPage) : nullptr;
        const ALSChapter* next = c.nextPage > 0 ? storyBook.getChapter(c.nextPage) : nullptr;
        // Timings are looked up under page 1, where the shared recording hangs. The call takes the
        // next page before the previous one, the reverse of the table's columns.
        EXPECT_EQ(labelOf(manager.getNextTimingInStorybook(c.mode, timing(storyBook, 1, c.current), storyBook,
                                                           nullptr, next, previous)),
                  c.expected)
            << "mode " << c.mode << " from " << c.current;
    }
}

TEST_F(AudioNavigation, giveTimingsTheTextOfTheirPhrases) {
    library.getConfig().getFeatures().setValue("audio-phrase-end-chars", ".,");
    ALSChapter& chapter = *book.getChapter(2);
    // Element 2 is verse 1, after the chapter and paragraph markers. Its text has a comma and a
    // full stop, both phrase ends here, but label 1 has no letter and stands for the whole verse,
    // so the text must come back uncut.
    chapter.getElements().get(2)->setContent("In the beginning, God created the heavens.");
    manager.addTextToTimings(book, chapter, true);
    EXPECT_EQ(book.getAudioInfo(&chapter)->getTimings().get(0)->getText(), "In the beginning, God created the heavens.");
    EXPECT_EQ(book.getAudioInfo(&chapter)->getTimings().get(1)->getText(), "Heading");
}

TEST(AISAudioFileManagerIOS, closesAnOpenLastTimingAndCodesBackgroundModes) {
    ALSAudioInfo audio;
    AISAudioFileManagerIOS::setLastTimingEnd(audio, 7300); // no timings: nothing to close
    audio.getTimings().add(0, 5000);
    // Start and end are equal, which marks a timing whose end is not yet known.
    audio.getTimings().add(5000, 5000);
    AISAudioFileManagerIOS::setLastTimingEnd(audio, 7300);
    EXPECT_EQ(audio.getTimings().getLastTiming()->getEnd(), 7300);
    // The last timing now ends at 7300 and is closed, so a second call with 9000 must not move it.
    AISAudioFileManagerIOS::setLastTimingEnd(audio, 9000);
    EXPECT_EQ(audio.getTimings().getLastTiming()->getEnd(), 7300);

    const std::pair<ALSBackgroundAudioMode, int32_t> codes[] = {
        {ALSBackgroundAudioMode::CONTINUE_FROM_PREVIOUS, 2},
        {ALSBackgroundAudioMode::PLAY_FILE, 1},
        {ALSBackgroundAudioMode::NONE, 0},
    };
    for (const auto& [mode, code] : codes) {
        audio.setBackgroundAudioMode(mode);
        EXPECT_EQ(AISAudioFileManagerIOS::getBackgroundMode(audio), code);
    }
    AISAppLibraryIOS library("");
    const AISAudioFileManagerIOS manager(&library, nullptr, "/assets", &library.getConfig());
    EXPECT_EQ(manager.getAudioFilename("a.mp3"), "/assets/a.mp3");
}

} // namespace
