/*
 * Takes annotations through their XML file format and back: ALSAnnotationsWriter turns a chapter's
 * list into text, and ALSAnnotationsParser reads such text into a fresh list. The fixture holds
 * the collection, book and chapter whose ids and number go into the file's root element; they come
 * back as each annotation's reference. Dates stand in the file as local time without a zone, so
 * writing and reading must happen under the same pinned zone. Other tests cover the file name, the
 * backslash coding of texts and what survives in a damaged file.
 */
#include "scripture/annotations/ALSAnnotationsHandler.h"
#include "scripture/annotations/ALSAnnotationsParser.h"
#include "scripture/annotations/ALSAnnotationsWriter.h"

#include "common/utils/Device.h"
#include "scripture/annotations/ALSAnnotations.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace std::chrono;
using Date = ALSAnnotations::Date;
using vellumry::device::Override;

namespace {

// 2018-03-05 14:07:09 in Paris.
constexpr int64_t kMarchSecond = 1520255229;

Date at(int64_t seconds) {
    return Date(std::chrono::seconds(seconds));
}

// Paris is one hour ahead of UTC in March, so kMarchSecond, 13:07:09 UTC, is written as 14:07:09.
// The German locale must leave no trace: the dates in the file keep their year-month-day form.
Override::Values paris() {
    Override::Values values;
    values.timeZoneId = "Europe/Paris";
    values.localeId = "de_DE";
    return values;
}

std::shared_ptr<ALSAnnotation> annotation(ALSAnnotationType type, std::optional<std::string> section,
                                          std::optional<std::string> text, std::optional<Date> date = std::nullopt) {
    auto made = std::make_shared<ALSAnnotation>(type);
    made->setSectionId(std::move(section));
    made->setText(std::move(text));
    made->setDateModified(date);
    return made;
}

// The parser is given the list by pointer and fills it while parsing, but takes over the stream.
// Both must be set before parse. A false result doesn't mean an empty list: what was read before
// the damage stays in it.
bool read(const std::string& text, ALSAnnotations& annotations) {
    ALSAnnotationsParser parser;
    parser.setAnnotations(&annotations);
    parser.setInputStream(std::make_unique<std::istringstream>(text));
    return parser.parse();
}

// Collection "C01", book "GEN", chapter 7 of a book of its own.
class AnnotationFile : public ::testing::Test {
protected:
    AnnotationFile() : mPlace(paris()), collection("C01"), book(collection.addBook("GEN")) {}

    std::string write() { return ALSAnnotationsWriter().getAnnotationsXml(collection, book, chapter); }

    // Uses EXPECT_TRUE because the ASSERT macros return without a value, which a function
    // returning a list can't do.
    ALSAnnotations writeAndRead() {
        ALSAnnotations readBack;
        EXPECT_TRUE(read(write(), readBack));
        return readBack;
    }

    Override mPlace;
    ALSBookCollection collection;
    // Refers to a book held by collection, which therefore has to be declared, and so built,
    // first.
    ALSBook& book;
    ALSChapter chapter{7, 7};
};

} // namespace

TEST_F(AnnotationFile, writer_writesTheFileLineByLine) {
    auto highlight = annotation(ALSAnnotationType::HIGHLIGHT, "3", "In the beginning", at(kMarchSecond));
    highlight->setColor("2");
    chapter.getAnnotations().add(highlight);
    // 152 seconds are 2 minutes 32, so the date becomes 14:09:41. The line feed is written as a
    // backslash and an n, keeping the text on one line.
    chapter.getAnnotations().add(annotation(ALSAnnotationType::NOTE, "5", "first\nsecond", at(kMarchSecond + 152)));
    auto bookmark = annotation(ALSAnnotationType::BOOKMARK, "6", std::nullopt);
    bookmark->setTitle("Mark");
    chapter.getAnnotations().add(bookmark);
    // A blank text gets no text element, though the annotation itself is written; the one of type
    // NONE below is left out altogether.
    chapter.getAnnotations().add(annotation(ALSAnnotationType::HIGHLIGHT, "8", " "));
    chapter.getAnnotations().add(annotation(ALSAnnotationType::NONE, "9", "never written"));

    EXPECT_EQ(write(), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                       "<annotations bc=\"C01\" book=\"GEN\" chapter=\"7\">\r\n"
                       "  <annotation type=\"highlight\" section=\"3\" color=\"2\" date=\"2018-03-05 14:07:09\">\r\n"
                       "    <text>In the beginning</text>\r\n"
                       "  </annotation>\r\n"
                       "  <annotation type=\"note\" section=\"5\" date=\"2018-03-05 14:09:41\">\r\n"
                       "    <text>first\\nsecond</text>\r\n"
                       "  </annotation>\r\n"
                       "  <annotation type=\"bookmark\" section=\"6\">\r\n"
                       "    <title>Mark</title>\r\n"
                       "  </annotation>\r\n"
                       "  <annotation type=\"highlight\" section=\"8\">\r\n"
                       "  </annotation>\r\n"
                       "</annotations>\r\n");
}

// Three digits are a minimum width: 7 becomes 007, but 1234 keeps all four digits.
TEST_F(AnnotationFile, filename_padsTheChapterToThreeDigits) {
    const std::pair<int32_t, const char*> cases[] = {
        {7, "a-C01-GEN-007.xml"}, {0, "a-C01-GEN-000.xml"}, {150, "a-C01-GEN-150.xml"}, {1234, "a-C01-GEN-1234.xml"}};
    for (const auto& [number, expected] : cases) {
        EXPECT_EQ(ALSAnnotationsWriter::getAnnotationsFilename(collection, book, ALSChapter(0, number)), expected);
    }
}

TEST_F(AnnotationFile, writeThenRead_givesBackEveryTextAsTyped) {
    // Each text is hard to carry in its own way. Typed entities must not be decoded into the
    // characters they name, and a typed backslash and n must stay distinct from a real line feed.
    // XML reads a raw carriage return as a line feed, so the lone one comes back only if it is
    // written in some other form.
    const std::vector<std::string> texts = {
        "plain",
        "typed &amp; and &lt; and &#65;",
        "a backslash and n: \\n, two: \\\\n, one at the end \\",
        "quotes \" and ' and <b>tags</b> and ]]> and ~",
        "two\nlines\n\nand an empty one\n",
        "a lone\rCR and a\ttab",
        "emoji \xF0\x9F\x99\x8F and accents \xC3\xA9\xC3\xA0",
        "  blanks around  ",
    };
    std::vector<ALSAnnotation*> written;
    int64_t second = kMarchSecond;
    for (const std::string& text : texts) {
        auto highlight = annotation(ALSAnnotationType::HIGHLIGHT, "1-2", text, at(second++));
        highlight->setColor("4\"&<");
        auto note = annotation(ALSAnnotationType::NOTE, "3a", text, at(second++));
        auto bookmark = annotation(ALSAnnotationType::BOOKMARK, "x\"y&amp;z", text, at(second++));
        bookmark->setTitle(text);
        for (const auto& made : {highlight, note, bookmark}) {
            written.push_back(made.get());
            chapter.getAnnotations().add(made);
        }
    }
    // Ids from the edition with characters XML gives a meaning to.
    ALSBookCollection oddCollection("C&\"1");
    ALSBook& oddBook = oddCollection.addBook("G<N");

    ALSAnnotations readBack;
    ASSERT_TRUE(read(ALSAnnotationsWriter().getAnnotationsXml(oddCollection, oddBook, chapter), readBack));
    ASSERT_EQ(readBack.size(), written.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        const ALSAnnotation& expected = *written[i];
        const ALSAnnotation& actual = *readBack.get(i);
        SCOPED_TRACE(std::string(expected.getType().getText()) + ": " + expected.getText().value_or(""));
        EXPECT_EQ(actual.getType(), expected.getType());
        EXPECT_EQ(actual.getSectionId(), expected.getSectionId());
        EXPECT_EQ(actual.getText(), expected.getText());
        EXPECT_EQ(actual.getTitle(), expected.getTitle());
        EXPECT_EQ(actual.getColor(), expected.getColor());
        EXPECT_EQ(actual.getDateModified(), expected.getDateModified());
        // The written annotations had no reference; this one is built from the root element, whose
        // ids need escaping in attributes.
        ASSERT_TRUE(actual.hasReference());
        EXPECT_EQ(actual.getReference()->getBookCollectionId(), "C&\"1");
        EXPECT_EQ(actual.getReference()->getBookId(), "G<N");
        EXPECT_EQ(actual.getReference()->getChapterNumber(), 7);
    }
}

// The one change a round trip makes to line breaks: a CR LF pair comes back as a single line feed,
// unlike the lone CR above.
TEST_F(AnnotationFile, writeThenRead_crLfLineBreaksComeBackAsLineFeeds) {
    chapter.getAnnotations().add(annotation(ALSAnnotationType::NOTE, "1", "one\r\ntwo"));
    const ALSAnnotations readBack = writeAndRead();
    ASSERT_EQ(readBack.size(), 1U);
    EXPECT_EQ(readBack.get(0)->getText(), "one\ntwo");
    EXPECT_EQ(readBack.get(0)->getReference()->getFromVerse(), 1);
}

TEST(AnnotationFileReading, damagedOrUnusualParts_areLeftOutAndReadingGoesOn) {
    const Override place(paris());
    const std::string text = "<annotations book=\"GEN\" chapter=\"x7y\">\r\n"
                             "<annotation section=\"1\"><text>no type</text></annotation>\r\n"
                             "<annotation type=\"underline\" section=\"2\"><text>unknown type</text></annotation>\r\n"
                             "<annotation type=\"note\" section=\" \" date=\"5 March\">"
                             "<text>a\\nb</text></annotation>\r\n"
                             "<annotation type=\"note\" section=\"4\" color=\"3\" date=\"2018-03-05 14:07:09\">"
                             "<title>t</title></annotation>\r\n"
                             "<annotation type=\"highlight\" section=\"5\"><text>cut";

    ALSAnnotations annotations;
    ALSAnnotationsParser parser;
    parser.setAnnotations(&annotations);
    parser.setInputStream(std::make_unique<std::istringstream>(text));
    EXPECT_FALSE(parser.parse());
    // Five annotation elements begin, but of the first two, without a type and with an unknown
    // one, a single entry remains, with type NONE. The chapter "x7y" is still read as 7.
    ASSERT_EQ(annotations.size(), 4U);
    EXPECT_EQ(parser.getLeftOutItems(), 3U) << "no type, an unknown type, a date that cannot be read";

    const ALSAnnotation& unknown = *annotations.get(0);
    EXPECT_EQ(unknown.getType(), ALSAnnotationType::NONE);
    EXPECT_FALSE(unknown.getReference()->hasBookCollectionId());
    EXPECT_EQ(unknown.getReference()->getChapterNumber(), 7);

    // A blank section counts as none, so the reference has no verse. The unreadable date is
    // dropped but the text is kept.
    const ALSAnnotation& undated = *annotations.get(1);
    EXPECT_FALSE(undated.getSectionId().has_value());
    EXPECT_FALSE(undated.hasDateModified());
    EXPECT_FALSE(undated.getReference()->hasVerse());
    EXPECT_EQ(undated.getText(), "a\nb");

    const ALSAnnotation& note = *annotations.get(2);
    // A note's colour attribute is ignored without being counted among the left-out items.
    EXPECT_EQ(note.getColor(), std::nullopt);
    EXPECT_EQ(note.getDateModified(), at(kMarchSecond));
    EXPECT_EQ(note.getTitle(), "t");

    // Read as far as the damage: the last one has begun, without its text.
    EXPECT_EQ(annotations.get(3)->getType(), ALSAnnotationType::HIGHLIGHT);
    EXPECT_FALSE(annotations.get(3)->getText().has_value());
}

// Backslashes are read in pairs from the left. Three of them before an n give one backslash and
// then a line feed. One that starts no known pair, as in "C:\x" or at the end, stays as it is.
TEST(AnnotationFileReading, decodeText_readsLineBreaksAndBackslashes) {
    const std::pair<const char*, const char*> cases[] = {
        {"a\\nb", "a\nb"},   {"a\\\\nb", "a\\nb"}, {"a\\\\\\nb", "a\\\nb"},
        {"C:\\x", "C:\\x"},  {"end\\", "end\\"},   {"", ""},
    };
    for (const auto& [file, text] : cases) {
        EXPECT_EQ(ALSAnnotationsHandler::decodeText(file), text) << file;
    }
}
