/*
 * Exercises the in-memory list ALSAnnotations: adding bookmarks, notes and highlights from
 * selected text items, looking them up by type, section id or date, and removing them. Each test
 * builds its own list and passes every date in, so the system clock plays no part. A lookup gives
 * an optional list that shares its annotations with the list searched. Results are mostly compared
 * through idsOf, which turns a list into strings such as "bookmark:1".
 */
#include "scripture/annotations/ALSAnnotations.h"

#include "scripture/library/ALSSelectedTextItem.h"
#include "scripture/library/ALSSelectedTextItems.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Date = ALSAnnotations::Date;

Date at(int64_t seconds) {
    return Date(std::chrono::seconds(seconds));
}

ALSSelectedTextItem item(std::string id, std::string text = "") {
    ALSSelectedTextItem selected(std::move(id));
    selected.setText(std::move(text));
    return selected;
}

// Texts are matched by id and not by position, because the items don't keep the order of adding:
// ids given as 2, 1, 3 are highlighted below as 1, 2, 3. For an id given twice the last text would
// win.
ALSSelectedTextItems items(const std::vector<std::pair<std::string, std::string>>& idsAndTexts) {
    ALSSelectedTextItems selected;
    for (const auto& [id, text] : idsAndTexts) {
        selected.add(id);
    }
    // Texts are filled in afterwards, as the page's selection does.
    for (ALSSelectedTextItem& entry : selected) {
        for (const auto& [id, text] : idsAndTexts) {
            if (entry.getId() == id) {
                entry.setText(text);
            }
        }
    }
    return selected;
}

// No list and an empty list both give an empty vector, so a test that cares about the difference
// must check has_value itself.
std::vector<std::string> idsOf(const std::optional<ALSAnnotations>& annotations) {
    std::vector<std::string> ids;
    if (annotations) {
        for (const ALSAnnotation& annotation : *annotations) {
            ids.push_back(std::string(annotation.getType().getText()) + ":" +
                          annotation.getSectionId().value_or("(none)"));
        }
    }
    return ids;
}

ALSReference verse(int32_t chapter, std::string_view number) {
    return ALSReference(std::string("C01"), std::string("JHN"), chapter, number);
}

} // namespace

TEST(ALSAnnotations, addBookmark_recordsTheItemTitleAndDate) {
    ALSAnnotations annotations;
    const std::shared_ptr<ALSAnnotation> bookmark =
        annotations.addBookmark(item("3", "For God so loved"), "Love", at(10));
    ASSERT_NE(bookmark, nullptr);
    EXPECT_EQ(annotations.get(0), bookmark.get());
    EXPECT_EQ(bookmark->getType(), ALSAnnotationType::BOOKMARK);
    EXPECT_EQ(bookmark->getSectionId(), "3");
    EXPECT_EQ(bookmark->getText(), "For God so loved");
    EXPECT_EQ(bookmark->getTitle(), "Love");
    EXPECT_EQ(bookmark->getDateModified(), at(10));
    EXPECT_FALSE(bookmark->hasReference()) << "a reference comes only from the file";

    // The item's empty text is recorded as no text at all, not as an empty string.
    const auto untitled = annotations.addBookmark(item("4"), std::nullopt, at(11));
    EXPECT_EQ(untitled->getText(), std::nullopt);
    EXPECT_EQ(untitled->getTitle(), std::nullopt);
    EXPECT_EQ(annotations.size(), 2U);
}

TEST(ALSAnnotations, addNote_recordsTheReferenceAndTheNoteText) {
    ALSAnnotations annotations;
    annotations.addNote(verse(3, "16"), item("16", "selected words"), "Remember this", at(20));
    const ALSAnnotation* note = annotations.get(0);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->getType(), ALSAnnotationType::NOTE);
    EXPECT_EQ(note->getSectionId(), "16");
    // A note keeps what the reader typed and drops the selected words, whereas a bookmark records
    // the text of its item.
    EXPECT_EQ(note->getText(), "Remember this");
    EXPECT_EQ(note->getReference()->getChapterNumber(), 3);
    EXPECT_EQ(note->getDateModified(), at(20));
}

TEST(ALSAnnotations, addHighlighting_addsOneHighlightPerItemEvenWhenOneIsThere) {
    ALSAnnotations annotations;
    annotations.addHighlighting(items({{"2", "text of two"}, {"1", ""}, {"3", "  "}}), 4, at(30));
    annotations.addHighlighting(items({{"2", "again"}}), 5, at(31));

    EXPECT_EQ(idsOf(annotations),
              (std::vector<std::string>{"highlight:1", "highlight:2", "highlight:3", "highlight:2"}));
    // Section 2 now has two highlights. The lookup returns the first in the list, the older one,
    // whose number 4 has been stored as the string "4".
    const ALSAnnotation* older = annotations.getHighlighting("2");
    ASSERT_NE(older, nullptr);
    EXPECT_EQ(older->getColor(), "4");
    EXPECT_EQ(older->getText(), "text of two");
    EXPECT_EQ(older->getDateModified(), at(30));
    EXPECT_EQ(annotations.getHighlighting("1")->getText(), std::nullopt);
    EXPECT_EQ(annotations.getHighlighting("3")->getText(), std::nullopt) << "a blank text is no text";
    EXPECT_EQ(annotations.getHighlighting(), annotations.get(0));

    annotations.addBookmark(item("2"), std::nullopt, at(32));
    // Both highlights of section 2 go, but the bookmark on the same section stays. Section 9 has
    // no highlight and is passed over.
    annotations.removeHighlighting(items({{"2", ""}, {"9", ""}}));
    EXPECT_EQ(idsOf(annotations), (std::vector<std::string>{"highlight:1", "highlight:3", "bookmark:2"}));
}

TEST(ALSAnnotations, lookups_giveNoListWhenNothingMatches) {
    ALSAnnotations annotations;
    annotations.addHighlighting(items({{"1", ""}}), 1, at(1));
    annotations.addBookmark(item("1"), std::nullopt, at(2));
    annotations.addNote(verse(1, "2"), item("2"), "a", at(3));
    annotations.addBookmark(item("2"), std::nullopt, at(4));

    // One row per lookup. An empty ids means that the optional must hold nothing: a lookup without
    // a match must not return an empty list.
    struct Lookup {
        const char* name;
        std::optional<ALSAnnotations> found;
        std::vector<std::string> ids; // empty: no list at all
    };
    const std::vector<Lookup> lookups = {
        {"bookmarks of 1", annotations.getBookmarks("1"), {"bookmark:1"}},
        {"bookmarks of 3", annotations.getBookmarks("3"), {}},
        {"all bookmarks", annotations.getBookmarks(), {"bookmark:1", "bookmark:2"}},
        {"notes of 2", annotations.getNotes("2"), {"note:2"}},
        {"notes of 1", annotations.getNotes("1"), {}},
        {"all notes", annotations.getNotes(), {"note:2"}},
        {"annotations of 1", annotations.getAnnotations("1"), {"highlight:1", "bookmark:1"}},
        {"annotations of 1 by type", annotations.getAnnotations("1", ALSAnnotationType::NOTE), {}},
        {"annotations of a type", annotations.getAnnotations(ALSAnnotationType::NONE), {}},
        {"annotations of an empty id", annotations.getAnnotations(""), {}},
    };
    for (const Lookup& lookup : lookups) {
        SCOPED_TRACE(lookup.name);
        EXPECT_EQ(lookup.found.has_value(), !lookup.ids.empty());
        EXPECT_EQ(idsOf(lookup.found), lookup.ids);
    }
    EXPECT_TRUE(annotations.hasBookmark("2"));
    EXPECT_FALSE(annotations.hasBookmark("3"));
    EXPECT_TRUE(annotations.hasNote("2"));
    EXPECT_FALSE(annotations.hasNote("1"));

    // The date narrows the match and must belong to the same annotation: at(2) is the date of the
    // bookmark on section 1, so asking for it with section 2 finds nothing. Without an id the
    // first of the type is returned.
    EXPECT_EQ(annotations.getAnnotation(ALSAnnotationType::BOOKMARK, "2"), annotations.get(3));
    EXPECT_EQ(annotations.getAnnotation(ALSAnnotationType::BOOKMARK, "2", at(4)), annotations.get(3));
    EXPECT_EQ(annotations.getAnnotation(ALSAnnotationType::BOOKMARK, "2", at(2)), nullptr);
    EXPECT_EQ(annotations.getAnnotation(ALSAnnotationType::BOOKMARK), annotations.get(1));
    EXPECT_EQ(annotations.getAnnotation(ALSAnnotationType::NONE), nullptr);
    EXPECT_EQ(annotations.getHighlighting("2"), nullptr);
}

// A blank id removes nothing, even though the first bookmark's id is exactly the empty string. The
// three bookmarks on section 5 include two neighbours, which a removal that skips an entry after
// each erase would miss, and the highlight between them and the third must stay.
TEST(ALSAnnotations, removeByTypeAndId_removesEveryMatchButNothingForABlankId) {
    ALSAnnotations annotations;
    auto withEmptyId = std::make_shared<ALSAnnotation>(ALSAnnotationType::BOOKMARK);
    withEmptyId->setSectionId("");
    annotations.add(withEmptyId);
    annotations.addBookmark(item("5"), std::nullopt, at(1));
    annotations.addBookmark(item("5"), std::nullopt, at(2));
    annotations.addHighlighting(items({{"5", ""}}), 1, at(3));
    annotations.addBookmark(item("5"), std::nullopt, at(4));

    annotations.remove(ALSAnnotationType::BOOKMARK, "");
    annotations.remove(ALSAnnotationType::BOOKMARK, " ");
    EXPECT_EQ(annotations.size(), 5U);

    annotations.remove(ALSAnnotationType::BOOKMARK, "5");
    EXPECT_EQ(idsOf(annotations), (std::vector<std::string>{"bookmark:", "highlight:5"}));
}

TEST(ALSAnnotations, removeByTypeAndDate_removesEveryAnnotationOfThatMoment) {
    ALSAnnotations annotations;
    annotations.addHighlighting(items({{"1", ""}, {"2", ""}}), 1, at(7));
    annotations.addBookmark(item("1"), std::nullopt, at(7));
    annotations.addHighlighting(items({{"3", ""}}), 1, at(8));
    annotations.add(std::make_shared<ALSAnnotation>(ALSAnnotationType::HIGHLIGHT)); // undated

    // No date means no removal; it doesn't select the undated highlight. Both highlights of at(7)
    // go in one call further down, while the bookmark of that moment stays.
    annotations.remove(ALSAnnotationType::HIGHLIGHT, std::nullopt);
    EXPECT_EQ(annotations.size(), 5U);
    annotations.remove(ALSAnnotationType::HIGHLIGHT, at(7) + std::chrono::milliseconds(1));
    EXPECT_EQ(annotations.size(), 5U) << "dates compare to the millisecond";
    annotations.remove(ALSAnnotationType::HIGHLIGHT, at(7));
    EXPECT_EQ(idsOf(annotations), (std::vector<std::string>{"bookmark:1", "highlight:3", "highlight:(none)"}));
}

TEST(ALSAnnotations, sharedAnnotations_outliveTheirRemovalFromOneList) {
    ALSAnnotations chapter;
    ALSAnnotations pageMarks;
    // Kept weak so that the test adds no owner of its own: the returned shared_ptr is a temporary
    // and is gone after this statement. From here on the lists alone keep the bookmark alive.
    const std::weak_ptr<ALSAnnotation> watched = chapter.addBookmark(item("1"), std::nullopt, at(1));
    pageMarks.add(chapter.items().front());
    const std::optional<ALSAnnotations> found = chapter.getBookmarks("1");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->get(0), chapter.get(0)) << "lookups hand out the same object";

    chapter.remove(ALSAnnotationType::BOOKMARK, "1");
    EXPECT_TRUE(chapter.isEmpty());
    ASSERT_NE(pageMarks.get(0), nullptr);
    EXPECT_EQ(pageMarks.get(0)->getSectionId(), "1");

    EXPECT_FALSE(pageMarks.remove(nullptr));
    // A null annotation is ignored, so the list never has to hold an empty entry and its size
    // stays 1.
    pageMarks.add(nullptr);
    EXPECT_EQ(pageMarks.size(), 1U);
    // Removes by identity. The chapter's list has already let go, which leaves found as the last
    // owner.
    EXPECT_TRUE(pageMarks.remove(pageMarks.get(0)));
    EXPECT_FALSE(watched.expired()) << "the lookup's list still holds it";
}
