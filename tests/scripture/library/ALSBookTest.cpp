/*
 * Follows a book from empty through loading to reloading. Elements go by the roles of their
 * markers into headers, titles, the introduction or a chapter, and chapters stay in order of
 * creation until they are sorted. Sections, the character inventory and the list of non-empty
 * chapters are built from that text on first request and then kept, so a test that changes text
 * after asking must clear before it asks again. The pointers and references compared here lead
 * into the book's own storage and are valid only while the book holds the object.
 */
#include "scripture/library/ALSBook.h"

#include "scripture/misc/ALSCanon.h"
#include "scripture/parser/sfm/ALSMarkers.h"
#include "scripture/parser/wendrick/ALSVersificationBook.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The table is filled once, on the first call, and then shared as a constant, so a test cannot
// change the markers another one sees.
const ALSMarkers& usfmMarkers() {
    static const ALSMarkers markers = [] {
        ALSMarkers table;
        table.addDefaultUsfmMarkers();
        return table;
    }();
    return markers;
}

// Takes a list the book has already chosen, such as its non-empty chapters; the overload below
// reads the stored list, empty chapters included.
std::vector<int32_t> numbersOf(const std::vector<ALSChapter*>& chapters) {
    std::vector<int32_t> numbers;
    for (const ALSChapter* chapter : chapters) {
        numbers.push_back(chapter->getChapterNumber());
    }
    return numbers;
}

std::vector<int32_t> numbersOf(ALSBook& book) {
    std::vector<int32_t> numbers;
    for (const ALSChapter& chapter : book.getChapters()) {
        numbers.push_back(chapter.getChapterNumber());
    }
    return numbers;
}

// Chapters with a verse of text, created in the order given.
void addChaptersWithText(ALSBook& book, const std::vector<int32_t>& numbers) {
    for (const int32_t number : numbers) {
        // The verse is what makes the chapter count as non-empty; getOrAddChapter alone would
        // leave a placeholder.
        book.getOrAddChapter(number).addElement("v", "1", "text");
    }
}

// The book relies on its caller for a marker's roles, so they are looked up here and a test need
// only give marker and text.
void addElement(ALSBook& book, std::string_view marker, std::string_view content) {
    book.addElement(marker, usfmMarkers().getMarkerTypes(marker), content);
}

} // namespace

TEST(ALSBook, newBook_isEmptyAndUndefined) {
    ALSBook book;
    EXPECT_EQ(book.getBookId(), "");
    EXPECT_EQ(book.getName(), "");
    EXPECT_EQ(book.getFilename(), "");
    EXPECT_FALSE(book.hasGroup());
    EXPECT_EQ(book.getBookType(), ALSBookType::UNDEFINED);
    EXPECT_TRUE(book.isContentFormatSfm());
    EXPECT_EQ(book.getStoryBookAudioMode(), ALSStoryBookAudioMode::NONE);
    // A new book answers -1, not 0, for these two counts, so code that adds them up or loops over
    // them has to allow for it. The first and last chapter numbers answer 0 instead when there is
    // no chapter.
    EXPECT_EQ(book.getChapterCount(), -1);
    EXPECT_EQ(book.getIntroCount(), -1);
    EXPECT_TRUE(book.getStylesInfo().isUseDefaults());
    EXPECT_FALSE(book.isLoaded());
    EXPECT_EQ(book.getChapter(1), nullptr);
    EXPECT_EQ(book.getFirstChapterNumber(), 0);
    EXPECT_EQ(book.getLastChapterNumber(), 0);
    EXPECT_EQ(book.getPageCount(), 0);
    EXPECT_TRUE(book.getNonEmptyChapters().empty());
    EXPECT_FALSE(book.hasChapter());
    EXPECT_FALSE(book.hasAdditionalNames());
    EXPECT_FALSE(book.hasMetadata());
    EXPECT_FALSE(book.hasFooter());
    EXPECT_FALSE(book.hasImages());
    EXPECT_FALSE(book.hasVersification());
    // No current list is a different state from an empty one, hence the optional.
    EXPECT_FALSE(book.getCurrentChapterList().has_value());
}

TEST(ALSBook, membersMadeOnFirstUse_areMadeByGetOnly) {
    ALSBook book;
    // Set before the versification is made below, which takes its book id from this code.
    book.setCode("RUT");
    EXPECT_EQ(book.getImages().getType(), "illustration");
    EXPECT_FALSE(book.hasImages()); // made, but empty
    EXPECT_EQ(book.getVersification().getBookId(), "RUT");
    EXPECT_TRUE(book.hasVersification());
    book.getMetadata();
    EXPECT_TRUE(book.hasMetadata());
    book.getEpubSettings().setCoverImageFilename("cover.jpg");
    EXPECT_TRUE(book.hasEpubSettings());

    book.getFooter().add("en", "Footer");
    EXPECT_EQ(book.getFooter().getFirstText(), "Footer");
    // Puts an empty footer in place of the existing one, so the text added above is lost.
    book.addFooter();
    EXPECT_TRUE(book.getFooter().isEmpty());
    book.removeFooter();
    EXPECT_FALSE(book.hasFooter());

    book.getAdditionalNames().push_back("Ruth's book");
    EXPECT_TRUE(book.hasAdditionalNames());
}

TEST(ALSBook, getChapter_findsByNumberAndNeverMakesAnything) {
    ALSBook book;
    EXPECT_EQ(book.getChapter(0), nullptr);
    EXPECT_FALSE(book.isLoaded());

    // Asking for the introduction makes it, and that alone turns isLoaded true, even with no
    // element in it.
    ALSIntroduction& introduction = book.getIntroduction();
    EXPECT_EQ(book.getChapter(0), &introduction);
    // Zero and any negative number tried here mean the introduction, but only once it has been
    // made; before that the answer is null.
    EXPECT_EQ(book.getChapter(-3), &introduction);
    EXPECT_TRUE(book.isLoaded());
    EXPECT_FALSE(book.hasIntroduction()); // not until it holds an element
    introduction.addElement("ip", "", "About this book");
    EXPECT_TRUE(book.hasIntroduction());
    EXPECT_EQ(book.getPageCount(), 1);

    ALSChapter& five = book.getOrAddChapter(5);
    EXPECT_EQ(&book.getOrAddChapter(5), &five);
    EXPECT_EQ(book.getChapters().size(), 1U);
    // The index is the position in the list, not the chapter number: chapter 5 was made first and
    // gets 0, chapter 2 comes next and gets 1.
    EXPECT_EQ(five.getIndex(), 0);
    EXPECT_EQ(book.getOrAddChapter(2).getIndex(), 1);
    // The reference taken before chapter 2 was added still matches, so adding a chapter must not
    // move the others in memory.
    EXPECT_EQ(book.getChapter(5), &five);
    EXPECT_EQ(book.getChapter(4), nullptr);
    // The introduction and chapters 5 and 2 make three pages; the chapters count although they are
    // empty.
    EXPECT_EQ(book.getPageCount(), 3);
}

TEST(ALSBook, chapterByText_readsTheLeadingNumber) {
    ALSBook book;
    addChaptersWithText(book, {1, 12});

    struct Case {
        std::string text;
        int32_t expected; // 0 for none
    };
    // Only digits at the very start count, so "12a" finds 12 and "a12" finds nothing. The escaped
    // bytes are digits outside ASCII that also read as 12. "3" is a good number without a chapter,
    // and the last text is too big for int32_t; both give null and not an error.
    const std::vector<Case> cases = {
        {"12", 12}, {"12a", 12}, {"\xD9\xA1\xD9\xA2", 12}, {"a12", 0}, {"", 0}, {"3", 0}, {"99999999999", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ALSChapter* chapter = book.getChapter(std::string_view(c.text));
        EXPECT_EQ(chapter != nullptr ? chapter->getChapterNumber() : 0, c.expected);
    }
}

TEST(ALSBook, getOrAddChapterByText_usesAllDigitsAndFallsBackToOne) {
    struct Case {
        std::string text;
        int32_t expected;
    };
    // Unlike the lookup above, this gathers the digits from the whole text, so "1-3" becomes 13.
    // Zero, no digits, a value above 99999 or one that overflows falls back to chapter 1:
    // "1-2000000000" would be 12000000000.
    const std::vector<Case> cases = {
        {"12a", 12}, {"", 1}, {"x", 1}, {"0", 1}, {"1-3", 13}, {"1-2000000000", 1}, {"100000", 1}, {"99999", 99999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ALSBook book;
        EXPECT_EQ(book.getOrAddChapter(std::string_view(c.text)).getChapterNumber(), c.expected);
        EXPECT_EQ(book.getChapters().size(), 1U);
    }
}

TEST(ALSBook, chaptersMadeOutOfOrder_stayUntilSorted) {
    ALSBook book;
    addChaptersWithText(book, {3, 1, 2});
    EXPECT_EQ(numbersOf(book), (std::vector<int32_t>{3, 1, 2}));
    // Runs are formed from neighbours in list order: 3 stands alone, then 1 and 2 join. For the
    // same reason the first chapter number is 3 and not the smallest.
    EXPECT_EQ(book.getChapterNumbersAsString(), "3 1-2");
    EXPECT_EQ(book.getFirstChapterNumber(), 3);

    book.sortChapters();
    // Sorting changes the stored list only. A list of non-empty chapters kept from before would
    // still have the old order, so it is dropped before the string is asked for again.
    book.clearNonEmptyChapters();
    EXPECT_EQ(numbersOf(book), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(book.getChapterNumbersAsString(), "1-3");
    EXPECT_EQ(book.getLastChapterNumber(), 3);
    // The index records the position at creation.
    EXPECT_EQ(book.getChapter(3)->getIndex(), 0);
}

TEST(ALSBook, nextAndPreviousChapter_walkTheListFromTheIntroduction) {
    ALSBook book;
    ALSIntroduction& introduction = book.getIntroduction();
    addChaptersWithText(book, {1, 2});
    ALSChapter* first = book.getChapter(1);
    ALSChapter* second = book.getChapter(2);

    EXPECT_EQ(book.getNextChapter(&introduction), first);
    EXPECT_EQ(book.getNextChapter(first), second);
    EXPECT_EQ(book.getNextChapter(second), nullptr);
    EXPECT_EQ(book.getNextChapter(nullptr), nullptr);
    EXPECT_EQ(book.getPreviousChapter(second), first);
    // Walking back stops at the first chapter, although walking forward from the introduction
    // leads to it. The introduction holds no element at this point.
    EXPECT_EQ(book.getPreviousChapter(first), nullptr);
    EXPECT_EQ(book.getPreviousChapter(&introduction), nullptr);
    EXPECT_EQ(book.getFirstChapterOrIntroduction(), first); // the introduction has no text
    introduction.addElement("ip", "", "x");
    EXPECT_EQ(book.getFirstChapterOrIntroduction(), &introduction);
}

TEST(ALSBook, chapterNumbersAsString_writesRunsOfPresentChapters) {
    struct Case {
        std::string name;
        std::vector<int32_t> withText;
        std::vector<int32_t> empty;
        std::string expected;
    };
    // Two neighbours are enough for a run, so 7 and 8 give "7-8". An empty chapter breaks a run as
    // a missing one does, and a book without text gives "0", not an empty string.
    const std::vector<Case> cases = {
        {"runs and singles", {1, 2, 3, 5, 7, 8}, {}, "1-3 5 7-8"},
        {"empty chapters left out", {1, 3}, {2}, "1 3"},
        {"no chapter with text", {}, {1, 2}, "0"},
        {"single chapter", {4}, {}, "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ALSBook book;
        addChaptersWithText(book, c.withText);
        for (const int32_t number : c.empty) {
            // The chapter gets an element, but dots alone are not counted as text, so it stays
            // empty.
            book.getOrAddChapter(number).addElement("p", "", "...");
        }
        // The empty chapters were added last; sorting puts 2 between 1 and 3, where it has to
        // split the run.
        book.sortChapters();
        EXPECT_EQ(book.getChapterNumbersAsString(), c.expected);
    }
}

TEST(ALSBook, nonEmptyChapters_withChapterNumberListAreTheWholeList) {
    ALSBook book;
    book.setChapterNumbers("1-3");
    book.addChaptersFromChapterNumbers();
    // None of these chapters has text, yet all are listed, because the book was given its chapter
    // numbers.
    EXPECT_EQ(numbersOf(book.getNonEmptyChapters()), (std::vector<int32_t>{1, 2, 3}));
    // Later chapters show through, empty or not.
    book.getOrAddChapter(4);
    EXPECT_EQ(book.getNonEmptyChapterCount(), 4);
    EXPECT_TRUE(book.hasNonEmptyChapterNumber(4));
    EXPECT_EQ(book.getFirstNonEmptyChapter(), book.getChapter(1));
}

TEST(ALSBook, nonEmptyChapters_areKeptUntilCleared) {
    ALSBook book;
    addChaptersWithText(book, {1});
    book.getOrAddChapter(2);
    // This first request builds the list that the next checks keep getting.
    EXPECT_EQ(numbersOf(book.getNonEmptyChapters()), std::vector<int32_t>{1});
    EXPECT_FALSE(book.hasNonEmptyChapterNumber(2));

    book.getChapter(2)->addElement("v", "1", "text");
    // Chapter 2 has text by now, but the kept list does not know it. Code that adds text later has
    // to call clearNonEmptyChapters itself.
    EXPECT_FALSE(book.hasNonEmptyChapterNumber(2));
    book.clearNonEmptyChapters();
    EXPECT_TRUE(book.hasNonEmptyChapterNumber(2));
}

TEST(ALSBook, addChaptersFromChapterNumbers_makesNamedChaptersAndRefusesHugeRuns) {
    struct Case {
        std::string numbers;
        std::vector<int32_t> expected;
    };
    // Chapters are made in the order written, so "3 1" is not sorted. Reversed and huge ranges
    // make none, a number that overflows is skipped while its neighbours stay, and letters around
    // a number are ignored, so "ch2-ch3" is the range 2 to 3.
    const std::vector<Case> cases = {
        {"1-5 7", {1, 2, 3, 4, 5, 7}},
        {"3 1", {3, 1}},
        {"5-3", {}},
        {"1-2000000000", {}},
        {"2 99999999999 4", {2, 4}},
        {"ch2-ch3", {2, 3}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numbers);
        ALSBook book;
        book.setChapterNumbers(c.numbers);
        book.addChaptersFromChapterNumbers();
        EXPECT_EQ(numbersOf(book), c.expected);
    }
}

TEST(ALSBook, createNewChapter_takesThePictureOfItsSetting) {
    ALSBook book;
    // The setting has to be there before the chapter: a chapter takes its picture and motion from
    // it when it is made.
    ALSChapterConfig& config = book.getOrAddChapterConfig(2);
    config.setImageFilename("page2.jpg");
    config.setImageMotion(ALCImageMotion("0 0 10 10", "1 1 5 5"));
    EXPECT_EQ(&book.getOrAddChapterConfig(2), &config);
    // This getter only looks up; getOrAddChapterConfig is the one that makes a setting.
    EXPECT_EQ(book.getChapterConfig(3), nullptr);

    const ALSChapter& chapter = book.getOrAddChapter(2);
    EXPECT_EQ(chapter.getImageFilename(), "page2.jpg");
    EXPECT_TRUE(chapter.hasImageMotion());
    // A picture alone is enough to make a chapter non-empty.
    EXPECT_FALSE(chapter.isEmpty());
    EXPECT_FALSE(book.getOrAddChapter(3).hasImage());
}

TEST(ALSBook, addElement_filesElementsByTheirRoles) {
    ALSBook book;
    addElement(book, "id", "GEN, Genesis");
    addElement(book, "rem", "a comment");
    addElement(book, "h", "Genesis");
    addElement(book, "mt1", "The First Book of Moses");
    addElement(book, "imt", "Introduction"); // an introduction title
    // A title marker, but the introduction has begun, so it joins the introduction and the order
    // of the source is kept.
    addElement(book, "mt2", "after the introduction");
    // The id line is used up as the book code, its first word without the comma, and the comment
    // is dropped; neither appears in the lists below.
    EXPECT_EQ(book.getBookId(), "GEN");
    EXPECT_EQ(book.getHeaders().getLines(), std::vector<std::string>{"\\h Genesis"});
    EXPECT_EQ(book.getTitles().getLines(), std::vector<std::string>{"\\mt1 The First Book of Moses"});
    EXPECT_EQ(book.getIntroduction().getElementsAsSfm(),
              (std::vector<std::string>{"\\imt Introduction", "\\mt2 after the introduction"}));

    // With an element of its own the chapter counts as begun, and from here introduction and title
    // markers go into it: c, ip and mt3 make the three elements, while the introduction stays at
    // two.
    book.getOrAddChapter(1).addElement("c", "1", "");
    addElement(book, "ip", "late introduction text");
    addElement(book, "mt3", "late title");
    EXPECT_EQ(book.getChapter(1)->getElements().size(), 3U);
    EXPECT_EQ(book.getIntroduction().getElements().size(), 2U);
}

TEST(ALSBook, addElement_leavesPlaceholderChaptersEmpty) {
    // A book stored one file per chapter has its chapters before any text:
    // titles and introduction text of chapter 1's file must not fill the
    // last placeholder, which would then look loaded.
    ALSBook book;
    book.getOrAddChapter(1);
    book.getOrAddChapter(2);
    addElement(book, "mt1", "Title");
    addElement(book, "ip", "Introduction");
    EXPECT_EQ(book.getTitles().getLines(), std::vector<std::string>{"\\mt1 Title"});
    EXPECT_EQ(book.getIntroduction().getElementsAsSfm(), std::vector<std::string>{"\\ip Introduction"});
    EXPECT_EQ(book.getChapter(2)->getElements().size(), 0U);
}

TEST(ALSBook, addElement_answersWhetherTheElementWasStored) {
    ALSBook book;
    EXPECT_EQ(book.addElement("", {}, ""), nullptr);
    // Null means that no element was stored, not that the call did nothing: an id line still
    // serves to set the book code.
    EXPECT_EQ(book.addElement("id", {ALSSfmMarkerType::ID}, "EXO"), nullptr);
    // The comment role wins over the introduction role, so the text does not reach the
    // introduction.
    EXPECT_EQ(book.addElement("rem", {ALSSfmMarkerType::COMMENT, ALSSfmMarkerType::INTRODUCTION}, "x"), nullptr);
    EXPECT_EQ(book.addElement("zz", {}, "unknown"), nullptr);
    const ALSElement* stored = book.addElement("h", {ALSSfmMarkerType::BOOK_HEADER}, "Exodus");
    ASSERT_NE(stored, nullptr);
    // The result points at the stored element itself, not at a copy.
    EXPECT_EQ(stored, book.getHeaders().get(0));
}

TEST(ALSBook, setBookIdFromSfm_takesTheFirstWordOnlyWhenTheCodeIsBlank) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // The first word ends at a comma or blank, and dots are removed, so "L.E.V. x" gives LEV. A
    // text that starts with a blank is kept whole.
    const std::vector<Case> cases = {
        {"GEN, Genesis", "GEN"}, {"EXO", "EXO"}, {"L.E.V. x", "LEV"}, {" NUM x", " NUM x"}, {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ALSBook book;
        book.setBookIdFromSfm(c.text);
        EXPECT_EQ(book.getBookId(), c.expected);
    }
    ALSBook named;
    // A code that is already set wins over the one in the text.
    named.setCode("JHN");
    named.setBookIdFromSfm("MRK");
    EXPECT_EQ(named.getBookId(), "JHN");
}

TEST(ALSBook, headerTitleAndIntroLines_startWithTheCode) {
    ALSBook book;
    book.setCode("RUT");
    // The empty line that parts headers and titles from the introduction is written even when both
    // sides have nothing, so a bare book gives two lines.
    EXPECT_EQ(book.getHeaderTitleAndIntroElementsAsSfm(), (std::vector<std::string>{"\\id RUT", ""}));
    addElement(book, "h", "Ruth");
    addElement(book, "mt", "Ruth");
    addElement(book, "ip", "A story.");
    EXPECT_EQ(book.getHeaderTitleAndIntroElementsAsSfm(),
              (std::vector<std::string>{"\\id RUT", "\\h Ruth", "\\mt Ruth", "", "\\ip A story."}));
}

TEST(ALSBook, sections_coverTheVersesBetweenHeadings) {
    ALSBook book;
    book.setCode("MRK");
    ALSChapter& one = book.getOrAddChapter(1);
    // Verse 1 comes before the first heading and so belongs to no section.
    one.addElement("v", "1", "before any heading");
    one.addElement("s1", "", "First");
    for (int verse = 2; verse <= 4; ++verse) {
        one.addElement("v", std::to_string(verse), "x");
    }
    one.addElement("s", "", "Second");
    one.addElement("v", "5", "x");
    // A section runs from the first to the last verse under its heading, whatever is missing
    // between them: 5 and 9 give 5-9.
    one.addElement("v", "9", "x");
    one.addElement("s1", "", "No verse follows");
    ALSChapter& two = book.getOrAddChapter(2);
    // A chapter without a heading adds no section, so the total stays at three.
    two.addElement("v", "1", "no heading in this chapter");

    const ALSSections& sections = book.getSections();
    ASSERT_EQ(sections.size(), 3U);
    struct Expected {
        std::string heading;
        std::string reference;
    };
    const std::vector<Expected> expected = {
        {"First", "MRK.1.2-4"}, {"Second", "MRK.1.5-9"}, {"No verse follows", "MRK.1"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].heading);
        EXPECT_EQ(sections.get(i)->getHeading(), expected[i].heading);
        EXPECT_EQ(sections.get(i)->getReference().getUsfmReferenceString(), expected[i].reference);
    }
    // The last heading has no verse of its own. Its reference string names just the chapter, but
    // its end verse is the last one seen, 9, so an end verse does not prove that verses follow.
    EXPECT_EQ(sections.get(2)->getReference().getToVerse(), 9);
    EXPECT_EQ(&book.getSections(), &sections);
}

TEST(ALSBook, addSectionsFromChapter_withFirstVerseFlagStartsASectionAtVerseOne) {
    ALSBook book;
    book.setCode("MRK");
    ALSChapter& chapter = book.getOrAddChapter(3);
    chapter.addElement("v", "1", "Opening words");
    chapter.addElement("v", "2", "x");
    chapter.addElement("s", "", "Later");
    chapter.addElement("v", "3", "x");

    ALSSections sections;
    // With the flag set, verse 1 opens a section even without a heading and lends it its text as
    // the title. It ends at 2, before the next heading. The sections go into the caller's list,
    // not the one the book keeps.
    book.addSectionsFromChapter(sections, chapter, true);
    ASSERT_EQ(sections.size(), 2U);
    EXPECT_EQ(sections.get(0)->getHeading(), "Opening words");
    EXPECT_EQ(sections.get(0)->getReference().getUsfmReferenceString(), "MRK.3.1-2");
    EXPECT_EQ(sections.get(1)->getReference().getFromVerse(), 3);
    EXPECT_EQ(sections.get(1)->getReference().getToVerse(), 3);
}

TEST(ALSBook, characterInventory_leavesOutInlineMarkers) {
    ALSBook book;
    book.getIntroduction().addElement("ip", "", "\\bd Ab\\bd*");
    // Here the letters of f, ft and nd are marker names and must not be counted, while the plus
    // sign after the note marker is text. The d of the note is thus the only one, although bd and
    // nd contain the letter too.
    book.getOrAddChapter(1).addElement("v", "1", "c\\f + \\ft d\\f*\\+nd e\\+nd*");
    const ALCCharacterInventory& inventory = book.getCharacterInventory();
    EXPECT_EQ(inventory.getAllCharacters(), (std::vector<std::string>{" ", "+", "A", "b", "c", "d", "e"}));
    EXPECT_EQ(inventory.get('d')->getCount(), 1);
    EXPECT_EQ(&book.getCharacterInventory(), &inventory);
    EXPECT_EQ(inventory.get('d')->getCount(), 1); // built once
}

TEST(ALSBook, clearForReload_dropsTheTextAndKeepsWhatTheAppDefinitionGave) {
    ALSBook book;
    book.setCode("RUT");
    book.setName("Ruth");
    book.setFilename("RUT.usfm");
    book.getFeatures().setValue("x", "y");
    addElement(book, "h", "Ruth");
    addElement(book, "mt", "Ruth");
    addElement(book, "ip", "Intro");
    addChaptersWithText(book, {1, 2});
    book.getChapter(2)->addElement("s", "", "Heading");
    // Set on the chapter itself and not through a setting, so the clear has to save it before the
    // chapter goes; the new chapter 2 gets it back below.
    book.getChapter(2)->setImageFilename("page2.jpg");
    book.getAssociatedHtmlFiles().add("RUT-1.html", 1).setContents("<p/>");
    book.getRuntimeValues().putInteger("total-duration", 5);
    // These pointers lead to chapters the clear destroys, so the list must be gone afterwards.
    book.setCurrentChapterList({book.getChapter(1), book.getChapter(2)});
    // Sections, inventory and non-empty chapters are all asked for before the clear, so that each
    // has been built and an old result left behind would show. The reference is held across the
    // clear on purpose.
    const ALSSections& sections = book.getSections();
    ASSERT_EQ(sections.size(), 1U);
    ASSERT_FALSE(book.getCharacterInventory().isEmpty());
    ASSERT_EQ(book.getNonEmptyChapterCount(), 2);

    book.clearForReload();

    EXPECT_FALSE(book.isLoaded());
    EXPECT_FALSE(book.hasIntroduction());
    // The introduction is removed, not just emptied; otherwise this would still find it.
    EXPECT_EQ(book.getChapter(0), nullptr);
    EXPECT_EQ(book.getChapter(1), nullptr);
    EXPECT_TRUE(book.getChapters().empty());
    EXPECT_TRUE(book.getHeaders().isEmpty());
    EXPECT_TRUE(book.getTitles().isEmpty());
    EXPECT_TRUE(sections.isEmpty()); // emptied in place
    EXPECT_TRUE(book.getRuntimeValues().isEmpty());
    // The entry for the file stays in the list; only the contents read from it are dropped.
    EXPECT_FALSE(book.getAssociatedHtmlFiles().get(0)->getContents().has_value());
    EXPECT_FALSE(book.getCurrentChapterList().has_value());
    EXPECT_TRUE(book.getNonEmptyChapters().empty());
    EXPECT_EQ(book.getBookId(), "RUT");
    EXPECT_EQ(book.getName(), "Ruth");
    EXPECT_EQ(book.getFeatures().getValue("x"), "y");

    // Loaded again: the picture comes back, and what was built from the text
    // is built from the new text.
    ALSChapter& two = book.getOrAddChapter(2);
    EXPECT_EQ(two.getImageFilename(), "page2.jpg");
    two.addElement("s", "", "New heading");
    two.addElement("v", "1", "New text");
    EXPECT_EQ(book.getSections().size(), 1U);
    EXPECT_EQ(book.getSections().get(0)->getHeading(), "New heading");
    // This letter occurs only in the new text, so the inventory must have been built again.
    EXPECT_TRUE(book.getCharacterInventory().hasCharacter('N'));
    EXPECT_FALSE(book.getCharacterInventory().hasCharacter('R'));
}

TEST(ALSBook, assignContentToChapters_makesChaptersFromFilesAndSettings) {
    ALSBook book;
    book.setContentFormat(ALSBookContentFormat::HTML);
    ALCFileInfoList& files = book.getAssociatedHtmlFiles();
    // Added with 3 before 1, yet the chapters come out in order of number. The file without
    // contents and the one without an index make no chapter.
    files.add("three.html", 3).setContents("<p>three</p>");
    files.add("one.html", 1).setContents("<p>one</p>");
    files.add("unread.html", 4);
    files.add("no-index.html").setContents("<p>none</p>");
    // A setting is enough to make its chapter, which stays empty because nothing fills it.
    book.getOrAddChapterConfig(6);

    book.assignContentToChapters();

    EXPECT_EQ(numbersOf(book), (std::vector<int32_t>{1, 3, 6}));
    EXPECT_EQ(book.getChapter(3)->getContentHtml(), "<p>three</p>");
    EXPECT_FALSE(book.getChapter(3)->isEmpty());
    EXPECT_TRUE(book.getChapter(6)->isEmpty());
}

TEST(ALSBook, getFilenameForChapter_namesAChaptersOwnFile) {
    struct Case {
        std::string filename;
        int32_t chapter;
        std::string expected;
    };
    // The number is padded to three digits, and longer ones are written in full. It goes before
    // the last dot of the file name, so "43.JHN.sfm" keeps its first dot and a dot in a folder
    // name is not taken for an extension. Zero and negative numbers give the name unchanged.
    const std::vector<Case> cases = {
        {"JHN.usfm", 0, "JHN.usfm"},         {"JHN.usfm", 3, "JHN-003.usfm"},
        {"JHN.usfm", 150, "JHN-150.usfm"},   {"JHN.usfm", 1000, "JHN-1000.usfm"},
        {"JHN", 3, "JHN-003"},               {"books/43.JHN.sfm", 21, "books/43.JHN-021.sfm"},
        {"my.books/JHN", 2, "my.books/JHN-002"}, {"JHN.usfm", -1, "JHN.usfm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filename + " " + std::to_string(c.chapter));
        ALSBook book;
        book.setFilename(c.filename);
        EXPECT_EQ(book.getFilenameForChapter(c.chapter), c.expected);
    }
}

TEST(ALSBook, codeAndKindTests_answerFromTheCodeAndType) {
    ALSBook book;
    book.setCode("MAT");
    EXPECT_EQ(book.getOsisBookCode(), "Matt");
    EXPECT_TRUE(book.isBibleBook());
    ALSCanon canon;
    canon.getBooks() = {"GEN", "MAT"};
    EXPECT_TRUE(book.isInCanon(canon));
    book.setCode("mat");
    EXPECT_FALSE(book.isInCanon(canon)); // canons compare codes exactly

    book.setFilename("MAT.usx");
    // The source type is read from the extension of the file name set just above.
    EXPECT_EQ(book.getBookSourceType(), ALSBookSourceType::USX);

    // The static form accepts null and answers false, so a caller need not check first.
    EXPECT_FALSE(ALSBook::isStoryBook(nullptr));
    book.setBookType(ALSBookType::PICTURE_STORY);
    EXPECT_TRUE(ALSBook::isStoryBook(&book));
    EXPECT_FALSE(book.isSingleAudioFileStoryBook());
    book.setStoryBookAudioMode(ALSStoryBookAudioMode::SINGLE_FILE);
    EXPECT_TRUE(ALSBook::isSingleAudioFileStoryBook(&book));
    book.setBookType(ALSBookType::SONG_BOOK);
    EXPECT_TRUE(ALSBook::isSongBook(&book));
    // The audio mode is still SINGLE_FILE, but the type has changed; the answer needs both a story
    // book and that mode.
    EXPECT_FALSE(book.isSingleAudioFileStoryBook());
}

TEST(ALSBook, getBookGroupStringId_replacesBlanks) {
    EXPECT_EQ(ALSBook::getBookGroupStringId("Old Testament"), "Book_Group_Old_Testament");
    EXPECT_EQ(ALSBook::getBookGroupStringId("NT"), "Book_Group_NT");
    // A blank group name gives an empty id, without even the prefix.
    EXPECT_EQ(ALSBook::getBookGroupStringId(" "), "");
}

TEST(ALSBook, flushCachedHtml_dropsEveryPageBody) {
    ALSBook book;
    book.getIntroduction().setBodyHtml("<p/>");
    addChaptersWithText(book, {1, 2});
    book.getChapter(2)->setBodyHtml("<p/>");
    EXPECT_TRUE(book.hasVerseNumbers());
    // The introduction is not in the chapter list, so the flush has to reach it separately.
    book.flushCachedHtml();
    EXPECT_FALSE(book.getIntroduction().hasBodyHtml());
    EXPECT_FALSE(book.getChapter(2)->hasBodyHtml());
}
